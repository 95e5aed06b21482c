#pragma once

#include <QMenu>

class QAction;

// A menu whose items answer to a key letter that their caption need not contain: the captions stay
// exactly as written, and pressing the letter while the menu is open chooses the item.
class MnemonicMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

    static void setMnemonic(QAction *action, QChar letter);
    // The item's key letter, or a null character.
    static QChar mnemonic(const QAction *action);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
