#include "listfile/NameListFileLoader.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "io/RegularFiles.h"
#include "listfile/NameListFileFormat.h"
#include "listfile/NameListFileProbe.h"
#include "listfile/NameListFileReader.h"

#include <QFile>
#include <algorithm>
#include <array>

namespace {

using namespace NameListFileFormat;

const QString UNKNOWN_FORMAT = QStringLiteral("形式不明のフォーマット");

// The general notice for a file of version 1 or 2, also the current reader's for version 1.
const QString OLDER_FORMAT_NOTICE = QStringLiteral(
    "ヴァロラProの形式よりも古いフォーマットのおなまえリストシートです。"
    "読み込み、再度保存して頂くことで新しいバージョンのおなまえリストシートに変更可能です。");

bool refuse(const QString &reason)
{
    // Nothing was read, and the bar must not keep the percentage of an earlier run beside the refusal.
    AppEnvironment::getFeedback().setProgress(0);
    AppEnvironment::getFeedback().showError(
        QStringLiteral("%1のため%2では読み込めません。").arg(reason, AppEnvironment::productTitle()), warningTitle());
    return false;
}

enum class Box { NONE, ERROR, NOTICE };

// What the user is told about a file's version, and whether its records are read.
struct Verdict
{
    Box box;
    QString text;
    bool readOn;
};

// The verdicts of one reader, by version: older than 1, versions 1 to 3, and newer than 3.
using Verdicts = std::array<Verdict, CURRENT_VERSION + 2>;

const Verdict &verdictOf(const Verdicts &verdicts, int version)
{
    return verdicts[std::size_t(std::clamp(version, 0, CURRENT_VERSION + 1))];
}

const Verdicts &currentFormatVerdicts()
{
    static const QString older = QStringLiteral("ヴァロラProの形式よりも古いフォーマットのおなまえリストシートです。"
                                                "そのため読み込めませんでした。");
    static const Verdicts verdicts{{
        {Box::NOTICE, older, false},
        {Box::NOTICE, OLDER_FORMAT_NOTICE, true},
        {Box::NOTICE, older, false},
        {Box::NONE, QString(), true},
        {Box::ERROR,
         QStringLiteral("ヴァロラProの形式よりも新しいフォーマットのおなまえリストシートです。"
                        "そのため読み込めませんでした。"),
         false},
    }};
    return verdicts;
}

const Verdicts &legacyFormatVerdicts()
{
    static const Verdicts verdicts{{
        // One older than version 1 has no known layout, and a version 3 file is the current reader's.
        {Box::NONE, QString(), false},
        {Box::NOTICE,
         QStringLiteral("ヴァロラProよりも古いフォーマットのおなまえリストシートです。"
                        "読み込み、再度保存して頂くことで新しいバージョンのおなまえリストシートに変更可能です。"),
         true},
        {Box::NOTICE,
         QStringLiteral("ヴァロラProよりも古いフォーマットのおなまえリストシートです。"
                        "正しく読み込めない可能性があります。"),
         true},
        {Box::NONE, QString(), false},
        {Box::ERROR,
         QStringLiteral("ヴァロラProよりも新しいフォーマットのおなまえリストシートです。"
                        "そのため読み込めませんでした。"),
         false},
    }};
    return verdicts;
}

void show(Box box, const QString &text)
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    if (box == Box::ERROR)
        feedback.showError(text, warningTitle());
    else if (box == Box::NOTICE)
        feedback.showInformation(text, warningTitle());
}

// The box of a verdict comes before the records are read, as the notices of old versions must.
bool readWithVerdicts(NameListSheet &list, QIODevice &device, const QString &path, const KanjiDictionary &dictionary,
                      const Verdicts &verdicts)
{
    NameListFileReader reader(list, dictionary);
    const ListReadOutcome outcome = reader.read(device, path, [&verdicts](int version) {
        const Verdict &verdict = verdictOf(verdicts, version);
        show(verdict.box, verdict.text);
        return verdict.readOn;
    });
    if (outcome == ListReadOutcome::NOT_A_LIST_FILE)
        show(Box::ERROR, notOurFileMessage());
    // A damaged file is told nothing: the load ends there, and the names before the damage stay.
    return outcome == ListReadOutcome::COMPLETE;
}

// A missing file, a FIFO or a device is not opened, so reading it never waits or runs without end.
template <class Load>
bool openThen(const QString &path, Load load)
{
    QFile file(path);
    return RegularFiles::openForReading(file) && load(file);
}

} // namespace

bool NameListFileLoader::loadFile(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary)
{
    QFile file(path);
    // Refused like a file of unknown format, as the probe would.
    if (!RegularFiles::openForReading(file))
        return refuse(UNKNOWN_FORMAT);
    return loadFile(list, file, path, dictionary);
}

bool NameListFileLoader::loadFile(NameListSheet &list, QIODevice &device, const QString &path,
                                  const KanjiDictionary &dictionary)
{
    switch (NameListFileProbe::probeFileFormat(device)) {
    case VERSION_3: return loadCurrentFormat(list, device, path, dictionary);
    case VERSION_1:
    case VERSION_2:
        AppEnvironment::getFeedback().showInformation(OLDER_FORMAT_NOTICE, warningTitle());
        return loadLegacyFormat(list, device, path, dictionary);
    case NEWER_THAN_VERSION_3: return refuse(QStringLiteral("新形式のフォーマット"));
    case OLDER_THAN_VERSION_1: return refuse(QStringLiteral("旧形式のフォーマット"));
    default: return refuse(UNKNOWN_FORMAT);
    }
}

bool NameListFileLoader::loadCurrentFormat(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary)
{
    return openThen(path, [&](QFile &file) { return loadCurrentFormat(list, file, path, dictionary); });
}

bool NameListFileLoader::loadCurrentFormat(NameListSheet &list, QIODevice &device, const QString &path,
                                           const KanjiDictionary &dictionary)
{
    return readWithVerdicts(list, device, path, dictionary, currentFormatVerdicts());
}

bool NameListFileLoader::loadLegacyFormat(NameListSheet &list, const QString &path, const KanjiDictionary &dictionary)
{
    return openThen(path, [&](QFile &file) { return loadLegacyFormat(list, file, path, dictionary); });
}

bool NameListFileLoader::loadLegacyFormat(NameListSheet &list, QIODevice &device, const QString &path,
                                          const KanjiDictionary &dictionary)
{
    return readWithVerdicts(list, device, path, dictionary, legacyFormatVerdicts());
}
