// Every save of the program writes only a regular file or a new one, also through a symbolic link:
// a device, a FIFO, a socket or a folder at the file's path, or at the end of a link there, is left
// exactly as it was and the save fails as it does for an unwritable place.
#include "listfile/NameListFileWriter.h"
#include "report/UserKanjiExclusionFile.h"
#include "settings/Settings.h"
#include "state/SavedInputState.h"
#include "state/TipsState.h"

#include "support/CaseNames.h"
#include "support/DictionaryFixture.h"
#include "support/FakeFeedback.h"
#include "support/FullDisk.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// One kanji for names: the user dictionary save excludes it, the list save needs a dictionary.
struct OneKanji
{
    KanjiDictionary dictionary;

    OneKanji()
    {
        DictionaryFixture::loadKanji(
            dictionary, DictionaryFixture::kanjiBytes({DictionaryFixture::record(
                            1, QStringLiteral("楓"), QStringLiteral("かえで"), 13, 13, KanjiEntry::NAME_KANJI)}));
    }

    bool searchable() const
    {
        const auto *entries = dictionary.queryByStrokes(13, NameDataMode::USER_SELECTION, CountingMethod::NEW_FORM,
                                                        false);
        return entries && !entries->empty();
    }
};

struct Save
{
    const char *name;
    std::function<QString(const TestHome &)> path;
    // Runs the save in the home; true when it took effect.
    std::function<bool(const TestHome &)> run;
    // The titles of the boxes the save shows when it cannot write.
    QStringList failureTitles;
};

void PrintTo(const Save &save, std::ostream *out)
{
    *out << save.name;
}

QString listPath(const TestHome &home)
{
    return home.path() + QStringLiteral("/names.vrl");
}

const Save SAVES[] = {
    {"settings",
     [](const TestHome &) { return Settings::filePath(); },
     [](const TestHome &) {
         Settings::getInstance().restoreInstalledState();
         return Settings::getInstance().save();
     },
     {}},
    {"input state",
     [](const TestHome &) { return SavedInputState::defaultPath(); },
     [](const TestHome &) { return SavedInputState().save(SavedInputState::defaultPath()); },
     {}},
    {"tips state",
     [](const TestHome &) { return TipsState::filePath(); },
     [](const TestHome &) {
         TipsState tips;
         tips.dismiss(20);
         return tips.save();
     },
     {}},
    // It reports nothing; a save that took effect rebuilds the indexes without the excluded kanji.
    {"user dictionary",
     [](const TestHome &) { return UserKanjiExclusionFile::filePath(); },
     [](const TestHome &) {
         OneKanji kanji;
         UserKanjiExclusionFile file(kanji.dictionary);
         file.applyDeleteList(QStringLiteral("楓"), false);
         file.saveUserDictionary();
         return !kanji.searchable();
     },
     {}},
    {"name list",
     listPath,
     [](const TestHome &home) {
         const OneKanji kanji;
         return NameListFileWriter(kanji.dictionary).save(NameListSheet(), listPath(home));
     },
     {QStringLiteral("保存エラー(1)")}},
};

enum class Kind { FIFO, SOCKET, CHARACTER_DEVICE, FOLDER, REGULAR_FILE, NOTHING };

struct Target
{
    const char *name;
    Kind kind;
    // The thing lies outside the file's folder, and a symbolic link at the file's path names it.
    bool throughLink;
};

void PrintTo(const Target &target, std::ostream *out)
{
    *out << target.name;
}

const Target TARGETS[] = {
    {"a FIFO", Kind::FIFO, false},
    {"a link to a FIFO", Kind::FIFO, true},
    {"a socket", Kind::SOCKET, false},
    {"a character device", Kind::CHARACTER_DEVICE, false},
    {"a link to a character device", Kind::CHARACTER_DEVICE, true},
    {"a link to a folder", Kind::FOLDER, true},
    {"a link to a regular file", Kind::REGULAR_FILE, true},
    {"a link to nothing yet", Kind::NOTHING, true},
};

bool mayBeSaved(Kind kind)
{
    return kind == Kind::REGULAR_FILE || kind == Kind::NOTHING;
}

const QByteArray OLD_CONTENT("old content\n");

// Makes the thing at path. False when making it needs a right the test does not have.
bool make(Kind kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::FIFO: EXPECT_EQ(::mkfifo(name.constData(), 0600), 0); break;
    case Kind::SOCKET: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        EXPECT_LT(std::size_t(name.size()), sizeof address.sun_path);
        std::copy(name.begin(), name.end(), address.sun_path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(socket);
        break;
    }
    case Kind::CHARACTER_DEVICE:
        // The numbers of the null device: should the node be written to after all, nothing happens.
        if (::mknod(name.constData(), S_IFCHR | 0600, ::makedev(1, 3)) != 0) {
            EXPECT_EQ(errno, EPERM);
            return false;
        }
        break;
    case Kind::FOLDER: EXPECT_TRUE(QDir().mkdir(path)); break;
    case Kind::REGULAR_FILE: FullDisk::writeFile(path, OLD_CONTENT); break;
    case Kind::NOTHING: break;
    }
    return true;
}

// Every entry of a folder as its name, kind, inode, size and link target: what a save must not change.
QStringList snapshot(const QString &folder)
{
    QStringList entries;
    const auto names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (const QString &name : names) {
        const QString path = folder + u'/' + name;
        struct stat status
        {
        };
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << qPrintable(path);
        entries.append(QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(name)
                           .arg(status.st_mode & S_IFMT)
                           .arg(status.st_ino)
                           .arg(status.st_size)
                           .arg(QFileInfo(path).symLinkTarget()));
    }
    return entries;
}

class SaveTargets : public ::testing::TestWithParam<std::tuple<Save, Target>>
{
};

TEST_P(SaveTargets, OnlyARegularFileOrANewOneIsWritten)
{
    const auto &[save, target] = GetParam();
    const TestHome home;
    const QTemporaryDir elsewhere;
    const QString path = save.path(home);
    const QString folder = QFileInfo(path).path();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString thing = target.throughLink ? elsewhere.filePath(QStringLiteral("target")) : path;
    if (!make(target.kind, thing))
        GTEST_SKIP() << "making a device node needs root";
    if (target.throughLink) {
        ASSERT_TRUE(QFile::link(thing, path));
    }
    const QStringList folderBefore = snapshot(folder);
    const QStringList elsewhereBefore = snapshot(elsewhere.path());

    FakeFeedback feedback;
    const bool saved = save.run(home);

    QStringList titles;
    for (const FakeFeedback::Call &call : feedback.callsOf(QStringLiteral("showError")))
        titles.append(call.title);
    if (!mayBeSaved(target.kind)) {
        EXPECT_FALSE(saved);
        EXPECT_EQ(titles, save.failureTitles);
        EXPECT_EQ(snapshot(folder), folderBefore);
        EXPECT_EQ(snapshot(elsewhere.path()), elsewhereBefore);
        return;
    }
    // A link is the user's way of keeping the file elsewhere: the file it names is written, and the
    // link stays.
    EXPECT_TRUE(saved);
    EXPECT_TRUE(titles.isEmpty()) << qPrintable(titles.join(u' '));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_TRUE(QFileInfo(thing).isFile());
    const QByteArray written = FullDisk::contentOf(thing);
    EXPECT_FALSE(written.isEmpty());
    EXPECT_NE(written, OLD_CONTENT);
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveTargets,
                         ::testing::Combine(::testing::ValuesIn(SAVES), ::testing::ValuesIn(TARGETS)),
                         PrintedCaseName());

} // namespace
