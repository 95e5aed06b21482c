#pragma once

#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"
#include "support/DictionaryFixture.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <gtest/gtest.h>
#include <initializer_list>

// A small kanji dictionary with the kana of the family readings, and helpers that build names from it
// and list files from words.
namespace ListFileFixture {

enum Id {
    YAMA = 1, // 山 やま
    TA = 2,   // 田 た
    FUTO = 3, // 太 た
    RO = 4,   // 郎 ろう
    HANA = 5, // 花 はな
    MI = 6,   // 美 み
    KO = 7,   // 子 こ
    KAE = 8,  // 楓 かえで
    YA = 101, // や
    MA = 102, // ま
    DA = 103, // だ
};

inline const KanjiDictionary &dictionary()
{
    static KanjiDictionary kanji;
    if (!kanji.isLoaded()) {
        using DictionaryFixture::record;
        DictionaryFixture::loadKanji(
            kanji, DictionaryFixture::kanjiBytes({
                       record(YAMA, QStringLiteral("山"), QStringLiteral("やま"), 3, 3, KanjiEntry::NATURAL_KANJI),
                       record(TA, QStringLiteral("田"), QStringLiteral("た"), 5, 5, KanjiEntry::NATURAL_KANJI),
                       record(FUTO, QStringLiteral("太"), QStringLiteral("た"), 4, 4, KanjiEntry::NATURAL_KANJI),
                       record(RO, QStringLiteral("郎"), QStringLiteral("ろう"), 9, 10, KanjiEntry::NATURAL_KANJI),
                       record(HANA, QStringLiteral("花"), QStringLiteral("はな"), 7, 8, KanjiEntry::NATURAL_KANJI),
                       record(MI, QStringLiteral("美"), QStringLiteral("み"), 9, 9, KanjiEntry::NATURAL_KANJI),
                       record(KO, QStringLiteral("子"), QStringLiteral("こ"), 3, 3, KanjiEntry::NATURAL_KANJI),
                       record(KAE, QStringLiteral("楓"), QStringLiteral("かえで"), 13, 13, KanjiEntry::NAME_KANJI),
                       record(YA, QStringLiteral("や"), QStringLiteral("や"), 3, 3, KanjiEntry::HIRAGANA),
                       record(MA, QStringLiteral("ま"), QStringLiteral("ま"), 4, 4, KanjiEntry::HIRAGANA),
                       record(DA, QStringLiteral("だ"), QStringLiteral("だ"), 5, 5, KanjiEntry::HIRAGANA),
                   }));
    }
    return kanji;
}

// Loads the dictionary before any test starts, so its load reports never reach a test's recording
// feedback.
class DictionaryEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override { dictionary(); }
};
inline ::testing::Environment *const dictionaryEnvironment = ::testing::AddGlobalTestEnvironment(
    new DictionaryEnvironment);

inline const KanjiEntry *entry(int id)
{
    return dictionary().findById(id);
}

// An empty reading leaves the family name without one, as a list read from an old file has it.
inline FamilyNameEntry family(std::initializer_list<int> ids, const QString &reading)
{
    FamilyNameEntry family;
    for (int id : ids)
        family.add(entry(id));
    if (!reading.isEmpty())
        family.setReading(reading);
    return family;
}

inline NameEntry given(std::initializer_list<int> ids)
{
    NameEntry name;
    for (int id : ids)
        name.add(entry(id));
    return name;
}

inline QByteArray header(int version, int count)
{
    return DictionaryFixture::intBytes({0x12345678, (version << 16) | count});
}

// 山田 (やまだ) 太郎, male, 新体字, in the version 3 layout.
inline QByteArray yamadaTaroRecord(int flags = 1, int method = 1)
{
    return DictionaryFixture::intBytes({YAMA, TA, 0, YA, MA, DA, 0, FUTO, RO, 0, flags, method});
}

// The same name in the layout of versions 1 and 2, which has no reading run.
inline QByteArray legacyYamadaTaroRecord()
{
    return DictionaryFixture::intBytes({YAMA, TA, 0, FUTO, RO, 0, 1, 1});
}

// Refuses to open, or opens and then fails every read and write.
class FailingDevice final : public QIODevice
{
public:
    explicit FailingDevice(bool opens)
        : m_opens(opens)
    {
    }
    bool open(OpenMode mode) override { return m_opens && QIODevice::open(mode); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool m_opens;
};

} // namespace ListFileFixture
