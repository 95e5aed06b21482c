#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>

class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class SheetFileChooser;
class TipsSheet;

// The base of the main window: the named commands behind every menu item and tool-bar button, the
// sheets and the sheet menu that shows and hides them, the menu bar, the status bar, the area in
// which name-list windows open, and the exit sequence.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The sheets, by their place in the sheet menu; the environment check sheet has no menu item.
    enum Sheet {
        START_WINDOW,
        EASY_WIZARD,
        NAMING_SHEET,
        SIMPLE_JUDGEMENT,
        NAME_JUDGEMENT,
        SETTINGS_SHEET,
        INFORMATION_SHEET,
        KANJI_DICTIONARY,
        ENVIRONMENT_CHECK,
        SHEET_COUNT
    };
    enum Menu { FILE_MENU, LIST_EDIT_MENU, SHEET_MENU, HELP_MENU, MENU_COUNT };
    static constexpr int RECENT_FILE_COUNT = 5;

    MainWindow();
    ~MainWindow() override;

    // The command of that name; every menu item and tool-bar button runs one.
    QAction *command(const QString &name) const;
    // Gives a command its work and makes it available.
    void bindCommand(const QString &name, std::function<void()> handler);

    QMdiArea *getDesktopPane() const { return m_listArea; }
    QMenu *menu(Menu which) const { return m_menus[which]; }
    // The menu item at a position of a menu, counted from 1 as the captions are.
    QAction *menuItem(Menu which, int position) const;
    const std::array<QAction *, RECENT_FILE_COUNT> &getRecentFileItems() const { return m_recentFileItems; }
    QProgressBar *progressBar() const { return m_progressBar; }
    SheetFileChooser *fileChooser();

    // Hands a created sheet to the window: its command and menu item become available, and closing
    // it with its close box is followed like a hide from the menu.
    void registerSheet(Sheet which, QWidget *sheet);
    QWidget *sheet(Sheet which) const { return m_sheets[which]; }
    TipsSheet *tipsSheet() const { return m_tipsSheet; }
    // Shows tip n when there is a tips sheet and the tip is not dismissed.
    bool showTip(int n);
    void updateSheetMenuState(int slot);
    // Shows the sheet the user's mode starts with: the start window for beginners, else the naming sheet.
    void showFirstSheet(int userMode);

    // The easy naming wizard answers through this whether it stands at its last step.
    std::function<bool()> isWizardAtLastStep;

    // Creates every sheet in start-up order, reporting each on the splash window.
    void createSheets();
    // The exit sequence; false when a name-list window refused to close and the program goes on.
    bool exitApplication();

protected:
    void buildMenuBar();
    QWidget *statusBarPanel() const { return m_statusBar; }
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createCommands();
    void buildStatusBar();
    QMenu *buildMenu(Menu which, bool checkBoxItems);
    QAction *addItem(QMenu *menu, Menu which, int position, const QString &command);
    void bindMenuItem(QAction *item, const QString &command);
    void setAccelerators();
    void toggleSheet(Sheet which);
    void showHideTip(Sheet which);
    void showShowTip(Sheet which);
    void openInstalledDocument(const QString &relativePath);

    std::map<QString, QAction *> m_commands;
    std::array<QWidget *, SHEET_COUNT> m_sheets{};
    TipsSheet *m_tipsSheet = nullptr;
    std::array<QMenu *, MENU_COUNT> m_menus{};
    std::array<std::array<QAction *, 10>, MENU_COUNT> m_menuItems{};
    std::array<QAction *, RECENT_FILE_COUNT> m_recentFileItems{};
    QMdiArea *m_listArea;
    QProgressBar *m_progressBar;
    QLabel *m_statusLabel;
    QWidget *m_statusBar;
    SheetFileChooser *m_fileChooser = nullptr;
};
