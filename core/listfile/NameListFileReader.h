#pragma once

#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class DictionaryDataInputStream;

// How the read of a list file ended.
enum class ListReadOutcome {
    // Every counted record was read, and nothing follows them.
    COMPLETE,
    // The first word is not the magic; nothing more was read.
    NOT_A_LIST_FILE,
    // Told the file's version, the caller chose not to read the records.
    DECLINED,
    // The data ended early, held a record that cannot become a name (an unknown identifier, an empty
    // name, a counting method other than 1 or 2), or went on after the last counted record. The names
    // read before stay in the list.
    DAMAGED,
};

// Appends the names of a list file to a name list, judging each again. The reader shows no box: it
// tells its caller the file's version and reads on only when the caller says so, and it answers how
// the read ended; what the user is told is the caller's. Its own reports are the progress and the
// status texts, in which the path names the file. Names beyond the list's capacity are read and
// dropped. The device is opened when it is not open yet and closed at the end.
class NameListFileReader
{
public:
    // Told the version of a file whose magic is right, answers whether to read its records.
    using ReadOn = std::function<bool(int version)>;

    explicit NameListFileReader(NameListSheet &list, const KanjiDictionary &dictionary);

    // Records of version 3 carry the family reading, those of versions 1 and 2 do not. Another version
    // has no records this reader knows: read on, it is DAMAGED.
    ListReadOutcome read(QIODevice &device, const QString &path, const ReadOn &readOn);

private:
    enum class Layout { WITH_READING, WITHOUT_READING };

    ListReadOutcome readFrom(DictionaryDataInputStream &in, const QString &path, const ReadOn &readOn);
    void readRecords(DictionaryDataInputStream &in, int count, Layout layout, const QString &path);
    // False for a damaged record.
    bool readRecord(DictionaryDataInputStream &in, Layout layout);
    // None when an identifier is not in the dictionary.
    std::optional<FamilyNameEntry> familyOf(const std::vector<std::int32_t> &characterIds,
                                            const std::vector<std::int32_t> &readingIds) const;
    static void readIds(DictionaryDataInputStream &in, std::vector<std::int32_t> &ids);

    NameListSheet &m_list;
    const KanjiDictionary &m_dictionary;
    // The runs of the record being read and the family name built for the last different ones.
    std::vector<std::int32_t> m_familyIds, m_readingIds, m_givenIds;
    std::vector<std::int32_t> m_lastFamilyIds, m_lastReadingIds;
    std::optional<FamilyNameEntry> m_family;
    NameEntry m_given;
};
