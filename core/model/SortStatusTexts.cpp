/*
 * Fills the given order name into fixed before-sort and after-sort status sentences.
 */
#include "model/SortStatusTexts.h"

namespace SortStatusTexts {

QString sorting(const QString &order)
{
    return QStringLiteral("%1に並び替えています。").arg(order);
}

QString sorted(const QString &order)
{
    return QStringLiteral("%1に並び替えが完了しました。").arg(order);
}

} // namespace SortStatusTexts
