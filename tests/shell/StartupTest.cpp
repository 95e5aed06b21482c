#include "shell/Application.h"
#include "sheets/panels/LuckInfoPanel.h"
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
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>
#include <vector>

namespace {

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
    QObject::connect(&application, &Application::splashCreated, [&steps](SplashWindow *splash) {
        QObject::connect(splash, &SplashWindow::statusChanged, [&steps, splash] {
            steps.push_back({splash->text(), splash->progress(), KanjiDictionary::shared().isLoaded(),
                             NameDictionary::shared().isLoaded()});
        });
    });
    EXPECT_TRUE(application.start());
    return steps;
}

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
    const QStringList expected = {
        title + QStringLiteral("初期化中"),
        title + QStringLiteral("初期化完了"),
        QStringLiteral("アプリケーションウインドウ作成中"),
        QStringLiteral("■■メインウインドウ作成中.."),
        QStringLiteral("メインウインドウ作成中."),
        QStringLiteral("メインウインドウ作成完了"),
        QStringLiteral("サブウインドウズ作成中"),
        QStringLiteral("■■■■設定シート作成中"),
        QStringLiteral("■■■■■ウィザードシート作成中"),
        QStringLiteral("■■■■■■簡単命名シート作成中"),
        QStringLiteral("■■■■■■■命名シート作成中"),
        QStringLiteral("■■■■■■■■簡易判断シート作成中"),
        QStringLiteral("■■■■■■■■■姓名判断シート作成中"),
        QStringLiteral("■■■■■■■■■■■■■おたすけシート作成中"),
        QStringLiteral("■■■■■■■■■■■■■■環境チェックシート作成中"),
        QStringLiteral("■■■■■■■■■■■■■■■漢字辞書シート作成中"),
        QStringLiteral("■■■■■■■■■■情報シート作成中"),
        QStringLiteral("■■■■■■■■■■情報シート作成完了"),
        QStringLiteral("■■■■■■■■■■■■■■■■リスナ登録中"),
        QStringLiteral("サブウインドウズ作成表示中"),
    };
    EXPECT_EQ(texts(steps), expected);

    std::vector<int> progress;
    for (const SplashStep &step : steps)
        if (progress.empty() || progress.back() != step.progress)
            progress.push_back(step.progress);
    EXPECT_EQ(progress, (std::vector<int>{5, 20, 25, 50, 65, 67, 70, 73, 76, 79, 82, 89, 91, 93, 95, 97, 99, 100}));
}

TEST(Startup, TheMainWindowTakesItsPlaceOnlyOnceBothDictionariesAreLoaded)
{
    Application application;
    const std::vector<SplashStep> steps = recordStartup(application);
    const auto stored = std::find_if(steps.begin(), steps.end(), [](const SplashStep &step) {
        return step.text == QStringLiteral("メインウインドウ作成中.");
    });
    ASSERT_NE(stored, steps.end());
    EXPECT_TRUE(stored->kanjiLoaded);
    EXPECT_TRUE(stored->namesLoaded);
}

TEST(Startup, ShowsTheMainWindowBehindTheSplashBeforeBuildingTheSheets)
{
    Application application;
    bool shownAtFirstSheet = false;
    bool splashAtFirstSheet = false;
    QObject::connect(&application, &Application::splashCreated, [&](SplashWindow *splash) {
        QObject::connect(splash, &SplashWindow::statusChanged, [&, splash] {
            if (splash->text() != QStringLiteral("■■■■設定シート作成中"))
                return;
            MainWindowFrame *frame = Application::getMainWindow();
            shownAtFirstSheet = frame && frame->isVisible() && frame->windowHandle()->isExposed();
            splashAtFirstSheet = splash->isVisible();
        });
    });
    ASSERT_TRUE(application.start());
    EXPECT_TRUE(shownAtFirstSheet);
    EXPECT_TRUE(splashAtFirstSheet);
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
    Application application;
    application.setProgress(40);
    application.setProgressNow(40, 1);
    application.setStatusText(QStringLiteral("読込中"));
    application.setStatusTextEx(QStringLiteral("読込中"), 1);
    EXPECT_EQ(Application::getMainWindow(), nullptr);
}

TEST(Startup, ReportsAfterStartUpReachTheStatusBar)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    AppEnvironment::getFeedback().setProgressNow(40, 1);
    AppEnvironment::getFeedback().setStatusTextEx(QStringLiteral("並べ替え完了"), 1);
    EXPECT_EQ(frame->progressBar()->value(), 40);
    EXPECT_EQ(frame->listStatusPanel()->statusText(), QString(35, u' ') + QStringLiteral("並べ替え完了"));
}

TEST(Startup, OpensTheHelpPageOnlyWhenTheSettingAsks)
{
    for (const int autoHelp : {0, 1}) {
        writeUserFile(QStringLiteral("jvarola.dat"), "AUTO_HELP_DIALOG,Integer," + QByteArray::number(autoHelp) + "\n");
        BrowserRecorder browser;
        Application application;
        ASSERT_TRUE(application.start());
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
        auto *start = new QDialog(&frame);
        auto *naming = new QDialog(&frame);
        frame.registerSheet(SheetId::StartWindow, start);
        frame.registerSheet(SheetId::NamingSheet, naming);
        frame.showFirstSheet(c.mode);
        EXPECT_EQ(start->isVisible(), c.startShown) << c.mode;
        EXPECT_EQ(naming->isVisible(), c.namingShown) << c.mode;
        EXPECT_EQ(frame.menuItem(MainWindow::SHEET_MENU, 3)->isChecked(), c.namingShown) << c.mode;
    }
}

TEST(Startup, FeedbackFromAnotherThreadIsCarriedToTheWindowsThread)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    QThread *boxThread = nullptr;
    QTimer answering;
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
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    QCoreApplication::processEvents();

    EXPECT_EQ(answer, ApplicationFeedback::YES);
    EXPECT_EQ(boxThread, QApplication::instance()->thread());
    EXPECT_EQ(frame->progressBar()->value(), 40);
    EXPECT_EQ(frame->listStatusPanel()->statusText(),
              NameListStatusPanel::formatStatusText(QStringLiteral("辞書ファイルの読込100％完了")));
}
