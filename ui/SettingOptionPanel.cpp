#include "ui/SettingOptionPanel.h"

#include "ui/EmptyTitledBorder.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

SettingOptionPanel::SettingOptionPanel(const QString &caption, const ChoiceList &choices, const QString &hint,
                                       SheetHost &host, Style style, LayoutMode layoutMode, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(caption))
    , m_buttonGroup(new QButtonGroup(this))
    , m_choices(choices)
    , m_style(style)
    , m_fontSize(style == Style::SettingsRow ? 12 : 15)
    , m_layoutMode(layoutMode)
{
    initButtons(hint, host);
}

void SettingOptionPanel::initButtons(const QString &hint, SheetHost &host)
{
    UiUtil::setTransparentBackground(this, AppEnvironment::BACKGROUND_COLOR);
    // A settings row reads in the environment's face like the rest of the settings sheet; a selector stands among
    // the condition captions and fields of the naming sheet and the wizard and reads in their face.
    const QFont font = m_style == Style::SettingsRow ? UiUtil::environmentFont(m_fontSize)
                                                     : UiUtil::applicationFont(m_fontSize);
    m_label->setFont(font);
    m_label->setTextFormat(Qt::PlainText);

    auto *layout = new QGridLayout(this);
    if (m_style == Style::SettingsRow)
        layout->setContentsMargins(EmptyTitledBorder::margins());
    else
        layout->setContentsMargins(0, 2, 0, 2);
    layout->addWidget(m_label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < m_choices.size(); ++i) {
        auto *button = new QRadioButton(m_choices[i].caption);
        button->setFont(font);
        m_buttonGroup->addButton(button, i);
        m_buttons.append(button);
        if (m_layoutMode == LayoutMode::Below)
            layout->addWidget(button, i + 1, 0, Qt::AlignLeft);
        else
            layout->addWidget(button, 0, i + 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Any room left goes after the buttons, so they stay next to their caption.
    if (m_layoutMode == LayoutMode::Below)
        layout->setRowStretch(int(m_choices.size()) + 1, 1);
    else
        layout->setColumnStretch(int(m_choices.size()) + 1, 1);
    if (!m_buttons.isEmpty())
        m_buttons.front()->setChecked(true);
    UiUtil::createHoverListener(this, hint, host);
}

void SettingOptionPanel::setCaptionWidths(int captionWidth, int choiceWidth)
{
    UiUtil::wrapLabel(m_label, captionWidth);
    // A button's caption never wraps; a longer one keeps its own width rather than being cut.
    for (QRadioButton *button : m_buttons) {
        const int caption = button->fontMetrics().horizontalAdvance(button->text());
        button->setMinimumWidth(button->sizeHint().width() - caption + std::max(caption, choiceWidth));
    }
    // The layout around the panel learns its new size now, not at the next turn of the event loop.
    updateGeometry();
}

void SettingOptionPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_style == Style::SettingsRow)
        EmptyTitledBorder::paint(*this);
}

void SettingOptionPanel::selectValue(const QVariant &value)
{
    for (int i = 0; i < m_choices.size(); ++i) {
        if (m_choices[i].value == value) {
            m_buttons[i]->setChecked(true);
            return;
        }
    }
}

QVariant SettingOptionPanel::getSelectedValue() const
{
    const int index = getSelectedIndex();
    return index < 0 ? QVariant() : m_choices[index].value;
}

int SettingOptionPanel::getSelectedIndex() const
{
    return m_buttonGroup->checkedId();
}

void SettingOptionPanel::setSelectedIndex(int index)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons[index]->setChecked(true);
}

void SettingOptionPanel::clearSelection()
{
    // An exclusive group keeps one button checked; lift that for the moment of clearing.
    m_buttonGroup->setExclusive(false);
    for (QRadioButton *button : m_buttons)
        button->setChecked(false);
    m_buttonGroup->setExclusive(true);
}

void SettingOptionPanel::clickSelected()
{
    // A synchronous click: its listeners have run when this returns, which the copies between sheets rely on.
    if (QAbstractButton *selected = m_buttonGroup->checkedButton())
        selected->click();
}
