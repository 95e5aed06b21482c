#include "shell/Application.h"

#include "shell/DictionaryLoading.h"
#include "shell/FeedbackMessageBox.h"
#include "shell/FirstScreenPictures.h"
#include "shell/KeyboardReturn.h"
#include "shell/MainWindowFrame.h"
#include "shell/SplashWindow.h"
#include "shell/WindowExposure.h"
#include "ui/PicturePreloading.h"
#include "ui/PlatformLook.h"
#include "ui/PopupEscape.h"
#include "ui/ShownMarker.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QProgressBar>
#include <QThread>
#include <thread>

namespace {

Application *&current()
{
    static Application *application = nullptr;
    return application;
}

// The font configuration with the list of installed fonts is read once per process and shared by
// all threads: reading it is the largest cost of the first text. (The first picture's cost, the list
// of picture formats, falls on the picture preloading.)
void readFontList()
{
    QFontDatabase::families();
}

// A window that is never exposed (one started minimised) holds the start-up back no longer than this.
constexpr std::chrono::milliseconds FIRST_PAINT_LIMIT{500};

} // namespace

Application::Application()
    : m_progressShown([this](int value) {
        // The bar paints itself before returning whenever its look changes, as a report made
        // during long work on the event thread needs.
        if (m_mainWindow)
            m_mainWindow->progressBar()->setValue(value);
    })
    , m_statusShown([this](const QString &text) {
        if (m_mainWindow)
            m_mainWindow->setListStatusText(text);
    })
{
    current() = this;
}

Application::~Application()
{
    if (&AppEnvironment::getFeedback() == this)
        AppEnvironment::setFeedback(nullptr);
    // The windows go before the splash, and both before the application object.
    m_mainWindow.reset();
    m_splash.reset();
    current() = nullptr;
}

Application *Application::instance()
{
    return current();
}

MainWindowFrame *Application::getMainWindow()
{
    return current() ? current()->m_mainWindow.get() : nullptr;
}

void Application::exitProgram()
{
    // Start-up handles input before the event loop that exiting ends has begun: an exit asked for then waits
    // for that loop.
    if (Application *application = current(); application && application->m_startingUp)
        application->m_exitWhenStarted = true;
    else
        QCoreApplication::exit(0);
}

QString Application::oneLineTitle()
{
    return AppEnvironment::platformProductTitle() + QStringLiteral(" ― 赤ちゃんの名付けと姓名判断");
}

bool Application::start()
{
    if (!PlatformLook::apply()) {
        showError(QStringLiteral("UIの初期化に失敗しました。"), QStringLiteral("エラー"));
        return false;
    }
    PopupEscape::install();
    AppEnvironment::setFeedback(this);
    // These run beside the interface thread while it builds the windows.
    const PicturePreloading pictures(firstScreenPictures());
    DictionaryLoading dictionaries;
    const std::jthread fontList(readFontList);

    m_splash = std::make_unique<SplashWindow>();
    emit splashCreated(m_splash.get());
    const QString title = AppEnvironment::productTitle();
    // A text and a value set one right after the other are shown together.
    m_splash->setSplashStatus(QStringLiteral("%1初期化中").arg(title), 5);
    m_splash->setSplashStatus(QStringLiteral("%1初期化完了").arg(title), 20);

    m_splash->setSplashStatus(QStringLiteral("アプリケーションウインドウ作成中"), 25);
    auto frame = std::make_unique<MainWindowFrame>();
    // The loader's reports are dropped as long as there is no main window to show them.
    dictionaries.waitUntilLoaded();
    m_splash->setSplashText(QStringLiteral("メインウインドウ作成中."));
    m_mainWindow = std::move(frame);
    m_splash->setSplashStatus(QStringLiteral("メインウインドウ作成完了"), 65);

    m_splash->setSplashText(QStringLiteral("サブウインドウズ作成中"));
    m_mainWindow->createFirstScreenSheets();
    m_splash->setSplashStatus(QStringLiteral("サブウインドウズ作成表示中"), 100);
    // The splash goes before the main window shows, so nothing of the main window is seen around it.
    m_splash.reset();

    const int userMode = Settings::getInstance().value(SettingKey::USER_MODE);
    m_startingUp = true;
    showFirstScreen(userMode);
    // The rest is built one sheet at a time, and the first screen answers the user in between: a click
    // waits for one sheet at most, and a command finishes the building before it runs.
    do
        QCoreApplication::processEvents();
    while (m_mainWindow->buildNextSheet());
    m_startingUp = false;
    if (m_exitWhenStarted)
        QMetaObject::invokeMethod(this, &Application::exitProgram, Qt::QueuedConnection);
    ShownMarker::markIfAsked(QStringLiteral("ready"));
    return true;
}

void Application::showFirstScreen(int userMode)
{
    ShownMarker::watchIfAsked(m_mainWindow.get(), QStringLiteral("mainWindow"));
    m_mainWindow->show();
    setStatusText(oneLineTitle());
    if (Settings::getInstance().isOn(SettingKey::AUTO_HELP_DIALOG))
        UiUtil::openDocument(AppEnvironment::documentBase(), QStringLiteral("doc/index.htm"));
    // A beginner's start window is there already; an expert's naming sheet comes with the other sheets.
    QWidget *firstSheet = m_mainWindow->showFirstSheet(userMode);
    if (firstSheet)
        ShownMarker::watchIfAsked(firstSheet, QStringLiteral("firstSheet"));
    waitUntilExposed(firstSheet ? *firstSheet : *m_mainWindow, FIRST_PAINT_LIMIT);
}

bool Application::isOffThread() const
{
    return QThread::currentThread() != thread();
}

void Application::setSplashStatus(const QString &text, int value)
{
    if (m_splash)
        m_splash->setSplashStatus(text, value);
}

void Application::setProgress(int value)
{
    if (isOffThread()) {
        QMetaObject::invokeMethod(
            this, [this, value] { setProgress(value); }, Qt::QueuedConnection);
        return;
    }
    if (m_mainWindow)
        m_progressShown.report(value);
}

void Application::setProgressNow(int value, int)
{
    // Painting before the call returns is the bar's own doing (see the constructor); what is held back
    // for the paint budget is shown by its timer.
    setProgress(value);
}

void Application::setStatusText(const QString &text)
{
    if (isOffThread()) {
        QMetaObject::invokeMethod(
            this, [this, text] { setStatusText(text); }, Qt::QueuedConnection);
        return;
    }
    if (m_mainWindow)
        m_statusShown.report(text);
}

void Application::setStatusTextEx(const QString &text, int)
{
    setStatusText(text);
}

int Application::showBox(QMessageBox::Icon icon, const QString &message, const QString &title,
                         QMessageBox::StandardButtons buttons)
{
    if (isOffThread()) {
        // The asking thread waits for the answer; the box itself lives on the interface's thread.
        int answer = YES;
        QMetaObject::invokeMethod(
            this, [&] { answer = showBox(icon, message, title, buttons); }, Qt::BlockingQueuedConnection);
        return answer;
    }
    // Without a main window the box has no owner and Qt centres it on the screen.
    FeedbackMessageBox box(icon, title, message, buttons, m_mainWindow.get());
    // The user goes on typing in the window that asked, not in the box's owner.
    const KeyboardReturn::AroundBox keyboard(m_mainWindow ? &m_mainWindow->keyboardReturn() : nullptr);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::No: return NO;
    case QMessageBox::Cancel: return CANCEL;
    default: return YES;
    }
}

int Application::confirmYesNoCancel(const QString &message, const QString &title)
{
    return showBox(QMessageBox::Warning, message, title, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

int Application::showError(const QString &message, const QString &title)
{
    return showBox(QMessageBox::Critical, message, title, QMessageBox::Ok);
}

int Application::confirmYesNo(const QString &message, const QString &title)
{
    return showBox(QMessageBox::Warning, message, title, QMessageBox::Yes | QMessageBox::No);
}

int Application::showPlain(const QString &message, const QString &title)
{
    return showBox(QMessageBox::NoIcon, message, title, QMessageBox::Ok);
}

int Application::showInformation(const QString &message, const QString &title)
{
    return showBox(QMessageBox::Information, message, title, QMessageBox::Ok);
}
