/*
 * Tests NameSearchJob on a list that already holds one name, shown through NameListTableModel
 * while Qt's model tester aborts on any inconsistency in the model. The fixture starts from
 * SearchFixture's conditions and narrows them, and run() hands the current conditions to the job
 * before each run. The tests check the result code, the hit count, the model's busy flag, its row
 * count and its reset and insert signals. They also check the close request, which depends on the
 * AUTO_INPUT_DIALOG setting. FakeFeedback's onCall hook lets a test watch the model, or cancel the
 * job, at each progress report.
 */
#include "input/search/NameSearchJob.h"

#include "core/search/SearchFixture.h"
#include "settings/Settings.h"
#include "support/FakeFeedback.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>

namespace {

using Code = NameSearchEngine::ResultCode;

// A list with one name from before, its model watched by Qt's model tester, and the list's job.
class NameSearchJobTest : public ::testing::Test
{
public:
    NameSearchJobTest()
    {
        SearchFixture::names(); // loaded before the feedback is watched
        conditions.nameDataMode = SearchConditions::ALL_NAME_KANJI;
        conditions.luckCriterion = LuckCriterion::THREE_GOOD;
        conditions.lengthMask = 1;
    }
    // Settings is shared across tests, so the close setting is put back to 0 here; a test that
    // turns it on would otherwise carry it into the tests after it.
    ~NameSearchJobTest() override { setAutoClose(0); }

    static NameListSheet oneName()
    {
        NameListSheet list;
        const KanjiEntry *ta = SearchFixture::kanji().findByCharacter(u'田');
        FamilyNameEntry family;
        family.add(ta);
        family.setReading(QStringLiteral("た"));
        list.addLoadedName(family, NameEntry{ta}, Sex::MALE, CountingMethod::NEW_FORM, false);
        return list;
    }
    static void setAutoClose(int value) { Settings::getInstance().put(SettingKey::AUTO_INPUT_DIALOG, value); }

    // The conditions are set again on every run, so edits to the member between runs take effect;
    // the job keeps whatever was set last.
    Code run()
    {
        job.setConditions(conditions);
        return job.run();
    }

    FakeFeedback feedback;
    // Members are built in declaration order: the list comes before the model that wraps it, and
    // the model comes before the tester and the job that use it.
    NameListSheet list = oneName();
    NameListTableModel model{list};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    NameSearchJob job{model, SearchFixture::kanji(), SearchFixture::names()};
    SearchConditions conditions = SearchFixture::tanaka();
};

TEST_F(NameSearchJobTest, ASearchAddsItsNamesToTheTableInOneReset)
{
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    int progressReports = 0;
    feedback.onCall = [&](const FakeFeedback::Call &call) {
        if (call.operation != u"setProgressNow")
            return;
        ++progressReports;
        // During the run the table keeps the one row it was told about.
        EXPECT_TRUE(model.isBusy());
        EXPECT_EQ(model.rowCount(), 1);
    };

    EXPECT_EQ(run(), Code::COMBINATION_HITS);
    EXPECT_GT(progressReports, 0);
    EXPECT_GT(job.hitCount(), 0);
    // The list grows by exactly the hit count, and the one name from before stays in it.
    EXPECT_EQ(list.size(), job.hitCount() + 1);
    EXPECT_FALSE(model.isBusy());
    // One modelReset and no rowsInserted means the names reach the table in a single reset after
    // the run, not row by row.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(model.rowCount(), list.size());
    // The new names stand at the top, the old one last.
    EXPECT_TRUE(list.getRecord(0)->isNewName());
    // The last row is the name from before, so the new names went in ahead of it.
    EXPECT_EQ(model.data(model.index(list.size() - 1, int(NameListColumn::GIVEN_NAME))), QStringLiteral("田"));
    EXPECT_EQ(&job.tableModel(), &model);
    EXPECT_EQ(job.outputSheet(), &list);
}

TEST_F(NameSearchJobTest, EveryRunThatAddsNothingEndsNotBusyWithNoHits)
{
    // clang-format off
    struct Case { const char *what; std::function<void(NameSearchJobTest &)> prepare; Code code; };
    const Case cases[] = {
        {"refused as too loose", [](NameSearchJobTest &t) { t.conditions.luckCriterion = LuckCriterion::ANYTHING_GOES; t.conditions.lengthMask = 2; },
         Code::COMBINATION_TOO_LOOSE},
        {"contradictory", [](NameSearchJobTest &t) { t.conditions.readings[0] = QStringLiteral("はると"); t.conditions.initials[0] = QStringLiteral("K"); },
         Code::CONTRADICTION_OR_STOPPED},
        {"stopped in the middle",
         [](NameSearchJobTest &t) {
             // t is captured by reference, so the first progress report of the run cancels the
             // fixture's own job.
             t.feedback.onCall = [&t](const FakeFeedback::Call &call) {
                 if (call.operation == u"setProgressNow")
                     t.job.cancel();
             };
         },
         Code::CONTRADICTION_OR_STOPPED},
        {"no output list", [](NameSearchJobTest &t) { t.job.setOutputSheet(nullptr); }, Code::NO_OUTPUT_LIST},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case may leave the output sheet null, a cancelling hook or changed conditions
        // behind, so all three are restored before the run that must hit.
        job.setOutputSheet(&list);
        feedback.onCall = nullptr;
        conditions = SearchFixture::tanaka();
        conditions.nameDataMode = SearchConditions::ALL_NAME_KANJI;
        conditions.luckCriterion = LuckCriterion::THREE_GOOD;
        conditions.lengthMask = 1;
        // A run with hits first, so a stale hit count would show.
        ASSERT_EQ(run(), Code::COMBINATION_HITS) << c.what;
        ASSERT_GT(job.hitCount(), 0) << c.what;
        // The list keeps growing across cases, so each case compares against the size after its
        // own hit run.
        const int before = list.size();

        c.prepare(*this);
        EXPECT_EQ(run(), c.code) << c.what;
        EXPECT_EQ(job.hitCount(), 0) << c.what;
        EXPECT_FALSE(model.isBusy()) << c.what;
        EXPECT_EQ(list.size(), before) << c.what;
        EXPECT_EQ(model.rowCount(), before) << c.what;
    }
}

TEST_F(NameSearchJobTest, ARunThatFillsTheListEndsNotBusy)
{
    const KanjiEntry *ta = SearchFixture::kanji().findByCharacter(u'田');
    const FamilyNameEntry family = list.getRecord(0)->getFamilyEntries();
    // The list is filled to one short of capacity, leaving a single free place.
    while (list.size() < NameListSheet::CAPACITY - 1)
        list.addLoadedName(family, NameEntry{ta}, Sex::MALE, CountingMethod::NEW_FORM, false);
    // These rows were added to the list directly, so the model is told before the run and the
    // tester sees matching counts.
    model.reportAllRowsChanged();
    // Every reading of the character: more names than the one place left.
    conditions.nameDataMode = SearchConditions::TYPED_NAME;
    conditions.allReadings = true;
    conditions.kanji[0] = QString(QChar(0x5000 + 7 * 4));
    // Every question is answered NO, so the names found are not kept: there are no hits and the
    // rows stay at CAPACITY - 1.
    feedback.defaultAnswer = ApplicationFeedback::NO;

    EXPECT_EQ(run(), Code::JUDGEMENT_FULL_REMOVED);
    EXPECT_EQ(job.hitCount(), 0);
    EXPECT_FALSE(model.isBusy());
    EXPECT_EQ(model.rowCount(), NameListSheet::CAPACITY - 1);
}

TEST_F(NameSearchJobTest, TheNamingSheetIsAskedToCloseOnlyAfterHitsWithTheSettingOn)
{
    struct Case
    {
        int setting;
        bool hits;
        int requests;
    };
    // Close is requested only when the setting is 1 and the run hits; setting 0 with hits gives 0,
    // and setting 1 without hits gives 0.
    const Case cases[] = {{1, true, 1}, {0, true, 0}, {1, false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "setting " << c.setting << (c.hits ? " with hits" : " without hits"));
        setAutoClose(c.setting);
        conditions.luckCriterion = c.hits ? LuckCriterion::THREE_GOOD : LuckCriterion::ANYTHING_GOES;
        conditions.lengthMask = c.hits ? 1 : 2; // anything goes over two characters is refused
        int requests = 0;
        // The lambda captures the loop-local counter, so the connection is cut after each run to
        // keep it from firing in a later case.
        const QMetaObject::Connection connection = QObject::connect(&job, &NameSearchJob::namingSheetCloseRequested,
                                                                    [&] {
                                                                        ++requests;
                                                                        // The table already shows the run's names.
                                                                        EXPECT_FALSE(model.isBusy());
                                                                        EXPECT_EQ(model.rowCount(), list.size());
                                                                    });
        run();
        QObject::disconnect(connection);
        EXPECT_EQ(requests, c.requests) << "setting " << c.setting << (c.hits ? " with hits" : " without hits");
    }
}

} // namespace
