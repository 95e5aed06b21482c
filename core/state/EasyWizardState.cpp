/*
 * Supplies the wizard's titles and help pages by step, and tracks its progress. Fixed tables
 * indexed by the clamped step give the titles and page names. A page name becomes a path in the
 * wizard folder, with an "_XP" ending for some pages on some systems. advance, goBack and
 * nameDataChanged move the current step and record which page each step shows; currentHelpPage
 * reads that record.
 */
#include "state/EasyWizardState.h"

#include "env/AppEnvironment.h"
#include "state/NameDataChoices.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

const QString WIZARD_FOLDER = QStringLiteral("document/wizard/");

const std::array<QString, EasyWizardState::STEP_COUNT> WINDOW_TITLES = {
    QStringLiteral("簡単命名シート Step１"),   QStringLiteral("簡単命名シート Step２"),
    QStringLiteral("簡単命名シート Step３"),   QStringLiteral("簡単命名シート Step４"),
    QStringLiteral("簡単命名シート Step５"),   QStringLiteral("簡単命名シート Step６"),
    QStringLiteral("簡単命名シート Step７"),   QStringLiteral("簡単命名シート Step８"),
    QStringLiteral("簡単命名シート Step９"),   QStringLiteral("簡単命名シート Step１０"),
    QStringLiteral("簡単命名シート Step１１"), QStringLiteral("簡単命名シート Step１２"),
};

const std::array<QString, EasyWizardState::STEP_COUNT> STEP_TITLES = {
    QStringLiteral("ＳＴＥＰ １/１２　:　姓の入力"),
    QStringLiteral("ＳＴＥＰ ２/１２　:　性別の選択"),
    QStringLiteral("ＳＴＥＰ ３/１２　:　名前辞書の選択"),
    QStringLiteral("ＳＴＥＰ ４/１２　:　漢字長さの選択"),
    QStringLiteral("ＳＴＥＰ ５/１２　:　読み長さの選択"),
    QStringLiteral("ＳＴＥＰ ６/１２　:　吉凶の選択"),
    QStringLiteral("ＳＴＥＰ ７/１２　:　漢字の画数の合計サイズの上限"),
    QStringLiteral("ＳＴＥＰ ８/１２　:　画数の取り扱いの選択"),
    QStringLiteral("ＳＴＥＰ ９/１２　:　漢字の指定"),
    QStringLiteral("ＳＴＥＰ １０/１２　:　読みの指定"),
    QStringLiteral("ＳＴＥＰ １１/１２　:　読みの展開"),
    QStringLiteral("ＳＴＥＰ １２/１２　:　イニシャルの指定"),
};

// The pages of each step by sub-state; a step with one page shows it for every sub-state.
using PageList = std::vector<const char *>;

// Step 3's list is indexed by the name-data position and has nine pages. The three-page lists are
// indexed by the search kind, 0 to 2. A repeated name makes two sub-states share one page.
const std::array<PageList, EasyWizardState::STEP_COUNT> STEP_HELP_PAGES = {{
    {"wizard1-1"},
    {"wizard8-0"},
    {"wizard2-0", "wizard2-1", "wizard2-2", "wizard2-8", "wizard2-3", "wizard2-4", "wizard2-5", "wizard2-6",
     "wizard2-7"},
    {"wizard3-0", "wizard3-1", "wizard3-2"},
    {"wizard10-0", "wizard10-1", "wizard10-2"},
    {"wizard4-0", "wizard4-0", "wizard4-1"},
    {"wizard12-0"},
    {"wizard9-0"},
    {"wizard5-0", "wizard5-0", "wizard5-3"},
    {"wizard6-0", "wizard6-0", "wizard6-3"},
    {"wizard7-0", "wizard7-1", "wizard7-1"},
    {"wizard11-0"},
}};

// Windows other than Vista and 7 words the pages of three name-data choices differently.
bool hasOlderWording(int step, std::size_t index)
{
    return step == EasyWizardState::NAME_DATA_STEP && index >= 1 && index <= 3
           && AppEnvironment::osKind() == PlatformValues::WINDOWS && !AppEnvironment::isVistaOr7();
}

QString pagePath(int step, std::size_t index)
{
    const QString name = QString::fromLatin1(STEP_HELP_PAGES[std::size_t(step)][index]);
    // Example: step index 2 with index 0 gives "document/wizard/wizard2-0.htm"; with index 1 on an
    // older Windows it gives "document/wizard/wizard2-1_XP.htm".
    return WIZARD_FOLDER + name + (hasOlderWording(step, index) ? QStringLiteral("_XP.htm") : QStringLiteral(".htm"));
}

int clampedStep(int step)
{
    // A step below 0 or past the last reads the first or last entry, so the title and page lookups
    // stay inside their tables.
    return std::clamp(step, 0, EasyWizardState::LAST_STEP);
}

} // namespace

EasyWizardState::Enabling EasyWizardState::enablingFor(int searchKind)
{
    // Dictionary search leaves only the luck criterion open, and judging a typed name leaves only
    // the reading expansion. Any other value, combination search included, enables all four.
    switch (searchKind) {
    case int(NameDataChoices::SearchKind::NameDictionary): return {false, false, true, false};
    case int(NameDataChoices::SearchKind::TypedName): return {false, false, false, true};
    default: return {true, true, true, true};
    }
}

const QString &EasyWizardState::windowTitle(int step)
{
    return WINDOW_TITLES[std::size_t(clampedStep(step))];
}

const QString &EasyWizardState::stepTitle(int step)
{
    return STEP_TITLES[std::size_t(clampedStep(step))];
}

QString EasyWizardState::helpPage(int step, int subState)
{
    const int shown = clampedStep(step);
    const PageList &pages = STEP_HELP_PAGES[std::size_t(shown)];
    // A sub-state past the step's list picks the first page, as on single-page steps: step index 1
    // with sub-state 2 still shows wizard8-0.
    const std::size_t index = subState >= 0 && std::size_t(subState) < pages.size() ? std::size_t(subState) : 0;
    return pagePath(shown, index);
}

QStringList EasyWizardState::allHelpPages()
{
    QStringList all;
    // Pages are collected in step order, each path only once, because several lists repeat a page,
    // such as wizard4-0 or wizard7-1.
    for (int step = 0; step < STEP_COUNT; ++step)
        for (std::size_t index = 0; index < STEP_HELP_PAGES[std::size_t(step)].size(); ++index)
            if (const QString path = pagePath(step, index); !all.contains(path))
                all.append(path);
    return all;
}

bool EasyWizardState::advance(int nameDataPosition)
{
    // The page the next step shows: on leaving step 2 the name-data position picks one of step 3's
    // pages, on leaving any later step the search kind picks one; step 2's own page is fixed.
    const int next = m_currentStep + 1;
    // Example: leaving step index 1 with position 12 records 8 for step 3. Leaving step index 4
    // with position 8 records its search kind, 2.
    const int subState = m_currentStep == 0          ? 0
                         : m_currentStep == SEX_STEP ? std::clamp(nameDataPosition, 0, NameDataChoices::COUNT - 1)
                                                     : int(NameDataChoices::searchKindAt(nameDataPosition));
    // The page is recorded before the last-step check, so leaving the last step fills the spare
    // thirteenth slot rather than going out of range.
    m_subStates.at(std::size_t(next)) = subState;
    if (m_currentStep >= LAST_STEP)
        return false;
    m_currentStep = next;
    return true;
}

bool EasyWizardState::goBack()
{
    // Going back records nothing: the step returned to shows the page recorded when it was
    // entered.
    if (m_currentStep == 0)
        return false;
    --m_currentStep;
    return true;
}

bool EasyWizardState::nameDataChanged(int nameDataPosition)
{
    // On other steps the change is not recorded here; a later step takes the position when advance
    // enters it.
    if (m_currentStep != NAME_DATA_STEP)
        return false;
    m_subStates[NAME_DATA_STEP] = std::clamp(nameDataPosition, 0, NameDataChoices::COUNT - 1);
    return true;
}
