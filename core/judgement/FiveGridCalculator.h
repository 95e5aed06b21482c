#pragma once

#include "judgement/Sex.h"
#include "judgement/StrokeArray.h"
#include "name/FamilyNameEntry.h"
#include "name/NameEntry.h"

#include <QString>
#include <array>
#include <cstdint>

// Judges one full name by its stroke counts: the five grids, the levels of seven judgement items,
// the overall score and the yin-yang result. The name record fills the inputs from dictionary
// entries; the search fills the stroke arrays directly and calls compute for every candidate, so
// compute reuses the calculator's storage and allocates nothing.
class FiveGridCalculator
{
public:
    enum Item {
        HEAVEN = 0,        // 天格: the family name's strokes
        PERSON = 1,        // 人格: last family character + first given character
        EARTH = 2,         // 地格: the given name's strokes
        OUTER = 3,         // 外格
        TOTAL = 4,         // 総格
        HEAVEN_PERSON = 5, // 天人相性
        PERSON_EARTH = 6,  // 人地相性
    };
    static constexpr int GRID_COUNT = 5;
    static constexpr int ITEM_COUNT = 7;

    // Recomputes every result from the two stroke arrays and the sex. Throws std::invalid_argument,
    // before any result changes, when either array is empty.
    void compute();

    int grid(int item) const { return m_grids[std::size_t(item)]; }
    int level(int item) const { return m_levels[std::size_t(item)]; }
    const QString &label(int item) const;
    int score() const { return m_score; }
    std::int8_t yinYang() const { return m_yinYang; }

    StrokeArray &familyStrokes() { return m_familyStrokes; }
    const StrokeArray &familyStrokes() const { return m_familyStrokes; }
    StrokeArray &givenStrokes() { return m_givenStrokes; }
    const StrokeArray &givenStrokes() const { return m_givenStrokes; }

    Sex sex() const { return m_sex; }
    void setSex(Sex sex) { m_sex = sex; }
    CountingMethod strokeMethod() const { return m_strokeMethod; }
    void setStrokeMethod(CountingMethod method) { m_strokeMethod = method; }

    FamilyNameEntry &familyEntries() { return m_familyEntries; }
    const FamilyNameEntry &familyEntries() const { return m_familyEntries; }
    const NameEntry &givenEntries() const { return m_givenEntries; }
    void setGivenEntries(const NameEntry &entries);

    const QString &familyName() const { return m_familyEntries.characters(); }
    // The given name's characters and reading, joined from its entries when first asked for: most of
    // a long list's records are never shown, so loading one costs no text.
    const QString &givenName() const;
    const QString &givenReading() const;

    // Drops the inputs and results, as a discarded record does.
    void clear();

private:
    void joinGivenTexts() const;

    FamilyNameEntry m_familyEntries;
    NameEntry m_givenEntries;
    Sex m_sex = Sex::UNSPECIFIED;
    CountingMethod m_strokeMethod = CountingMethod::NEW_FORM;
    mutable QString m_givenName;
    mutable QString m_givenReading;
    mutable bool m_givenTextsJoined = false;
    StrokeArray m_familyStrokes;
    StrokeArray m_givenStrokes;
    std::array<int, GRID_COUNT> m_grids{};
    std::array<int, ITEM_COUNT> m_levels{};
    bool m_computed = false;
    int m_score = 0;
    std::int8_t m_yinYang = 0;
};
