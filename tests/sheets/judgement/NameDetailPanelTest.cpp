/*
 * Checks what a NameDetailPanel shows, before any name and for a judged name record. That covers
 * the placeholders, where the characters, readings and stroke counts sit in its eight columns, the
 * grid numbers, comments, level pictures and score from the record's calculator, the brackets over
 * the columns, and the screen-dependent font and corners. Records come from
 * JudgementFixture::judged. columnsOf reads the panel back column by column, so a whole row can be
 * compared as one list.
 */
#include "sheets/judgement/GridBracketStrip.h"
#include "sheets/judgement/NameDetailPanel.h"
#include "ui/ScreenMetrics.h"
#include "judgement/FortuneTables.h"

#include "JudgementFixture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

using JudgementFixture::judged;

struct Columns
{
    QStringList readings, characters, strokes;
};

// Collects each of the COLUMN_COUNT columns into three parallel lists, one entry per column.
Columns columnsOf(const NameDetailPanel &page)
{
    Columns shown;
    for (int c = 0; c < NameDetailPanel::COLUMN_COUNT; ++c) {
        shown.readings.append(page.readingText(c));
        shown.characters.append(page.characterText(c));
        shown.strokes.append(page.strokeText(c));
    }
    return shown;
}

// Expectations are comma-separated; an empty entry between commas stands for a column with empty
// text.
QStringList split(const char16_t *text)
{
    return QString::fromUtf16(text).split(u',');
}

} // namespace

TEST(NameDetailPanel, AnUnfilledPageShowsItsPlaceholders)
{
    // With no record, every column shows placeholder marks, and the score, initials and pictures
    // show fixed sample values.
    const NameDetailPanel page;
    EXPECT_EQ(page.getRecord(), nullptr);
    const Columns shown = columnsOf(page);
    EXPECT_EQ(shown.characters, QStringList(8, QStringLiteral("□")));
    EXPECT_EQ(shown.strokes, QStringList(8, QStringLiteral("○")));
    EXPECT_EQ(shown.readings, QStringList(8, QString()));
    for (int item = 0; item < NameDetailPanel::ITEM_COUNT; ++item)
        EXPECT_EQ(page.levelImage(item), QStringLiteral("common/detailjudge/detailjudge_daikichi.png"));
    EXPECT_EQ(page.commentText(0), QStringLiteral("ここに天格のコメントが入ります。"));
    EXPECT_EQ(page.commentText(4), QStringLiteral("ここに総格のコメントが入ります。"));
    EXPECT_EQ(page.levelNumberText(0), QString());
    EXPECT_EQ(page.scoreText(), QStringLiteral("69"));
    EXPECT_EQ(page.initialsText(), QStringLiteral("K.K."));
    EXPECT_EQ(page.sexImage(), QStringLiteral("common/html/detail_male.gif"));
    EXPECT_EQ(page.methodImage(), QStringLiteral("common/html/detail_sinji.gif"));
    EXPECT_EQ(page.yinYangImage(), QStringLiteral("common/detailjudge/detailjudge_inyou_bad.png"));
}

TEST(NameDetailPanel, TheNameIsCentredInTheEightColumns)
{
    const ListFixture::Characters c;
    KanjiEntry a{20, 1, 1, QStringLiteral("あ"), QStringLiteral("一"), KanjiEntry::NAME_KANJI};
    FamilyNameEntry one;
    one.add(&c.ta);
    one.setReading(QStringLiteral("た"));
    FamilyNameEntry five;
    for (int i = 0; i < 5; ++i)
        five.add(&a);
    five.setReading(QStringLiteral("あああああ"));
    // 田中浩之 has four characters, so two blank columns sit on each side (columns 2 to 5); a
    // one-character family name still starts at column 2 and leaves three blanks on the right; the
    // five-character family name takes columns 0 to 4, and the given characters follow from column
    // 5.
    const struct
    {
        const FamilyNameEntry &family;
        NameEntry given;
        const char16_t *characters, *readings, *strokes;
    } cases[] = {
        {c.tanaka, {&c.kou, &c.shi}, u"　,　,田,中,浩,之,　,　", u",,　,　,こう,し,　,　", u"　,　,5,4,10,3,　,　"},
        {one, {&c.kou, &c.shi}, u"　,　,田,浩,之,　,　,　", u",,　,こう,し,　,　,　", u"　,　,5,10,3,　,　,　"},
        {five,
         {&c.kou, &c.shi, &c.mi, &c.yuki},
         u"一,一,一,一,一,浩,之,美",
         u"　,　,　,　,　,こう,し,み",
         u"1,1,1,1,1,10,3,9"},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(QString::fromUtf16(t.characters).toStdString());
        NameDetailPanel page;
        page.showName(judged(t.family, t.given));
        const Columns shown = columnsOf(page);
        EXPECT_EQ(shown.characters, split(t.characters));
        EXPECT_EQ(shown.readings, split(t.readings));
        EXPECT_EQ(shown.strokes, split(t.strokes));
    }
}

TEST(NameDetailPanel, ShowsTheCalculatorsJudgement)
{
    const ListFixture::Characters c;
    // A girl counted in the old form: the sex and method pictures switch to their female and honji
    // variants, and 浩 counts 11 strokes instead of the 10 seen in the centering test.
    const NameRecordPtr record = judged(c.tanaka, {&c.kou, &c.shi}, Sex::FEMALE, CountingMethod::OLD_FORM);
    NameDetailPanel page;
    page.showName(record);
    const FiveGridCalculator &calc = record->calculator();
    for (int g = 0; g < NameDetailPanel::GRID_COUNT; ++g) {
        // The level number is the grid value modulo 81, so grids below 81 show unchanged and 81
        // shows 0.
        EXPECT_EQ(page.levelNumberText(g), QString::number(calc.grid(g) % 81)) << g;
        EXPECT_EQ(page.commentText(g), FortuneTables::meaningText(calc.grid(g), true)) << g;
    }
    for (int item = 0; item < NameDetailPanel::ITEM_COUNT; ++item)
        EXPECT_EQ(page.levelImage(item), NameDetailPanel::levelImageName(calc.level(item))) << item;
    EXPECT_EQ(page.scoreText(), QString::number(calc.score()));
    EXPECT_EQ(page.initialsText(), QStringLiteral("K.T."));
    EXPECT_EQ(page.sexImage(), QStringLiteral("common/html/detail_female.gif"));
    EXPECT_EQ(page.methodImage(), QStringLiteral("common/html/detail_honji.gif"));
    EXPECT_EQ(page.strokeText(4), QStringLiteral("11")); // 浩 in its old form
    EXPECT_EQ(page.getRecord(), record);
}

TEST(NameDetailPanel, BracketsSpanTheCharactersEachGridAddsUp)
{
    const ListFixture::Characters c;
    const NameRecordPtr record = judged(c.tanaka, {&c.kou, &c.shi});
    NameDetailPanel page;
    page.showName(record);
    const auto grid = [&](int g) { return QString::number(record->getGrid(g)); };
    // With 田中浩之 in columns 2 to 5, heaven spans the family name (2–3), earth the given name (4–5),
    // and person the last family and first given characters (3–4); one bracket over the whole name
    // carries both total and outer, and grid indices 0 to 4 are heaven, person, earth, outer and
    // total.
    const std::vector<GridBracketStrip::Bracket> expected = {
        {0, 2, 3, QStringLiteral("天格 ") + grid(0)},
        {0, 4, 5, QStringLiteral("地格 ") + grid(2)},
        {1, 3, 4, QStringLiteral("人格 ") + grid(1)},
        {2, 2, 5, QStringLiteral("総格 ") + grid(4) + QStringLiteral("　外格 ") + grid(3)},
    };
    EXPECT_EQ(page.bracketStrip()->brackets(), expected);
}

TEST(NameDetailPanel, LevelPicturesByLevel)
{
    // clang-format off
    const struct { int level; const char *image; } cases[] = {
        {0, "daikyou"}, {1, "daikyou"}, {2, "kyou"}, {4, "kyou"}, {5, "syoukichi"}, {6, "syoukichi"},
        {7, "chukichi"}, {8, "kichi"}, {9, "daikichi"}, {10, "syoukichi"}, {-1, "syoukichi"}};
    // clang-format on
    for (const auto &t : cases)
        EXPECT_EQ(NameDetailPanel::levelImageName(t.level),
                  QStringLiteral("common/detailjudge/detailjudge_%1.png").arg(QLatin1String(t.image)))
            << t.level;
}

TEST(NameDetailPanel, GridEightyOneShowsZeroWithTheMeaningOfRowZero)
{
    const ListFixture::Characters c;
    const NameRecordPtr record = judged(c.tanaka, {&c.hiro});
    // These strokes are asserted to give a heaven grid of 81 before the panel is checked.
    record->recalculate({40, 41}, {10}, Sex::MALE, CountingMethod::NEW_FORM);
    ASSERT_EQ(record->getGrid(FiveGridCalculator::HEAVEN), 81);
    NameDetailPanel page;
    page.showName(record);
    // 81 modulo 81 is 0, so both the number and the comment come from row 0.
    EXPECT_EQ(page.levelNumberText(0), QStringLiteral("0"));
    EXPECT_EQ(page.commentText(0), FortuneTables::meaningText(0, true));
}

TEST(NameDetailPanel, ThePageKeepsItsRecordWhenTheListDropsIt)
{
    const ListFixture::Characters c;
    JudgementFixture::ActiveList active(c);
    NameDetailPanel page;
    page.showName(active.list.getRecord(0));
    const QString name = active.list.getRecord(0)->getGivenName();
    // The page holds the record through its shared pointer, so removing every row from the model
    // leaves it alive and unchanged on the page.
    active.model.removeRows(0, active.model.rowCount());
    ASSERT_EQ(active.list.size(), 0);
    ASSERT_NE(page.getRecord(), nullptr);
    EXPECT_EQ(page.getRecord()->getGivenName(), name);
}

TEST(NameDetailPanel, CommentFontAndCornersFollowTheScreen)
{
    const struct
    {
        QSize screen;
        int points;
        bool corners;
    } cases[] = {{{1024, 768}, 16, true}, {{1000, 700}, 12, true}, {{1000, 699}, 12, false}};
    for (const auto &t : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << t.screen.width() << "x" << t.screen.height());
        ScreenMetrics::setScreenSize(t.screen);
        const NameDetailPanel page;
        const auto areas = page.findChildren<QLabel *>();
        // The comment label is found by its placeholder text, since the page has no record.
        const auto comment = std::find_if(areas.begin(), areas.end(), [&](QLabel *label) {
            return label->text() == QStringLiteral("ここに天格のコメントが入ります。");
        });
        ASSERT_NE(comment, areas.end());
        EXPECT_EQ((*comment)->font().pointSize(), t.points) << t.screen.width();
        EXPECT_EQ(page.cornersShown(), t.corners) << t.screen.height();
    }
    // The size is put back to 1280 x 1024 so later tests do not inherit the last case's screen.
    ScreenMetrics::setScreenSize({1280, 1024});
}
