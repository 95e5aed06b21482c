#pragma once

#include "ui/Choice.h"
#include "ui/LayoutMode.h"

#include <QFrame>
#include <QList>

class QButtonGroup;
class QLabel;
class QRadioButton;

// A captioned row of mutually exclusive option buttons. Windows read and set the chosen value,
// never the caption; the panel's hover hint goes to the main window's hover information panel.
class SettingOptionPanel : public QFrame
{
    Q_OBJECT

public:
    // A settings sheet row uses a smaller font than a condition selector of the input sheets and keeps
    // its caption clear of the sheet's edge; neither is boxed.
    enum class Style { SettingsRow, Selector };

    SettingOptionPanel(const QString &caption, const ChoiceList &choices, const QString &hint, Style style,
                       LayoutMode layoutMode = LayoutMode::SideBySide, QWidget *parent = nullptr);

    // Selects the first button whose value equals the given one; no change when none does.
    void selectValue(const QVariant &value);
    // Beside the caption each button takes the next column of its row; below it, each the next row.
    LayoutMode layoutMode() const { return m_layoutMode; }
    // The value of the selected button; an invalid value when none is selected.
    QVariant getSelectedValue() const;
    int getSelectedIndex() const;
    void setSelectedIndex(int index);
    void clearSelection();
    // Clicks the selected button, so that whatever listens to it runs; nothing without a selection.
    void clickSelected();

    QLabel *label() const { return m_label; }
    const QList<QRadioButton *> &buttons() const { return m_buttons; }
    QButtonGroup *buttonGroup() const { return m_buttonGroup; }
    const ChoiceList &choices() const { return m_choices; }
    int fontSize() const { return m_fontSize; }

private:
    void initButtons(const QString &hint, Style style);

    QLabel *m_label;
    QList<QRadioButton *> m_buttons;
    QButtonGroup *m_buttonGroup;
    ChoiceList m_choices;
    int m_fontSize;
    LayoutMode m_layoutMode;
};
