/*
 * Tests the name-condition input panels, with the shipped dictionaries loaded once per suite. The
 * kanji position panel checks its texts against a character class, a search kind and a length
 * mask, and builds an error text. The reading and initial panels keep their texts position by
 * position. The labelled combo selectors expose a caption, an item count, the shown text and the
 * value each choice maps to. Validation tests set texts first and then call validateInput, and
 * they read getErrorText only afterwards, because the check is what writes the message.
 */
#include "input/naming/ConditionSelectors.h"
#include "input/naming/InitialConditionPanel.h"
#include "input/naming/KanjiConditionPanel.h"
#include "input/support/InputTestHost.h"

#include "kanji/KanjiEntry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using Kind = NameDataChoices::SearchKind;

// Each test gets a fresh panel, while the dictionaries are loaded once for the whole suite before
// its first test runs.
class KanjiCheck : public ::testing::Test
{
public:
    static void SetUpTestSuite() { loadShippedDictionaries(); }

    // The mask is a bit set of allowed name lengths with bit 0 for one character. So 4 allows
    // exactly three characters and 31 allows any length from one to five, which matches the values
    // the length selector maps its choices to further down.
    bool check(CharacterClass characterClass, Kind kind, int mask)
    {
        return panel.validateInput(characterClass, kind, mask, KanjiDictionary::shared());
    }
    void type(const QStringList &texts) { panel.setTexts(texts); }

    KanjiConditionPanel panel;
};

// The only text sits at the fourth position. With mask 4 the longest length is three, so position
// four is never checked and the call passes. With mask 31 the length reaches five, so the
// two-character text there is checked and refused. The dictionary search kind refuses the same
// texts even under mask 4.
TEST_F(KanjiCheck, ACombinationChecksOnlyThePositionsItsLongestLengthReaches)
{
    type({"", "", "", "聖子", ""});
    EXPECT_TRUE(check(CharacterClass::NAME_CHARACTER, Kind::Combination, 4)) << panel.getErrorText().toStdString();
    EXPECT_FALSE(check(CharacterClass::NAME_CHARACTER, Kind::Combination, 31));
    EXPECT_FALSE(check(CharacterClass::NAME_CHARACTER, Kind::NameDictionary, 4));
}

// Each failing position adds its own message, each starting with a newline, in position order. A
// multi-character text is reported with its length, and a single character outside the class is
// reported together with the class description.
TEST_F(KanjiCheck, NamesEveryBadPositionWithItsText)
{
    type({"聖子", "", "翔"});
    EXPECT_FALSE(check(CharacterClass::HIRAGANA, Kind::Combination, 31));
    EXPECT_EQ(panel.getErrorText(),
              QStringLiteral("\n漢字指定1文字目に2文字「聖子」が入力されています。\n1文字づつ入力してください。"
                             "\n漢字指定3文字目の漢字「翔」は")
                  + KanjiEntry::characterClassDescription(CharacterClass::HIRAGANA)
                  + QStringLiteral("ではありません。"));
    type({"聖", "", ""});
    EXPECT_FALSE(check(CharacterClass::HIRAGANA, Kind::Combination, 31));
    EXPECT_EQ(panel.getErrorText(), QStringLiteral("\n漢字指定1文字目の漢字「聖」は")
                                        + KanjiEntry::characterClassDescription(CharacterClass::HIRAGANA)
                                        + QStringLiteral("ではありません。"));
    // A percent sign in the text is shown as typed.
    type({"%1", "", ""});
    EXPECT_FALSE(check(CharacterClass::NAME_CHARACTER, Kind::Combination, 31));
    EXPECT_TRUE(panel.getErrorText().contains(QStringLiteral("「%1」"))) << panel.getErrorText().toStdString();
}

// Typed-name checks cover all five positions whatever the mask. A gap before a later character
// names the first empty position, and a name starting at the second position counts as no name at
// all. An empty message means the check passed.
TEST_F(KanjiCheck, ATypedNameMustStartAtTheFirstPositionWithoutGaps)
{
    // clang-format off
    const struct { QStringList texts; bool passes; const char16_t *message; } cases[] = {
        {{"翔", "", "太", "", ""}, false, u"名前が完全に入力されていません。2番目の漢字を入力してください。"},
        {{"", "翔", "", "", ""}, false, u"姓名判断対象の名前が入力されていません。"},
        {{"翔", "太", "", "", ""}, true, u""},
        {{"翔", "太", "郎", "", "子"}, false, u"名前が完全に入力されていません。4番目の漢字を入力してください。"},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texts.join(u' ').toStdString());
        type(c.texts);
        EXPECT_EQ(check(CharacterClass::ANY_KNOWN, Kind::TypedName, 1), c.passes) << c.texts.join(u',').toStdString();
        EXPECT_EQ(panel.getErrorText(), QString::fromUtf16(c.message)) << c.texts.join(u',').toStdString();
    }
    // With every position empty, a combination search passes and leaves an empty error text.
    type({"", "", "", "", ""});
    EXPECT_TRUE(check(CharacterClass::NAME_CHARACTER, Kind::Combination, 2));
    EXPECT_EQ(panel.getErrorText(), QString());
}

// setTexts overwrites only as many positions as it is given, so the fourth and fifth texts survive
// a three-item list. Captions number positions from one, although field takes a zero-based index.
TEST(PositionPanels, SetTextsFillsTheFirstPositionsAndLeavesTheRest)
{
    KanjiConditionPanel panel;
    panel.setTexts({"a", "b", "c", "d", "e"});
    panel.setTexts({"x", "y", "z"});
    EXPECT_EQ(panel.getTexts(), (QStringList{"x", "y", "z", "d", "e"}));
    EXPECT_EQ(panel.field(2)->caption()->text(), QStringLiteral("漢字指定3文字目"));

    ReadingSpecPanel readings;
    EXPECT_EQ(readings.field(4)->caption()->text(), QStringLiteral("読み指定5文字目"));
    // The reading panel's check takes no arguments, and here it accepts katakana, Latin letters
    // and kanji alike.
    readings.setTexts({"カタカナ", "abc", "聖子"});
    EXPECT_TRUE(readings.validateInput());
    EXPECT_EQ(readings.getErrorText(), QString());
    KanjiConditionPanel copy;
    // copyFrom carries over every text of the source panel, including the two that the second
    // setTexts left untouched.
    copy.copyFrom(panel);
    EXPECT_EQ(copy.getTexts(), panel.getTexts());
}

// Only the first initial combo is shown, yet both values are stored and returned. Each combo holds
// 27 items with Z last, at index 26.
TEST(InitialPanel, OnlyTheFirstInitialShowsButBothAreKept)
{
    InitialConditionPanel panel;
    panel.show();
    EXPECT_TRUE(panel.combo(0)->isVisible());
    EXPECT_FALSE(panel.combo(1)->isVisible());
    EXPECT_EQ(panel.combo(0)->count(), 27);
    EXPECT_EQ(panel.combo(0)->itemText(26), QStringLiteral("Z"));
    EXPECT_EQ(panel.getInitials(), (QStringList{"", ""}));
    panel.setInitials({"K", "M"});
    EXPECT_EQ(panel.getInitials(), (QStringList{"K", "M"}));
    // A shorter list replaces only the leading initials, the same way setTexts treats positions.
    panel.setInitials({"A"});
    EXPECT_EQ(panel.getInitials(), (QStringList{"A", "M"}));
}

// Every selector starts at index 0. Each case then selects an index and checks the shown item and
// the value behind it, which need not equal the index. For example, the combination choice at
// index 3 yields 9, and three kanji at index 2 yields mask 4.
TEST(Selectors, OfferTheirChoicesWithTheValuesTheSearchTakes)
{
    NameDataSourceSelector data(LayoutMode::SideBySide);
    NameLengthConditionPanel kanjiLength(LayoutMode::SideBySide);
    NameLengthSelector readingLength(LayoutMode::SideBySide);
    LuckCriterionPanel luck(LayoutMode::SideBySide);
    MaxTotalStrokesPanel strokes(LayoutMode::SideBySide);
    // clang-format off
    const struct { LabeledComboPanel *panel; const char16_t *caption; int count; int index; const char16_t *item; int value; } cases[] = {
        {&data, u"使用名前データ", 9, 3, u"ユーザが指定した漢字の組合せで作る", 9},
        {&data, u"使用名前データ", 9, 8, u"名前を指定して姓名判断(名付可能文字チェック無)", 8},
        {&kanjiLength, u"名前の漢字の長さ", 6, 2, u"3文字", 4},
        {&kanjiLength, u"名前の漢字の長さ", 6, 5, u"任意の長さ(1-5文字)", 31},
        {&readingLength, u"名前の読みの長さ", 9, 8, u"任意の長さ", 0},
        {&luck, u"吉凶の候補基準", 13, 11, u"すべて凶ではない", 11},
        {&strokes, u"総画数の上限", 81, 0, u"なし", 0},
        {&strokes, u"総画数の上限", 81, 80, u"80", 80},
    };
    // clang-format on
    for (LabeledComboPanel *panel :
         std::initializer_list<LabeledComboPanel *>{&data, &kanjiLength, &readingLength, &luck, &strokes})
        EXPECT_EQ(panel->getSelectedIndex(), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        EXPECT_EQ(c.panel->caption()->text(), QString::fromUtf16(c.caption));
        EXPECT_EQ(c.panel->comboBox()->count(), c.count);
        c.panel->setSelectedIndex(c.index);
        EXPECT_EQ(c.panel->comboBox()->currentText(), QString::fromUtf16(c.item));
        EXPECT_EQ(c.panel->getSelectedValue().toInt(), c.value) << QString::fromUtf16(c.item).toStdString();
    }
    // The stroke limit list of 81 entries shows 10 rows at a time, while all 13 luck criteria fit
    // without scrolling.
    EXPECT_EQ(strokes.comboBox()->maxVisibleItems(), 10);
    EXPECT_EQ(luck.comboBox()->maxVisibleItems(), 13);
    // Six and twenty lines wide at the least, and never narrower than the text they show.
    const int h = luck.rowHeight() - 10;
    for (LabeledComboPanel *panel : std::initializer_list<LabeledComboPanel *>{&data, &kanjiLength, &luck}) {
        EXPECT_GE(panel->caption()->width(), 6 * h);
        EXPECT_GE(panel->caption()->width(), panel->caption()->sizeHint().width());
        EXPECT_EQ(panel->caption()->height(), h + 10);
        EXPECT_GE(panel->comboBox()->width(), 20 * h);
        EXPECT_EQ(panel->comboBox()->height(), h + 10);
    }

    // These selectors also take the test host. The sex selector starts on female and index 1 is
    // male, the counting method starts at value 1, and the all-readings choice starts true.
    InputTestHost host;
    GenderSelector sex(LayoutMode::SideBySide, host);
    EXPECT_TRUE(sex.selectedSex().isFemale());
    sex.setSelectedIndex(1);
    EXPECT_TRUE(sex.selectedSex().sameAs(Sex::MALE));
    StrokeCountMethodSelector method(LayoutMode::SideBySide, host);
    EXPECT_EQ(method.getSelectedValue().toInt(), 1);
    AllReadingsSelector all(LayoutMode::SideBySide, host);
    EXPECT_EQ(all.label()->text(), QStringLiteral("名前に複数の読み方がある場合すべて表示"));
    EXPECT_TRUE(all.getSelectedValue().toBool());
}

} // namespace
