// compute runs for every candidate of a search, so it must not touch the heap. This binary replaces
// the global allocator with one that counts, and checks that judging names allocates nothing.
#include "judgement/FiveGridCalculator.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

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
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(ComputeAllocation, JudgingNamesAllocatesNothing)
{
    FiveGridCalculator calculator;
    calculator.familyStrokes() = {5, 11};
    calculator.givenStrokes().reserve(5);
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

} // namespace
