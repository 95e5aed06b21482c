#pragma once

#include "ui/ComboBoxValue.h"
#include "ui/OneLineTextField.h"

#include <QComboBox>
#include <QVariant>
#include <initializer_list>

// A drop-down list of fixed (label, code) pairs in the 12-point application font, the first
// selected; comboBoxValue reads the code of the chosen label, which is what the commands take.
class StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    struct Entry
    {
        template <ComboBoxCode T>
        Entry(const char16_t *text, T code)
            : label(text)
            , data(comboBoxData(code))
        {
        }

        const char16_t *label;
        QVariant data;
    };

    explicit StyledComboBox(std::initializer_list<Entry> entries, QWidget *parent = nullptr);
};

// A one-line field in the 12-point application font, as wide as `columns` lines are high.
class StyledTextField : public OneLineTextField
{
    Q_OBJECT

public:
    explicit StyledTextField(int columns, QWidget *parent = nullptr);
};
