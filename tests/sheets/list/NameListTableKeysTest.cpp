/*
 * Tests the name-list table's single-letter row keys and the list operations behind them. It
 * checks the selected row, the names, the favourites and the status messages after each change. A
 * parameterised suite runs one key from a set starting selection on a fresh five-name table. The
 * tests that follow cover modifiers, an empty list, deletion at the end, duplicates, and the
 * countsChanged signal. That signal reports the name count, the favourite count and the selected
 * row counted from 1, and it must follow every kind of change, undo included.
 */
#include "ListTableFixture.h"
#include "list/MarkCriteria.h"
#include "settings/Settings.h"
#include "support/CaseNames.h"

#include <QSignalSpy>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// One key press from a starting selection, and everything expected after it.
struct KeyCase
{
    const char *name;
    Qt::Key key;
    // Also -1 after the press when no row is selected.
    int selectedBefore; // -1: none
    int selectedAfter;
    QStringList namesAfter;
    // What the status line was told, in order; none where the list operation reports for itself.
    std::optional<QStringList> statusTexts;
    QStringList favouritesAfter;
};

// Gives gtest the case name to print instead of raw bytes.
void PrintTo(const KeyCase &c, std::ostream *out)
{
    *out << c.name;
}

// The names and favourites of fiveNames, in list order.
const QStringList ALL = {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("浩之"),
                         QStringLiteral("広")};
const QStringList FAVOURITES = {QStringLiteral("浩"), QStringLiteral("広")};

class KeyActions : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(KeyActions, RunTheirRowActions)
{
    const KeyCase &c = GetParam();
    const ListFixture::Characters characters;
    ShownTable shown(fiveNames(characters));
    shown.table.changeSelection(c.selectedBefore);
    FakeFeedback feedback;

    shown.press(c.key);

    EXPECT_EQ(shown.table.selectedRow(), c.selectedAfter);
    EXPECT_EQ(shown.names(), c.namesAfter);
    // nullopt skips the check. An empty list means no message, and a list holding one empty string
    // means the status line was cleared once.
    if (c.statusTexts) {
        EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")), *c.statusTexts);
    }
    EXPECT_EQ(ListFixture::favouriteNames(shown.list), c.favouritesAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NameListTable, KeyActions,
    ::testing::Values(
        KeyCase{"TopSelectsTheFirstRow", Qt::Key_T, 3, 0, ALL, QStringList{QString()}, FAVOURITES},
        KeyCase{"EndSelectsTheLastRow", Qt::Key_E, 0, 4, ALL, QStringList{QString()}, FAVOURITES},
        KeyCase{"PrevOnTheFirstRowDoesNothing", Qt::Key_P, 0, 0, ALL, QStringList(), FAVOURITES},
        KeyCase{"PrevSelectsTheRowAbove", Qt::Key_P, 2, 1, ALL, QStringList{QString()}, FAVOURITES},
        KeyCase{"NextWithoutSelectionStartsAtTheTopQuietly", Qt::Key_N, -1, 0, ALL, QStringList(), FAVOURITES},
        KeyCase{"NextSelectsTheRowBelow", Qt::Key_N, 1, 2, ALL, QStringList{QString()}, FAVOURITES},
        KeyCase{"NextOnTheLastRowDoesNothing", Qt::Key_N, 4, 4, ALL, QStringList(), FAVOURITES},
        KeyCase{"CheckMakesAFavourite", Qt::Key_C, 1, 1, ALL, QStringList{QStringLiteral("雪(ゆき)をお気に入りに追加しました")},
                {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("広")}},
        KeyCase{"CheckClearsAFavourite", Qt::Key_C, 0, 0, ALL, QStringList{QStringLiteral("浩(ひろ)をお気に入りから削除しました")}, {QStringLiteral("広")}},
        KeyCase{"CheckWithoutSelectionDoesNothing", Qt::Key_C, -1, -1, ALL, QStringList(), FAVOURITES},
        KeyCase{"DeleteRemovesTheRowAndSelectsTheNext", Qt::Key_D, 1, 1,
                {QStringLiteral("浩"), QStringLiteral("美"), QStringLiteral("浩之"), QStringLiteral("広")}, QStringList{QStringLiteral("雪(ゆき)を削除しました")}, FAVOURITES},
        KeyCase{"DeleteOnTheLastRowLeavesNoSelection", Qt::Key_D, 4, -1,
                {QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("浩之")}, QStringList{QStringLiteral("広(ひろ)を削除しました")}, {QStringLiteral("浩")}},
        KeyCase{"XKeepsOnlyTheFavourites", Qt::Key_X, 2, -1, FAVOURITES, std::nullopt, FAVOURITES},
        KeyCase{"SDeletesTheFavourites", Qt::Key_S, 2, 2, {QStringLiteral("雪"), QStringLiteral("美"), QStringLiteral("浩之")}, std::nullopt, {}},
        // The view would jump to the next row whose favourite cell reads "false".
        KeyCase{"ALetterWithoutActionDoesNotJump", Qt::Key_F, 0, 0, ALL, QStringList(), FAVOURITES}),
    PrintedCaseName());
// clang-format on

TEST(NameListTableKeys, ARowActionKeyWithAModifierDoesNothing)
{
    const ListFixture::Characters characters;
    ShownTable shown(fiveNames(characters));
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        // The selection is reset on each pass, so a key that wrongly acted under one modifier
        // would show in that pass.
        shown.table.changeSelection(2);
        shown.press(Qt::Key_T, modifier);
        shown.press(Qt::Key_D, modifier);
        EXPECT_EQ(shown.table.selectedRow(), 2);
        EXPECT_EQ(shown.names(), ALL);
    }
}

TEST(NameListTableKeys, EndOnAnEmptyListSelectsNothing)
{
    ShownTable shown{NameListSheet()};
    shown.press(Qt::Key_E);
    EXPECT_EQ(shown.table.selectedRow(), -1);
}

TEST(NameListTableKeys, ASecondDeleteAfterTheLastRowDoesNothing)
{
    const ListFixture::Characters characters;
    ShownTable shown(fiveNames(characters));
    shown.table.changeSelection(4);
    shown.press(Qt::Key_D);
    // The first delete clears the selection, so the second has no row to act on.
    shown.press(Qt::Key_D);
    EXPECT_EQ(shown.list.size(), 4);
}

TEST(NameListTableKeys, MDeletesTheDuplicateNames)
{
    const ListFixture::Characters characters;
    NameListSheet names = fiveNames(characters);
    ListFixture::append(names, characters.tanaka, {{&characters.yuki}}, Sex::FEMALE);
    ShownTable shown(std::move(names));
    shown.press(Qt::Key_M);
    // Only which names remain is checked, because removing duplicates can change the order.
    QStringList left = shown.names();
    left.sort();
    QStringList expected = ALL;
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(NameListTableKeys, ListOperationsKeepTheSelectedPosition)
{
    const ListFixture::Characters characters;
    ShownTable shown(fiveNames(characters));
    shown.table.changeSelection(1);
    shown.table.rowAction(NameListTable::CHECK_ALL)->trigger();
    EXPECT_EQ(ListFixture::favouriteNames(shown.list), ALL);
    EXPECT_EQ(shown.table.selectedRow(), 1);
    shown.table.rowAction(NameListTable::UNCHECK_ALL)->trigger();
    EXPECT_TRUE(shown.list.getFavourites().empty());
    // A deletion resets the model, which forgets its selection; the table puts the position back.
    shown.table.changeSelection(2);
    shown.table.rowAction(NameListTable::SAME_ROWS_DELETE)->trigger();
    // UNCHECK_ALL left no favourites, so deleting the unchecked names empties the list and no
    // position is left to restore.
    shown.table.rowAction(NameListTable::NO_CHECK_DELETE)->trigger();
    EXPECT_EQ(shown.list.size(), 0);
    EXPECT_EQ(shown.table.selectedRow(), -1);
}

TEST(NameListTableKeys, EverySelectionChangeTellsTheListenersAndTheCounts)
{
    const ListFixture::Characters characters;
    ShownTable shown(fiveNames(characters));
    QSignalSpy events(&shown.table, &NameListTable::sheetSelectionChanged);
    QSignalSpy counts(&shown.table, &NameListTable::countsChanged);
    shown.press(Qt::Key_N);
    shown.press(Qt::Key_N);
    // The first N selects row 0 from no selection and the second selects row 1, giving one event
    // each.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.at(1).at(0).value<ListSheetEvent>().getSource(), &shown.table);
    ASSERT_FALSE(counts.isEmpty());
    // Five names, two favourites, and row 1 shown as 2 because the row is counted from 1.
    EXPECT_EQ(counts.last(), (QVariantList{5, 2, 2}));
    shown.press(Qt::Key_C);
    EXPECT_EQ(counts.last(), (QVariantList{5, 3, 2}));
}

TEST(NameListTableKeys, TheFavouriteCountFollowsEveryChangeAndUndo)
{
    const ListFixture::Characters characters;
    FakeFeedback feedback;
    ShownTable shown(fiveNames(characters));
    NameListTableModel &model = shown.model;
    // Undo is enabled only for this test and switched off again at the end.
    Settings::getInstance().put(SettingKey::DOUNDO, 1);
    QSignalSpy counts(&shown.table, &NameListTable::countsChanged);
    struct Step
    {
        const char *label;
        std::function<void()> change;
        int selectedRow;
        QVariantList expected; // names, favourites, selected row counted from 1
    };
    const Step steps[] = {
        {"nothing changed", [] {}, 1, {5, 2, 2}},
        {"雪 made a favourite", [&] { model.toggleFavourite(1); }, 2, {5, 3, 3}},
        {"the favourite 浩 deleted", [&] { model.removeRow(0); }, 0, {4, 2, 1}},
        {"all made favourites",
         [&] {
             // Saves the state before FAVOURITE_ALL, which undo restores later.
             model.saveUndoSnapshot();
             model.applyListOperation(NameListSheet::FAVOURITE_ALL);
         },
         1,
         {4, 4, 2}},
        {"浩之 marked and no longer a favourite",
         [&] {
             // Clears the favourite of every name containing 浩. Only 浩之 remains of those, so the
             // count goes from 4 to 3.
             model.markByText(QStringLiteral("浩"), MarkCriteria::TextMode::CHARACTER_CONTAINED,
                              NameListSheet::Action::CLEAR_FAVOURITE);
         },
         2,
         {4, 3, 3}},
        {"undone", [&] { model.undo(); }, 0, {4, 2, 1}},
        {"the favourite 雪 copied within the list", [&] { model.insertRecordAt(model.getRecord(0), 4); }, 4, {5, 3, 5}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.label);
        step.change();
        shown.table.changeSelection(step.selectedRow);
        ASSERT_FALSE(counts.isEmpty());
        EXPECT_EQ(counts.last(), step.expected);
    }
    Settings::getInstance().put(SettingKey::DOUNDO, 0);
}

} // namespace
