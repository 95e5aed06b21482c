#pragma once

#include <array>

// The tips the tips sheet shows when the user first meets a feature. The numbers are those the tips
// state file keeps the dismissed tips under and the tips sheet finds the pages by; nothing else
// needs them.
enum class Tip {
    ReopenEasyWizard = 10,
    WizardInputsGoToNamingSheet = 11,
    ReopenNamingSheet = 20,
    ReopenSimpleJudgement = 40,
    SimpleJudgementShowsByItself = 41,
    ReopenNameJudgement = 50,
    AddToNameJudgement = 51,
    ReopenSettings = 60,
    UsingTheSettings = 61,
    ListColours = 90,
    SortByHeader = 91,
    ListKeys = 92,
    PrintInBrowser = 93,
    PrintBackground = 94,
    ReopenKanjiDictionary = 110,
    KanjiDictionaryUses = 111,
};

// Every tip, in the order of their numbers.
inline constexpr std::array EVERY_TIP = {
    Tip::ReopenEasyWizard,
    Tip::WizardInputsGoToNamingSheet,
    Tip::ReopenNamingSheet,
    Tip::ReopenSimpleJudgement,
    Tip::SimpleJudgementShowsByItself,
    Tip::ReopenNameJudgement,
    Tip::AddToNameJudgement,
    Tip::ReopenSettings,
    Tip::UsingTheSettings,
    Tip::ListColours,
    Tip::SortByHeader,
    Tip::ListKeys,
    Tip::PrintInBrowser,
    Tip::PrintBackground,
    Tip::ReopenKanjiDictionary,
    Tip::KanjiDictionaryUses,
};
