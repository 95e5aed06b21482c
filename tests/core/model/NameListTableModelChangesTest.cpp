/*
 * Checks how NameListTableModel tells its views about changes. Whole-list operations, marking
 * searches and file loads each send one signal at the end: a reset when the row count changed, and
 * a change of every row otherwise. Toggles, removals and insertions on single rows send exact row
 * signals. While the model is busy it sends nothing and keeps reporting its old row count;
 * clearing busy sends the one closing announcement.
 */
#include "ModelFixture.h"

#include "list/MarkCriteria.h"

#include <functional>

namespace {

using Action = NameListSheet::Action;

TEST_F(ModelTest, ListOperationsAreAnnouncedOnceAtTheEnd)
{
    // A reset when the row count changed, all cells changed otherwise.
    struct Case
    {
        const char *what;
        std::function<int(NameListTableModel &)> operation;
        // What the operation returns: names favoured, removed or moved.
        int count;
        QStringList names;
        QString event;
    };
    // The five names in fixture order, which favouring all must leave as they are.
    const QStringList all = names();
    // clang-format off
    const Case cases[] = {
        {"favourite all", [](NameListTableModel &m) { return m.applyListOperation(NameListSheet::FAVOURITE_ALL); }, 5, all, QStringLiteral("changed 0-4")},
        {"remove duplicates, none", [](NameListTableModel &m) { return m.applyListOperation(NameListSheet::REMOVE_DUPLICATES); }, 0,
         {QStringLiteral("浩之"), QStringLiteral("浩"), QStringLiteral("広"), QStringLiteral("美"), QStringLiteral("雪")}, QStringLiteral("changed 0-4")},
        {"remove the names of two characters",
         [](NameListTableModel &m) { return m.markByCondition(2, MarkCriteria::Condition::KANJI_LENGTH_AT_LEAST, Action::REMOVE); }, 1,
         {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("広")}, QStringLiteral("reset")},
        {"names read ひろ to the head",
         [](NameListTableModel &m) { return m.markByText(QStringLiteral("ひろ"), MarkCriteria::TextMode::READING_CONTAINED, Action::MOVE_TO_HEAD); }, 2,
         {QStringLiteral("浩"), QStringLiteral("広"), QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("浩之")}, QStringLiteral("changed 0-4")},
        {"remove every 天格 of level 10 or less",
         [](NameListTableModel &m) { return m.markMatching(FiveGridCalculator::HEAVEN, 10, MarkCriteria::Comparison::AT_MOST, Action::REMOVE); }, 5, {}, QStringLiteral("reset")},
    };
    // clang-format on
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        // Each case builds its own list, model, tester and spy, so the fixture's model sees none
        // of these changes.
        NameListSheet names = fiveNames(c);
        NameListTableModel caseModel(names);
        QAbstractItemModelTester caseTester(&caseModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
        ModelSignalSpy caseSpy(caseModel);
        // Counts traced: 5 favoured, 0 duplicates, 1 name of two characters removed, 2 names
        // moved, 5 removed.
        EXPECT_EQ(test.operation(caseModel), test.count) << test.what;
        EXPECT_EQ(ListFixture::givenNames(names), test.names) << test.what;
        // Exactly one event each, even when nothing is removed but the order changes, as with
        // duplicates.
        EXPECT_EQ(caseSpy.events, QStringList({test.event})) << test.what;
        EXPECT_EQ(caseModel.rowCount(), names.size()) << test.what;
        // No operation leaves the model busy.
        EXPECT_FALSE(caseModel.isBusy()) << test.what;
    }
}

TEST_F(ModelTest, FavouritesToggleOnOneRow)
{
    model.toggleFavourite(3);
    model.toggleFavourite(1);
    model.toggleFavourite(1);
    // Row 1 toggled twice ends where it began; row 5 is outside, so it changes nothing and sends
    // no signal.
    model.toggleFavourite(5); // outside the list
    EXPECT_EQ(ListFixture::favouriteNames(list), QStringList({QStringLiteral("浩之")}));
    // The favourites come back as the list's own record pointers.
    EXPECT_EQ(model.getFavourites(), std::vector<NameRecordPtr>({list.getRecord(3)}));
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("changed 3-3"), QStringLiteral("changed 1-1"),
                                       QStringLiteral("changed 1-1")}));
}

TEST_F(ModelTest, RowsAreRemovedAndInsertedWithExactSignals)
{
    const NameRecordPtr third = list.getRecord(2);
    EXPECT_TRUE(model.removeRow(2));
    EXPECT_TRUE(model.removeRow(0));
    // Only three rows are left, so row 3 does not exist and removing it fails with no signal.
    EXPECT_FALSE(model.removeRow(3));
    EXPECT_EQ(names(), QStringList({QStringLiteral("雪"), QStringLiteral("浩之"), QStringLiteral("広")}));

    // The removed record itself goes back in, at row 1.
    model.insertRecordAt(third, 1);
    // A position past the end appends: with four rows it lands at row 4.
    model.insertRecordAt(list.getRecord(0)->copy(), 99);
    // A negative position inserts at the head.
    model.insertRecordAt(list.getRecord(0)->copy(), -4);
    EXPECT_EQ(names(), QStringList({QStringLiteral("雪"), QStringLiteral("雪"), QStringLiteral("美"),
                                    QStringLiteral("浩之"), QStringLiteral("広"), QStringLiteral("雪")}));
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(spy.events,
              QStringList({QStringLiteral("removed 2-2"), QStringLiteral("removed 0-0"), QStringLiteral("inserted 1-1"),
                           QStringLiteral("inserted 4-4"), QStringLiteral("inserted 0-0")}));
}

TEST_F(ModelTest, WhileBusyTheTableKeepsItsRowsUntilOneAnnouncementAtTheEnd)
{
    // While busy, the model keeps its row count even as the list beneath it changes.
    model.setBusy(true);
    // As a search does: names straight into the list, several removed again.
    list.addName(c.tanaka, {&c.mi}, Sex::MALE, CountingMethod::NEW_FORM);
    model.removeRow(5);
    model.toggleFavourite(0);
    EXPECT_TRUE(model.setData(model.index(1, 0), true));
    EXPECT_EQ(model.rowCount(), 5);
    // Leaves the list two names while the model still reports five rows.
    list.removeLeading(3);
    EXPECT_EQ(model.rowCount(), 5);
    // Rows the list no longer has read as empty.
    EXPECT_FALSE(model.data(model.index(4, 1)).isValid());
    // Rows still present show the list's current content.
    EXPECT_EQ(model.data(model.index(1, int(NameListColumn::GIVEN_NAME))), QStringLiteral("浩之"));
    // Operations run while busy still act and count: both remaining names become favourites.
    EXPECT_EQ(model.applyListOperation(NameListSheet::FAVOURITE_ALL), 2);
    EXPECT_TRUE(model.isBusy());
    // None of the changes made while busy reached the views.
    EXPECT_TRUE(spy.events.isEmpty());

    // Ending busy with the count gone from 5 to 2 gives a single reset.
    model.setBusy(false);
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("reset")}));
    EXPECT_EQ(model.rowCount(), 2);

    // Same count at the end: every cell changed; clearing a clear flag announces nothing.
    model.setBusy(true);
    model.toggleFavourite(0);
    model.setBusy(false);
    // A second call finds busy already clear and announces nothing.
    model.setBusy(false);
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("reset"), QStringLiteral("changed 0-1")}));
}

TEST_F(ModelTest, LoadingAFileGoesThroughTheLoaderAndIsAnnouncedOnce)
{
    // Without a loader, loading fails at once and nothing is announced.
    EXPECT_FALSE(model.loadFile(QStringLiteral("/tmp/none.vrl"))); // no loader
    EXPECT_TRUE(spy.events.isEmpty());

    QStringList paths;
    bool succeed = true;
    // The loader gets the model's own list and runs while the model is busy.
    model.setFileLoader([&](NameListSheet &target, const QString &path) {
        EXPECT_EQ(&target, &list);
        EXPECT_TRUE(model.isBusy());
        paths.append(path);
        target.addLoadedName(c.nakata, {&c.yuki}, Sex::FEMALE, CountingMethod::NEW_FORM, true);
        return succeed;
    });
    EXPECT_TRUE(model.loadFile(QStringLiteral("a.vrl")));
    succeed = false;
    // A failed load keeps the names read before the failure, and the table shows them.
    EXPECT_FALSE(model.loadFile(QStringLiteral("b.vrl")));
    EXPECT_EQ(paths, QStringList({QStringLiteral("a.vrl"), QStringLiteral("b.vrl")}));
    // Five fixture names plus one from each load make 7.
    EXPECT_EQ(model.rowCount(), 7);
    EXPECT_EQ(model.data(model.index(6, int(NameListColumn::FAMILY_NAME))), QStringLiteral("中田"));
    EXPECT_FALSE(model.isBusy());
    // One reset per load, since each load added a row.
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("reset"), QStringLiteral("reset")}));
}

} // namespace
