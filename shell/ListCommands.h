#pragma once

#include "shell/ListHolder.h"
#include "shell/RecentFiles.h"

#include <QObject>
#include <QString>
#include <optional>

class MainWindow;
class NameListSheetBundle;
class NameListSheetFrame;

// The main window's commands on name lists: new, open (also from the recent files), save, save
// as, close, print, and the list operations that delete and mark names of the current list.
class ListCommands : public QObject
{
    Q_OBJECT

public:
    explicit ListCommands(MainWindow &window);

    RecentFiles &recentFiles() { return m_recentFiles; }
    const ListHolder &holder() const { return m_holder; }

    // A new empty list window, numbered after the windows opened before.
    NameListSheetFrame *newListSheet();
    // Opens a list file into a new window, asking for the file when none is given; true when a window opened.
    bool openListSheet(const std::optional<QString> &path = std::nullopt);
    // Opens a file named by its path, as a recent-file item does: one that is not there is explained.
    bool openNamedFile(const QString &path);
    // The files the program was started with, each opened as the open command opens a chosen one.
    void openGivenFiles(const QStringList &paths);
    // True when the current list was written.
    bool saveListSheet();
    bool saveListSheetAs() { return saveListSheetAs(currentBundle()); }
    // Saves the bundle's list to a file the user chooses; true when it was written.
    bool saveListSheetAs(NameListSheetBundle *bundle);
    void closeListSheet();
    void printFavouritesToBrowser();
    // The list operations 0 to 4 (duplicates, favourites, the others, mark all, unmark all).
    void applyListOperation(int operation);

private:
    void bindCommands();
    NameListSheetBundle *currentBundle() const;
    NameListSheetBundle *createBundle(const QString &title);
    void showInListArea(NameListSheetFrame *frame);
    bool dictionariesReady() const;
    // A list that opened takes the start window's place, as after the open command.
    void putStartWindowAway();
    // Writes the list; true on success, with the status line saying how it went.
    bool writeList(NameListSheetBundle &bundle, const QString &path);
    // The title of the window of a list kept in the file.
    static QString titleOf(const QString &path);
    // Asks for a file, starting beside the bundle's own file.
    std::optional<QString> chooseFile(bool forSaving, const NameListSheetBundle *bundle);

    MainWindow &m_window;
    ListHolder m_holder;
    RecentFiles m_recentFiles;
};
