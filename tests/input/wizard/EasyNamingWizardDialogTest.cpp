#include "input/wizard/EasyNamingWizardDialog.h"

#include "input/naming/NamingSheet.h"

#include "input/support/InputTestHost.h"
#include "input/kanji/KanjiSheetFixture.h"
#include "support/FakeFeedback.h"
#include "support/SampleNamingInputs.h"
#include "support/TestHome.h"
#include "dictionary/NameDictionary.h"
#include "state/NameDataChoices.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

class EasyNamingWizardDialogTest : public ::testing::Test
{
public:
    // The body runs after every member, the wizard included, has been constructed, so the wizard
    // is built before its dictionary is loaded; the walks still pass the step-one check, so the
    // wizard consults the dictionary when Next is pressed, not when it is made.
    EasyNamingWizardDialogTest() { KanjiSheetFixture::load(dictionary); }

    // Buttons are addressed by index: 0 is back, 1 is next and 2 is close; index 3 returns
    // nullptr, as the first test checks.
    void next() { QTest::mouseClick(wizard.getButton(1), Qt::LeftButton); }
    void previous() { QTest::mouseClick(wizard.getButton(0), Qt::LeftButton); }
    void typeFamilyName()
    {
        // Japanese text arrives through the input method, not as key presses.
        wizard.familyNameInput()->setFamilyName(QStringLiteral("山田"));
        wizard.familyNameInput()->setFamilyNameReading(QStringLiteral("やまだ"));
    }
    // From step 1 to the given step (1..12), with the name-data choice at a position.
    void walkTo(int step, int nameDataPosition)
    {
        typeFamilyName();
        wizard.nameDataSelector()->setSelectedIndex(nameDataPosition);
        // currentStep() counts from 0 while step counts from 1, so walkTo(4, …) stops once
        // currentStep() is 3, the step titled Step４.
        while (wizard.state().currentStep() + 1 < step) {
            const int before = wizard.state().currentStep();
            // For a typed-name search, step index 8 refuses an empty given name (see the
            // judgement-choice test), so one character is filled in before pressing Next there.
            if (before == 8
                && NameDataChoices::searchKindAt(nameDataPosition) == NameDataChoices::SearchKind::TypedName)
                wizard.kanjiPanel()->setTexts({QStringLiteral("聖"), {}, {}, {}, {}});
            next();
            // A fatal assertion here returns only from walkTo, not from the test; the message
            // joins every recorded showError text with '|' to show why the wizard stayed put.
            ASSERT_EQ(wizard.state().currentStep(), before + 1)
                << feedback.messagesOf(QStringLiteral("showError")).join(u'|').toStdString();
        }
    }
    QString helpPage() const { return wizard.shownHelpPage(); }

    TestHome home;
    // Records every message-box call; tests read calls.back() for the latest text and title, and
    // callsOf or messagesOf to count or list the calls of one kind.
    FakeFeedback feedback;
    InputTestHost host;
    KanjiDictionary dictionary;
    EasyNamingWizardDialog wizard{nullptr, host, dictionary};
};

TEST_F(EasyNamingWizardDialogTest, StepOneShowsItsTitleCaptionAndPage)
{
    // The step number in the title is full-width, so step index 0 reads Step１.
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("簡単命名シート Step１"));
    EXPECT_EQ(
        wizard.captionLabel()->text(),
        QStringLiteral("<html><body><font size=\"5\" face=\"メイリオ, Meiryo, Hiragino Kaku Gothic Pro, "
                       "ヒラギノ角ゴ Pro W3, ＭＳ Ｐゴシック\">ＳＴＥＰ １/１２　:　姓の入力</font></body></html>"));
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard1-1.htm"));
    EXPECT_TRUE(wizard.helpPane()->toPlainText().contains(QStringLiteral("姓の入力")));
    EXPECT_EQ(wizard.getButton(0)->text(), QStringLiteral("<<戻る"));
    EXPECT_EQ(wizard.getButton(1)->text(), QStringLiteral("次へ>>"));
    EXPECT_EQ(wizard.getButton(2)->text(), QStringLiteral("閉じる"));
    EXPECT_EQ(wizard.getButton(3), nullptr);
    // Nothing comes before step 1, and the back button looks it.
    EXPECT_FALSE(wizard.getButton(0)->isEnabled());
}

TEST_F(EasyNamingWizardDialogTest, StepOneRefusesAMissingFamilyNameAndAnUnloadedDictionary)
{
    // Next with no family name keeps the wizard at index 0 and raises exactly one error, titled
    // エラー.
    next();
    EXPECT_EQ(wizard.state().currentStep(), 0);
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.calls.back().text, QStringLiteral("姓が入力されていません\n"));
    EXPECT_EQ(feedback.calls.back().title, QStringLiteral("エラー"));

    // A second wizard on a dictionary that is never loaded: even with a valid name and reading it
    // stays at index 0, and its error is about the family name.
    KanjiDictionary loading;
    EasyNamingWizardDialog early(nullptr, host, loading);
    early.familyNameInput()->setFamilyName(QStringLiteral("山田"));
    early.familyNameInput()->setFamilyNameReading(QStringLiteral("やまだ"));
    QTest::mouseClick(early.getButton(1), Qt::LeftButton);
    EXPECT_EQ(early.state().currentStep(), 0);
    // Before the dictionary has loaded it knows no character, so the family name is refused first.
    EXPECT_TRUE(feedback.calls.back().text.contains(QStringLiteral("姓(山田)の中に不正な文字")));
}

TEST_F(EasyNamingWizardDialogTest, StepOneRefusesAReadingComposedInKatakanaWithTheReadingMessage)
{
    wizard.familyNameInput()->setFamilyName(QStringLiteral("山田"));
    QLineEdit *reading = wizard.familyNameInput()->getReadingField()->textField();
    reading->setFocus();
    // The reading is committed through a QInputMethodEvent to the focused field, the same route an
    // input method takes.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("ヤマダ"));
    QCoreApplication::sendEvent(reading, &committed);
    next();
    EXPECT_EQ(wizard.state().currentStep(), 0);
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    // The katakana reading gets the reading message, which starts with two line breaks, and only
    // one error is raised.
    EXPECT_EQ(
        feedback.calls.back().text,
        QStringLiteral(
            "\n\n姓の読み(ヤマダ)の中に不正な文字が含まれています。ひらがなが入力されているか確認してください。"));
}

TEST_F(EasyNamingWizardDialogTest, TheNameDictionaryChoiceDisablesTheLengthsAndTheReadingExpansion)
{
    // Name-data position 0 disables the kanji-length box on step 4 (help wizard3-0) and the
    // reading-length box on step 5 (help wizard10-0); on step 6 the luck box stays enabled while
    // every all-readings radio button is disabled.
    walkTo(4, 0);
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("簡単命名シート Step４"));
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard3-0.htm"));
    EXPECT_FALSE(wizard.kanjiLengthSelector()->comboBox()->isEnabled());
    next();
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard10-0.htm"));
    EXPECT_FALSE(wizard.readingLengthSelector()->comboBox()->isEnabled());
    next();
    EXPECT_TRUE(wizard.luckSelector()->comboBox()->isEnabled());
    for (QRadioButton *button : wizard.allReadingsSelector()->buttons())
        EXPECT_FALSE(button->isEnabled());
}

TEST_F(EasyNamingWizardDialogTest, AJudgementChoiceDisablesTheLuckCriterionAndChecksTheTypedName)
{
    // Position 7 disables the luck box on step 6 and uses the -3 help pages on steps 9 and 10;
    // walkTo stops before index 8, so the kanji panel is still empty when the test fills it.
    walkTo(6, 7);
    EXPECT_FALSE(wizard.luckSelector()->comboBox()->isEnabled());
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard4-1.htm"));
    next();
    next();
    next();
    EXPECT_EQ(wizard.state().currentStep(), 8);
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard5-3.htm"));
    // A gap in the second slot is refused with a message naming the second kanji, and the wizard
    // stays at index 8; the same characters in slots one and two let it move on to index 9.
    wizard.kanjiPanel()->setTexts({QStringLiteral("聖"), {}, QStringLiteral("愛"), {}, {}});
    next();
    EXPECT_EQ(wizard.state().currentStep(), 8);
    EXPECT_EQ(feedback.calls.back().text,
              QStringLiteral("名前が完全に入力されていません。2番目の漢字を入力してください。"));
    wizard.kanjiPanel()->setTexts({QStringLiteral("聖"), QStringLiteral("愛"), {}, {}, {}});
    next();
    EXPECT_EQ(wizard.state().currentStep(), 9);
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard6-3.htm"));
}

TEST_F(EasyNamingWizardDialogTest, ChangingTheNameDataOnStepThreeChangesItsPageAtOnce)
{
    walkTo(3, 0);
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard2-0.htm"));
    // Changing the choice while index 2 is shown swaps its help page from wizard2-0 to wizard2-8
    // at once, and going forward and back keeps the new page.
    wizard.nameDataSelector()->setSelectedIndex(3);
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard2-8.htm"));
    EXPECT_TRUE(wizard.helpPane()->toPlainText().contains(QStringLiteral("漢字辞書")));
    next();
    previous();
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard2-8.htm"));
}

TEST_F(EasyNamingWizardDialogTest, GoingBackToStepOneDisablesTheBackButton)
{
    walkTo(2, 0);
    EXPECT_TRUE(wizard.getButton(0)->isEnabled());
    previous();
    EXPECT_EQ(wizard.state().currentStep(), 0);
    EXPECT_EQ(helpPage(), QStringLiteral("document/wizard/wizard1-1.htm"));
    EXPECT_FALSE(wizard.getButton(0)->isEnabled());
}

TEST_F(EasyNamingWizardDialogTest, ClosingOnStepSevenAndReopeningShowsStepSeven)
{
    wizard.show();
    walkTo(7, 1);
    // Close only hides the dialog, and reopening shows the same index 6; Escape hides it the same
    // way without resetting, and host.wizardAtLastStep stays false because step 7 is not the last.
    QTest::mouseClick(wizard.getButton(2), Qt::LeftButton);
    EXPECT_FALSE(wizard.isVisible());
    wizard.show();
    EXPECT_EQ(wizard.state().currentStep(), 6);
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("簡単命名シート Step７"));
    EXPECT_FALSE(host.wizardAtLastStep);
    QTest::keyClick(&wizard, Qt::Key_Escape);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.state().currentStep(), 6);
}

TEST_F(EasyNamingWizardDialogTest, TheLastStepHandsEveryAnswerOnAndStartsAgainAtStepOne)
{
    wizard.show();
    QSignalSpy finished(&wizard, &EasyNamingWizardDialog::finished);
    // Every choice is set before walkTo, which then adds the family name and name-data position 2
    // and walks to step 12, where the host is told the wizard is at its last step.
    wizard.sexSelector()->setSelectedIndex(1);
    wizard.kanjiLengthSelector()->setSelectedIndex(1);
    wizard.luckSelector()->setSelectedIndex(3);
    wizard.maxStrokesSelector()->setSelectedIndex(30);
    wizard.strokeMethodSelector()->setSelectedIndex(1);
    wizard.readingPanel()->setTexts({QStringLiteral("ゆ"), {}, {}, {}, {}});
    wizard.allReadingsSelector()->setSelectedIndex(1);
    wizard.initialPanel()->combo(0)->setCurrentIndex(25); // Y
    walkTo(12, 2);
    EXPECT_TRUE(host.wizardAtLastStep);
    // Next on the last step emits finished once, hides the dialog, returns to index 0 with back
    // disabled and clears the host flag, while the answers are kept.
    next();
    ASSERT_EQ(finished.size(), 1);
    // The answers arrive as the first argument of the first emission, as a NamingInputs.
    const auto answers = finished.front().front().value<NamingInputs>();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.state().currentStep(), 0);
    EXPECT_FALSE(wizard.getButton(0)->isEnabled());
    EXPECT_FALSE(host.wizardAtLastStep);
    EXPECT_EQ(wizard.answers(), answers); // the inputs stay

    // The naming sheet searches with what the wizard chose.
    NameDictionary names;
    // A fresh naming sheet given those answers shows how each wizard choice maps to a search
    // condition; for example, max-strokes index 30 gives a limit of 30, initial index 25 gives Y,
    // and the unset second initial stays empty.
    NamingSheet sheet(host, nullptr, dictionary, names);
    sheet.applyInputs(answers);
    const SearchConditions conditions = sheet.conditions();
    EXPECT_EQ(conditions.familyName, QStringLiteral("山田"));
    EXPECT_EQ(conditions.familyReading, QStringLiteral("やまだ"));
    EXPECT_TRUE(conditions.sex.sameAs(Sex::MALE));
    EXPECT_EQ(conditions.nameDataMode, SearchConditions::NATURAL_KANJI);
    EXPECT_EQ(conditions.lengthMask, 2);
    EXPECT_EQ(conditions.readingLength, 1);
    EXPECT_EQ(conditions.luckCriterion, LuckCriterion::THREE_GOOD);
    EXPECT_EQ(conditions.maxTotalStrokes, 30);
    EXPECT_EQ(conditions.countingMethod, CountingMethod::OLD_FORM);
    EXPECT_EQ(conditions.readings[0], QStringLiteral("ゆ"));
    EXPECT_FALSE(conditions.allReadings);
    EXPECT_EQ(conditions.initials[0], QStringLiteral("Y"));
    EXPECT_EQ(conditions.initials[1], QString());
}

TEST_F(EasyNamingWizardDialogTest, AnswersCopiedBackFillEveryStepAndKeepTheHiddenSecondInitial)
{
    const NamingInputs answers = sampleNamingInputs();
    // Setting answers and reading them back gives equal inputs; the second initial box stays
    // hidden, yet its value is kept.
    wizard.setAnswers(answers);
    EXPECT_EQ(wizard.answers(), answers);
    EXPECT_FALSE(wizard.initialPanel()->combo(1)->isVisibleTo(&wizard));
}

TEST_F(EasyNamingWizardDialogTest, TheStepsShareOneWidthAndTheFamilyNameFieldsKeepApart)
{
    wizard.show();
    const QComboBox *const combos[] = {
        wizard.nameDataSelector()->comboBox(),      wizard.kanjiLengthSelector()->comboBox(),
        wizard.readingLengthSelector()->comboBox(), wizard.luckSelector()->comboBox(),
        wizard.maxStrokesSelector()->comboBox(),    wizard.initialPanel()->combo(0)};
    // Each of the six boxes must match the first one's width, and every item's text must be
    // narrower than that width.
    for (const QComboBox *combo : combos) {
        EXPECT_EQ(combo->width(), combos[0]->width()) << combo->currentText().toStdString();
        // Every choice can be read in the closed box.
        for (int item = 0; item < combo->count(); ++item)
            EXPECT_LT(combo->fontMetrics().horizontalAdvance(combo->itemText(item)), combo->width());
    }
    const FamilyNameInputPanel *family = wizard.familyNameInput();
    const QWidget *nameField = family->getFamilyNameField()->textField();
    const QWidget *readingCaption = family->getReadingField()->caption();
    // Both points are mapped into wizard coordinates; the name field's point (width, 0) is its
    // right edge, and at least 10 pixels must separate it from the reading caption's left edge.
    EXPECT_GE(readingCaption->mapTo(&wizard, QPoint(0, 0)).x()
                  - nameField->mapTo(&wizard, QPoint(nameField->width(), 0)).x(),
              10);
}

TEST_F(EasyNamingWizardDialogTest, EveryHelpPageKeepsThePanesSizeAndScrollsAndTheWizardFitsTheSmallestScreen)
{
    wizard.show();
    const QSize size = wizard.size();
    for (const QString &page : EasyWizardState::allHelpPages()) {
        wizard.showHelpPage(page);
        // Pending events are processed so the new page's layout settles before sizes are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(wizard.size(), size) << page.toStdString();
        // The pane keeps its 420 x 200 pixels; a longer page scrolls.
        const QTextBrowser *pane = wizard.helpPane();
        EXPECT_EQ(pane->height(), 200) << page.toStdString();
        // The visible height plus the scroll range is how much of the page the pane can show; with
        // a 198-pixel viewport and a 500-pixel page, the scroll maximum must be at least 302.
        const int reachable = pane->viewport()->height() + pane->verticalScrollBar()->maximum();
        EXPECT_GE(reachable, int(pane->document()->size().height())) << page.toStdString();
    }
    // Room is left for the borders and the title bar that a window manager puts around the wizard.
    EXPECT_LE(wizard.width() + 8, 800);
    EXPECT_LE(wizard.height() + 38, 600);
}

} // namespace
