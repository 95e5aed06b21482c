/*
 * Drives the naming input sheets of a MainWindowFrame after createSheets has built them: the easy
 * naming wizard, the kanji dictionary sheet and the naming sheet. Each test reaches a sheet
 * through frame.sheet or a command from frame.action, acts on it with clicks or setters, and then
 * checks three things that must agree: whether the sheet is visible, whether its main menu item is
 * checked, and which tip the tips sheet shows. The wizard and the naming sheet are expected to
 * hold equal answers after every hand-over, so the tests compare wizard->answers() with
 * naming->inputs(). Tests that load the shared kanji dictionary keep a FakeFeedback in scope while
 * they do.
 */
#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"

#include "input/kanji/KanjiDictionarySheet.h"
#include "input/naming/NamingSheet.h"
#include "input/wizard/EasyNamingWizardDialog.h"
#include "shell/TipsSheet.h"
#include "dictionary/KanjiDictionary.h"
#include "support/FakeFeedback.h"
#include "support/WidgetTestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(NamingInputSheets, TheWizardIsOfferedAndItsClosingTipFollowsItsStep)
{
    // The frame is never shown, and createSheets runs before any sheet or command is looked up.
    MainWindowFrame frame;
    frame.createSheets();
    // qobject_cast gives null when the sheet is missing or of another type, and the ASSERT_NE
    // stops the test before that null is used.
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(frame.sheet(SheetId::EasyWizard));
    ASSERT_NE(wizard, nullptr);
    // A disabled QAction ignores trigger(), so the command's enabled state is asserted first.
    QAction *command = frame.action(Command::EasyVarolaDialog);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(wizard->isVisible());
    // Button 2 hides the wizard, which unchecks its menu item and turns the tips sheet to the
    // reopen tip.
    QTest::mouseClick(wizard->getButton(2), Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(frame.mainMenu().sheetItem(SheetId::EasyWizard)->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::ReopenEasyWizard);
}

TEST(NamingInputSheets, TheKanjiDictionaryCommandShowsTheSheetWithItsTip)
{
    FakeFeedback feedback;
    // The dictionary is loaded before the frame exists, so the sheets are built with it already
    // loaded.
    KanjiDictionary::shared().load();
    MainWindowFrame frame;
    frame.createSheets();
    auto *sheet = qobject_cast<KanjiDictionarySheet *>(frame.sheet(SheetId::KanjiDictionary));
    ASSERT_NE(sheet, nullptr);
    QAction *command = frame.action(Command::UserJisyoDialog);
    ASSERT_TRUE(command->isEnabled());
    // Opening checks the sheet's menu item and shows the tip about its uses.
    command->trigger();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(frame.mainMenu().sheetItem(SheetId::KanjiDictionary)->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::KanjiDictionaryUses);
    // Closing through close() undoes both: the menu item is unchecked and the tip turns to the
    // reopen one.
    sheet->close();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(frame.mainMenu().sheetItem(SheetId::KanjiDictionary)->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), Tip::ReopenKanjiDictionary);
}

// The sheets of a main window, with the wizard opened from its command and a family name typed into step 1.
EasyNamingWizardDialog *openWizardWithFamilyName(MainWindowFrame &frame, const QString &familyName,
                                                 const QString &reading)
{
    frame.createSheets();
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(frame.sheet(SheetId::EasyWizard));
    frame.action(Command::EasyVarolaDialog)->trigger();
    // The name and its reading go in through the input's setters, so step 1 holds them before the
    // first click on the next button.
    wizard->familyNameInput()->setFamilyName(familyName);
    wizard->familyNameInput()->setFamilyNameReading(reading);
    return wizard;
}

// The tip the tips sheet shows after the wizard's last step, with the given tips state file.
std::optional<Tip> tipAfterFinishingTheWizard(const QByteArray &tipsState)
{
    // The tips state is written before the frame is built, so the tips sheet starts from it.
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), tipsState);
    FakeFeedback feedback;
    KanjiDictionary::shared().load();
    MainWindowFrame frame;
    EasyNamingWizardDialog *wizard = openWizardWithFamilyName(frame, QStringLiteral("山田"), QStringLiteral("やまだ"));
    // Twelve clicks on button 1 take the wizard from step 1 past its last step. After that it is
    // hidden and its state is back at step 0.
    for (int step = 1; step <= 12; ++step)
        QTest::mouseClick(wizard->getButton(1), Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->state().currentStep(), 0);
    EXPECT_FALSE(frame.mainMenu().sheetItem(SheetId::EasyWizard)->isChecked());
    // The result is optional, so a tips sheet that shows no tip compares unequal to every Tip the
    // caller expects.
    return frame.tipsSheet()->currentTip();
}

TEST(NamingInputSheets, FinishingTheWizardShowsTheNextStepTipOrElseTheShowAgainTip)
{
    // Without saved tips state, finishing points the user to the naming sheet. With the state
    // entry keyed 11 set to 0, the reopen tip shows instead.
    EXPECT_EQ(tipAfterFinishingTheWizard(""), Tip::WizardInputsGoToNamingSheet);
    EXPECT_EQ(tipAfterFinishingTheWizard("11,Integer,0\n"), Tip::ReopenEasyWizard);
}

TEST(NamingInputSheets, FinishingTheWizardFillsAndShowsTheNamingSheetAndItsCloseButtonHandsTheInputsBack)
{
    FakeFeedback feedback;
    KanjiDictionary::shared().load();
    MainWindowFrame frame;
    EasyNamingWizardDialog *wizard = openWizardWithFamilyName(frame, QStringLiteral("田中"), QStringLiteral("たなか"));
    NamingSheet *naming = frame.namingSheet();
    // The later steps' widgets are not on screen yet, so they are set as the saved state sets them.
    wizard->sexSelector()->setSelectedIndex(1); // 男
    // Index 12 of the luck selector must come out on the naming sheet as 何でもよい.
    wizard->luckSelector()->setSelectedIndex(12);
    wizard->initialPanel()->combo(0)->setCurrentIndex(20); // T
    for (int step = 1; step <= 12; ++step)
        QTest::mouseClick(wizard->getButton(1), Qt::LeftButton);

    // The last click hands the wizard's answers to the naming sheet and shows it. Each field below
    // is checked against what was set in the wizard.
    ASSERT_TRUE(naming->isVisible());
    EXPECT_TRUE(frame.mainMenu().sheetItem(SheetId::NamingSheet)->isChecked());
    EXPECT_FALSE(frame.mainMenu().sheetItem(SheetId::EasyWizard)->isChecked());
    EXPECT_EQ(naming->familyNameInput()->getFamilyNameField()->textField()->text(), QStringLiteral("田中"));
    EXPECT_EQ(naming->familyNameInput()->getReadingField()->textField()->text(), QStringLiteral("たなか"));
    EXPECT_TRUE(naming->sexSelector()->buttons()[1]->isChecked());
    EXPECT_EQ(naming->luckSelector()->comboBox()->currentText(), QStringLiteral("何でもよい"));
    EXPECT_EQ(naming->initialPanel()->combo(0)->currentText(), QStringLiteral("T"));
    // Beyond the fields checked one by one, the two whole input sets must be equal.
    EXPECT_EQ(naming->inputs(), wizard->answers());

    // This is the hand-over the other way: edits on the naming sheet reach the wizard through its
    // close button, and afterwards both sides hold equal answers again.
    naming->familyNameInput()->setFamilyName(QStringLiteral("佐藤"));
    naming->kanjiPanel()->setTexts({QStringLiteral("翔")});
    QTest::mouseClick(naming->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(naming->isVisible());
    EXPECT_EQ(wizard->familyNameInput()->getFamilyName(), QStringLiteral("佐藤"));
    EXPECT_EQ(wizard->kanjiPanel()->getText(0), QStringLiteral("翔"));
    EXPECT_EQ(wizard->answers(), naming->inputs());
}

TEST(NamingInputSheets, TheSavedInputsFillTheWizardAsWellAsTheNamingSheet)
{
    // Only the family name, its reading and the luck index are written. The test needs nothing
    // more than both sheets agreeing on the inputs they start from.
    writeUserFile(SavedInputState::fileName(), "SEI_FIELD_STATE,String,鈴木\n"
                                               "SEIYOMI_FIRLED_STATE,String,すずき\n"
                                               "LUCK_STATE,Integer,4\n");
    MainWindowFrame frame;
    frame.createSheets();
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(frame.sheet(SheetId::EasyWizard));
    EXPECT_EQ(wizard->familyNameInput()->getFamilyName(), QStringLiteral("鈴木"));
    EXPECT_EQ(wizard->familyNameInput()->getFamilyNameReading(), QStringLiteral("すずき"));
    // A saved luck index of 4 appears on the selector as 2つは吉以上.
    EXPECT_EQ(wizard->luckSelector()->comboBox()->currentText(), QStringLiteral("2つは吉以上"));
    EXPECT_EQ(wizard->answers(), frame.namingSheet()->inputs());
    // The saved inputs are removed so that later tests do not start from them.
    QFile::remove(SavedInputState::defaultPath());
}

} // namespace
