#include "input/search/NameSearchJob.h"

#include "settings/Settings.h"

namespace {

// Holds the model busy for one run, also when the run ends early or throws.
class BusyDuringRun
{
public:
    explicit BusyDuringRun(NameListTableModel &model)
        : m_model(model)
    {
        m_model.setBusy(true);
    }
    ~BusyDuringRun() { m_model.setBusy(false); }
    BusyDuringRun(const BusyDuringRun &) = delete;
    BusyDuringRun &operator=(const BusyDuringRun &) = delete;

private:
    NameListTableModel &m_model;
};

} // namespace

NameSearchJob::NameSearchJob(NameListTableModel &tableModel, const KanjiDictionary &kanji, const NameDictionary &names,
                             QObject *parent)
    : QObject(parent)
    , NameSearchEngine(&tableModel.list(), kanji, names)
    , m_tableModel(tableModel)
{
}

NameSearchEngine::ResultCode NameSearchJob::run()
{
    // The table hears of the run once, when the model stops being busy; that also shows a list whose
    // run gave its names up at the capacity.
    ResultCode code = ResultCode::NO_OUTPUT_LIST;
    {
        const BusyDuringRun busy(m_tableModel);
        // The engine's run clears the message, the stop request and the hit count before anything
        // else, so a refused or stopped run never reports the previous run's hits.
        code = NameSearchEngine::run();
    }
    if (hitCount() > 0 && Settings::getInstance().isOn(SettingKey::AUTO_INPUT_DIALOG))
        emit namingSheetCloseRequested();
    return code;
}
