#pragma once

#include <QPushButton>

class MainWindowFrame;

// One of the twelve image buttons of the main window's tool bar. Pressing it runs its command;
// resting the pointer on it shows its hint in the hover information panel.
class ToolbarButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int COUNT = 12;

    ToolbarButton(MainWindowFrame *frame, int number, QAction *action);

    static QString commandName(int number);
    // The command of the main window that the button runs.
    static QString actionName(int number);
    static QString imagePath(int number);
    static QString hintTitle(int number);
    // The hint as the hover panel shows it: an HTML block with the title over the text.
    static QString hintText(int number);
};
