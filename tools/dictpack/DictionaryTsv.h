#pragma once

#include "dictionary/KanjiRecord.h"

#include <QString>
#include <vector>

// The dictionaries' text form in data/: kanji.tsv (id, character, reading, new-form strokes,
// old-form strokes, category) and names.tsv (name, reading, comma-separated record ids, sex m/f/b).
// Lines starting with "#" are comments.
namespace DictionaryTsv {

struct Name
{
    std::vector<int> ids;
    // The marker that ends the name in the resource: -4 both sexes, -2 boys, -1 girls.
    int marker = -4;
};

// Throws std::runtime_error naming the file and line of the first malformed line.
std::vector<KanjiRecord> readKanji(const QString &path);
std::vector<Name> readNames(const QString &path);

} // namespace DictionaryTsv
