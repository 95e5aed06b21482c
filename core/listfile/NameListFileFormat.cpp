#include "listfile/NameListFileFormat.h"

#include "env/AppEnvironment.h"

QString NameListFileFormat::notOurFileMessage()
{
    return QStringLiteral("%1用のファイルではありません。").arg(AppEnvironment::productTitle());
}

QString NameListFileFormat::olderFormatNotice()
{
    return QStringLiteral("ヴァロラProの形式よりも古いフォーマットのおなまえリストシートです。"
                          "読み込み、再度保存して頂くことで新しいバージョンのおなまえリストシートに変更可能です。");
}
