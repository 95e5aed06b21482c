#pragma once

#include "ui/Command.h"
#include "ui/SheetHost.h"
#include "ui/SheetId.h"
#include "state/SavedInputState.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class ActiveListFollower;
class KeyboardReturn;
class ListCommands;
class MainMenuBar;
class NameListSheetBundle;
class QLabel;
class NamingSheet;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class SheetFileChooser;
class SheetWiring;
class TipsSheet;

// The base of the main window: the named commands behind every menu item and tool-bar button, the
// sheets and their building in start-up order, the menu bar (MainMenuBar), the status bar, the area in
// which name-list windows open, and the exit sequence. The current list is followed by ActiveListFollower,
// and the sheets are connected to each other and to the lists by SheetWiring.
class MainWindow : public QMainWindow, public SheetHost
{
    Q_OBJECT

public:
    // One step of building the sheets at start-up: the text and progress the splash window shows for it,
    // and the sheet it creates, if any. The first screen's sheets are built while the splash shows; the
    // others once that screen is painted.
    struct SheetStep
    {
        const char16_t *splashText;
        int progress;
        void (MainWindow::*create)();
        bool forFirstScreen;
    };
    // Every step, in start-up order.
    static std::span<const SheetStep> sheetSteps();

    MainWindow();
    ~MainWindow() override;

    // Every menu item and tool-bar button runs one of these.
    QAction *action(Command command) const override { return m_commands[std::size_t(command)]; }
    // Gives a command its work and makes it available.
    void bindCommand(Command command, std::function<void()> handler);

    QMdiArea *getDesktopPane() const { return m_listArea; }
    const MainMenuBar &mainMenu() const { return *m_mainMenu; }
    QProgressBar *progressBar() const { return m_progressBar; }
    SheetFileChooser *fileChooser() override;
    QWidget *hostWindow() override { return this; }
    QRect sheetArea() override;

    // Hands a created sheet to the window: its command and menu item become available, and closing
    // it with its close box is followed like a hide from the menu.
    void registerSheet(SheetId which, QWidget *sheet);
    QWidget *sheet(SheetId which) const { return m_sheets[std::size_t(which)]; }
    TipsSheet *tipsSheet() const { return m_tipsSheet; }
    NamingSheet *namingSheet() const { return m_namingSheet; }
    // The naming sheet's last inputs and the recent name-list files, kept between runs of the program.
    SavedInputState &savedInputState() { return m_inputState; }
    bool showTip(Tip tip) override;
    void sheetVisibilityChanged(SheetId sheet) override { updateSheetMenuState(sheet); }
    void sheetHidden(SheetId sheet) override;
    NameSearchJob *openListForSearch() override;
    void showSheet(SheetId which) override;
    void setWizardAtLastStep(bool atLastStep) override { m_wizardAtLastStep = atLastStep; }
    void setStatusLabel(const QString &text) override;
    void updateSheetMenuState(SheetId sheet);
    // Shows the sheet the user's mode starts with: the start window for beginners, else the naming
    // sheet. Returns that sheet, or none while it has not been created: it then shows when the last
    // sheet is built.
    QWidget *showFirstSheet(int userMode);

    // The how-to movie page, as the command "movie" opens it.
    void openMovieManualPage();
    // The list on display in front, the one every command works on; none while no list window is active
    // or every list window is minimised.
    NameListSheetBundle *currentBundle() const;
    // Lets the current list follow the window as it is minimised and restored; every list window in
    // the list area gets this once it is there.
    void attachListWindowListener(QMdiSubWindow *window);
    ListCommands &listCommands() const { return *m_listCommands; }
    SheetWiring &sheetWiring() const { return *m_sheetWiring; }
    // Gives the keyboard back where the user works after a box, and to this window after a sheet.
    KeyboardReturn &keyboardReturn() const { return *m_keyboardReturn; }

    // Creates every sheet in start-up order, reporting each on the splash window.
    void createSheets();
    // Start-up does the same in steps. The first reports every sheet on the splash window and creates
    // the sheets the first screen needs. Once that screen is painted, each further step creates the
    // next of the others, and the last connects them all; input is handled between the steps, and
    // every command finishes the building before it runs, so none finds a sheet missing.
    void createFirstScreenSheets();
    // Takes the next step; false once every sheet is built and connected, or before the first screen's are.
    bool buildNextSheet();
    // Takes every step that is left, at once.
    void finishBuildingSheets();
    // The exit sequence; false when a name-list window refused to close and the program goes on.
    bool exitApplication();

signals:
    // The current list changed; none when no name-list window is active.
    void currentListChanged(NameListSheetBundle *bundle);

protected:
    // Deletes the list windows and the sheets while every part of this window can still answer them: a window
    // that goes hides, and the widget that last had the pointer in it hears that the pointer left and asks
    // for a blank hint. The most derived window's destructor calls this; once the base destructors run, the
    // window is no longer a SheetHost, and the children Qt deletes then must not reach it.
    void deleteListsAndSheets();
    QWidget *statusBarPanel() const { return m_statusBar; }
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createCommands();
    void buildStatusBar();
    // The steps of sheetSteps(), one sheet each.
    void createSettingsSheet();
    void createStartWindow();
    void createEasyWizard();
    void createNamingSheet();
    void createSimpleJudgementSheet();
    void createNameJudgementSheet();
    void createTipsSheet();
    void createEnvironmentCheckSheet();
    void createKanjiDictionarySheet();
    void createInformationSheet();
    void toggleSheet(SheetId which);
    void showHideTip(SheetId which);
    void showShowTip(SheetId which);
    void openInstalledDocument(const QString &relativePath);
    void loadInputState();
    void saveInputState();

    std::array<QAction *, COMMAND_COUNT> m_commands{};
    std::array<QWidget *, SHEET_COUNT> m_sheets{};
    // From the first screen's sheets to the connecting of all, the steps of building the others are still to take,
    // the next of sheetSteps() first.
    bool m_sheetsToCome = false;
    std::size_t m_nextSheetStep = 0;
    // The first sheet, when it is one of those still to build: shown once they all exist.
    std::optional<SheetId> m_firstSheetToCome;
    bool m_wizardAtLastStep = false;
    TipsSheet *m_tipsSheet = nullptr;
    NamingSheet *m_namingSheet = nullptr;
    SavedInputState m_inputState;
    QMdiArea *m_listArea;
    QProgressBar *m_progressBar;
    QLabel *m_statusLabel;
    QWidget *m_statusBar;
    ActiveListFollower *m_listFollower;
    SheetWiring *m_sheetWiring = nullptr;
    SheetFileChooser *m_fileChooser = nullptr;
    ListCommands *m_listCommands = nullptr;
    KeyboardReturn *m_keyboardReturn;
    std::unique_ptr<MainMenuBar> m_mainMenu;
};
