/*
 * Builds small kanji and name dictionaries from records generated in code, once per process, plus
 * standard 田中 conditions and a row formatter for the search tests. kanji() and names() keep their
 * dictionaries in function-local statics and load them only while isLoaded() is false, so later
 * calls reuse them. names() looks up ids through idOf(), which calls kanji(), so the kanji
 * dictionary is always loaded first and each name refers to its entry ids. describe() turns a list
 * into comparable text.
 */
#pragma once

#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "list/NameListSheet.h"
#include "search/SearchConditions.h"
#include "support/DictionaryFixture.h"

#include <QStringList>

// A small synthetic dictionary for the search tests: for every count 1..30 a few name kanji with
// several readings (some natural, one known only), the hiragana あかゆ and katakana アカ, 々, and a
// few given names for each sex.
namespace SearchFixture {

inline const KanjiDictionary &kanji()
{
    static KanjiDictionary dictionary;
    if (!dictionary.isLoaded()) {
        // Readings are taken from this table in a cycle, by index modulo 6.
        const QString readings[] = {QStringLiteral("あ"),     QStringLiteral("か"), QStringLiteral("ゆう"),
                                    QStringLiteral("しょう"), QStringLiteral("た"), QStringLiteral("ま")};
        std::vector<KanjiRecord> records;
        // Ids run from 0 in push order, so 田 gets 0 and 中 gets 1.
        int id = 0;
        // The family name 田中.
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("田"), QStringLiteral("た"), 5, 5, 2));
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("中"), QStringLiteral("なか"), 4, 4, 2));
        for (int strokes = 1; strokes <= 30; ++strokes) {
            for (int variant = 0; variant < 3; ++variant) {
                // The character is 0x5000 + strokes * 4 + variant; with a stride of 4 and variants
                // 0 to 2, no two pairs share a character (strokes 7, variant 0 gives 0x501C).
                const QString character(QChar(0x5000 + strokes * 4 + variant));
                const int category = variant == 0 ? 2 : variant == 1 ? 1 : (strokes % 5 == 0 ? 0 : 2);
                // Each character gets 1 + (strokes + variant) % 3 readings, consecutive in the
                // cycle: strokes 2, variant 0 gets three, ゆう, しょう and た (indices 2, 3 and 4).
                for (int r = 0; r < 1 + (strokes + variant) % 3; ++r)
                    records.push_back(DictionaryFixture::record(id++, character, readings[(strokes + variant + r) % 6],
                                                                strokes, strokes + variant % 2, category));
            }
        }
        // These kana and marks come after the loop, so they take the highest ids.
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("あ"), QStringLiteral("あ"), 3, 3, 4));
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("か"), QStringLiteral("か"), 3, 3, 4));
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("ゆ"), QStringLiteral("ゆ"), 3, 3, 4));
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("ア"), QStringLiteral("ア"), 2, 2, 3));
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("カ"), QStringLiteral("カ"), 2, 2, 3));
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("々"), QStringLiteral("な"), 3, 3, 1));
        records.push_back(DictionaryFixture::record(id++, QStringLiteral("ヶ"), QStringLiteral("か"), 3, 3, 5));
        DictionaryFixture::loadKanji(dictionary, DictionaryFixture::kanjiBytes(records));
    }
    return dictionary;
}

inline int idOf(const QString &character, int reading = 0)
{
    // Precondition: reading must be less than the number of entries for the character; the index
    // is not checked.
    return kanji().entriesForCharacter(character.at(0).unicode())[std::size_t(reading)]->getId();
}

inline const NameDictionary &names()
{
    static NameDictionary dictionary;
    if (!dictionary.isLoaded()) {
        QByteArray bytes;
        // Two- and three-character names over the synthetic kanji, boys', girls' and both.
        for (int a = 1; a <= 28; ++a) {
            for (int b = 1; b <= 28; ++b) {
                const QString first(QChar(0x5000 + a * 4));
                const QString second(QChar(0x5000 + b * 4 + 1));
                bytes += DictionaryFixture::intBytes(
                    {idOf(first), idOf(second), (a + b) % 3 == 0 ? -4 : (a % 2 ? -2 : -1)});
                // For b = 1, 9, 17 and 25 a three-character name is added too, so 784
                // two-character names come with 112 three-character ones.
                if (b % 8 == 1)
                    bytes += DictionaryFixture::intBytes({idOf(second), idOf(first), idOf(first), -2});
            }
        }
        DictionaryFixture::loadNames(dictionary, kanji(), bytes);
    }
    return dictionary;
}

inline SearchConditions tanaka()
{
    SearchConditions c;
    c.familyName = QStringLiteral("田中");
    c.familyReading = QStringLiteral("たなか");
    c.sex = Sex::MALE;
    c.countingMethod = CountingMethod::NEW_FORM;
    return c;
}

// Every record as text, in list order, with the flags a search sets.
inline QStringList describe(const NameListSheet &list)
{
    QStringList rows;
    // Each row is "family given/reading" followed by the sex code, the boxed stroke method, then N
    // or - and F or -.
    for (const NameRecordPtr &r : list)
        rows.append(r->getFamilyName() + u' ' + r->getGivenName() + u'/' + r->getGivenReading() + u' '
                    + QString::number(r->getSexCode()) + QString::number(r->getStrokeMethodBoxed())
                    + (r->isNewName() ? u'N' : u'-') + (r->getFavourite() ? u'F' : u'-'));
    return rows;
}

} // namespace SearchFixture
