/*
 * Stores each action's key letter upper-cased as a dynamic property. On a key press in the menu,
 * it triggers the first visible, enabled item whose letter matches the typed one.
 */
#include "ui/MnemonicMenu.h"

#include <QAction>
#include <QKeyEvent>

namespace {

// Both the stored letter and the typed text are upper-cased, so a and A choose the same item.
const char *const MNEMONIC_PROPERTY = "mnemonic";

} // namespace

void MnemonicMenu::setMnemonic(QAction *action, QChar letter)
{
    action->setProperty(MNEMONIC_PROPERTY, QString(letter.toUpper()));
}

QChar MnemonicMenu::mnemonic(const QAction *action)
{
    const QString letter = action->property(MNEMONIC_PROPERTY).toString();
    return letter.isEmpty() ? QChar() : letter.front();
}

void MnemonicMenu::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text().toUpper();
    // Only a single typed character counts, and only without Control or Meta held, so shortcuts
    // still pass on.
    if (typed.size() == 1 && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        for (QAction *item : actions()) {
            if (item->isVisible() && item->isEnabled() && mnemonic(item) == typed.front()) {
                // Close the whole chain of open menus first, as choosing an item with the pointer does.
                for (QWidget *menu = this; qobject_cast<QMenu *>(menu); menu = menu->parentWidget())
                    menu->close();
                item->trigger();
                return;
            }
        }
    }
    // Unmatched letters, arrows and Esc keep the menu's own handling.
    QMenu::keyPressEvent(event);
}
