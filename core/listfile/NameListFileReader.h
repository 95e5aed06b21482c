#pragma once

#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class DictionaryDataInputStream;

// Appends the names of a list file to a name list, judging each again. A damaged record (an unknown
// identifier, an empty name, a counting method other than 1 or 2, the end of the file) or data after
// the last counted record ends the load without a message; the names read before it stay in the
// list. Names beyond the list's capacity are read and dropped. The device is opened when it is not
// open yet and closed at the end; the path names the file in the status texts.
class NameListFileReader
{
public:
    explicit NameListFileReader(NameListSheet &list, const KanjiDictionary &dictionary = KanjiDictionary::shared());

    // Version 3, with the family reading.
    bool loadCurrentFormat(const QString &path);
    bool loadCurrentFormat(QIODevice &device, const QString &path);
    // Versions 1 and 2, whose family names carry no reading.
    bool loadLegacyFormat(const QString &path);
    bool loadLegacyFormat(QIODevice &device, const QString &path);

private:
    enum class Layout { WITH_READING, WITHOUT_READING };
    enum class Format { CURRENT, LEGACY };

    bool load(QIODevice &device, const QString &path, Format format);
    bool readHeader(DictionaryDataInputStream &in, Format format, int &count, Layout &layout) const;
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
