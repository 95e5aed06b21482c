/*
 * Keeps each record's calculator inside the record and lets copies borrow it through shared
 * pointers. ensureCalculator points a record at its own calculator; copy points the new record at
 * the same calculator, tying its lifetime to the source record or, when the source has no owner,
 * to a heap copy. Readers go through calc and throw std::logic_error while no calculator is in
 * use.
 */
#include "record/NameRecord.h"

#include "judgement/FortuneTables.h"
#include "kanji/KanjiEntry.h"
#include "record/FixedBlockPool.h"

#include <stdexcept>

std::shared_ptr<NameRecord> NameRecord::create()
{
    // allocate_shared rebinds the allocator to a type of its own choosing, so the block comes from
    // the pool of that type's size.
    return std::allocate_shared<NameRecord>(PoolAllocator<NameRecord>());
}

std::shared_ptr<NameRecord> NameRecord::copy() const
{
    auto copy = create();
    copy->m_favourite = m_favourite;
    copy->m_newName = m_newName;
    copy->m_marked = m_marked;
    // A copy of a copy takes the same shared pointer, so all copies end at one calculator.
    if (m_sharedCalculator) {
        copy->m_sharedCalculator = m_sharedCalculator;
    } else if (m_calculator) {
        // The copy keeps this record, and with it the calculator, alive. A record not held by a
        // shared pointer has nothing to share: its calculator moves to the heap first.
        NameRecord &self = const_cast<NameRecord &>(*this);
        if (const std::shared_ptr<NameRecord> owner = self.weak_from_this().lock()) {
            // Aliasing constructor: the pointer owns the source record but points at its in-place
            // calculator.
            copy->m_sharedCalculator = std::shared_ptr<FiveGridCalculator>(owner, &self.m_ownCalculator);
        } else {
            // Moving the calculator to the heap and pointing this record at it keeps both records
            // on one calculator; the own calculator is reset to a fresh one.
            self.m_sharedCalculator = std::make_shared<FiveGridCalculator>(std::move(self.m_ownCalculator));
            self.m_ownCalculator = FiveGridCalculator();
            self.m_calculator = self.m_sharedCalculator.get();
            copy->m_sharedCalculator = self.m_sharedCalculator;
        }
    }
    // When the source had no calculator, this leaves the copy without one too.
    copy->m_calculator = copy->m_sharedCalculator.get();
    return copy;
}

void NameRecord::init(const FamilyNameEntry &family, const NameEntry &given, Sex sex, CountingMethod countingMethod)
{
    FiveGridCalculator &c = ensureCalculator();
    c.familyEntries() = family;
    c.setGivenEntries(given);
    c.setSex(sex);
    c.setStrokeMethod(countingMethod);

    c.familyStrokes().clear();
    for (const KanjiEntry *entry : family.entries())
        c.familyStrokes().push_back(entry->getStrokes(countingMethod));
    c.givenStrokes().clear();
    for (const KanjiEntry *entry : given)
        c.givenStrokes().push_back(entry->getStrokes(countingMethod));
    c.compute();
}

void NameRecord::recalculate(const std::vector<int> &familyStrokes, const std::vector<int> &givenStrokes, Sex sex,
                             CountingMethod countingMethod)
{
    FiveGridCalculator &c = ensureCalculator();
    c.familyStrokes() = familyStrokes;
    c.givenStrokes() = givenStrokes;
    c.setSex(sex);
    c.setStrokeMethod(countingMethod);
    c.compute();
}

void NameRecord::setGivenStrokes(const std::vector<int> &givenStrokes)
{
    FiveGridCalculator &c = calculator();
    c.givenStrokes() = givenStrokes;
    c.compute();
}

void NameRecord::clear()
{
    m_favourite = false;
    if (m_calculator)
        m_calculator->clear();
    // With both pointers dropped, a later init starts over with the record's own calculator.
    m_calculator = nullptr;
    m_sharedCalculator.reset();
}

int NameRecord::getLevelConstant(int item) const
{
    return FortuneTables::levelConstant(getLevel(item));
}

const QString &NameRecord::gridMeaning(int grid, bool longText) const
{
    return FortuneTables::meaningText(getGrid(grid), longText);
}

int NameRecord::getGivenStrokeTotal() const
{
    int total = 0;
    for (int strokes : calc().givenStrokes())
        total += strokes;
    return total;
}

QString NameRecord::getStrokeMethodName() const
{
    return countingMethodName(getStrokeMethod());
}

QString NameRecord::getInitials() const
{
    const NameEntry &given = getGivenEntries();
    if (given.isEmpty())
        throw std::logic_error("initials need a given-name entry");
    return given.front()->getInitial() + u'.' + getFamilyEntries().getInitial() + u'.';
}

FiveGridCalculator &NameRecord::calculator()
{
    // The object behind m_calculator is not const, so dropping const from calc's reference is
    // allowed.
    return const_cast<FiveGridCalculator &>(calc());
}

const FiveGridCalculator &NameRecord::calc() const
{
    if (!m_calculator)
        throw std::logic_error("the name record has no calculator");
    return *m_calculator;
}

FiveGridCalculator &NameRecord::ensureCalculator()
{
    if (!m_calculator)
        m_calculator = &m_ownCalculator;
    return *m_calculator;
}
