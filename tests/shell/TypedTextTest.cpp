#include "shell/Application.h"
#include "shell/ListCommands.h"
#include "shell/MainWindowFrame.h"
#include "input/naming/NamingSheet.h"
#include "state/SavedInputState.h"
#include "ui/OneLineTextField.h"
#include "support/WidgetTestSupport.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString RECENT_FILE = QStringLiteral("/home/a/one.vrl");
// A state file of good values that differ from the defaults.
const QByteArray GOOD_LINES = "SEI_FIELD_STATE,String,佐藤\n"
                              "NAME_DATA_STATE,Integer,2\n"
                              "FAVORITE1,String,/home/a/one.vrl\n";

QByteArray stateFile()
{
    QFile file(SavedInputState::defaultPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList recentFilesOf(MainWindowFrame *frame)
{
    return frame->listCommands().recentFiles().paths();
}

// Whatever the user pastes into a field is kept in the state file at exit; it must come back as the
// same entries the program wrote, never as lines of its own that add a recent file or spoil the file.
TEST(TypedText, APastedTextNeverChangesWhatTheStateFileSays)
{
    const QString pastes[] = {
        QStringLiteral("やま\nFAVORITE1,String,/nonexistent/injected.vrl"),
        QStringLiteral("た,ろう\nNAME_DATA_STATE,Integer,99"),
        QStringLiteral("やま\r\nFAVORITE1,String,/nonexistent/injected.vrl\r"),
    };
    for (const QString &paste : pastes) {
        SCOPED_TRACE(paste.toStdString());
        writeUserFile(SavedInputState::fileName(), GOOD_LINES);
        {
            Application application;
            ASSERT_TRUE(application.start());
            MainWindowFrame *frame = Application::getMainWindow();
            frame->action(Command::VarolaDialog)->trigger();
            QLineEdit *reading = frame->namingSheet()->familyNameInput()->getReadingField()->textField();
            reading->setFocus();
            reading->selectAll();
            QGuiApplication::clipboard()->setText(paste);
            QTest::keyClick(reading, Qt::Key_V, Qt::ControlModifier);
            EXPECT_FALSE(reading->text().contains(u'\n'));
            EXPECT_FALSE(reading->text().contains(u'\r'));
            ASSERT_TRUE(frame->exitApplication());
        }
        // Every line of the file is one entry of three fields.
        const QByteArray written = stateFile();
        for (const QByteArray &line : written.split('\n'))
            EXPECT_TRUE(line.isEmpty() || line.count(',') == 2) << line.constData();

        Application again;
        ASSERT_TRUE(again.start());
        MainWindowFrame *frame = Application::getMainWindow();
        EXPECT_EQ(frame->namingSheet()->familyNameInput()->getFamilyName(), QStringLiteral("佐藤"));
        EXPECT_EQ(frame->namingSheet()->inputs().nameDataIndex, 2);
        ASSERT_FALSE(recentFilesOf(frame).isEmpty());
        EXPECT_EQ(recentFilesOf(frame).front(), RECENT_FILE);
        EXPECT_FALSE(recentFilesOf(frame).contains(QStringLiteral("/nonexistent/injected.vrl")));
    }
    QFile::remove(SavedInputState::defaultPath());
}

// A value the reader cannot take costs that value only: the others, and above all the recent files,
// survive the start and the next exit.
TEST(TypedText, AnEndlessValueInTheStateFileCostsOnlyThatValue)
{
    const QByteArray endlessReading = "SEIYOMI_FIRLED_STATE,String," + QString(5000, u'や').toUtf8() + "\n";
    writeUserFile(SavedInputState::fileName(), GOOD_LINES + endlessReading);
    {
        Application application;
        ASSERT_TRUE(application.start());
        MainWindowFrame *frame = Application::getMainWindow();
        const NamingInputs inputs = frame->namingSheet()->inputs();
        EXPECT_EQ(inputs.familyName, QStringLiteral("佐藤"));
        EXPECT_EQ(inputs.familyReading, SavedInputState::sampleFamilyReading());
        EXPECT_EQ(inputs.nameDataIndex, 2);
        ASSERT_FALSE(recentFilesOf(frame).isEmpty());
        EXPECT_EQ(recentFilesOf(frame).front(), RECENT_FILE);
        ASSERT_TRUE(frame->exitApplication());
    }
    EXPECT_TRUE(stateFile().contains("FAVORITE1,String," + RECENT_FILE.toUtf8() + "\n")) << stateFile().constData();
    QFile::remove(SavedInputState::defaultPath());
}

// The line-break filter and the length limit hold only for the fields that have them.
TEST(TypedText, EveryTextFieldOfTheProgramKeepsOutControlCharactersAndEndlessTexts)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    frame->action(Command::New)->trigger();
    const QList<QLineEdit *> fields = frame->findChildren<QLineEdit *>();
    // The naming sheet's and the wizard's twelve fields each, and the list's quick search.
    EXPECT_GE(fields.size(), 26);
    for (QLineEdit *field : fields) {
        SCOPED_TRACE(field->parentWidget()->metaObject()->className());
        EXPECT_NE(qobject_cast<OneLineTextField *>(field), nullptr);
        EXPECT_EQ(field->maxLength(), OneLineTextField::MAX_LENGTH);
    }
}

} // namespace
