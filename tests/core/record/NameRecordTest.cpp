/*
 * Tests NameRecord and FamilyNameEntry. init takes a family entry, the given-name characters, a
 * sex and a counting method. It derives the names, the reading, the stroke totals under that
 * method, the five grids and the initials. recalculate judges from bare stroke lists. A copy
 * shares the judgement (the calculator) with its source, but each record keeps its own flags.
 * Incomplete records throw logic_error, and an empty family reading throws invalid_argument.
 */
#include "record/NameRecord.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A few characters with both counts, as the dictionary would hold them.
struct Characters
{
    // The second and third numbers are the new-form and old-form counts, as the totals below show:
    // 浩 has 10 and 11, 之 has 3 and 4.
    KanjiEntry ta{1, 5, 5, QStringLiteral("た"), QStringLiteral("田"), KanjiEntry::NAME_KANJI};
    KanjiEntry naka{2, 4, 4, QStringLiteral("なか"), QStringLiteral("中"), KanjiEntry::NAME_KANJI};
    KanjiEntry hiro{3, 10, 11, QStringLiteral("ひろ"), QStringLiteral("浩"), KanjiEntry::NATURAL_KANJI};
    KanjiEntry shi{4, 3, 4, QStringLiteral("し"), QStringLiteral("之"), KanjiEntry::NAME_KANJI};
};

// Builds 田中 from the fixture's entries, with the reading たなか unless another is given.
FamilyNameEntry tanaka(const Characters &c, const QString &reading = QStringLiteral("たなか"))
{
    FamilyNameEntry family;
    family.add(&c.ta);
    family.add(&c.naka);
    family.setReading(reading);
    return family;
}

TEST(NameRecord, InitJudgesByTheCountingMethod)
{
    const Characters c;
    NameRecord record;
    record.init(tanaka(c), {&c.hiro, &c.shi}, Sex::MALE, CountingMethod::OLD_FORM);
    EXPECT_EQ(record.getFamilyName(), u"田中");
    EXPECT_EQ(record.getGivenName(), u"浩之");
    EXPECT_EQ(record.getGivenReading(), u"ひろし");
    EXPECT_EQ(record.getStrokeMethod(), CountingMethod::OLD_FORM);
    EXPECT_EQ(record.getStrokeMethodName(), u"本体字");
    // The old form gives 11 + 4 = 15; the new form gives 10 + 3 = 13.
    EXPECT_EQ(record.getGivenStrokeTotal(), 15); // 浩 11 + 之 4 in old forms
    EXPECT_EQ(record.getGrid(FiveGridCalculator::PERSON), 15);
    // Given initial first, then the family initial: H from ひろし and T from たなか.
    EXPECT_EQ(record.getInitials(), u"H.T.");

    record.init(tanaka(c), {&c.hiro, &c.shi}, Sex::MALE, CountingMethod::NEW_FORM);
    EXPECT_EQ(record.getStrokeMethod(), CountingMethod::NEW_FORM);
    EXPECT_EQ(record.getStrokeMethodName(), u"新体字");
    EXPECT_EQ(record.getGivenStrokeTotal(), 13);
}

TEST(NameRecord, CopiesShareTheJudgement)
{
    const Characters c;
    NameRecord record;
    record.init(tanaka(c), {&c.hiro}, Sex::FEMALE, CountingMethod::NEW_FORM);
    record.setFavourite(true);
    record.setNewName(false);
    // The copy carries over the favourite and new-name flags.
    const NameRecordPtr copy = record.copy();
    EXPECT_TRUE(copy->getFavourite());
    EXPECT_FALSE(copy->isNewName());
    // Setting strokes on the copy changes the original's earth grid and total to 7 + 3 = 10,
    // because both share one judgement.
    copy->setGivenStrokes({7, 3});
    EXPECT_EQ(record.getGrid(FiveGridCalculator::EARTH), 10);
    EXPECT_EQ(record.getGivenStrokeTotal(), 10);
    copy->toggleFavourite();
    EXPECT_TRUE(record.getFavourite()); // the flags are the record's own
}

TEST(NameRecord, ACopyOutlivesTheListRecordItWasCopiedFrom)
{
    const Characters c;
    // Held by shared_ptr so that it can be released while its copies live on.
    auto record = std::make_shared<NameRecord>();
    record->init(tanaka(c), {&c.hiro}, Sex::FEMALE, CountingMethod::NEW_FORM);
    const NameRecordPtr copy = record->copy();
    const NameRecordPtr copyOfCopy = copy->copy();
    record->setGivenStrokes({7, 3});
    // Once the source is released, the copy still answers from the shared calculator, and a copy
    // of a copy shares that same calculator.
    record.reset();
    EXPECT_EQ(copy->getGrid(FiveGridCalculator::EARTH), 10);
    EXPECT_EQ(&copy->calculator(), &copyOfCopy->calculator());
    EXPECT_EQ(copyOfCopy->getGivenName(), c.hiro.getCharacter());
}

TEST(NameRecord, UnspecifiedSexIsJudgedAsABoy)
{
    const Characters c;
    NameRecord boy, unspecified;
    boy.recalculate({10, 9}, {6, 4}, Sex::MALE, CountingMethod::NEW_FORM);
    // An unspecified sex is labelled as a boy, has sex code -1, and gets the same total-grid level
    // as a boy.
    unspecified.recalculate({10, 9}, {6, 4}, Sex::UNSPECIFIED, CountingMethod::NEW_FORM);
    EXPECT_EQ(unspecified.getSexChildLabel(), u"男の子");
    EXPECT_EQ(unspecified.getSexCode(), -1);
    EXPECT_EQ(unspecified.getLevel(FiveGridCalculator::TOTAL), boy.getLevel(FiveGridCalculator::TOTAL));
    NameRecord girl;
    girl.recalculate({10, 9}, {6, 4}, Sex::FEMALE, CountingMethod::NEW_FORM);
    EXPECT_EQ(girl.getSexChildLabel(), u"女の子");
    EXPECT_EQ(girl.getItemLabel(FiveGridCalculator::TOTAL), u"凶");
}

TEST(NameRecord, YinYangText)
{
    NameRecord mixed, allOdd;
    mixed.recalculate({5, 11}, {7, 4}, Sex::MALE, CountingMethod::NEW_FORM);
    // Replacing the even 4 with 3 makes every count odd, which turns the yin-yang mark from ○ to ×
    // with code 0.
    allOdd.recalculate({5, 11}, {7, 3}, Sex::MALE, CountingMethod::NEW_FORM);
    EXPECT_EQ(mixed.getYinYangText(), u"○");
    EXPECT_EQ(allOdd.getYinYangText(), u"×");
    EXPECT_EQ(allOdd.getYinYangCode(), 0);
    EXPECT_EQ(allOdd.getScoreBoxed(), 57);
}

TEST(NameRecord, SmallKanaReadingHasNoInitial)
{
    const Characters c;
    NameRecord record;
    // A reading that starts with a small kana has no initial and shows "?".
    record.init(tanaka(c, QStringLiteral("ゃまだ")), {&c.hiro}, Sex::MALE, CountingMethod::NEW_FORM);
    EXPECT_EQ(record.getFamilyEntries().getInitial(), u"?");
    EXPECT_EQ(record.getInitials(), u"H.?.");
}

TEST(NameRecord, FailuresOfIncompleteRecords)
{
    const Characters c;
    NameRecord strokesOnly;
    // A record built from strokes alone has no characters, so getInitials throws; after clear,
    // even getGrid throws and the favourite flag is false.
    strokesOnly.recalculate({5}, {7}, Sex::MALE, CountingMethod::NEW_FORM);
    EXPECT_THROW(strokesOnly.getInitials(), std::logic_error);
    strokesOnly.clear();
    EXPECT_THROW(strokesOnly.getGrid(0), std::logic_error);
    EXPECT_FALSE(strokesOnly.getFavourite());

    FamilyNameEntry family;
    // An empty reading is refused and leaves the reading empty.
    EXPECT_THROW(family.setReading(QString()), std::invalid_argument);
    EXPECT_TRUE(family.getReading().isEmpty());
}

TEST(FamilyNameEntry, SameCharactersMeansTheSameEntries)
{
    const Characters c;
    // The same character 田 with another reading and id.
    const KanjiEntry otherTa(9, 5, 5, QStringLiteral("でん"), QStringLiteral("田"), KanjiEntry::NAME_KANJI);
    FamilyNameEntry a = tanaka(c), b = tanaka(c), other;
    other.add(&otherTa);
    other.add(&c.naka);
    EXPECT_TRUE(a.sameCharacters(b));
    EXPECT_FALSE(a.sameCharacters(other)); // same characters, another reading
    // Index 1 is 中, which has 4 strokes under the old form.
    EXPECT_EQ(a.getStrokes(1, CountingMethod::OLD_FORM), 4);
    EXPECT_EQ(a.getCharacter(0), u"田");
}

} // namespace
