/*
 * Tests of the main window's menus and sheet items, each building its own MainWindowFrame and
 * reading the menu bar and its actions as the user would see them. Two helpers flatten a menu, or
 * the bar, into a list of visible captions, so a whole menu can be checked against one expected
 * list. Some results depend on call order: shortcuts and the enabled state of every command are
 * checked only after createSheets, and a sheet item becomes enabled only once registerSheet has
 * given it a dialog. Items that open a page are observed through a BrowserRecorder, whose opened
 * list the tests read.
 */
#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "ui/MnemonicMenu.h"
#include "support/WidgetTestSupport.h"
#include "shell/TipsSheet.h"
#include "env/AppEnvironment.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The menu as the user reads it: "-" for a separator, "> caption" for a submenu.
QStringList visibleEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *item : menu->actions()) {
        // Hidden actions are dropped rather than marked, so a hidden item shortens the list
        // instead of leaving a gap, and a hidden separator disappears too.
        if (!item->isVisible())
            continue;
        // A submenu contributes only its own caption, never its contents, so the recent-files
        // submenu is one entry however many items it holds.
        if (item->isSeparator())
            entries.append(QStringLiteral("-"));
        else if (item->menu())
            entries.append(QStringLiteral("> ") + item->text());
        else
            entries.append(item->text());
    }
    return entries;
}

// Top-level menus are read in bar order and hidden ones are skipped, which is how the first test
// tells that only three of the bar's menus are shown.
QStringList visibleMenuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *menu : bar->actions())
        if (menu->isVisible())
            titles.append(menu->text());
    return titles;
}

} // namespace

TEST(MainWindowMenus, MenuBarShowsFileSheetAndHelpMenus)
{
    MainWindowFrame frame;
    EXPECT_EQ(visibleMenuTitles(frame.menuBar()),
              QStringList({QStringLiteral("おなまえリストシート"), QStringLiteral("シートの表示切替"),
                           QStringLiteral("ヘルプ")}));
    // The list-edit menu's title is not among the visible ones, yet the menu still holds five
    // actions; actions() counts hidden items and separators alike.
    EXPECT_EQ(frame.mainMenu().menu(MainMenuBar::Menu::ListEdit)->actions().size(), 5);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("ヴァロラ Other OS"));
}

TEST(MainWindowMenus, FileMenuReadsInItsOrderWithFiveRecentFileItems)
{
    MainWindowFrame frame;
    // clang-format off
    const QStringList expected = {
        QStringLiteral("新規作成"), QStringLiteral("読み込む"), QStringLiteral("> 最近使用したおなまえリストシートを開く"),
        QStringLiteral("-"), QStringLiteral("閉じる"), QStringLiteral("-"), QStringLiteral("保存する"),
        QStringLiteral("別名で保存する"), QStringLiteral("-"), QStringLiteral("印刷用に保存する"), QStringLiteral("-"),
        AppEnvironment::productTitle() + QStringLiteral("を終了する")};
    // clang-format on
    EXPECT_EQ(visibleEntries(frame.mainMenu().menu(MainMenuBar::Menu::File)), expected);
    // In a fresh frame, every recent-file item is expected to have empty text.
    for (const QAction *recent : frame.mainMenu().recentFileItems())
        EXPECT_EQ(recent->text(), QString());
    // Index 4 is the fifth item, so this line needs at least five recent items and ties the last
    // of them to the object named recentFiles.
    EXPECT_EQ(frame.mainMenu().recentFileItems()[4]->parent()->objectName(), QStringLiteral("recentFiles"));
}

TEST(MainWindowMenus, SheetAndHelpMenusHideOnlyTheWizardItem)
{
    MainWindowFrame frame;
    EXPECT_EQ(
        visibleEntries(frame.mainMenu().menu(MainMenuBar::Menu::Sheets)),
        QStringList({QStringLiteral("簡単命名シート"), QStringLiteral("命名シート"), QStringLiteral("簡易判断シート"),
                     QStringLiteral("姓名判断シート"), QStringLiteral("設定シート"), QStringLiteral("情報シート"),
                     QStringLiteral("漢字辞書カスタマイズシート")}));
    // The StartWindow item is still built as a checkable item, whatever its visibility.
    EXPECT_TRUE(frame.mainMenu().sheetItem(SheetId::StartWindow)->isCheckable());
    EXPECT_EQ(visibleEntries(frame.mainMenu().menu(MainMenuBar::Menu::Help)),
              QStringList({QStringLiteral("ヘルプシート"), QStringLiteral("現在のバージョン情報"),
                           QStringLiteral("最新バージョンチェック"), QStringLiteral("お問い合せページ"),
                           QStringLiteral("環境チェッカー"), QStringLiteral("ライセンス許諾"), QStringLiteral("-"),
                           QStringLiteral("専門家による赤ちゃんの名付けサービス")}));
}

TEST(MainWindowMenus, AcceleratorsUseTheMenuShortcutKeyOnceTheSheetsExist)
{
    MainWindowFrame frame;
    // Before createSheets the New item has no shortcut, so this check must come before the call
    // below.
    EXPECT_TRUE(frame.mainMenu().item(MainMenuBar::Menu::File, Command::New)->shortcut().isEmpty());
    // After this call New, Open, Save and Print carry Ctrl plus a letter, which Qt maps to the
    // Command key on macOS, while Close and Exit keep an empty sequence.
    frame.createSheets();
    // clang-format off
    const struct { Command command; QKeySequence keys; } cases[] = {
        {Command::New, QKeySequence(Qt::CTRL | Qt::Key_N)},  {Command::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Command::Save, QKeySequence(Qt::CTRL | Qt::Key_S)}, {Command::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {Command::ListSheetClose, QKeySequence()},           {Command::Exit, QKeySequence()}};
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(frame.mainMenu().item(MainMenuBar::Menu::File, c.command)->shortcut(), c.keys)
            << commandName(c.command).toStdString();
}

TEST(MainWindowMenus, KeyLettersChooseItemsOfAnOpenMenu)
{
    // The recorder is made before the frame, so it catches the page that the License item opens.
    BrowserRecorder browser;
    MainWindowFrame frame;
    frame.show();
    QMenu *help = frame.mainMenu().menu(MainMenuBar::Menu::Help);
    EXPECT_EQ(MnemonicMenu::mnemonic(help->menuAction()), u'H');
    EXPECT_EQ(MnemonicMenu::mnemonic(frame.mainMenu().item(MainMenuBar::Menu::Help, Command::LicenseDialog)), u'L');
    // Opening Help as a popup at the screen origin lets the key click below go straight to that
    // menu.
    help->popup(QPoint(0, 0));
    // L is the License item's key letter, so the key press triggers that item, which opens the
    // terms document and closes the menu.
    QTest::keyClick(help, Qt::Key_L);
    EXPECT_EQ(browser.opened, QStringList{AppEnvironment::documentPath(AppEnvironment::platform().termsDocument)});
    EXPECT_FALSE(help->isVisible());
}

TEST(MainWindowMenus, HelpItemOpensTheInstalledHelpPage)
{
    BrowserRecorder browser;
    MainWindowFrame frame;
    frame.mainMenu().item(MainMenuBar::Menu::Help, Command::HelpDialog)->trigger();
    ASSERT_EQ(browser.opened.size(), 1);
    // The opened path has to end in the installed mac document folder and be absolute, not
    // relative to the working directory.
    EXPECT_TRUE(browser.opened[0].endsWith(QStringLiteral("/document/mac/doc/index.htm")));
    EXPECT_TRUE(QFileInfo(browser.opened[0]).isAbsolute());
}

TEST(MainWindowMenus, ASheetIsOfferedOnceItExists)
{
    MainWindowFrame frame;
    // Without a registered dialog the Settings item stays disabled, while Exit, which needs no
    // sheet, is already enabled.
    EXPECT_FALSE(frame.mainMenu().sheetItem(SheetId::Settings)->isEnabled());
    EXPECT_TRUE(frame.mainMenu().item(MainMenuBar::Menu::File, Command::Exit)->isEnabled());
    // The dialog is parented to the frame, so the frame deletes it at the end of the test.
    auto *settings = new QDialog(&frame);
    // Registering is what enables the item, and afterwards triggering it shows the dialog.
    frame.registerSheet(SheetId::Settings, settings);
    EXPECT_TRUE(frame.mainMenu().sheetItem(SheetId::Settings)->isEnabled());
    frame.mainMenu().sheetItem(SheetId::Settings)->trigger();
    EXPECT_TRUE(settings->isVisible());
}

TEST(MainWindowMenus, EveryCommandHasItsWorkOnceTheSheetsExist)
{
    MainWindowFrame frame;
    frame.createSheets();
    // Every index from 0 to COMMAND_COUNT-1 is cast to Command, so a command with no working
    // action is reported by name through the trace.
    for (int each = 0; each < COMMAND_COUNT; ++each) {
        SCOPED_TRACE(commandName(Command(each)).toStdString());
        EXPECT_TRUE(frame.action(Command(each))->isEnabled());
    }
}

TEST(MainWindowSheets, NamingSheetAndEasyWizardHideEachOther)
{
    MainWindowFrame frame;
    auto *wizard = new QDialog(&frame);
    auto *naming = new QDialog(&frame);
    frame.registerSheet(SheetId::EasyWizard, wizard);
    frame.registerSheet(SheetId::NamingSheet, naming);
    QAction *wizardItem = frame.mainMenu().sheetItem(SheetId::EasyWizard);
    QAction *namingItem = frame.mainMenu().sheetItem(SheetId::NamingSheet);

    wizardItem->trigger();
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_TRUE(wizardItem->isChecked());
    // Showing the naming sheet hides the wizard and unchecks its item.
    namingItem->trigger();
    EXPECT_TRUE(naming->isVisible());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(wizardItem->isChecked());
    // The reverse also holds: the wizard hides the naming sheet and clears its mark.
    wizardItem->trigger();
    EXPECT_FALSE(naming->isVisible());
    EXPECT_FALSE(namingItem->isChecked());
}

TEST(MainWindowSheets, ClosingTheSettingsSheetShowsItsTipAndClearsItsMark)
{
    MainWindowFrame frame;
    frame.createSheets();
    auto *settings = new QDialog(&frame);
    frame.registerSheet(SheetId::Settings, settings);
    QAction *item = frame.mainMenu().sheetItem(SheetId::Settings);
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::UsingTheSettings);

    // The dialog is closed directly, not from the menu, and that still unchecks the item, switches
    // the tip to ReopenSettings and shows the tips sheet.
    settings->close();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::ReopenSettings);
    EXPECT_TRUE(frame.tipsSheet()->isVisible());
}

TEST(MainWindowSheets, SimpleJudgementFallsBackToTheSecondTipWhenTheFirstIsDismissed)
{
    // The tips state file is written before the frame exists, so the saved tip state is in place
    // before the frame and its sheets are built.
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), "40,Integer,0\n");
    MainWindowFrame frame;
    frame.createSheets();
    auto *simple = new QDialog(&frame);
    frame.registerSheet(SheetId::SimpleJudgement, simple);
    // Showing and then closing the dialog is what runs the close handling that picks the next tip.
    simple->show();
    simple->close();
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::SimpleJudgementShowsByItself);
}

TEST(MainWindowMenus, EveryCommandHasItsNamedActionInTableOrder)
{
    MainWindowFrame frame;
    // clang-format off
    const char *const names[] = {
        "new",          "open",          "save",           "movie",              "saveas",
        "namedelete",   "listsheetclose", "print",         "exit",               "infodialog",
        "licensedialog", "helpdialog",   "wizarddialog",   "easyvaroladialog",   "varoladialog",
        "shortcommentdialog", "detailjudgedialog", "optiondialog", "envcheckdialog", "sendquestionaction",
        "vercheckaction", "pelitoserviceaction", "userjisyodialog"};
    // clang-format on
    ASSERT_EQ(std::size(names), std::size_t(COMMAND_COUNT));
    // The assert above makes names exactly COMMAND_COUNT long, so names[each] stays in range;
    // because the names follow the Command enum's order, reordering the enum breaks this test.
    for (int each = 0; each < COMMAND_COUNT; ++each) {
        SCOPED_TRACE(names[each]);
        QAction *action = frame.action(Command(each));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), QString::fromLatin1(names[each]));
    }
}
