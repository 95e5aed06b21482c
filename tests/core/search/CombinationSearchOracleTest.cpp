// The engine's combination search walks only the stroke sequences that pass; the plain enumeration
// of every code is the reference. Both must leave the same names, in the same order, with the same
// feedback, questions and result.
#include "search/NameSearchEngine.h"

#include "SearchFixture.h"
#include "support/CaseNames.h"
#include "support/FakeFeedback.h"
#include "support/ReferenceCombinationSearch.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// All that the two searches must agree on, filled in by runOnce.
struct SearchOutcome
{
    // Values that show a run which never filled them in.
    NameSearchEngine::ResultCode code = NameSearchEngine::ResultCode(-1);
    QString message;
    int hits = -1;
    QStringList names;
    // Each feedback call flattened to one string by describe, in the order the calls came.
    QStringList feedback;
};

// Joins operation, text, title and value with '|', so feedback sequences compare as plain strings
// and a mismatch prints readably.
QString describe(const FakeFeedback::Call &call)
{
    return call.operation + u'|' + call.text + u'|' + call.title + u'|' + QString::number(call.value);
}

// One case for the oracle: how to change the base conditions, how full the list starts, when to
// press stop, and how questions are answered.
struct Scenario
{
    const char *name;
    std::function<void(SearchConditions &)> conditions;
    int prefilled = 0;    // names in the list before the run
    int stopAtReport = 0; // press stop during this progress report (1-based); 0 never
    // Given to every question the engine asks during the run, such as the capacity question.
    int answer = ApplicationFeedback::YES;
};

// Failures and the test list name the scenario instead of dumping its bytes.
void PrintTo(const Scenario &scenario, std::ostream *out)
{
    *out << scenario.name;
}

// Builds a fresh list and engine each time, so the fast run and the reference run start from the
// same state. reference only picks which entry points and accessors are used.
SearchOutcome runOnce(const Scenario &scenario, bool reference)
{
    SearchFixture::names(); // loaded once, before any feedback is recorded
    NameListSheet list;
    SearchConditions conditions = SearchFixture::tanaka();
    scenario.conditions(conditions);
    // Fills the list with non-favourite names of 田 (reading た) to bring it near capacity before
    // the search.
    if (scenario.prefilled) {
        const KanjiEntry *filler = SearchFixture::kanji().findByCharacter(u'田');
        FamilyNameEntry family;
        family.add(filler);
        family.setReading(QStringLiteral("た"));
        for (int i = 0; i < scenario.prefilled; ++i)
            list.addLoadedName(family, NameEntry{filler}, Sex::MALE, CountingMethod::NEW_FORM, false);
    }
    FakeFeedback feedback;
    feedback.defaultAnswer = scenario.answer;
    ReferenceCombinationSearch engine(&list, SearchFixture::kanji(), SearchFixture::names());
    int reports = 0;
    // Counts progress reports and cancels during the stopAtReport-th; with 3, the third
    // setProgressNow call cancels. A count of 0 never matches, because the counter is already 1 at
    // the first report.
    feedback.onCall = [&](const FakeFeedback::Call &call) {
        if (call.operation == u"setProgressNow" && ++reports == scenario.stopAtReport)
            engine.cancel();
    };
    engine.setConditions(conditions);
    SearchOutcome outcome;
    outcome.code = reference ? engine.runReference() : engine.run();
    outcome.message = reference ? engine.referenceMessage() : engine.getMessage();
    outcome.hits = reference ? engine.referenceHitCount() : engine.hitCount();
    // The list after the run, prefilled names included, so removals by the capacity answer are
    // compared too.
    outcome.names = SearchFixture::describe(list);
    for (const FakeFeedback::Call &call : feedback.calls)
        outcome.feedback.append(describe(call));
    return outcome;
}

// clang-format off
const Scenario SCENARIOS[] = {
    {"natural two characters, all good", [](SearchConditions &c) { c.nameDataMode = NameDataMode::NATURAL_KANJI; }},
    {"all name kanji, all readings, three good", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.allReadings = true; c.luckCriterion = LuckCriterion::THREE_GOOD; }},
    {"one character, anything goes", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.lengthMask = 1; c.luckCriterion = LuckCriterion::ANYTHING_GOES; }},
    {"three characters, not bad", [](SearchConditions &c) { c.lengthMask = 4; c.luckCriterion = LuckCriterion::ALL_NOT_BAD; c.maxTotalStrokes = 30; }},
    {"girl, old forms, five good", [](SearchConditions &c) { c.sex = Sex::FEMALE; c.countingMethod = CountingMethod::OLD_FORM; c.luckCriterion = LuckCriterion::FIVE_GOOD; }},
    {"hiragana", [](SearchConditions &c) { c.nameDataMode = NameDataMode::HIRAGANA; c.lengthMask = 4; c.luckCriterion = LuckCriterion::THREE_NOT_BAD; }},
    {"katakana", [](SearchConditions &c) { c.nameDataMode = NameDataMode::KATAKANA; c.lengthMask = 2; c.luckCriterion = LuckCriterion::ONE_NOT_BAD; }},
    {"kana", [](SearchConditions &c) { c.nameDataMode = NameDataMode::KANA; c.lengthMask = 8; c.luckCriterion = LuckCriterion::TWO_NOT_BAD; }},
    {"user selection", [](SearchConditions &c) { c.nameDataMode = NameDataMode::USER_SELECTION; c.luckCriterion = LuckCriterion::TWO_GOOD; c.kanji[1] = QString(QChar(0x5000 + 12 * 4)); }},
    {"initial", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("Y"); }},
    {"reading per position", [](SearchConditions &c) { c.luckCriterion = LuckCriterion::FOUR_NOT_BAD; c.readings[0] = QStringLiteral("ゆう"); c.readings[1] = QStringLiteral("ま"); }},
    {"kanji per position", [](SearchConditions &c) { c.lengthMask = 4; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.kanji[0] = QString(QChar(0x5000 + 7 * 4)); }},
    {"reading length", [](SearchConditions &c) { c.luckCriterion = LuckCriterion::FIVE_NOT_BAD; c.readingLength = 3; }},
    {"maximum strokes", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ONE_GOOD; c.maxTotalStrokes = 12; }},
    {"any length with a kanji in each position", [](SearchConditions &c) {
         // lengthMask 31 sets the bits for one to five characters, since bit n-1 stands for n
         // characters; each position then gets its own fixed character.
         c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.lengthMask = 31; c.luckCriterion = LuckCriterion::ANYTHING_GOES;
         for (int p = 0; p < 5; ++p)
             c.kanji[std::size_t(p)] = QString(QChar(0x5000 + (3 + 4 * p) * 4));
     }},
    {"no length accepted", [](SearchConditions &c) { c.lengthMask = 0; }},
    {"too loose", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; }},
    {"initial against reading", [](SearchConditions &c) { c.readings[0] = QStringLiteral("はると"); c.initials[0] = QStringLiteral("K"); }},
    {"no family name", [](SearchConditions &c) { c.familyName.clear(); c.familyReading.clear(); }},
    {"capacity answered yes", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("A"); },
     NameListSheet::CAPACITY - 40},
    {"capacity answered no", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("A"); },
     NameListSheet::CAPACITY - 40, 0, ApplicationFeedback::NO},
    {"stopped at the third report", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::THREE_GOOD; }, 0, 3},
    {"stopped at the last report", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::THREE_GOOD; }, 0, 101},
    // One character: a report after every code, the last one at the range's end, too late to stop.
    {"stop pressed at the end", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.lengthMask = 1; c.luckCriterion = LuckCriterion::ANYTHING_GOES; }, 0, 30},
};
// clang-format on

class CombinationSearchOracle : public ::testing::TestWithParam<Scenario>
{
};

// The fast run goes first and the reference second; both start from scratch in runOnce.
TEST_P(CombinationSearchOracle, SameOutcomeAsThePlainEnumeration)
{
    const SearchOutcome fast = runOnce(GetParam(), false);
    const SearchOutcome reference = runOnce(GetParam(), true);
    EXPECT_EQ(fast.code, reference.code);
    EXPECT_EQ(fast.message, reference.message);
    EXPECT_EQ(fast.hits, reference.hits);
    EXPECT_EQ(fast.names, reference.names);
    // Sizes are checked first, then each call, so the failure names the first call that differs.
    ASSERT_EQ(fast.feedback.size(), reference.feedback.size());
    for (qsizetype i = 0; i < fast.feedback.size(); ++i)
        ASSERT_EQ(fast.feedback[i], reference.feedback[i]) << "feedback call " << i;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CombinationSearchOracle, ::testing::ValuesIn(SCENARIOS), PrintedCaseName());

// Every reading length the naming sheet offers, with three, four and five characters and either
// reading expansion: the search must skip exactly the names whose readings cannot add up.
std::vector<Scenario> readingLengthScenarios()
{
    // Static so that the c_str pointers kept in each Scenario outlive this function. The reserve
    // of 52 (48 generated cases plus 4 below) means no push_back reallocates, which would move the
    // strings and could leave the earlier pointers dangling.
    static std::vector<std::string> names;
    std::vector<Scenario> scenarios;
    names.reserve(8 * 3 * 2 + 4);
    const auto add = [&](std::string name, std::function<void(SearchConditions &)> conditions, int stopAtReport = 0) {
        names.push_back(std::move(name));
        scenarios.push_back({names.back().c_str(), std::move(conditions), 0, stopAtReport});
    };
    // 8 reading lengths × 3 character counts × 2 reading expansions give 48 cases.
    for (int readingLength = 1; readingLength <= 8; ++readingLength) {
        for (const int characters : {3, 4, 5}) {
            for (const bool allReadings : {false, true}) {
                add("reading " + std::to_string(readingLength) + " with " + std::to_string(characters)
                        + (allReadings ? " characters, all readings" : " characters, first readings"),
                    [=](SearchConditions &c) {
                        c.nameDataMode = NameDataMode::ALL_NAME_KANJI;
                        // One bit per character count: three characters give 4, four give 8, five
                        // give 16.
                        c.lengthMask = 1 << (characters - 1);
                        c.readingLength = readingLength;
                        c.allReadings = allReadings;
                        c.luckCriterion = LuckCriterion::ALL_NOT_BAD;
                        // Five characters pass so many sequences that the plain enumeration would take a
                        // minute a case; a stroke limit keeps each to a few seconds.
                        if (characters == 5)
                            c.maxTotalStrokes = 30;
                    });
            }
        }
    }
    // The four cases below mix a reading length with a per-position reading, an initial with a
    // stroke limit, kana, and a stop.
    add("reading length with a reading per position", [](SearchConditions &c) {
        c.lengthMask = 4;
        c.readingLength = 5;
        c.luckCriterion = LuckCriterion::THREE_NOT_BAD;
        c.readings[1] = QStringLiteral("ゆう");
    });
    add("reading length with an initial and a stroke limit", [](SearchConditions &c) {
        c.nameDataMode = NameDataMode::ALL_NAME_KANJI;
        c.lengthMask = SearchConditions::ANY_LENGTH;
        c.readingLength = 4;
        c.luckCriterion = LuckCriterion::ONE_NOT_BAD;
        c.initials[0] = QStringLiteral("Y");
        c.maxTotalStrokes = 40;
    });
    add("reading length, kana", [](SearchConditions &c) {
        c.nameDataMode = NameDataMode::KANA;
        c.lengthMask = 8;
        c.readingLength = 4;
        c.luckCriterion = LuckCriterion::ANYTHING_GOES;
    });
    add(
        "reading length, stopped at the fifth report",
        [](SearchConditions &c) {
            c.nameDataMode = NameDataMode::ALL_NAME_KANJI;
            c.allReadings = true;
            c.lengthMask = 4;
            c.readingLength = 4;
            c.luckCriterion = LuckCriterion::ALL_NOT_BAD;
        },
        5);
    return scenarios;
}

INSTANTIATE_TEST_SUITE_P(ReadingLengths, CombinationSearchOracle, ::testing::ValuesIn(readingLengthScenarios()),
                         PrintedCaseName());

// An initial that no candidate's reading begins with (Q: the fixture's readings begin with あ, か, ゆ,
// し, た and ま) leaves nothing to build, and a common one (か) narrows the first character: the run
// must skip exactly what the plain enumeration finds nothing in, and report as it does.
// clang-format off
const Scenario INITIAL_SCENARIOS[] = {
    {"initial no reading begins with, two characters", [](SearchConditions &c) { c.initials[0] = QStringLiteral("Q"); c.luckCriterion = LuckCriterion::THREE_GOOD; }},
    {"initial no reading begins with, four characters, anything goes", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.lengthMask = 8; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("Q"); }},
    {"initial no reading begins with, any length, a reading length", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.lengthMask = SearchConditions::ANY_LENGTH; c.readingLength = 4; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("Q"); c.maxTotalStrokes = 30; }},
    {"initial no reading begins with, stopped", [](SearchConditions &c) { c.lengthMask = 8; c.luckCriterion = LuckCriterion::ALL_NOT_BAD; c.initials[0] = QStringLiteral("Q"); }, 0, 40},
    {"common initial, three characters, a reading length", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.lengthMask = 4; c.readingLength = 3; c.luckCriterion = LuckCriterion::ALL_NOT_BAD; c.initials[0] = QStringLiteral("K"); }},
    {"common initial, all readings, two characters", [](SearchConditions &c) { c.allReadings = true; c.luckCriterion = LuckCriterion::FIVE_NOT_BAD; c.initials[0] = QStringLiteral("K"); }},
    {"common initial, four characters, a stroke limit", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.lengthMask = 8; c.luckCriterion = LuckCriterion::ONE_NOT_BAD; c.initials[0] = QStringLiteral("K"); c.maxTotalStrokes = 40; }},
    {"common initial against the kanji of position 1", [](SearchConditions &c) { c.lengthMask = 4; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("A"); c.kanji[0] = QString(QChar(0x5000 + 2 * 4)); }},
    {"common initial with a reading at position 2", [](SearchConditions &c) { c.lengthMask = 4; c.luckCriterion = LuckCriterion::TWO_NOT_BAD; c.initials[0] = QStringLiteral("A"); c.readings[1] = QStringLiteral("ゆう"); }},
    {"common initial, kana", [](SearchConditions &c) { c.nameDataMode = NameDataMode::KANA; c.lengthMask = 4; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("A"); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Initials, CombinationSearchOracle, ::testing::ValuesIn(INITIAL_SCENARIOS), PrintedCaseName());

// Cases 0 to 3 and case 7 must leave no names; cases 4, 5, 6, 8 and 9 must leave some. Case 3 also
// stops, so it must end as CONTRADICTION_OR_STOPPED.
TEST(CombinationSearchOracle, InitialScenariosFindWhatTheyClaim)
{
    for (const int none : {0, 1, 2, 3, 7})
        EXPECT_TRUE(runOnce(INITIAL_SCENARIOS[none], false).names.isEmpty()) << INITIAL_SCENARIOS[none].name;
    for (const int some : {4, 5, 6, 8, 9})
        EXPECT_FALSE(runOnce(INITIAL_SCENARIOS[some], false).names.isEmpty()) << INITIAL_SCENARIOS[some].name;
    EXPECT_EQ(runOnce(INITIAL_SCENARIOS[3], false).code, NameSearchEngine::ResultCode::CONTRADICTION_OR_STOPPED);
}

// The table above must exercise what it claims to: names found, the cap met, the stop taken.
TEST(CombinationSearchOracle, ScenariosReachTheirPaths)
{
    // Indexes refer to SCENARIOS: 16 too loose, 17 an initial against a reading, 18 no family
    // name, 19 and 20 the capacity answered yes and no, 21 stopped at the third report, 14 any
    // length, and 23 a stop pressed too late, which still ends with hits.
    EXPECT_GT(runOnce(SCENARIOS[0], false).names.size(), 10);
    EXPECT_EQ(runOnce(SCENARIOS[16], false).code, NameSearchEngine::ResultCode::COMBINATION_TOO_LOOSE);
    EXPECT_EQ(runOnce(SCENARIOS[17], false).code, NameSearchEngine::ResultCode::CONTRADICTION_OR_STOPPED);
    EXPECT_EQ(runOnce(SCENARIOS[18], false).code, NameSearchEngine::ResultCode::CONTRADICTION_OR_STOPPED);
    EXPECT_EQ(runOnce(SCENARIOS[19], false).code, NameSearchEngine::ResultCode::COMBINATION_FULL_KEPT);
    EXPECT_EQ(runOnce(SCENARIOS[20], false).code, NameSearchEngine::ResultCode::COMBINATION_FULL_REMOVED);
    EXPECT_EQ(runOnce(SCENARIOS[21], false).code, NameSearchEngine::ResultCode::CONTRADICTION_OR_STOPPED);
    EXPECT_EQ(runOnce(SCENARIOS[14], false).code, NameSearchEngine::ResultCode::COMBINATION_HITS);
    EXPECT_EQ(runOnce(SCENARIOS[23], false).code, NameSearchEngine::ResultCode::COMBINATION_HITS);
}

} // namespace
