/*
 * Tests of the web-page commands: how form text is encoded, which address each command builds, and
 * whether a command first asks for confirmation before handing its address to the browser. Each
 * case creates an ExporterBrowserRecorder and a FakeFeedback before triggering the command, and
 * then checks what they recorded. FakeFeedback's answers list supplies the reply to the
 * confirmYesNo question, and the recorder keeps each opened address along with the arguments it
 * was given.
 */
#include "shell/WebPageCommands.h"

#include "shell/EnvironmentReport.h"
#include "shell/ExporterBrowserRecorder.h"
#include "shell/MainWindowFrame.h"
#include "shell/OtherSystem.h"
#include "support/FakeFeedback.h"

#include <QAction>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString ONLINE_QUESTION = QStringLiteral(
    "インターネットに接続中でない場合にはアクセスできません。アクセスしますか？");
const QString ONLINE_TITLE = QStringLiteral("最新バージョンチェックの確認");

// The free memory changes from one report to the next; everything else stays.
QString withoutMemoryFigures(QString report)
{
    // The pattern runs from the label to the next line break, so "Memory    :512MB" and "Memory
    // :640MB" both become "Memory    :", and two reports taken at different moments compare equal.
    return report.replace(QRegularExpression(QStringLiteral("Memory    :[^\n]*")), QStringLiteral("Memory    :"));
}

// What a web server reads from a form-encoded query.
QString formDecoded(const QString &query)
{
    QByteArray bytes = query.toLatin1();
    // Plus signs are turned into spaces before percent-decoding, so an encoded %2B still decodes
    // to a literal '+' rather than a space.
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

} // namespace

TEST(WebPageCommands, FormEncodingOfJapaneseSpacesLineBreaksAndSymbols)
{
    // Going by the expected bytes, a space becomes '+', the line break becomes %0A, the characters
    // '-', '_', '.' and '*' pass through unchanged, and '~', '!', '&', '=', '+', '%' and '/' are
    // all percent-encoded.
    const auto encoded = WebPageCommands::formEncode(QStringLiteral("姓名 判断\n(A-z_0.9*)~!&=+%/"),
                                                     QStringLiteral("UTF-8"));
    ASSERT_TRUE(encoded);
    EXPECT_EQ(*encoded, QByteArray("%E5%A7%93%E5%90%8D+%E5%88%A4%E6%96%AD%0A%28A-z_0.9*%29%7E%21%26%3D%2B%25%2F"));
}

TEST(WebPageCommands, FormEncodingFailsWhenTheCharsetCannotHoldTheText)
{
    // formEncode returns an empty result both for a charset name it does not know and for a
    // charset that cannot represent every character of the text.
    EXPECT_FALSE(WebPageCommands::formEncode(QStringLiteral("abc"), QStringLiteral("NO-SUCH-CHARSET")));
    EXPECT_FALSE(WebPageCommands::formEncode(QStringLiteral("姓名"), QStringLiteral("ISO-8859-1")));
}

TEST(WebPageCommands, EachCommandOpensItsPageAfterAYes)
{
    const QString site = AppEnvironment::webSite();
    // Addresses are compared as literal text, so their percent escapes must match character for
    // character.
    const QString questionPrefix = site + QStringLiteral("lib/question.ht%6D%6C?input[envchecker]=");
    const struct
    {
        Command command;
        QString address;
    } cases[] = {
        {Command::Movie, site + QStringLiteral("movie/varolawinpro.ht%6D%6C?build=1.0&hotfix=20120101")},
        {Command::VerCheckAction, site + QStringLiteral("winvercheckpro.ht%6D%6C?build=1.0&hotfix=20120101")},
        {Command::SendQuestionAction, questionPrefix},
    };
    MainWindowFrame frame;
    for (const auto &c : cases) {
        SCOPED_TRACE(commandName(c.command).toStdString());
        ExporterBrowserRecorder browser;
        FakeFeedback feedback;
        // The single YES answers the one confirmation that each command asks.
        feedback.answers = {ApplicationFeedback::YES};
        frame.action(c.command)->trigger();
        ASSERT_EQ(feedback.calls.size(), 1u);
        EXPECT_EQ(feedback.calls[0].operation, QStringLiteral("confirmYesNo"));
        EXPECT_EQ(feedback.calls[0].text, ONLINE_QUESTION);
        EXPECT_EQ(feedback.calls[0].title, ONLINE_TITLE);
        ASSERT_EQ(browser.opened.size(), 1);
        // One argument to the browser, the address as it stands: no shell ever sees it.
        EXPECT_EQ(browser.arguments, std::vector<QStringList>{{browser.opened[0]}});
        if (c.command != Command::SendQuestionAction) {
            EXPECT_EQ(browser.opened[0], c.address);
            continue;
        }
        ASSERT_TRUE(browser.opened[0].startsWith(questionPrefix));
        // The query is decoded the way a server would decode it, then compared with a freshly
        // built report, with the memory figures masked in both.
        EXPECT_EQ(withoutMemoryFigures(formDecoded(browser.opened[0].mid(questionPrefix.size()))),
                  withoutMemoryFigures(EnvironmentReport::buildReport(false)));
    }
}

TEST(WebPageCommands, AnsweringNoOrClosingTheBoxOpensNothing)
{
    MainWindowFrame frame;
    for (const Command command : {Command::Movie, Command::VerCheckAction, Command::SendQuestionAction}) {
        // The value -1 stands for closing the box without choosing either answer; in both cases
        // the question is asked but nothing opens.
        for (const int answer : {int(ApplicationFeedback::NO), -1}) {
            SCOPED_TRACE(commandName(command).toStdString());
            ExporterBrowserRecorder browser;
            FakeFeedback feedback;
            feedback.answers = {answer};
            frame.action(command)->trigger();
            EXPECT_EQ(feedback.callsOf(QStringLiteral("confirmYesNo")).size(), 1u);
            EXPECT_TRUE(browser.opened.isEmpty());
        }
    }
}

TEST(WebPageCommands, TheNamingServiceOpensWithoutAQuestion)
{
    MainWindowFrame frame;
    ExporterBrowserRecorder browser;
    FakeFeedback feedback;
    frame.action(Command::PelitoServiceAction)->trigger();
    EXPECT_TRUE(feedback.calls.empty());
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(browser.opened[0].endsWith(QStringLiteral("/index.ht%6D%6C?mac")));
    EXPECT_TRUE(browser.opened[0].startsWith(QStringLiteral("https://")));
}

TEST(WebPageCommands, TheQuestionCarriesTheReportWithoutCopyInstructions)
{
    const QString report = EnvironmentReport::buildReport(false);
    const auto address = WebPageCommands::questionAddress(report, QStringLiteral("UTF-8"));
    ASSERT_TRUE(address);
    // The offset 19 is the length of "?input[envchecker]=", so query holds only the encoded
    // report.
    const QString query = address->mid(address->indexOf(QStringLiteral("?input[envchecker]=")) + 19);
    EXPECT_TRUE(query.endsWith(QStringLiteral("%0A%0A")));
    EXPECT_FALSE(query.contains(QStringLiteral("Ctrl")));
    EXPECT_FALSE(query.contains(u' '));
    // The two '+' signs are two spaces before the colon, which shows that spaces are form-encoded
    // rather than left raw.
    EXPECT_TRUE(query.contains(QStringLiteral("Version1++%3A1.0%28Hotfix20120101%29")));
}

TEST(WebPageCommands, MacPagesAreTheMacOnes)
{
    // The OtherSystem object is created before the address calls, and those calls then produce the
    // Mac page names.
    const OtherSystem mac(QStringLiteral("Mac OS X"));
    EXPECT_EQ(WebPageCommands::moviePageAddress(),
              AppEnvironment::webSite() + QStringLiteral("movie/varolamacpro.ht%6D%6C?build=1.0&hotfix=20120101"));
    EXPECT_EQ(WebPageCommands::versionCheckAddress(),
              AppEnvironment::webSite() + QStringLiteral("macvercheckpro.ht%6D%6C?build=1.0&hotfix=20120101"));
    EXPECT_TRUE(
        WebPageCommands::questionAddress(QStringLiteral("a"), QStringLiteral("UTF-8"))
            ->startsWith(AppEnvironment::webSite() + QStringLiteral("lib/questionmac.ht%6D%6C?input[envchecker]=a")));
}
