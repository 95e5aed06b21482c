/*
 * Builds the one-line status messages for a row change by putting the record's given name and
 * reading into a fixed sentence; the favourite message picks its sentence from the record's
 * present mark.
 */
#include "sheets/list/NameRowStatusTexts.h"

#include "record/NameRecord.h"

namespace NameRowStatusTexts {

QString favouriteToggled(const NameRecord &record)
{
    const QString text = record.getFavourite() ? QStringLiteral("%1(%2)をお気に入りに追加しました")
                                               : QStringLiteral("%1(%2)をお気に入りから削除しました");
    return text.arg(record.getGivenName(), record.getGivenReading());
}

QString deleted(const NameRecord &record)
{
    return QStringLiteral("%1(%2)を削除しました").arg(record.getGivenName(), record.getGivenReading());
}

} // namespace NameRowStatusTexts
