#include "env/QuotedText.h"

#include <QTextBoundaryFinder>

QString QuotedText::shortened(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0;
    for (int n = 0; n < LIMIT; ++n) {
        cut = characters.toNextBoundary();
        if (cut < 0)
            return text;
    }
    // After LIMIT boundaries, one more boundary proves that text follows the cut. A text of
    // exactly LIMIT characters, or an empty one, therefore comes back whole.
    if (characters.toNextBoundary() < 0)
        return text;
    return text.left(cut) + QChar(0x2026);
}
