#pragma once

#include "judgement/FiveGridCalculator.h"
#include "judgement/Sex.h"
#include "judgement/TriStateMark.h"
#include "name/FamilyNameEntry.h"
#include "name/NameEntry.h"

#include <QString>
#include <memory>
#include <vector>

// One full name as a list row, a judgement page or a list-file record holds it: the user's flags
// joined with the calculator that keeps the characters, readings and judged results. Copies share
// the calculator, so a name judged again shows its new results everywhere it stands.
//
// A record holds its own calculator in place, so a record made by create is one block of the records'
// pool; a copy refers to the calculator of the record it was copied from and keeps that record alive.
class NameRecord : public std::enable_shared_from_this<NameRecord>
{
public:
    NameRecord() = default;
    NameRecord(const NameRecord &) = delete;
    NameRecord &operator=(const NameRecord &) = delete;

    // A new record, not judged yet, as the lists hold them.
    static std::shared_ptr<NameRecord> create();

    // A new record with the same flags, sharing this record's calculator.
    std::shared_ptr<NameRecord> copy() const;

    // Judges the name from its dictionary entries under the counting method.
    void init(const FamilyNameEntry &family, const NameEntry &given, Sex sex, CountingMethod countingMethod);
    // Judges from stroke counts alone; entries and texts stay as they were.
    void recalculate(const std::vector<int> &familyStrokes, const std::vector<int> &givenStrokes, Sex sex,
                     CountingMethod countingMethod);
    void setGivenStrokes(const std::vector<int> &givenStrokes);

    // Releases the calculator of a discarded record; every accessor fails afterwards.
    void clear();

    bool getFavourite() const { return m_favourite; }
    void setFavourite(bool favourite) { m_favourite = favourite; }
    void toggleFavourite() { m_favourite = !m_favourite; }
    bool isNewName() const { return m_newName; }
    void setNewName(bool newName) { m_newName = newName; }
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked) { m_marked = marked; }

    int getGrid(int item) const { return calc().grid(item); }
    int getLevel(int item) const { return calc().level(item); }
    int getLevelConstant(int item) const;
    const QString &getItemLabel(int item) const { return calc().label(item); }
    const QString &gridMeaning(int grid, bool longText) const;
    int getScoreBoxed() const { return calc().score(); }
    int getGivenStrokeTotal() const;

    TriStateMark getYinYangMark() const { return TriStateMark::valueOf(calc().yinYang()); }
    std::int8_t getYinYangCode() const { return TriStateMark::toBoxedCode(calc().yinYang()); }
    QString getYinYangText() const { return TriStateMark::markText(calc().yinYang()); }

    Sex getSex() const { return calc().sex(); }
    std::int8_t getSexCode() const { return calc().sex().toBoxedCode(); }
    QString getSexChildLabel() const { return calc().sex().childLabel(); }
    CountingMethod getStrokeMethod() const { return calc().strokeMethod(); }
    // The method's code 1 or 2, as the list table shows and orders it.
    int getStrokeMethodBoxed() const { return countingMethodCode(calc().strokeMethod()); }
    QString getStrokeMethodName() const;

    const QString &getFamilyName() const { return calc().familyName(); }
    const QString &getGivenName() const { return calc().givenName(); }
    const QString &getGivenReading() const { return calc().givenReading(); }
    const FamilyNameEntry &getFamilyEntries() const { return calc().familyEntries(); }
    const NameEntry &getGivenEntries() const { return calc().givenEntries(); }
    // "T.Y." from the given name's initial and the family reading's initial.
    // Throws std::logic_error when the name has no given-name entry.
    QString getInitials() const;

    const FiveGridCalculator &calculator() const { return calc(); }
    FiveGridCalculator &calculator();

private:
    const FiveGridCalculator &calc() const;
    FiveGridCalculator &ensureCalculator();

    // The calculator in use: the record's own, one another record shares, or none yet.
    FiveGridCalculator *m_calculator = nullptr;
    FiveGridCalculator m_ownCalculator;
    std::shared_ptr<FiveGridCalculator> m_sharedCalculator;
    bool m_favourite = false;
    bool m_newName = true;
    bool m_marked = false;
};

using NameRecordPtr = std::shared_ptr<NameRecord>;
