#include "shell/MainWindowFrame.h"

#include "input/kanji/KanjiDictionarySheet.h"
#include "input/wizard/EasyNamingWizardDialog.h"
#include "shell/TipsSheet.h"
#include "dictionary/KanjiDictionary.h"
#include "support/FakeFeedback.h"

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

} // namespace
