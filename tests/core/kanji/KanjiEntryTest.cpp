/*
 * Checks KanjiEntry, UserKanjiEntry and UserKanjiComparator. A KanjiEntry holds an id, new-form
 * and old-form stroke counts, a reading, a character and a category. The category decides which
 * character classes the entry matches. A UserKanjiEntry gathers the entries of one character and
 * takes its id and reading from the first one. It can be disabled, which removes it from search.
 * UserKanjiComparator orders such entries by a chosen key and direction.
 */
#include "kanji/KanjiEntry.h"
#include "kanji/UserKanjiComparator.h"
#include "kanji/UserKanjiEntry.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(KanjiEntry, InitialOfTheReadingsFirstCharacter)
{
    // clang-format off
    struct Case { const char16_t *reading; const char *initial; };
    // The initial comes from a hiragana or full-width Latin first letter. Small kana, the long
    // vowel mark, katakana, ASCII, ゐ, ゔ and the empty reading all give "?".
    const Case cases[] = {
        {u"あきら", "A"}, {u"ぢん", "D"}, {u"をと", "W"}, {u"んな", "N"}, {u"ｊｏｅ", "J"}, {u"Ｑ", "Q"},
        {u"ぱる", "P"}, {u"ゆうと", "Y"}, {u"ゃく", "?"}, {u"ーや", "?"}, {u"タロウ", "?"}, {u"joe", "?"},
        {u"ゐ", "?"}, {u"ゔぃ", "?"}, {u"", "?"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Each case is checked both through the static function and through a constructed entry,
        // so the two cannot drift apart.
        const QString reading = QString::fromUtf16(c.reading);
        EXPECT_EQ(KanjiEntry::initialOf(reading), QLatin1String(c.initial)) << reading.toStdString();
        // An entry keeps the initial of its reading.
        EXPECT_EQ(KanjiEntry(1, 1, 1, reading, QStringLiteral("字"), KanjiEntry::NAME_KANJI).getInitial(),
                  QLatin1String(c.initial))
            << reading.toStdString();
    }
}

TEST(KanjiEntry, StrokeIndexesAndKeys)
{
    // The arguments are the id, the new-form strokes, the old-form strokes, the reading, the
    // character and the category, as the getters below show: 42, 7 and 9.
    const KanjiEntry entry(42, 7, 9, QStringLiteral("はな"), QStringLiteral("花"), KanjiEntry::NATURAL_KANJI);
    EXPECT_EQ(entry.getStrokes(CountingMethod::NEW_FORM), 7);
    EXPECT_EQ(entry.getStrokes(CountingMethod::OLD_FORM), 9);
    EXPECT_EQ(entry.getInitial(), u"H");
    EXPECT_EQ(entry.getCharacterKey(), 0x82B1);
    EXPECT_EQ(entry.getId(), 42);
}

TEST(KanjiEntry, CharacterClassesByCategory)
{
    // Rows: category; columns: class codes 0..9.
    const bool expected[6][10] = {
        {false, false, false, false, false, false, false, false, true, false}, // 0 known only
        {false, false, true, false, true, false, false, false, true, false},   // 1 name kanji
        {false, false, true, true, true, false, false, false, true, false},    // 2 natural
        {false, false, true, false, true, false, true, true, true, false},     // 3 katakana
        {false, false, true, false, true, true, false, true, true, false},     // 4 hiragana
        {false, false, false, false, false, false, false, false, true, false}, // 5 other
    };
    // Class 8 matches every category and classes 0, 1 and 9 match none, so a change to one
    // category's mapping shows up as a single row.
    for (int category = 0; category < 6; ++category) {
        const KanjiEntry entry(1, 3, 3, QStringLiteral("あ"), QStringLiteral("x"), category);
        for (int code = 0; code < 10; ++code)
            EXPECT_EQ(KanjiEntry::matchesCharacterClass(entry, CharacterClass(code)), expected[category][code])
                << "category " << category << " class " << code;
    }
    EXPECT_EQ(KanjiEntry::characterClassDescription(CharacterClass::KATAKANA), u"カタカナ");
    // ANY_KNOWN has no description, while KATAKANA has one.
    EXPECT_TRUE(KanjiEntry::characterClassDescription(CharacterClass::ANY_KNOWN).isEmpty());
}

TEST(UserKanjiEntry, StandsForEveryReadingOfItsCharacter)
{
    const KanjiEntry ichi(10, 1, 1, QStringLiteral("いち"), QStringLiteral("一"), KanjiEntry::NATURAL_KANJI);
    const KanjiEntry hito(11, 1, 1, QStringLiteral("ひと"), QStringLiteral("一"), KanjiEntry::NATURAL_KANJI);
    const KanjiEntry kazu(12, 1, 1, QStringLiteral("かず"), QStringLiteral("一"), KanjiEntry::NATURAL_KANJI);
    // The source entries are kept as pointers, and the first one is the constructor's own entry,
    // so every entry passed in must outlive the user entry.
    UserKanjiEntry user(ichi);
    user.addSourceEntry(&hito);
    user.addSourceEntry(&kazu);
    // The readings are joined with '/' in the order the entries were added.
    EXPECT_EQ(user.joinedText(), u"いち/ひと/かず");
    EXPECT_EQ(user.getId(), 10);
    EXPECT_EQ(user.getReading(), u"いち");
    EXPECT_EQ(user.getSourceEntries().front(), &ichi);
    EXPECT_TRUE(user.isSearchTarget());
    // Once disabled, the entry is neither a search target nor a match for the SEARCH_TARGET class.
    user.setEnabled(false);
    EXPECT_FALSE(user.isSearchTarget());
    EXPECT_FALSE(KanjiEntry::matchesCharacterClass(user, CharacterClass::SEARCH_TARGET));
}

TEST(UserKanjiComparator, OrdersByKeyAndDirection)
{
    const KanjiEntry one(1, 1, 1, QStringLiteral("いち"), QStringLiteral("一"), 2);
    const KanjiEntry big(2, 25, 25, QStringLiteral("けい"), QStringLiteral("鬱"), 1);
    const KanjiEntry mid(3, 12, 13, QStringLiteral("はる"), QStringLiteral("晴"), 2);
    UserKanjiEntry a(one), b(big), c(mid);
    // Only 鬱 is disabled, so the ENABLED key has a tie between 一 and 晴.
    b.setEnabled(false);

    auto sorted = [&](int key, bool order) {
        std::vector<const UserKanjiEntry *> entries = {&a, &b, &c};
        // A stable sort keeps tied entries in a, b, c order, which is what makes the ENABLED
        // results exact.
        std::stable_sort(entries.begin(), entries.end(), UserKanjiComparator(key, order));
        QString characters;
        for (const UserKanjiEntry *e : entries)
            characters += e->getCharacter();
        return characters;
    };
    // true sorts from the largest key down: 25, 12 and 1 strokes. The same holds for readings, はる,
    // けい then いち, and for characters.
    EXPECT_EQ(sorted(UserKanjiComparator::NEW_FORM_STROKES, true), u"鬱晴一");
    EXPECT_EQ(sorted(UserKanjiComparator::NEW_FORM_STROKES, false), u"一晴鬱");
    // Enabled entries come first when the order is true and last when it is false, with 一 and 晴
    // keeping their original order.
    EXPECT_EQ(sorted(UserKanjiComparator::ENABLED, true), u"一晴鬱");
    EXPECT_EQ(sorted(UserKanjiComparator::ENABLED, false), u"鬱一晴");
    EXPECT_EQ(sorted(UserKanjiComparator::READING, true), u"晴鬱一");
    EXPECT_EQ(sorted(UserKanjiComparator::CHARACTER, true), u"鬱晴一");
    // An unknown key such as 7 compares every pair as equal.
    EXPECT_EQ(UserKanjiComparator(7, true).compare(a, b), 0);
}

} // namespace
