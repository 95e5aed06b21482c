#pragma once

#include <QString>
#include <QStringList>

// Pages laid out by a real browser (Debian's headless Chromium), for what only a layout shows.
namespace BrowserLayout {

// The width a page is printed at: A4 less the 10 mm side margins the report pages ask for, at the browser's
// 96 px an inch.
constexpr int PRINTED_WIDTH_PX = (210 - 2 * 10) * 96 * 10 / 254;

// The browser's path; empty when it is not installed.
QString browser();

// A quiet headless run with a profile of its own in the scratch folder and a window of the given size.
QStringList arguments(const QString &scratch, int width, int height);

// The texts of the page's elements matching the CSS selector (table cells, links) that the browser, in a window
// of the given width, broke over more lines than their own line breaks make; one a line. The measuring script
// goes into a copy of the page in the scratch folder.
QStringList textsBrokenOverLines(const QString &page, const QString &elements, int width, const QString &scratch);

} // namespace BrowserLayout
