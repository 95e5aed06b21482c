#pragma once

#include "judgement/Sex.h"
#include "name/NameEntry.h"

#include <QIODevice>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class KanjiDictionary;

// The names of one search, in dictionary order.
using NameSearchResultList = std::vector<const NameEntry *>;

// The built-in given names for boys and girls, each a list of kanji dictionary entries with the
// reading each character has in the name. A name for both sexes is one object in both lists.
class NameDictionary
{
public:
    // Per-position conditions: a character code (0 for none) and a reading (empty for none).
    using CharacterCodes = std::array<int, 5>;
    using Readings = std::array<QString, 5>;

    static constexpr const char *RESOURCE_NAME = "dic/jinmei.bin";

    NameDictionary();
    NameDictionary(const NameDictionary &) = delete;
    NameDictionary &operator=(const NameDictionary &) = delete;

    static NameDictionary &shared();

    // Loads the built-in names, resolving their characters in the kanji dictionary.
    void load(const KanjiDictionary &kanji);
    void loadFrom(QIODevice &device, const KanjiDictionary &kanji);
    bool isLoaded() const { return m_loaded; }

    const std::vector<const NameEntry *> &boysNames() const { return m_boys; }
    const std::vector<const NameEntry *> &girlsNames() const { return m_girls; }

    // Each returns the names of the sex that meet the conditions, or none while not loaded. An empty
    // initial and a maximum of 0 or less impose nothing.
    std::optional<NameSearchResultList> searchNames(Sex sex, const QString &initial, int maxStrokes,
                                                    CountingMethod method) const;
    std::optional<NameSearchResultList> searchNamesByCharacters(const CharacterCodes &codes, Sex sex,
                                                                const QString &initial, int maxStrokes,
                                                                CountingMethod method) const;
    std::optional<NameSearchResultList> searchNamesByReadings(const Readings &readings, Sex sex, const QString &initial,
                                                              int maxStrokes, CountingMethod method) const;
    std::optional<NameSearchResultList> searchNamesByCharactersAndReadings(const CharacterCodes &codes,
                                                                           const Readings &readings, Sex sex,
                                                                           const QString &initial, int maxStrokes,
                                                                           CountingMethod method) const;

private:
    void reserveFor(const QByteArray &bytes);
    std::optional<NameSearchResultList> search(Sex sex, const QString &initial, int maxStrokes, CountingMethod method,
                                               const CharacterCodes *codes, const Readings *readings) const;

    bool m_loaded = false;
    // Reserved before loading for every name the data can hold: the lists point into it.
    std::vector<NameEntry> m_names;
    std::vector<const NameEntry *> m_boys;
    std::vector<const NameEntry *> m_girls;
};
