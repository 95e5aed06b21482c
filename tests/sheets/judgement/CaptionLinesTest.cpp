#include "sheets/judgement/CaptionLines.h"

#include <gtest/gtest.h>

namespace {

struct BreakCase
{
    const char16_t *caption;
    int room; // characters that fit on one line
    std::vector<const char16_t *> lines;
};

void PrintTo(const BreakCase &c, std::ostream *out)
{
    *out << QString::fromUtf16(c.caption).toStdString() << " in " << c.room;
}

class CaptionBreaks : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(CaptionBreaks, FallBetweenWords)
{
    const BreakCase &c = GetParam();
    const auto fits = [&](const QString &line) { return line.size() <= c.room; };
    QStringList expected;
    for (const char16_t *line : c.lines)
        expected.append(QString::fromUtf16(line));
    EXPECT_EQ(captionLines(QString::fromUtf16(c.caption), fits), expected);
}

INSTANTIATE_TEST_SUITE_P(JapaneseCaptions, CaptionBreaks,
                         ::testing::Values(
                             // A caption that fits stays whole.
                             BreakCase{u"すべての名前削除", 8, {u"すべての名前削除"}},
                             // After the particle, before the katakana word; not inside it.
                             BreakCase{u"すべての名前をブラウザ表示", 8, {u"すべての名前を", u"ブラウザ表示"}},
                             BreakCase{u"選択中の名前をブラウザ表示", 8, {u"選択中の名前を", u"ブラウザ表示"}},
                             // Of several boundaries, the most even split that fits.
                             BreakCase{u"お気に入りの名前を追加", 8, {u"お気に入りの", u"名前を追加"}},
                             BreakCase{u"お気に入りの名前を追加", 9, {u"お気に入りの", u"名前を追加"}},
                             // Between a katakana word and a kanji word.
                             BreakCase{u"ブラウザ表示", 4, {u"ブラウザ", u"表示"}},
                             // A kanji with its hiragana ending is one word: no break, the label wraps.
                             BreakCase{u"表示する", 3, {u"表示する"}},
                             // No boundary leaves two lines that fit.
                             BreakCase{u"お気に入りの名前を追加", 5, {u"お気に入りの名前を追加"}}));

} // namespace
