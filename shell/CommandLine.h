#pragma once

#include <QString>
#include <QStringList>

// What the program's arguments ask for. They are read before the window system is reached, so the help and the
// version are printed without a display.
struct CommandLineRequest
{
    enum Action { RUN, SHOW_HELP, SHOW_VERSION, REFUSE };

    Action action = RUN;
    // The list files to open once the program has started, in the order given.
    QStringList listFiles;
    // Why the arguments were refused.
    QString problem;

    bool operator==(const CommandLineRequest &) const = default;
};

namespace CommandLine {

// The arguments after the program's own name.
QStringList argumentsOf(int argc, char *argv[]);
// An unknown option refuses the whole line, whatever else it asks; the help comes before the version. After "--"
// every argument is a file, even one that starts with a dash.
CommandLineRequest parse(const QStringList &arguments);
// Prints what a request other than RUN asks for: the help or the version on the standard output, a refusal on the
// standard error. Returns the program's exit status.
int answer(const CommandLineRequest &request);

} // namespace CommandLine
