#pragma once

#include "input/naming/LabeledTextFieldPanel.h"

class KanjiDictionary;

// The family-name field: any character the kanji dictionary knows.
class FamilyNameField : public LabeledTextFieldPanel
{
    Q_OBJECT

public:
    FamilyNameField(const QString &initialText, LayoutMode layoutMode, QWidget *parent = nullptr);
    QString errorText;
};

// The reading field: hiragana only. Its text is checked as it stands, wherever it came from; katakana
// is refused by the check like any other character that is not hiragana.
class FamilyNameReadingField : public LabeledTextFieldPanel
{
    Q_OBJECT

public:
    FamilyNameReadingField(const QString &initialText, LayoutMode layoutMode, QWidget *parent = nullptr);
    QString errorText;
};

// The family name and its reading, side by side, and the check both input sheets run before they go on.
class FamilyNameInputPanel : public QWidget
{
    Q_OBJECT

public:
    FamilyNameInputPanel(const QString &familyName, const QString &reading, LayoutMode layoutMode,
                         QWidget *parent = nullptr);

    QString getFamilyName() const { return m_familyNameField->getText(); }
    QString getFamilyNameReading() const { return m_readingField->getText(); }
    void setFamilyName(const QString &text) { m_familyNameField->setText(text); }
    void setFamilyNameReading(const QString &text) { m_readingField->setText(text); }
    void copyFrom(const FamilyNameInputPanel &other);
    FamilyNameField *getFamilyNameField() const { return m_familyNameField; }
    FamilyNameReadingField *getReadingField() const { return m_readingField; }

    // False when the family name is empty or has a character the dictionary does not know, or, for a
    // valid family name, when the reading is empty or not all hiragana.
    bool validateInput(const KanjiDictionary &dictionary);
    // The family-name message, a line break and the reading message.
    QString getErrorText() const;

private:
    FamilyNameField *m_familyNameField;
    FamilyNameReadingField *m_readingField;
};
