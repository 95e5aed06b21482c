/*
 * Checks that a snapshot taken from a NameListSheet and handed back to restoreFrom returns the
 * list to what it showed before, whatever commands ran in between. mixedList builds one six-row
 * list with mixed flags. commands() holds labelled commands that each change that list. rowsOf
 * reduces a list to plain Row values so that two states can be compared. The tests take the
 * snapshot, run commands, restore, and compare rows, and the last test also compares the record
 * pointers themselves.
 */
#include "list/NameListSnapshot.h"

#include "list/MarkCriteria.h"
#include "list/NameListSheet.h"

#include "ListFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace ListFixture;

namespace {

// One row as the user can tell it apart: the name and the three flags of its record.
struct Row
{
    QString name;
    bool favourite;
    bool newName;
    bool marked;
    bool operator==(const Row &) const = default;
};

// Compares rows by their visible text and flags only, so a restore that built equal copies would
// still pass here; the last test checks record identity.
std::vector<Row> rowsOf(const NameListSheet &list)
{
    std::vector<Row> rows;
    for (const NameRecordPtr &record : list)
        rows.push_back({record->getGivenName(), record->getFavourite(), record->isNewName(), record->isMarked()});
    return rows;
}

std::ostream &operator<<(std::ostream &out, const Row &row)
{
    // Lets gtest print a Row when two row vectors differ.
    return out << row.name.toStdString() << (row.favourite ? " ☑" : " ☐") << (row.newName ? " new" : "")
               << (row.marked ? " marked" : "");
}

// Six rows whose flags differ: 浩 twice as two records (a name found twice) and 雪 twice as one
// record (a name copied within the list by a drag), favourites, marks and names no longer new.
NameListSheet mixedList(const Characters &c)
{
    // Traced rows after these steps: 0 浩 (favourite), 1 雪, 2 美 (favourite), 3 雪 (the same record
    // as row 1), 4 浩 (marked), 5 the two-character name; because rows 1 and 3 share one record, a
    // flag changed through either shows on both.
    NameListSheet list;
    append(list, c.tanaka, {{&c.hiro}, {&c.yuki}, {&c.mi}, {&c.hiro}, {&c.kou, &c.shi}});
    list.insertNameAt(list.getRecord(1), 3);
    list.setFavouriteAt(true, 0);
    list.setFavouriteAt(true, 2);
    list.getRecord(4)->setMarked(true);
    list.clearNewFlagFrom(3);
    return list;
}

using Command = std::function<void(NameListSheet &)>;

struct Case
{
    const char *label;
    Command command;
};

// The count that markByText returns is ignored by every caller.
int markByCharacter(NameListSheet &list, const QString &text, NameListSheet::Action action)
{
    return list.markByText(text, MarkCriteria::TextMode::CHARACTER_CONTAINED, action);
}

const std::vector<Case> &commands()
{
    // Static so that the "a search adds a name" lambda can use it without a capture, and so that
    // its entries outlive every list built from the cases.
    static const Characters c;
    // Every command must change the rows of mixedList, or the ASSERT_NE in the first test stops
    // that test.
    static const std::vector<Case> cases = {
        {"sort by reading, descending", [](NameListSheet &list) { list.sortRecords(NameListColumn::READING, true); }},
        {"sort by favourite", [](NameListSheet &list) { list.sortRecords(NameListColumn::FAVOURITE, false); }},
        {"mark 美, move to head",
         [](NameListSheet &list) { markByCharacter(list, QStringLiteral("美"), NameListSheet::Action::MOVE_TO_HEAD); }},
        {"mark 雪, favourite and move to head",
         [](NameListSheet &list) {
             markByCharacter(list, QStringLiteral("雪"), NameListSheet::Action::FAVOURITE_AND_MOVE_TO_HEAD);
         }},
        {"mark 浩, remove",
         [](NameListSheet &list) { markByCharacter(list, QStringLiteral("浩"), NameListSheet::Action::REMOVE); }},
        {"mark 雪, favourite",
         [](NameListSheet &list) {
             markByCharacter(list, QStringLiteral("雪"), NameListSheet::Action::SET_FAVOURITE);
         }},
        {"mark 浩, no favourite",
         [](NameListSheet &list) {
             markByCharacter(list, QStringLiteral("浩"), NameListSheet::Action::CLEAR_FAVOURITE);
         }},
        {"remove duplicates", [](NameListSheet &list) { list.applyListOperation(NameListSheet::REMOVE_DUPLICATES); }},
        {"remove favourites", [](NameListSheet &list) { list.applyListOperation(NameListSheet::REMOVE_FAVOURITES); }},
        {"remove the others",
         [](NameListSheet &list) { list.applyListOperation(NameListSheet::REMOVE_NON_FAVOURITES); }},
        {"favourite all", [](NameListSheet &list) { list.applyListOperation(NameListSheet::FAVOURITE_ALL); }},
        {"no favourites", [](NameListSheet &list) { list.applyListOperation(NameListSheet::UNFAVOURITE_ALL); }},
        {"toggle a favourite on its record", [](NameListSheet &list) { list.getRecord(3)->toggleFavourite(); }},
        {"set a favourite by position", [](NameListSheet &list) { list.setFavouriteAt(true, 5); }},
        {"clear the marks", [](NameListSheet &list) { list.clearMarks(); }},
        {"clear the new flags", [](NameListSheet &list) { list.clearNewFlagFrom(1); }},
        {"delete rows", [](NameListSheet &list) { list.removeRows(1, 2); }},
        {"drag a row within the list",
         [](NameListSheet &list) {
             // The record is kept in dragged before its row is removed, then put back four places
             // on, as a drag within the table does.
             const NameRecordPtr dragged = list.getRecord(0);
             list.removeRows(0, 1);
             list.insertNameAt(dragged, 4);
         }},
        {"copy a row within the list", [](NameListSheet &list) { list.insertNameAt(list.getRecord(2), 0); }},
        {"a search adds a name",
         [](NameListSheet &list) { list.addName(c.nakata, {&c.hiroWide}, Sex::FEMALE, CountingMethod::OLD_FORM); }},
        {"a search gives up its names", [](NameListSheet &list) { list.removeLeading(2); }},
        {"several commands",
         [](NameListSheet &list) {
             // Several changes under one snapshot, so a single restore must undo all of them
             // together.
             list.applyListOperation(NameListSheet::FAVOURITE_ALL);
             list.sortRecords(NameListColumn::GIVEN_NAME, false);
             markByCharacter(list, QStringLiteral("雪"), NameListSheet::Action::REMOVE);
             list.getRecord(0)->setNewName(false);
         }},
    };
    return cases;
}

TEST(NameListSnapshot, RestoreUndoesEveryCommandExactly)
{
    const Characters c;
    for (const Case &test : commands()) {
        SCOPED_TRACE(test.label);
        NameListSheet list = mixedList(c);
        const std::vector<Row> before = rowsOf(list);
        // The snapshot is taken before the command, and the command is always run on a fresh
        // mixedList.
        const NameListSnapshot snapshot = list.snapshot();
        test.command(list);
        // Without this check, a command that did nothing would pass the restore check trivially.
        ASSERT_NE(rowsOf(list), before) << "the command changes nothing";
        list.restoreFrom(snapshot);
        EXPECT_EQ(rowsOf(list), before);
    }
}

TEST(NameListSnapshot, SnapshotsOfOneListRestoreInTurnAndAgain)
{
    const Characters c;
    const std::vector<Case> &all = commands();
    for (std::size_t first = 0; first < all.size(); ++first) {
        // Picks a partner command: with 22 cases, first 0 pairs with case 3 and first 1 with case
        // 10, and because 7 and 22 share no factor, each case is the second exactly once.
        const Case &second = all[(first * 7 + 3) % all.size()];
        SCOPED_TRACE(std::string(all[first].label) + " then " + second.label);
        NameListSheet list = mixedList(c);
        const std::vector<Row> original = rowsOf(list);
        const NameListSnapshot older = list.snapshot();
        all[first].command(list);
        const std::vector<Row> between = rowsOf(list);
        const NameListSnapshot newer = list.snapshot();
        second.command(list);

        // Restores the newer snapshot first and then the older one, so snapshots must not depend
        // on being restored in the order they were taken.
        list.restoreFrom(newer);
        EXPECT_EQ(rowsOf(list), between);
        list.restoreFrom(older);
        EXPECT_EQ(rowsOf(list), original);
        // A snapshot taken back stays in its slot and may be restored once more.
        second.command(list);
        list.restoreFrom(newer);
        EXPECT_EQ(rowsOf(list), between);
    }
}

TEST(NameListSnapshot, RestoredRowsAreTheRecordsTheListShowedBefore)
{
    // A judgement page and the table's selection hold a list's records: after undo they still refer
    // to the names in the list, and a name copied within the list is still one record on two rows.
    const Characters c;
    NameListSheet list = mixedList(c);
    // Copies the record pointers, not their contents, so the comparison below checks identity.
    const std::vector<NameRecordPtr> shown(list.begin(), list.end());
    const NameListSnapshot snapshot = list.snapshot();
    list.applyListOperation(NameListSheet::REMOVE_DUPLICATES);
    list.sortRecords(NameListColumn::READING, true);
    list.restoreFrom(snapshot);
    EXPECT_EQ(std::vector<NameRecordPtr>(list.begin(), list.end()), shown);
    // Rows 1 and 3 were one record in mixedList, and the restore must keep them one record rather
    // than two copies.
    EXPECT_EQ(list.getRecord(1), list.getRecord(3));
}

} // namespace
