#pragma once

#include <QString>

// An opaque colour as core code hands it out; the windows turn it into their own colour type.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb &) const = default;
    // "#rrggbb" in lower-case hexadecimal, as HTML pages want it.
    QString toHex() const;
};
