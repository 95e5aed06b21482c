/*
 * Builds one settings row: a caption label and one radio button per choice, all in a QButtonGroup.
 * Each button's id is its index in m_choices, so the checked id maps back to a value. A hover
 * filter shows the row's hint.
 */
#include "shell/SettingsOptionRow.h"

#include "ui/HoverHintMouseListener.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr int FONT_SIZE = 12;
// The caption column and every choice keep their width, so the buttons line up from row to row.
constexpr int CAPTION_WIDTH = 200;
constexpr int CHOICE_WIDTH = 100;

} // namespace

SettingsOptionRow::SettingsOptionRow(const QString &caption, std::vector<Choice> choices, const QString &hint,
                                     SheetHost *host, QWidget *parent)
    : QGroupBox(parent)
    , m_label(new QLabel(caption))
    , m_buttonGroup(new QButtonGroup(this))
    , m_choices(std::move(choices))
    , m_hint(hint)
{
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    const QFont font = UiUtil::applicationFont(FONT_SIZE);
    m_label->setFont(font);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setMinimumWidth(CAPTION_WIDTH);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    // The label takes the spare width, so the buttons keep their minimum widths.
    row->addWidget(m_label, 1);
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        auto *button = new QRadioButton(m_choices[i].caption);
        button->setFont(font);
        button->setMinimumWidth(CHOICE_WIDTH);
        // The id is the index. For example, with choices する=1 and しない=0, checking しない gives id 1
        // and value 0.
        m_buttonGroup->addButton(button, int(i));
        m_buttons.push_back(button);
        row->addWidget(button);
    }
    // A new row starts on its first choice.
    setSelectedIndex(0);
    // The filter is parented to the row and is deleted with it.
    installEventFilter(new HoverHintMouseListener(m_hint, this, host));
}

void SettingsOptionRow::selectValue(int value)
{
    // With duplicate values the first wins; with no match the selection is left as it was.
    for (std::size_t i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].value == value) {
            setSelectedIndex(int(i));
            return;
        }
    }
}

std::optional<int> SettingsOptionRow::getSelectedValue() const
{
    const int index = getSelectedIndex();
    // checkedId is -1 when no button is checked.
    if (index < 0)
        return std::nullopt;
    return m_choices[std::size_t(index)].value;
}

int SettingsOptionRow::getSelectedIndex() const
{
    return m_buttonGroup->checkedId();
}

void SettingsOptionRow::setSelectedIndex(int index)
{
    // An index out of range is ignored. Checking a button clears the others in the group.
    if (index >= 0 && index < int(m_buttons.size()))
        m_buttons[std::size_t(index)]->setChecked(true);
}
