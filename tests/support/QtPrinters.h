#pragma once

// Lets GoogleTest print Qt texts and rectangles readably in failure messages.
#include <QRect>
#include <QString>
#include <QStringView>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
}
