/*
 * Picks the launcher program for each platform and passes the text as a single argument.
 */
#include "report/BrowserCommand.h"

#include "env/PlatformValues.h"

namespace {

// The Windows URL handler wants three slashes after "file:".
QString windowsFileUrl(QString text)
{
    if (text.contains(QStringLiteral("file:///")))
        return text;
    const qsizetype at = text.indexOf(QStringLiteral("file:/"));
    if (at >= 0)
        text.replace(at, 6, QStringLiteral("file:///"));
    return text;
}

} // namespace

BrowserCommand BrowserCommand::forText(int osKind, const QString &text)
{
    switch (osKind) {
    case PlatformValues::WINDOWS:
        // On Windows, rundll32 opens the text through the URL handler in url.dll; unknown kinds
        // fall through to xdg-open.
        return {QStringLiteral("rundll32"), {QStringLiteral("url.dll,FileProtocolHandler"), windowsFileUrl(text)}};
    case PlatformValues::MAC: return {QStringLiteral("open"), {text}};
    default: return {QStringLiteral("xdg-open"), {text}};
    }
}
