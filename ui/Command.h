#pragma once

#include "ui/SheetId.h"

#include <QString>
#include <optional>

// The named commands behind every menu item and tool-bar button, in the order the main window
// creates them.
enum class Command {
    New,
    Open,
    Save,
    Movie,
    SaveAs,
    NameDelete,
    ListSheetClose,
    Print,
    Exit,
    InfoDialog,
    LicenseDialog,
    HelpDialog,
    WizardDialog,
    EasyVarolaDialog,
    VarolaDialog,
    ShortCommentDialog,
    DetailJudgeDialog,
    OptionDialog,
    EnvCheckDialog,
    SendQuestionAction,
    VerCheckAction,
    PelitoServiceAction,
    UserJisyoDialog,
};

inline constexpr int COMMAND_COUNT = int(Command::UserJisyoDialog) + 1;

// The command's name, which is also its action's object name.
QString commandName(Command command);
// The sheet a command shows and hides, if it is one of the sheet toggles.
std::optional<SheetId> toggledSheet(Command command);
// The toggle command of a sheet.
Command sheetCommand(SheetId sheet);
