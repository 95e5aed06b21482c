/*
 * Lays the family-name field and its reading field side by side and checks both against the kanji
 * dictionary. validateInput stores each field's message in that field's errorText, so getErrorText
 * reports the last check run. copyFrom takes both texts from another panel.
 */
#include "input/naming/FamilyNameInputPanel.h"

#include "ui/Layouts.h"
#include "state/NameInputChecks.h"

#include <QGridLayout>

namespace {

// The gap in pixels between the two columns.
constexpr int FIELD_SPACING = 16;

} // namespace

FamilyNameField::FamilyNameField(const QString &initialText, LayoutMode layoutMode, QWidget *parent)
    : LabeledTextFieldPanel(QStringLiteral("姓"), initialText, 7, layoutMode, parent)
{
}

FamilyNameReadingField::FamilyNameReadingField(const QString &initialText, LayoutMode layoutMode, QWidget *parent)
    : LabeledTextFieldPanel(QStringLiteral("姓(よみ)"), initialText, 7, layoutMode, parent)
{
}

FamilyNameInputPanel::FamilyNameInputPanel(const QString &familyName, const QString &reading, LayoutMode layoutMode,
                                           QWidget *parent)
    : QWidget(parent)
    , m_familyNameField(new FamilyNameField(familyName, layoutMode))
    , m_readingField(new FamilyNameReadingField(reading, layoutMode))
{
    // The fields sit side by side; the gap keeps the reading's caption from touching the name's field.
    auto *layout = Layouts::flush(new QGridLayout(this), FIELD_SPACING);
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
    // The check sees the texts as they stand at this moment, typed or set by a program.
    const NameInputChecks::FamilyNameErrors errors = NameInputChecks::checkFamilyName(dictionary, getFamilyName(),
                                                                                      getFamilyNameReading());
    m_familyNameField->errorText = errors.familyName;
    m_readingField->errorText = errors.reading;
    return errors.passed();
}

QString FamilyNameInputPanel::getErrorText() const
{
    // The two messages are always joined. If only the reading failed, the text starts with a line
    // break and then the reading message.
    return m_familyNameField->errorText + u'\n' + m_readingField->errorText;
}
