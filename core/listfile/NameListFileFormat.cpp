/*
 * Builds the wrong-magic message with the product title inserted.
 */
#include "listfile/NameListFileFormat.h"

#include "env/AppEnvironment.h"

QString NameListFileFormat::notOurFileMessage()
{
    return QStringLiteral("%1用のファイルではありません。").arg(AppEnvironment::productTitle());
}
