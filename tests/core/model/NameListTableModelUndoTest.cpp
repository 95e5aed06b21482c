/*
 * Tests undo on the name list table model. saveUndoSnapshot records the list, and undo puts the
 * newest snapshot back into the same list object with a single reset. The ring holds
 * UndoRing::CAPACITY snapshots, ten here, so an eleventh snapshot overwrites the oldest. When undo
 * is off, which is the fixture's starting state, no snapshot is kept and undo shows an error with
 * the reason. An undo with nothing left shows a short refusal instead.
 */
#include "ModelFixture.h"
#include "list/MarkCriteria.h"

namespace {

// The full error text expected when undo is turned off in settings.
const QString UNDO_OFF = QStringLiteral(
    "設定シートでUNDO(戻す)をしないを選択しています。\n"
    "そのため、UNDOを実行できませんでした。UNDOを実行可能にするためには設定シートでUNDO「する」を選択してください。");

TEST_F(ModelTest, UndoPutsTheSnapshotBackIntoTheSameList)
{
    // Turns undo on; the turned-off test below depends on the fixture starting with it off.
    setUndo(1);
    model.saveUndoSnapshot();
    const QStringList before = names();
    model.applyListOperation(NameListSheet::FAVOURITE_ALL);
    model.removeRow(0);
    model.sortByColumn(int(NameListColumn::READING));
    // Cleared so that only the events of undo itself are checked.
    spy.events.clear();

    model.undo();
    // Undo restores into the existing list object rather than handing the model another one.
    EXPECT_EQ(&model.list(), &list);
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(list.getFavourites().empty());
    EXPECT_EQ(model.rowCount(), 5);
    // A restore is reported as one reset, not as row-level changes.
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("reset")}));
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("showError")).empty());
}

TEST_F(ModelTest, TenSnapshotsUndoTenTimesAndTheEleventhUndoIsRefused)
{
    setUndo(1);
    // Eleven snapshots of lists of 5 to 15 names: the eleventh overwrites the one of 5.
    for (int i = 0; i < 11; ++i) {
        // The snapshot is taken before each insert, so the snapshots hold 5, 6, … 15 names.
        model.saveUndoSnapshot();
        model.insertRecordAt(list.getRecord(0)->copy(), 0);
    }
    // 5 names plus 11 inserted copies.
    ASSERT_EQ(list.size(), 16);
    QList<int> sizes;
    for (int i = 0; i < 10; ++i) {
        model.undo();
        sizes.append(model.rowCount());
    }
    // Each undo goes back one snapshot, newest first, and stops at 6 because the 5-name snapshot
    // was overwritten.
    EXPECT_EQ(sizes, QList<int>({15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("showError")).empty());

    spy.events.clear();
    // With no snapshot left, undo is refused and the list keeps its 6 names.
    model.undo();
    EXPECT_EQ(list.size(), 6);
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError")).front().text, u"UNDOできません");
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError")).front().title, u"エラー");
    // The refused undo still emits one change over rows 0 to 5, the whole six-name list.
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("changed 0-5")}));
}

TEST_F(ModelTest, EachUndoPutsBackTheFavouritesAndOrderOfItsOwnSnapshot)
{
    // The quick search's pattern: a snapshot, then a run that changes flags in place and reorders.
    setUndo(1);
    // Writes the given names in list order and prefixes favourites with ☑, so one list captures
    // both order and flags.
    const auto favourites = [this] {
        QStringList marked;
        for (const NameRecordPtr &record : list)
            marked.append(record->getFavourite() ? QStringLiteral("☑") + record->getGivenName()
                                                 : record->getGivenName());
        return marked;
    };
    std::vector<QStringList> before;
    // Each run saves a snapshot, then changes flags in place by toggling and by marking
    // (alternately favourite-and-move-to-head and clear), then reorders by the favourite column.
    for (int run = 0; run < UndoRing::CAPACITY; ++run) {
        before.push_back(favourites());
        model.saveUndoSnapshot();
        model.toggleFavourite(run % 5);
        model.markByText(QStringLiteral("浩"), MarkCriteria::TextMode::CHARACTER_CONTAINED,
                         run % 2 ? NameListSheet::Action::FAVOURITE_AND_MOVE_TO_HEAD
                                 : NameListSheet::Action::CLEAR_FAVOURITE);
        model.sortByColumn(int(NameListColumn::FAVOURITE));
    }
    // Undoing from the newest run back must match the state before each run, so every snapshot
    // holds the flags as they were, not flags shared with later in-place changes.
    for (int run = UndoRing::CAPACITY - 1; run >= 0; --run) {
        model.undo();
        EXPECT_EQ(favourites(), before[std::size_t(run)]) << "undo to before run " << run;
    }
    EXPECT_TRUE(feedback.callsOf(QStringLiteral("showError")).empty());
}

TEST_F(ModelTest, UndoTurnedOffKeepsNoSnapshotAndRefusesWithItsReason)
{
    // With undo off, this snapshot is not kept.
    model.saveUndoSnapshot();
    model.removeRow(0);
    spy.events.clear();
    model.undo();
    // The removal stands: 4 of the 5 names remain.
    EXPECT_EQ(list.size(), 4);
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError")).front().text, UNDO_OFF);
    EXPECT_EQ(feedback.callsOf(QStringLiteral("showError")).front().title, u"エラー");
    // A refusal sends no model events.
    EXPECT_TRUE(spy.events.isEmpty());

    // Turned on later, there is still nothing to go back to.
    setUndo(1);
    // Turning undo on afterwards does not recover the earlier call, so this undo gets the plain
    // refusal.
    model.undo();
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("showError")).back(), u"UNDOできません");
    EXPECT_EQ(list.size(), 4);
}

} // namespace
