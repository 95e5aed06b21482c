/*
 * Checks TextArena, which copies texts into storage it owns so the returned strings stay valid
 * after their sources are gone; texts beyond its remaining room still come back intact.
 */
#include "dictionary/TextArena.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TextArena, HandsOutCopiesThatOutliveTheirSources)
{
    const QString texts[] = {QStringLiteral("しょう"), QString(),          QStringLiteral(""),
                             QStringLiteral("翔"),     QString(40, u'あ'), QStringLiteral("ゆ")};
    // Room for exactly the non-empty texts: 3 + 1 + 40 + 1 characters.
    TextArena arena(3 + 1 + 40 + 1);
    std::vector<QString> copies;
    {
        // Sources that die before the copies are read.
        for (const QString &text : texts)
            copies.push_back(arena.add(QString(text.constData(), text.size())));
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i], texts[i]) << i;
        // Both null and empty inputs come back null.
        EXPECT_EQ(copies[i].isNull(), texts[i].isEmpty()) << i;
    }
}

TEST(TextArena, TextsBeyondItsRoomKeepTheirOwnStorage)
{
    TextArena arena(4);
    const QString fits = arena.add(QStringLiteral("はな"));
    // After はな only two characters of room remain, so the three of しょう do not fit.
    const QString beyond = arena.add(QStringLiteral("しょう"));
    const QString last = arena.add(QStringLiteral("こ"));
    EXPECT_EQ(fits, u"はな");
    EXPECT_EQ(beyond, u"しょう");
    EXPECT_EQ(last, u"こ");
    // A default-constructed arena still returns a correct copy.
    EXPECT_EQ(TextArena().add(QStringLiteral("あ")), u"あ");
}

} // namespace
