/*
 * Builds the hover hint HTML by splicing title and text, unchanged and unescaped, between fixed
 * pieces of markup.
 */
#include "model/HintHtml.h"

QString hintHtml(const QString &title, const QString &text)
{
    return QStringLiteral("<html><body leftmargin=\"5\" topmargin=\"5\"><table width=\"130\"><tr><td rowspan=\"2\" "
                          "width=\"10\"> </td><td><font color=\"#994c00\">")
           + title + QStringLiteral("</font></td></tr><td>") + text
           + QStringLiteral("</td></tr></table></body></html>");
}
