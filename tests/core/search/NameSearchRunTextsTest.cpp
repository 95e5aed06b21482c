// What a user sees of a run, text by text, against the messages and codes the searches are built
// to show: written out here, not taken from the engine.
#include "search/NameSearchEngine.h"

#include "SearchFixture.h"
#include "env/AppEnvironment.h"
#include "support/FakeFeedback.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Code = NameSearchEngine::ResultCode;

// Dialog title that the capacity confirmation must carry in both capacity tests below.
const QString TITLE_FULL = QStringLiteral("おなまえリストシートのデータ数超過");

QString call(const QString &operation, const QString &text, const QString &title, int value)
{
    // Joins the four parts with '|' so expected and recorded calls compare as plain QStringList
    // entries; for example, call("setProgress", "", "", 0) gives "setProgress|||0".
    return operation + u'|' + text + u'|' + title + u'|' + QString::number(value);
}

QString status(const QString &text)
{
    // A status report carries only its text, so the expected title is empty and the value 0.
    return call(QStringLiteral("setStatusText"), text, QString(), 0);
}
QString progressNow(int value)
{
    // setProgressNow and setProgress are distinct operations and must not be confused in
    // expectations.
    return call(QStringLiteral("setProgressNow"), QString(), QString(), value);
}
QString progress(int value)
{
    return call(QStringLiteral("setProgress"), QString(), QString(), value);
}

// Renders every call the fake recorded, in order, in the same form that call() builds.
QStringList recorded(const FakeFeedback &feedback)
{
    QStringList calls;
    for (const FakeFeedback::Call &c : feedback.calls)
        calls.append(call(c.operation, c.text, c.title, c.operation.startsWith(u"confirm") ? 0 : c.value));
    return calls;
}

// One-character family 田 read た, used only to pad a list toward its capacity.
FamilyNameEntry fillerFamily()
{
    FamilyNameEntry family;
    family.add(SearchFixture::kanji().findByCharacter(u'田'));
    family.setReading(QStringLiteral("た"));
    return family;
}

void fill(NameListSheet &list, int count)
{
    const NameEntry name{SearchFixture::kanji().findByCharacter(u'田')};
    // Each filler row is the same name, so only the row count matters to the tests that use
    // fill().
    for (int i = 0; i < count; ++i)
        list.addLoadedName(fillerFamily(), name, Sex::MALE, CountingMethod::NEW_FORM, false);
}

class NameSearchRunTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // names() loads its dictionary lazily on first use, so any feedback from that load happens
        // here and is then dropped by the clear below.
        SearchFixture::names(); // loaded once, before this test's feedback is watched
        feedback.calls.clear();
    }

    // Initial A: 64 names of the name dictionary, and every one passes "anything goes".
    static SearchConditions dictionaryWithInitialA()
    {
        // Starts from the 田中 conditions so that only the mode, the luck criterion and the first
        // initial differ.
        SearchConditions c = SearchFixture::tanaka();
        c.nameDataMode = SearchConditions::NAME_DICTIONARY;
        c.luckCriterion = LuckCriterion::ANYTHING_GOES;
        c.initials[0] = QStringLiteral("A");
        return c;
    }

    Code run(const SearchConditions &conditions)
    {
        // Conditions must be set before run(), which reads them.
        engine.setConditions(conditions);
        return engine.run();
    }

    // Declared before the engine, so it is constructed first and destroyed last.
    FakeFeedback feedback;
    NameListSheet list;
    // The engine writes its hits into the member list, so the tests read results from list.
    NameSearchEngine engine{&list, SearchFixture::kanji(), SearchFixture::names()};
};

TEST_F(NameSearchRunTexts, DictionarySearchCountsToOneHundredPercentAndNoFurther)
{
    EXPECT_EQ(run(dictionaryWithInitialA()), Code::DICTIONARY_HITS);
    ASSERT_EQ(list.size(), 64);
    // 64 names: a report before every name after the first, at 50 % plus the reports before it.
    QStringList expected = {progressNow(0),
                            status(QStringLiteral("検索開始")),
                            progressNow(50),
                            status(QStringLiteral("検索中(50%完了)")),
                            status(QStringLiteral("名前辞書検索開始")),
                            progressNow(0)};
    // Report r (0 to 62) shows 50 + r percent capped at 100, with r + 1 hits: report 0 shows 50 %
    // and 1 hit, report 50 reaches 100 % with 51 hits, and reports 51 to 62 stay at 100 %.
    for (int report = 0; report < 63; ++report) {
        const int percent = std::min(100, 50 + report);
        expected << status(QStringLiteral("名前辞書検索%1%完了(%2件該当)").arg(percent).arg(report + 1))
                 << progressNow(percent);
    }
    // A closing report follows once all 64 names are in, again at 100 %.
    expected << status(QStringLiteral("名前辞書検索100%完了(64件該当)")) << progressNow(100);
    EXPECT_EQ(recorded(feedback), expected);
    // The hit count equals the 64 rows added to the empty list.
    EXPECT_EQ(engine.hitCount(), 64);
}

TEST_F(NameSearchRunTexts, DictionarySearchAtTheCapacityAsksAndKeepsOrRemoves)
{
    // answer is the reply to the confirmation, code the expected result, and names and hits the
    // list size and hit count afterwards.
    struct Case
    {
        int answer;
        Code code;
        int names;
        int hits;
    };
    const QString title = AppEnvironment::productTitle();
    for (const Case &c :
         {Case{ApplicationFeedback::YES, Code::DICTIONARY_FULL_KEPT, NameListSheet::CAPACITY, 10},
          Case{ApplicationFeedback::NO, Code::DICTIONARY_FULL_REMOVED, NameListSheet::CAPACITY - 10, 0}}) {
        // Each case gets its own list and engine, so the first case's hits cannot change the
        // second.
        NameListSheet full;
        // Leaves 10 free rows, so the 64 dictionary hits overflow the list.
        fill(full, NameListSheet::CAPACITY - 10);
        NameSearchEngine search(&full, SearchFixture::kanji(), SearchFixture::names());
        search.setConditions(dictionaryWithInitialA());
        // A FakeFeedback made per case answers every confirmation with defaultAnswer and is what
        // this case's calls are read from.
        FakeFeedback answers;
        answers.defaultAnswer = c.answer;
        EXPECT_EQ(search.run(), c.code);
        EXPECT_EQ(full.size(), c.names);
        EXPECT_EQ(search.hitCount(), c.hits);
        // The abort message is the same whether the user keeps or removes the names.
        EXPECT_EQ(
            search.getMessage(),
            title + QStringLiteral("が扱えるおなまえリストシートの名前の上限50000件を超えたため検索を中止しました。"));

        const QStringList calls = recorded(answers);
        const qsizetype question = calls.indexOf(
            call(QStringLiteral("confirmYesNo"),
                 QStringLiteral("条件に合う名前は10件以上見つかりました。\n") + title
                     + QStringLiteral("が扱えるおなまえリストシートの名前の数は50000件のためすべて表示できません。\n"
                                      "50000件までの検索結果を表示しますか？"),
                 TITLE_FULL, 0));
        // This fails both when the question is missing (indexOf gives -1) and when fewer than two
        // calls precede it; on failure it prints all the calls.
        ASSERT_GE(question, 2) << calls.join(u'\n').toStdString();
        // Right before the question, the progress bar is reset and the overflow status is shown.
        EXPECT_EQ(calls[question - 2], progress(0));
        EXPECT_EQ(calls[question - 1], status(QStringLiteral("おなまえリストシートのデータ数超過エラー")));
        // After the answer the status is always cleared; only a YES adds a final 100 % report for
        // the 10 kept names.
        QStringList after = {status(QString())};
        if (c.answer == ApplicationFeedback::YES)
            after << status(QStringLiteral("名前辞書検索100%完了(10件該当)")) << progressNow(100);
        EXPECT_EQ(calls.mid(question + 1), after);
    }
}

TEST_F(NameSearchRunTexts, TypedNameAtTheCapacityAnsweredYesKeepsTheNamesThatFit)
{
    // Leaves exactly two free rows for the run's names.
    fill(list, NameListSheet::CAPACITY - 2);
    SearchConditions c = SearchFixture::tanaka();
    c.nameDataMode = SearchConditions::TYPED_NAME;
    c.allReadings = true;
    // Three readings of one character and two of the other: six names, two of which fit.
    c.kanji[0] = QString(QChar(0x5000 + 7 * 4));
    c.kanji[1] = QString(QChar(0x5000 + 9 * 4 + 1));
    // Guards that the two characters give more combined names than the two free rows, so the run
    // must overflow.
    ASSERT_GT(SearchFixture::kanji().entriesForCharacter(c.kanji[0].at(0).unicode()).size()
                  * SearchFixture::kanji().entriesForCharacter(c.kanji[1].at(0).unicode()).size(),
              2u);
    feedback.defaultAnswer = ApplicationFeedback::YES;
    // The answer YES keeps as many names as fit, filling the list to capacity.
    EXPECT_EQ(run(c), Code::JUDGEMENT_FULL_KEPT);
    EXPECT_EQ(list.size(), NameListSheet::CAPACITY);
    EXPECT_EQ(engine.hitCount(), 2);
    // Unlike the dictionary overflow, keeping names in this mode leaves no message.
    EXPECT_EQ(engine.getMessage(), QString());
    const QString title = AppEnvironment::productTitle();
    // This mode sends no progress calls: only the overflow status, the question naming the 2 free
    // rows and the 49998 rows already there, and a closing status with the count added.
    EXPECT_EQ(recorded(feedback),
              QStringList({status(QStringLiteral("おなまえリストシートのデータ数超過エラー")),
                           call(QStringLiteral("confirmYesNo"),
                                QStringLiteral("条件に合う名前は2件以上見つかりました。\n") + title
                                    + QStringLiteral("が扱えるおなまえリストシートの名前の数は50000件です。\n"
                                                     "検索実行前におなまえリストシートに既に49998件表示されていたため\n"
                                                     "2件までしか表示できません。\n2件までの検索結果を表示しますか？"),
                                TITLE_FULL, 0),
                           status(QStringLiteral("2件名前を追加しました。"))}));
    // Only the run's own names keep the new-name flag.
    EXPECT_TRUE(list.getRecord(1)->isNewName());
    EXPECT_FALSE(list.getRecord(2)->isNewName());
}

TEST_F(NameSearchRunTexts, NoFamilyNameIsARefusalInEveryMode)
{
    // The same refusal text is expected for an empty family name and for one made only of
    // characters the fixture's kanji dictionary lacks.
    const QString message = QStringLiteral(
        "姓が入力されていないか、漢字辞書に登録されていない文字だけでできています。\n"
        "姓を入力してから検索を実行してください。");
    struct Case
    {
        NameDataMode mode;
        Code code;
    };
    // The empty family name and "xyz" are the two ways of giving no usable family name.
    for (const QString &family : {QString(), QStringLiteral("xyz")}) {
        // Modes 7 and 8 end with a code of their own; the other four listed modes give the general
        // refusal code.
        for (const Case &c : {Case{NameDataMode(1), Code::CONTRADICTION_OR_STOPPED},
                              Case{NameDataMode(2), Code::CONTRADICTION_OR_STOPPED},
                              Case{NameDataMode(3), Code::CONTRADICTION_OR_STOPPED},
                              Case{NameDataMode(9), Code::CONTRADICTION_OR_STOPPED},
                              Case{NameDataMode(7), Code::JUDGEMENT_NAME_MISSING},
                              Case{NameDataMode(8), Code::JUDGEMENT_NAME_MISSING}}) {
            SearchConditions conditions = SearchFixture::tanaka();
            conditions.familyName = family;
            conditions.nameDataMode = c.mode;
            conditions.luckCriterion = LuckCriterion::THREE_GOOD;
            conditions.initials[0] = QStringLiteral("A");
            conditions.kanji[0] = QString(QChar(0x5000 + 7 * 4));
            // feedback and the engine are shared by every case, so earlier cases' calls are
            // cleared first.
            feedback.calls.clear();
            // Starts from a code no case expects, so a throwing run() cannot pass the equality
            // check.
            Code code = Code(-1);
            EXPECT_NO_THROW(code = run(conditions)) << "mode " << int(c.mode);
            EXPECT_EQ(code, c.code) << "mode " << int(c.mode);
            EXPECT_EQ(engine.getMessage(), message) << "mode " << int(c.mode);
            EXPECT_TRUE(list.isEmpty());
            // The refusal comes before any status, progress or question.
            EXPECT_TRUE(feedback.calls.empty());
        }
    }
}

// A reading condition, an initial or a reading length chooses among the readings of a character, so
// every reading is tried, not only the one a parent reads first.
TEST_F(NameSearchRunTexts, ConditionsOnReadingsTryEveryReadingOfACharacter)
{
    // A name kanji with a reading other than its first, differing from it in initial and length.
    const KanjiEntry *other = nullptr;
    // Scans characters with strokes 1 to 28 and variants 0 and 1, stopping at the first character
    // that has an entry differing from the entry findByCharacter gives in both initial and reading
    // length.
    for (int strokes = 1; strokes <= 28 && !other; ++strokes) {
        for (int variant = 0; variant < 2 && !other; ++variant) {
            const auto entries = SearchFixture::kanji().entriesForCharacter(0x5000 + strokes * 4 + variant);
            const KanjiEntry *primary = SearchFixture::kanji().findByCharacter(
                char16_t(0x5000 + strokes * 4 + variant));
            for (const KanjiEntry *entry : entries)
                if (entry->getInitial() != primary->getInitial()
                    && entry->getReading().size() != primary->getReading().size())
                    other = entry;
        }
    }
    // The fixture must contain such a character, or the cases below prove nothing.
    ASSERT_TRUE(other);
    const QString reading = other->getReading();
    const QString initial = other->getInitial();
    const int length = int(reading.size());
    struct Case
    {
        const char *what;
        std::function<void(SearchConditions &)> set;
    };
    // Each case sets exactly one condition, taken from the found entry, so any match must come
    // from trying that entry's reading.
    const Case cases[] = {
        {"reading of the first character", [&](SearchConditions &c) { c.readings[0] = reading; }},
        {"initial", [&](SearchConditions &c) { c.initials[0] = initial; }},
        {"reading length", [&](SearchConditions &c) { c.readingLength = length; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh list and engine per case, so a hit from one case cannot satisfy another.
        NameListSheet names;
        NameSearchEngine search(&names, SearchFixture::kanji(), SearchFixture::names());
        SearchConditions conditions = SearchFixture::tanaka();
        conditions.nameDataMode = SearchConditions::ALL_NAME_KANJI;
        conditions.luckCriterion = LuckCriterion::ANYTHING_GOES;
        conditions.lengthMask = 1;
        c.set(conditions);
        search.setConditions(conditions);
        search.run();
        bool found = false;
        for (const NameRecordPtr &record : names)
            found = found || record->getGivenEntries().front() == other;
        EXPECT_TRUE(found) << c.what << ": " << other->getCharacter().toStdString() << " read "
                           << reading.toStdString();
    }
}

} // namespace
