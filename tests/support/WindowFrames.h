#pragma once

#include <QRect>
#include <QWidget>

// Where the window manager has put a shown window, for the tests on a real desktop.

// The frame as the window system tells it now: a widget's own frame geometry can keep the margins it read first.
QRect frameOf(const QWidget *window);

// The window manager frames a shown window a moment later; the frame tells that it has.
bool waitUntilFramed(QWidget *window);

// A window shown again is framed anew, and its position passes through the old frame's for a moment: it has its
// place once its frame has stayed the same for a while.
bool waitUntilSettled(QWidget *window);
