#pragma once

#include <QString>

// The names by which the system knows the program: the command that starts it, its version, and the desktop entry
// its windows are matched to (a window without it gets a generic icon and name in the task bar).
namespace ProgramIdentity {

QString command();
QString version();
// Qt takes them before the application object exists.
void apply();

} // namespace ProgramIdentity
