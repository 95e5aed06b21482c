/*
 * Chooses where captionLines breaks a caption. It tries each position between two characters that
 * starts a word and keeps the split that fits and lies closest to the middle.
 */
#include "sheets/judgement/CaptionLines.h"

#include <cstdlib>

namespace {

enum class Script { Hiragana, Katakana, Kanji, Other };

Script scriptOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x3041 && u <= 0x309F)
        return Script::Hiragana;
    if (u >= 0x30A0 && u <= 0x30FF)
        return Script::Katakana;
    if ((u >= 0x4E00 && u <= 0x9FFF) || u == 0x3005)
        return Script::Kanji;
    return Script::Other;
}

bool wordStartsAt(const QString &text, qsizetype at)
{
    // Callers start at index 1, so text[at - 1] always exists. A character outside the three
    // scripts, such as a Latin letter, digit or punctuation mark, on either side never makes a
    // boundary; the iteration mark 々 counts as a kanji.
    const Script before = scriptOf(text[at - 1]);
    const Script after = scriptOf(text[at]);
    switch (before) {
    case Script::Hiragana: return after == Script::Kanji || after == Script::Katakana;
    case Script::Katakana: return after == Script::Kanji;
    case Script::Kanji: return after == Script::Katakana;
    case Script::Other: return false;
    }
    return false;
}

} // namespace

QStringList captionLines(const QString &caption, const std::function<bool(const QString &line)> &fits)
{
    if (fits(caption))
        return {caption};
    qsizetype best = -1;
    for (qsizetype at = 1; at < caption.size(); ++at) {
        if (!wordStartsAt(caption, at) || !fits(caption.left(at)) || !fits(caption.mid(at)))
            continue;
        // Unevenness is the difference in length between the two lines. A 10-character caption
        // split at 4 gives |10 − 8| = 2, and split at 5 gives 0. On a tie the earlier split stays,
        // because only a strictly smaller value replaces it.
        const auto unevenness = [&](qsizetype split) { return std::abs(caption.size() - 2 * split); };
        if (best < 0 || unevenness(at) < unevenness(best))
            best = at;
    }
    if (best < 0)
        return {caption};
    return {caption.left(best), caption.mid(best)};
}
