// The help page the program opens, laid out by a real browser as a parent reads it.
#include "support/BrowserLayout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The labels of the help page's tables (the five grids, the keys), their headings and the links to its sections
// are words that read wrong broken over two lines; the explanations beside them wrap.
TEST(HelpPageInBrowser, LabelsAndSectionLinksStayOnOneLineInABrowserWindowOfEverySize)
{
    ASSERT_FALSE(BrowserLayout::browser().isEmpty()) << "Debian's chromium package is needed: run scripts/setup";
    QTemporaryDir scratch;
    for (const int width : {800, 1024, 1280})
        EXPECT_EQ(BrowserLayout::textsBrokenOverLines(QStringLiteral(VAROLA_HELP_PAGE),
                                                      QStringLiteral("th, td:first-child, nav a"), width,
                                                      scratch.path()),
                  QStringList())
            << "at " << width << " px";
}
