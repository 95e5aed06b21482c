/*
 * Each channel is printed as two hex digits with a leading zero where needed, so 10 gives "0a".
 */
#include "env/Rgb.h"

QString Rgb::toHex() const
{
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'));
}
