/*
 * Builds web page addresses from the site, the platform's page path and the release query, and
 * opens them through the report exporter's browser launcher. The movie, version and question
 * commands first ask whether the user is online, and do nothing on any answer but yes. The
 * question address carries the environment report, form-encoded in the application's charset,
 * after a fixed query prefix. If encoding fails, the user sees an error and no browser opens.
 */
#include "shell/WebPageCommands.h"

#include "shell/EnvironmentReport.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "env/ApplicationFeedback.h"
#include "report/ResultReportExporter.h"

#include <QStringEncoder>

namespace {

// The product's release: the version pages tell from it whether a newer one exists.
const QString RELEASE_QUERY = QStringLiteral("?build=1.0&hotfix=20120101");
// The query key that the encoded report follows in the question address.
const QString QUESTION_QUERY_PREFIX = QStringLiteral("?input[envchecker]=");

// Only a yes answer counts as online; any other answer stops the command.
bool userIsOnline()
{
    return AppEnvironment::getFeedback().confirmYesNo(
               QStringLiteral("インターネットに接続中でない場合にはアクセスできません。アクセスしますか？"),
               QStringLiteral("最新バージョンチェックの確認"))
           == ApplicationFeedback::YES;
}

void openInBrowser(const QString &address)
{
    AppServices::reportExporter().openInBrowser(address);
}

// These bytes pass through form encoding unchanged; a space becomes a plus, and every other byte
// is escaped.
bool staysAsItIs(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '.'
           || byte == '-' || byte == '*' || byte == '_';
}

} // namespace

namespace WebPageCommands {

QString moviePageAddress()
{
    return AppEnvironment::webSite() + AppEnvironment::platform().moviePage + RELEASE_QUERY;
}

QString versionCheckAddress()
{
    return AppEnvironment::webSite() + AppEnvironment::platform().versionCheckPage + RELEASE_QUERY;
}

std::optional<QString> questionAddress(const QString &report, const QString &charset)
{
    const auto encoded = formEncode(report, charset);
    // An encoding failure passes through as none, so no address is ever built from part of the
    // report.
    if (!encoded)
        return std::nullopt;
    return AppEnvironment::webSite() + AppEnvironment::platform().questionPage + QUESTION_QUERY_PREFIX
           + QString::fromLatin1(*encoded);
}

QString namingServiceAddress()
{
    return QStringLiteral("https://www.naming-experts.example.jp/index.ht%6D%6C?mac");
}

std::optional<QByteArray> formEncode(const QString &text, const QString &charset)
{
    // QStringEncoder takes the charset name as 8-bit text; a name it does not know leaves the
    // encoder invalid.
    QStringEncoder encoder(charset.toLatin1().constData());
    if (!encoder.isValid())
        return std::nullopt;
    const QByteArray bytes = encoder.encode(text);
    // A character the charset cannot hold sets the error, which makes the whole result none.
    if (encoder.hasError())
        return std::nullopt;
    QByteArray encoded;
    for (const char byte : bytes) {
        if (staysAsItIs(byte)) {
            encoded.append(byte);
        } else if (byte == ' ') {
            encoded.append('+');
        } else {
            encoded.append('%');
            // The byte is read unsigned, so a high byte prints as two hex digits rather than as a
            // negative number. The digits are upper-cased and padded: a byte 0x0A gives "a", then
            // "A", then "%0A".
            encoded.append(QByteArray::number(uchar(byte), 16).toUpper().rightJustified(2, '0'));
        }
    }
    return encoded;
}

void showMoviePage()
{
    if (userIsOnline())
        openInBrowser(moviePageAddress());
}

void checkLatestVersion()
{
    if (userIsOnline())
        openInBrowser(versionCheckAddress());
}

void sendQuestion()
{
    if (!userIsOnline())
        return;
    // The report is built only after the user has agreed to go online.
    const auto address = questionAddress(EnvironmentReport::buildReport(false), AppEnvironment::charset());
    if (!address) {
        AppEnvironment::getFeedback().showError(QStringLiteral("エンコードエラー"), QStringLiteral("エンコードエラー"));
        return;
    }
    openInBrowser(*address);
}

void openNamingService()
{
    // Opened without asking first, unlike the other three commands.
    openInBrowser(namingServiceAddress());
}

} // namespace WebPageCommands
