/*
 * Runs the whole of Application::start and watches what it shows. Two helpers hook the splash
 * window through the splashCreated signal and record each statusChanged as a SplashStep: its text,
 * its progress and whether both dictionaries were loaded at that moment. The step lists are
 * checked for order, for monotonic progress and for the main window appearing only after the
 * dictionaries load and the splash closes. Other tests use event filters on qApp to record which
 * windows were shown or exposed while start ran. The rest cover reports sent through the feedback
 * interface before and after start-up, from the GUI thread or a worker, and which first sheet each
 * user mode picks.
 */
#include "shell/Application.h"
#include "sheets/panels/LuckInfoPanel.h"
#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "support/WidgetTestSupport.h"
#include "shell/SplashWindow.h"
#include "shell/TipsSheet.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <QAbstractButton>
#include <QMessageBox>
#include <QImage>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <map>
#include <thread>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One splash change together with the loaded state of both shared dictionaries at the moment it
// was seen; the defaulted == lets the steps be compared whole.
struct SplashStep
{
    QString text;
    int progress;
    bool kanjiLoaded;
    bool namesLoaded;
    bool operator==(const SplashStep &) const = default;
};

// What the splash window shows at every change during start-up.
std::vector<SplashStep> recordStartup(Application &application)
{
    std::vector<SplashStep> steps;
    // The splash only exists inside start, so the inner connection is made when splashCreated
    // hands it over, and every statusChanged after that appends a step.
    QObject::connect(&application, &Application::splashCreated, [&steps](SplashWindow *splash) {
        QObject::connect(splash, &SplashWindow::statusChanged, [&steps, splash] {
            steps.push_back({splash->text(), splash->progress(), KanjiDictionary::shared().isLoaded(),
                             NameDictionary::shared().isLoaded()});
        });
    });
    EXPECT_TRUE(application.start());
    return steps;
}

// Drops empty texts and collapses runs of the same text, so a text reported again with a new
// progress value is counted once, for example A, A, "", B gives A, B.
QStringList texts(const std::vector<SplashStep> &steps)
{
    QStringList result;
    for (const SplashStep &step : steps)
        if (!step.text.isEmpty() && (result.isEmpty() || result.back() != step.text))
            result.append(step.text);
    return result;
}

} // namespace

TEST(Startup, SplashShowsEveryStepInOrderWithItsProgress)
{
    Application application;
    const std::vector<SplashStep> steps = recordStartup(application);
    const QString title = AppEnvironment::productTitle();
    // Start-up's own steps come before and after the main window's steps of building its sheets.
    QStringList expected = {
        title + QStringLiteral("初期化中"),
        title + QStringLiteral("初期化完了"),
        QStringLiteral("アプリケーションウインドウ作成中"),
        QStringLiteral("■■メインウインドウ作成中.."),
        QStringLiteral("メインウインドウ作成中."),
        QStringLiteral("メインウインドウ作成完了"),
        QStringLiteral("サブウインドウズ作成中"),
    };
    // Progress values change independently of the texts, so this list is checked on its own and is
    // shorter than the text list.
    std::vector<int> expectedProgress = {5, 20, 25, 50, 65};
    for (const MainWindow::SheetStep &step : MainWindow::sheetSteps()) {
        expected.append(QString::fromUtf16(step.splashText));
        expectedProgress.push_back(step.progress);
    }
    expected.append(QStringLiteral("サブウインドウズ作成表示中"));
    expectedProgress.push_back(100);
    EXPECT_EQ(texts(steps), expected);

    // Collapses runs of equal progress in the same way texts() collapses texts.
    std::vector<int> progress;
    for (const SplashStep &step : steps)
        if (progress.empty() || progress.back() != step.progress)
            progress.push_back(step.progress);
    EXPECT_EQ(progress, expectedProgress);
    // The bar never goes back, and every step of the sheets shows its text and its progress together.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    for (const MainWindow::SheetStep &step : MainWindow::sheetSteps()) {
        const QString text = QString::fromUtf16(step.splashText);
        // A sheet step must have been seen with its text and its progress in the same SplashStep,
        // not merely somewhere in each list.
        EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [&](const SplashStep &shown) {
            return shown.text == text && shown.progress == step.progress;
        })) << text.toStdString();
    }
}

TEST(Startup, TheMainWindowTakesItsPlaceOnlyOnceBothDictionariesAreLoaded)
{
    Application application;
    const std::vector<SplashStep> steps = recordStartup(application);
    // The step carrying this text is the one the dictionaries' loaded state is taken from.
    const auto stored = std::find_if(steps.begin(), steps.end(), [](const SplashStep &step) {
        return step.text == QStringLiteral("メインウインドウ作成中.");
    });
    ASSERT_NE(stored, steps.end());
    EXPECT_TRUE(stored->kanjiLoaded);
    EXPECT_TRUE(stored->namesLoaded);
}

TEST(Startup, TheMainWindowShowsOnlyOnceTheSplashIsGone)
{
    Application application;
    int splashChanges = 0;
    int mainWindowSeenWithSplash = 0;
    // Counts any moment at which the main window is already visible while the splash still exists.
    const auto look = [&] {
        if (MainWindowFrame *frame = Application::getMainWindow(); frame && frame->isVisible())
            ++mainWindowSeenWithSplash;
    };
    QObject::connect(&application, &Application::splashCreated, [&](SplashWindow *splash) {
        QObject::connect(splash, &SplashWindow::statusChanged, [&] {
            ++splashChanges;
            look();
        });
        // Also looks once more as the splash is destroyed, which catches the main window being
        // shown just before the splash goes.
        QObject::connect(splash, &QObject::destroyed, look);
    });
    ASSERT_TRUE(application.start());
    EXPECT_GT(splashChanges, 0);
    EXPECT_EQ(mainWindowSeenWithSplash, 0);
    EXPECT_TRUE(Application::getMainWindow()->isVisible());
}

TEST(Startup, OnlyTheSplashTheMainWindowAndTheStartWindowAppear)
{
    // Every window shown while start-up runs, by its class.
    class ShownWindows : public QObject
    {
    public:
        QStringList shown;

    protected:
        // Records the class name of each top-level widget as it is shown, in order, and returns
        // false so every event still reaches its target.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                shown.append(QString::fromLatin1(watched->metaObject()->className()));
            return false;
        }
    } windows;
    Application application;
    qApp->installEventFilter(&windows);
    ASSERT_TRUE(application.start());
    qApp->removeEventFilter(&windows);
    EXPECT_EQ(windows.shown, (QStringList{QStringLiteral("SplashWindow"), QStringLiteral("MainWindowFrame"),
                                          QStringLiteral("StartWizardWindow")}));
}

TEST(Startup, TheFirstScreenIsPaintedWithTheButtonsItKeeps)
{
    Application application;
    // Every push button of the main window and the start window, enabled or not, at their first paint.
    std::map<const QAbstractButton *, bool> atFirstPaint;
    class FirstPaint : public QObject
    {
    public:
        explicit FirstPaint(std::map<const QAbstractButton *, bool> &seen)
            : m_seen(seen)
        {
        }

    protected:
        // An Expose arrives for the QWindow, not the widget, so the top-level widget whose window
        // handle it is has to be found before its buttons can be read.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && watched->isWindowType()) {
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (window->windowHandle() == watched) {
                        // try_emplace keeps the first value seen, so later exposes cannot
                        // overwrite a button's state at its first paint.
                        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                            m_seen.try_emplace(button, button->isEnabled());
                    }
                }
            }
            return false;
        }

    private:
        std::map<const QAbstractButton *, bool> &m_seen;
    } firstPaint(atFirstPaint);
    qApp->installEventFilter(&firstPaint);
    ASSERT_TRUE(application.start());
    qApp->removeEventFilter(&firstPaint);

    MainWindowFrame *frame = Application::getMainWindow();
    QWidget *start = frame->sheet(SheetId::StartWindow);
    ASSERT_TRUE(start->isVisible());
    std::vector<const QAbstractButton *> buttons;
    // Only buttons visible within their window are checked; each must have been recorded with the
    // same enabled state it ends with.
    for (const QWidget *window : {static_cast<QWidget *>(frame), start})
        for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisibleTo(window))
                buttons.push_back(button);
    ASSERT_FALSE(buttons.empty());
    for (const QAbstractButton *button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        ASSERT_TRUE(atFirstPaint.count(button)) << "not painted with its window";
        EXPECT_EQ(atFirstPaint.at(button), button->isEnabled());
    }
}

TEST(Startup, EveryUserModeEndsWithEverySheetAndItsFirstSheetShown)
{
    const struct
    {
        int mode;
        SheetId shown, hidden;
    } cases[] = {{0, SheetId::StartWindow, SheetId::NamingSheet}, {1, SheetId::NamingSheet, SheetId::StartWindow}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        // Each mode gets its own settings file, and so its own start-up run.
        writeUserFile(QStringLiteral("jvarola.dat"), "USER_MODE,Integer," + QByteArray::number(c.mode) + "\n");
        Application application;
        ASSERT_TRUE(application.start());
        MainWindowFrame *frame = Application::getMainWindow();
        for (int each = 0; each < SHEET_COUNT; ++each)
            EXPECT_NE(frame->sheet(SheetId(each)), nullptr) << each;
        EXPECT_NE(frame->tipsSheet(), nullptr);
        EXPECT_TRUE(frame->sheet(c.shown)->isVisible());
        EXPECT_FALSE(frame->sheet(c.hidden)->isVisible());
        // Both sheets are hidden again before the next case.
        for (QWidget *sheet : {frame->sheet(c.shown), frame->sheet(c.hidden)})
            sheet->hide();
    }
}

TEST(Startup, EndsWithTheMainWindowShownAndTheSplashGone)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(application.splash(), nullptr);
    EXPECT_EQ(&AppEnvironment::getFeedback(), &application);
    ASSERT_NE(frame->tipsSheet(), nullptr);
    EXPECT_EQ(frame->tipsSheet()->parent(), frame);
    // The loaders' progress texts came before the window and were dropped: only the title stands.
    EXPECT_EQ(frame->listStatusPanel()->statusText(),
              NameListStatusPanel::formatStatusText(Application::oneLineTitle()));
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), QStringLiteral("splash"));
}

TEST(Startup, ReportsBeforeTheMainWindowChangeNothing)
{
    // Every window shown and every paint while the reports run.
    class Watch : public QObject
    {
    public:
        int shown = 0;
        int painted = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType())
                ++shown;
            if (event->type() == QEvent::Paint)
                ++painted;
            return false;
        }
    } watch;
    Application application;
    // Taken before the reports, so that any window they create would show up as a larger count.
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    qApp->installEventFilter(&watch);
    // Covers both the plain and the immediate forms of the progress and status reports, all sent
    // before start has built any window.
    application.setProgress(40);
    application.setProgressNow(40, 1);
    application.setStatusText(QStringLiteral("読込中"));
    application.setStatusTextEx(QStringLiteral("読込中"), 1);
    // A report held back or queued would be carried out now.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(watch.shown, 0);
    EXPECT_EQ(watch.painted, 0);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Nor are they kept for the main window that start-up builds: its bar has not moved, and its status line
    // shows start-up's own text.
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    // Reports made before start are not replayed into the window start builds: the bar is still at
    // 0 and the status line holds the title.
    EXPECT_EQ(frame->progressBar()->value(), 0);
    EXPECT_EQ(frame->listStatusPanel()->statusText(),
              NameListStatusPanel::formatStatusText(Application::oneLineTitle()));
}

TEST(Startup, ReportsAfterStartUpReachTheStatusBar)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    AppEnvironment::getFeedback().setProgressNow(40, 1);
    AppEnvironment::getFeedback().setStatusTextEx(QStringLiteral("並べ替え完了"), 1);
    EXPECT_EQ(frame->progressBar()->value(), 40);
    // The expected line is the text after 35 spaces, written out in full rather than built through
    // formatStatusText.
    EXPECT_EQ(frame->listStatusPanel()->statusText(), QString(35, u' ') + QStringLiteral("並べ替え完了"));
}

TEST(Startup, TheStatusProgressBarShowsZeroPercentUntilProgressComes)
{
    Application application;
    ASSERT_TRUE(application.start());
    QProgressBar *bar = Application::getMainWindow()->progressBar();
    // Dark ink of the percentage text, and the blue of the filled part.
    const auto look = [bar] {
        const QImage picture = bar->grab().toImage();
        int ink = 0;
        bool blue = false;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                ink += qGray(pixel) < 96 && qBlue(pixel) < 160;
                blue = blue || (qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80);
            }
        }
        // More than 10 such dark pixels counts as drawn text.
        return std::pair(ink > 10, blue);
    };
    EXPECT_EQ(bar->text(), QStringLiteral("0%"));
    // At zero the percentage text is drawn, with no filled part.
    EXPECT_EQ(look(), std::pair(true, false));
    application.setProgressNow(40, 1);
    EXPECT_EQ(bar->text(), QStringLiteral("40%"));
    EXPECT_TRUE(look().second);
}

TEST(Startup, OpensTheHelpPageOnlyWhenTheSettingAsks)
{
    for (const int autoHelp : {0, 1}) {
        writeUserFile(QStringLiteral("jvarola.dat"), "AUTO_HELP_DIALOG,Integer," + QByteArray::number(autoHelp) + "\n");
        BrowserRecorder browser;
        Application application;
        ASSERT_TRUE(application.start());
        // With the setting at 1 exactly one page is opened, the help index; with 0 none is.
        const QStringList expected = autoHelp
                                         ? QStringList{AppEnvironment::documentPath(QStringLiteral("doc/index.htm"))}
                                         : QStringList{};
        EXPECT_EQ(browser.opened, expected) << autoHelp;
    }
}

TEST(Startup, UserModeChoosesTheFirstSheet)
{
    const struct
    {
        int mode;
        bool startShown, namingShown;
    } cases[] = {{0, true, false}, {1, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        MainWindowFrame frame;
        // Plain dialogs stand in for the two sheets, so only the choice made by showFirstSheet is
        // under test.
        auto *start = new QDialog(&frame);
        auto *naming = new QDialog(&frame);
        frame.registerSheet(SheetId::StartWindow, start);
        frame.registerSheet(SheetId::NamingSheet, naming);
        frame.showFirstSheet(c.mode);
        EXPECT_EQ(start->isVisible(), c.startShown) << c.mode;
        EXPECT_EQ(naming->isVisible(), c.namingShown) << c.mode;
        EXPECT_EQ(frame.mainMenu().sheetItem(SheetId::NamingSheet)->isChecked(), c.namingShown) << c.mode;
    }
}

TEST(Startup, FeedbackFromAnotherThreadIsCarriedToTheWindowsThread)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    QThread *boxThread = nullptr;
    QTimer answering;
    // Polls every 5 ms for a modal message box, notes the thread that owns it and presses Yes,
    // which lets the worker's blocking confirmYesNo return.
    QObject::connect(&answering, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxThread = box->thread();
            box->button(QMessageBox::Yes)->click();
        }
    });
    answering.start(5);

    std::atomic<bool> done = false;
    int answer = -1;
    std::thread worker([&] {
        AppEnvironment::getFeedback().setProgress(40);
        AppEnvironment::getFeedback().setStatusText(QStringLiteral("辞書ファイルの読込100％完了"));
        answer = AppEnvironment::getFeedback().confirmYesNo(QStringLiteral("続けますか"), QStringLiteral("確認"));
        done = true;
    });
    // The GUI thread keeps handling events in slices of up to 10 ms while the worker waits, so the
    // box can be shown and answered.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    // Delivers anything the worker queued before it finished, so the bar and status line hold its
    // reports before they are checked.
    QCoreApplication::processEvents();

    EXPECT_EQ(answer, ApplicationFeedback::YES);
    // The box must belong to the application's main thread even though the question came from the
    // worker.
    EXPECT_EQ(boxThread, QApplication::instance()->thread());
    EXPECT_EQ(frame->progressBar()->value(), 40);
    EXPECT_EQ(frame->listStatusPanel()->statusText(),
              NameListStatusPanel::formatStatusText(QStringLiteral("辞書ファイルの読込100％完了")));
}
