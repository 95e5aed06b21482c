/*
 * Checks the wizard's built-in help pages in two ways. First, every page EasyWizardState can ask
 * for must open and be non-empty under each of four system settings. Second, every .htm under both
 * wizard folders must declare EUC-JP, decode strictly without error, contain an <h1>, and decode
 * identically through decodeHelpPage.
 */
#include "state/EasyWizardState.h"

#include "env/AppEnvironment.h"
#include "ui/HelpPageText.h"
#include "support/TestHome.h"

#include <QDirIterator>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// A resource that cannot be opened reads as an empty array, so a missing page fails the emptiness
// check instead of crashing.
QByteArray resource(const QString &path)
{
    const auto device = AppEnvironment::openResource(path);
    return device ? device->readAll() : QByteArray();
}

TEST(WizardHelpPagesTest, EveryPageTheWizardCanShowIsBuiltInOnEverySystem)
{
    for (const char *system : {"Windows XP", "Windows 7", "Linux", "Mac OS X"}) {
        // Each system gets its own TestHome, so the page lookup runs once per system.
        TestHome home(QString::fromLatin1(system));
        for (const QString &page : EasyWizardState::allHelpPages())
            EXPECT_FALSE(resource(page).isEmpty()) << system << " " << page.toStdString();
    }
}

TEST(WizardHelpPagesTest, EveryPageIsEucJpAndSaysSo)
{
    for (const char *prefix : {":/resources/win/document/wizard", ":/resources/mac/document/wizard"}) {
        int pages = 0;
        for (QDirIterator it(QString::fromLatin1(prefix), {QStringLiteral("*.htm")}); it.hasNext();) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            ++pages;
            EXPECT_TRUE(bytes.contains("charset=EUC-JP")) << file.fileName().toStdString();
            // A fresh decoder per file keeps one file's error state from carrying into the next.
            QStringDecoder strict("EUC-JP");
            const QString text = strict(bytes);
            EXPECT_FALSE(strict.hasError()) << file.fileName().toStdString();
            EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << file.fileName().toStdString();
            EXPECT_EQ(decodeHelpPage(bytes), text) << file.fileName().toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("<h1>"))) << file.fileName().toStdString();
        }
        // Requiring at least 28 pages per folder catches an iterator that finds nothing.
        EXPECT_GE(pages, 28) << prefix;
    }
}

} // namespace
