/*
 * Checks EasyWizardState, the step-by-step wizard model. The tests walk it forward, change the
 * name-data choice on screen, go back and restart. Each time they compare the help page it
 * reports, built as "document/wizard/wizardN-M.htm". Other tests check the static lookups:
 * helpPage for one step and choice, allHelpPages, and enablingFor, which says which later inputs a
 * search kind turns on. TestHome sets the system name, which changes some page names.
 */
#include "state/EasyWizardState.h"

#include "state/NameDataChoices.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

// The help page of every step when the wizard is walked forward with one name-data choice.
QStringList pagesWalkingForward(int nameDataPosition)
{
    EasyWizardState state;
    QStringList pages{state.currentHelpPage()};
    // advance returns false once no further step exists, which ends the loop. The start page is
    // taken before any advance, so each case below lists 12 pages: the first step plus one page
    // per successful advance.
    while (state.advance(nameDataPosition))
        pages.append(state.currentHelpPage());
    return pages;
}

// Adds the folder and extension to each bare name, so "wizard1-1" becomes
// "document/wizard/wizard1-1.htm".
QStringList withFolder(const QStringList &names)
{
    QStringList pages;
    for (const QString &name : names)
        pages.append(QStringLiteral("document/wizard/") + name + QStringLiteral(".htm"));
    return pages;
}

// The suffix of the third page is not the choice's position. Position 3 gives wizard2-8 and
// position 4 gives wizard2-3, and later steps follow the choice as well, e.g. wizard3-2 for
// position 8.
TEST(EasyWizardStateTest, EveryStepShowsThePageOfTheNameDataChosenBeforeIt)
{
    // The default home is not treated as older Windows: position 3 yields wizard2-8, not the _XP
    // wording.
    TestHome home;
    struct Case
    {
        int position;
        QStringList pages;
    };
    // clang-format off
    const Case cases[] = {
        {0, {"wizard1-1", "wizard8-0", "wizard2-0", "wizard3-0", "wizard10-0", "wizard4-0", "wizard12-0", "wizard9-0",
             "wizard5-0", "wizard6-0", "wizard7-0", "wizard11-0"}},
        {3, {"wizard1-1", "wizard8-0", "wizard2-8", "wizard3-1", "wizard10-1", "wizard4-0", "wizard12-0", "wizard9-0",
             "wizard5-0", "wizard6-0", "wizard7-1", "wizard11-0"}},
        {4, {"wizard1-1", "wizard8-0", "wizard2-3", "wizard3-1", "wizard10-1", "wizard4-0", "wizard12-0", "wizard9-0",
             "wizard5-0", "wizard6-0", "wizard7-1", "wizard11-0"}},
        {8, {"wizard1-1", "wizard8-0", "wizard2-7", "wizard3-2", "wizard10-2", "wizard4-1", "wizard12-0", "wizard9-0",
             "wizard5-3", "wizard6-3", "wizard7-1", "wizard11-0"}},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(pagesWalkingForward(c.position), withFolder(c.pages)) << "position " << c.position;
}

TEST(EasyWizardStateTest, LeavingTheLastStepRecordsAThirteenthSubStateAndStaysOnTheLastStep)
{
    EasyWizardState state;
    // From step 0, exactly LAST_STEP advances must each succeed to reach the last step.
    for (int step = 0; step < EasyWizardState::LAST_STEP; ++step)
        ASSERT_TRUE(state.advance(8));
    EXPECT_TRUE(state.atLastStep());
    EXPECT_FALSE(state.advance(8));
    // Walking with position 8 leaves the integer value of SearchKind::TypedName in the final
    // sub-state slot. The refused advance at the last step leaves currentStep unchanged.
    EXPECT_EQ(state.subState(EasyWizardState::SUB_STATE_COUNT - 1), int(NameDataChoices::SearchKind::TypedName));
    EXPECT_EQ(state.currentStep(), EasyWizardState::LAST_STEP);
    // restart returns to step 0 and its first page, whatever was recorded before.
    state.restart();
    EXPECT_EQ(state.currentStep(), 0);
    EXPECT_EQ(state.currentHelpPage(), QStringLiteral("document/wizard/wizard1-1.htm"));
}

TEST(EasyWizardStateTest, StepThreeFollowsTheNameDataOnScreenAlsoAfterGoingBack)
{
    EasyWizardState state;
    state.advance(0);
    EXPECT_FALSE(state.nameDataChanged(5)); // on step 2 nothing is shown for it
    state.advance(0);
    EXPECT_EQ(state.currentHelpPage(), QStringLiteral("document/wizard/wizard2-0.htm"));
    // On the third step a changed choice is applied at once: 5 turns wizard2-0 into wizard2-4 and
    // nameDataChanged reports true.
    EXPECT_TRUE(state.nameDataChanged(5));
    EXPECT_EQ(state.currentHelpPage(), QStringLiteral("document/wizard/wizard2-4.htm"));
    // Position 5 leads to wizard3-1, the same page positions 3 and 4 reach in the walk above.
    state.advance(5);
    EXPECT_EQ(state.currentHelpPage(), QStringLiteral("document/wizard/wizard3-1.htm"));
    ASSERT_TRUE(state.goBack());
    // Going back shows the choice made on screen (2-4), not the one passed to the earlier
    // advance(0).
    EXPECT_EQ(state.currentHelpPage(), QStringLiteral("document/wizard/wizard2-4.htm"));
    ASSERT_TRUE(state.goBack());
    ASSERT_TRUE(state.goBack());
    EXPECT_EQ(state.currentStep(), 0);
    // At step 0 goBack refuses and the step stays 0.
    EXPECT_FALSE(state.goBack());
    EXPECT_EQ(state.currentStep(), 0);
}

TEST(EasyWizardStateTest, OlderWindowsShowsItsOwnWordingOfThreeStepThreePages)
{
    // Uses only the static helpPage, so no wizard state is needed. It covers every position from 0
    // to NameDataChoices::COUNT.
    const auto stepThreePages = [] {
        QStringList pages;
        for (int position = 0; position < NameDataChoices::COUNT; ++position)
            pages.append(EasyWizardState::helpPage(EasyWizardState::NAME_DATA_STEP, position));
        return pages;
    };
    {
        TestHome home(QStringLiteral("Windows XP"));
        // Under Windows XP only positions 1, 2 and 3 get the _XP wording. The total of 28 pages is
        // checked only on this system.
        EXPECT_EQ(stepThreePages(), withFolder({"wizard2-0", "wizard2-1_XP", "wizard2-2_XP", "wizard2-8_XP",
                                                "wizard2-3", "wizard2-4", "wizard2-5", "wizard2-6", "wizard2-7"}));
        EXPECT_EQ(EasyWizardState::allHelpPages().size(), 28);
    }
    for (const char *system : {"Windows 7", "Linux", "Mac OS X"}) {
        TestHome home(QString::fromLatin1(system));
        EXPECT_EQ(stepThreePages(), withFolder({"wizard2-0", "wizard2-1", "wizard2-2", "wizard2-8", "wizard2-3",
                                                "wizard2-4", "wizard2-5", "wizard2-6", "wizard2-7"}))
            << system;
    }
}

TEST(EasyWizardStateTest, TheSearchKindDecidesWhichLaterStepsTakeInput)
{
    struct Case
    {
        int kind;
        bool kanjiLength, readingLength, luck, allReadings;
    };
    // Kind 0 turns on only the luck criterion, kind 1 turns on all four inputs, and kind 2 turns
    // on only all readings.
    const Case cases[] = {{0, false, false, true, false}, {1, true, true, true, true}, {2, false, false, false, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
        const auto enabling = EasyWizardState::enablingFor(c.kind);
        EXPECT_EQ(enabling.kanjiLength, c.kanjiLength) << c.kind;
        EXPECT_EQ(enabling.readingLength, c.readingLength) << c.kind;
        EXPECT_EQ(enabling.luckCriterion, c.luck) << c.kind;
        EXPECT_EQ(enabling.allReadings, c.allReadings) << c.kind;
    }
}

} // namespace
