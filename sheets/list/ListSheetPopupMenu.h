#pragma once

#include "sheets/list/ListMenuServices.h"
#include "record/NameRecord.h"
#include "model/NameListTableModel.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>
#include <vector>

// The context menu of a name-list table. It acts on the name of the row it was opened for: the
// name itself (delete, toggle the favourite, add to the name judgement sheet), one submenu per
// character of its given name (bring names with it to the top, delete or favour them, take the
// character into or out of the user's kanji selection, look it up online), and the fixed submenus
// of the sort orders, the list operations and the sheet switches. The table creates one menu and
// calls showFor on its popup trigger. What it asks of the name judgement sheet it signals.
class ListSheetPopupMenu : public QMenu
{
    Q_OBJECT

public:
    static constexpr int ITEMS_PER_CHARACTER = 8;

    ListSheetPopupMenu(NameListTableModel *model, QItemSelectionModel *selection, const ListMenuServices &services,
                       QWidget *parent = nullptr);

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
    // 姓名判断シートに追加: the name judgement sheet takes the selected name.
    void addToNameJudgementRequested();
    // お気に入りの名前を詳細表示: the name judgement sheet shows the list's favourites in the browser.
    void favouritesReportRequested();

private:
    void buildMenus();
    QMenu *createCharacterMenu(int position);
    void markCharacter(int position, NameListSheet::Action action);
    void setCharacterIncluded(int position, bool included);
    void lookUpOnline(int position);

    QPointer<NameListTableModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
    ListMenuServices m_services;
    int m_popupRow = -1;
    NameEntry m_givenEntries;
    std::vector<QMenu *> m_characterMenus;
    int m_screenHeight;
};
