#include "input/naming/LabeledTextFieldPanel.h"

#include "input/naming/ConditionFont.h"
#include "ui/OneLineTextField.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "state/SavedInputState.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Every text of these fields is saved with the inputs at exit; the state file must take it back.
static_assert(OneLineTextField::MAX_LENGTH <= SavedInputState::MAX_TEXT_LENGTH);

// The colour behind the text of a field.
void setFieldColour(QLineEdit *field, const Rgb &rgb)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, UiUtil::color(rgb));
    field->setPalette(palette);
}

} // namespace

LabeledTextFieldPanel::LabeledTextFieldPanel(const QString &caption, const QString &initialText, int columns,
                                             LayoutMode layoutMode, QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(caption))
    , m_textField(new OneLineTextField(initialText))
    , m_layoutMode(layoutMode)
{
    const QFont font = ConditionFont::font();
    const int h = ConditionFont::lineHeight();
    m_caption->setFont(font);
    m_caption->setTextFormat(Qt::PlainText);
    // As many line heights wide as the caption has characters, which leaves a half-width character such as the
    // parentheses of "姓(よみ)" room to spare. Beside its field the caption stands next to it, so the room falls
    // between the caption and whatever is to its left.
    UiUtil::setFixedSize(m_caption, QSize(int(caption.size()) * h + 10, h + 10));
    if (layoutMode == LayoutMode::SideBySide)
        m_caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_textField->setFont(font);
    setFieldColour(m_textField, AppEnvironment::BACKGROUND_COLOR);
    UiUtil::setFixedSize(m_textField, QSize(columns * (h + 10) + 10, h + 10));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 1, 0, 1);
    layout->addWidget(m_caption, 0, 0);
    if (layoutMode == LayoutMode::Below)
        layout->addWidget(m_textField, 1, 0, Qt::AlignLeft);
    else
        layout->addWidget(m_textField, 0, 1);
}

QString LabeledTextFieldPanel::getText() const
{
    return m_textField->text();
}

void LabeledTextFieldPanel::setText(const QString &text)
{
    m_textField->setText(text);
}

void LabeledTextFieldPanel::copyFrom(const LabeledTextFieldPanel &other)
{
    setText(other.getText());
}

void LabeledTextFieldPanel::setEditable(bool editable)
{
    m_textField->setReadOnly(!editable);
    // A field that takes no input is greyed, so the user sees which positions count.
    setFieldColour(m_textField, editable ? AppEnvironment::BACKGROUND_COLOR : AppEnvironment::TABLE_GRID_COLOR);
}

bool LabeledTextFieldPanel::isEditable() const
{
    return !m_textField->isReadOnly();
}
