#pragma once

// Every search the naming sheet's choices set up, for the engine's benchmark and for the one through
// the window, so the two print figures over the same cases: each name-data mode, each name length,
// each reading length, four luck criteria, both reading expansions, with and without a stroke limit,
// for 田中 and 林; then initials, one that no reading begins with (Q) and a common one (K), and names
// typed for judgement. VAROLA_GRID_STRIDE=n runs every n-th case only; VAROLA_GRID_CASE=text only the
// cases whose label contains the text; VAROLA_GRID_CAP_MS (default 30000) asks a case to stop after
// that long, for a first look at a slow build. Times are the thread's processor time, so other work on
// the machine does not inflate them.
#include "search/SearchConditions.h"

#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace SearchGrid {

struct Case
{
    SearchConditions conditions;
    QString label;
};

inline qint64 processorNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline int environmentNumber(const char *name, int fallback)
{
    const char *text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// The longest stretch of processor time between two moments noted since the beginning.
class LongestGap
{
public:
    void begin()
    {
        m_start = m_last = processorNs();
        longestNs = 0;
    }
    // Notes a moment; the time since the beginning.
    qint64 note()
    {
        const qint64 now = processorNs();
        longestNs = std::max(longestNs, now - m_last);
        m_last = now;
        return now - m_start;
    }
    double longestMs() const { return double(longestNs) / 1e6; }

    qint64 longestNs = 0;

private:
    qint64 m_start = 0;
    qint64 m_last = 0;
};

inline qint64 capNs()
{
    return qint64(environmentNumber("VAROLA_GRID_CAP_MS", 30000)) * 1000000;
}

inline std::vector<Case> allCases()
{
    struct Family
    {
        QString name;
        QString reading;
    };
    const Family families[] = {{QStringLiteral("田中"), QStringLiteral("たなか")},
                               {QStringLiteral("林"), QStringLiteral("はやし")}};
    const NameDataMode combinationModes[] = {SearchConditions::ALL_NAME_KANJI, SearchConditions::NATURAL_KANJI,
                                             SearchConditions::USER_SELECTION, SearchConditions::HIRAGANA,
                                             SearchConditions::KATAKANA,       SearchConditions::KANA};
    const int lengthMasks[] = {1, 2, 4, 8, 16, SearchConditions::ANY_LENGTH};
    const LuckCriterion luckCriteria[] = {LuckCriterion::ALL_GOOD, LuckCriterion::THREE_GOOD,
                                          LuckCriterion::ALL_NOT_BAD, LuckCriterion::ANYTHING_GOES};
    const int strokeLimits[] = {0, 30};

    std::vector<Case> cases;
    const auto add = [&](const Family &family, NameDataMode mode, int lengthMask, int readingLength, LuckCriterion luck,
                         bool allReadings, int strokeLimit, const QString &initial = QString()) {
        Case each;
        SearchConditions &c = each.conditions;
        c.familyName = family.name;
        c.familyReading = family.reading;
        c.nameDataMode = mode;
        c.lengthMask = lengthMask;
        c.readingLength = readingLength;
        c.luckCriterion = luck;
        c.allReadings = allReadings;
        c.maxTotalStrokes = strokeLimit;
        c.initials[0] = initial;
        each.label = QStringLiteral("%1 mode %2 lengths %3 reading %4 luck %5 all-readings %6 limit %7")
                         .arg(family.name)
                         .arg(nameDataModeCode(mode))
                         .arg(lengthMask)
                         .arg(readingLength)
                         .arg(luckCriterionCode(luck))
                         .arg(allReadings)
                         .arg(strokeLimit);
        if (!initial.isEmpty())
            each.label += QStringLiteral(" initial ") + initial;
        cases.push_back(each);
    };
    for (const Family &family : families) {
        for (const LuckCriterion luck : luckCriteria) {
            for (const int limit : strokeLimits) {
                for (const bool allReadings : {false, true}) {
                    for (const NameDataMode mode : combinationModes)
                        for (const int lengthMask : lengthMasks)
                            for (int readingLength = 0; readingLength <= 8; ++readingLength)
                                add(family, mode, lengthMask, readingLength, luck, allReadings, limit);
                    // The name dictionary takes neither a length nor a reading length.
                    add(family, SearchConditions::NAME_DICTIONARY, 2, 0, luck, allReadings, limit);
                }
            }
        }
    }
    // An initial that no reading begins with and a common one, over the modes, lengths and a spread of
    // reading lengths, at the strictest criterion and at none.
    for (const Family &family : families) {
        for (const QString &initial : {QStringLiteral("Q"), QStringLiteral("K")}) {
            for (const LuckCriterion luck : {LuckCriterion::ALL_GOOD, LuckCriterion::ANYTHING_GOES}) {
                for (const NameDataMode mode : combinationModes)
                    for (const int lengthMask : lengthMasks)
                        for (const int readingLength : {0, 1, 4, 8})
                            add(family, mode, lengthMask, readingLength, luck, false, 0, initial);
                add(family, SearchConditions::NAME_DICTIONARY, 2, 0, luck, false, 0, initial);
            }
        }
    }
    // Five typed characters of many readings each, judged with every reading and with the first only.
    for (const Family &family : families) {
        for (const NameDataMode mode : {SearchConditions::TYPED_NAME_CHECKED, SearchConditions::TYPED_NAME}) {
            for (const bool allReadings : {false, true}) {
                add(family, mode, 2, 0, LuckCriterion::ALL_GOOD, allReadings, 0);
                const QString typed = QStringLiteral("愛和生陽聖");
                for (std::size_t p = 0; p < 5; ++p)
                    cases.back().conditions.kanji[p] = typed.at(qsizetype(p));
                cases.back().label += QStringLiteral(" typed ") + typed;
            }
        }
    }
    return cases;
}

// The cases this run takes, after VAROLA_GRID_STRIDE and VAROLA_GRID_CASE.
inline std::vector<Case> selectedCases()
{
    const std::vector<Case> all = allCases();
    const std::size_t stride = std::size_t(environmentNumber("VAROLA_GRID_STRIDE", 1));
    const QString only = QString::fromLocal8Bit(qgetenv("VAROLA_GRID_CASE"));
    std::vector<Case> chosen;
    for (std::size_t index = 0; index < all.size(); index += stride)
        if (all[index].label.contains(only))
            chosen.push_back(all[index]);
    return chosen;
}

// The slowest case, the cases over a second and the longest time without a chance to process events,
// printed per case on the error stream when a case is over either target and as counters at the end.
class Tally
{
public:
    void add(const QString &label, double ms, double longestGapMs)
    {
        ++m_run;
        m_overOneSecond += ms > 1000;
        if (ms > m_slowestMs) {
            m_slowestMs = ms;
            m_slowest = label;
        }
        if (longestGapMs > m_longestGapMs) {
            m_longestGapMs = longestGapMs;
            m_longestGap = label;
        }
        if (ms > 1000 || longestGapMs > 50)
            std::fprintf(stderr, "%.0f ms, gap %.0f ms: %s\n", ms, longestGapMs, qPrintable(label));
    }

    void report(benchmark::State &state) const
    {
        state.counters["cases"] = m_run;
        state.counters["over_1s"] = m_overOneSecond;
        state.counters["slowest_ms"] = m_slowestMs;
        state.counters["longest_event_gap_ms"] = m_longestGapMs;
        state.SetLabel(QStringLiteral("slowest: %1; longest gap: %2").arg(m_slowest, m_longestGap).toStdString());
    }

private:
    int m_run = 0;
    int m_overOneSecond = 0;
    double m_slowestMs = 0;
    double m_longestGapMs = 0;
    QString m_slowest;
    QString m_longestGap;
};

} // namespace SearchGrid
