/*
 * Starts a whole Application and checks the naming sheet and the wizard its main window holds. A
 * test asserts Application::start before using Application::getMainWindow to reach the frame. A
 * second Application in the same test reads back what the first one left on disk. compose sends a
 * committed input-method event to a line edit, so text arrives as an input method would deliver it
 * rather than through setText. The placement tests measure a sheet's frame geometry against the
 * tool bar panel, the hint panel and a 1024×768 screen.
 */
#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "sheets/panels/LuckInfoPanel.h"
#include "input/naming/NamingSheet.h"
#include "state/SavedInputState.h"
#include "support/FakeFeedback.h"
#include "support/WidgetTestSupport.h"

#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void compose(QLineEdit *field, const QString &text)
{
    // The field takes focus and its whole text is selected first, so the committed string replaces
    // the old text instead of being inserted next to it.
    field->setFocus();
    field->selectAll();
    // An event with only a commit string and no preedit carries finished text. sendEvent delivers
    // it at once, without going through the event loop.
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(field, &committed);
}

TEST(NamingSheetStartup, TheSheetCommandShowsTheSheet)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    NamingSheet *sheet = frame->namingSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet the frame returns by id is the same object as namingSheet(), and the frame is its
    // parent.
    EXPECT_EQ(frame->sheet(SheetId::NamingSheet), sheet);
    EXPECT_EQ(sheet->parentWidget(), frame);
    QAction *command = frame->action(Command::VarolaDialog);
    ASSERT_TRUE(command->isEnabled());
    // The sheet is hidden first because the command toggles it: the first trigger shows it and the
    // second hides it.
    sheet->hide();
    command->trigger();
    EXPECT_TRUE(sheet->isVisible());
    command->trigger();
    EXPECT_FALSE(sheet->isVisible());
}

TEST(NamingSheetStartup, ARestartBringsBackWhatWasEntered)
{
    // With no state file, the first start has nothing to restore, so the sheet opens at its sample
    // family name.
    QFile::remove(SavedInputState::defaultPath());
    NamingInputs entered;
    {
        // The first Application lives inside this block, so it is destroyed before the second one
        // starts.
        Application application;
        ASSERT_TRUE(application.start());
        NamingSheet *sheet = Application::getMainWindow()->namingSheet();
        Application::getMainWindow()->action(Command::VarolaDialog)->trigger();
        // Nothing saved yet: the sheet's own first inputs.
        EXPECT_EQ(sheet->familyNameInput()->getFamilyName(), SavedInputState::sampleFamilyName());
        compose(sheet->familyNameInput()->getFamilyNameField()->textField(), QStringLiteral("田中"));
        compose(sheet->familyNameInput()->getReadingField()->textField(), QStringLiteral("たなか"));
        QTest::mouseClick(sheet->sexSelector()->buttons()[1], Qt::LeftButton);
        sheet->nameDataSelector()->setSelectedIndex(2);
        sheet->kanjiLengthSelector()->setSelectedIndex(1);
        sheet->luckSelector()->setSelectedIndex(0);
        compose(sheet->kanjiPanel()->field(0)->textField(), QStringLiteral("翔"));
        // The inputs are captured while the sheet still exists, to compare with what the restart
        // restores.
        entered = sheet->inputs();
        // The state file was removed at the start and must exist once the application has exited.
        ASSERT_TRUE(Application::getMainWindow()->exitApplication());
    }
    ASSERT_TRUE(QFile::exists(SavedInputState::defaultPath()));
    Application again;
    ASSERT_TRUE(again.start());
    NamingSheet *restored = Application::getMainWindow()->namingSheet();
    EXPECT_EQ(restored->inputs(), entered);
    EXPECT_EQ(restored->familyNameInput()->getFamilyName(), QStringLiteral("田中"));
    EXPECT_TRUE(restored->sexSelector()->buttons()[1]->isChecked());
    // The restored "2文字" has closed positions 3 to 5 again.
    EXPECT_FALSE(restored->kanjiPanel()->field(2)->isEditable());
}

TEST(NamingSheetStartup, ADamagedValueInTheStateFileLeavesOnlyItsOwnInputAtTheDefault)
{
    // The family name is readable but the luck index 99 is damaged. Only the luck input falls back
    // to its default, and the name is still taken.
    writeUserFile(SavedInputState::fileName(), "SEI_FIELD_STATE,String,佐藤\nLUCK_STATE,Integer,99\n");
    Application application;
    ASSERT_TRUE(application.start());
    NamingSheet *sheet = Application::getMainWindow()->namingSheet();
    EXPECT_EQ(sheet->familyNameInput()->getFamilyName(), QStringLiteral("佐藤"));
    EXPECT_EQ(sheet->inputs().luckIndex, SavedInputState::defaults().luckIndex);
    QFile::remove(SavedInputState::defaultPath());
}

TEST(NamingSheetStartup, TheSheetOpensBelowTheToolBarWithoutASliverOfTheHintPanelBesideIt)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    NamingSheet *sheet = frame->namingSheet();
    sheet->hide();
    frame->action(Command::VarolaDialog)->trigger();
    ASSERT_TRUE(sheet->isVisible());
    const QRect placed = sheet->frameGeometry();
    const QWidget *toolbar = frame->toolbarPanel();
    // mapToGlobal of (0, height) gives the first row below the tool bar, and the sheet's frame
    // must not start above it.
    EXPECT_GE(placed.top(), toolbar->mapToGlobal(QPoint(0, toolbar->height())).y());
    // The whole frame must lie on the 1024×768 screen. On failure, its position and size are
    // printed.
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    // The hint panel is either left whole beside the sheet or covered from its left edge.
    const QWidget *hints = frame->luckInfoPanel();
    // Adding the panel's width to its global left edge gives the column just past its right edge,
    // where the sheet may start without covering the panel.
    const int hintsLeft = hints->mapToGlobal(QPoint(0, 0)).x();
    const int hintsRight = hintsLeft + hints->width();
    // A sheet starting at or left of the frame's left edge counts as covering the panel from its
    // left.
    EXPECT_TRUE(placed.left() <= frame->frameGeometry().left() || placed.left() >= hintsRight) << placed.left();
}

TEST(NamingSheetStartup, TheWizardOpensCentredAcrossButBelowTheToolBar)
{
    Application application;
    ASSERT_TRUE(application.start());
    MainWindowFrame *frame = Application::getMainWindow();
    QWidget *wizard = frame->sheet(SheetId::EasyWizard);
    ASSERT_NE(wizard, nullptr);
    frame->action(Command::EasyVarolaDialog)->trigger();
    ASSERT_TRUE(wizard->isVisible());
    const QRect placed = wizard->frameGeometry();
    const QWidget *toolbar = frame->toolbarPanel();
    EXPECT_GE(placed.top(), toolbar->mapToGlobal(QPoint(0, toolbar->height())).y());
    // 767 is the last row of a 768-row screen, so the wizard's bottom edge must stay on or above
    // it.
    EXPECT_LE(placed.bottom(), 767);
    // For example, a wizard 600 wide must start at (1024 - 600) / 2 = 212. Integer division drops
    // the half pixel when the difference is odd.
    EXPECT_EQ(placed.left(), (1024 - placed.width()) / 2);
}

} // namespace
