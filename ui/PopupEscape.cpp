/*
 * Installs one application-wide filter, found again by its object name, that claims the Cancel
 * key's shortcut-override event while a popup is active.
 */
#include "ui/PopupEscape.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class EscapeForThePopup : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !QApplication::activePopupWidget()
            || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
            return false;
        // Accepted, the override keeps Esc from being taken as a shortcut, and the key then comes
        // as a press; returning true keeps the override itself from its target.
        event->accept();
        return true;
    }
};

} // namespace

void PopupEscape::install()
{
    const QString name = QStringLiteral("popupEscape");
    // The object name lets a second call find the first filter and add none.
    if (qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new EscapeForThePopup(qApp);
    filter->setObjectName(name);
    qApp->installEventFilter(filter);
}
