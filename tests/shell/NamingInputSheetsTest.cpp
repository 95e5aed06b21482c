#include "shell/MainWindowFrame.h"

#include "input/kanji/KanjiDictionarySheet.h"
#include "input/wizard/EasyNamingWizardDialog.h"
#include "input/wizard/WizardInputs.h"
#include "shell/TipsSheet.h"
#include "dictionary/KanjiDictionary.h"
#include "support/FakeFeedback.h"
#include "support/WidgetTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(NamingInputSheets, TheWizardIsOfferedAndItsClosingTipFollowsItsStep)
{
    MainWindowFrame frame;
    frame.createSheets();
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(frame.sheet(SheetId::EasyWizard));
    ASSERT_NE(wizard, nullptr);
    QAction *command = frame.action(Command::EasyVarolaDialog);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(wizard->isVisible());
    QTest::mouseClick(wizard->getButton(2), Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_FALSE(frame.menuItem(MainWindow::SHEET_MENU, 2)->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), 10);
}

TEST(NamingInputSheets, TheKanjiDictionaryCommandShowsTheSheetWithItsTip)
{
    FakeFeedback feedback;
    KanjiDictionary::shared().load();
    MainWindowFrame frame;
    frame.createSheets();
    auto *sheet = qobject_cast<KanjiDictionarySheet *>(frame.sheet(SheetId::KanjiDictionary));
    ASSERT_NE(sheet, nullptr);
    QAction *command = frame.action(Command::UserJisyoDialog);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(frame.menuItem(MainWindow::SHEET_MENU, 8)->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), 111);
    sheet->close();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(frame.menuItem(MainWindow::SHEET_MENU, 8)->isChecked());
    EXPECT_EQ(frame.tipsSheet()->currentTip(), 110);
}

// The tip the tips sheet shows after the wizard's last step, with the given tips state file.
int tipAfterFinishingTheWizard(const QByteArray &tipsState)
{
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), tipsState);
    FakeFeedback feedback;
    KanjiDictionary::shared().load();
    MainWindowFrame frame;
    frame.createSheets();
    auto *wizard = qobject_cast<EasyNamingWizardDialog *>(frame.sheet(SheetId::EasyWizard));
    frame.action(Command::EasyVarolaDialog)->trigger();
    wizard->familyNameInput()->familyNameEdit()->setText(QStringLiteral("山田"));
    wizard->familyNameInput()->readingEdit()->setText(QStringLiteral("やまだ"));
    for (int step = 1; step <= 12; ++step)
        QTest::mouseClick(wizard->getButton(1), Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->state().currentStep(), 0);
    EXPECT_FALSE(frame.menuItem(MainWindow::SHEET_MENU, 2)->isChecked());
    return frame.tipsSheet()->currentTip();
}

TEST(NamingInputSheets, FinishingTheWizardShowsTheNextStepTipOrElseTheShowAgainTip)
{
    EXPECT_EQ(tipAfterFinishingTheWizard(""), 11);
    EXPECT_EQ(tipAfterFinishingTheWizard("11,Integer,0\n"), 10);
}

} // namespace
