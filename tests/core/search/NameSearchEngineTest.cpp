/*
 * Tests NameSearchEngine against the shared SearchFixture data: most tests change the fixture's
 * tanaka conditions, pass them to an engine bound to a NameListSheet, run it, and check the
 * ResultCode, the message, the list contents and the calls FakeFeedback recorded. The tests cover
 * luck-criterion counting, decoding of candidate codes, condition filters, refusal of loose or
 * contradictory conditions, stopping through feedback hooks, and the list's capacity.
 * StopBetweenReports installs feedback hooks that cancel the engine at a chosen chance and
 * restores the feedback when it goes out of scope.
 */
#include "search/NameSearchEngine.h"

#include "SearchFixture.h"
#include "env/AppEnvironment.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Code = NameSearchEngine::ResultCode;

QString kanjiWith(int strokes, int variant = 0)
{
    // Picks a character by code point 0x5000 + strokes * 4 + variant; for example, kanjiWith(7) is
    // U+501C and kanjiWith(7, 1) is U+501D.
    return QString(QChar(0x5000 + strokes * 4 + variant));
}

// A family of one character for names put into a list before a run.
FamilyNameEntry filler()
{
    FamilyNameEntry family;
    family.add(SearchFixture::kanji().findByCharacter(u'田'));
    family.setReading(QStringLiteral("た"));
    return family;
}

class NameSearchEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SearchFixture::names(); // loaded once, before this test's feedback is watched
        feedback.calls.clear();
    }
    // Conditions are set again before every run, so changes to the conditions member after an
    // earlier run still take effect.
    Code run(const SearchConditions &requested)
    {
        engine.setConditions(requested);
        return engine.run();
    }
    // Each test starts from the fixture's tanaka conditions and changes only the fields it needs.
    SearchConditions conditions = SearchFixture::tanaka();
    FakeFeedback feedback;
    NameListSheet list;
    // Declared after list so the list exists when the engine is built with its address; the engine
    // writes its hits into that list.
    NameSearchEngine engine{&list, SearchFixture::kanji(), SearchFixture::names()};
};

TEST_F(NameSearchEngineTest, LuckCriteriaCountGoodAndFairLevels)
{
    // Levels of items 1..6 for 田中 with given strokes: chosen to give (good, fair) pairs.
    // clang-format off
    struct Case { int criterion; int good, fair; bool passes; };
    const Case cases[] = {
        {0, 6, 6, true},  {0, 5, 6, false}, {1, 5, 6, true},  {5, 1, 1, true},  {5, 0, 3, false},
        {11, 4, 6, true}, {11, 4, 5, false}, {6, 4, 5, true},  {6, 2, 4, false}, {10, 0, 1, true},
        {10, 0, 0, false}, {12, 0, 0, true}, {13, 6, 6, false}, {3, 3, 3, true},  {3, 2, 5, false},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "criterion " << c.criterion << " good " << c.good << " fair " << c.fair);
        // Search the stroke sequences of two characters for one with the wanted counts.
        bool found = false;
        // Tries every pair of given stroke counts from 1 to 28, which is 784 records at most; the
        // !found tests end both loops after the first match.
        for (int a = 1; a <= 28 && !found; ++a) {
            for (int b = 1; b <= 28 && !found; ++b) {
                NameRecord record;
                // {5, 4} are the surname's strokes and {a, b} the given name's; the record's
                // levels for items 1 to 6 come from these.
                record.recalculate({5, 4}, {a, b}, Sex::MALE, CountingMethod::NEW_FORM);
                int good = 0, fair = 0;
                for (int item = 1; item <= 6; ++item) {
                    // A level of 8 or more counts as good and 5 or more as fair, so every good
                    // item is also fair and fair is never below good.
                    good += record.getLevel(item) >= 8;
                    fair += record.getLevel(item) >= 5;
                }
                if (good != c.good || fair != c.fair)
                    continue;
                found = true;
                conditions.luckCriterion = LuckCriterion(c.criterion);
                engine.setConditions(conditions);
                EXPECT_EQ(engine.matchesCriteria(record), c.passes) << "criterion " << c.criterion;
            }
        }
        EXPECT_TRUE(found) << "no name with " << c.good << " good and " << c.fair << " fair";
    }
}

TEST_F(NameSearchEngineTest, CodesThatStandForNoSequenceAddNothing)
{
    conditions.nameDataMode = SearchConditions::ALL_NAME_KANJI;
    conditions.luckCriterion = LuckCriterion::ANYTHING_GOES;
    engine.setConditions(conditions);
    // Read in base 29, each of these codes has a zero digit (29 is 1,0; 870 is 1,1,0; 21243689 is
    // 1,1,1,1,1,0) or is 0 itself, and none may add a name.
    for (int code : {0, 29, 29 * 29 + 1, 870, 21243689})
        engine.evaluateCandidate(code);
    EXPECT_TRUE(list.isEmpty());
    // 871 = 29*29 + 29 + 1, three digits of 1, so the given strokes total 1 + 1 + 1 = 3.
    engine.evaluateCandidate(871); // (1, 1, 1)
    EXPECT_FALSE(list.isEmpty());
    EXPECT_EQ(list.getRecord(0)->getGivenStrokeTotal(), 3);
    EXPECT_EQ(NameSearchEngine::codeRange(4), std::make_pair(870, 25259));
    EXPECT_EQ(NameSearchEngine::codeRange(31), std::make_pair(0, 21243689));
}

TEST_F(NameSearchEngineTest, GeneratedNamesRespectTheConditions)
{
    // clang-format off
    struct Case { const char *what; void (*set)(SearchConditions &); bool (*holds)(const NameRecord &); };
    const Case cases[] = {
        {"no count of 29 or more", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::THREE_GOOD; },
         [](const NameRecord &r) { for (const KanjiEntry *e : r.getGivenEntries()) if (e->getStrokes(CountingMethod::NEW_FORM) >= 29) return false; return true; }},
        {"initial A, every reading tried", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.initials[0] = QStringLiteral("A"); },
         [](const NameRecord &r) { return r.getGivenEntries().front()->getInitial() == u"A"; }},
        {"reading of three kana", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::THREE_NOT_BAD; c.readingLength = 3; },
         [](const NameRecord &r) { return r.getGivenReading().size() == 3; }},
        {"at most 10 strokes", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.lengthMask = 1; c.maxTotalStrokes = 10; },
         [](const NameRecord &r) { return r.getGivenStrokeTotal() <= 10; }},
        {"no name begins with the repetition mark", [](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; c.lengthMask = 1; },
         [](const NameRecord &r) { return r.getGivenName().front() != u'々'; }},
        {"natural kanji only", [](SearchConditions &c) { c.luckCriterion = LuckCriterion::TWO_NOT_BAD; },
         [](const NameRecord &r) { for (const KanjiEntry *e : r.getGivenEntries()) if (e->getCategory() != 2) return false; return true; }},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        NameListSheet names;
        NameSearchEngine search(&names, SearchFixture::kanji(), SearchFixture::names());
        SearchConditions caseConditions = SearchFixture::tanaka();
        c.set(caseConditions);
        search.setConditions(caseConditions);
        const Code code = search.run();
        EXPECT_EQ(code, Code::COMBINATION_HITS) << c.what;
        EXPECT_GT(names.size(), 0) << c.what;
        for (const NameRecordPtr &record : names)
            ASSERT_TRUE(c.holds(*record)) << c.what << ": " << record->getGivenName().toStdString();
        // The list started empty, so the engine's hit count must equal the number of names it
        // wrote.
        EXPECT_EQ(search.hitCount(), names.size());
    }
}

TEST_F(NameSearchEngineTest, InitialUsesAllReadingsOfTheFirstCharacter)
{
    // 6 strokes, variant 0: readings た, ま, あ; only あ begins with A, and it is not the primary one.
    conditions.nameDataMode = SearchConditions::ALL_NAME_KANJI;
    conditions.luckCriterion = LuckCriterion::ANYTHING_GOES;
    conditions.lengthMask = 1;
    conditions.initials[0] = QStringLiteral("A");
    EXPECT_EQ(run(conditions), Code::COMBINATION_HITS);
    QStringList readings;
    for (const NameRecordPtr &r : list)
        readings.append(r->getGivenReading());
    EXPECT_TRUE(readings.contains(QStringLiteral("あ")));
    // The initial A is allowed to match a secondary reading, yet no name may begin with any other
    // reading.
    for (const QString &reading : readings)
        EXPECT_TRUE(reading.startsWith(u'あ'));
}

TEST_F(NameSearchEngineTest, RefusedAndContradictoryConditions)
{
    // clang-format off
    struct Case { void (*set)(SearchConditions &); Code code; const char16_t *messageStart; };
    const Case cases[] = {
        {[](SearchConditions &c) { c.nameDataMode = NameDataMode::ALL_NAME_KANJI; c.luckCriterion = LuckCriterion::ANYTHING_GOES; }, Code::COMBINATION_TOO_LOOSE, u"(吉凶の候補基準)を入力しないで検索する場合には"},
        {[](SearchConditions &c) { c.nameDataMode = NameDataMode::NAME_DICTIONARY; c.luckCriterion = LuckCriterion::ANYTHING_GOES; }, Code::DICTIONARY_TOO_LOOSE, u"(吉凶の候補基準)を入力しないで名前辞書"},
        {[](SearchConditions &c) { c.nameDataMode = NameDataMode::NAME_DICTIONARY; c.luckCriterion = LuckCriterion::ONE_NOT_BAD; }, Code::DICTIONARY_CRITERION_TOO_LOOSE, u"(吉凶の候補基準)が緩すぎます。"},
        {[](SearchConditions &c) { c.nameDataMode = NameDataMode::NAME_DICTIONARY; c.luckCriterion = LuckCriterion::ONE_GOOD; }, Code::DICTIONARY_CRITERION_TOO_LOOSE, u"(吉凶の候補基準)が緩すぎます。"},
        {[](SearchConditions &c) { c.readings[0] = QStringLiteral("はると"); c.initials[0] = QStringLiteral("K"); },
         Code::CONTRADICTION_OR_STOPPED, u"読み1文字目のイニシャルが(H)ですが、\nイニシャルの指定では(K)が指定されています。\nどちらかの条件を見直してください。"},
        {[](SearchConditions &c) { c.nameDataMode = NameDataMode::TYPED_NAME; }, Code::JUDGEMENT_NAME_MISSING, u"姓名判断対象の名前が入力されていません。"},
        {[](SearchConditions &c) { c.nameDataMode = NameDataMode::TYPED_NAME; c.kanji[0] = QStringLiteral("田"); c.kanji[2] = QStringLiteral("中"); },
         Code::JUDGEMENT_NAME_MISSING, u"名前が完全に入力されていません。2番目の漢字を入力してください。"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.messageStart).toStdString());
        SearchConditions caseConditions = SearchFixture::tanaka();
        c.set(caseConditions);
        // Cleared for each case so the empty check below covers only this run's feedback.
        feedback.calls.clear();
        EXPECT_EQ(run(caseConditions), c.code);
        EXPECT_TRUE(engine.getMessage().startsWith(QString::fromUtf16(c.messageStart)))
            << engine.getMessage().toStdString();
        // A refusal writes nothing, and because the fixture list is shared across cases, every
        // case must leave it empty.
        EXPECT_TRUE(list.isEmpty());
        EXPECT_TRUE(feedback.calls.empty()); // refused before anything is shown
    }
    // One character with anything goes needs no further condition.
    conditions.nameDataMode = NameDataMode::ALL_NAME_KANJI;
    conditions.luckCriterion = LuckCriterion::ANYTHING_GOES;
    conditions.lengthMask = 1;
    // Contrasts with the first case: the full tanaka length choice with anything goes is refused,
    // while a single-character length is searched.
    EXPECT_EQ(run(conditions), Code::COMBINATION_HITS);
}

TEST_F(NameSearchEngineTest, TheNameDictionaryRefusesTheLoosestCriteriaOnlyWithoutACondition)
{
    // Criteria that ask for one or two levels are too loose for the whole dictionary; three and more pass.
    const std::set<LuckCriterion> tooLoose{LuckCriterion::TWO_GOOD, LuckCriterion::ONE_GOOD, LuckCriterion::TWO_NOT_BAD,
                                           LuckCriterion::ONE_NOT_BAD};
    const auto searched = [](Code code) { return code == Code::DICTIONARY_HITS || code == Code::DICTIONARY_NO_HIT; };
    // Walks every criterion code from 0 up to the one for anything goes, converting each back with
    // LuckCriterion(code).
    for (int code = 0; code <= luckCriterionCode(LuckCriterion::ANYTHING_GOES); ++code) {
        const LuckCriterion criterion = LuckCriterion(code);
        SCOPED_TRACE(::testing::Message() << "criterion " << code);
        SearchConditions dictionarySearch = SearchFixture::tanaka();
        dictionarySearch.nameDataMode = NameDataMode::NAME_DICTIONARY;
        dictionarySearch.luckCriterion = criterion;
        const Code unconditioned = run(dictionarySearch);
        if (criterion == LuckCriterion::ANYTHING_GOES)
            EXPECT_EQ(unconditioned, Code::DICTIONARY_TOO_LOOSE);
        else if (tooLoose.count(criterion))
            EXPECT_EQ(unconditioned, Code::DICTIONARY_CRITERION_TOO_LOOSE);
        else
            EXPECT_TRUE(searched(unconditioned)) << int(unconditioned);
        // An initial narrows the search enough for any criterion.
        dictionarySearch.initials[0] = QStringLiteral("A");
        // Same conditions plus an initial; the run must now search the dictionary whatever the
        // criterion, even when no name is found.
        const Code narrowed = run(dictionarySearch);
        EXPECT_TRUE(searched(narrowed)) << int(narrowed);
    }
}

TEST_F(NameSearchEngineTest, NoOutputListAndModesOutsideTheRange)
{
    // An engine with no output list refuses before any other condition is looked at.
    NameSearchEngine orphan(nullptr, SearchFixture::kanji(), SearchFixture::names());
    orphan.setConditions(conditions);
    EXPECT_EQ(orphan.run(), Code::NO_OUTPUT_LIST);
    EXPECT_TRUE(orphan.getMessage().startsWith(u"出力先のおなまえリストシートが存在しません。"));
    // A mode value outside the named modes is expected to report dictionary hits while writing
    // nothing to the list.
    conditions.nameDataMode = NameDataMode(11);
    EXPECT_EQ(run(conditions), Code::DICTIONARY_HITS);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(NameSearchEngineTest, StopRequestedBeforeARunDoesNotStopIt)
{
    engine.setConditions(conditions);
    engine.cancel();
    // The cancel made before run has no effect on it: the run completes with hits.
    EXPECT_EQ(engine.run(), Code::COMBINATION_HITS);
    EXPECT_GT(list.size(), 0);
}

TEST_F(NameSearchEngineTest, StopInTheMiddleRemovesTheRunsNames)
{
    // One name already in the list lets the test see that stopping removes only the names this run
    // added.
    list.addLoadedName(filler(), NameEntry{SearchFixture::kanji().findByCharacter(u'田')}, Sex::MALE,
                       CountingMethod::NEW_FORM, false);
    conditions.nameDataMode = SearchConditions::ALL_NAME_KANJI;
    conditions.luckCriterion = LuckCriterion::THREE_GOOD;
    int reports = 0;
    feedback.onCall = [&](const FakeFeedback::Call &call) {
        // The engine is cancelled from inside its own 50th progress report.
        if (call.operation == u"setProgressNow" && ++reports == 50)
            engine.cancel();
    };
    EXPECT_EQ(run(conditions), Code::CONTRADICTION_OR_STOPPED);
    EXPECT_EQ(list.size(), 1); // only the name from before the run
    // A stopped run reports no hits even though it had judged names.
    EXPECT_EQ(engine.hitCount(), 0);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showInformation")),
              QStringList({QStringLiteral("検索を中止しました")}));
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showInformation")).front().title, u"検索中止");
}

// Makes the feedback stand for a window that takes the stop button's click whenever the search gives
// it the chance between two progress reports, at the chance given, and answers every question yes.
// The feedback is as it was once this goes.
class StopBetweenReports
{
public:
    // Records where the call log stood and the previous default answer, so the destructor can
    // restore it and informations() can skip earlier calls.
    StopBetweenReports(FakeFeedback &feedback, NameSearchEngine &engine, int stopAtChance)
        : m_feedback(feedback)
        , m_firstCall(feedback.calls.size())
        , m_previousAnswer(feedback.defaultAnswer)
    {
        feedback.defaultAnswer = ApplicationFeedback::YES;
        feedback.onKeepResponsive = [this, &engine, stopAtChance] {
            // Chances are counted from 1, so a stopAtChance of 0 never cancels and only counts the
            // chances.
            if (++chances == stopAtChance)
                engine.cancel();
        };
        feedback.onCall = [this, stopAtChance](const FakeFeedback::Call &call) {
            if (call.operation == u"setProgressNow")
                reportsAfterStop += chances >= stopAtChance;
        };
    }
    ~StopBetweenReports()
    {
        // The hooks capture this, so they are cleared before the object dies; this is also why
        // copying is deleted.
        m_feedback.onCall = nullptr;
        m_feedback.onKeepResponsive = nullptr;
        m_feedback.defaultAnswer = m_previousAnswer;
    }
    StopBetweenReports(const StopBetweenReports &) = delete;
    StopBetweenReports &operator=(const StopBetweenReports &) = delete;

    // The information boxes shown since this began.
    QStringList informations() const
    {
        QStringList shown;
        // Starts at m_firstCall so that boxes shown before this object was made are not returned.
        for (std::size_t at = m_firstCall; at < m_feedback.calls.size(); ++at)
            if (m_feedback.calls[at].operation == u"showInformation")
                shown.append(m_feedback.calls[at].text);
        return shown;
    }

    int chances = 0;
    int reportsAfterStop = 0;

private:
    FakeFeedback &m_feedback;
    const std::size_t m_firstCall;
    const int m_previousAnswer;
};

TEST_F(NameSearchEngineTest, StopBetweenReportsActsAtOnce)
{
    // Thousands of names per report, with and without a reading length to meet.
    for (const int readingLength : {0, 6}) {
        SCOPED_TRACE(readingLength);
        list.addLoadedName(filler(), NameEntry{SearchFixture::kanji().findByCharacter(u'田')}, Sex::MALE,
                           CountingMethod::NEW_FORM, false);
        conditions.nameDataMode = NameDataMode::ALL_NAME_KANJI;
        conditions.allReadings = true;
        // The conditions member carries over between the two iterations; only the reading length
        // differs.
        conditions.lengthMask = 8;
        conditions.readingLength = readingLength;
        conditions.luckCriterion = LuckCriterion::ALL_NOT_BAD;
        // Constructed inside the loop so each iteration counts its chances from zero and restores
        // the feedback at the end.
        StopBetweenReports window(feedback, engine, 40);
        EXPECT_EQ(run(conditions), Code::CONTRADICTION_OR_STOPPED);
        // A count above 40 would mean the engine gave the window another chance after being
        // cancelled.
        EXPECT_EQ(window.chances, 40) << "the search went on after the stop";
        EXPECT_EQ(window.reportsAfterStop, 0);
        EXPECT_EQ(window.informations(), QStringList{QStringLiteral("検索を中止しました")});
        // The only name left is the filler added at the top of this iteration.
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(engine.hitCount(), 0);
        // Removes the filler so the next iteration again starts from an empty list.
        list.removeLeading(1);
    }
}

TEST_F(NameSearchEngineTest, DictionarySearchProgressStopAndCapacity)
{
    conditions.nameDataMode = SearchConditions::NAME_DICTIONARY;
    conditions.luckCriterion = LuckCriterion::ANYTHING_GOES;
    conditions.initials[0] = QStringLiteral("K");
    EXPECT_EQ(run(conditions), Code::DICTIONARY_HITS);
    const int found = list.size();
    ASSERT_GT(found, 0);
    EXPECT_EQ(engine.hitCount(), found);
    // The first status text is the start message and the last carries the final hit count.
    const QStringList texts = feedback.messagesOf(QStringLiteral("setStatusText"));
    EXPECT_EQ(texts.front(), u"検索開始");
    EXPECT_EQ(texts.back(), QStringLiteral("名前辞書検索100%完了(%1件該当)").arg(found));
    for (const NameRecordPtr &r : list)
        EXPECT_EQ(r->getGivenEntries().front()->getInitial(), u"K");

    // Stopped at the first progress report: the names judged before it stay.
    const int step = found / 50;
    ASSERT_GT(step, 0);
    NameListSheet stoppedList;
    NameSearchEngine stopped(&stoppedList, SearchFixture::kanji(), SearchFixture::names());
    stopped.setConditions(conditions);
    feedback.onCall = [&](const FakeFeedback::Call &call) {
        // Cancels at the status text that starts with this prefix, which the comment above names
        // as the first progress report.
        if (call.text.startsWith(u"名前辞書検索5"))
            stopped.cancel();
    };
    EXPECT_EQ(stopped.run(), Code::CONTRADICTION_OR_STOPPED);
    // Cleared so the later run in this test is not cancelled by the same hook.
    feedback.onCall = nullptr;
    // The report comes before the name after the first step names, which is still judged; anything
    // goes, so every judged name stays.
    EXPECT_EQ(stoppedList.size(), step + 1);
    EXPECT_EQ(stopped.hitCount(), 0);
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).back(), u"おなまえリストシートの検索中止");

    // Nothing found.
    conditions.kanji[0] = QStringLiteral("田");
    EXPECT_EQ(run(conditions), Code::DICTIONARY_NO_HIT);
}

TEST_F(NameSearchEngineTest, TypedNameJudgement)
{
    conditions.nameDataMode = SearchConditions::TYPED_NAME;
    conditions.kanji[0] = kanjiWith(7);
    conditions.kanji[1] = kanjiWith(9);
    EXPECT_EQ(run(conditions), Code::JUDGEMENT_HITS);
    EXPECT_EQ(list.size(), 1);
    // Without allReadings, each character gives one entry, so exactly one name results.
    EXPECT_EQ(list.getRecord(0)->getGivenName(), kanjiWith(7) + kanjiWith(9));

    // Empties the list so the count below covers only the second run.
    list.removeLeading(1);
    conditions.allReadings = true; // every reading of each character
    EXPECT_EQ(run(conditions), Code::JUDGEMENT_HITS);
    const int readings7 = int(SearchFixture::kanji().entriesForCharacter(kanjiWith(7).at(0).unicode()).size());
    const int readings9 = int(SearchFixture::kanji().entriesForCharacter(kanjiWith(9).at(0).unicode()).size());
    // Every reading of the first character is paired with every reading of the second.
    EXPECT_EQ(list.size(), readings7 * readings9);
    EXPECT_EQ(engine.hitCount(), list.size());

    // A symbol that names no reading list still judges with its one entry.
    conditions.kanji[1] = QStringLiteral("ヶ");
    // Clears the whole list so the count below covers only this run.
    list.removeLeading(list.size());
    EXPECT_EQ(run(conditions), Code::JUDGEMENT_HITS);
    // The symbol adds a single entry, so the name count equals the first character's reading
    // count.
    EXPECT_EQ(list.size(), readings7);
}

TEST_F(NameSearchEngineTest, TypedNameWithEveryReadingLetsTheWindowInAfterEachName)
{
    conditions.nameDataMode = SearchConditions::TYPED_NAME;
    conditions.allReadings = true;
    conditions.kanji[0] = kanjiWith(8);
    conditions.kanji[1] = kanjiWith(11);
    // With stopAtChance 0 the window never cancels; it only counts how often the engine yields.
    const StopBetweenReports window(feedback, engine, 0);
    EXPECT_EQ(run(conditions), Code::JUDGEMENT_HITS);
    // At least one chance per name written.
    EXPECT_GE(window.chances, list.size());
    // Every reading of the first character with every reading of the second, the second varying
    // fastest; each name goes to the head of the list.
    QStringList expected;
    for (const KanjiEntry *first : SearchFixture::kanji().entriesForCharacter(kanjiWith(8).at(0).unicode()))
        for (const KanjiEntry *second : SearchFixture::kanji().entriesForCharacter(kanjiWith(11).at(0).unicode()))
            expected.prepend(first->getReading() + second->getReading());
    QStringList readings;
    for (const NameRecordPtr &record : list)
        readings.append(record->getGivenReading());
    EXPECT_EQ(readings, expected);
}

TEST_F(NameSearchEngineTest, TypedNameFillingTheList)
{
    const KanjiEntry *ta = SearchFixture::kanji().findByCharacter(u'田');
    // Leaves room for exactly one more name.
    for (int i = 0; i < NameListSheet::CAPACITY - 1; ++i)
        list.addLoadedName(filler(), NameEntry{ta}, Sex::MALE, CountingMethod::NEW_FORM, false);
    // Every reading of the character: more names than the one place left.
    conditions.nameDataMode = SearchConditions::TYPED_NAME;
    conditions.allReadings = true;
    conditions.kanji[0] = kanjiWith(7);
    ASSERT_GT(SearchFixture::kanji().entriesForCharacter(kanjiWith(7).at(0).unicode()).size(), 1u);
    // Answering no to the capacity question is expected to end the run with the result
    // JUDGEMENT_FULL_REMOVED.
    feedback.defaultAnswer = ApplicationFeedback::NO;
    EXPECT_EQ(run(conditions), Code::JUDGEMENT_FULL_REMOVED);
    // The one name this run managed to add is removed again, leaving only the fillers.
    EXPECT_EQ(list.size(), NameListSheet::CAPACITY - 1);
    ASSERT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).front().title, u"おなまえリストシートのデータ数超過");
    EXPECT_EQ(
        engine.getMessage(),
        AppEnvironment::productTitle()
            + QStringLiteral(
                "が扱えるおなまえリストシートの名前の上限50000件を超えたため検索を中止しました。\n"
                "現在の条件に合う名前をすべておなまえリストシートに表示するには新規におなまえリストシートを作成するか、\n"
                "現在表示されているおなまえリストシートの名前を削除する必要があります。"));
}

// Every kind of run into a list that is already full would meet the capacity at its first name; it says
// instead what the user can do, and does nothing else.
TEST_F(NameSearchEngineTest, ARunIntoAFullListSaysSoAndSearchesNothing)
{
    const KanjiEntry *ta = SearchFixture::kanji().findByCharacter(u'田');
    // Fills the list to capacity so no mode can add even one name.
    for (int i = 0; i < NameListSheet::CAPACITY; ++i)
        list.addLoadedName(filler(), NameEntry{ta}, Sex::MALE, CountingMethod::NEW_FORM, false);
    const NameDataMode modes[] = {SearchConditions::NAME_DICTIONARY, SearchConditions::ALL_NAME_KANJI,
                                  SearchConditions::HIRAGANA, SearchConditions::TYPED_NAME};
    for (const NameDataMode mode : modes) {
        SCOPED_TRACE(int(mode));
        feedback.calls.clear();
        conditions.nameDataMode = mode;
        // Gives the typed-name mode a character to judge, so its refusal comes from the full list
        // and not from a missing name.
        conditions.kanji[0] = kanjiWith(7);
        EXPECT_EQ(run(conditions), Code::OUTPUT_LIST_FULL);
        EXPECT_EQ(engine.getMessage(),
                  QStringLiteral("このおなまえリストには") + AppEnvironment::productTitle()
                      + QStringLiteral("が扱える上限の50000件の名前が入っているため、これ以上名前を追加できません。\n"
                                       "新しいおなまえリストを作るか、名前を削除してから検索してください。"));
        // Nothing at all goes to the feedback: no progress, status or question.
        EXPECT_TRUE(feedback.calls.empty());
        EXPECT_EQ(list.size(), NameListSheet::CAPACITY);
        // The hit count stays 0 because no candidate was judged.
        EXPECT_EQ(engine.hitCount(), 0);
    }
}

} // namespace
