#pragma once

#include "shell/ListCommands.h"
#include "shell/MainWindowFrame.h"
#include "support/FullDisk.h"
#include "shell/NameListSheetBundle.h"
#include "sheets/list/NameListSheetFrame.h"
#include "sheets/list/NameListTable.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "list/NameListSheet.h"
#include "model/NameListTableModel.h"
#include "report/ResultReportExporter.h"
#include "settings/Settings.h"
#include "support/FakeFeedback.h"
#include "support/SampleListNames.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

// Answers the next file chooser that shows while it lives: chooses the path, or cancels when the
// path is empty.
class ChooserAnswer
{
public:
    enum Typing {
        // Goes to the path's folder and types the file's name.
        NAME_IN_ITS_FOLDER,
        // Types the whole path into the name field, wherever the chooser stands.
        WHOLE_PATH,
    };

    explicit ChooserAnswer(const QString &path, Typing typing = NAME_IN_ITS_FOLDER)
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this, path, typing] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible())
                return;
            m_poll.stop();
            ++m_answered;
            m_shownIn = chooser->directory().absolutePath();
            auto *nameField = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            m_nameShown = nameField->text();
            if (path.isEmpty()) {
                chooser->reject();
                return;
            }
            if (typing == WHOLE_PATH) {
                nameField->setText(path);
            } else {
                chooser->setDirectory(QFileInfo(path).absolutePath());
                nameField->setText(QFileInfo(path).fileName());
            }
            // A name typed takes the place of a file picked in the list, which the chooser picks for itself once
            // it has read the folder: the offered name, which it may pick only now.
            if (auto *files = chooser->findChild<QAbstractItemView *>(QStringLiteral("listView")))
                files->clearSelection();
            static_cast<QDialog *>(chooser)->accept();
        });
        m_poll.start();
    }
    ChooserAnswer(const ChooserAnswer &) = delete;
    ChooserAnswer &operator=(const ChooserAnswer &) = delete;

    int answered() const { return m_answered; }
    // The folder the chooser showed when it came up.
    const QString &shownIn() const { return m_shownIn; }
    // What its name field held when it came up.
    const QString &nameShown() const { return m_nameShown; }

private:
    QString m_shownIn;
    QString m_nameShown;
    QTimer m_poll;
    int m_answered = 0;
};

// Records what the browser was asked to open.
class RecordingLauncher : public BrowserLauncher
{
public:
    explicit RecordingLauncher(QStringList &opened)
        : m_opened(opened)
    {
    }
    void start(const QString &, const QStringList &arguments) override { m_opened += arguments; }

private:
    QStringList &m_opened;
};

// The main window with its list commands, the settings the list commands read, and a feedback
// that answers from a script.
class ListCommandsTest : public ::testing::Test
{
protected:
    ListCommandsTest()
    {
        setSetting(SettingKey::CONFIRM_CLOSE, 1);
        setSetting(SettingKey::AUTO_NAME_EXTENSION, 1);
        window.show();
        // Every list window's model is watched by Qt's model tester while it lives.
        QObject::connect(&window, &MainWindow::currentListChanged, [](NameListSheetBundle *bundle) {
            if (bundle && !bundle->model()->findChild<QAbstractItemModelTester *>())
                new QAbstractItemModelTester(bundle->model(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                             bundle->model());
        });
        AppServices::reportExporter().setBrowserLauncher(std::make_unique<RecordingLauncher>(opened));
    }

    static void setSetting(SettingKey key, int value) { Settings::getInstance().put(key, value); }
    static void loadDictionaries() { SampleListNames::loadShippedDictionaries(); }

    // Lets closed windows go, as the event loop does.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ListCommands &commands() { return window.listCommands(); }
    NameListSheetBundle *current() const { return window.currentBundle(); }
    QString statusLabel() const { return window.findChild<QLabel *>(QStringLiteral("statusLabel"))->text(); }
    QString path(const QString &name) const { return QDir(home.path()).filePath(name); }

    // A new list window holding names of the shipped dictionary, so the list can be saved.
    NameListSheetBundle *newListWith(int count, int favourites = 0)
    {
        commands().newListSheet();
        NameListSheetBundle *bundle = current();
        SampleListNames::append(bundle->sheet(), count, favourites);
        bundle->model()->reportAllRowsChanged();
        return bundle;
    }

    FakeFeedback feedback;
    QTemporaryDir home;
    QStringList opened;
    MainWindowFrame window;
};
