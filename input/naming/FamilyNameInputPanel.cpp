#include "input/naming/FamilyNameInputPanel.h"

#include "dictionary/KanjiDictionary.h"
#include "kanji/KanjiEntry.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {

constexpr int ANY_KNOWN_CHARACTER = 8;
constexpr int HIRAGANA = 5;

bool allInClass(const QString &text, int characterClass, const KanjiDictionary &dictionary)
{
    for (const QChar unit : text) {
        const KanjiEntry *entry = dictionary.findByCharacter(unit.unicode());
        if (!entry || !KanjiEntry::matchesCharacterClass(*entry, characterClass))
            return false;
    }
    return true;
}

} // namespace

FamilyNameField::FamilyNameField(const QString &initialText, LayoutMode layoutMode, QWidget *parent)
    : LabeledTextFieldPanel(QStringLiteral("姓"), initialText, 7, layoutMode, parent)
{
}

FamilyNameReadingField::FamilyNameReadingField(const QString &initialText, LayoutMode layoutMode, QWidget *parent)
    : LabeledTextFieldPanel(QStringLiteral("姓(よみ)"), initialText, 7, layoutMode, parent)
{
    // Only what the user types or composes is converted; texts set by the program stay as they are.
    connect(textField(), &QLineEdit::textEdited, this, &FamilyNameReadingField::convertTypedKatakana);
}

QString FamilyNameReadingField::toHiragana(const QString &text)
{
    QString converted = text;
    for (QChar &unit : converted) {
        // ァ (U+30A1) to ヶ (U+30F6) sit 0x60 above ぁ to ゖ.
        if (unit.unicode() >= 0x30A1 && unit.unicode() <= 0x30F6)
            unit = QChar(char16_t(unit.unicode() - 0x60));
    }
    return converted;
}

void FamilyNameReadingField::convertTypedKatakana()
{
    QLineEdit *field = textField();
    const QString converted = toHiragana(field->text());
    if (converted == field->text())
        return;
    const int cursor = field->cursorPosition();
    field->setText(converted);
    field->setCursorPosition(cursor);
}

FamilyNameInputPanel::FamilyNameInputPanel(const QString &familyName, const QString &reading, LayoutMode layoutMode,
                                           QWidget *parent)
    : QWidget(parent)
    , m_familyNameField(new FamilyNameField(familyName, layoutMode))
    , m_readingField(new FamilyNameReadingField(reading, layoutMode))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_familyNameField, 0, 0);
    layout->addWidget(m_readingField, 0, 1);
}

void FamilyNameInputPanel::copyFrom(const FamilyNameInputPanel &other)
{
    setFamilyName(other.getFamilyName());
    setFamilyNameReading(other.getFamilyNameReading());
}

bool FamilyNameInputPanel::validateInput(const KanjiDictionary &dictionary)
{
    m_familyNameField->errorText.clear();
    m_readingField->errorText.clear();

    const QString name = getFamilyName();
    if (name.isEmpty())
        m_familyNameField->errorText = QStringLiteral("姓が入力されていません");
    else if (!allInClass(name, ANY_KNOWN_CHARACTER, dictionary))
        m_familyNameField->errorText =
            QStringLiteral("\n姓(%1)の中に不正な文字が含まれています。半角文字が使用されていないか確認してください。").arg(name);
    if (!m_familyNameField->errorText.isEmpty())
        return false;

    const QString reading = getFamilyNameReading();
    if (reading.isEmpty())
        m_readingField->errorText = QStringLiteral("姓の読みが入力されていません");
    else if (!allInClass(reading, HIRAGANA, dictionary))
        m_readingField->errorText =
            QStringLiteral("\n姓の読み(%1)の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。").arg(reading);
    return m_readingField->errorText.isEmpty();
}

QString FamilyNameInputPanel::getErrorText() const
{
    return m_familyNameField->errorText + u'\n' + m_readingField->errorText;
}
