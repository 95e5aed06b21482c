#pragma once

#include "ui/OneLineTextField.h"

#include <QComboBox>
#include <initializer_list>
#include <utility>

// A drop-down list of fixed (label, code) pairs in the 12-point application font, the first
// selected; the code of the chosen label is what the commands take.
class StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    using Entry = std::pair<const char16_t *, int>;

    explicit StyledComboBox(std::initializer_list<Entry> entries, QWidget *parent = nullptr);
    int getSelectedCode() const { return currentData().toInt(); }
};

// A one-line field in the 12-point application font, as wide as `columns` lines are high.
class StyledTextField : public OneLineTextField
{
    Q_OBJECT

public:
    explicit StyledTextField(int columns, QWidget *parent = nullptr);
};
