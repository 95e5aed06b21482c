#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "shell/TipsSheet.h"
#include "support/WidgetTestSupport.h"

#include <QAction>
#include <QDialog>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct HidingCase
{
    const char *label;
    SheetId sheet;
    bool wizardAtLastStep;
    // The tips state file: a tip listed with 0 is dismissed.
    QByteArray tipsState;
    std::optional<Tip> tip;
};

// The tips by their numbers in the state file: 11 the wizard's next step, 40 reopening the simple judgement sheet.
const HidingCase HIDING_CASES[] = {
    {"the wizard", SheetId::EasyWizard, false, {}, Tip::ReopenEasyWizard},
    {"the wizard at its last step", SheetId::EasyWizard, true, {}, Tip::WizardInputsGoToNamingSheet},
    {"the wizard at its last step, that tip dismissed", SheetId::EasyWizard, true, "11,Integer,0\n",
     Tip::ReopenEasyWizard},
    {"the naming sheet", SheetId::NamingSheet, false, {}, Tip::ReopenNamingSheet},
    {"the simple judgement sheet", SheetId::SimpleJudgement, false, {}, Tip::ReopenSimpleJudgement},
    {"the simple judgement sheet, its first tip dismissed", SheetId::SimpleJudgement, false, "40,Integer,0\n",
     Tip::SimpleJudgementShowsByItself},
    {"the name judgement sheet", SheetId::NameJudgement, false, {}, Tip::ReopenNameJudgement},
    {"the settings sheet", SheetId::Settings, false, {}, Tip::ReopenSettings},
    {"the kanji dictionary sheet", SheetId::KanjiDictionary, false, {}, Tip::ReopenKanjiDictionary},
    {"the information sheet", SheetId::Information, false, {}, std::nullopt},
};

} // namespace

// A sheet that put itself away says so, and the main window shows the tip that sheet leaves and clears its mark.
TEST(HidingTips, TheHostShowsTheTipTheHiddenSheetLeavesAndClearsItsMark)
{
    for (const HidingCase &c : HIDING_CASES) {
        SCOPED_TRACE(c.label);
        writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), c.tipsState);
        MainWindowFrame frame;
        frame.createSheets();
        auto *sheet = new QDialog(&frame);
        frame.registerSheet(c.sheet, sheet);
        sheet->show();
        frame.sheetVisibilityChanged(c.sheet);
        QAction *item = frame.mainMenu().sheetItem(c.sheet);
        ASSERT_TRUE(item->isChecked());
        frame.setWizardAtLastStep(c.wizardAtLastStep);

        sheet->hide();
        frame.sheetHidden(c.sheet);
        EXPECT_EQ(frame.tipsSheet()->currentTip(), c.tip);
        EXPECT_FALSE(item->isChecked());
    }
}
