#include "shell/FirstScreenPictures.h"

#include "env/AppEnvironment.h"

namespace {

// In the order the windows are built. A picture not listed is simply decoded where it is asked for;
// one listed but not asked for costs the worker thread its decoding.
constexpr const char *FIRST_SCREEN_PICTURES[] = {
    "special/splash_real.gif",
    "special/varolatitle32.png",
    "common/luckinfo150.gif",
    "common/listsheet/namelist_total.gif",
    "common/listsheet/namelist_checked.gif",
    "common/listsheet/namelist_selected.gif",
    "common/top/top_new.gif",
    "common/top/top_open.gif",
    "common/top/top_save.gif",
    "common/top/top_print.gif",
    "common/top/top_easyvarola.gif",
    "common/top/top_varola.gif",
    "common/top/top_clear.gif",
    "common/top/top_option.gif",
    "common/top/top_shortjudge.png",
    "common/top/top_detailjudge.png",
    "common/top/top_jisyo.gif",
    "common/top/top_help.gif",
    "common/luckback.gif",
    "common/search/hudeman.png",
    "common/search/search.png",
    "common/search/searchhead_name.png",
    "common/search/searchhead_luck.png",
    "common/search/searchhead_score.png",
    "common/search/searchhead_selected_other.png",
    "common/back500.gif",
    "common/wizard/wizard_bg.jpg",
    "common/wizard/wizardbutton_easyvarola.gif",
    "common/wizard/wizardbutton_varola.gif",
    "common/wizard/wizardbutton_open.gif",
    "common/wizard/wizardbutton_movie.gif",
};

} // namespace

QStringList firstScreenPictures()
{
    QStringList paths;
    for (const char *name : FIRST_SCREEN_PICTURES) {
        if (const auto path = AppEnvironment::getResourceUrl(QStringLiteral("images/") + QLatin1String(name)))
            paths.append(*path);
    }
    return paths;
}
