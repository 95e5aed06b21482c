#pragma once

#include "list/NameListSheet.h"
#include "record/NameRecord.h"

#include <QString>
#include <vector>

// The text of the three HTML pages that the program prints through the browser, each one line of
// UTF-8 HTML.
namespace ReportPages {

// The judgement report of the chosen names, numbered in their order.
QString chosenNamesReport(const std::vector<NameRecordPtr> &records);
// The judgement report of the list's favourites, in list order.
QString favouritesReport(const NameListSheet &list);
// The table of the list's favourites, coloured by level when the setting LISTSHEET_BACKGROUND is 1.
QString favouritesTable(const NameListSheet &list);

} // namespace ReportPages
