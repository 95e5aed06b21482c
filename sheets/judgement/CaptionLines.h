#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Breaks a Japanese caption into at most two lines at a word boundary, for buttons too narrow for
// the caption on one line. Without spaces between words, a boundary is taken where the script
// changes in a way that ends a word: from hiragana (a particle or an ending) to a kanji or katakana,
// and between a katakana word and a kanji. Kanji followed by hiragana is a word with its ending
// (入り, 表す) and is never broken. Of the boundaries whose two lines both fit, the one that gives the
// most even lines wins. A caption that fits is one line; one with no fitting boundary comes back as
// it is, for the label to wrap as best it can.
QStringList captionLines(const QString &caption, const std::function<bool(const QString &line)> &fits);
