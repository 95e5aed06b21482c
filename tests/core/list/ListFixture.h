/*
 * Builds a small set of kanji entries and two family names for the list tests, plus helpers that
 * fill a NameListSheet the way a file load does and read its records back as given names,
 * readings, marked names or favourites, in list order.
 */
#pragma once

#include "list/NameListSheet.h"

#include <QStringList>
#include <initializer_list>

// Characters and helpers for the name-list tests: a handful of entries whose readings, characters and
// counts tell the list's tests apart.
namespace ListFixture {

struct Characters
{
    // 浩 appears twice, read ひろ and こう, and ひろ is read from both 浩 and 広, so tests can tell
    // matching by character from matching by reading. The tests bear out the second and third
    // numbers as stroke counts: 浩之 judged in old forms totals 11 + 4 = 15, and 田中浩 in new forms
    // totals 5 + 4 + 10 = 19.
    KanjiEntry ta{1, 5, 5, QStringLiteral("た"), QStringLiteral("田"), KanjiEntry::NAME_KANJI};
    KanjiEntry naka{2, 4, 4, QStringLiteral("なか"), QStringLiteral("中"), KanjiEntry::NAME_KANJI};
    KanjiEntry hiro{3, 10, 11, QStringLiteral("ひろ"), QStringLiteral("浩"), KanjiEntry::NATURAL_KANJI};
    KanjiEntry kou{4, 10, 11, QStringLiteral("こう"), QStringLiteral("浩"), KanjiEntry::NAME_KANJI};
    KanjiEntry hiroWide{5, 5, 5, QStringLiteral("ひろ"), QStringLiteral("広"), KanjiEntry::NATURAL_KANJI};
    KanjiEntry shi{6, 3, 4, QStringLiteral("し"), QStringLiteral("之"), KanjiEntry::NAME_KANJI};
    KanjiEntry yuki{7, 11, 11, QStringLiteral("ゆき"), QStringLiteral("雪"), KanjiEntry::NATURAL_KANJI};
    KanjiEntry mi{8, 9, 9, QStringLiteral("み"), QStringLiteral("美"), KanjiEntry::NATURAL_KANJI};

    FamilyNameEntry tanaka;
    FamilyNameEntry nakata;

    // tanaka and nakata hold the same two characters in opposite order, each with its own reading,
    // so they differ as families.
    Characters()
    {
        tanaka.add(&ta);
        tanaka.add(&naka);
        tanaka.setReading(QStringLiteral("たなか"));
        nakata.add(&naka);
        nakata.add(&ta);
        nakata.setReading(QStringLiteral("なかた"));
    }
    // The families point into this object.
    Characters(const Characters &) = delete;
    Characters &operator=(const Characters &) = delete;
};

// Appends the given names in order, as a file load does.
inline void append(NameListSheet &list, const FamilyNameEntry &family, std::initializer_list<NameEntry> names,
                   Sex sex = Sex::MALE, CountingMethod countingMethod = CountingMethod::NEW_FORM)
{
    // Every name goes in with favourite false and the same sex and counting method, so loaded rows
    // start unfavoured and alike.
    for (const NameEntry &given : names)
        list.addLoadedName(family, given, sex, countingMethod, false);
}

// The given names in list order.
inline QStringList givenNames(const NameListSheet &list)
{
    QStringList names;
    for (const NameRecordPtr &record : list)
        names.append(record->getGivenName());
    return names;
}

inline QStringList readings(const NameListSheet &list)
{
    QStringList result;
    for (const NameRecordPtr &record : list)
        result.append(record->getGivenReading());
    return result;
}

inline QStringList markedNames(const NameListSheet &list)
{
    QStringList names;
    for (const NameRecordPtr &record : list)
        if (record->isMarked())
            names.append(record->getGivenName());
    return names;
}

// Reads through getFavourites rather than the records' own flags, so it checks which records the
// list itself reports as favourites.
inline QStringList favouriteNames(const NameListSheet &list)
{
    QStringList names;
    for (const NameRecordPtr &record : list.getFavourites())
        names.append(record->getGivenName());
    return names;
}

} // namespace ListFixture
