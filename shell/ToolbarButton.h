#pragma once

#include "ui/Command.h"

#include <QPushButton>

class SheetHost;

// One of the twelve image buttons of the main window's tool bar. Pressing it runs its command;
// resting the pointer on it shows its hint in the hover information panel.
class ToolbarButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int COUNT = 12;

    ToolbarButton(SheetHost &host, int number);

    // The button's own name, which is its object name.
    static QString buttonName(int number);
    // The command that the button runs.
    static Command command(int number);
    static QString imagePath(int number);
    static QString hintTitle(int number);
    // The hint as the hover panel shows it: an HTML block with the title over the text.
    static QString hintText(int number);
};
