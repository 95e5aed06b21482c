#pragma once

#include "ui/Choice.h"
#include "ui/LayoutMode.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QRadioButton;
class SheetHost;

// A captioned row of mutually exclusive option buttons in the environment's font. Windows read and
// set the chosen value, never the caption; the panel's hover hint goes to the host's hover
// information panel. The panel itself is transparent: what lies behind it shows through.
class SettingOptionPanel : public QWidget
{
    Q_OBJECT

public:
    // A settings sheet row stands in a titled border without a title and uses a smaller font than a
    // condition selector of the input sheets, which has no border.
    enum class Style { SettingsRow, Selector };

    SettingOptionPanel(const QString &caption, const ChoiceList &choices, const QString &hint, SheetHost &host,
                       Style style, LayoutMode layoutMode = LayoutMode::SideBySide, QWidget *parent = nullptr);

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
    // Wraps the caption at captionWidth pixels and gives every choice's caption choiceWidth pixels,
    // so rows given the same widths stand in columns.
    void setCaptionWidths(int captionWidth, int choiceWidth);

    QLabel *label() const { return m_label; }
    const QList<QRadioButton *> &buttons() const { return m_buttons; }
    QButtonGroup *buttonGroup() const { return m_buttonGroup; }
    const ChoiceList &choices() const { return m_choices; }
    int fontSize() const { return m_fontSize; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initButtons(const QString &hint, SheetHost &host);

    QLabel *m_label;
    QList<QRadioButton *> m_buttons;
    QButtonGroup *m_buttonGroup;
    ChoiceList m_choices;
    Style m_style;
    int m_fontSize;
    LayoutMode m_layoutMode;
};
