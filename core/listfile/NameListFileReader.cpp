#include "listfile/NameListFileReader.h"

#include "dictionary/DictionaryDataInputStream.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "env/ProgressSpan.h"
#include "listfile/NameListFileFormat.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Thrown for a record that cannot become a name; ends the load like the end of the data.
class DamagedRecordError : public std::runtime_error
{
public:
    DamagedRecordError()
        : std::runtime_error("damaged name-list record")
    {
    }
};

} // namespace

NameListFileReader::NameListFileReader(NameListSheet &list, const KanjiDictionary &dictionary)
    : m_list(list)
    , m_dictionary(dictionary)
{
}

ListReadOutcome NameListFileReader::read(QIODevice &device, const QString &path, const ReadOn &readOn)
{
    ProgressSpan progress;
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return ListReadOutcome::DAMAGED;
    DictionaryDataInputStream in(device);
    ListReadOutcome outcome = ListReadOutcome::DAMAGED;
    try {
        outcome = readFrom(in, path, readOn);
    } catch (const EndOfDataError &) {
    } catch (const DamagedRecordError &) {
    }
    device.close();
    if (outcome == ListReadOutcome::COMPLETE)
        progress.complete();
    return outcome;
}

ListReadOutcome NameListFileReader::readFrom(DictionaryDataInputStream &in, const QString &path, const ReadOn &readOn)
{
    using namespace NameListFileFormat;
    if (in.readIntLE() != MAGIC)
        return ListReadOutcome::NOT_A_LIST_FILE;
    const std::int32_t header = in.readIntLE();
    const int version = versionOf(header);
    if (!readOn(version))
        return ListReadOutcome::DECLINED;
    if (version < 1 || version > CURRENT_VERSION)
        return ListReadOutcome::DAMAGED;
    // Versions 1 and 2 have no reading runs; reading them with those would misread every record.
    readRecords(in, countOf(header), version == CURRENT_VERSION ? Layout::WITH_READING : Layout::WITHOUT_READING, path);
    return ListReadOutcome::COMPLETE;
}

void NameListFileReader::readRecords(DictionaryDataInputStream &in, int count, Layout layout, const QString &path)
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    const int step = std::max(1, count / 20);
    feedback.setProgress(0);
    feedback.setStatusText(QStringLiteral("おなまえリストシート読み込み中...."));

    int percent = 0;
    for (int i = 0; i < count; ++i) {
        if (i % step == 0) {
            feedback.setProgress(percent);
            feedback.setStatusText(
                QStringLiteral("おなまえリストシート%1 読み込み中....(%2％完了)").arg(path, QString::number(percent)));
            percent = std::min(100, percent + 5);
        }
        if (!readRecord(in, layout))
            throw DamagedRecordError();
    }
    // The file holds nothing but its records: more data means a count too small for them, and a list
    // opened with only the counted names would lose the others at its next save.
    if (!in.atEnd())
        throw DamagedRecordError();

    feedback.setStatusText(QStringLiteral("おなまえリストシート%1読み込み完了").arg(path));
}

bool NameListFileReader::readRecord(DictionaryDataInputStream &in, Layout layout)
{
    readIds(in, m_familyIds);
    m_readingIds.clear();
    if (layout == Layout::WITH_READING)
        readIds(in, m_readingIds);
    // The names of a list usually share one family name: they share one family entry too.
    if (!m_family || m_familyIds != m_lastFamilyIds || m_readingIds != m_lastReadingIds) {
        m_family = familyOf(m_familyIds, m_readingIds);
        if (!m_family)
            return false;
        m_lastFamilyIds = m_familyIds;
        m_lastReadingIds = m_readingIds;
    }

    readIds(in, m_givenIds);
    m_given.clear();
    for (const std::int32_t id : m_givenIds) {
        const KanjiEntry *entry = m_dictionary.findById(id);
        if (!entry || m_given.isFull())
            return false;
        m_given.add(entry);
    }

    const std::int32_t flags = in.readIntLE();
    const std::int32_t method = in.readIntLE();
    if (method != countingMethodCode(CountingMethod::NEW_FORM)
        && method != countingMethodCode(CountingMethod::OLD_FORM))
        return false;
    const Sex sex = (flags & NameListFileFormat::MALE_FLAG) ? Sex::MALE : Sex::FEMALE;
    const bool favourite = flags & NameListFileFormat::FAVOURITE_FLAG;
    try {
        m_list.addLoadedName(*m_family, m_given, sex, countingMethodFromCode(method), favourite);
    } catch (const std::invalid_argument &) {
        return false; // a name without family or given characters cannot be judged
    }
    return true;
}

std::optional<FamilyNameEntry> NameListFileReader::familyOf(const std::vector<std::int32_t> &characterIds,
                                                            const std::vector<std::int32_t> &readingIds) const
{
    FamilyNameEntry family;
    for (const std::int32_t id : characterIds) {
        const KanjiEntry *entry = m_dictionary.findById(id);
        if (!entry)
            return std::nullopt;
        family.add(entry);
    }
    QString reading;
    for (const std::int32_t id : readingIds) {
        const KanjiEntry *entry = m_dictionary.findById(id);
        if (!entry)
            return std::nullopt;
        reading += entry->getReading();
    }
    // An empty run is a family name saved without a reading (a list first read from an old file):
    // the name keeps no reading, as it had when it was saved.
    if (!reading.isEmpty())
        family.setReading(reading);
    return family;
}

void NameListFileReader::readIds(DictionaryDataInputStream &in, std::vector<std::int32_t> &ids)
{
    ids.clear();
    for (std::int32_t id = in.readIntLE(); id != 0; id = in.readIntLE()) {
        if (ids.size() == NameListFileFormat::MAX_RUN_LENGTH)
            throw DamagedRecordError();
        ids.push_back(id);
    }
}
