#include "dictionary/KanjiDictionary.h"

#include "dictionary/DictionaryDataInputStream.h"
#include "dictionary/KanjiRecord.h"
#include "dictionary/LoadProgress.h"
#include "env/AppEnvironment.h"

#include <cstdio>

namespace {

// Progress is reported every this many records, in steps of 5 %.
constexpr int RECORDS_PER_REPORT = 972;

bool usableInNames(int category)
{
    return category >= KanjiEntry::NAME_KANJI && category <= KanjiEntry::HIRAGANA;
}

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

KanjiDictionary::KanjiDictionary()
{
    m_byId.reserve(25080);
    m_primaryByCharacter.reserve(8821);
    m_nameUsableById.reserve(11372);
}

KanjiDictionary &KanjiDictionary::shared()
{
    static KanjiDictionary dictionary;
    return dictionary;
}

void KanjiDictionary::load()
{
    if (m_loaded)
        return;
    const QString name = AppEnvironment::kanjiDictionaryFile();
    const auto device = AppEnvironment::openResource(name);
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
    DictionaryDataInputStream in(device);
    int reports = 0;
    try {
        for (int index = 1;; ++index) {
            if (index % RECORDS_PER_REPORT == 0)
                LoadProgress::report(QStringLiteral("辞書ファイルの読込"), reports++, false);
            const KanjiRecord record = KanjiRecord::read(in);
            m_entries.emplace_back(record.id, record.newFormStrokes, record.oldFormStrokes, record.reading,
                                   record.character, record.category);
            file(&m_entries.back());
        }
    } catch (const EndOfDataError &) {
        // The end of the data, or a record cut short: the complete records stay.
    }
    in.close();

    for (const auto &[strokes, users] : m_userByNewStrokes)
        for (UserKanjiEntry *user : users)
            m_userByOldStrokes.addEntry(user, int(IndexKey::OLD_FORM_STROKES));

    // Searches over the user's selection work from the start, with every character enabled until the
    // user's exclusions are applied.
    rebuildUserIndex();
    m_loaded = true;
    LoadProgress::finish(QStringLiteral("辞書ファイルの読込"), false);
}

void KanjiDictionary::file(const KanjiEntry *entry)
{
    const int category = entry->getCategory();
    m_byId[entry->getId()] = entry;

    if (!m_primaryByCharacter.contains(entry->getCharacterKey())) {
        m_primaryByCharacter.insert(entry->getCharacterKey(), entry);
        if (category == KanjiEntry::NATURAL_KANJI)
            m_naturalPrimary.add(entry);
        if (usableInNames(category)) {
            m_namePrimary.add(entry);
            m_userEntries.emplace_back(*entry);
            m_userByNewStrokes.addEntry(&m_userEntries.back(), int(IndexKey::NEW_FORM_STROKES));
        }
    }

    if (category == KanjiEntry::NATURAL_KANJI)
        m_naturalAll.add(entry);
    if (category == KanjiEntry::KATAKANA)
        m_katakana.add(entry);
    if (category == KanjiEntry::HIRAGANA)
        m_hiragana.add(entry);
    if (category == KanjiEntry::KATAKANA || category == KanjiEntry::HIRAGANA)
        m_kana.add(entry);
    if (usableInNames(category)) {
        m_nameUsableById[entry->getId()] = entry;
        m_nameAll.add(entry);
        m_userByNewStrokes.attachSourceEntry(entry);
    }
    if (category >= KanjiEntry::KNOWN_ONLY && category <= KanjiEntry::HIRAGANA)
        m_byCharacter.addEntry(entry, int(IndexKey::CHARACTER));
}

const KanjiEntry *KanjiDictionary::findById(int id) const
{
    return m_byId.value(id, nullptr);
}

const KanjiEntry *KanjiDictionary::findByCharacter(int code) const
{
    return m_primaryByCharacter.value(code, nullptr);
}

const KanjiEntry *KanjiDictionary::findForNameDictionary(int id) const
{
    return m_nameUsableById.value(id, nullptr);
}

const KanjiDictionary::EntryList *KanjiDictionary::entriesForCharacter(int code) const
{
    return m_byCharacter.find(code);
}

bool KanjiDictionary::isTextInCharacterClass(const QString &text, int characterClass) const
{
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
    m_userAll.clear();
    m_userPrimary.clear();
    for (const auto &[strokes, users] : m_userByNewStrokes) {
        for (const UserKanjiEntry *user : users) {
            if (!user->isEnabled())
                continue;
            for (const KanjiEntry *source : user->getSourceEntries())
                m_userAll.add(source);
            m_userPrimary.add(user->getSourceEntries().front());
        }
    }
}

void KanjiDictionary::StrokeIndex::add(const KanjiEntry *entry)
{
    byNewForm.addEntry(entry, int(IndexKey::NEW_FORM_STROKES));
    byOldForm.addEntry(entry, int(IndexKey::OLD_FORM_STROKES));
}

void KanjiDictionary::StrokeIndex::clear()
{
    byNewForm.clear();
    byOldForm.clear();
}

const KanjiDictionary::EntryList *KanjiDictionary::StrokeIndex::find(int strokes, CountingMethod countingMethod) const
{
    return countingMethod == CountingMethod::OLD_FORM ? byOldForm.find(strokes) : byNewForm.find(strokes);
}
