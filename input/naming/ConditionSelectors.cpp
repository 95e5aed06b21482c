/*
 * Builds the fixed choice tables of the condition selectors and turns a selection back into the
 * value the search takes. Each table is a function-local static, built on first use and handed by
 * reference to the base panel's constructor; LabeledComboPanel keeps its own copy of the list.
 * Most selectors read the selected value and convert the code it holds. The name data selector
 * instead maps the selected index through NameDataChoices::modeByChoice, so its captions must keep
 * the order of that table.
 */
#include "input/naming/ConditionSelectors.h"

#include "state/NameDataChoices.h"

#include <QComboBox>

namespace {

// Appends the captions "1文字" up to count文字 with the values 1 to count, then the catch-all choice
// last. For a count of 8 that gives nine choices, and the ninth holds anyValue.
ChoiceList numberedLengths(int count, const QString &anyCaption, int anyValue)
{
    ChoiceList choices;
    for (int n = 1; n <= count; ++n)
        choices.append({QString::number(n) + QStringLiteral("文字"), n});
    choices.append({anyCaption, anyValue});
    return choices;
}

} // namespace

NameDataSourceSelector::NameDataSourceSelector(LayoutMode layoutMode, QWidget *parent)
    : LabeledComboPanel(QStringLiteral("使用名前データ"), choiceTable(), layoutMode, parent)
{
}

const ChoiceList &NameDataSourceSelector::choiceTable()
{
    // clang-format off
    static const ChoiceList table = [] {
        // The captions are in choice order: choice i gets the code of modeByChoice[i] as its
        // value. Reordering a caption without reordering that table pairs it with the wrong mode.
        const QString captions[NameDataChoices::COUNT] = {
            QStringLiteral("名前データから探す"),
            QStringLiteral("名付に使用できる全漢字を組合せて作る"),
            QStringLiteral("上記のうち不適切な漢字を除いた組合せで作る"),
            QStringLiteral("ユーザが指定した漢字の組合せで作る"),
            QStringLiteral("全ひらがなから作る"),
            QStringLiteral("全カタカナから作る"),
            QStringLiteral("全ひらがなとカタカナで作る"),
            QStringLiteral("名前を指定して姓名判断(名付可能文字チェック有)"),
            QStringLiteral("名前を指定して姓名判断(名付可能文字チェック無)"),
        };
        ChoiceList choices;
        for (int i = 0; i < NameDataChoices::COUNT; ++i)
            choices.append({captions[i], nameDataModeCode(NameDataChoices::modeByChoice[std::size_t(i)])});
        return choices;
    }();
    // clang-format on
    return table;
}

// The index, not the stored value, picks the mode, because the index runs in step with
// modeByChoice. Nothing selected gives -1, and -1 or any index past COUNT gives none.
std::optional<NameDataMode> NameDataSourceSelector::selectedMode() const
{
    const int index = getSelectedIndex();
    if (index < 0 || index >= NameDataChoices::COUNT)
        return std::nullopt;
    return NameDataChoices::modeByChoice[std::size_t(index)];
}

NameLengthConditionPanel::NameLengthConditionPanel(LayoutMode layoutMode, QWidget *parent)
    : LabeledComboPanel(QStringLiteral("名前の漢字の長さ"), choiceTable(), layoutMode, parent)
{
}

const ChoiceList &NameLengthConditionPanel::choiceTable()
{
    // The values are mask bits, with n characters at 1 << (n - 1): 1文字 is 1, 3文字 is 4 and 5文字 is
    // 16. The last choice holds SearchConditions::ANY_LENGTH.
    static const ChoiceList table = [] {
        ChoiceList choices;
        for (int n = 1; n <= 5; ++n)
            choices.append({QString::number(n) + QStringLiteral("文字"), 1 << (n - 1)});
        choices.append({QStringLiteral("任意の長さ(1-5文字)"), SearchConditions::ANY_LENGTH});
        return choices;
    }();
    return table;
}

NameLengthSelector::NameLengthSelector(LayoutMode layoutMode, QWidget *parent)
    : LabeledComboPanel(QStringLiteral("名前の読みの長さ"), choiceTable(), layoutMode, parent)
{
}

const ChoiceList &NameLengthSelector::choiceTable()
{
    // Nine choices: 1文字 to 8文字 with the values 1 to 8, then 任意の長さ with 0.
    static const ChoiceList table = numberedLengths(8, QStringLiteral("任意の長さ"), 0);
    return table;
}

LuckCriterionPanel::LuckCriterionPanel(LayoutMode layoutMode, QWidget *parent)
    : LabeledComboPanel(QStringLiteral("吉凶の候補基準"), choiceTable(), layoutMode, parent)
{
}

const ChoiceList &LuckCriterionPanel::choiceTable()
{
    static const ChoiceList table = [] {
        // The captions are in code order, from the strictest at 0 down to 何でもよい. The static_assert
        // makes the count match the ANYTHING_GOES code plus one, so a criterion added without a
        // caption stops the build.
        const QString captions[] = {
            QStringLiteral("すべて吉以上"),    QStringLiteral("5つは吉以上"),     QStringLiteral("4つは吉以上"),
            QStringLiteral("3つは吉以上"),     QStringLiteral("2つは吉以上"),     QStringLiteral("1つは吉以上"),
            QStringLiteral("5つは凶ではない"), QStringLiteral("4つは凶ではない"), QStringLiteral("3つは凶ではない"),
            QStringLiteral("2つは凶ではない"), QStringLiteral("1つは凶ではない"), QStringLiteral("すべて凶ではない"),
            QStringLiteral("何でもよい"),
        };
        static_assert(std::size(captions) == luckCriterionCode(LuckCriterion::ANYTHING_GOES) + 1);
        ChoiceList choices;
        // A choice's value is its position, which is also its criterion code. That lets
        // selectedCriterion pass the value straight to luckCriterionFromCode.
        for (int code = 0; code < int(std::size(captions)); ++code)
            choices.append({captions[code], code});
        return choices;
    }();
    return table;
}

std::optional<LuckCriterion> LuckCriterionPanel::selectedCriterion() const
{
    const QVariant value = getSelectedValue();
    return value.isValid() ? luckCriterionFromCode(value.toInt()) : std::nullopt;
}

MaxTotalStrokesPanel::MaxTotalStrokesPanel(LayoutMode layoutMode, QWidget *parent)
    : LabeledComboPanel(QStringLiteral("総画数の上限"), choiceTable(), layoutMode, parent)
{
    // Shows ten rows at a time. Without this, the base panel's setting would make the popup tall
    // enough for all 81 choices.
    comboBox()->setMaxVisibleItems(VISIBLE_ROWS);
}

const ChoiceList &MaxTotalStrokesPanel::choiceTable()
{
    static const ChoiceList table = [] {
        // なし comes first with 0, so the choice selected at start means no limit. After it, each
        // number is both the caption and the value, so index n holds the limit n.
        ChoiceList choices{{QStringLiteral("なし"), 0}};
        for (int n = 1; n <= 80; ++n)
            choices.append({QString::number(n), n});
        return choices;
    }();
    return table;
}

GenderSelector::GenderSelector(LayoutMode layoutMode, SheetHost &host, QWidget *parent)
    : SettingOptionPanel(QStringLiteral("性別"), choiceTable(), QString(), host, Style::Selector, layoutMode, parent)
{
}

const ChoiceList &GenderSelector::choiceTable()
{
    // Female comes first, then male. The values are the sex codes as ints, which selectedSex turns
    // back with Sex::valueOf.
    static const ChoiceList table{{QStringLiteral("女"), int(Sex::FEMALE.code())},
                                  {QStringLiteral("男"), int(Sex::MALE.code())}};
    return table;
}

Sex GenderSelector::selectedSex() const
{
    const QVariant value = getSelectedValue();
    return value.isValid() ? Sex::valueOf(value.toInt()) : Sex::MALE;
}

StrokeCountMethodSelector::StrokeCountMethodSelector(LayoutMode layoutMode, SheetHost &host, QWidget *parent)
    : SettingOptionPanel(QStringLiteral("画数"), choiceTable(), QString(), host, Style::Selector, layoutMode, parent)
{
}

const ChoiceList &StrokeCountMethodSelector::choiceTable()
{
    // The new form comes first, then the old form. The captions and codes both come from the
    // counting-method helpers, so they match that enum.
    static const ChoiceList table{
        {countingMethodName(CountingMethod::NEW_FORM), countingMethodCode(CountingMethod::NEW_FORM)},
        {countingMethodName(CountingMethod::OLD_FORM), countingMethodCode(CountingMethod::OLD_FORM)}};
    return table;
}

AllReadingsSelector::AllReadingsSelector(LayoutMode layoutMode, SheetHost &host, QWidget *parent)
    : SettingOptionPanel(QStringLiteral("名前に複数の読み方がある場合すべて表示"), choiceTable(), QString(), host,
                         Style::Selector, layoutMode, parent)
{
}

const ChoiceList &AllReadingsSelector::choiceTable()
{
    // する, listed first, maps to true, and しない maps to false.
    static const ChoiceList table{{QStringLiteral("する"), true}, {QStringLiteral("しない"), false}};
    return table;
}
