#pragma once

// The sheets the main window shows and hides, by their place in the sheet menu. The environment
// check sheet comes last: it has no sheet menu item.
enum class SheetId {
    StartWindow,
    EasyWizard,
    NamingSheet,
    SimpleJudgement,
    NameJudgement,
    Settings,
    Information,
    KanjiDictionary,
    EnvironmentCheck,
};

inline constexpr int SHEET_COUNT = int(SheetId::EnvironmentCheck) + 1;
// The sheets that have an item in the sheet menu.
inline constexpr int SHEET_MENU_COUNT = int(SheetId::KanjiDictionary) + 1;

inline constexpr int sheetSlot(SheetId sheet)
{
    return int(sheet);
}
