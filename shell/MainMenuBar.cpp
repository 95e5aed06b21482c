/*
 * Builds the main window's menus from two constant tables. MENUS gives each menu its title, key
 * letter and visibility, and ROWS gives every item in order. The constructor creates each menu,
 * then walks ROWS, binding each item to its command action, to a list operation, or filling the
 * recent-files submenu. m_items keeps each created action at its row's index, so item and
 * listOperationItem find actions by searching ROWS, and setAccelerators reads the keys from the
 * same table. Hidden menus and items are built like the others and then made invisible.
 */
#include "shell/MainMenuBar.h"

#include "shell/ListCommands.h"
#include "ui/MnemonicMenu.h"
#include "ui/SheetHost.h"
#include "env/AppEnvironment.h"

#include <QMenuBar>
#include <QShortcut>

namespace {

using Menu = MainMenuBar::Menu;

// Describes one menu: its caption, its key letter, whether it shows on the bar, and whether its
// items are check marks.
struct MenuTitle
{
    const char16_t *caption;
    char mnemonic;
    bool onTheBar;
    // The sheet menu's items are check marks, without key letters.
    bool checkItems;
};

// In the order of Menu, which is the order on the bar.
constexpr MenuTitle MENUS[] = {
    {u"おなまえリストシート", 'F', true, false},
    // The list operations stay off the menu bar; the list windows offer them in their popup menu.
    {u"おなまえリストシート編集", 'E', false, false},
    {u"シートの表示切替", 'V', true, true},
    {u"ヘルプ", 'H', true, false},
};
// Keeps the titles table in step with Menu, whose values index m_menus.
static_assert(std::size(MENUS) == MainMenuBar::MENU_COUNT, "a title for every menu");

// Decides what a row builds: a command action, a list-operation action, the recent-files submenu,
// or a separator.
enum class RowKind { Command, ListOperation, RecentFiles, Separator };

// One menu row. Only the fields its kind uses matter; the factories below value-initialise the
// others.
struct MenuRow
{
    Menu menu;
    RowKind kind;
    const char16_t *caption;
    // The key letter that chooses the item while its menu is open; none for the check items.
    char mnemonic;
    Command command;
    NameListSheet::ListOperation operation;
    // With the menu shortcut key, the key that chooses the item from anywhere in the window; none for most.
    Qt::Key accelerator;
    bool hidden;
};

// A command item with an optional accelerator; rows without one are skipped by setAccelerators.
constexpr MenuRow item(Menu menu, const char16_t *caption, char mnemonic, Command command,
                       Qt::Key accelerator = Qt::Key_unknown)
{
    return {menu, RowKind::Command, caption, mnemonic, command, {}, accelerator, false};
}

// Sheet items have no key letter and no accelerator; hidden ones are still created and bound.
constexpr MenuRow sheetItem(const char16_t *caption, Command toggle, bool hidden = false)
{
    return {Menu::Sheets, RowKind::Command, caption, 0, toggle, {}, Qt::Key_unknown, hidden};
}

constexpr MenuRow listOperation(const char16_t *caption, char mnemonic, NameListSheet::ListOperation operation)
{
    return {Menu::ListEdit, RowKind::ListOperation, caption, mnemonic, {}, operation, Qt::Key_unknown, false};
}

constexpr MenuRow recentFiles(const char16_t *caption)
{
    return {Menu::File, RowKind::RecentFiles, caption, 0, {}, {}, Qt::Key_unknown, false};
}

constexpr MenuRow separator(Menu menu)
{
    return {menu, RowKind::Separator, nullptr, 0, {}, {}, Qt::Key_unknown, false};
}

// Names the hidden argument of sheetItem at its call site.
constexpr bool HIDDEN = true;

// Every menu's rows, top to bottom.
// clang-format off
constexpr MenuRow ROWS[] = {
    item(Menu::File, u"新規作成", 'N', Command::New, Qt::Key_N),
    item(Menu::File, u"読み込む", 'O', Command::Open, Qt::Key_O),
    recentFiles(u"最近使用したおなまえリストシートを開く"),
    separator(Menu::File),
    item(Menu::File, u"閉じる", 'C', Command::ListSheetClose),
    separator(Menu::File),
    item(Menu::File, u"保存する", 'S', Command::Save, Qt::Key_S),
    item(Menu::File, u"別名で保存する", 'A', Command::SaveAs),
    separator(Menu::File),
    item(Menu::File, u"印刷用に保存する", 'P', Command::Print, Qt::Key_P),
    separator(Menu::File),
    // Its caption names the program (see captionOf).
    item(Menu::File, nullptr, 'X', Command::Exit),

    listOperation(u"重複する名前を削除", 'M', NameListSheet::REMOVE_DUPLICATES),
    listOperation(u"お気に入りの名前をすべて削除", 'S', NameListSheet::REMOVE_FAVOURITES),
    listOperation(u"お気に入りでない名前をすべて削除", 'X', NameListSheet::REMOVE_NON_FAVOURITES),
    listOperation(u"全項目をお気に入りに追加する", 'A', NameListSheet::FAVOURITE_ALL),
    listOperation(u"全項目をお気に入りからはずす", 'I', NameListSheet::UNFAVOURITE_ALL),

    // The start window comes at start-up and goes with the first choice; the menu never brings it back.
    sheetItem(u"ウィザードシート", Command::WizardDialog, HIDDEN),
    sheetItem(u"簡単命名シート", Command::EasyVarolaDialog),
    sheetItem(u"命名シート", Command::VarolaDialog),
    sheetItem(u"簡易判断シート", Command::ShortCommentDialog),
    sheetItem(u"姓名判断シート", Command::DetailJudgeDialog),
    sheetItem(u"設定シート", Command::OptionDialog),
    sheetItem(u"情報シート", Command::InfoDialog),
    sheetItem(u"漢字辞書カスタマイズシート", Command::UserJisyoDialog),

    item(Menu::Help, u"ヘルプシート", 'H', Command::HelpDialog),
    item(Menu::Help, u"現在のバージョン情報", 'V', Command::InfoDialog),
    item(Menu::Help, u"最新バージョンチェック", 'Q', Command::VerCheckAction),
    item(Menu::Help, u"お問い合せページ", 'I', Command::SendQuestionAction),
    item(Menu::Help, u"環境チェッカー", 'N', Command::EnvCheckDialog),
    item(Menu::Help, u"ライセンス許諾", 'L', Command::LicenseDialog),
    separator(Menu::Help),
    item(Menu::Help, u"専門家による赤ちゃんの名付けサービス", 'M', Command::PelitoServiceAction),
};
// clang-format on

QString captionOf(const MenuRow &row)
{
    // A null caption, used only by the exit row, is built from the product title at run time.
    return row.caption ? QString::fromUtf16(row.caption)
                       : AppEnvironment::productTitle() + QStringLiteral("を終了する");
}

// The item follows its command: choosing it runs the command, and it is offered while the command is.
void bindToCommand(QAction *item, QAction *command)
{
    // Choosing the item triggers the command action, so the action's own handlers run.
    QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
    item->setEnabled(command->isEnabled());
    // The state is copied once and then on every later change of the command action.
    QObject::connect(command, &QAction::changed, item, [item, command] { item->setEnabled(command->isEnabled()); });
}

} // namespace

// One slot per row. Separator and recent-files rows leave theirs null.
MainMenuBar::MainMenuBar(SheetHost &host, QMenuBar &bar, ListCommands &listCommands)
    : m_items(std::size(ROWS), nullptr)
{
    QWidget &window = *host.hostWindow();
    buildMenus(host, window, listCommands);
    addToMenuBar(bar, window);
}

void MainMenuBar::buildMenus(const SheetHost &host, QWidget &window, ListCommands &listCommands)
{
    // All menus are created first, because rows find their menu by index.
    for (int each = 0; each < MENU_COUNT; ++each) {
        const MenuTitle &title = MENUS[each];
        auto *menu = new MnemonicMenu(QString::fromUtf16(title.caption), &window);
        MnemonicMenu::setMnemonic(menu->menuAction(), QChar::fromLatin1(title.mnemonic));
        // A hidden menu is still built and added to the bar; only its action is invisible.
        if (!title.onTheBar)
            menu->menuAction()->setVisible(false);
        m_menus[std::size_t(each)] = menu;
    }
    for (std::size_t row = 0; row < std::size(ROWS); ++row) {
        const MenuRow &entry = ROWS[row];
        QMenu *menu = m_menus[std::size_t(entry.menu)];
        if (entry.kind == RowKind::Separator) {
            menu->addSeparator();
            continue;
        }
        if (entry.kind == RowKind::RecentFiles) {
            auto *recent = new MnemonicMenu(captionOf(entry), menu);
            recent->setObjectName(QStringLiteral("recentFiles"));
            // The submenu gets a fixed number of empty actions, one per slot of m_recentFileItems.
            // RecentFiles fills them and opens a chosen path through openNamedFile.
            for (QAction *&recentItem : m_recentFileItems)
                recentItem = recent->addAction(QString());
            listCommands.recentFiles().setItems(
                m_recentFileItems, [&listCommands](const QString &path) { listCommands.openNamedFile(path); });
            menu->addMenu(recent);
            continue;
        }
        auto *created = new QAction(captionOf(entry), menu);
        // Only the sheet menu's items become checkable.
        created->setCheckable(MENUS[std::size_t(entry.menu)].checkItems);
        if (entry.mnemonic)
            MnemonicMenu::setMnemonic(created, QChar::fromLatin1(entry.mnemonic));
        if (entry.kind == RowKind::Command) {
            bindToCommand(created, host.action(entry.command));
        } else {
            // The window is the context object, so the connection ends with the window.
            QObject::connect(created, &QAction::triggered, &window, [&listCommands, operation = entry.operation] {
                listCommands.applyListOperation(operation);
            });
        }
        menu->addAction(created);
        // Hidden after being added, so the item keeps its place and its binding.
        if (entry.hidden)
            created->setVisible(false);
        // Rows that create actions store them under their own index, which the lookups below rely
        // on.
        m_items[row] = created;
    }
}

void MainMenuBar::addToMenuBar(QMenuBar &bar, QWidget &window)
{
    for (QMenu *each : m_menus) {
        bar.addMenu(each);
        // Hidden menus get no Alt shortcut.
        if (!each->menuAction()->isVisible())
            continue;
        // Alt and a menu's letter open it, as on other desktops.
        const QChar letter = MnemonicMenu::mnemonic(each->menuAction());
        // Upper-case Latin letters have the same codes as Qt's key values, so 'F' becomes
        // Qt::Key_F.
        auto *opener = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.unicode())), &window);
        QObject::connect(opener, &QShortcut::activated, &bar,
                         [&bar, each] { bar.setActiveAction(each->menuAction()); });
    }
}

// The menu decides between duplicate commands: InfoDialog appears in both the sheet menu and the
// help menu. A pair not found in ROWS gives null.
QAction *MainMenuBar::item(Menu which, Command command) const
{
    for (std::size_t row = 0; row < std::size(ROWS); ++row) {
        if (ROWS[row].menu == which && ROWS[row].kind == RowKind::Command && ROWS[row].command == command)
            return m_items[row];
    }
    return nullptr;
}

// Gives null for an operation not found among the list-operation rows.
QAction *MainMenuBar::listOperationItem(NameListSheet::ListOperation operation) const
{
    for (std::size_t row = 0; row < std::size(ROWS); ++row) {
        if (ROWS[row].kind == RowKind::ListOperation && ROWS[row].operation == operation)
            return m_items[row];
    }
    return nullptr;
}

// Must run after construction, because it reads the actions stored in m_items. Only command rows
// carry accelerators, and each of those has a created action.
void MainMenuBar::setAccelerators()
{
    // Qt::CTRL is the platform's menu shortcut key: Command on macOS, Control elsewhere.
    for (std::size_t row = 0; row < std::size(ROWS); ++row) {
        // Qt::CTRL combined with the row's key, for example the save row's Qt::Key_S.
        if (ROWS[row].accelerator != Qt::Key_unknown)
            m_items[row]->setShortcut(QKeySequence(Qt::CTRL | ROWS[row].accelerator));
    }
}
