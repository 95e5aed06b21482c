/*
 * Loads the built-in given names from a flat stream of 32-bit words and searches them. The data is
 * read twice. reserveFor counts the names that markers could end and reserves storage for them.
 * loadFrom then resolves each identifier through the kanji dictionary, builds a NameEntry, and
 * files a pointer to it in the boys' list, the girls' list or both. The lists point into m_names,
 * so m_names must not reallocate once loading starts.
 */
#include "dictionary/NameDictionary.h"

#include "dictionary/DictionaryDataInputStream.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/LoadProgress.h"
#include "dictionary/Prefault.h"
#include "dictionary/WholeDeviceBytes.h"
#include "env/AppEnvironment.h"

#include <cstdio>

namespace {

// Progress is reported every this many kept names, in steps of 5 %.
constexpr int NAMES_PER_REPORT = 4388;

// Markers that end a name and say for whom it is: -4 and -3 both sexes, -2 boys, -1 girls.
constexpr int FIRST_MARKER = -4;
constexpr int BOYS = -2;
constexpr int GIRLS = -1;

// Only -4 to -1 inclusive are markers; every other value, -5 and 0 included, is read as an
// identifier.
bool isMarker(int value)
{
    return value >= FIRST_MARKER && value <= GIRLS;
}

} // namespace

NameDictionary::NameDictionary() = default;

// One instance, created on the first call and shared afterwards.
NameDictionary &NameDictionary::shared()
{
    static NameDictionary dictionary;
    return dictionary;
}

void NameDictionary::load(const KanjiDictionary &kanji)
{
    // A second call does nothing, even when the first load came through loadFrom.
    if (m_loaded)
        return;
    const QString name = QString::fromLatin1(RESOURCE_NAME);
    const auto device = AppEnvironment::openResource(name);
    // When the resource is missing or cannot be opened, m_loaded stays false, so searches return
    // nothing and a later call tries again.
    if (!device) {
        std::printf("Failed to open %s\n", qPrintable(name));
        std::fflush(stdout);
        return;
    }
    loadFrom(*device, kanji);
}

void NameDictionary::loadFrom(QIODevice &device, const KanjiDictionary &kanji)
{
    if (m_loaded)
        return;
    const QByteArray bytes = wholeDeviceBytes(device);
    // Must run before any name is stored, so the reserved capacity is in place for the pointers
    // taken below.
    reserveFor(bytes);
    DictionaryDataInputStream in(bytes);
    NameEntry current;
    bool dropped = false;
    int keptSinceReport = 0;
    int reports = 0;
    try {
        for (;;) {
            // The check runs before each word, so report index 0 (0 %) appears only after the
            // first 4388 kept names, and index 19 (95 %) after 87760.
            if (keptSinceReport == NAMES_PER_REPORT) {
                LoadProgress::report(QStringLiteral("名前辞書ファイルの読込"), reports++, true);
                keptSinceReport = 0;
            }
            // The loop has no other exit: it ends when reading past the data throws
            // EndOfDataError.
            const int value = in.readIntLE();
            if (!isMarker(value)) {
                // Any other value is an identifier; one the dictionary lacks, or a sixth character,
                // drops the whole name.
                const KanjiEntry *entry = kanji.findForNameDictionary(value);
                // Once a name is dropped, its remaining identifiers are still read but not added,
                // up to the next marker.
                if (entry && !current.isFull())
                    current.add(entry);
                else
                    dropped = true;
                continue;
            }
            // A marker with no characters before it makes no name.
            if (!dropped && !current.isEmpty()) {
                // The lists point into the names: they must never move.
                Q_ASSERT(m_names.size() < m_names.capacity());
                m_names.push_back(std::move(current));
                const NameEntry *name = &m_names.back();
                // Markers -4, -3 and -2 file the name for boys, and -4, -3 and -1 file it for
                // girls.
                if (value != GIRLS)
                    m_boys.push_back(name);
                if (value != BOYS)
                    m_girls.push_back(name);
                ++keptSinceReport;
            }
            // The builder is reset after every marker, whether or not the name was kept.
            current = NameEntry();
            dropped = false;
        }
    } catch (const EndOfDataError &) {
        // Values after the last marker form no name.
    }
    // Marked loaded even when the data held no name at all.
    m_loaded = true;
    in.close();
    LoadProgress::finish(QStringLiteral("名前辞書ファイルの読込"), true);
}

// Example: the words 10, 11, -2, -1, 12, -3 count two names (-1 follows a marker and is not
// counted), two for boys and one for girls. Dropped names are counted too, so the counts never
// fall below what loadFrom keeps.
void NameDictionary::reserveFor(const QByteArray &bytes)
{
    // Every marker after a character may end a name: room for that many, so that the names never move,
    // the lists never grow, and all three are mapped in at once.
    std::size_t names = 0, boys = 0, girls = 0;
    try {
        DictionaryDataInputStream in(bytes);
        bool afterCharacter = false;
        for (;;) {
            const int value = in.readIntLE();
            if (isMarker(value) && afterCharacter) {
                ++names;
                boys += value != GIRLS;
                girls += value != BOYS;
            }
            afterCharacter = !isMarker(value);
        }
    } catch (const EndOfDataError &) {
    }
    m_names.reserve(names);
    m_boys.reserve(boys);
    m_girls.reserve(girls);
    // Maps in the reserved, still empty storage of all three vectors before loading writes to it.
    prefaultReserved(m_names);
    prefaultReserved(m_boys);
    prefaultReserved(m_girls);
}

// Scans the list for the sex in dictionary order, so the results keep that order. Names of both
// sexes appear in either list.
std::optional<NameSearchResultList> NameDictionary::search(Sex sex, const QString &initial, int maxStrokes,
                                                           CountingMethod method, const CharacterCodes *codes,
                                                           const Readings *readings) const
{
    if (!m_loaded)
        return std::nullopt;
    NameSearchResultList result;
    for (const NameEntry *name : sex.isFemale() ? m_girls : m_boys) {
        // Only the first character's initial is compared. Every stored name has at least one
        // character, so front() exists.
        if (!initial.isEmpty() && name->front()->getInitial() != initial)
            continue;
        if (maxStrokes > 0 && name->getStrokeTotal(method) > maxStrokes)
            continue;
        bool matches = true;
        // A condition at a position beyond the name's length rejects the name. For example, codes
        // {0, 123, 0, 0, 0} reject every one-character name. At each position the code is tested
        // before the reading, and the loop stops at the first failure.
        for (int position = 0; position < 5 && matches; ++position) {
            if (codes && (*codes)[position] != 0)
                matches = position < name->size() && name->hasCharacterCodeAt(position, (*codes)[position]);
            if (matches && readings && !(*readings)[position].isEmpty())
                matches = position < name->size() && name->hasReadingAt(position, (*readings)[position]);
        }
        if (matches)
            result.push_back(name);
    }
    return result;
}

// These four wrappers differ only in which condition arrays they pass; a null pointer leaves that
// kind of condition out.
std::optional<NameSearchResultList> NameDictionary::searchNames(Sex sex, const QString &initial, int maxStrokes,
                                                                CountingMethod method) const
{
    return search(sex, initial, maxStrokes, method, nullptr, nullptr);
}

std::optional<NameSearchResultList> NameDictionary::searchNamesByCharacters(const CharacterCodes &codes, Sex sex,
                                                                            const QString &initial, int maxStrokes,
                                                                            CountingMethod method) const
{
    return search(sex, initial, maxStrokes, method, &codes, nullptr);
}

std::optional<NameSearchResultList> NameDictionary::searchNamesByReadings(const Readings &readings, Sex sex,
                                                                          const QString &initial, int maxStrokes,
                                                                          CountingMethod method) const
{
    return search(sex, initial, maxStrokes, method, nullptr, &readings);
}

std::optional<NameSearchResultList>
NameDictionary::searchNamesByCharactersAndReadings(const CharacterCodes &codes, const Readings &readings, Sex sex,
                                                   const QString &initial, int maxStrokes, CountingMethod method) const
{
    return search(sex, initial, maxStrokes, method, &codes, &readings);
}
