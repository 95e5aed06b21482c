#include "input/search/SearchExecuteAction.h"

#include "input/search/CooperativeRun.h"
#include "input/search/NameSearchJob.h"
#include "input/search/SearchAdvice.h"
#include "input/search/SearchSheet.h"
#include "ui/SheetHost.h"
#include "env/AppEnvironment.h"

#include <QPushButton>
#include <QRandomGenerator>

namespace {

// A search that found names ends with one of these, by chance.
constexpr Tip LIST_TIPS[] = {Tip::ListColours, Tip::SortByHeader, Tip::ListKeys};

// The buttons and cursor of a running search, restored on every way out.
class RunningLook
{
public:
    explicit RunningLook(SearchSheet &sheet)
        : m_sheet(sheet)
    {
        m_sheet.showSearchRunning(true);
    }
    ~RunningLook() { m_sheet.showSearchRunning(false); }
    RunningLook(const RunningLook &) = delete;
    RunningLook &operator=(const RunningLook &) = delete;

private:
    SearchSheet &m_sheet;
};

} // namespace

SearchExecuteAction::SearchExecuteAction(SearchSheet &sheet, QObject *parent)
    : QObject(parent)
    , m_sheet(sheet)
{
}

void SearchExecuteAction::actionPerformed()
{
    if (m_running)
        return;
    m_running = true;
    {
        const RunningLook look(m_sheet);
        executeSearch();
    }
    m_running = false;
}

void SearchExecuteAction::executeSearch()
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    // The input is checked before anything opens, so a refused search leaves no empty list behind.
    if (!m_sheet.validateInput()) {
        feedback.showError(m_sheet.lastError(), QStringLiteral("検索実行エラー0"));
        return;
    }
    const SearchConditions conditions = m_sheet.conditions();
    bool newListOffered = false;
    // At most two rounds: the second only when the user asked for a new list after a full one.
    while (true) {
        NameSearchJob *job = m_sheet.searchJob();
        if (!job)
            job = m_sheet.host().openListForSearch();
        if (!job) {
            // No list could be opened: the run without a list explains that to the user.
            NameSearchEngine withoutList(nullptr, m_sheet.kanjiDictionary(), m_sheet.nameDictionary());
            withoutList.setConditions(conditions);
            const NameSearchEngine::ResultCode code = withoutList.run();
            SearchAdvice::show(feedback, code, withoutList.getMessage(), conditions, false);
            return;
        }
        const int before = job->outputSheet() ? job->outputSheet()->size() : 0;
        job->setConditions(conditions);
        NameSearchEngine::ResultCode code = NameSearchEngine::ResultCode::NO_OUTPUT_LIST;
        {
            const CooperativeRun run(m_sheet.stopButton());
            code = job->run();
        }
        const int after = job->outputSheet() ? job->outputSheet()->size() : 0;
        const bool offerNewList = !newListOffered && before > 0;
        switch (SearchAdvice::show(feedback, code, job->getMessage(), conditions, offerNewList)) {
        case SearchAdvice::FollowUp::RerunInNewList:
            newListOffered = true;
            m_sheet.setCurrentList(nullptr, nullptr);
            continue;
        case SearchAdvice::FollowUp::EditKanjiDictionary:
            // The user asked to edit the selection: the sheet opens, and an open one stays open.
            m_sheet.host().showSheet(SheetId::KanjiDictionary);
            return;
        case SearchAdvice::FollowUp::KanjiSelectionTip: m_sheet.host().showTip(Tip::ReopenKanjiDictionary); break;
        case SearchAdvice::FollowUp::None: break;
        }
        if (after > before)
            m_sheet.host().showTip(LIST_TIPS[QRandomGenerator::global()->bounded(int(std::size(LIST_TIPS)))]);
        return;
    }
}

EasySheetResetAction::EasySheetResetAction(SearchSheet &sheet, QObject *parent)
    : QObject(parent)
    , m_sheet(sheet)
{
}

void EasySheetResetAction::actionPerformed()
{
    m_sheet.stopButton()->setEnabled(false);
    if (NameSearchJob *job = m_sheet.searchJob())
        job->cancel();
}
