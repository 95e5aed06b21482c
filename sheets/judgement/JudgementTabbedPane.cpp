/*
 * Wraps each name page in its own scroll area before adding it as a tab, so pageAt and deletePage
 * deal with that frame. pageAt looks through the frame to the page, and deletePage destroys the
 * frame and the page with it.
 */
#include "sheets/judgement/JudgementTabbedPane.h"

#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"

#include <QScrollArea>
#include <QTabBar>

JudgementTabbedPane::JudgementTabbedPane(QWidget *parent)
    : QTabWidget(parent)
{
    setTabPosition(QTabWidget::North);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    tabBar()->setExpanding(false);
}

bool JudgementTabbedPane::addPage(const QString &title, QWidget *page)
{
    // The limit counts every tab. When a page is refused it is not adopted and remains the
    // caller's to delete.
    if (count() >= MAX_TABS) {
        AppEnvironment::getFeedback().showInformation(
            QStringLiteral("詳細吉凶シートに登録できるお名前の最大件数は100件となっています。\n"
                           "そのため登録を中止しました。必要ない名前を削除することで登録できるようになります。"),
            QStringLiteral("吉凶シートの登録数について"));
        return false;
    }
    auto *frame = new QScrollArea;
    frame->setWidget(page);
    frame->setWidgetResizable(true);
    frame->setFrameShape(QFrame::NoFrame);
    addTab(frame, title);
    return true;
}

QWidget *JudgementTabbedPane::pageAt(int tab) const
{
    const auto *frame = qobject_cast<QScrollArea *>(widget(tab));
    return frame ? frame->widget() : nullptr;
}

void JudgementTabbedPane::deletePage(int tab)
{
    QWidget *frame = widget(tab);
    // removeTab does not delete the widget, so the frame, together with the page it owns, is
    // deleted here. An invalid tab gives nullptr, which delete ignores.
    removeTab(tab);
    delete frame;
}
