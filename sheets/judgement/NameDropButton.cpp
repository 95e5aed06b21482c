#include "sheets/judgement/NameDropButton.h"

#include "sheets/list/NameRowTransferable.h"

#include <QDragEnterEvent>
#include <QDropEvent>

NameDropButton::NameDropButton(const QString &caption, Receiver receiver, QWidget *parent)
    : CaptionButton(caption, parent)
    , m_receiver(std::move(receiver))
{
    setAcceptDrops(true);
}

void NameDropButton::dragEnterEvent(QDragEnterEvent *event)
{
    if (!NameRowTransferable::from(event->mimeData()))
        return;
    if (event->possibleActions() & (Qt::CopyAction | Qt::MoveAction))
        event->acceptProposedAction();
}

namespace {

// The sheet only takes the records; the rows stay in their list. A drop reported as a move would
// let an item view's own drag remove the rows from the source list, so a copy is reported whenever
// the source offers one.
void acceptAsCopy(QDropEvent *event)
{
    if (event->possibleActions() & Qt::CopyAction) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace

void NameDropButton::dropEvent(QDropEvent *event)
{
    const NameRowTransferable *payload = NameRowTransferable::from(event->mimeData());
    if (!payload)
        return;
    // The drag source learns that the drop was taken before the sheet decides what to add.
    acceptAsCopy(event);
    m_receiver({payload->getRecord()});
}
