#pragma once

#include "kanji/KanjiEntry.h"
#include "name/FamilyNameEntry.h"
#include "name/NameEntry.h"

#include <vector>

// The few characters the list benchmarks build their names from: the family name 浩太 (ひろた) and
// given names of one to three of eight characters.
struct SmallNameFixture
{
    std::vector<KanjiEntry> characters{
        {1, 10, 11, QStringLiteral("ひろ"), QStringLiteral("浩"), KanjiEntry::NATURAL_KANJI},
        {2, 3, 4, QStringLiteral("し"), QStringLiteral("之"), KanjiEntry::NAME_KANJI},
        {3, 11, 11, QStringLiteral("ゆき"), QStringLiteral("雪"), KanjiEntry::NATURAL_KANJI},
        {4, 9, 9, QStringLiteral("み"), QStringLiteral("美"), KanjiEntry::NATURAL_KANJI},
        {5, 4, 4, QStringLiteral("た"), QStringLiteral("太"), KanjiEntry::NATURAL_KANJI},
        {6, 12, 12, QStringLiteral("しょう"), QStringLiteral("翔"), KanjiEntry::NATURAL_KANJI},
        {7, 8, 8, QStringLiteral("な"), QStringLiteral("奈"), KanjiEntry::NAME_KANJI},
        {8, 5, 5, QStringLiteral("ひろ"), QStringLiteral("広"), KanjiEntry::NATURAL_KANJI},
    };
    FamilyNameEntry family;

    SmallNameFixture()
    {
        family.add(&characters[0]);
        family.add(&characters[4]);
        family.setReading(QStringLiteral("ひろた"));
    }
    // The family name points into the characters.
    SmallNameFixture(const SmallNameFixture &) = delete;
    SmallNameFixture &operator=(const SmallNameFixture &) = delete;

    // Name number i: 1 + i % 3 characters, chosen by the digits of i in base 8.
    NameEntry givenName(int i) const
    {
        NameEntry given;
        for (int digits = i, length = 1 + i % 3; length > 0; --length, digits /= 8)
            given.add(&characters[std::size_t(digits % 8)]);
        return given;
    }
};
