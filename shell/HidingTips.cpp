#include "shell/HidingTips.h"

#include <optional>

namespace {

struct HidingTip
{
    SheetId sheet;
    Tip tip;
    // Offered when the user has dismissed the first.
    std::optional<Tip> otherwise;
};

// clang-format off
constexpr HidingTip TABLE[] = {
    {SheetId::EasyWizard,      Tip::ReopenEasyWizard,      std::nullopt},
    {SheetId::NamingSheet,     Tip::ReopenNamingSheet,     std::nullopt},
    {SheetId::SimpleJudgement, Tip::ReopenSimpleJudgement, Tip::SimpleJudgementShowsByItself},
    {SheetId::NameJudgement,   Tip::ReopenNameJudgement,   std::nullopt},
    {SheetId::Settings,        Tip::ReopenSettings,        std::nullopt},
    {SheetId::KanjiDictionary, Tip::ReopenKanjiDictionary, std::nullopt},
};
// clang-format on

} // namespace

QList<Tip> HidingTips::of(SheetId sheet, bool wizardAtLastStep)
{
    QList<Tip> tips;
    // The wizard finished at its last step hands its answers on to the naming sheet, and says so first.
    if (sheet == SheetId::EasyWizard && wizardAtLastStep)
        tips.append(Tip::WizardInputsGoToNamingSheet);
    for (const HidingTip &row : TABLE) {
        if (row.sheet != sheet)
            continue;
        tips.append(row.tip);
        if (row.otherwise)
            tips.append(*row.otherwise);
    }
    return tips;
}
