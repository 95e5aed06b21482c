// compute runs for every candidate of a search, so it must not touch the heap, and a list holds up to
// 50,000 records, which should not cost 50,000 calls into the heap. This binary replaces the global
// allocator with one that counts.
#include "judgement/FiveGridCalculator.h"
#include "record/FixedBlockPool.h"
#include "record/NameRecord.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}

void *operator new(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

TEST(ComputeAllocation, JudgingNamesAllocatesNothing)
{
    FiveGridCalculator calculator;
    calculator.familyStrokes() = {5, 11};
    calculator.givenStrokes() = {7, 3};
    calculator.compute(); // first use builds the shared tables
    (void)calculator.label(0);

    const long before = allocations.load();
    int scoreSum = 0;
    for (int first = 1; first <= 30; ++first) {
        for (int second = 1; second <= 30; ++second) {
            calculator.givenStrokes().assign({first, second});
            calculator.setSex(first % 2 ? Sex::MALE : Sex::FEMALE);
            calculator.compute();
            scoreSum += calculator.score() + int(calculator.label(FiveGridCalculator::TOTAL).size());
        }
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(scoreSum, 0);
}

// A list of 50,000 names should not make 50,000 calls into the heap: a record with its calculator
// and stroke arrays is one block of the records' pool, which takes a slab per thousand records and
// reuses the blocks of records that are gone.
TEST(RecordAllocation, RecordsComeFromSlabsAndTheirBlocksAreReused)
{
    if (!PoolAllocator<NameRecord>::POOLED)
        GTEST_SKIP() << "under the address sanitizer every record comes from the heap";
    const KanjiEntry ta(1, 5, 5, QStringLiteral("た"), QStringLiteral("田"), KanjiEntry::NATURAL_KANJI);
    const KanjiEntry naka(2, 4, 4, QStringLiteral("なか"), QStringLiteral("中"), KanjiEntry::NATURAL_KANJI);
    const KanjiEntry sho(3, 12, 12, QStringLiteral("しょう"), QStringLiteral("翔"), KanjiEntry::NATURAL_KANJI);
    const KanjiEntry futo(4, 4, 4, QStringLiteral("た"), QStringLiteral("太"), KanjiEntry::NATURAL_KANJI);
    FamilyNameEntry family;
    family.add(&ta);
    family.add(&naka);
    family.setReading(QStringLiteral("たなか"));
    const NameEntry given{&sho, &futo};

    constexpr int RECORDS = 4000;
    std::vector<NameRecordPtr> records;
    records.reserve(RECORDS);
    const auto build = [&] {
        const long before = allocations.load();
        for (int i = 0; i < RECORDS; ++i) {
            records.push_back(NameRecord::create());
            records.back()->init(family, given, Sex::MALE, CountingMethod::NEW_FORM);
        }
        return allocations.load() - before;
    };
    EXPECT_LE(build(), RECORDS / 500);
    EXPECT_GT(records.back()->getScoreBoxed(), 0);
    records.clear();
    EXPECT_EQ(build(), 0) << "the blocks of the records just freed serve again";

    const long before = allocations.load();
    const NameRecordPtr copy = records.front()->copy();
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(&copy->calculator(), &records.front()->calculator());
}

} // namespace
