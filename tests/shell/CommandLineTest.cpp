/*
 * Checks how CommandLine::parse turns an argument list into a request, and how
 * CommandLine::argumentsOf reads argv. Each ParseCase row goes to the one parameterised test,
 * which compares the action, the files and the refusal text. PrintTo and PrintedCaseName label
 * each row by its name.
 */
#include "shell/CommandLine.h"

#include "support/CaseNames.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One row of the parse table. An empty problem means the arguments must not be refused, and an
// empty listFiles means no file may come through.
struct ParseCase
{
    const char *name;
    QStringList arguments;
    CommandLineRequest::Action action;
    QStringList listFiles;
    QString problem;
};

// gtest finds this overload by argument-dependent lookup when it prints a parameter, so a failing
// row shows its name rather than a dump of its lists.
void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << c.name;
}

// Builds the exact refusal message with the option inserted verbatim. The rows can therefore check
// which argument was named, such as "-x" rather than "--y", and not only that something was
// refused.
QString refusal(const QString &option)
{
    return QStringLiteral(
               "varolapro: 「%1」というオプションはありません。\n使い方は「varolapro --help」で表示されます。\n")
        .arg(option);
}

class CommandLineParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLineParse, TellsWhatTheArgumentsAskFor)
{
    const ParseCase &c = GetParam();
    // All three fields are compared, so a refused or help request must also leave listFiles and
    // problem as the row expects.
    const CommandLineRequest request = CommandLine::parse(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.listFiles, c.listFiles);
    EXPECT_EQ(request.problem, c.problem);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineParse, ::testing::Values(
    ParseCase{"nothing", {}, CommandLineRequest::RUN, {}, {}},
    ParseCase{"files in their order", {QStringLiteral("b.vrl"), QStringLiteral("/tmp/候補 一.vrl"), QStringLiteral("a.vrl")}, CommandLineRequest::RUN,
              {QStringLiteral("b.vrl"), QStringLiteral("/tmp/候補 一.vrl"), QStringLiteral("a.vrl")}, {}},
    ParseCase{"help", {QStringLiteral("--help")}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"short help", {QStringLiteral("-h")}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"version", {QStringLiteral("--version")}, CommandLineRequest::SHOW_VERSION, {}, {}},
    ParseCase{"short version", {QStringLiteral("-v")}, CommandLineRequest::SHOW_VERSION, {}, {}},
    ParseCase{"help before version whatever the order", {QStringLiteral("--version"), QStringLiteral("--help")}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"help among files opens none", {QStringLiteral("a.vrl"), QStringLiteral("--help")}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"unknown option", {QStringLiteral("--open")}, CommandLineRequest::REFUSE, {}, refusal(QStringLiteral("--open"))},
    ParseCase{"unknown option beside help", {QStringLiteral("--help"), QStringLiteral("-x")}, CommandLineRequest::REFUSE, {}, refusal(QStringLiteral("-x"))},
    ParseCase{"the first unknown option is named", {QStringLiteral("a.vrl"), QStringLiteral("-x"), QStringLiteral("--y")}, CommandLineRequest::REFUSE, {}, refusal(QStringLiteral("-x"))},
    ParseCase{"options written together are not taken apart", {QStringLiteral("-hv")}, CommandLineRequest::REFUSE, {}, refusal(QStringLiteral("-hv"))},
    ParseCase{"an option with a value it does not take", {QStringLiteral("--help=all")}, CommandLineRequest::REFUSE, {}, refusal(QStringLiteral("--help=all"))},
    ParseCase{"a lone dash", {QStringLiteral("-")}, CommandLineRequest::REFUSE, {}, refusal(QStringLiteral("-"))},
    ParseCase{"after the end of options everything is a file", {QStringLiteral("--"), QStringLiteral("--help"), QStringLiteral("-a.vrl")},
              CommandLineRequest::RUN, {QStringLiteral("--help"), QStringLiteral("-a.vrl")}, {}},
    ParseCase{"options before the end still count", {QStringLiteral("-v"), QStringLiteral("--"), QStringLiteral("-x")}, CommandLineRequest::SHOW_VERSION, {}, {}}),
    PrintedCaseName());
// clang-format on

TEST(CommandLine, TakesTheArgumentsAfterTheProgramsNameAsUtf8)
{
    // These are writable char arrays because argv is char*. The non-ASCII path checks that the
    // bytes are decoded as UTF-8.
    char program[] = "varolapro";
    char file[] = "/home/花子/候補.vrl";
    char option[] = "--help";
    char *argv[] = {program, file, option, nullptr};
    // Passing argc 3 covers the program name and both arguments, and the result holds only the two
    // after the name, in their order.
    EXPECT_EQ(CommandLine::argumentsOf(3, argv),
              (QStringList{QStringLiteral("/home/花子/候補.vrl"), QStringLiteral("--help")}));
}

} // namespace
