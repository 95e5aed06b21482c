/*
 * Copies the text unit by unit, swapping the four markup characters for references and keeping
 * every other unit, surrogate halves included.
 */
#include "report/HtmlEscape.h"

QString escapeHtml(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': escaped += QStringLiteral("&amp;"); break;
        case u'<': escaped += QStringLiteral("&lt;"); break;
        case u'>': escaped += QStringLiteral("&gt;"); break;
        case u'"': escaped += QStringLiteral("&quot;"); break;
        default: escaped += c; break;
        }
    }
    return escaped;
}
