#include "shell/MainWindow.h"

#include "shell/Application.h"
#include "shell/EnvironmentCheckSheetDialog.h"
#include "shell/InformationSheetDialog.h"
#include "shell/SettingsSheet.h"
#include "shell/StartWizardWindow.h"
#include "shell/WebPageCommands.h"
#include "input/kanji/KanjiDictionarySheet.h"
#include "input/wizard/EasyNamingWizardDialog.h"
#include "input/naming/NamingSheet.h"
#include "shell/ListCommands.h"
#include "shell/NameListSheetBundle.h"
#include "ui/MnemonicMenu.h"
#include "ui/SheetFileChooser.h"
#include "shell/TipsSheet.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/judgement/SimpleJudgementSheet.h"
#include "sheets/list/ListSheetPopupMenu.h"
#include "sheets/list/NameListTable.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "ui/WindowFrameFit.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "settings/Settings.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <algorithm>

namespace {

struct MenuRow
{
    const char16_t *caption;
    char mnemonic;
    std::vector<std::pair<const char16_t *, char>> items;
};

// The title-dependent exit item is filled in when the menu is built.
// clang-format off
const MenuRow MENU_ROWS[] = {
    {u"おなまえリストシート",
     'F',
     {{u"新規作成", 'N'}, {u"読み込む", 'O'}, {u"閉じる", 'C'}, {u"保存する", 'S'}, {u"別名で保存する", 'A'},
      {u"印刷用に保存する", 'P'}, {nullptr, 'X'}}},
    {u"おなまえリストシート編集",
     'E',
     {{u"重複する名前を削除", 'M'}, {u"お気に入りの名前をすべて削除", 'S'}, {u"お気に入りでない名前をすべて削除", 'X'},
      {u"全項目をお気に入りに追加する", 'A'}, {u"全項目をお気に入りからはずす", 'I'}}},
    {u"シートの表示切替",
     'V',
     {{u"ウィザードシート", 0}, {u"簡単命名シート", 0}, {u"命名シート", 0}, {u"簡易判断シート", 0},
      {u"姓名判断シート", 0}, {u"設定シート", 0}, {u"情報シート", 0}, {u"漢字辞書カスタマイズシート", 0}}},
    {u"ヘルプ",
     'H',
     {{u"ヘルプシート", 'H'}, {u"現在のバージョン情報", 'V'}, {u"最新バージョンチェック", 'Q'}, {u"お問い合せページ", 'I'},
      {u"環境チェッカー", 'N'}, {u"ライセンス許諾", 'L'}, {u"専門家による赤ちゃんの名付けサービス", 'M'}}},
};
// clang-format on

const Command FILE_COMMANDS[] = {Command::New,   Command::Open, Command::ListSheetClose, Command::Save, Command::SaveAs,
                                 Command::Print, Command::Exit};
const Command HELP_COMMANDS[] = {Command::HelpDialog,         Command::InfoDialog,     Command::VerCheckAction,
                                 Command::SendQuestionAction, Command::EnvCheckDialog, Command::LicenseDialog,
                                 Command::PelitoServiceAction};

struct SheetStep
{
    const char16_t *splashText;
    int progress;
};

const SheetStep SHEET_STEPS[] = {
    {u"■■■■設定シート作成中", 67},
    {u"■■■■■ウィザードシート作成中", 70},
    {u"■■■■■■簡単命名シート作成中", 73},
    {u"■■■■■■■命名シート作成中", 76},
    {u"■■■■■■■■簡易判断シート作成中", 79},
    {u"■■■■■■■■■姓名判断シート作成中", 82},
    {u"■■■■■■■■■■■■■おたすけシート作成中", 89},
    {u"■■■■■■■■■■■■■■環境チェックシート作成中", 91},
    {u"■■■■■■■■■■■■■■■漢字辞書シート作成中", 93},
    {u"■■■■■■■■■■情報シート作成中", 95},
};
// Sheet creation, step by step, in the order of SHEET_STEPS.
enum SheetStepIndex {
    SETTINGS_STEP,
    START_WINDOW_STEP,
    EASY_WIZARD_STEP,
    NAMING_STEP,
    SIMPLE_JUDGEMENT_STEP,
    NAME_JUDGEMENT_STEP,
    TIPS_STEP,
    ENVIRONMENT_CHECK_STEP,
    KANJI_DICTIONARY_STEP,
    INFORMATION_STEP,
    SHEET_STEP_COUNT,
};
static_assert(std::size(SHEET_STEPS) == SHEET_STEP_COUNT, "one splash text for every sheet step");
// The steps whose sheets the first screen needs: the settings sheet reads the settings, which choose
// the first sheet, and the start window is that sheet for a beginner.
constexpr int FIRST_SCREEN_STEPS = START_WINDOW_STEP + 1;

void reportSplash(const QString &text, int value)
{
    if (Application *application = Application::instance())
        application->setSplashStatus(text, value);
}

QString text(const char16_t *utf16)
{
    return QString::fromUtf16(utf16);
}

} // namespace

MainWindow::MainWindow()
    : m_listArea(new QMdiArea)
    , m_progressBar(new QProgressBar)
    , m_statusLabel(new QLabel)
    , m_statusBar(new QWidget)
{
    createCommands();
    m_listCommands = new ListCommands(*this);
    reportSplash(QStringLiteral("■■メインウインドウ作成中.."), 50);

    m_listArea->setObjectName(QStringLiteral("listArea"));
    m_listArea->setBackground(UiUtil::color(AppEnvironment::BACKGROUND_COLOR));
    connect(m_listArea, &QMdiArea::subWindowActivated, this, &MainWindow::followActiveListWindow);
    connect(this, &MainWindow::currentListChanged, this, &MainWindow::handCurrentListToSheets);
    buildStatusBar();

    setWindowIcon(UiUtil::getIcon(this, QStringLiteral("special/varolatitle32.png")));
    setWindowTitle(UiUtil::osTitleSuffix());
}

MainWindow::~MainWindow()
{
    // The list windows go with the window; the current list need not follow them then. Hiding them on the way
    // changes their state, and by then this is no longer a main window to tell.
    m_listArea->disconnect(this);
    for (QMdiSubWindow *window : m_listArea->subWindowList())
        window->disconnect(this);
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

QMenu *MainWindow::buildMenu(Menu which, bool checkBoxItems)
{
    const MenuRow &row = MENU_ROWS[which];
    auto *menu = new MnemonicMenu(text(row.caption), this);
    MnemonicMenu::setMnemonic(menu->menuAction(), QChar::fromLatin1(row.mnemonic));
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        const auto &[caption, mnemonic] = row.items[i];
        const QString itemText = caption ? text(caption)
                                         : AppEnvironment::productTitle() + QStringLiteral("を終了する");
        auto *item = new QAction(itemText, menu);
        item->setCheckable(checkBoxItems);
        if (!checkBoxItems)
            MnemonicMenu::setMnemonic(item, QChar::fromLatin1(mnemonic));
        item->setEnabled(false);
        m_menuItems[which][i + 1] = item;
    }
    m_menus[which] = menu;
    return menu;
}

QAction *MainWindow::menuItem(Menu which, int position) const
{
    return position > 0 && position < 10 ? m_menuItems[which][position] : nullptr;
}

void MainWindow::bindMenuItem(QAction *item, Command command)
{
    QAction *bound = action(command);
    connect(item, &QAction::triggered, bound, &QAction::trigger);
    item->setEnabled(bound->isEnabled());
    connect(bound, &QAction::changed, item, [item, bound] { item->setEnabled(bound->isEnabled()); });
}

void MainWindow::buildMenuBar()
{
    QMenu *file = buildMenu(FILE_MENU, false);
    for (int i = 0; i < 7; ++i)
        bindMenuItem(m_menuItems[FILE_MENU][i + 1], FILE_COMMANDS[i]);
    auto *recent = new MnemonicMenu(QStringLiteral("最近使用したおなまえリストシートを開く"), file);
    recent->setObjectName(QStringLiteral("recentFiles"));
    for (QAction *&item : m_recentFileItems)
        item = recent->addAction(QString());
    m_listCommands->recentFiles().setItems(m_recentFileItems,
                                           [this](const QString &path) { m_listCommands->openRecentFile(path); });
    const auto fileItem = [this](int position) { return m_menuItems[FILE_MENU][position]; };
    file->addActions({fileItem(1), fileItem(2)});
    file->addMenu(recent);
    file->addSeparator();
    file->addAction(fileItem(3));
    file->addSeparator();
    file->addActions({fileItem(4), fileItem(5)});
    file->addSeparator();
    file->addAction(fileItem(6));
    file->addSeparator();
    file->addAction(fileItem(7));

    // The list operations stay off the menu bar; the list windows offer them in their popup menu.
    QMenu *listEdit = buildMenu(LIST_EDIT_MENU, false);
    for (int position = 1; position <= 5; ++position) {
        QAction *item = m_menuItems[LIST_EDIT_MENU][position];
        connect(item, &QAction::triggered, this,
                [this, position] { m_listCommands->applyListOperation(position - 1); });
        item->setEnabled(true);
        listEdit->addAction(item);
    }
    listEdit->menuAction()->setVisible(false);

    QMenu *sheets = buildMenu(SHEET_MENU, true);
    for (int slot = 0; slot < SHEET_MENU_COUNT; ++slot) {
        QAction *item = m_menuItems[SHEET_MENU][slot + 1];
        bindMenuItem(item, sheetCommand(SheetId(slot)));
        sheets->addAction(item);
    }
    m_menuItems[SHEET_MENU][1]->setVisible(false);

    QMenu *help = buildMenu(HELP_MENU, false);
    for (int i = 0; i < 7; ++i) {
        QAction *item = m_menuItems[HELP_MENU][i + 1];
        bindMenuItem(item, HELP_COMMANDS[i]);
        if (i == 6)
            help->addSeparator();
        help->addAction(item);
    }

    QMenuBar *bar = menuBar();
    for (QMenu *each : m_menus) {
        bar->addMenu(each);
        if (!each->menuAction()->isVisible())
            continue;
        const QChar letter = MnemonicMenu::mnemonic(each->menuAction());
        auto *opener = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(letter.unicode())), this);
        connect(opener, &QShortcut::activated, bar, [bar, each] { bar->setActiveAction(each->menuAction()); });
    }
}

void MainWindow::setAccelerators()
{
    // Qt::CTRL is the platform's menu shortcut key: Command on macOS, Control elsewhere.
    const std::pair<int, Qt::Key> accelerators[] = {{1, Qt::Key_N}, {2, Qt::Key_O}, {4, Qt::Key_S}, {6, Qt::Key_P}};
    for (const auto &[position, key] : accelerators)
        m_menuItems[FILE_MENU][position]->setShortcut(QKeySequence(Qt::CTRL | key));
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
    action(sheetCommand(which))->setEnabled(true);
}

bool MainWindow::showTip(int n)
{
    return m_tipsSheet && m_tipsSheet->showTip(n);
}

void MainWindow::showHideTip(SheetId which)
{
    switch (which) {
    case SheetId::EasyWizard:
        if (m_wizardAtLastStep) {
            if (!showTip(11))
                showTip(10);
        } else {
            showTip(10);
        }
        break;
    case SheetId::NamingSheet: showTip(20); break;
    case SheetId::SimpleJudgement:
        if (!showTip(40))
            showTip(41);
        break;
    case SheetId::NameJudgement: showTip(50); break;
    case SheetId::Settings: showTip(60); break;
    default: break;
    }
}

void MainWindow::showShowTip(SheetId which)
{
    if (which == SheetId::NameJudgement)
        showTip(51);
    else if (which == SheetId::Settings)
        showTip(61);
}

void MainWindow::toggleSheet(SheetId which)
{
    QWidget *shown = sheet(which);
    if (!shown)
        return;
    if (shown->isVisible()) {
        shown->hide();
        showHideTip(which);
    } else {
        shown->show();
        showShowTip(which);
    }
    updateSheetMenuState(which);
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
    const int slot = sheetSlot(which);
    QWidget *updated = sheet(which);
    if (slot >= SHEET_MENU_COUNT || !updated)
        return;
    if (QAction *item = m_menuItems[SHEET_MENU][slot + 1])
        item->setChecked(updated->isVisible());
    // The naming sheet and the easy naming wizard are never shown together.
    const auto hideOther = [this](SheetId other) {
        QWidget *hidden = sheet(other);
        if (hidden && hidden->isVisible()) {
            hidden->hide();
            if (QAction *otherItem = m_menuItems[SHEET_MENU][sheetSlot(other) + 1])
                otherItem->setChecked(false);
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
    if (shown) {
        shown->show();
        updateSheetMenuState(first);
    }
    return shown;
}

void MainWindow::createSheets()
{
    createFirstScreenSheets();
    createRemainingSheets();
}

void MainWindow::createFirstScreenSheets()
{
    for (int step = 0; step < SHEET_STEP_COUNT; ++step) {
        reportSplash(text(SHEET_STEPS[step].splashText), SHEET_STEPS[step].progress);
        if (step < FIRST_SCREEN_STEPS)
            createSheet(step);
    }
    reportSplash(QStringLiteral("■■■■■■■■■■情報シート作成完了"), 97);
    reportSplash(QStringLiteral("■■■■■■■■■■■■■■■■リスナ登録中"), 99);
    // The other sheets are all there before the first input is handled, so their commands are offered
    // from the first paint on: no button of the first screen changes its look when they arrive.
    for (int each = 0; each < SHEET_COUNT; ++each) {
        if (!sheet(SheetId(each)))
            action(sheetCommand(SheetId(each)))->setEnabled(true);
    }
}

void MainWindow::createRemainingSheets(const std::function<void()> &betweenSheets)
{
    for (int step = FIRST_SCREEN_STEPS; step < SHEET_STEP_COUNT; ++step) {
        createSheet(step);
        if (betweenSheets)
            betweenSheets();
    }
    setAccelerators();
    loadInputState();
    connectSheets();
}

void MainWindow::createSheet(int step)
{
    switch (step) {
    case SETTINGS_STEP: {
        // The settings sheet reads the settings file as it comes into being.
        auto *settingsSheet = new SettingsSheet(*this);
        registerSheet(SheetId::Settings, settingsSheet);
        connect(settingsSheet, &SettingsSheet::tipsResetRequested, this, [this] {
            if (m_tipsSheet)
                m_tipsSheet->resetDismissed();
        });
        break;
    }
    case START_WINDOW_STEP: registerSheet(SheetId::StartWindow, new StartWizardWindow(*this)); break;
    case EASY_WIZARD_STEP:
        registerSheet(SheetId::EasyWizard, new EasyNamingWizardDialog(this, this, KanjiDictionary::shared()));
        break;
    case NAMING_STEP:
        m_namingSheet = new NamingSheet(*this, this, KanjiDictionary::shared(), NameDictionary::shared());
        registerSheet(SheetId::NamingSheet, m_namingSheet);
        break;
    case SIMPLE_JUDGEMENT_STEP: registerSheet(SheetId::SimpleJudgement, new SimpleJudgementSheet(this)); break;
    case NAME_JUDGEMENT_STEP: {
        auto *judgement = new NameJudgementSheetDialog(this);
        registerSheet(SheetId::NameJudgement, judgement);
        const QPointer<NameJudgementSheetDialog> sheet = judgement;
        ListSheetPopupMenu::setJudgementCommands({[sheet] {
                                                      if (sheet)
                                                          sheet->addSelected();
                                                  },
                                                  [sheet] {
                                                      if (sheet)
                                                          sheet->showFavouritesInBrowser();
                                                  }});
        break;
    }
    case TIPS_STEP: m_tipsSheet = new TipsSheet(this); break;
    case ENVIRONMENT_CHECK_STEP: registerSheet(SheetId::EnvironmentCheck, new EnvironmentCheckSheetDialog(this)); break;
    case KANJI_DICTIONARY_STEP:
        registerSheet(SheetId::KanjiDictionary, new KanjiDictionarySheet(this, this, KanjiDictionary::shared(),
                                                                         AppServices::getUserDictionaryService()));
        break;
    case INFORMATION_STEP: registerSheet(SheetId::Information, new InformationSheetDialog(*this)); break;
    default: break;
    }
}

void MainWindow::connectSheets()
{
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(sheet(SheetId::EasyWizard));
    if (wizard && m_namingSheet) {
        // The wizard never searches: its answers land on the naming sheet, where the user presses 検索.
        connect(wizard, &EasyNamingWizardDialog::finished, this, [this](const NamingInputs &answers) {
            m_namingSheet->applyInputs(answers);
            m_namingSheet->show();
            updateSheetMenuState(SheetId::NamingSheet);
        });
        connect(m_namingSheet, &NamingSheet::closedByUser, wizard,
                [this, wizard] { wizard->setAnswers(m_namingSheet->inputs()); });
    }
    auto *settings = qobject_cast<SettingsSheet *>(sheet(SheetId::Settings));
    auto *kanjiSheet = qobject_cast<KanjiDictionarySheet *>(sheet(SheetId::KanjiDictionary));
    if (settings && kanjiSheet)
        connect(settings, &SettingsSheet::settingsApplied, kanjiSheet, &KanjiDictionarySheet::refreshRenderers);
    // The list font size follows the settings at once in every open list.
    if (settings) {
        connect(settings, &SettingsSheet::settingsApplied, this, [this] {
            for (QMdiSubWindow *window : m_listArea->subWindowList()) {
                if (NameListSheetBundle *bundle = NameListSheetBundle::of(window))
                    bundle->table()->refreshRenderers();
            }
        });
    }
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

void MainWindow::handCurrentListToSheets(NameListSheetBundle *bundle)
{
    NameListTableModel *model = bundle ? bundle->model() : nullptr;
    QItemSelectionModel *selection = bundle ? bundle->table()->selectionModel() : nullptr;
    if (m_namingSheet)
        m_namingSheet->setCurrentList(model, bundle ? bundle->searchJob() : nullptr);
    if (auto *simple = qobject_cast<SimpleJudgementSheet *>(sheet(SheetId::SimpleJudgement)))
        simple->setCurrentList(model, selection);
    if (auto *judgement = qobject_cast<NameJudgementSheetDialog *>(sheet(SheetId::NameJudgement)))
        judgement->setCurrentList(model, selection);
    disconnect(m_selectionConnection);
    if (bundle)
        m_selectionConnection = connect(bundle->table(), &NameListTable::sheetSelectionChanged, this,
                                        &MainWindow::showSimpleJudgementWhenAsked);
}

void MainWindow::showSimpleJudgementWhenAsked()
{
    // The sheet follows the current list's selection by itself; the setting only decides that it shows.
    QWidget *simple = sheet(SheetId::SimpleJudgement);
    if (!Settings::getInstance().isOn(SettingKey::AUTO_SHORT_DIALOG) || !simple || simple->isVisible())
        return;
    simple->show();
    updateSheetMenuState(SheetId::SimpleJudgement);
}

bool MainWindow::exitApplication()
{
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
    if (event->type() == QEvent::Close) {
        for (int slot = 0; slot < SHEET_MENU_COUNT; ++slot) {
            if (m_sheets[std::size_t(slot)] != watched)
                continue;
            m_sheets[std::size_t(slot)]->hide();
            showHideTip(SheetId(slot));
            updateSheetMenuState(SheetId(slot));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::openMovieManualPage()
{
    WebPageCommands::showMoviePage();
}

NameListSheetBundle *MainWindow::currentBundle() const
{
    return m_currentBundle;
}

void MainWindow::setCurrentBundle(NameListSheetBundle *bundle)
{
    if (m_currentBundle == bundle)
        return;
    m_currentBundle = bundle;
    emit currentListChanged(bundle);
}

void MainWindow::attachListWindowListener(QMdiSubWindow *window)
{
    // The area reports no change of the active window when the active one is minimised, nor when a
    // minimised one is restored: the window's own state is followed as well.
    connect(
        window, &QMdiSubWindow::windowStateChanged, this,
        [this, window](Qt::WindowStates before, Qt::WindowStates now) { listWindowStateChanged(window, before, now); });
}

void MainWindow::listWindowStateChanged(QMdiSubWindow *window, Qt::WindowStates before, Qt::WindowStates now)
{
    const bool wasMinimised = before.testFlag(Qt::WindowMinimized);
    const bool minimised = now.testFlag(Qt::WindowMinimized);
    if (wasMinimised == minimised)
        return;
    if (!minimised) {
        // The list that comes back is the one in front.
        m_listArea->setActiveSubWindow(window);
    } else if (window == m_listArea->activeSubWindow()) {
        // A minimised window stays active in the area; as on the desktop, the list now on display in
        // front takes its place, and with every list minimised none is active.
        m_listArea->setActiveSubWindow(frontShownListWindow());
    }
    followActiveListWindow();
}

QMdiSubWindow *MainWindow::frontShownListWindow() const
{
    const QList<QMdiSubWindow *> lists = m_listArea->subWindowList(QMdiArea::StackingOrder);
    const auto front = std::find_if(lists.rbegin(), lists.rend(), [](const QMdiSubWindow *window) {
        return window->isVisible() && !window->isMinimized();
    });
    return front == lists.rend() ? nullptr : *front;
}

void MainWindow::followActiveListWindow()
{
    // The area reports no active window also when the program merely lost the focus; the window it
    // still holds as current stays the current list unless it is closing. A minimised window may be
    // active (its title bar clicked): the list on display in front is the one the user works on.
    QMdiSubWindow *window = m_listArea->activeSubWindow() ? m_listArea->activeSubWindow()
                                                          : m_listArea->currentSubWindow();
    if (window && window->isMinimized())
        window = frontShownListWindow();
    const bool showing = window && window->isVisible();
    setCurrentBundle(showing ? NameListSheetBundle::of(window) : nullptr);
    keepMinimisedListsInSight();
}

void MainWindow::keepMinimisedListsInSight()
{
    // A minimised list is a bar at the foot of the list area. The lists fill the area, and the list that comes
    // forward would cover the bar, the only way back to the minimised list.
    for (QMdiSubWindow *window : m_listArea->subWindowList())
        if (window->isMinimized())
            window->raise();
}

void MainWindow::openInstalledDocument(const QString &relativePath)
{
    UiUtil::openDocument(AppEnvironment::documentBase(), relativePath);
}
