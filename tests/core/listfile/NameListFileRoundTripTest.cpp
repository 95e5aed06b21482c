/*
 * Saves name lists with NameListFileWriter and loads them back with NameListFileLoader, in memory
 * or through a real file, and checks that every stored field survives. expectSameNames compares
 * the lists record by record: family characters and reading, given characters, sex, counting
 * method, favourite, and the judgement levels and score that follow from them. The last test also
 * pins the bytes written for names first loaded from a version 2 file.
 */
#include "listfile/NameListFileLoader.h"
#include "listfile/NameListFileWriter.h"

#include "core/listfile/ListFileFixture.h"
#include "support/FakeFeedback.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ListFileFixture;

namespace {

// Asserts the sizes first, so the loop never reads past the end of the shorter list.
void expectSameNames(const NameListSheet &actual, const NameListSheet &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const NameRecord &a = *actual.getRecord(i);
        const NameRecord &e = *expected.getRecord(i);
        EXPECT_TRUE(a.getFamilyEntries().sameCharacters(e.getFamilyEntries())) << i;
        EXPECT_EQ(a.getFamilyEntries().getReading(), e.getFamilyEntries().getReading()) << i;
        EXPECT_TRUE(NameEntry::sameEntries(a.getGivenEntries(), e.getGivenEntries())) << i;
        EXPECT_EQ(a.getSex().isFemale(), e.getSex().isFemale()) << i;
        EXPECT_EQ(a.getStrokeMethod(), e.getStrokeMethod()) << i;
        EXPECT_EQ(a.getFavourite(), e.getFavourite()) << i;
        // Levels and score are compared too, so a character stored wrongly but still readable
        // would show here.
        for (int item = 0; item < FiveGridCalculator::ITEM_COUNT; ++item)
            EXPECT_EQ(a.getLevel(item), e.getLevel(item)) << i;
        EXPECT_EQ(a.getScoreBoxed(), e.getScoreBoxed()) << i;
    }
}

// EXPECT rather than ASSERT, since fatal assertions cannot be used in a function that returns a
// value.
NameListSheet reloaded(const QByteArray &bytes)
{
    NameListSheet list;
    QBuffer buffer;
    buffer.setData(bytes);
    EXPECT_TRUE(NameListFileLoader::loadFile(list, buffer, QStringLiteral("x.vrl"), dictionary()));
    return list;
}

QByteArray savedToMemory(const NameListSheet &list)
{
    QBuffer buffer;
    EXPECT_TRUE(NameListFileWriter(dictionary()).save(list, buffer, QStringLiteral("x.vrl")));
    return buffer.data();
}

} // namespace

TEST(NameListFileRoundTrip, EveryKindOfRecordReloadsUnchanged)
{
    FakeFeedback feedback;
    NameListSheet list;
    list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({FUTO, RO}), Sex::MALE,
                       CountingMethod::NEW_FORM, true);
    list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({HANA}), Sex::FEMALE,
                       CountingMethod::OLD_FORM, false);
    list.addLoadedName(family({YAMA}, QStringLiteral("やま")), given({MI, KO, HANA, KAE, MI}), Sex::FEMALE,
                       CountingMethod::NEW_FORM, true);
    // A family name with no reading, which must come back with an empty reading.
    list.addLoadedName(family({TA}, QString()), given({KAE}), Sex::MALE, CountingMethod::OLD_FORM, false);
    list.addLoadedName(family({KAE, YAMA, TA}, QStringLiteral("だやま")), given({RO, KO}), Sex::MALE,
                       CountingMethod::OLD_FORM, true);

    expectSameNames(reloaded(savedToMemory(list)), list);
}

TEST(NameListFileRoundTrip, ThroughAFileOnDisk)
{
    FakeFeedback feedback;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("names.vrl"));
    NameListSheet list;
    list.addLoadedName(family({YAMA, TA}, QStringLiteral("やまだ")), given({FUTO, RO}), Sex::MALE,
                       CountingMethod::NEW_FORM, true);
    ASSERT_TRUE(NameListFileWriter(dictionary()).save(list, path));

    NameListSheet loaded;
    ASSERT_TRUE(NameListFileLoader::loadFile(loaded, path, dictionary()));
    expectSameNames(loaded, list);
}

TEST(NameListFileRoundTrip, AnOldFileSavedAgainBecomesVersion3WithoutReadings)
{
    FakeFeedback feedback;
    // Two version 2 records, which carry no reading run.
    const NameListSheet fromOldFile = reloaded(header(2, 2) + legacyYamadaTaroRecord() + legacyYamadaTaroRecord());
    ASSERT_EQ(fromOldFile.size(), 2);

    const QByteArray bytes = savedToMemory(fromOldFile);
    // Rewritten as version 3 in the high half of the second word, keeping the count of 2 in its
    // low half.
    EXPECT_EQ(bytes.left(8), header(3, 2));
    // Nine words for the first record: family run YAMA TA 0, an empty reading run 0, given run
    // FUTO RO 0, flags 1 for a boy who is not a favourite, and method 1.
    EXPECT_EQ(bytes.mid(8, 36), DictionaryFixture::intBytes({YAMA, TA, 0, 0, FUTO, RO, 0, 1, 1}));
    const NameListSheet again = reloaded(bytes);
    expectSameNames(again, fromOldFile);
    EXPECT_TRUE(again.getRecord(0)->getFamilyEntries().getReading().isEmpty());
}
