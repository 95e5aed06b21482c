#pragma once

#include "ui/Choice.h"
#include "ui/LayoutMode.h"

#include <QWidget>

class QComboBox;
class QLabel;

// A caption with a combo box of captioned values; the first value starts selected.
class LabeledComboPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CAPTION_WIDTH_CHARS = 6;
    static constexpr int COMBO_WIDTH_CHARS = 20;

    LabeledComboPanel(const QString &caption, const ChoiceList &choices, LayoutMode layoutMode,
                      QWidget *parent = nullptr);

    // -1 when nothing is selected.
    int getSelectedIndex() const;
    // An invalid value when nothing is selected.
    QVariant getSelectedValue() const;
    void setSelectedIndex(int index);
    void copySelectionFrom(const LabeledComboPanel &other);
    int choiceCount() const { return int(m_choices.size()); }

    QLabel *caption() const { return m_caption; }
    QComboBox *comboBox() const { return m_comboBox; }
    const ChoiceList &choices() const { return m_choices; }
    int rowHeight() const { return m_rowHeight; }
    LayoutMode layoutMode() const { return m_layoutMode; }

signals:
    // The user or a program chose another item.
    void selectionChanged();

private:
    QLabel *m_caption;
    QComboBox *m_comboBox;
    ChoiceList m_choices;
    int m_rowHeight;
    LayoutMode m_layoutMode;
};
