#pragma once

#include "dictionary/KanjiDictionary.h"
#include "list/NameListSheet.h"
#include "report/BrowserLauncher.h"
#include "report/TemporaryPageFiles.h"
#include "report/UserKanjiExclusionFile.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The program's outlet to the browser and the keeper of the user's kanji exclusions: it writes the
// HTML report pages into the temporary folder (removed when the exporter dies), opens pages and web
// addresses in the system browser, and reads and writes the exclusion file. The program uses the one
// instance of AppServices::getUserDictionaryService; tests make their own.
class ResultReportExporter
{
public:
    ResultReportExporter(KanjiDictionary &dictionary, std::unique_ptr<BrowserLauncher> launcher,
                         const QString &temporaryFolder);
    ResultReportExporter(const ResultReportExporter &) = delete;
    ResultReportExporter &operator=(const ResultReportExporter &) = delete;

    // The judgement report of the names, "selected….htm"; none when it could not be written.
    std::optional<QString> writeReportFile(const std::vector<NameRecordPtr> &records);
    // The judgement report of the list's favourites, "check….htm". None after an error box when the
    // list has no favourite or more than the setting WARNING_PRINT_NUM, and none when it could not be
    // written.
    std::optional<QString> showFavouritesInBrowser(const NameListSheet &list);
    // The printing table of the list's favourites, "listsheet….html"; none when it could not be written.
    std::optional<QString> exportHtml(const NameListSheet &list);

    // Opens a web address or an absolute file path in the system browser; reports nothing when none
    // starts. An empty text or one that begins with "-" is not passed on.
    void openInBrowser(const QString &text);
    void setBrowserLauncher(std::unique_ptr<BrowserLauncher> launcher) { m_launcher = std::move(launcher); }

    void loadUserDictionary() { m_exclusions.loadUserDictionary(); }
    void applyDeleteList(const std::optional<QString> &characters, bool enabled)
    {
        m_exclusions.applyDeleteList(characters, enabled);
    }
    void saveUserDictionary() { m_exclusions.saveUserDictionary(); }
    // The start-up step after the kanji dictionary has loaded (see UserKanjiExclusionFile).
    void applySavedExclusions() { m_exclusions.applySavedExclusions(); }
    const std::optional<QString> &deleteKanjiList() const { return m_exclusions.deleteKanjiList(); }

    // What the kanji dictionary sheet shows, kept here so it survives the sheet being hidden.
    int selectedStrokes() const { return m_selectedStrokes; }
    void setSelectedStrokes(int strokes) { m_selectedStrokes = strokes; }
    CountingMethod countingMethod() const { return m_countingMethod; }
    void setCountingMethod(CountingMethod method) { m_countingMethod = method; }
    const UserAwareIndexMap &userEntriesByNewStrokes() const { return m_dictionary.userEntriesByNewStrokes(); }
    const UserAwareIndexMap &userEntriesByOldStrokes() const { return m_dictionary.userEntriesByOldStrokes(); }
    UserAwareIndexMap &userEntriesByNewStrokes() { return m_dictionary.userEntriesByNewStrokes(); }
    UserAwareIndexMap &userEntriesByOldStrokes() { return m_dictionary.userEntriesByOldStrokes(); }
    const KanjiDictionary &dictionary() const { return m_dictionary; }

private:
    std::optional<QString> writePage(const QString &prefix, const QString &suffix, const QString &html);

    KanjiDictionary &m_dictionary;
    std::unique_ptr<BrowserLauncher> m_launcher;
    TemporaryPageFiles m_pages;
    UserKanjiExclusionFile m_exclusions;
    int m_selectedStrokes = 1;
    CountingMethod m_countingMethod = CountingMethod::NEW_FORM;
};
