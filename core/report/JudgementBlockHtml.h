#pragma once

#include "list/NameListSheet.h"
#include "record/NameRecord.h"

#include <QString>

// The judgement block of one name in the report pages: a title bar numbered k of n, the characters
// with their stroke counts, and the five grids with their meanings. The setting PRINT_LUCK decides
// whether the grids' level names are shown.
namespace JudgementBlockHtml {

// The block of the chosen names' report, whose title bar also carries the initials.
void buildJudgementHtml(QString &writer, const NameRecord &record, int k, int n);
// The block of the favourites' report, for the record at the list position.
void appendJudgementHtml(QString &writer, const NameListSheet &list, int position, int k, int n);

} // namespace JudgementBlockHtml
