/*
 * Builds the input widgets of the wizard steps: a combo box, a group of radio options, the family
 * name and its reading, five fields per character position, and the initial combo boxes. Every
 * caption and input uses one application font at size 15. All fixed sizes are computed from that
 * font's line height, so they grow and shrink together. Each class holds its widgets and offers
 * getters and setters by index or by text.
 */
#include "input/wizard/WizardInputs.h"

#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Changing this size changes the line height, and through it every fixed width and height below.
constexpr int FONT_SIZE = 15;

QFont inputFont()
{
    return UiUtil::applicationFont(FONT_SIZE);
}

int lineHeight()
{
    return QFontMetrics(inputFont()).height();
}

QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(inputFont());
    // Plain text keeps a caption from ever being read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A text field of a number of columns, sized as the condition fields are.
QLineEdit *textField(int columns)
{
    auto *field = new QLineEdit;
    field->setFont(inputFont());
    const int h = lineHeight();
    // Each column takes one line height plus 10. For example, with a line height of 20, seven
    // columns are 7 × 30 + 10 = 220 wide and 30 high.
    UiUtil::setFixedSize(field, QSize(columns * (h + 10) + 10, h + 10));
    return field;
}

QVBoxLayout *columnLayout(QWidget *panel)
{
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(4);
    return column;
}

} // namespace

WizardComboField::WizardComboField(const QString &captionText, const QStringList &captions, int visibleRows,
                                   QWidget *parent)
    : QWidget(parent)
    , m_combo(new QComboBox)
{
    m_combo->setFont(inputFont());
    m_combo->addItems(captions);
    // A visibleRows of zero or less shows every caption at once.
    m_combo->setMaxVisibleItems(visibleRows > 0 ? visibleRows : int(captions.size()));
    // Twenty lines wide, or wider where a choice would otherwise be cut off in the closed box.
    const int h = lineHeight();
    int widest = 0;
    for (const QString &text : captions)
        widest = std::max(widest, QFontMetrics(inputFont()).horizontalAdvance(text));
    const int arrowAndFrame = 2 * h;
    // The box is at least twenty line heights wide. For example, with a line height of 20 that is
    // 400, and a widest caption of 450 pixels gives 450 + 40 = 490 instead.
    UiUtil::setFixedSize(m_combo, QSize(std::max(20 * h, widest + arrowAndFrame), h + 10));
    QVBoxLayout *column = columnLayout(this);
    column->addWidget(caption(captionText));
    column->addWidget(m_combo, 0, Qt::AlignLeft);
    column->addStretch();
    // The signal also fires when setSelectedIndex changes the index, not only when the user does.
    connect(m_combo, &QComboBox::currentIndexChanged, this, &WizardComboField::selectionChanged);
}

int WizardComboField::selectedIndex() const
{
    return m_combo->currentIndex();
}

void WizardComboField::setSelectedIndex(int index)
{
    m_combo->setCurrentIndex(index);
}

WizardOptionField::WizardOptionField(const QString &captionText, const QStringList &captions, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    QVBoxLayout *column = columnLayout(this);
    column->addWidget(caption(captionText));
    for (int index = 0; index < captions.size(); ++index) {
        auto *button = new QRadioButton(captions[index]);
        button->setFont(inputFont());
        // Each button's id is its caption's index, so checkedId() gives back the index within
        // captions.
        m_group->addButton(button, index);
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    column->addStretch();
    // Checking the first button makes selectedIndex start at 0. With no captions there is no
    // button, and the result stays -1.
    if (QAbstractButton *first = m_group->button(0))
        first->setChecked(true);
}

int WizardOptionField::selectedIndex() const
{
    return m_group->checkedId();
}

void WizardOptionField::setSelectedIndex(int index)
{
    // click() sends the same signals as a user's click. An index that has no button changes
    // nothing.
    if (QAbstractButton *button = m_group->button(index))
        button->click();
}

WizardFamilyNameField::WizardFamilyNameField(QWidget *parent)
    : QWidget(parent)
    , m_familyName(textField(7))
    , m_reading(textField(7))
{
    m_familyName->setObjectName(QStringLiteral("familyName"));
    m_reading->setObjectName(QStringLiteral("familyReading"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setVerticalSpacing(4);
    grid->addWidget(caption(QStringLiteral("姓")), 0, 0);
    grid->addWidget(m_familyName, 1, 0, Qt::AlignLeft);
    grid->addWidget(caption(QStringLiteral("姓(よみ)")), 0, 1);
    grid->addWidget(m_reading, 1, 1, Qt::AlignLeft);
    grid->setRowStretch(2, 1);
}

WizardPositionFields::WizardPositionFields(const QString &captionStem, int columns, QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 2, 10, 2);
    grid->setVerticalSpacing(2);
    const int h = lineHeight();
    // Positions run from 1 to 5 in the captions and are stored at 0 to 4 in m_fields.
    for (int n = 1; n <= 5; ++n) {
        const QString text = captionStem + QString::number(n) + QStringLiteral("文字目");
        QLabel *label = caption(text);
        // The label is one line height wide per character plus 10. For example, a five-character
        // caption with a line height of 20 is 110 wide.
        UiUtil::setFixedSize(label, QSize(int(text.size()) * h + 10, h + 10));
        QLineEdit *field = textField(columns);
        m_fields[std::size_t(n - 1)] = field;
        grid->addWidget(label, n - 1, 0);
        grid->addWidget(field, n - 1, 1, Qt::AlignLeft);
    }
    // The stretching third column keeps the labels and fields packed to the left.
    grid->setColumnStretch(2, 1);
}

std::array<QString, 5> WizardPositionFields::texts() const
{
    std::array<QString, 5> texts;
    for (std::size_t n = 0; n < texts.size(); ++n)
        texts[n] = m_fields[n]->text();
    return texts;
}

void WizardPositionFields::setTexts(const std::array<QString, 5> &texts)
{
    for (std::size_t n = 0; n < texts.size(); ++n)
        m_fields[n]->setText(texts[n]);
}

WizardInitialField::WizardInitialField(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QGridLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(caption(QStringLiteral("イニシャルを指定する ")), 0, 0);
    for (std::size_t index = 0; index < m_combos.size(); ++index) {
        auto *combo = new QComboBox;
        combo->setFont(inputFont());
        // Both combo boxes get the same INITIAL_CHOICES captions, in the same order.
        for (int choice = 0; choice < EasyWizardChoices::INITIAL_CHOICES; ++choice)
            combo->addItem(EasyWizardChoices::initialCaption(choice));
        combo->setMaxVisibleItems(EasyWizardChoices::INITIAL_CHOICES);
        combo->setFixedWidth(80);
        m_combos[index] = combo;
        row->addWidget(combo, 0, int(index) + 1);
    }
    // Only the first initial is chosen on screen; the second keeps what it was given.
    m_combos[1]->hide();
    row->setColumnStretch(3, 1);
    row->setRowStretch(1, 1);
}

std::array<QString, 2> WizardInitialField::initials() const
{
    return {m_combos[0]->currentText(), m_combos[1]->currentText()};
}

void WizardInitialField::setInitials(const std::array<QString, 2> &initials)
{
    for (std::size_t index = 0; index < m_combos.size(); ++index)
        m_combos[index]->setCurrentIndex(std::max(0, m_combos[index]->findText(initials[index])));
}
