#include "shell/MainWindow.h"

#include "shell/ActiveListFollower.h"
#include "shell/Application.h"
#include "shell/EnvironmentCheckSheetDialog.h"
#include "shell/HidingTips.h"
#include "shell/InformationSheetDialog.h"
#include "shell/KeyboardReturn.h"
#include "shell/MainMenuBar.h"
#include "shell/SettingsSheet.h"
#include "shell/SheetWiring.h"
#include "shell/StartWizardWindow.h"
#include "shell/WebPageCommands.h"
#include "input/kanji/KanjiDictionarySheet.h"
#include "input/wizard/EasyNamingWizardDialog.h"
#include "input/naming/NamingSheet.h"
#include "shell/ListCommands.h"
#include "shell/NameListSheetBundle.h"
#include "ui/SheetFileChooser.h"
#include "shell/TipsSheet.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/judgement/SimpleJudgementSheet.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "ui/WindowFrameFit.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

void reportSplash(const QString &text, int value)
{
    if (Application *application = Application::instance())
        application->setSplashStatus(text, value);
}

} // namespace

MainWindow::MainWindow()
    : m_listArea(new QMdiArea)
    , m_progressBar(new QProgressBar)
    , m_statusLabel(new QLabel)
    , m_statusBar(new QWidget)
    , m_listFollower(new ActiveListFollower(*m_listArea, this))
    , m_keyboardReturn(new KeyboardReturn(*this))
{
    createCommands();
    m_listCommands = new ListCommands(*this);
    reportSplash(QStringLiteral("■■メインウインドウ作成中.."), 50);

    m_listArea->setObjectName(QStringLiteral("listArea"));
    m_listArea->setBackground(UiUtil::color(AppEnvironment::BACKGROUND_COLOR));
    connect(m_listFollower, &ActiveListFollower::currentListChanged, this, &MainWindow::currentListChanged);
    m_sheetWiring = new SheetWiring(*this);
    buildStatusBar();
    m_mainMenu = std::make_unique<MainMenuBar>(*this, *menuBar(), *m_listCommands);

    setWindowIcon(UiUtil::getIcon(this, QStringLiteral("special/varolatitle32.png")));
    setWindowTitle(UiUtil::osTitleSuffix());
}

MainWindow::~MainWindow() = default;

void MainWindow::deleteListsAndSheets()
{
    m_listFollower->stopFollowing();
    qDeleteAll(m_listArea->subWindowList());
    // Each sheet leaves its slot before it goes, so that what it asks for on its way finds it no longer there.
    delete std::exchange(m_tipsSheet, nullptr);
    m_namingSheet = nullptr;
    for (QWidget *&each : m_sheets)
        delete std::exchange(each, nullptr);
    delete std::exchange(m_fileChooser, nullptr);
}

void MainWindow::createCommands()
{
    for (int each = 0; each < COMMAND_COUNT; ++each) {
        const auto command = Command(each);
        auto *created = new QAction(commandName(command), this);
        created->setObjectName(commandName(command));
        // A command is offered once something can carry it out.
        created->setEnabled(false);
        m_commands[std::size_t(each)] = created;
        // Connected before the command's own work, so that work finds every sheet there.
        connect(created, &QAction::triggered, this, &MainWindow::finishBuildingSheets);
        if (const auto sheet = toggledSheet(command))
            connect(created, &QAction::triggered, this, [this, which = *sheet] { toggleSheet(which); });
    }
    bindCommand(Command::Exit, [this] { exitApplication(); });
    bindCommand(Command::HelpDialog, [this] { openInstalledDocument(QStringLiteral("doc/index.htm")); });
    bindCommand(Command::LicenseDialog, [this] { openInstalledDocument(AppEnvironment::platform().termsDocument); });
    bindCommand(Command::Movie, [this] { openMovieManualPage(); });
    bindCommand(Command::VerCheckAction, [] { WebPageCommands::checkLatestVersion(); });
    bindCommand(Command::SendQuestionAction, [] { WebPageCommands::sendQuestion(); });
    bindCommand(Command::PelitoServiceAction, [] { WebPageCommands::openNamingService(); });
}

void MainWindow::bindCommand(Command command, std::function<void()> handler)
{
    QAction *bound = action(command);
    connect(bound, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    bound->setEnabled(true);
}

void MainWindow::setStatusLabel(const QString &text)
{
    m_statusLabel->setText(text);
    m_statusLabel->repaint();
}

void MainWindow::buildStatusBar()
{
    m_progressBar->setObjectName(QStringLiteral("statusProgress"));
    m_progressBar->setRange(0, 100);
    // It shows 0% before any progress comes, not an empty box.
    m_progressBar->setValue(0);
    QPalette blue = m_progressBar->palette();
    blue.setColor(QPalette::Highlight, QColor(0, 0, 255));
    m_progressBar->setPalette(blue);
    m_progressBar->setTextVisible(AppEnvironment::osKind() != PlatformValues::MAC);
    UiUtil::setFixedSize(m_progressBar, QSize(150, 24));

    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setMinimumSize(400, 24);
    m_statusLabel->setMaximumSize(700, 24);

    auto *rightLabel = new QLabel;

    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    auto *row = new QHBoxLayout(m_statusBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_progressBar);
    row->addWidget(m_statusLabel, 1);
    row->addStretch();
    row->addWidget(rightLabel);
    // The empty label at the right keeps its 250 pixels where the window has room for them beside the others; on
    // a narrower screen it gives up what the bar lacks, so that the bar fits.
    const int others = m_progressBar->width() + m_statusLabel->minimumWidth() + 3 * row->spacing();
    const int room = WindowFrameFit::roomInside(this, ScreenMetrics::availableArea()).width();
    UiUtil::setFixedSize(rightLabel, QSize(std::clamp(room - others, 0, 250), 24));
}

SheetFileChooser *MainWindow::fileChooser()
{
    if (!m_fileChooser)
        m_fileChooser = new SheetFileChooser(this);
    return m_fileChooser;
}

QRect MainWindow::sheetArea()
{
    return QRect(m_listArea->mapToGlobal(QPoint(0, 0)), m_listArea->size());
}

void MainWindow::registerSheet(SheetId which, QWidget *sheet)
{
    m_sheets[std::size_t(which)] = sheet;
    sheet->installEventFilter(this);
    m_keyboardReturn->follow(sheet);
    action(sheetCommand(which))->setEnabled(true);
}

bool MainWindow::showTip(Tip tip)
{
    return m_tipsSheet && m_tipsSheet->showTip(tip);
}

void MainWindow::showHideTip(SheetId which)
{
    for (const Tip tip : HidingTips::of(which, m_wizardAtLastStep)) {
        if (showTip(tip))
            return;
    }
}

void MainWindow::sheetHidden(SheetId which)
{
    showHideTip(which);
    updateSheetMenuState(which);
}

void MainWindow::showShowTip(SheetId which)
{
    if (which == SheetId::NameJudgement)
        showTip(Tip::AddToNameJudgement);
    else if (which == SheetId::Settings)
        showTip(Tip::UsingTheSettings);
}

void MainWindow::toggleSheet(SheetId which)
{
    QWidget *shown = sheet(which);
    if (!shown)
        return;
    if (shown->isVisible()) {
        shown->hide();
        sheetHidden(which);
    } else {
        shown->show();
        // A sheet that also opens by itself shows without the keyboard; opened by the user, it takes it.
        if (shown->testAttribute(Qt::WA_ShowWithoutActivating))
            shown->activateWindow();
        showShowTip(which);
        updateSheetMenuState(which);
    }
    if (QWidget *start = sheet(SheetId::StartWindow);
        start && (which == SheetId::EasyWizard || which == SheetId::NamingSheet)) {
        start->hide();
        updateSheetMenuState(SheetId::StartWindow);
    }
}

void MainWindow::showSheet(SheetId which)
{
    QWidget *shown = sheet(which);
    if (!shown)
        return;
    if (!shown->isVisible())
        toggleSheet(which);
    // A sheet may refuse to show (the kanji dictionary while it loads); one that shows comes to the front.
    if (shown->isVisible()) {
        shown->raise();
        shown->activateWindow();
    }
}

void MainWindow::updateSheetMenuState(SheetId which)
{
    QWidget *updated = sheet(which);
    if (!updated)
        return;
    if (QAction *item = m_mainMenu->sheetItem(which))
        item->setChecked(updated->isVisible());
    // The naming sheet and the easy naming wizard are never shown together.
    const auto hideOther = [this](SheetId other) {
        QWidget *hidden = sheet(other);
        if (hidden && hidden->isVisible()) {
            hidden->hide();
            m_mainMenu->sheetItem(other)->setChecked(false);
        }
    };
    if (which == SheetId::NamingSheet && updated->isVisible())
        hideOther(SheetId::EasyWizard);
    else if (which == SheetId::EasyWizard && updated->isVisible())
        hideOther(SheetId::NamingSheet);
}

QWidget *MainWindow::showFirstSheet(int userMode)
{
    const SheetId first = userMode == 0 ? SheetId::StartWindow : SheetId::NamingSheet;
    QWidget *shown = sheet(first);
    if (!shown) {
        m_firstSheetToCome = first;
        return nullptr;
    }
    shown->show();
    updateSheetMenuState(first);
    return shown;
}

void MainWindow::createSheets()
{
    createFirstScreenSheets();
    finishBuildingSheets();
}

std::span<const MainWindow::SheetStep> MainWindow::sheetSteps()
{
    // The settings sheet reads the settings, which choose the first sheet; the start window is that sheet for a
    // beginner. The last two steps only report: the sheets are wired once they all exist.
    constexpr bool FIRST_SCREEN = true;
    constexpr bool LATER = false;
    // clang-format off
    static constexpr SheetStep steps[] = {
        {u"■■■■設定シート作成中", 67, &MainWindow::createSettingsSheet, FIRST_SCREEN},
        {u"■■■■■ウィザードシート作成中", 70, &MainWindow::createStartWindow, FIRST_SCREEN},
        {u"■■■■■■簡単命名シート作成中", 73, &MainWindow::createEasyWizard, LATER},
        {u"■■■■■■■命名シート作成中", 76, &MainWindow::createNamingSheet, LATER},
        {u"■■■■■■■■簡易判断シート作成中", 79, &MainWindow::createSimpleJudgementSheet, LATER},
        {u"■■■■■■■■■姓名判断シート作成中", 82, &MainWindow::createNameJudgementSheet, LATER},
        {u"■■■■■■■■■■■■■おたすけシート作成中", 89, &MainWindow::createTipsSheet, LATER},
        {u"■■■■■■■■■■■■■■環境チェックシート作成中", 91, &MainWindow::createEnvironmentCheckSheet, LATER},
        {u"■■■■■■■■■■■■■■■漢字辞書シート作成中", 93, &MainWindow::createKanjiDictionarySheet, LATER},
        {u"■■■■■■■■■■情報シート作成中", 95, &MainWindow::createInformationSheet, LATER},
        {u"■■■■■■■■■■情報シート作成完了", 97, nullptr, LATER},
        {u"■■■■■■■■■■■■■■■■リスナ登録中", 99, nullptr, LATER},
    };
    // clang-format on
    return steps;
}

void MainWindow::createFirstScreenSheets()
{
    for (const SheetStep &step : sheetSteps()) {
        reportSplash(QString::fromUtf16(step.splashText), step.progress);
        if (step.forFirstScreen)
            (this->*step.create)();
    }
    // The other sheets come while input is handled, so their commands and the accelerators are offered from
    // the first paint on: no button of the first screen changes its look when they arrive, and a command
    // given early builds them first.
    for (int each = 0; each < SHEET_COUNT; ++each) {
        if (!sheet(SheetId(each)))
            action(sheetCommand(SheetId(each)))->setEnabled(true);
    }
    m_mainMenu->setAccelerators();
    m_sheetsToCome = true;
}

bool MainWindow::buildNextSheet()
{
    if (!m_sheetsToCome)
        return false;
    const std::span<const SheetStep> steps = sheetSteps();
    while (m_nextSheetStep < steps.size()) {
        const SheetStep &step = steps[m_nextSheetStep++];
        if (!step.forFirstScreen && step.create) {
            (this->*step.create)();
            return true;
        }
    }
    // One step more than the table's: the sheets are connected once they all exist.
    m_sheetsToCome = false;
    loadInputState();
    m_sheetWiring->connectSheets();
    // Before the work of a command given meanwhile, which may show another sheet in its place.
    if (const std::optional<SheetId> first = std::exchange(m_firstSheetToCome, std::nullopt)) {
        sheet(*first)->show();
        updateSheetMenuState(*first);
    }
    return true;
}

void MainWindow::finishBuildingSheets()
{
    while (buildNextSheet()) {}
}

void MainWindow::createSettingsSheet()
{
    // The settings sheet reads the settings file as it comes into being.
    auto *settingsSheet = new SettingsSheet(*this);
    registerSheet(SheetId::Settings, settingsSheet);
    connect(settingsSheet, &SettingsSheet::tipsResetRequested, this, [this] {
        if (m_tipsSheet)
            m_tipsSheet->resetDismissed();
    });
}

void MainWindow::createStartWindow()
{
    registerSheet(SheetId::StartWindow, new StartWizardWindow(*this));
}

void MainWindow::createEasyWizard()
{
    registerSheet(SheetId::EasyWizard, new EasyNamingWizardDialog(this, *this, KanjiDictionary::shared()));
}

void MainWindow::createNamingSheet()
{
    m_namingSheet = new NamingSheet(*this, this, KanjiDictionary::shared(), NameDictionary::shared());
    registerSheet(SheetId::NamingSheet, m_namingSheet);
}

void MainWindow::createSimpleJudgementSheet()
{
    auto *simple = new SimpleJudgementSheet(this, *this);
    // It opens by itself beside the list the user clicks in, and leaves the keyboard on the list (Qt reads this once,
    // as it first shows the sheet); opened by its command, it is given the keyboard.
    simple->setAttribute(Qt::WA_ShowWithoutActivating);
    registerSheet(SheetId::SimpleJudgement, simple);
}

void MainWindow::createNameJudgementSheet()
{
    registerSheet(SheetId::NameJudgement, new NameJudgementSheetDialog(this, *this));
}

void MainWindow::createTipsSheet()
{
    m_tipsSheet = new TipsSheet(this);
}

void MainWindow::createEnvironmentCheckSheet()
{
    registerSheet(SheetId::EnvironmentCheck, new EnvironmentCheckSheetDialog(this));
}

void MainWindow::createKanjiDictionarySheet()
{
    registerSheet(SheetId::KanjiDictionary,
                  new KanjiDictionarySheet(this, *this, KanjiDictionary::shared(), AppServices::kanjiExclusions(),
                                           AppServices::kanjiSheetView(), AppServices::reportExporter()));
}

void MainWindow::createInformationSheet()
{
    registerSheet(SheetId::Information, new InformationSheetDialog(*this));
}

void MainWindow::loadInputState()
{
    // A missing or damaged state file leaves the sheets with their own first inputs.
    if (m_inputState.load(SavedInputState::defaultPath()) != SavedInputState::LoadResult::Loaded)
        return;
    // The wizard is filled first and hands its inputs on, so both windows start from the same state.
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(sheet(SheetId::EasyWizard));
    if (wizard)
        wizard->setAnswers(m_inputState.inputs());
    if (m_namingSheet)
        m_namingSheet->applyInputs(wizard ? wizard->answers() : m_inputState.inputs());
    m_listCommands->recentFiles().setPaths(m_inputState.recentFiles());
}

void MainWindow::saveInputState()
{
    if (!m_namingSheet)
        return;
    m_inputState.setInputs(m_namingSheet->inputs());
    m_inputState.setRecentFiles(m_listCommands->recentFiles().paths());
    m_inputState.save(SavedInputState::defaultPath());
}

bool MainWindow::exitApplication()
{
    // The saved inputs reach the naming sheet with the last sheet: saved before that, they would be lost.
    finishBuildingSheets();
    for (QMdiSubWindow *window : m_listArea->subWindowList()) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        if (!window->close())
            return false;
    }
    const auto lists = m_listArea->subWindowList();
    if (std::any_of(lists.begin(), lists.end(), [](const QMdiSubWindow *window) { return !window->isHidden(); }))
        return false;
    // The state files are a convenience: a failed write must not keep the user from leaving.
    saveInputState();
    if (m_tipsSheet)
        m_tipsSheet->saveTipsState();
    Application::exitProgram();
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window stays as it is unless the exit sequence ends the program.
    event->ignore();
    exitApplication();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A sheet over the main window went: the controls it hid are in sight again, and a tip keeps off them once the
    // action that closed the sheet is over (it may open another).
    if (event->type() == QEvent::Hide && !event->spontaneous() && m_tipsSheet)
        QTimer::singleShot(0, m_tipsSheet, &TipsSheet::keepClearOfControls);
    if (event->type() == QEvent::Close) {
        for (int slot = 0; slot < SHEET_MENU_COUNT; ++slot) {
            if (m_sheets[std::size_t(slot)] != watched)
                continue;
            m_sheets[std::size_t(slot)]->hide();
            sheetHidden(SheetId(slot));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openMovieManualPage()
{
    WebPageCommands::showMoviePage();
}

NameSearchJob *MainWindow::openListForSearch()
{
    // As the command does, every sheet is built before the list opens.
    finishBuildingSheets();
    NameListSheetBundle *opened = NameListSheetBundle::of(m_listCommands->newListSheet());
    // Only a list that came to the front is the sheets' current list, the one the search fills.
    return opened == currentBundle() ? opened->searchJob() : nullptr;
}

NameListSheetBundle *MainWindow::currentBundle() const
{
    return m_listFollower->currentBundle();
}

void MainWindow::attachListWindowListener(QMdiSubWindow *window)
{
    m_listFollower->follow(window);
}

void MainWindow::openInstalledDocument(const QString &relativePath)
{
    UiUtil::openDocument(AppEnvironment::documentBase(), relativePath);
}
