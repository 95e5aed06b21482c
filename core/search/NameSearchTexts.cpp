/*
 * Builds the user-facing texts of the name search: progress lines, refusals, and the question or
 * stop notice each kind of search shows when the name list fills up. Every function returns a
 * finished QString with its numbers, the product title and the list capacity filled in.
 */
#include "search/NameSearchTexts.h"

#include "env/AppEnvironment.h"
#include "list/NameListSheet.h"

// Places are filled in one pass (the several-argument arg()), so a place marker inside a filled-in
// text is never taken for one of ours.
namespace NameSearchTexts {

namespace {

QString number(int n)
{
    return QString::number(n);
}

// The list's fixed capacity as text, so every message quotes the same limit the list enforces.
QString capacity()
{
    return QString::number(NameListSheet::CAPACITY);
}

// Returned by reference because the environment already holds the title.
const QString &product()
{
    return AppEnvironment::productTitle();
}

} // namespace

QString contradictoryInitials(const QString &readingInitial, const QString &initial)
{
    return QStringLiteral("読み1文字目のイニシャルが(%1)ですが、\nイニシャルの指定では(%2)が指定されています。\n"
                          "どちらかの条件を見直してください。")
        .arg(readingInitial, initial);
}

QString missingKanji(int position)
{
    return QStringLiteral("名前が完全に入力されていません。%1番目の漢字を入力してください。").arg(position);
}

QString dictionaryProgress(int percent, int hits)
{
    // These chained arg() calls take only integers, and a formatted number carries no place
    // marker, so filling one place at a time cannot misplace the second value.
    return QStringLiteral("名前辞書検索%1%完了(%2件該当)").arg(percent).arg(hits);
}

QString combinationProgress(int percent, int hits)
{
    return QStringLiteral("%1%完了(%2件該当)").arg(percent).arg(hits);
}

QString combinationDone(int hits)
{
    return QStringLiteral("検索完了%1件該当がありました").arg(hits);
}

QString listAlreadyFull()
{
    return QStringLiteral("このおなまえリストには%1が扱える上限の%2件の名前が入っているため、"
                          "これ以上名前を追加できません。\n"
                          "新しいおなまえリストを作るか、名前を削除してから検索してください。")
        .arg(product(), capacity());
}

QString dictionaryFullQuestion(int found)
{
    return QStringLiteral("条件に合う名前は%1件以上見つかりました。\n"
                          "%2が扱えるおなまえリストシートの名前の数は%3件のためすべて表示できません。\n"
                          "%3件までの検索結果を表示しますか？")
        .arg(number(found), product(), capacity());
}

QString dictionaryFullStop()
{
    return QStringLiteral("%1が扱えるおなまえリストシートの名前の上限%2件を超えたため検索を中止しました。")
        .arg(product(), capacity());
}

QString combinationFullQuestion(int percent, int shown)
{
    // The capacity fills both %2 places, so the count found is reported as the capacity; the
    // caller's count to show fills only %4. For example, percent 40 and shown 50 read "40％" and
    // "50件を表示しますか".
    return QStringLiteral("条件に合う名前は%1％検索が完了した時点で%2件見つかりました。\n"
                          "%3が扱えるおなまえリストシートの名前の数は%2件のため途中で検索を終了しました。\n"
                          "%4件を表示しますか？")
        .arg(number(percent), capacity(), product(), number(shown));
}

QString combinationFullStop(int percent)
{
    return QStringLiteral(
               "%1が扱えるおなまえリストシートの名前の上限%2件を%3％検索が完了した時点で超えたため検索を中止しました。")
        .arg(product(), capacity(), number(percent));
}

QString combinationFullKept(int shown)
{
    return QStringLiteral("%1件表示しました").arg(shown);
}

QString judgementFullQuestion(int fitting, int before)
{
    // The fitting count fills every %1, and the names already on the sheet before the run fill %4.
    return QStringLiteral("条件に合う名前は%1件以上見つかりました。\n"
                          "%2が扱えるおなまえリストシートの名前の数は%3件です。\n"
                          "検索実行前におなまえリストシートに既に%4件表示されていたため\n"
                          "%1件までしか表示できません。\n"
                          "%1件までの検索結果を表示しますか？")
        .arg(number(fitting), product(), capacity(), number(before));
}

QString judgementFullStop()
{
    return QStringLiteral(
               "%1が扱えるおなまえリストシートの名前の上限%2件を超えたため検索を中止しました。\n"
               "現在の条件に合う名前をすべておなまえリストシートに表示するには新規におなまえリストシートを作成するか、\n"
               "現在表示されているおなまえリストシートの名前を削除する必要があります。")
        .arg(product(), capacity());
}

QString judgementFullKept(int added)
{
    return QStringLiteral("%1件名前を追加しました。").arg(added);
}

} // namespace NameSearchTexts
