#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>
#include <vector>

class QButtonGroup;
class QLabel;
class QRadioButton;
class SheetHost;

// One row of the settings sheet: a caption and two or more mutually exclusive option buttons, each
// standing for an integer value. The sheet reads and sets values, never captions. While the pointer
// is over the row, its hint shows in the main window's hover information panel.
class SettingsOptionRow : public QGroupBox
{
    Q_OBJECT

public:
    struct Choice
    {
        QString caption;
        int value;
    };

    SettingsOptionRow(const QString &caption, std::vector<Choice> choices, const QString &hint, SheetHost *host,
                      QWidget *parent = nullptr);

    // Selects the first button whose value equals the given one; no change when none does.
    void selectValue(int value);
    // The value of the selected button; none when no button is selected.
    std::optional<int> getSelectedValue() const;
    // The index of the selected button, -1 when none is.
    int getSelectedIndex() const;
    void setSelectedIndex(int index);

    QLabel *captionLabel() const { return m_label; }
    const std::vector<QRadioButton *> &buttons() const { return m_buttons; }
    const QString &hint() const { return m_hint; }

private:
    QLabel *m_label;
    std::vector<QRadioButton *> m_buttons;
    QButtonGroup *m_buttonGroup;
    std::vector<Choice> m_choices;
    QString m_hint;
};
