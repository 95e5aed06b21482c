/*
 * Checks what each cell and header of NameListTableModel shows for the fixture's five names. That
 * covers the texts and codes in the data columns, the judgement levels in their own columns, and
 * which cells are editable or draggable. It also covers the captions, images and tooltips of the
 * 16 headers. Only column 0, the favourite, can be changed, and a change there is announced for
 * the whole row.
 */
#include "ModelFixture.h"

#include "judgement/FiveGridCalculator.h"
#include <QSet>

namespace {

using Column = NameListColumn;

// Reads a cell through index and data as a view would; role defaults to the display role.
QVariant cell(const NameListTableModel &model, int row, Column column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, int(column)), role);
}

TEST_F(ModelTest, RowsAndColumnsFollowTheList)
{
    // One row per name and 16 columns; an index into a cell has no rows of its own.
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 16);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0); // a table has no child rows
    EXPECT_EQ(model.getRecord(3), list.getRecord(3));
    // Rows outside 0 to 4, on either side, give nullptr.
    EXPECT_EQ(model.getRecord(5), nullptr);
    EXPECT_EQ(model.getRecord(-1), nullptr);
}

TEST_F(ModelTest, CellsShowTheRecordsTextsAndCodes)
{
    // Row 3: 田中 浩之 こうし, male, 新体字; row 2: 中田 美, 本体字; row 1: a girl.
    EXPECT_EQ(cell(model, 3, Column::FAMILY_NAME), QStringLiteral("田中"));
    EXPECT_EQ(cell(model, 3, Column::GIVEN_NAME), QStringLiteral("浩之"));
    EXPECT_EQ(cell(model, 3, Column::READING), QStringLiteral("こうし"));
    EXPECT_EQ(cell(model, 3, Column::INITIALS), QStringLiteral("K.T."));
    EXPECT_EQ(cell(model, 2, Column::INITIALS), QStringLiteral("M.N."));
    // Sex is 1 for a boy and 0 for a girl; method is 1 for 新体字 and 2 for 本体字, the same codes the
    // file writer uses.
    EXPECT_EQ(cell(model, 3, Column::SEX), 1);
    EXPECT_EQ(cell(model, 1, Column::SEX), 0);
    EXPECT_EQ(cell(model, 3, Column::COUNTING_METHOD), 1);
    EXPECT_EQ(cell(model, 2, Column::COUNTING_METHOD), 2);
    // The favourite reads as a bool for display and as a check state for the check box; other
    // columns have no check state.
    EXPECT_EQ(cell(model, 3, Column::FAVOURITE).typeId(), QMetaType::Bool);
    EXPECT_EQ(cell(model, 3, Column::FAVOURITE), false);
    EXPECT_EQ(cell(model, 3, Column::FAVOURITE, Qt::CheckStateRole), int(Qt::Unchecked));
    EXPECT_FALSE(cell(model, 3, Column::READING, Qt::CheckStateRole).isValid());
}

TEST_F(ModelTest, JudgementColumnsHoldTheLevelOfTheirItem)
{
    // clang-format off
    struct Case { Column column; int item; };
    const Case cases[] = {
        {Column::HEAVEN_PERSON, FiveGridCalculator::HEAVEN_PERSON}, {Column::PERSON_EARTH, FiveGridCalculator::PERSON_EARTH},
        {Column::HEAVEN, FiveGridCalculator::HEAVEN},   {Column::PERSON, FiveGridCalculator::PERSON},
        {Column::EARTH, FiveGridCalculator::EARTH},     {Column::OUTER, FiveGridCalculator::OUTER},
        {Column::TOTAL, FiveGridCalculator::TOTAL},
    };
    // clang-format on
    for (int row = 0; row < model.rowCount(); ++row) {
        // Every row is checked against the record's own levels, yin-yang code and score.
        const NameRecord &record = *list.getRecord(row);
        for (const Case &test : cases)
            EXPECT_EQ(cell(model, row, test.column), record.getLevel(test.item))
                << "row " << row << " column " << int(test.column);
        EXPECT_EQ(cell(model, row, Column::YIN_YANG), int(record.getYinYangCode()));
        EXPECT_EQ(cell(model, row, Column::SCORE), record.getScoreBoxed());
    }
    // The levels differ between the items, so a column reading the wrong item would show.
    QSet<int> levels;
    for (const Case &test : cases)
        levels.insert(list.getRecord(3)->getLevel(test.item));
    // More than two distinct levels among the seven items of row 3.
    EXPECT_GT(levels.size(), 2);
}

TEST_F(ModelTest, OnlyTheFavouriteCellIsEditable)
{
    // Column 0 is both editable and checkable, so it takes either a plain bool or a check state.
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    for (int column = 1; column < NameListTableModel::COLUMNS; ++column)
        EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsEditable) << column;

    // The default edit role takes true; the check state role below takes Qt::Unchecked.
    EXPECT_TRUE(model.setData(model.index(2, 0), true));
    EXPECT_TRUE(list.getRecord(2)->getFavourite());
    EXPECT_TRUE(model.setData(model.index(2, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(list.getRecord(2)->getFavourite());
    // The whole row repaints, since its background follows the favourite.
    EXPECT_EQ(spy.events, QStringList({QStringLiteral("changed 2-2"), QStringLiteral("changed 2-2")}));

    // Refused: a column that is not editable, and the display role even on column 0. Neither
    // changes the record or sends a signal.
    EXPECT_FALSE(model.setData(model.index(2, int(Column::READING)), QStringLiteral("ほか")));
    EXPECT_FALSE(model.setData(model.index(2, 0), true, Qt::DisplayRole));
    EXPECT_EQ(list.getRecord(2)->getGivenReading(), u"み");
    EXPECT_FALSE(list.getRecord(2)->getFavourite());
    // Still only the two earlier announcements.
    EXPECT_EQ(spy.events.size(), 2);
}

TEST_F(ModelTest, EveryCellCanBeDraggedAndTakesDrops)
{
    // A view starts a drag only from a cell whose flags allow it, whatever the view itself allows.
    for (int column = 0; column < NameListTableModel::COLUMNS; ++column) {
        EXPECT_TRUE(model.flags(model.index(1, column)) & Qt::ItemIsDragEnabled) << column;
        EXPECT_TRUE(model.flags(model.index(1, column)) & Qt::ItemIsDropEnabled) << column;
    }
    // An index past the last row is invalid and carries no flags.
    EXPECT_EQ(model.flags(model.index(list.size(), 0)), Qt::NoItemFlags);
}

TEST_F(ModelTest, HeadersCarryCaptionsImagesAndHints)
{
    // Captions of all columns; column 0's caption is empty.
    QStringList captions;
    for (int column = 0; column < NameListTableModel::COLUMNS; ++column)
        captions.append(model.headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(captions.join(u'|'),
              u"|姓|名|読み|天人相性|人地相性|天格|人格|地格|外格|総格|陰陽|スコア|性別|方式|イニシャル");

    // The image path comes through the model's own HeaderImageRole.
    const auto image = [&](Column column) {
        return model.headerData(int(column), Qt::Horizontal, NameListTableModel::HeaderImageRole).toString();
    };
    EXPECT_EQ(image(Column::FAVOURITE), u"common/listsheet/namelisthead_null.gif");
    EXPECT_EQ(image(Column::HEAVEN_PERSON), u"common/listsheet/namelisthead_tenjin.png");
    EXPECT_EQ(image(Column::COUNTING_METHOD), u"common/listsheet/namelisthead_housiki.png");
    EXPECT_EQ(image(Column::INITIALS), u"common/listsheet/namelisthead_initial.png");

    const auto hint = [&](Column column) {
        return model.headerData(int(column), Qt::Horizontal, Qt::ToolTipRole).toString();
    };
    // One hint in full: an HTML table with the title in coloured type, then the explanation.
    EXPECT_EQ(
        hint(Column::FAMILY_NAME),
        u"<html><body leftmargin=\"5\" topmargin=\"5\"><table width=\"130\"><tr><td rowspan=\"2\" width=\"10\"> </td>"
        "<td><font color=\"#994c00\">姓とは？</font></td></tr><td>苗字を表示します。クリックすると姓順(正順,逆順)に並び替えます"
        "</td></tr></table></body></html>");
    // Each tooltip names its column's caption, or お気に入り for the captionless column 0, followed by
    // とは？ before the closing font tag.
    for (int column = 0; column < NameListTableModel::COLUMNS; ++column) {
        const QString text = hint(Column(column));
        const QString title = column == 0 ? QStringLiteral("お気に入り") : captions[column];
        EXPECT_TRUE(text.contains(title + QStringLiteral("とは？</font>"))) << column;
        EXPECT_FALSE(text.contains(u"<<br>")) << column;
    }
    // The explanation keeps its line breaks as <br> tags, including a blank line.
    EXPECT_TRUE(hint(Column::HEAVEN).contains(u"天格と呼びます。<br>霊数は加えません。<br><br>天格は、祖先運"));

    // Column 16 is past the end and has no header.
    EXPECT_FALSE(model.headerData(16, Qt::Horizontal).isValid());
}

} // namespace
