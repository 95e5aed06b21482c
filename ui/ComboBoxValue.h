#pragma once

#include <QComboBox>
#include <QVariant>
#include <type_traits>

// A combo box keeps the code of each item as a plain number in its item data, so that it reads back
// whatever type the code had. These two are the only places where a code becomes that number and back.
template <class T>
concept ComboBoxCode = std::is_enum_v<T> || std::is_same_v<T, int>;

template <ComboBoxCode T>
QVariant comboBoxData(T code)
{
    return QVariant(int(code));
}

// The code of the current item.
template <ComboBoxCode T>
T comboBoxValue(const QComboBox &box)
{
    return T(box.currentData().toInt());
}
