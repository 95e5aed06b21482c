/*
 * Runs the combination search as one plain loop over stroke codes, so its outcome can be set
 * beside the engine's. runReference first refuses contradictory or too loose conditions with a
 * message. Otherwise it calls evaluateCandidate for every code in codeRange, reporting progress,
 * obeying a stop request and asking the user what to do when the list is full. finish then counts
 * the names added as hits and turns an empty run into COMBINATION_NO_HIT. The message and the hit
 * count stay in members until the next run clears them.
 */
#include "support/ReferenceCombinationSearch.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "kanji/KanjiEntry.h"
#include "list/NameListFullException.h"
#include "list/NameListSheet.h"

#include <algorithm>

namespace {

ApplicationFeedback &feedback()
{
    return AppEnvironment::getFeedback();
}

QString n(qint64 value)
{
    return QString::number(value);
}

// Each of the five positions counts once if it has a kanji or a reading, however many of the two
// it has. Each non-empty initial adds one more.
int countConditions(const SearchConditions &c)
{
    int count = 0;
    for (std::size_t i = 0; i < 5; ++i)
        count += !c.kanji[i].isEmpty() || !c.readings[i].isEmpty();
    for (const QString &initial : c.initials)
        count += !initial.isEmpty();
    return count;
}

// Widened to 64 bits so the product by 100 cannot overflow an int. For example, code 150 in the
// range 100..300 gives 50 * 100 / 200 = 25.
int percentOf(int code, int start, int end)
{
    return int(qint64(code - start) * 100 / (end - start));
}

} // namespace

NameSearchEngine::ResultCode ReferenceCombinationSearch::runReference()
{
    m_referenceMessage.clear();
    m_referenceHits = 0;
    // Clears the engine's stop request, as every run does.
    if (!beginRun())
        return ResultCode::NO_OUTPUT_LIST;
    const SearchConditions &c = conditions();
    if (c.familyName.isEmpty()) {
        m_referenceMessage = QStringLiteral(
            "姓が入力されていないか、漢字辞書に登録されていない文字だけでできています。\n"
            "姓を入力してから検索を実行してください。");
        return ResultCode::CONTRADICTION_OR_STOPPED;
    }
    const bool kanjiMode = c.nameDataMode == NameDataMode::ALL_NAME_KANJI
                           || c.nameDataMode == NameDataMode::NATURAL_KANJI
                           || c.nameDataMode == NameDataMode::USER_SELECTION;
    // With no luck criterion, a length mask other than 1 and a kanji name-data mode, at least one
    // kanji, reading or initial must be given.
    if (c.luckCriterion == LuckCriterion::ANYTHING_GOES && c.lengthMask != 1 && kanjiMode && countConditions(c) == 0) {
        m_referenceMessage = QStringLiteral(
            "(吉凶の候補基準)を入力しないで検索する場合には、\n"
            "(漢字指定)か(読み指定)か(イニシャル指定)に、1個以上の条件を与えてください。");
        return ResultCode::COMBINATION_TOO_LOOSE;
    }
    // The initial worked out from the first reading must equal the first initial given, when both
    // are filled in.
    if (!c.initials[0].isEmpty() && !c.readings[0].isEmpty() && KanjiEntry::initialOf(c.readings[0]) != c.initials[0]) {
        m_referenceMessage = QStringLiteral("読み1文字目のイニシャルが(") + KanjiEntry::initialOf(c.readings[0])
                             + QStringLiteral(")ですが、\nイニシャルの指定では(") + c.initials[0]
                             + QStringLiteral(")が指定されています。\nどちらかの条件を見直してください。");
        return ResultCode::CONTRADICTION_OR_STOPPED;
    }

    NameListSheet &list = *outputSheet();
    // Names already in the list stay, and only the growth from this size counts as this run's
    // hits.
    const int before = list.size();
    const std::pair<int, int> range = codeRange(c.lengthMask);
    const int start = range.first;
    const int end = range.second;
    if (start > end)
        return finish(before, ResultCode::COMBINATION_HITS);
    // Progress is reported at each code divisible by step, about a hundred times over the range,
    // at least every code and at most every 500th. For example, a range of 30000 codes gives step
    // 300.
    const int step = std::clamp((end - start) / 100, 1, 500);
    int code = start;
    try {
        for (; code <= end; ++code) {
            if (isCancelRequested()) {
                feedback().setProgress(0);
                feedback().setStatusText(QStringLiteral("おなまえリストシートの検索中止"));
                feedback().showInformation(QStringLiteral("検索を中止しました"), QStringLiteral("検索中止"));
                // Drops as many leading names as this run added, which brings the list back to its
                // size before the run.
                list.removeLeading(list.size() - before);
                return ResultCode::CONTRADICTION_OR_STOPPED;
            }
            evaluateCandidate(code);
            if (code % step == 0) {
                const int p = percentOf(code, start, end);
                feedback().setProgressNow(p, 1);
                feedback().setStatusText(n(p) + QStringLiteral("%完了(") + n(list.size() - before)
                                         + QStringLiteral("件該当)"));
            }
        }
    } catch (const NameListFullException &) {
        // The list refused a name at the current code, so the percent shows how far the run got.
        // The user chooses whether to keep the names found so far.
        const int added = list.size() - before;
        const int p = percentOf(code, start, end);
        const QString title = AppEnvironment::productTitle();
        feedback().setProgress(0);
        feedback().setStatusText(QStringLiteral("おなまえリストシートのデータ数超過エラー"));
        const int answer = feedback().confirmYesNo(
            QStringLiteral("条件に合う名前は") + n(p)
                + QStringLiteral("％検索が完了した時点で50000件見つかりました。\n") + title
                + QStringLiteral("が扱えるおなまえリストシートの名前の数は50000件のため途中で検索を終了しました。\n")
                + n(added) + QStringLiteral("件を表示しますか？"),
            QStringLiteral("検索の上限通知"));
        // Keeping goes through finish, so the hits are counted and the new flag is cleared as on a
        // normal end. Declining removes the added names and leaves the explanation in the message.
        if (answer == ApplicationFeedback::YES) {
            feedback().setStatusText(n(added) + QStringLiteral("件表示しました"));
            return finish(before, ResultCode::COMBINATION_FULL_KEPT);
        }
        feedback().setStatusText(QString());
        m_referenceMessage = title + QStringLiteral("が扱えるおなまえリストシートの名前の上限50000件を") + n(p)
                             + QStringLiteral("％検索が完了した時点で超えたため検索を中止しました。");
        list.removeLeading(added);
        return ResultCode::COMBINATION_FULL_REMOVED;
    }
    return finish(before, ResultCode::COMBINATION_HITS);
}

// Records the names added since before as the run's hits and reports completion at 100%. With none
// it returns COMBINATION_NO_HIT, whatever code was passed; otherwise it calls clearNewFlagFrom
// with the added count and returns code.
NameSearchEngine::ResultCode ReferenceCombinationSearch::finish(int before, ResultCode code)
{
    NameListSheet &list = *outputSheet();
    const int added = list.size() - before;
    m_referenceHits = added;
    feedback().setStatusText(QStringLiteral("検索完了") + n(added) + QStringLiteral("件該当がありました"));
    feedback().setProgressNow(100, 1);
    if (added == 0)
        return ResultCode::COMBINATION_NO_HIT;
    list.clearNewFlagFrom(added);
    return code;
}
