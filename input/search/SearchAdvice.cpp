/*
 * Turns a search run's result code into message boxes shown through ApplicationFeedback, and into
 * a FollowUp that tells the caller what to do next. show() picks the boxes by code. The error
 * codes show the run's own message under a title chosen for that code. The no-hit codes get advice
 * built from the search conditions. The full-removed codes go to tooManyAdvice, which may ask a
 * yes/no question and return the answer as the follow-up. A code that is not listed returns None
 * without any box.
 */
#include "input/search/SearchAdvice.h"

#include "env/ApplicationFeedback.h"
#include "search/NameSearchEngine.h"

namespace SearchAdvice {

namespace {

using Code = NameSearchEngine::ResultCode;

QString adviceTitle()
{
    return QStringLiteral("条件変更アドバイス");
}

QString stricterCriterion()
{
    return QStringLiteral("吉凶の条件を厳しくして再度検索してください。");
}

// An empty message shows no box, so an error code that left no message stays silent here.
void error(ApplicationFeedback &feedback, const QString &message, const QString &title)
{
    if (!message.isEmpty())
        feedback.showError(message, title);
}

void noHitAdvice(ApplicationFeedback &feedback, const SearchConditions &c)
{
    const NameDataMode mode = c.nameDataMode;
    // Typed-name modes get no advice at all for a search with no hits.
    if (mode == SearchConditions::TYPED_NAME_CHECKED || mode == SearchConditions::TYPED_NAME)
        return;
    // With ANYTHING_GOES the advice leaves out the line about lowering the luck criterion, and it
    // comes as an error box rather than an information box.
    if (c.luckCriterion == LuckCriterion::ANYTHING_GOES) {
        feedback.showError(
            QStringLiteral("ヒット件数は0件でした。\n(解決方法)\n■名前データの選択を換える。\n"
                           "■漢字、読みの制限を変更もしくは減らす\nなどして条件設定を変更することが考えられます。"),
            adviceTitle());
        return;
    }
    // NAME_DICTIONARY gets an empty string here, so its advice has three hint lines where the
    // other modes have four.
    const QString lengthLine = mode == SearchConditions::NAME_DICTIONARY
                                   ? QString()
                                   : QStringLiteral("■「名前の長さ」の設定を長くする\n");
    feedback.showInformation(QStringLiteral("ヒット件数は0件でした。\n(解決方法)\n■「吉凶の候補基準」を下げる。\n"
                                            "■「名前データ」の選択を換える。\n")
                                 + lengthLine
                                 + QStringLiteral("■漢字、読みの制限を変更もしくは減らす\n"
                                                  "などして条件設定を変更することが考えられます。\n"),
                             adviceTitle());
}

FollowUp tooManyAdvice(ApplicationFeedback &feedback, const SearchConditions &c)
{
    const NameDataMode mode = c.nameDataMode;
    // Only ALL_GOOD counts as strictest; with it the stricter-criterion box is skipped.
    const bool strictestCriterion = c.luckCriterion == LuckCriterion::ALL_GOOD;
    switch (mode) {
    case SearchConditions::ALL_NAME_KANJI:
    case SearchConditions::NATURAL_KANJI:
    case SearchConditions::USER_SELECTION:
        // In the kanji modes each piece of advice is its own box, shown one after another in this
        // order.
        if (c.allReadings)
            feedback.showInformation(QStringLiteral("読みの展開をしないに設定して再度検索してください。"),
                                     adviceTitle());
        if (!strictestCriterion)
            feedback.showInformation(stricterCriterion(), adviceTitle());
        if (mode == SearchConditions::ALL_NAME_KANJI) {
            feedback.showInformation(
                QStringLiteral("使用する名前データを「法律で規定されている名付けに使用できる全漢字から探す」から\n"
                               "「上記のうち適さない漢字を除いた組合せから探す」に変更して再度検索してください。"),
                adviceTitle());
        } else if (mode == SearchConditions::NATURAL_KANJI) {
            feedback.showInformation(
                QStringLiteral("使用する名前データを「上記のうち適さない漢字を除いた組合せから探す」から\n"
                               "「ユーザが指定した漢字の組合せで作る」に変更して再度検索してください。"),
                adviceTitle());
        } else {
            // USER_SELECTION has no further mode to suggest, so the user is asked instead. YES
            // gives EditKanjiDictionary and any other answer gives KanjiSelectionTip.
            const int answer = feedback.confirmYesNo(
                QStringLiteral("使用名前データに「ユーザが指定した漢字の組合せで作る」が選択されています。\n"
                               "よりユーザ様の好みに合せた名前を検索するには「漢字辞書」を編集する必要があります。\n"
                               "今すぐ「漢字辞書」を編集しますか？"),
                adviceTitle());
            return answer == ApplicationFeedback::YES ? FollowUp::EditKanjiDictionary : FollowUp::KanjiSelectionTip;
        }
        // ALL_NAME_KANJI and NATURAL_KANJI only show boxes and need nothing afterwards.
        return FollowUp::None;
    case SearchConditions::NAME_DICTIONARY:
    case SearchConditions::HIRAGANA:
    case SearchConditions::KATAKANA:
    case SearchConditions::KANA:
        // These modes can only be advised to use a stricter criterion.
        if (!strictestCriterion)
            feedback.showInformation(stricterCriterion(), adviceTitle());
        return FollowUp::None;
    // Any other mode, such as the typed-name ones, shows nothing.
    default: return FollowUp::None;
    }
}

} // namespace

FollowUp show(ApplicationFeedback &feedback, Code code, const QString &message, const SearchConditions &conditions,
              bool offerNewList)
{
    switch (code) {
    case Code::NO_OUTPUT_LIST:
    case Code::CONTRADICTION_OR_STOPPED:
    case Code::COMBINATION_TOO_LOOSE:
    case Code::DICTIONARY_TOO_LOOSE:
    case Code::JUDGEMENT_NAME_MISSING:
        error(feedback, message, QStringLiteral("検索実行エラー1"));
        return FollowUp::None;
    case Code::OUTPUT_LIST_FULL:
        error(feedback, message, QStringLiteral("おなまえリストがいっぱいです"));
        return FollowUp::None;
    // The stricter-criterion box follows even when the message is empty and no error box was
    // shown.
    case Code::DICTIONARY_CRITERION_TOO_LOOSE:
        error(feedback, message, QStringLiteral("検索実行エラー2"));
        feedback.showInformation(stricterCriterion(), adviceTitle());
        return FollowUp::None;
    case Code::COMBINATION_NO_HIT:
    // The no-hit codes ignore the run's message and advise from the conditions alone.
    case Code::DICTIONARY_NO_HIT: noHitAdvice(feedback, conditions); return FollowUp::None;
    case Code::COMBINATION_FULL_REMOVED:
    // The full-removed codes also ignore the message; the follow-up comes from the conditions and
    // the user's answer.
    case Code::DICTIONARY_FULL_REMOVED: return tooManyAdvice(feedback, conditions);
    case Code::JUDGEMENT_FULL_REMOVED:
        error(feedback, message, QStringLiteral("検索実行エラー5"));
        // When offerNewList is false the question is never asked; RerunInNewList comes only from a
        // YES answer.
        if (offerNewList
            && feedback.confirmYesNo(QStringLiteral("新規におなまえリストシートを作成して表示しますか？"),
                                     adviceTitle())
                   == ApplicationFeedback::YES)
            return FollowUp::RerunInNewList;
        return FollowUp::None;
    default: return FollowUp::None;
    }
}

} // namespace SearchAdvice
