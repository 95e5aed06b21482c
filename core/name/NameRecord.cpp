/*
 * Judges a name through a calculator made on first need and held by a shared pointer. init and
 * recalculate create it, while setGivenStrokes and every reader need one already and throw
 * std::logic_error without it. Results are read back from the calculator after compute.
 */
#include "name/NameRecord.h"

#include "judgement/FortuneTables.h"
#include "kanji/KanjiEntry.h"

#include <stdexcept>

std::shared_ptr<NameRecord> NameRecord::copy() const
{
    // The new record is built by NameRecord's copy constructor.
    return std::make_shared<NameRecord>(*this);
}

void NameRecord::init(const FamilyNameEntry &family, const NameEntry &given, Sex sex, int countingMethod)
{
    FiveGridCalculator &c = ensureCalculator();
    c.familyEntries() = family;
    c.givenEntries() = given;
    c.setSex(sex);
    c.setStrokeMethod(countingMethod);
    // Strokes are read under the method the calculator reports after setStrokeMethod, not under
    // the raw integer passed in.
    const int method = c.strokeMethod();

    // Lists hold tens of thousands of records: each array and text is sized once.
    c.familyStrokes().clear();
    c.familyStrokes().reserve(std::size_t(family.size()));
    for (const KanjiEntry *entry : family.entries())
        c.familyStrokes().push_back(entry->getStrokes(method));
    c.givenStrokes().clear();
    c.givenStrokes().reserve(std::size_t(given.size()));
    for (const KanjiEntry *entry : given)
        c.givenStrokes().push_back(entry->getStrokes(method));
    c.givenName() = given.getCharacters();
    c.givenReading() = given.getReading();
    c.compute();
}

void NameRecord::recalculate(const std::vector<int> &familyStrokes, const std::vector<int> &givenStrokes, Sex sex,
                             int countingMethod)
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
    // Recomputes from the new given strokes; family strokes, sex and method stay as last set.
    c.compute();
}

void NameRecord::clear()
{
    m_favourite = false;
    // Empties the calculator before dropping this record's reference to it; afterwards only init
    // or recalculate give the record a new one.
    if (m_calculator)
        m_calculator->clear();
    m_calculator.reset();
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
    // Sums the stored given strokes, so {3, 12} gives 15.
    for (int strokes : calc().givenStrokes())
        total += strokes;
    return total;
}

QString NameRecord::getStrokeMethodName() const
{
    // Code 1 is named 新体字; any other code is named 本体字.
    return getStrokeMethod() == 1 ? QStringLiteral("新体字") : QStringLiteral("本体字");
}

QString NameRecord::getInitials() const
{
    const NameEntry &given = getGivenEntries();
    if (given.isEmpty())
        throw std::logic_error("initials need a given-name entry");
    // The first given character's initial, then the family reading's initial, each followed by a
    // dot.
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
        m_calculator = std::make_shared<FiveGridCalculator>();
    return *m_calculator;
}
