// The dictionaries as the programs carry them: every name the environment can ask for, read through the
// resource system, holds what the packer wrote to its loose file, and the names that hold the same bytes
// share one copy.
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <gtest/gtest.h>

namespace {

struct Name
{
    const char *path;
    const char *sameAs; // the name whose copy it shares
};

// clang-format off
const Name NAMES[] = {
    {"resources/win/dic/jisyoX.bin", "resources/win/dic/jisyoX.bin"},
    {"resources/win/dic/jisyoV.bin", "resources/win/dic/jisyoX.bin"},
    {"resources/mac/dic/jisyoX.bin", "resources/win/dic/jisyoX.bin"},
    {"resources/mac/dic/jisyoM.bin", "resources/win/dic/jisyoX.bin"},
    {"resources/win/dic/jinmei.bin", "resources/win/dic/jinmei.bin"},
    {"resources/mac/dic/jinmei.bin", "resources/win/dic/jinmei.bin"},
};
// clang-format on

TEST(DictionaryResources, EveryNameReadsAsThePackerWroteIt)
{
    for (const Name &name : NAMES) {
        SCOPED_TRACE(name.path);
        const QByteArray packed = FullDisk::contentOf(QStringLiteral(VAROLA_PACKED_DICTIONARIES "/")
                                                      + QLatin1String(name.path));
        ASSERT_GT(packed.size(), 1000);
        EXPECT_EQ(FullDisk::contentOf(QStringLiteral(":/") + QLatin1String(name.path)), packed);
    }
}

TEST(DictionaryResources, NamesWithTheSameBytesShareOneCopy)
{
    for (const Name &name : NAMES) {
        SCOPED_TRACE(name.path);
        const QResource resource(QStringLiteral(":/") + QLatin1String(name.path));
        const QResource first(QStringLiteral(":/") + QLatin1String(name.sameAs));
        ASSERT_TRUE(resource.isValid());
        EXPECT_EQ(resource.data(), first.data());
    }
    EXPECT_NE(QResource(QStringLiteral(":/resources/win/dic/jisyoX.bin")).data(),
              QResource(QStringLiteral(":/resources/win/dic/jinmei.bin")).data());
}

TEST(DictionaryResources, FoldersListTheirFilesAndUnknownNamesAreNotThere)
{
    QStringList listed = QDir(QStringLiteral(":/resources/mac/dic")).entryList();
    listed.sort();
    EXPECT_EQ(listed,
              QStringList({QStringLiteral("jinmei.bin"), QStringLiteral("jisyoM.bin"), QStringLiteral("jisyoX.bin")}));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/resources/mac/dic/jisyoV.bin")));
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/resources/win/dic/jisyoM.bin")));
}

} // namespace
