/*
 * Loads the kanji dictionary in stages and builds its indexes over the loaded entries. loadFrom
 * first skims the record heads to size the entry vector and the text arena. It then reads each
 * record into an entry whose texts are added to the arena. After that, fileByKey settles the
 * lookups and primary entries, the character lists are filled, and the stroke indexes are filed
 * through fileExactly. Last, user entries are made from the character lists and filed by stroke
 * count. Every index holds pointers into m_entries or m_userEntries, so both are reserved to their
 * final size before any element is added.
 */
#include "dictionary/KanjiDictionary.h"

#include "dictionary/DictionaryDataInputStream.h"
#include "dictionary/KanjiRecord.h"
#include "dictionary/LoadProgress.h"
#include "dictionary/Prefault.h"
#include "dictionary/WholeDeviceBytes.h"
#include "env/AppEnvironment.h"

#include <algorithm>
#include <cstdio>

namespace {

// Progress is reported every this many records, in steps of 5 %.
constexpr int RECORDS_PER_REPORT = 972;

// The range test depends on the categories usable in names running consecutively from NAME_KANJI
// to HIRAGANA.
bool usableInNames(int category)
{
    return category >= KanjiEntry::NAME_KANJI && category <= KanjiEntry::HIRAGANA;
}

// Copies the pointers that keep accepts into a new list, in their input order; an empty input
// gives an empty list.
template <typename Keep>
KanjiDictionary::EntryList filtered(const KanjiDictionary::EntryList &entries, Keep keep)
{
    KanjiDictionary::EntryList result;
    for (const KanjiEntry *entry : entries)
        if (keep(*entry))
            result.push_back(entry);
    return result;
}

} // namespace

KanjiDictionary::KanjiDictionary() = default;

// A function-local static, built on the first call; the language initialises it once even when
// several threads make that first call.
KanjiDictionary &KanjiDictionary::shared()
{
    static KanjiDictionary dictionary;
    return dictionary;
}

void KanjiDictionary::load()
{
    // A second call does nothing, so entries whose addresses have been handed out are never
    // replaced.
    if (m_loaded)
        return;
    const QString name = AppEnvironment::kanjiDictionaryFile();
    const auto device = AppEnvironment::openResource(name);
    // m_loaded stays false here, so a later call tries again.
    if (!device) {
        std::printf("Failed to open %s\n", qPrintable(name));
        std::fflush(stdout);
        return;
    }
    loadFrom(*device);
}

void KanjiDictionary::loadFrom(QIODevice &device)
{
    if (m_loaded)
        return;
    // The whole device is read into memory once, so both passes below parse the same bytes.
    const QByteArray bytes = wholeDeviceBytes(device);
    // A first pass over the records' heads sizes the entries and their texts, so that each takes one
    // block, mapped in at once, that never moves.
    std::size_t records = 0;
    qsizetype textBytes = 0;
    try {
        DictionaryDataInputStream heads(bytes);
        // The loop ends only by EndOfDataError; records is incremented only after a head is
        // skipped in full, so it counts complete records.
        for (;; ++records)
            textBytes += KanjiRecord::skip(heads);
    } catch (const EndOfDataError &) {
        // A record cut short is not read below either.
    }
    // Reserving exactly this many keeps emplace_back below from reallocating, which would move the
    // entries that every index points to.
    m_entries.reserve(records);
    prefaultReserved(m_entries);
    m_texts = TextArena(textBytes);

    DictionaryDataInputStream in(bytes);
    int reports = 0;
    try {
        // index starts at 1, so report 0 is made just before the 972nd record is read, and report
        // 1 just before the 1944th.
        for (int index = 1;; ++index) {
            if (index % RECORDS_PER_REPORT == 0)
                LoadProgress::report(QStringLiteral("辞書ファイルの読込"), reports++, false);
            const KanjiRecord record = KanjiRecord::read(in);
            m_entries.emplace_back(record.id, record.newFormStrokes, record.oldFormStrokes, m_texts.add(record.reading),
                                   m_texts.add(record.character), record.category);
        }
    } catch (const EndOfDataError &) {
        // The end of the data, or a record cut short: the complete records stay.
    }
    // This stream reads from memory and has no device, so close does nothing here.
    in.close();

    // Runs first because a character's primary entry is the first entry filed under its key, and
    // each later step asks findByCharacter for it.
    for (const KanjiEntry &entry : m_entries)
        fileByKey(&entry);
    // The range starts at KNOWN_ONLY rather than NAME_KANJI, so a character's list also holds
    // readings that usableInNames rejects.
    m_characterLists.fill(m_entries, [](const KanjiEntry &entry) {
        return entry.getCategory() >= KanjiEntry::KNOWN_ONLY && entry.getCategory() <= KanjiEntry::HIRAGANA;
    });
    // The lambda runs once per pass, so file must file every entry the same way both times and
    // touch only these seven indexes.
    fileExactly(
        [this] {
            for (const KanjiEntry &entry : m_entries)
                file(&entry);
        },
        m_nameAll, m_namePrimary, m_naturalAll, m_naturalPrimary, m_hiragana, m_katakana, m_kana);
    // Needs m_characterLists filled and m_primaryByCharacter settled, so it follows both.
    createUserEntries();
    fileUserEntries();

    // Searches over the user's selection work from the start, with every character enabled until the
    // user's exclusions are applied.
    rebuildUserIndex();
    m_loaded = true;
    LoadProgress::finish(QStringLiteral("辞書ファイルの読込"), false);
}

// For a repeated identifier the last entry overwrites the earlier ones. For a repeated character
// the first entry stays primary.
void KanjiDictionary::fileByKey(const KanjiEntry *entry)
{
    m_byId.set(entry->getId(), entry);
    if (!m_primaryByCharacter.value(entry->getCharacterKey()))
        m_primaryByCharacter.set(entry->getCharacterKey(), entry);
    if (usableInNames(entry->getCategory()))
        m_nameUsableById.set(entry->getId(), entry);
}

void KanjiDictionary::createUserEntries()
{
    // One user entry per character whose primary entry is usable in names, in dictionary order.
    const auto startsUserEntry = [this](const KanjiEntry &entry) {
        // Only a character's primary entry can start a user entry, and only when that entry itself
        // is usable in names. A character whose first entry is not usable gets no user entry.
        return usableInNames(entry.getCategory()) && findByCharacter(entry.getCharacterKey()) == &entry;
    };
    // The exact reservation keeps emplace_back from moving earlier user entries while the loop
    // holds a reference to the newest one.
    m_userEntries.reserve(std::size_t(std::count_if(m_entries.begin(), m_entries.end(), startsUserEntry)));
    prefaultReserved(m_userEntries);
    for (const KanjiEntry &entry : m_entries) {
        if (!startsUserEntry(entry))
            continue;
        UserKanjiEntry &user = m_userEntries.emplace_back(entry);
        // It stands for every further reading of its character with the same new-form count.
        const auto isFurtherReading = [&user](const KanjiEntry *reading) {
            // A reading equal to the primary's, the primary entry included, is left out, as is any
            // reading with a different new-form count.
            return usableInNames(reading->getCategory()) && reading->getCharacter() == user.getCharacter()
                   && reading->getBoxedStrokes(CountingMethod::NEW_FORM)
                          == user.getBoxedStrokes(CountingMethod::NEW_FORM)
                   && reading->getReading() != user.getReading();
        };
        const CharacterLists::List readings = m_characterLists.find(entry.getCharacterKey());
        user.reserveSourceEntries(1 + std::size_t(std::count_if(readings.begin(), readings.end(), isFurtherReading)));
        for (const KanjiEntry *reading : readings)
            if (isFurtherReading(reading))
                user.addSourceEntry(reading);
    }
}

void KanjiDictionary::file(const KanjiEntry *entry)
{
    const int category = entry->getCategory();
    // Only a character's primary entry reaches the primary indexes, so they hold one entry per
    // character while the all-readings indexes hold every reading.
    if (findByCharacter(entry->getCharacterKey()) == entry) {
        if (category == KanjiEntry::NATURAL_KANJI)
            m_naturalPrimary.add(entry);
        if (usableInNames(category))
            m_namePrimary.add(entry);
    }
    if (category == KanjiEntry::NATURAL_KANJI)
        m_naturalAll.add(entry);
    if (category == KanjiEntry::KATAKANA)
        m_katakana.add(entry);
    if (category == KanjiEntry::HIRAGANA)
        m_hiragana.add(entry);
    if (category == KanjiEntry::KATAKANA || category == KanjiEntry::HIRAGANA)
        m_kana.add(entry);
    if (usableInNames(category))
        m_nameAll.add(entry);
}

void KanjiDictionary::fileUserEntries()
{
    // The old-form index is filed by walking the new-form map, so each old-form list orders its
    // user entries by descending new-form count.
    fileExactly(
        [this] {
            for (UserKanjiEntry &user : m_userEntries)
                m_userByNewStrokes.addEntry(&user, int(IndexKey::NEW_FORM_STROKES));
        },
        m_userByNewStrokes);
    fileExactly(
        [this] {
            for (const auto &[strokes, users] : m_userByNewStrokes)
                for (UserKanjiEntry *user : users)
                    m_userByOldStrokes.addEntry(user, int(IndexKey::OLD_FORM_STROKES));
        },
        m_userByOldStrokes);
}

const KanjiEntry *KanjiDictionary::findById(int id) const
{
    return m_byId.value(id);
}

const KanjiEntry *KanjiDictionary::findByCharacter(int code) const
{
    return m_primaryByCharacter.value(code);
}

const KanjiEntry *KanjiDictionary::findForNameDictionary(int id) const
{
    return m_nameUsableById.value(id);
}

CharacterLists::List KanjiDictionary::entriesForCharacter(int code) const
{
    return m_characterLists.find(code);
}

bool KanjiDictionary::isTextInCharacterClass(const QString &text, CharacterClass characterClass) const
{
    // Each UTF-16 unit is looked up as its own code, so a surrogate half is checked alone. An
    // empty text passes.
    for (const QChar unit : text) {
        const KanjiEntry *entry = findByCharacter(unit.unicode());
        if (!entry || !KanjiEntry::matchesCharacterClass(*entry, characterClass))
            return false;
    }
    return true;
}

const KanjiDictionary::StrokeIndex *KanjiDictionary::strokeIndexFor(NameDataMode mode, bool allReadings) const
{
    switch (mode) {
    case NameDataMode::ALL_NAME_KANJI: return allReadings ? &m_nameAll : &m_namePrimary;
    case NameDataMode::NATURAL_KANJI: return allReadings ? &m_naturalAll : &m_naturalPrimary;
    case NameDataMode::HIRAGANA: return &m_hiragana;
    case NameDataMode::KATAKANA: return &m_katakana;
    case NameDataMode::KANA: return &m_kana;
    case NameDataMode::USER_SELECTION: return allReadings ? &m_userAll : &m_userPrimary;
    // These modes have no stroke index and give null, as does any value outside the listed ones.
    // The kana modes ignore allReadings.
    case NameDataMode::NAME_DICTIONARY:
    case NameDataMode::TYPED_NAME_CHECKED:
    case NameDataMode::TYPED_NAME: break;
    }
    return nullptr;
}

const KanjiDictionary::EntryList *KanjiDictionary::queryByStrokes(int strokes, NameDataMode mode,
                                                                  CountingMethod countingMethod, bool allReadings) const
{
    const StrokeIndex *index = strokeIndexFor(mode, allReadings);
    // A mode without an index gives null, the same as a count with no entries.
    return index ? index->find(strokes, countingMethod) : nullptr;
}

KanjiDictionary::EntryList KanjiDictionary::filterByMaxReadingLength(const EntryList &entries, int maxLength)
{
    return filtered(entries, [maxLength](const KanjiEntry &e) { return e.getReading().size() <= maxLength; });
}

KanjiDictionary::EntryList KanjiDictionary::filterByCharacterCode(const EntryList &entries, int code)
{
    return filtered(entries, [code](const KanjiEntry &e) { return e.getCharacterKey() == code; });
}

KanjiDictionary::EntryList KanjiDictionary::filterByReading(const EntryList &entries, const QString &reading)
{
    return filtered(entries, [&reading](const KanjiEntry &e) { return e.getReading() == reading; });
}

KanjiDictionary::EntryList KanjiDictionary::filterByInitial(const EntryList &entries, const QString &initial)
{
    return filtered(entries, [&initial](const KanjiEntry &e) { return e.getInitial() == initial; });
}

void KanjiDictionary::rebuildUserIndex()
{
    // startCounting clears both user indexes, so each rebuild replaces the previous selection
    // instead of adding to it. Enabled flags must not change between the two passes.
    fileExactly(
        [this] {
            for (const auto &[strokes, users] : m_userByNewStrokes) {
                // The walk follows descending new-form counts and, within each, the order of the
                // list as the kanji sheet may have sorted it.
                for (const UserKanjiEntry *user : users) {
                    if (!user->isEnabled())
                        continue;
                    for (const KanjiEntry *source : user->getSourceEntries())
                        m_userAll.add(source);
                    // The first source entry goes to the primary index; every source entry, that
                    // one included, goes to the all-readings index.
                    m_userPrimary.add(user->getSourceEntries().front());
                }
            }
        },
        m_userAll, m_userPrimary);
}

void KanjiDictionary::StrokeIndex::add(const KanjiEntry *entry)
{
    // addEntry skips an index whenever indexKeyOf gives no key for that form.
    byNewForm.addEntry(entry, int(IndexKey::NEW_FORM_STROKES));
    byOldForm.addEntry(entry, int(IndexKey::OLD_FORM_STROKES));
}

void KanjiDictionary::StrokeIndex::startCounting()
{
    byNewForm.startCounting();
    byOldForm.startCounting();
}

void KanjiDictionary::StrokeIndex::reserveCounted()
{
    byNewForm.reserveCounted();
    byOldForm.reserveCounted();
}

const KanjiDictionary::EntryList *KanjiDictionary::StrokeIndex::find(int strokes, CountingMethod countingMethod) const
{
    // Any method other than OLD_FORM reads the new-form index.
    return countingMethod == CountingMethod::OLD_FORM ? byOldForm.find(strokes) : byNewForm.find(strokes);
}
