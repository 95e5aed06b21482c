/*
 * Checks how the name list table is drawn and handled: which image each cell value picks, row
 * colours and rules, tooltips, fixed sizes, the list font setting, header sorting, text fitting,
 * header hints, the favourite check box and the right-click popup menu. Most tests build a
 * ShownTable from the fixture's five names. They then read pixels from a grab of the viewport, ask
 * the view for its geometry, or drive it with QTest mouse and event calls. Tests that change
 * NAMELIST_FONTSIZE put it back to 0, because the Settings instance is shared with every later
 * test. TableWithPopup builds a longer list and opens the popup with a synthetic context-menu
 * event.
 */
#include "ListTableFixture.h"
#include "support/CaseNames.h"

#include "sheets/list/ListSheetPopupMenu.h"
#include "sheets/list/NameListCellDelegate.h"
#include "sheets/list/NameListCellRenderers.h"
#include "sheets/list/NameListHeaderView.h"
#include "settings/Settings.h"
#include "ui/UiUtil.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using NameListCellRenderers::imageFor;

// One expected result of imageFor: the column, the cell value, and the image path it must return,
// given as an ASCII string.
struct ImageCase
{
    NameListColumn column;
    int value;
    const char *image;
};

// gtest finds this overload by argument-dependent lookup in this unnamed namespace and uses it to
// name a failing case. The column is printed as its enum number, and the image path is left out.
void PrintTo(const ImageCase &c, std::ostream *out)
{
    *out << "column " << int(c.column) << " value " << c.value;
}

class CellImages : public ::testing::TestWithParam<ImageCase>
{
};

// The cases also cover values off the usual steps: HEAVEN at 10 and at -1 both expect the same
// image as OUTER at 6, SEX at -1 expects the male image as 1 does, and SCORE expects an empty
// path.
TEST_P(CellImages, FollowTheValue)
{
    const ImageCase &c = GetParam();
    EXPECT_EQ(imageFor(c.column, c.value), QString::fromLatin1(c.image));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    NameListTable, CellImages,
    ::testing::Values(ImageCase{NameListColumn::HEAVEN, 0, "common/listsheet/daikyou.gif"},
                      ImageCase{NameListColumn::PERSON, 1, "common/listsheet/daikyou.gif"},
                      ImageCase{NameListColumn::EARTH, 4, "common/listsheet/kyou.gif"},
                      ImageCase{NameListColumn::OUTER, 6, "common/listsheet/syoukichi.gif"},
                      ImageCase{NameListColumn::TOTAL, 7, "common/listsheet/chukichi.gif"},
                      ImageCase{NameListColumn::HEAVEN_PERSON, 8, "common/listsheet/kichi.gif"},
                      ImageCase{NameListColumn::PERSON_EARTH, 9, "common/listsheet/daikichi.gif"},
                      ImageCase{NameListColumn::HEAVEN, 10, "common/listsheet/syoukichi.gif"},
                      ImageCase{NameListColumn::HEAVEN, -1, "common/listsheet/syoukichi.gif"},
                      ImageCase{NameListColumn::YIN_YANG, 1, "common/listsheet/inyou_good.gif"},
                      ImageCase{NameListColumn::YIN_YANG, 0, "common/listsheet/inyou_bad.gif"},
                      ImageCase{NameListColumn::SEX, 1, "common/listsheet/male.gif"},
                      ImageCase{NameListColumn::SEX, 0, "common/listsheet/female.gif"},
                      ImageCase{NameListColumn::SEX, -1, "common/listsheet/male.gif"},
                      ImageCase{NameListColumn::COUNTING_METHOD, 1, "common/listsheet/sinji.gif"},
                      ImageCase{NameListColumn::COUNTING_METHOD, 2, "common/listsheet/honji.gif"},
                      ImageCase{NameListColumn::SCORE, 80, ""}),
    PrintedCaseName());
// clang-format on

TEST(NameListTableView, RowsAreColouredByTheirState)
{
    // A default NameRecord counts as a new name: fresh is left as constructed and expects the
    // pink, so plain has to clear that flag to get white.
    NameRecord plain;
    plain.setNewName(false);
    NameRecord fresh;
    NameRecord favourite;
    favourite.setFavourite(true);
    using NameListCellRenderers::rowBackground;
    EXPECT_EQ(rowBackground(plain, false), QColor(255, 255, 255));
    EXPECT_EQ(rowBackground(fresh, false), QColor(255, 204, 238));
    EXPECT_EQ(rowBackground(favourite, false), QColor(221, 221, 221));
    // The second argument of rowBackground is the selected state, and it outranks the favourite
    // grey: the same favourite record turns from grey to yellow.
    EXPECT_EQ(rowBackground(favourite, true), QColor(255, 255, 0));
}

TEST(NameListTableView, TheSelectedRowIsPaintedYellow)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    // Row 1 is one of the pink rows a search added, and row 0 is a favourite, so the two samples
    // tell selection yellow apart from favourite grey.
    shown.table.changeSelection(1);
    const QImage picture = shown.table.viewport()->grab().toImage();
    // The sample point is two pixels inside the cell's top-left corner, clear of the rule along
    // the row's bottom edge.
    const QPoint inSelectedRow = shown.table.visualRect(shown.model.index(1, 1)).topLeft() + QPoint(2, 2);
    const QPoint inFavouriteRow = shown.table.visualRect(shown.model.index(0, 1)).topLeft() + QPoint(2, 2);
    EXPECT_EQ(picture.pixelColor(inSelectedRow), QColor(255, 255, 0));
    EXPECT_EQ(picture.pixelColor(inFavouriteRow), QColor(221, 221, 221));
}

// Each row is ruled off along its bottom edge in a faint grey, and nothing stands between its columns: where two
// cells of a row meet, the row's own colour runs on.
TEST(NameListTableView, RowsAreRuledOffAndColumnsAreNot)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    const QImage picture = shown.table.viewport()->grab().toImage();
    // The rule colour is checked by its #rrggbb name, because QColor::name() drops alpha and gives
    // the same form for every sampled pixel.
    const QString rule = QStringLiteral("#eeeeee");
    const QString pink = QStringLiteral("#ffccee"); // rows 1 to 3: names a search added
    const QString grey = QStringLiteral("#dddddd"); // rows 0 and 4: favourites
    const auto colourAt = [&](int x, int y) { return picture.pixelColor(x, y).name(); };
    int columnsSeen = 0;
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const QString background = row == 0 || row == 4 ? grey : pink;
        const int top = shown.table.rowViewportPosition(row);
        const int bottom = top + shown.table.rowHeight(row) - 1;
        // The loop starts at column 1, so the favourite column is not sampled.
        for (int column = 1; column < NameListTableModel::COLUMNS; ++column) {
            SCOPED_TRACE(column);
            const int left = shown.table.columnViewportPosition(column);
            const int right = left + shown.table.columnWidth(column) - 1;
            // A column whose last pixel column is not inside the grab is cut off by the viewport,
            // so the scan stops there instead of sampling outside the image.
            if (right + 1 >= picture.width())
                break;
            // The count only grows in row 0, so it counts columns, not cells.
            columnsSeen += row == 0;
            // The middle of the row's last pixel line must be the rule colour.
            EXPECT_EQ(colourAt((left + right) / 2, bottom), rule);
            // The cell's last pixel column must still show the row colour, both near the top and
            // near the bottom. If a vertical grid line were drawn between columns, it would show
            // here.
            EXPECT_EQ(colourAt(right, top + 2), background);
            EXPECT_EQ(colourAt(right, bottom - 2), background);
        }
    }
    // This stops the test from passing with nothing checked when the viewport is too narrow: at
    // least eight columns must have fitted whole.
    EXPECT_GE(columnsSeen, 8);
}

TEST(NameListTableView, TheTooltipShowsTheGridTotalsAndTheStrokesOfEachCharacter)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    const NameRecordPtr record = shown.list.getRecord(3); // 田中 浩之, new forms: 5 4 / 10 3
    // The expected text gives the five grid totals, separated by full-width spaces. After a blank
    // line it gives each given-name character with its strokes (10 and 3) in a font one size
    // larger.
    const QString expected = QStringLiteral("<html>天格　9　人格　14　地格　13　外格　8　総格　22　<br><br>"
                                            "<font size=+1>浩　10画　之　3画　</font></html>");
    // Guards the fixture's grid numbers that the expected string is built on, so a change in the
    // calculator fails here with a clear cause.
    ASSERT_EQ(record->getGrid(0), 9);
    EXPECT_EQ(shown.table.tooltipTextAt(3), expected);
    // The fixture has five rows, 0 to 4, so both 5 and -1 are out of range and must give an empty
    // tooltip rather than fail.
    EXPECT_EQ(shown.table.tooltipTextAt(5), QString());
    EXPECT_EQ(shown.table.tooltipTextAt(-1), QString());
}

TEST(NameListTableView, RowsHaveAFixedHeightAndTheFavouriteColumnAFixedWidth)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    EXPECT_EQ(shown.table.rowHeight(0), 30);
    EXPECT_EQ(shown.table.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(shown.table.columnWidth(0), shown.table.favouriteColumnWidth());
    EXPECT_FALSE(shown.table.horizontalHeader()->sectionsMovable());
    // The scroll step is tied to the favourite column width: for a width of 20 it would be 10 * 20
    // + 10 = 210 pixels.
    EXPECT_EQ(shown.table.verticalScrollBar()->singleStep(), 10 * shown.table.favouriteColumnWidth() + 10);
}

TEST(NameListTableView, TheLargeListFontIsFourPointsLarger)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    auto *delegate = qobject_cast<NameListCellDelegate *>(shown.table.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    Settings::getInstance().put(SettingKey::NAMELIST_FONTSIZE, 0);
    // The delegate's font is read only after refreshRenderers, once the setting has been stored.
    shown.table.refreshRenderers();
    const int normal = delegate->cellFont().pointSize();
    Settings::getInstance().put(SettingKey::NAMELIST_FONTSIZE, 1);
    shown.table.refreshRenderers();
    EXPECT_EQ(delegate->cellFont().pointSize(), normal + 4);
    // Puts the shared setting back to normal so later tests start from size 0.
    Settings::getInstance().put(SettingKey::NAMELIST_FONTSIZE, 0);
}

TEST(NameListTableView, AHeaderClickSortsAndKeepsTheSelectedPosition)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    FakeFeedback feedback;
    shown.table.changeSelection(2);
    QHeaderView *header = shown.table.horizontalHeader();
    // Clicks the middle of header section 3 so that the click lands inside that section whatever
    // its width.
    const int x = header->sectionViewportPosition(3) + header->sectionSize(3) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    // One header click is expected to post exactly two status texts.
    EXPECT_EQ(feedback.messagesOf(QStringLiteral("setStatusText")).size(), 2);
    // This is the five given names in the fixture's starting order; after the sort the order must
    // differ.
    EXPECT_NE(shown.names(), (QStringList{QStringLiteral("浩"), QStringLiteral("雪"), QStringLiteral("美"),
                                          QStringLiteral("浩之"), QStringLiteral("広")}));
    // Row 2 stays selected by position, whatever record the sort moved there.
    EXPECT_EQ(shown.table.selectedRow(), 2);
}

TEST(NameListTableView, LongUsualNamesFitTheirCellsInBothListFonts)
{
    auto entry = [](int id, const char16_t *reading, const char16_t *character) {
        return KanjiEntry{id, 3, 3, QString::fromUtf16(reading), QString::fromUtf16(character), KanjiEntry::NAME_KANJI};
    };
    // add receives the addresses of these local arrays, so they must outlive the table built
    // below. They do, because both live to the end of the test.
    const KanjiEntry family[] = {entry(31, u"こ", u"小"), entry(32, u"ひ", u"比"), entry(33, u"るい", u"類"),
                                 entry(34, u"まき", u"巻")};
    const KanjiEntry katakana[] = {entry(41, u"え", u"エ"), entry(42, u"み", u"ミ"), entry(43, u"り", u"リ"),
                                   entry(44, u"あ", u"ア"), entry(45, u"な", u"ナ")};
    const KanjiEntry kanji[] = {entry(51, u"りゅう", u"竜"), entry(52, u"いち", u"一"), entry(53, u"ろう", u"郎")};
    FamilyNameEntry kohiruimaki;
    for (const KanjiEntry &e : family)
        kohiruimaki.add(&e);
    kohiruimaki.setReading(QStringLiteral("こひるいまき"));
    NameListSheet names;
    ListFixture::append(
        names, kohiruimaki,
        {{&katakana[0], &katakana[1], &katakana[2], &katakana[3], &katakana[4]}, {&kanji[0], &kanji[1], &kanji[2]}});
    ShownTable shown(std::move(names));
    auto *delegate = qobject_cast<NameListCellDelegate *>(shown.table.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Each font size, 0 then 1, is checked against the same column widths, so the widths must
    // leave room for the larger font.
    for (const int large : {0, 1}) {
        Settings::getInstance().put(SettingKey::NAMELIST_FONTSIZE, large);
        shown.table.refreshRenderers();
        const QFontMetrics metrics(delegate->cellFont());
        for (int row = 0; row < shown.model.rowCount(); ++row)
            for (const int column : {1, 2, 3}) {
                const QString text = shown.model.data(shown.model.index(row, column)).toString();
                SCOPED_TRACE(text.toStdString() + (large ? " large" : " normal"));
                // Each text in columns 1 to 3 must leave at least four pixels of its cell free.
                EXPECT_LE(metrics.horizontalAdvance(text), shown.table.columnWidth(column) - 4);
            }
    }
    Settings::getInstance().put(SettingKey::NAMELIST_FONTSIZE, 0);
}

TEST(NameListTableView, ATextLongerThanItsCellEndsInAnEllipsis)
{
    using NameListCellRenderers::fittedText;
    const QFont font = UiUtil::applicationFont(12);
    // An 80-pixel width is too narrow for this ten-kana reading, so fittedText must shorten it to
    // something that ends in an ellipsis and still fits.
    const QString shown = fittedText(QStringLiteral("にじゅうさんかいどう"), font, 80);
    EXPECT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), 80);
    // A text that already fits comes back unchanged, with no ellipsis added.
    EXPECT_EQ(fittedText(QStringLiteral("ゆき"), font, 80), QStringLiteral("ゆき"));
}

TEST(NameListTableView, TheHeaderExplainsTheColumnUnderThePointer)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    QSignalSpy hints(&shown.table, &NameListTable::hoverHintRequested);
    QHeaderView *header = shown.table.horizontalHeader();
    // Five pixels into section 6, so the pointer is inside that section and not on its boundary.
    const int x = header->sectionViewportPosition(6) + 5;
    QTest::mouseMove(header->viewport(), QPoint(x, 5));
    ASSERT_FALSE(hints.isEmpty());
    // The hint for a hovered section is the model's tooltip-role header data for that column.
    EXPECT_EQ(hints.last().at(0).toString(), shown.model.headerData(6, Qt::Horizontal, Qt::ToolTipRole).toString());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(header->viewport(), &leave);
    // After the pointer leaves, the header sends a near-empty hint to clear the earlier one,
    // instead of sending nothing.
    EXPECT_EQ(hints.last().at(0).toString(), QStringLiteral("<html><div width=\"5\">&nbsp;&nbsp;&nbsp;</div></html>"));
}

TEST(NameListTableView, ClickingTheCheckBoxTogglesTheFavourite)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    // Row 1 starts as a non-favourite, and a click in the centre of its column-0 cell sets the
    // flag on the record in the list, not only in the view.
    QTest::mouseClick(shown.table.viewport(), Qt::LeftButton, Qt::NoModifier, shown.centreOf(1, 0));
    EXPECT_TRUE(shown.list.getRecord(1)->getFavourite());
}

} // namespace

TEST(NameListTableView, ARightClickOpensThePopupMenuOnTheRowUnderThePointer)
{
    const ListFixture::Characters c;
    ShownTable shown(fiveNames(c));
    shown.table.changeSelection(0);
    const QPoint at = shown.centreOf(3);
    // The event carries both the viewport position and the global position, and sendEvent delivers
    // it synchronously, so the menu exists by the next line.
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, shown.table.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(shown.table.viewport(), &click);

    // The right click moves the selection from row 0 to the clicked row before the menu opens.
    EXPECT_EQ(shown.table.selectionModel()->selectedRows().value(0).row(), 3);
    auto *menu = shown.table.findChild<ListSheetPopupMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getPopupRow(), 3);
    // One submenu per character of the name 浩之.
    EXPECT_EQ(menu->characterMenuCount(), 2);
    // Hides the menu so it is not left open when the table is destroyed.
    menu->hide();
}

namespace {

// A shown table of many names with the popup menu opened by a right click on one row.
struct TableWithPopup
{
    // Rows default to five; the popup tests pass 60 when the row must be scrolled into view.
    explicit TableWithPopup(const ListFixture::Characters &c, int rows = 5)
        : shown(manyNames(c, rows))
    {
    }
    // Every record has the family name tanaka, with hiro as the given name on even rows and yuki
    // on odd rows.
    static NameListSheet manyNames(const ListFixture::Characters &c, int rows)
    {
        NameListSheet names;
        for (int i = 0; i < rows; ++i)
            ListFixture::append(names, c.tanaka, {{i % 2 ? &c.yuki : &c.hiro}});
        return names;
    }
    // Scrolls first so that the row's centre is inside the viewport, as it is for row 40 of 60.
    // The menu is looked up as a child of the table, so the result is null if none opened.
    ListSheetPopupMenu *openOn(int row)
    {
        shown.table.scrollTo(shown.model.index(row, 0));
        const QPoint at = shown.centreOf(row);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, shown.table.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(shown.table.viewport(), &click);
        return shown.table.findChild<ListSheetPopupMenu *>();
    }
    // Samples column 1 two pixels inside its top-left corner, clear of the bottom rule, from a
    // fresh grab of the viewport.
    QColor colourOfRow(int row) const
    {
        const QImage picture = shown.table.viewport()->grab().toImage();
        return picture.pixelColor(shown.table.visualRect(shown.model.index(row, 1)).topLeft() + QPoint(2, 2));
    }
    // True only when the whole column-1 cell of the row lies inside the viewport.
    bool rowInView(int row) const
    {
        return shown.table.viewport()->rect().contains(shown.table.visualRect(shown.model.index(row, 1)));
    }

    ShownTable shown;
};

// The yellow of a selected row, as rowBackground gives for a selected record.
const QColor HIGHLIGHT(255, 255, 0);

} // namespace

// While the menu is open, a selection change is held back: it is not drawn and sends no signal.
// Once the menu closes, it takes effect.
TEST(NameListTablePopup, WhileTheMenuShowsItsRowStaysHighlightedAndSelectionChangesReachNoOne)
{
    const ListFixture::Characters c;
    TableWithPopup table(c);
    ListSheetPopupMenu *menu = table.openOn(3);
    ASSERT_TRUE(menu && menu->isVisible());
    QSignalSpy counts(&table.shown.table, &NameListTable::countsChanged);
    QSignalSpy events(&table.shown.table, &NameListTable::sheetSelectionChanged);
    // Spies on the selection model itself, so even Qt's own selectionChanged must stay silent
    // while the menu is open.
    QSignalSpy followers(table.shown.table.selectionModel(), &QItemSelectionModel::selectionChanged);

    // Changes the selection through the selection model directly, bypassing changeSelection.
    table.shown.table.selectionModel()->setCurrentIndex(
        table.shown.model.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(table.colourOfRow(3), HIGHLIGHT);
    EXPECT_NE(table.colourOfRow(1), HIGHLIGHT);
    EXPECT_EQ(counts.count(), 0);
    EXPECT_EQ(events.count(), 0);
    EXPECT_EQ(followers.count(), 0);

    menu->hide();
    // Hiding the menu applies the selection made while it was open: row 1 becomes yellow and row 3
    // loses its highlight.
    EXPECT_EQ(table.colourOfRow(1), HIGHLIGHT);
    EXPECT_NE(table.colourOfRow(3), HIGHLIGHT);
    table.shown.table.changeSelection(2);
    // After the menu closes, one selection change sends exactly one of each signal again.
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(events.count(), 1);
}

TEST(NameListTablePopup, ARowItemLeavesItsRowSelectedAndInView)
{
    const ListFixture::Characters c;
    FakeFeedback feedback;
    const QString items[] = {QStringLiteral("お気に入りの状態を反転"), QStringLiteral("削除する")};
    for (const QString &text : items) {
        SCOPED_TRACE(text.toStdString());
        // Each item gets a fresh 60-row table, so the first item's change to the list does not
        // affect the second.
        TableWithPopup table(c, 60);
        // Row 40 of 60 is only reachable by scrolling, which tests that the row is kept in view
        // after the item runs.
        ListSheetPopupMenu *menu = table.openOn(40);
        ASSERT_TRUE(menu && menu->isVisible());
        QAction *item = nullptr;
        // The row items are looked up by their text in the submenu of the menu's first action.
        for (QAction *entry : menu->actions().first()->menu()->actions())
            if (entry->text() == text)
                item = entry;
        ASSERT_NE(item, nullptr);
        // The menu is hidden before the item is triggered, as a QMenu closes when an item is
        // chosen.
        menu->hide();
        item->trigger();
        // Even when the item deletes the row, the selection stays at position 40, that row stays
        // in view, and it is painted yellow.
        EXPECT_EQ(table.shown.table.selectedRow(), 40);
        EXPECT_TRUE(table.rowInView(40));
        EXPECT_EQ(table.colourOfRow(40), HIGHLIGHT);
    }
}
