#pragma once

#include "dictionary/KanjiDictionary.h"

#include <QString>
#include <optional>

// The kanji the user took out of the searches over the user's selection, kept in "userjisyo.dat" in
// the per-user folder as one typed line: DELETE_KANJILIST,String,<the excluded characters>. The
// characters are written in the order of the user entries by new-form stroke count, so the same
// flags always give the same file.
class UserKanjiExclusionFile
{
public:
    static constexpr const char *FILE_NAME = "userjisyo.dat";
    static constexpr const char *KEY = "DELETE_KANJILIST";

    explicit UserKanjiExclusionFile(KanjiDictionary &dictionary);

    // Reads the file into deleteKanjiList and changes no flag. A missing file changes nothing; an
    // unreadable one shows an error box, keeps the previous list, and keeps the file from being
    // rewritten until it has been read successfully.
    void loadUserDictionary();
    // Sets the enabled flag of each listed character's user entry; characters without one are passed
    // over. Neither the indexes nor the file change.
    void applyDeleteList(const std::optional<QString> &characters, bool enabled);
    // Writes the file from the flags, then rebuilds the user-selection indexes. A failed write goes to
    // the diagnostic output only and leaves the previous file and the indexes as they were. After a
    // failed read the file is left alone and only the indexes are rebuilt.
    void saveUserDictionary();
    // At start-up, once the kanji dictionary is loaded: the saved exclusions take effect in the
    // indexes, and the file is not written.
    void applySavedExclusions();

    // None when the file holds no list; the empty text before any file was read.
    const std::optional<QString> &deleteKanjiList() const { return m_deleteKanjiList; }

    static QString filePath();

private:
    KanjiDictionary &m_dictionary;
    std::optional<QString> m_deleteKanjiList = QString();
    bool m_lastReadFailed = false;
};
