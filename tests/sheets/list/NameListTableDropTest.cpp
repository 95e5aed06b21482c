/*
 * Tests dragging name rows between and within shown name-list tables by sending the drag events a
 * windowing system would deliver to the table's viewport. A payload is built by selecting a row in
 * a source table and wrapping its record. drop and hovers then send a drag-enter followed by a
 * drop or a drag-move, and report whether the target accepted. Records are shared pointers, so a
 * copy puts the same record on two rows and a favourite change shows on both. The tests also cover
 * refusals: a full list, a busy model, a link action, a spot below the last row, and payloads that
 * did not come from the program.
 */
#include "ListTableFixture.h"

#include "sheets/list/NameRowTransferable.h"

#include <QDropEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drops the payload on the row of the target table as the windowing system delivers a drop.
bool drop(ShownTable &target, const QMimeData &payload, Qt::DropAction action, int row)
{
    // A row past the end has no cell to aim at, so the drop lands two pixels above the viewport's
    // bottom edge, below every row. With five rows, row 5 lands there.
    const QPoint at = row < target.model.rowCount() ? target.centreOf(row)
                                                    : QPoint(10, target.table.viewport()->height() - 2);
    // Ctrl is held for a copy, as a user does, so the table sees the same modifiers a real copy
    // drag carries.
    const Qt::KeyboardModifiers modifiers = action == Qt::CopyAction ? Qt::ControlModifier : Qt::NoModifier;
    // The drag-enter comes first because a window only gets a drop after its drag-enter, and the
    // view acts on the drop only after that.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &payload, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target.table.viewport(), &enter);
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &payload, Qt::LeftButton, modifiers);
    event.setDropAction(action);
    QCoreApplication::sendEvent(target.table.viewport(), &event);
    return event.isAccepted();
}

// Moves a drag over the row as the windowing system does; true when the table shows it would take the drop.
bool hovers(ShownTable &target, const QMimeData &payload, Qt::DropAction action, int row)
{
    const QPoint at = target.centreOf(row);
    const Qt::KeyboardModifiers modifiers = action == Qt::CopyAction ? Qt::ControlModifier : Qt::NoModifier;
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &payload, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target.table.viewport(), &enter);
    QDragMoveEvent event(at, Qt::CopyAction | Qt::MoveAction, &payload, Qt::LeftButton, modifiers);
    event.setDropAction(action);
    QCoreApplication::sendEvent(target.table.viewport(), &event);
    return event.isAccepted();
}

// The selection must be set before getSelectedRecord is read, or the payload would carry a record
// other than the one at row.
NameRowTransferable dragged(ShownTable &source, int row)
{
    source.table.changeSelection(row);
    return NameRowTransferable(&source.table, source.table.getSelectedRecord(), row);
}

class NameListTableDrop : public ::testing::Test
{
protected:
    // Declared before the tables because each table's names are built from these characters.
    const ListFixture::Characters c;
    ShownTable left{fiveNames(c)};
    ShownTable right{fiveNames(c)};
};

TEST_F(NameListTableDrop, AMoveWithinTheTableInsertsAtTheRowCountedBeforeTheRemoval)
{
    // Row 0 (浩) dropped on row 3 ends at index 3 of the new list, after 浩之: 雪, 美, 浩之, 浩, 広.
    EXPECT_TRUE(drop(left, dragged(left, 0), Qt::MoveAction, 3));
    EXPECT_EQ(left.names(), (QStringList{QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("浩之"),
                                         QStringLiteral("浩"), QStringLiteral("広")}));
}

TEST_F(NameListTableDrop, AMoveBetweenTablesTakesTheRecordOutOnce)
{
    // The record moves as the same pointer, not as an equal copy.
    const NameRecordPtr record = left.list.getRecord(1);
    EXPECT_TRUE(drop(right, dragged(left, 1), Qt::MoveAction, 0));
    EXPECT_EQ(left.names(),
              (QStringList{QStringLiteral("浩"), QStringLiteral("美"), QStringLiteral("浩之"), QStringLiteral("広")}));
    EXPECT_EQ(right.list.size(), 6);
    EXPECT_EQ(right.list.getRecord(0), record);
}

TEST_F(NameListTableDrop, ACopySharesTheRecordSoAFavouriteShowsInBothTables)
{
    EXPECT_TRUE(drop(right, dragged(left, 1), Qt::CopyAction, 2));
    ASSERT_EQ(left.list.size(), 5);
    ASSERT_EQ(right.list.getRecord(2), left.list.getRecord(1));

    right.table.changeSelection(2);
    right.press(Qt::Key_C);
    // The left model reads the shared record, so the favourite set through the right table shows
    // as checked in left's column 0.
    EXPECT_EQ(left.model.data(left.model.index(1, 0), Qt::CheckStateRole), Qt::Checked);
}

// A Ctrl copy within one list puts the same record on a second row, a ticked favourite here. Every
// removal and move after it takes the rows it acts on and no other row of that record.
TEST_F(NameListTableDrop, ACopyWithinTheListStaysWhenItsOtherRowIsRemovedOrMoved)
{
    // Each case starts from a fresh table where the favourite 浩 was Ctrl-copied from row 0 to row
    // 2, giving 浩, 雪, 浩, 美, 浩之, 広.
    const struct
    {
        const char *what;
        std::function<void(ShownTable &)> act;
        QStringList namesAfter;
    } cases[] = {
        {"M: the duplicate names",
         [](ShownTable &t) { t.press(Qt::Key_M); },
         {QStringLiteral("浩之"), QStringLiteral("浩"), QStringLiteral("広"), QStringLiteral("美"),
          QStringLiteral("雪")}},
        {"D on the copy",
         [](ShownTable &t) {
             // Row 2 is the copy; deleting it leaves the original 浩 at row 0.
             t.table.changeSelection(2);
             t.press(Qt::Key_D);
         },
         {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("浩之"),
          QStringLiteral("広")}},
        {"D on the first row",
         [](ShownTable &t) {
             t.table.changeSelection(0);
             t.press(Qt::Key_D);
         },
         {QStringLiteral("雪"), QStringLiteral("浩"), QStringLiteral("美"), QStringLiteral("浩之"),
          QStringLiteral("広")}},
        {"a move of the copy to the last row",
         [](ShownTable &t) { EXPECT_TRUE(drop(t, dragged(t, 2), Qt::MoveAction, 5)); },
         {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("浩之"),
          QStringLiteral("広"), QStringLiteral("浩")}},
        {"a move of the first row below the copy",
         [](ShownTable &t) { EXPECT_TRUE(drop(t, dragged(t, 0), Qt::MoveAction, 3)); },
         {QStringLiteral("雪"), QStringLiteral("浩"), QStringLiteral("美"), QStringLiteral("浩"),
          QStringLiteral("浩之"), QStringLiteral("広")}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.what);
        ShownTable shown{fiveNames(c)};
        ASSERT_TRUE(drop(shown, dragged(shown, 0), Qt::CopyAction, 2));
        ASSERT_EQ(shown.names(), (QStringList{QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("浩"),
                                              QStringLiteral("美"), QStringLiteral("浩之"), QStringLiteral("広")}));
        ASSERT_TRUE(shown.list.getRecord(0)->getFavourite());

        each.act(shown);
        EXPECT_EQ(shown.names(), each.namesAfter);
        EXPECT_EQ(shown.model.rowCount(), shown.list.size());
        // Both 浩 rows hold one record, so the favourite count of 浩 must equal the number of 浩 rows
        // left. Removing one row must not clear the favourite on the other.
        EXPECT_EQ(ListFixture::favouriteNames(shown.list).count(QStringLiteral("浩")),
                  each.namesAfter.count(QStringLiteral("浩")));
    }
}

TEST_F(NameListTableDrop, RefusedDropsChangeNeitherList)
{
    // A payload with no record is refused, as are a link action, a spot below the last row and
    // plain text.
    const NameRowTransferable withoutRecord(&left.table, nullptr);
    EXPECT_FALSE(drop(right, withoutRecord, Qt::MoveAction, 0));
    EXPECT_FALSE(drop(right, dragged(left, 1), Qt::LinkAction, 0));
    // Below the last row there is no row to drop on.
    EXPECT_FALSE(drop(right, dragged(left, 1), Qt::MoveAction, 5));
    QMimeData foreign;
    foreign.setText(QStringLiteral("浩"));
    EXPECT_FALSE(drop(right, foreign, Qt::CopyAction, 0));
    EXPECT_EQ(left.list.size(), 5);
    EXPECT_EQ(right.list.size(), 5);
}

TEST_F(NameListTableDrop, AFullListTakesNoNameFromAnotherList)
{
    NameListSheet full;
    // Fills the list to exactly CAPACITY names.
    for (int i = 0; i < NameListSheet::CAPACITY; ++i)
        ListFixture::append(full, c.tanaka, {{&c.mi}});
    ShownTable target(std::move(full));
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction}) {
        EXPECT_FALSE(drop(target, dragged(left, 1), action, 0));
        EXPECT_EQ(target.list.size(), NameListSheet::CAPACITY);
        EXPECT_EQ(left.list.size(), 5);
    }
    // Moving within the full list leaves its size as it was.
    EXPECT_TRUE(drop(target, dragged(target, 0), Qt::MoveAction, 2));
    EXPECT_EQ(target.list.size(), NameListSheet::CAPACITY);
}

TEST_F(NameListTableDrop, AFullListShowsTheRefusalBeforeTheDrop)
{
    NameListSheet full;
    for (int i = 0; i < NameListSheet::CAPACITY; ++i)
        ListFixture::append(full, c.tanaka, {{&c.mi}});
    ShownTable target(std::move(full));
    // The refusal already shows on drag-move, before any drop, and a move within the full list is
    // still offered.
    EXPECT_FALSE(hovers(target, dragged(left, 1), Qt::CopyAction, 0));
    EXPECT_FALSE(hovers(target, dragged(left, 1), Qt::MoveAction, 0));
    EXPECT_TRUE(hovers(target, dragged(target, 0), Qt::MoveAction, 2));
    EXPECT_TRUE(hovers(right, dragged(left, 1), Qt::CopyAction, 0));
}

TEST_F(NameListTableDrop, TheDroppedNameIsSelectedWhereItLandedAndItsOldListKeepsThePosition)
{
    EXPECT_TRUE(drop(left, dragged(left, 0), Qt::MoveAction, 3));
    EXPECT_EQ(left.table.selectedRow(), 3);

    right.table.changeSelection(4);
    EXPECT_TRUE(drop(right, dragged(left, 1), Qt::MoveAction, 2));
    EXPECT_EQ(right.table.selectedRow(), 2);
    EXPECT_EQ(right.table.getSelectedRecord(), right.list.getRecord(2));
    // The left table keeps its selected position, row 1, which now holds 美 after 雪 moved out.
    EXPECT_EQ(left.table.selectedRow(), 1);
}

TEST_F(NameListTableDrop, AListThatIsBeingFilledNeitherTakesNorGivesNames)
{
    // A search fills its list with the model busy and tells the table once at the end.
    right.model.setBusy(true);
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction})
        EXPECT_FALSE(drop(right, dragged(left, 1), action, 0));
    // A busy list also refuses to give: a move out of it is not taken by the other table.
    EXPECT_FALSE(drop(left, dragged(right, 1), Qt::MoveAction, 0));
    EXPECT_EQ(right.list.size(), 5);
    EXPECT_EQ(left.list.size(), 5);
    // Clears the busy flag so the table is left as it was.
    right.model.setBusy(false);
}

TEST_F(NameListTableDrop, OnlyTheProgramsOwnRowsAreAcceptedWhileDragging)
{
    const NameRowTransferable payload = dragged(left, 0);
    QMimeData foreign;
    // Carries the program's own MIME type but no record; only a payload made from a row is
    // accepted.
    foreign.setData(NameRowTransferable::mimeType(), QByteArray());
    for (const QMimeData *data : std::initializer_list<const QMimeData *>{&payload, &foreign}) {
        QDragEnterEvent event(right.centreOf(0), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(right.table.viewport(), &event);
        EXPECT_EQ(event.isAccepted(), data == &payload);
    }
}

} // namespace
