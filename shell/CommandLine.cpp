/*
 * Turns the program's arguments into a request and answers the requests that need no window.
 * argumentsOf gives parse its list, and answer then prints help, the version or a refusal and
 * returns the exit status. A RUN request prints nothing and gives 0, so the caller goes on to
 * start the program.
 */
#include "shell/CommandLine.h"

#include "shell/ProgramIdentity.h"

#include <cstdio>

namespace {

// The status of a command used wrongly, as the shell's own commands give it.
constexpr int USAGE_STATUS = 2;

QString helpText()
{
    return QStringLiteral("使い方: %1 [オプション] [おなまえリストシートのファイル(.vrl)...]\n"
                          "赤ちゃんの名付けと姓名判断のプログラム、ヴァロラProを起動します。\n"
                          "ファイルを指定すると、起動後に「開く」で選んだときと同じように開きます。\n"
                          "\n"
                          "オプション:\n"
                          "  -h, --help     この説明を表示して終了します。\n"
                          "  -v, --version  バージョンを表示して終了します。\n")
        .arg(ProgramIdentity::command());
}

void print(std::FILE *stream, const QString &text)
{
    // The text is written as UTF-8 bytes with no newline added, so every text passed in ends in
    // its own newline.
    std::fputs(text.toUtf8().constData(), stream);
}

} // namespace

QStringList CommandLine::argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    // The loop starts at 1, so the program's own name in argv[0] is left out; each argument is
    // decoded in the locale's encoding.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

CommandLineRequest CommandLine::parse(const QStringList &arguments)
{
    CommandLineRequest request;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        // Once "--" has been seen, every later argument is a file, even a second "--". A lone "-"
        // falls through to the refusal.
        if (optionsEnded || !argument.startsWith(u'-')) {
            request.listFiles.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"-h" || argument == u"--help") {
            help = true;
        } else if (argument == u"-v" || argument == u"--version") {
            version = true;
        } else {
            // Returns at the first unknown option without reading further, so {"-x", "-h"} is
            // refused rather than showing the help.
            return {CommandLineRequest::REFUSE,
                    {},
                    QStringLiteral("%1: 「%2」というオプションはありません。\n使い方は「%1 --help」で表示されます。\n")
                        .arg(ProgramIdentity::command(), argument)};
        }
    }
    // Help is checked before version, so {"-v", "-h"} gives SHOW_HELP. A fresh request is
    // returned, so files named alongside are dropped.
    if (help)
        return {CommandLineRequest::SHOW_HELP, {}, {}};
    if (version)
        return {CommandLineRequest::SHOW_VERSION, {}, {}};
    return request;
}

int CommandLine::answer(const CommandLineRequest &request)
{
    switch (request.action) {
    case CommandLineRequest::SHOW_HELP: print(stdout, helpText()); return 0;
    case CommandLineRequest::SHOW_VERSION:
        print(stdout, QStringLiteral("%1 %2\n").arg(ProgramIdentity::command(), ProgramIdentity::version()));
        return 0;
    case CommandLineRequest::REFUSE: print(stderr, request.problem); return USAGE_STATUS;
    case CommandLineRequest::RUN: break;
    }
    // RUN falls out of the switch here; with no arguments at all the request is RUN with no files.
    return 0;
}
