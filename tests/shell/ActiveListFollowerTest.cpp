#include "support/RecordingSheetHost.h"
#include "shell/ActiveListFollower.h"
#include "shell/NameListSheetBundle.h"
#include "sheets/list/NameListSheetFrame.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "services/AppServices.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// A list area with two empty lists in it, the second opened last and in front, followed from the start.
class ActiveListFollowerTest : public ::testing::Test
{
protected:
    ActiveListFollowerTest()
    {
        QObject::connect(&follower, &ActiveListFollower::currentListChanged,
                         [this](NameListSheetBundle *bundle) { reported.append(bundle); });
        area.resize(600, 400);
        area.show();
        first = open(QStringLiteral("一つ目"));
        second = open(QStringLiteral("二つ目"));
    }

    NameListSheetBundle *open(const QString &title)
    {
        auto *bundle = new NameListSheetBundle(title, kanji, names,
                                               {host, AppServices::kanjiExclusions(), AppServices::reportExporter()});
        area.addSubWindow(bundle->frame());
        follower.follow(bundle->frame());
        bundle->frame()->show();
        area.setActiveSubWindow(bundle->frame());
        return bundle;
    }

    RecordingSheetHost host;
    KanjiDictionary kanji;
    NameDictionary names;
    QMdiArea area;
    ActiveListFollower follower{area, nullptr};
    // The list each change of the current list reported, none as a null.
    QList<NameListSheetBundle *> reported;
    NameListSheetBundle *first = nullptr;
    NameListSheetBundle *second = nullptr;
};

} // namespace

TEST_F(ActiveListFollowerTest, TheActivatedListIsCurrentAndEachChangeIsReportedOnce)
{
    EXPECT_EQ(follower.currentBundle(), second);
    EXPECT_EQ(reported, (QList<NameListSheetBundle *>{first, second}));

    area.setActiveSubWindow(first->frame());
    area.setActiveSubWindow(first->frame());
    EXPECT_EQ(follower.currentBundle(), first);
    EXPECT_EQ(reported, (QList<NameListSheetBundle *>{first, second, first}));
}

// A window the area knows is no list window: it is never a current list.
TEST_F(ActiveListFollowerTest, AnotherKindOfWindowMakesNoListCurrent)
{
    QMdiSubWindow *other = area.addSubWindow(new QWidget);
    other->show();
    area.setActiveSubWindow(other);
    EXPECT_EQ(follower.currentBundle(), nullptr);
    EXPECT_EQ(reported.constLast(), nullptr);
}

TEST_F(ActiveListFollowerTest, MinimisingHandsOnToTheListOnDisplayAndRestoringBringsTheListBack)
{
    reported.clear();
    second->frame()->showMinimized();
    EXPECT_EQ(follower.currentBundle(), first);
    EXPECT_EQ(area.activeSubWindow(), first->frame());
    first->frame()->showMinimized();
    EXPECT_EQ(follower.currentBundle(), nullptr);
    EXPECT_EQ(area.activeSubWindow(), nullptr);

    // A minimised list stays out of the way when its title bar is clicked, and is not covered by the lists.
    area.setActiveSubWindow(first->frame());
    EXPECT_EQ(follower.currentBundle(), nullptr);
    const QList<QMdiSubWindow *> stack = area.subWindowList(QMdiArea::StackingOrder);
    EXPECT_TRUE(stack.constLast()->isMinimized());

    second->frame()->showNormal();
    EXPECT_EQ(follower.currentBundle(), second);
    EXPECT_EQ(area.activeSubWindow(), second->frame());
    EXPECT_EQ(reported, (QList<NameListSheetBundle *>{first, nullptr, second}));
}

TEST_F(ActiveListFollowerTest, AClosedListHandsOnToTheOtherAndTheLastLeavesNone)
{
    reported.clear();
    for (NameListSheetBundle *closing : {second, first}) {
        const QPointer<NameListSheetFrame> frame = closing->frame();
        frame->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(frame->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(frame.isNull());
    }
    EXPECT_EQ(follower.currentBundle(), nullptr);
    EXPECT_EQ(reported, (QList<NameListSheetBundle *>{first, nullptr}));
}

// Before the lists go, the follower lets go: it reports no list once, and hears nothing of the windows after.
TEST_F(ActiveListFollowerTest, StoppingReportsNoListAndFollowsNothingAfter)
{
    reported.clear();
    follower.stopFollowing();
    EXPECT_EQ(follower.currentBundle(), nullptr);
    area.setActiveSubWindow(first->frame());
    second->frame()->showMinimized();
    first->frame()->showMinimized();
    EXPECT_EQ(follower.currentBundle(), nullptr);
    EXPECT_EQ(reported, QList<NameListSheetBundle *>{nullptr});
}
