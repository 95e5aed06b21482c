#include "shell/KeyboardReturn.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

KeyboardReturn::KeyboardReturn(QWidget &mainWindow)
    : QObject(&mainWindow)
    , m_mainWindow(mainWindow)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KeyboardReturn::focusWindowChanged);
}

KeyboardReturn::AroundBox::AroundBox(KeyboardReturn *keyboard)
    : m_keyboard(keyboard)
    , m_asking(keyboard ? keyboard->workingWindow() : nullptr)
{
}

KeyboardReturn::AroundBox::~AroundBox()
{
    if (m_keyboard && m_asking && m_asking->isVisible())
        m_keyboard->giveTo(m_asking);
}

QWidget *KeyboardReturn::workingWindow() const
{
    if (m_due && m_due->isVisible())
        return m_due;
    return QApplication::activeWindow();
}

void KeyboardReturn::giveTo(QWidget *window)
{
    if (QGuiApplication::focusWindow() == window->windowHandle())
        return;
    window->activateWindow();
    fallDue(window);
}

void KeyboardReturn::fallDue(QWidget *window)
{
    m_due = window;
    m_sheetsShownWhenDue = m_sheetsShown;
}

void KeyboardReturn::focusWindowChanged(QWindow *now)
{
    if (now)
        m_lastFocused = now;
    if (!m_due)
        return;
    const bool arrived = now && now == m_due->windowHandle();
    if (arrived || !m_due->isVisible() || m_sheetsShown != m_sheetsShownWhenDue) {
        m_due = nullptr;
        return;
    }
    // A box has it now, and gives it back as it closes.
    if (QApplication::activeModalWidget())
        return;
    // The window manager gave it elsewhere; asked now, Qt's request carries the time of the manager's choice.
    QWidget *due = m_due;
    m_due = nullptr;
    due->activateWindow();
}

void KeyboardReturn::follow(QWidget *sheet)
{
    sheet->installEventFilter(this);
}

bool KeyboardReturn::heldKeyboard(const QWidget *sheet) const
{
    return m_lastFocused == sheet->windowHandle() || m_due == sheet;
}

bool KeyboardReturn::takesKeyboardOnShow(const QWidget *sheet)
{
    return !sheet->testAttribute(Qt::WA_ShowWithoutActivating)
           && !sheet->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

bool KeyboardReturn::eventFilter(QObject *watched, QEvent *event)
{
    // What the window system does to the sheets (the main window minimised and restored) is not the user's action.
    if (event->spontaneous() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto *sheet = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Show && takesKeyboardOnShow(sheet)) {
        ++m_sheetsShown;
    } else if (event->type() == QEvent::Hide && heldKeyboard(sheet) && m_mainWindow.isVisible()) {
        // Qt has already taken the keyboard from the sheet; the window manager decides next.
        fallDue(&m_mainWindow);
    }
    return QObject::eventFilter(watched, event);
}
