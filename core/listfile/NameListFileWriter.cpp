#include "listfile/NameListFileWriter.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "env/ProgressSpan.h"
#include "env/QuotedText.h"
#include "io/SaveFiles.h"
#include "listfile/LittleEndianDataOutputStream.h"
#include "listfile/NameListFileFormat.h"

#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The stages of the error box's title.
enum Stage { OPENING = 1, WRITING = 2, CLOSING = 3 };

bool fail(QIODevice &device, const QString &path, Stage stage)
{
    // A save file that is not committed is discarded, leaving the previous file as it was.
    if (auto *saveFile = qobject_cast<QSaveFile *>(&device))
        saveFile->cancelWriting();
    else
        device.close();
    AppEnvironment::getFeedback().showError(
        QStringLiteral("おなまえリストシートを%1に保存中にエラーが発生しました。").arg(QuotedText::shortened(path)),
        QStringLiteral("保存エラー(%1)").arg(int(stage)));
    return false;
}

bool openForWriting(QIODevice &device)
{
    if (auto *saveFile = qobject_cast<QSaveFile *>(&device))
        return SaveFiles::open(*saveFile);
    return device.open(QIODevice::WriteOnly);
}

// Every byte handed to the device has reached it (a save file buffers, so its last write may fail only
// here); the previous file is not replaced yet.
bool flushAll(QIODevice &device)
{
    auto *saveFile = qobject_cast<QSaveFile *>(&device);
    return !saveFile || SaveFiles::flushAll(*saveFile);
}

bool finish(QIODevice &device)
{
    if (auto *saveFile = qobject_cast<QSaveFile *>(&device))
        return SaveFiles::commit(*saveFile);
    device.close();
    auto *file = qobject_cast<QFileDevice *>(&device);
    return !file || file->error() == QFileDevice::NoError;
}

std::int32_t idOf(const KanjiEntry *entry)
{
    return entry->getId();
}

std::int32_t idOf(std::int32_t id)
{
    return id;
}

// Writes the identifiers and the 0 that ends the run. An entry whose identifier is 0 would end the
// run early and garble every later record, so it fails the save instead.
template <class Run>
bool writeRun(LittleEndianDataOutputStream &out, const Run &run)
{
    for (const auto &item : run) {
        const std::int32_t id = idOf(item);
        if (id == 0)
            return false;
        out.writeIntLE(id);
    }
    out.writeIntLE(0);
    return true;
}

// The family reading as the identifiers of its kana; computed once per distinct reading, since the
// names of a list usually share one family name.
class ReadingRuns
{
public:
    explicit ReadingRuns(const KanjiDictionary &dictionary)
        : m_dictionary(dictionary)
    {
    }

    // None when a character of the reading is not in the dictionary.
    const std::vector<std::int32_t> *runOf(const QString &reading)
    {
        const auto cached = m_runs.constFind(reading);
        if (cached != m_runs.constEnd())
            return &*cached;
        std::vector<std::int32_t> run;
        run.reserve(std::size_t(reading.size()));
        for (const QChar unit : reading) {
            const KanjiEntry *entry = m_dictionary.findByCharacter(unit.unicode());
            if (!entry)
                return nullptr;
            run.push_back(entry->getId());
        }
        return &*m_runs.insert(reading, std::move(run));
    }

private:
    const KanjiDictionary &m_dictionary;
    QHash<QString, std::vector<std::int32_t>> m_runs;
};

// Reports at every step-th record, five percent at a time.
class SaveProgress
{
public:
    SaveProgress(int count, const QString &path)
        : m_step(std::max(1, count / 20))
        , m_path(path)
    {
    }

    void beforeRecord()
    {
        if (m_counter != m_step) {
            ++m_counter;
            return;
        }
        m_percent = std::min(100, m_percent + 5);
        ApplicationFeedback &feedback = AppEnvironment::getFeedback();
        feedback.setStatusText(
            QStringLiteral("おなまえリストシート(%1)保存中(%2％完了)").arg(m_path, QString::number(m_percent)));
        feedback.setProgress(m_percent);
        m_counter = 1;
    }

private:
    int m_step;
    const QString &m_path;
    int m_counter = 0;
    int m_percent = 0;
};

} // namespace

NameListFileWriter::NameListFileWriter(const KanjiDictionary &dictionary)
    : m_dictionary(dictionary)
{
}

bool NameListFileWriter::save(const NameListSheet &list, const QString &path)
{
    QSaveFile file(path);
    return save(list, file, path);
}

bool NameListFileWriter::save(const NameListSheet &list, QIODevice &device, const QString &path)
{
    ProgressSpan span;
    if (!device.isOpen() && !openForWriting(device))
        return fail(device, path, OPENING);
    LittleEndianDataOutputStream out(device);

    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    feedback.setStatusText(QStringLiteral("おなまえリストシート(%1)保存開始").arg(path));
    feedback.setProgress(0);

    out.writeIntLE(NameListFileFormat::MAGIC);
    out.writeIntLE((NameListFileFormat::CURRENT_VERSION << 16) | list.size());

    ReadingRuns readingRuns(m_dictionary);
    SaveProgress progress(list.size(), path);
    for (const NameRecordPtr &record : list) {
        progress.beforeRecord();
        const std::vector<std::int32_t> *readingRun = readingRuns.runOf(record->getFamilyEntries().getReading());
        if (!readingRun || !writeRun(out, record->getFamilyEntries().entries()) || !writeRun(out, *readingRun)
            || !writeRun(out, record->getGivenEntries()))
            return fail(device, path, WRITING);
        const std::int32_t sexFlag = record->getSex().isFemale() ? 0 : NameListFileFormat::MALE_FLAG;
        out.writeIntLE(sexFlag | (record->getFavourite() ? NameListFileFormat::FAVOURITE_FLAG : 0));
        out.writeIntLE(countingMethodCode(record->getStrokeMethod()));
        if (out.hasFailed())
            return fail(device, path, WRITING);
    }
    if (!out.flush() || !flushAll(device))
        return fail(device, path, WRITING);
    if (!finish(device))
        return fail(device, path, CLOSING);

    feedback.setStatusText(QStringLiteral("おなまえリストシート(%1)保存完了").arg(path));
    span.complete();
    return true;
}
