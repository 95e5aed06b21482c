#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Where the keyboard goes when the window that had it goes away: a box or a chooser, or a sheet.
//
// Left to itself, the window manager hands the keyboard to the box's owner, the main window, or to the window it
// focused last, which may be one that showed itself beside the user's work (the tips sheet). The program asks for
// the keyboard where it belongs, and X11 makes that harder twice over. Activation is asynchronous: the active
// window read right after one box closes still names the window the manager handed the keyboard to, so a second
// box of the same action would give it back there. And Qt asks for the main window (the owner of every sheet and
// box) by a focus change stamped with the time of the user's last input, which the server refuses once the
// manager has moved the focus since: the program asks again as the manager's choice arrives, with its time.
class KeyboardReturn final : public QObject
{
public:
    // The window that takes the keyboard when a sheet that had it closes.
    explicit KeyboardReturn(QWidget &mainWindow);

    // Keeps the keyboard with the window the user works in across one box or chooser: that window is remembered
    // as the box opens and gets the keyboard back once it has closed.
    class AroundBox
    {
    public:
        // Without a keyboard return (no main window yet) the box leaves the keyboard to the window manager.
        explicit AroundBox(KeyboardReturn *keyboard);
        ~AroundBox();
        AroundBox(const AroundBox &) = delete;
        AroundBox &operator=(const AroundBox &) = delete;

    private:
        QPointer<KeyboardReturn> m_keyboard;
        QPointer<QWidget> m_asking;
    };

    // Follows a sheet: when it closes with the keyboard, the main window takes it, unless the action that closed
    // the sheet showed another, which takes the keyboard as it opens.
    void follow(QWidget *sheet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window the user works in: the one due to get the keyboard while it has yet to get it, else the active
    // window.
    QWidget *workingWindow() const;
    // Asks for the keyboard for the window, and once more should the window manager give it elsewhere.
    void giveTo(QWidget *window);
    // The window is due to get the keyboard, unless a sheet shown from now on takes it.
    void fallDue(QWidget *window);
    void focusWindowChanged(QWindow *now);
    // Whether the sheet had the keyboard last, or was due to get it.
    bool heldKeyboard(const QWidget *sheet) const;
    // Whether a sheet shown now takes the keyboard as it opens; a helper that shows itself does not.
    static bool takesKeyboardOnShow(const QWidget *sheet);

    QWidget &m_mainWindow;
    // The window that had the keyboard last, or has it: Qt takes the keyboard from a window as it hides it.
    QPointer<QWindow> m_lastFocused;
    QPointer<QWidget> m_due;
    // The sheets shown that take the keyboard, counted, and their count when the keyboard fell due: a sheet shown
    // since has it.
    int m_sheetsShown = 0;
    int m_sheetsShownWhenDue = 0;
};
