#pragma once

class ResultReportExporter;
class SheetHost;
class UserKanjiExclusionFile;

// What a name list's popup menu works with beyond the list: the main window, whose commands the sheet
// items run; the user's kanji exclusions, which the character items change; and the browser, for the
// online dictionary.
struct ListMenuServices
{
    SheetHost &host;
    UserKanjiExclusionFile &exclusions;
    ResultReportExporter &browser;
};
