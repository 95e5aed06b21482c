/*
 * Maps each Command to its name and, for the sheet toggles, to the sheet it shows and hides,
 * through one constant table indexed by the enum's value. Two compile-time checks keep the table
 * in enum order and give each sheet exactly one toggle. Because of them, entry() can index the
 * table directly and the reverse search in sheetCommand() finds its match for every sheet.
 */
#include "ui/Command.h"

#include <QtGlobal>
#include <array>

namespace {

struct CommandEntry
{
    Command command;
    const char *name;
    // Empty for a command that toggles no sheet; an empty optional never equals a sheet in the
    // checks and searches below.
    std::optional<SheetId> toggles;
};

constexpr std::array<CommandEntry, COMMAND_COUNT> COMMANDS = {{
    {Command::New, "new", {}},
    {Command::Open, "open", {}},
    {Command::Save, "save", {}},
    {Command::Movie, "movie", {}},
    {Command::SaveAs, "saveas", {}},
    {Command::NameDelete, "namedelete", {}},
    {Command::ListSheetClose, "listsheetclose", {}},
    {Command::Print, "print", {}},
    {Command::Exit, "exit", {}},
    {Command::InfoDialog, "infodialog", SheetId::Information},
    {Command::LicenseDialog, "licensedialog", {}},
    {Command::HelpDialog, "helpdialog", {}},
    {Command::WizardDialog, "wizarddialog", SheetId::StartWindow},
    {Command::EasyVarolaDialog, "easyvaroladialog", SheetId::EasyWizard},
    {Command::VarolaDialog, "varoladialog", SheetId::NamingSheet},
    {Command::ShortCommentDialog, "shortcommentdialog", SheetId::SimpleJudgement},
    {Command::DetailJudgeDialog, "detailjudgedialog", SheetId::NameJudgement},
    {Command::OptionDialog, "optiondialog", SheetId::Settings},
    {Command::EnvCheckDialog, "envcheckdialog", SheetId::EnvironmentCheck},
    {Command::SendQuestionAction, "sendquestionaction", {}},
    {Command::VerCheckAction, "vercheckaction", {}},
    {Command::PelitoServiceAction, "pelitoserviceaction", {}},
    {Command::UserJisyoDialog, "userjisyodialog", SheetId::KanjiDictionary},
}};

// Row i must hold the command whose value is i, because entry() indexes the table by the enum
// value; a row out of place or missing fails the build.
constexpr bool tableFollowsTheEnum()
{
    for (std::size_t i = 0; i < COMMANDS.size(); ++i) {
        if (int(COMMANDS[i].command) != int(i))
            return false;
    }
    return true;
}
static_assert(tableFollowsTheEnum(), "the command table lists every command in enum order");

// For each sheet value from 0 to SHEET_COUNT - 1, counts the rows that toggle it; a sheet with no
// toggle or with two fails the build.
constexpr bool everySheetHasItsToggle()
{
    for (int sheet = 0; sheet < SHEET_COUNT; ++sheet) {
        int toggles = 0;
        for (const CommandEntry &each : COMMANDS)
            toggles += each.toggles == SheetId(sheet) ? 1 : 0;
        if (toggles != 1)
            return false;
    }
    return true;
}
static_assert(everySheetHasItsToggle(), "every sheet is shown and hidden by exactly one command");

const CommandEntry &entry(Command command)
{
    // Good for every enum value only because the table follows the enum.
    return COMMANDS[std::size_t(command)];
}

} // namespace

QString commandName(Command command)
{
    return QString::fromLatin1(entry(command).name);
}

std::optional<SheetId> toggledSheet(Command command)
{
    return entry(command).toggles;
}

Command sheetCommand(SheetId sheet)
{
    // The static check guarantees one matching row for every sheet in range, so the loop returns
    // before its end.
    for (const CommandEntry &each : COMMANDS) {
        if (each.toggles == sheet)
            return each.command;
    }
    // Only a sheet value outside 0 to SHEET_COUNT - 1 gets here.
    Q_UNREACHABLE();
    return Command::Exit;
}
