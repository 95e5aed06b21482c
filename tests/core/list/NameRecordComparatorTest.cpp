/*
 * Checks NameRecordComparator, which orders name records by one NameListColumn, ascending or
 * descending. variedNames builds 64 records that differ in every column. baseOrders gives,
 * independently of the comparator, the strict order each column should follow. The first test
 * stable-sorts the records with the comparator and checks the result against those orders,
 * including that ties keep their input order in both directions. The later tests cover equal
 * values, UTF-16 text order, texts that share a prefix, and sortRecords on a whole list.
 */
#include "list/NameRecordComparator.h"

#include "list/NameListSheet.h"

#include "ListFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace ListFixture;

namespace {

// Names that differ in every column, in a fixed order.
std::vector<NameRecordPtr> variedNames(const Characters &c)
{
    // Eight characters taken in every pair give 8 × 8 = 64 names.
    const KanjiEntry *characters[] = {&c.hiro, &c.kou, &c.hiroWide, &c.shi, &c.yuki, &c.mi, &c.ta, &c.naka};
    const Sex sexes[] = {Sex::MALE, Sex::FEMALE, Sex::UNSPECIFIED};
    // 田 alone with odd counts gives the names whose counts are all odd, and so the other yin-yang result.
    FamilyNameEntry ta;
    ta.add(&c.ta);
    ta.setReading(QStringLiteral("た"));
    const FamilyNameEntry *families[] = {&c.tanaka, &c.nakata, &ta};
    NameListSheet list;
    int n = 0;
    for (const KanjiEntry *first : characters) {
        for (const KanjiEntry *second : characters) {
            // Every fourth name (n = 0, 4, 8, …) keeps only its first character, so lengths vary
            // as well.
            const NameEntry given = n % 4 == 0 ? NameEntry{first} : NameEntry{first, second};
            // The family changes every three names (n = 0–2 tanaka, 3–5 nakata, 6–8 ta, 9 tanaka
            // again), the sex follows n % 3, the counting code alternates in pairs (n = 0, 1 give
            // 1; n = 2, 3 give 2), and the last argument is true for n = 0, 7, 14, ….
            list.addLoadedName(*families[n / 3 % 3], given, sexes[n % 3], countingMethodFromCode(1 + n / 2 % 2),
                               n % 7 == 0);
            ++n;
        }
    }
    // The insertion order here is the original position that the stability check measures against.
    return {list.begin(), list.end()};
}

using Before = std::function<bool(const NameRecord &, const NameRecord &)>;

Before levelBefore(int item)
{
    // Captures the grid item by value so that each column's lambda keeps its own item.
    return [item](const NameRecord &a, const NameRecord &b) { return a.getLevel(item) < b.getLevel(item); };
}

// Each column's base order as "a strictly before b".
const std::vector<std::pair<NameListColumn, Before>> &baseOrders()
{
    using R = const NameRecord &;
    // Each entry must be a strict order, false for equal values, since the test reads "neither
    // before the other" as a tie; for FAVOURITE, non-favourites come before favourites.
    static const std::vector<std::pair<NameListColumn, Before>> orders = {
        {NameListColumn::FAVOURITE, [](R a, R b) { return !a.getFavourite() && b.getFavourite(); }},
        {NameListColumn::FAMILY_NAME, [](R a, R b) { return a.getFamilyName() < b.getFamilyName(); }},
        {NameListColumn::GIVEN_NAME, [](R a, R b) { return a.getGivenName() < b.getGivenName(); }},
        {NameListColumn::READING, [](R a, R b) { return a.getGivenReading() < b.getGivenReading(); }},
        {NameListColumn::HEAVEN_PERSON, levelBefore(FiveGridCalculator::HEAVEN_PERSON)},
        {NameListColumn::PERSON_EARTH, levelBefore(FiveGridCalculator::PERSON_EARTH)},
        {NameListColumn::HEAVEN, levelBefore(FiveGridCalculator::HEAVEN)},
        {NameListColumn::PERSON, levelBefore(FiveGridCalculator::PERSON)},
        {NameListColumn::EARTH, levelBefore(FiveGridCalculator::EARTH)},
        {NameListColumn::OUTER, levelBefore(FiveGridCalculator::OUTER)},
        {NameListColumn::TOTAL, levelBefore(FiveGridCalculator::TOTAL)},
        {NameListColumn::YIN_YANG, [](R a, R b) { return a.getYinYangCode() < b.getYinYangCode(); }},
        {NameListColumn::SCORE, [](R a, R b) { return a.getScoreBoxed() < b.getScoreBoxed(); }},
        // Male (1), female (0), then neither (-1).
        {NameListColumn::SEX, [](R a, R b) { return a.getSexCode() > b.getSexCode(); }},
        // 本体字 (2) before 新体字 (1).
        {NameListColumn::COUNTING_METHOD, [](R a, R b) { return a.getStrokeMethod() > b.getStrokeMethod(); }},
        {NameListColumn::INITIALS, [](R a, R b) { return a.getInitials() < b.getInitials(); }},
    };
    return orders;
}

TEST(NameRecordComparator, EveryColumnSortsStablyInBothDirections)
{
    // One order per column, so a column added to NameListColumn without an entry here fails at
    // once.
    ASSERT_EQ(baseOrders().size(), std::size_t(NameListColumn::COUNT));
    const Characters c;
    const std::vector<NameRecordPtr> names = variedNames(c);
    // Linear search for a record's index in the unsorted list; with 64 names this is cheap.
    const auto originalPosition = [&names](const NameRecordPtr &record) {
        return std::find(names.begin(), names.end(), record) - names.begin();
    };
    for (const auto &[column, before] : baseOrders()) {
        for (const bool descending : {false, true}) {
            std::vector<NameRecordPtr> sorted = names;
            // std::stable_sort keeps pairs in input order only if the comparator reports them
            // equal, so any tie it breaks differently from the base order shows up as a reorder.
            std::stable_sort(sorted.begin(), sorted.end(), NameRecordComparator(column, descending));
            const auto inOrder = [&](const NameRecordPtr &x, const NameRecordPtr &y) {
                // Descending swaps the arguments of the base order instead of negating it, so
                // equal values stay a tie in both directions.
                return descending ? before(*y, *x) : before(*x, *y);
            };
            const int id = int(column);
            // The first name must strictly precede the last, which proves the sample is not
            // constant in this column.
            EXPECT_TRUE(inOrder(sorted.front(), sorted.back())) << "column " << id << " sorted nothing";
            for (std::size_t i = 1; i < sorted.size(); ++i) {
                // No neighbour may be strictly out of order.
                ASSERT_FALSE(inOrder(sorted[i], sorted[i - 1])) << "column " << id << " descending " << descending;
                // Neither neighbour is strictly before the other here, so they tie in the base
                // order and must keep their original order even when descending.
                if (!inOrder(sorted[i - 1], sorted[i])) {
                    ASSERT_LT(originalPosition(sorted[i - 1]), originalPosition(sorted[i]))
                        << "column " << id << " descending " << descending << ": equal names reordered";
                }
            }
        }
    }
}

TEST(NameRecordComparator, EqualValuesCompareEqualInBothDirections)
{
    const Characters c;
    NameListSheet list;
    // 浩之 and 広之 are two names with equal readings, so the READING column sees a tie.
    append(list, c.tanaka, {{&c.hiro, &c.shi}, {&c.hiroWide, &c.shi}});
    for (const bool descending : {false, true}) {
        const NameRecordComparator byReading(NameListColumn::READING, descending);
        // A tie must give 0 in both directions; descending must not turn it into a nonzero result.
        EXPECT_EQ(byReading.compare(*list.getRecord(0), *list.getRecord(1)), 0);
    }
}

TEST(NameRecordComparator, TextOrderIsByUtf16Units)
{
    const Characters c;
    // U+20B9F is stored as D842 DF9F, below the half-width ｱ at U+FF71.
    const KanjiEntry shikaru{20, 5, 5, QStringLiteral("しか"), QStringLiteral("𠮟"), KanjiEntry::NAME_KANJI};
    const KanjiEntry halfWidthA{21, 2, 2, QStringLiteral("あ"), QStringLiteral("ｱ"), KanjiEntry::HIRAGANA};
    NameListSheet list;
    append(list, c.tanaka, {{&halfWidthA}, {&shikaru}, {&c.hiro, &c.shi}, {&c.hiro}});

    // Ascending: 浩 (U+6D69) is a prefix of 浩之 and so comes first; 𠮟, whose first unit is D842,
    // comes before ｱ at FF71, although by code point U+20B9F would come after it.
    list.sortRecords(NameListColumn::GIVEN_NAME, false);
    EXPECT_EQ(givenNames(list),
              QStringList({QStringLiteral("浩"), QStringLiteral("浩之"), QStringLiteral("𠮟"), QStringLiteral("ｱ")}));
    // Descending by reading: ひ (U+3072) above し (U+3057) above あ (U+3042), and ひろし above its
    // prefix ひろ.
    list.sortRecords(NameListColumn::READING, true);
    EXPECT_EQ(readings(list), QStringList({QStringLiteral("ひろし"), QStringLiteral("ひろ"), QStringLiteral("しか"),
                                           QStringLiteral("あ")}));
}

TEST(NameRecordComparator, TextsAlikeInTheirFirstCharactersOrderByTheRest)
{
    const Characters c;
    NameListSheet list;
    append(list, c.tanaka,
           {{&c.hiro, &c.yuki, &c.mi, &c.yuki},
            {&c.hiro, &c.yuki, &c.mi, &c.shi},
            {&c.hiro, &c.yuki, &c.mi},
            {&c.hiro, &c.yuki, &c.mi, &c.shi, &c.mi},
            {&c.hiro, &c.yuki}});
    // A prefix comes before every longer text that starts with it, and 浩雪美之 comes before 浩雪美雪
    // because 之 (U+4E4B) is below 雪 (U+96EA).
    const QStringList ascending{QStringLiteral("浩雪"), QStringLiteral("浩雪美"), QStringLiteral("浩雪美之"),
                                QStringLiteral("浩雪美之美"), QStringLiteral("浩雪美雪")};
    list.sortRecords(NameListColumn::GIVEN_NAME, false);
    EXPECT_EQ(givenNames(list), ascending);
    list.sortRecords(NameListColumn::READING, true);
    EXPECT_EQ(readings(list),
              QStringList({QStringLiteral("ひろゆきみゆき"), QStringLiteral("ひろゆきみしみ"),
                           QStringLiteral("ひろゆきみし"), QStringLiteral("ひろゆきみ"), QStringLiteral("ひろゆき")}));
    // Ascending by reading gives the same order as ascending by given name, the exact reverse of
    // the descending readings above.
    list.sortRecords(NameListColumn::READING, false);
    EXPECT_EQ(givenNames(list), ascending);
}

TEST(NameRecordComparator, SortingTheListKeepsTheOrderOfEqualNames)
{
    const Characters c;
    NameListSheet list;
    // 広之 and 浩之 tie by reading and 広之 is entered first.
    append(list, c.tanaka, {{&c.yuki}, {&c.hiroWide, &c.shi}, {&c.mi}, {&c.hiro, &c.shi}});
    list.sortRecords(NameListColumn::READING, false);
    // ひ (U+3072) < み (U+307F) < ゆ (U+3086) gives this order, with the tied pair in entry order.
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("広之"), QStringLiteral("浩之"), QStringLiteral("美"),
                                             QStringLiteral("雪")}));
    list.sortRecords(NameListColumn::READING, true);
    // Descending reverses the distinct readings but leaves 広之 before 浩之, the order they had before
    // this sort.
    EXPECT_EQ(givenNames(list), QStringList({QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("広之"),
                                             QStringLiteral("浩之")}));
}

} // namespace
