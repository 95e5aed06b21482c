#include "sheets/list/NameListSheetFrame.h"

#include "sheets/list/NameListTable.h"
#include "sheets/list/PaletteTitleBarStyle.h"
#include "ui/UiUtil.h"

#include <QCloseEvent>

NameListSheetFrame::NameListSheetFrame(const QString &title, NameListTable *table, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_table(table)
    , m_confirmer(*this)
{
    setWindowTitle(title);
    setWindowIcon(UiUtil::getIcon(this, QStringLiteral("special/varolatitle16.png")));
    // The table scrolls itself; a scroll area around it would measure all its rows.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidget(m_table);
    // A list window is a palette of the main window: it wears the slim title bar of a tool window,
    // which leaves more of a small screen to the names.
    setStyle(new PaletteTitleBarStyle(this));
    // A closed window and its list are gone; nothing shows them again.
    setAttribute(Qt::WA_DeleteOnClose);
}

void NameListSheetFrame::refreshRenderers()
{
    m_table->refreshRenderers();
}

bool NameListSheetFrame::openFile(const QString &path)
{
    return m_table->loadFile(path);
}

void NameListSheetFrame::closeEvent(QCloseEvent *event)
{
    if (!m_confirmer.mayClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
