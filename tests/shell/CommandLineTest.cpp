#include "shell/CommandLine.h"

#include "support/CaseNames.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase
{
    const char *name;
    QStringList arguments;
    CommandLineRequest::Action action;
    QStringList listFiles;
    QString problem;
};

void PrintTo(const ParseCase &c, std::ostream *out)
{
    *out << c.name;
}

QString refusal(const QString &option)
{
    return u"varolapro: 「%1」というオプションはありません。\n使い方は「varolapro --help」で表示されます。\n"_qs.arg(
        option);
}

class CommandLineParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(CommandLineParse, TellsWhatTheArgumentsAskFor)
{
    const ParseCase &c = GetParam();
    const CommandLineRequest request = CommandLine::parse(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_EQ(request.listFiles, c.listFiles);
    EXPECT_EQ(request.problem, c.problem);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineParse, ::testing::Values(
    ParseCase{"nothing", {}, CommandLineRequest::RUN, {}, {}},
    ParseCase{"files in their order", {u"b.vrl"_qs, u"/tmp/候補 一.vrl"_qs, u"a.vrl"_qs}, CommandLineRequest::RUN,
              {u"b.vrl"_qs, u"/tmp/候補 一.vrl"_qs, u"a.vrl"_qs}, {}},
    ParseCase{"help", {u"--help"_qs}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"short help", {u"-h"_qs}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"version", {u"--version"_qs}, CommandLineRequest::SHOW_VERSION, {}, {}},
    ParseCase{"short version", {u"-v"_qs}, CommandLineRequest::SHOW_VERSION, {}, {}},
    ParseCase{"help before version whatever the order", {u"--version"_qs, u"--help"_qs}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"help among files opens none", {u"a.vrl"_qs, u"--help"_qs}, CommandLineRequest::SHOW_HELP, {}, {}},
    ParseCase{"unknown option", {u"--open"_qs}, CommandLineRequest::REFUSE, {}, refusal(u"--open"_qs)},
    ParseCase{"unknown option beside help", {u"--help"_qs, u"-x"_qs}, CommandLineRequest::REFUSE, {}, refusal(u"-x"_qs)},
    ParseCase{"the first unknown option is named", {u"a.vrl"_qs, u"-x"_qs, u"--y"_qs}, CommandLineRequest::REFUSE, {}, refusal(u"-x"_qs)},
    ParseCase{"options written together are not taken apart", {u"-hv"_qs}, CommandLineRequest::REFUSE, {}, refusal(u"-hv"_qs)},
    ParseCase{"an option with a value it does not take", {u"--help=all"_qs}, CommandLineRequest::REFUSE, {}, refusal(u"--help=all"_qs)},
    ParseCase{"a lone dash", {u"-"_qs}, CommandLineRequest::REFUSE, {}, refusal(u"-"_qs)},
    ParseCase{"after the end of options everything is a file", {u"--"_qs, u"--help"_qs, u"-a.vrl"_qs},
              CommandLineRequest::RUN, {u"--help"_qs, u"-a.vrl"_qs}, {}},
    ParseCase{"options before the end still count", {u"-v"_qs, u"--"_qs, u"-x"_qs}, CommandLineRequest::SHOW_VERSION, {}, {}}),
    PrintedCaseName());
// clang-format on

TEST(CommandLine, TakesTheArgumentsAfterTheProgramsNameAsUtf8)
{
    char program[] = "varolapro";
    char file[] = "/home/花子/候補.vrl";
    char option[] = "--help";
    char *argv[] = {program, file, option, nullptr};
    EXPECT_EQ(CommandLine::argumentsOf(3, argv), (QStringList{u"/home/花子/候補.vrl"_qs, u"--help"_qs}));
}

} // namespace
