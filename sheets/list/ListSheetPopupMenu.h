#pragma once

#include "record/NameRecord.h"
#include "model/NameListTableModel.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <vector>

class ResultReportExporter;
class SheetHost;
class UserKanjiExclusionFile;

// The context menu of a name-list table. It acts on the name of the row it was opened for: the
// name itself (delete, toggle the favourite, add to the name judgement sheet), one submenu per
// character of its given name (bring names with it to the top, delete or favour them, take the
// character into or out of the user's kanji selection, look it up online), and the fixed submenus
// of the sort orders, the list operations and the sheet switches. The table creates one menu and
// calls showFor on its popup trigger.
class ListSheetPopupMenu : public QMenu
{
    Q_OBJECT

public:
    static constexpr int ITEMS_PER_CHARACTER = 8;

    // What the menu runs on the name judgement sheet; the shell sets it once the sheet exists.
    struct JudgementCommands
    {
        std::function<void()> addSelected;
        std::function<void()> showFavouritesInBrowser;
    };
    static void setJudgementCommands(JudgementCommands commands);

    // Without exclusions and a browser the menu uses the program's; without a host the main window of the moment.
    ListSheetPopupMenu(NameListTableModel *model, QItemSelectionModel *selection, QWidget *parent = nullptr,
                       SheetHost *host = nullptr, UserKanjiExclusionFile *exclusions = nullptr,
                       ResultReportExporter *browser = nullptr);

    // Adapts the menu to the selected row and shows it at the screen position; false, showing
    // nothing, when no row is selected.
    bool showFor(const QPoint &globalPosition);
    // Adapts the per-character submenus to the name of the row without showing the menu.
    bool prepareFor(int row);

    // The row the menu was last opened for, -1 at first; the table highlights it while the menu shows.
    int getPopupRow() const { return m_popupRow; }
    QString getCharacterAt(int position) const;
    int characterMenuCount() const { return int(m_characterMenus.size()); }
    QMenu *characterMenu(int position) const { return m_characterMenus[std::size_t(position)]; }

    // The actions of the per-character items, by item 0 to 7.
    void runCharacterAction(int position, int item);

signals:
    // A character was taken into or out of the user's kanji selection.
    void kanjiSelectionChanged();

private:
    void buildMenus();
    QMenu *createCharacterMenu(int position);
    void markCharacter(int position, int action);
    void setCharacterIncluded(int position, bool included);
    void lookUpOnline(int position);
    SheetHost *host() const;
    UserKanjiExclusionFile &exclusions() const;
    ResultReportExporter &browser() const;

    QPointer<NameListTableModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
    SheetHost *m_host;
    UserKanjiExclusionFile *m_exclusions;
    ResultReportExporter *m_browser;
    int m_popupRow = -1;
    NameEntry m_givenEntries;
    std::vector<QMenu *> m_characterMenus;
    int m_screenHeight;
};
