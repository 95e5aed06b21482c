/*
 * Tests SearchAdvice::show, which turns a search result code and the search conditions into
 * message boxes on ApplicationFeedback and returns what should follow. The first table gives, for
 * each code, mode and criterion, the exact sequence of boxes by operation, title and opening text;
 * none of these cases may ask for a follow-up. The second table shows that the answer to a yes/no
 * question picks the FollowUp. When the offer flag is false, no question is asked and None comes
 * back even with YES as the default answer.
 */
#include "input/search/SearchAdvice.h"

#include "search/NameSearchEngine.h"
#include "support/FakeFeedback.h"

#include <gtest/gtest.h>

namespace {

using Code = NameSearchEngine::ResultCode;
using SearchAdvice::FollowUp;

// The advice title and the ask-for-stricter-conditions text recur across several cases, so they
// are shared.
const QString ADVICE = QStringLiteral("条件変更アドバイス");
const QString STRICTER = QStringLiteral("吉凶の条件を厳しくして再度検索してください。");

// Only the mode, the criterion and allReadings are set; everything else keeps SearchConditions'
// defaults.
SearchConditions withMode(NameDataMode mode, int criterion, bool allReadings = false)
{
    SearchConditions c;
    c.nameDataMode = mode;
    c.luckCriterion = LuckCriterion(criterion);
    c.allReadings = allReadings;
    return c;
}

// One expected feedback call; its text is matched by prefix only.
struct Box
{
    QString operation;
    QString title;
    QString startOfText;
};

TEST(SearchAdvice, FollowsTheResultCode)
{
    // The common start of the no-hit advice; each case appends the lines for its own mode.
    const QString noHitLong = QStringLiteral(
        "ヒット件数は0件でした。\n(解決方法)\n■「吉凶の候補基準」を下げる。\n■「名前データ」の選択を換える。\n");
    // clang-format off
    const struct { const char *what; Code code; SearchConditions c; QString message; std::vector<Box> boxes; } cases[] = {
        {"refused", Code::COMBINATION_TOO_LOOSE, withMode(NameDataMode(2), 12), "緩すぎ", {{"showError", "検索実行エラー1", "緩すぎ"}}},
        {"no list", Code::NO_OUTPUT_LIST, withMode(NameDataMode(2), 0), "リスト", {{"showError", "検索実行エラー1", "リスト"}}},
        {"stopped: the run said so already", Code::CONTRADICTION_OR_STOPPED, withMode(NameDataMode(2), 0), "", {}},
        {"typed name missing", Code::JUDGEMENT_NAME_MISSING, withMode(NameDataMode(7), 0), "名前", {{"showError", "検索実行エラー1", "名前"}}},
        {"criterion too loose", Code::DICTIONARY_CRITERION_TOO_LOOSE, withMode(NameDataMode(1), 4), "基準",
         {{"showError", "検索実行エラー2", "基準"}, {"showInformation", ADVICE, STRICTER}}},
        {"no hit, anything goes", Code::DICTIONARY_NO_HIT, withMode(NameDataMode(1), 12), "",
         {{"showError", ADVICE, "ヒット件数は0件でした。\n(解決方法)\n■名前データの選択を換える。"}}},
        {"no hit in the dictionary", Code::DICTIONARY_NO_HIT, withMode(NameDataMode(1), 3), "",
         {{"showInformation", ADVICE, noHitLong + "■漢字、読みの制限"}}},
        {"no hit in combinations", Code::COMBINATION_NO_HIT, withMode(NameDataMode(4), 3), "",
         {{"showInformation", ADVICE, noHitLong + "■「名前の長さ」の設定を長くする\n■漢字、読みの制限"}}},
        {"no hit for a typed name", Code::COMBINATION_NO_HIT, withMode(NameDataMode(8), 3), "", {}},
        {"too many of all kanji", Code::COMBINATION_FULL_REMOVED, withMode(NameDataMode(2), 3, true), "",
         {{"showInformation", ADVICE, "読みの展開をしないに設定して"}, {"showInformation", ADVICE, STRICTER},
          {"showInformation", ADVICE, "使用する名前データを「法律で規定されている"}}},
        {"too many natural kanji, strictest", Code::COMBINATION_FULL_REMOVED, withMode(NameDataMode(3), 0), "",
         {{"showInformation", ADVICE, "使用する名前データを「上記のうち適さない漢字を除いた組合せから探す」から"}}},
        {"too many in the dictionary", Code::DICTIONARY_FULL_REMOVED, withMode(NameDataMode(1), 5), "", {{"showInformation", ADVICE, STRICTER}}},
        {"too many kana, strictest", Code::COMBINATION_FULL_REMOVED, withMode(NameDataMode(6), 0), "", {}},
        {"too many typed names", Code::COMBINATION_FULL_REMOVED, withMode(NameDataMode(7), 5), "", {}},
        {"hits", Code::COMBINATION_HITS, withMode(NameDataMode(2), 3), "", {}},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeFeedback feedback;
        // The offer flag is true, yet none of these cases may lead to a follow-up.
        EXPECT_EQ(SearchAdvice::show(feedback, c.code, c.message, c.c, true), FollowUp::None) << c.what;
        // This is an assert, so the loop below never indexes past the calls actually made.
        ASSERT_EQ(feedback.calls.size(), c.boxes.size()) << c.what;
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(feedback.calls[i].operation, c.boxes[i].operation) << c.what;
            EXPECT_EQ(feedback.calls[i].title, c.boxes[i].title) << c.what;
            // Only the start of each text is compared, so long advice stays readable in the table;
            // the full text is printed on failure.
            EXPECT_TRUE(feedback.calls[i].text.startsWith(c.boxes[i].startOfText))
                << c.what << ": " << feedback.calls[i].text.toStdString();
        }
    }
}

TEST(SearchAdvice, TheQuestionsDecideWhatFollows)
{
    // clang-format off
    const struct { const char *what; Code code; int mode; bool offer; int answer; FollowUp followUp; std::size_t questions; } cases[] = {
        {"user selection, edit now", Code::COMBINATION_FULL_REMOVED, 9, true, ApplicationFeedback::YES, FollowUp::EditKanjiDictionary, 1},
        {"user selection, not now", Code::COMBINATION_FULL_REMOVED, 9, true, ApplicationFeedback::NO, FollowUp::KanjiSelectionTip, 1},
        {"full list, new one", Code::JUDGEMENT_FULL_REMOVED, 7, true, ApplicationFeedback::YES, FollowUp::RerunInNewList, 1},
        {"full list, no", Code::JUDGEMENT_FULL_REMOVED, 7, true, ApplicationFeedback::NO, FollowUp::None, 1},
        {"full list, asked before", Code::JUDGEMENT_FULL_REMOVED, 7, false, ApplicationFeedback::YES, FollowUp::None, 0},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeFeedback feedback;
        // defaultAnswer answers every question the same way.
        feedback.defaultAnswer = c.answer;
        EXPECT_EQ(
            SearchAdvice::show(feedback, c.code, QStringLiteral("上限"), withMode(NameDataMode(c.mode), 0), c.offer),
            c.followUp)
            << c.what;
        // Each case asks one question at most, and none when the offer flag is false.
        EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), c.questions) << c.what;
    }
}

} // namespace
