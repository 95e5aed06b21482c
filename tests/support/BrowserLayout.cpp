/*
 * Measures, with a headless Chromium found on the PATH, which elements of an HTML page wrap onto
 * more lines than their own line breaks make. textsBrokenOverLines copies the page into the
 * scratch folder with a measuring script added, runs the browser with the shared arguments plus
 * --dump-dom, and reads the script's verdict back out of the dumped DOM. Failures to read, write
 * or measure come back as one descriptive line in the result instead of an error.
 */
#include "support/BrowserLayout.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace BrowserLayout {

QString browser()
{
    // Empty when no executable named chromium is on the PATH.
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

QStringList arguments(const QString &scratch, int width, int height)
{
    // The profile under scratch/profile keeps the run away from any other browser profile; the
    // width sets the line length the layout wraps at.
    return {QStringLiteral("--headless"),
            QStringLiteral("--no-sandbox"),
            QStringLiteral("--disable-gpu"),
            QStringLiteral("--disable-quic"),
            QStringLiteral("--no-first-run"),
            QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"),
            QStringLiteral("--disable-sync"),
            QStringLiteral("--enable-logging=stderr"),
            QStringLiteral("--log-level=0"),
            QStringLiteral("--user-data-dir=") + scratch + QStringLiteral("/profile"),
            QStringLiteral("--window-size=%1,%2").arg(width).arg(height)};
}

// An element is reported when its text boxes stand at more distinct rounded tops than its
// innerText has non-blank lines: boxes at tops 100, 118 and 136 for the text "a\nb" give 3 > 2, so
// it is listed.
QStringList textsBrokenOverLines(const QString &page, const QString &elements, int width, const QString &scratch)
{
    QFile original(page);
    if (!original.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable page ") + page};
    QString html = QString::fromUtf8(original.readAll());
    // An element's lines are the tops of its text's boxes; the lines it means to have, those its own breaks make.
    const QString script = QStringLiteral(R"(<script>
const broken = [];
for (const element of document.querySelectorAll(%1)) {
  const tops = new Set();
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const range = document.createRange();
    range.selectNodeContents(node);
    for (const box of range.getClientRects()) if (box.width > 0) tops.add(Math.round(box.top));
  }
  const lines = element.innerText.split('\n').filter(line => line.trim()).length;
  if (tops.size > lines) broken.push(element.innerText.replace(/\s+/g, ' ').trim());
}
const out = document.createElement('pre');
out.id = 'broken';
out.textContent = broken.join('\n');
document.body.appendChild(out);
</script></body>)")
                               .arg(u'\'' + elements + u'\'');
    // The script ends with its own closing body tag, so the page stays closed; a page without that
    // tag gets no script and ends in the no-measure reply.
    html.replace(QStringLiteral("</body>"), script);
    const QString copy = scratch + QStringLiteral("/measured.html");
    QFile measured(copy);
    if (!measured.open(QIODevice::WriteOnly) || measured.write(html.toUtf8()) < 0)
        return {QStringLiteral("could not write ") + copy};
    measured.close();
    QProcess process;
    // The height is fixed at 1000 because only the width decides where lines wrap.
    process.start(browser(), arguments(scratch, width, 1000)
                                 + QStringList{QStringLiteral("--dump-dom"), QUrl::fromLocalFile(copy).toString()});
    // Waits up to two minutes, then reads whatever output there is.
    process.waitForFinished(120000);
    const QString dom = QString::fromUtf8(process.readAllStandardOutput());
    // The lazy match stops at the first closing pre, and DotMatchesEverythingOption lets it span
    // the script's newline-joined texts.
    static const QRegularExpression result(QStringLiteral("<pre id=\"broken\">(.*?)</pre>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = result.match(dom);
    if (!match.hasMatch())
        return {QStringLiteral("the browser gave no measure of ") + page};
    // An empty pre splits to an empty list, meaning nothing broke.
    return match.captured(1).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace BrowserLayout
