#pragma once

#include "shell/RecentFiles.h"
#include "ui/Command.h"
#include "ui/SheetId.h"
#include "list/NameListSheet.h"

#include <array>
#include <vector>

class ListCommands;
class QAction;
class QMenu;
class QMenuBar;
class SheetHost;

// The main window's menu bar, built from one table of rows: the file menu of the name lists with the recently
// used files, the list edit menu (kept off the bar: the list windows offer its operations in their popup menu),
// the sheet menu, whose check marks show the sheets on display, and the help menu. An item runs its command
// and is offered while the command is.
class MainMenuBar final
{
public:
    enum class Menu { File, ListEdit, Sheets, Help };
    static constexpr int MENU_COUNT = int(Menu::Help) + 1;

    // Fills the bar with the host's commands; the menus and their key shortcuts belong to the host's window.
    MainMenuBar(SheetHost &host, QMenuBar &bar, ListCommands &listCommands);
    MainMenuBar(const MainMenuBar &) = delete;
    MainMenuBar &operator=(const MainMenuBar &) = delete;

    QMenu *menu(Menu which) const { return m_menus[std::size_t(which)]; }
    // The item of the menu that runs the command; none when the menu has no such item.
    QAction *item(Menu which, Command command) const;
    // The sheet menu's item of a sheet; none for a sheet without one.
    QAction *sheetItem(SheetId sheet) const { return item(Menu::Sheets, sheetCommand(sheet)); }
    // The list edit menu's item of a list operation.
    QAction *listOperationItem(NameListSheet::ListOperation operation) const;
    const RecentFiles::Items &recentFileItems() const { return m_recentFileItems; }
    // Gives the file menu's items their shortcuts with the platform's menu shortcut key. The window sets them
    // once every sheet exists.
    void setAccelerators();

private:
    void buildMenus(const SheetHost &host, QWidget &window, ListCommands &listCommands);
    void addToMenuBar(QMenuBar &bar, QWidget &window);

    std::array<QMenu *, MENU_COUNT> m_menus{};
    // One per row of the table; none for a separator or the recent files.
    std::vector<QAction *> m_items;
    RecentFiles::Items m_recentFileItems{};
};
