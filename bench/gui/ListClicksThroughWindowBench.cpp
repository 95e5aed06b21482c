// The clicks a parent makes on a name list of 1,000, 10,000 and 50,000 names, in the running program
// (started as usual, boxes answered at once, the offscreen platform painting into memory): a sort by
// 名 and by 読み from the header, Page Down in the table, ten quick searches with 戻す on, ten 戻す,
// adding the selected name to the judgement sheet and opening that sheet (姓名判断). Each is timed
// from the click until the window has nothing left to do (every posted event and paint handled, the
// last status shown), in wall time; the median of the runs is printed beside the same work on the
// list and its model alone (engine). The memory the ten undo snapshots hold is the heap in use after
// the ten searches less before them.
#include "ComboChoice.h"
#include "GuiBench.h"
#include "RunningProgram.h"
#include "SmallNameFixture.h"
#include "settings/Settings.h"
#include "shell/MainWindowFrame.h"
#include "shell/NameListSheetBundle.h"
#include "sheets/judgement/CaptionButton.h"
#include "sheets/judgement/NameJudgementSheetDialog.h"
#include "sheets/list/NameListTable.h"
#include "sheets/list/QuickSearchPanel.h"
#include "ui/FixedSizeButton.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int RUNS = 5;
constexpr int PAUSE_MS = 150;

// Runs the program's events until it would wait for more and shows the last status it was given.
void settle(AnsweringApplication &program)
{
    QEventLoop loop;
    const auto quitWhenShown = [&] {
        if (lastReportShown(program))
            loop.quit();
    };
    const QMetaObject::Connection idle = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, quitWhenShown);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(idle);
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds from the click until the window settles. The click comes after a pause at a parent's
// pace, so the status line's paint budget (ui/ThrottledDisplay.h) is not spent by the click before.
double clickMs(AnsweringApplication &program, const std::function<void()> &click)
{
    QEventLoop pause;
    QTimer::singleShot(PAUSE_MS, &pause, &QEventLoop::quit);
    pause.exec();
    QElapsedTimer wall;
    wall.start();
    click();
    settle(program);
    return msSince(wall);
}

double engineMs(const std::function<void()> &work)
{
    QElapsedTimer wall;
    wall.start();
    work();
    return msSince(wall);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void clickHeader(NameListTable &table, NameListColumn column)
{
    QHeaderView *header = table.horizontalHeader();
    const int section = int(column);
    const QPointF at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2.0,
                     header->height() / 2.0);
    const QPointF global = header->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(header->viewport(), &press);
    QCoreApplication::sendEvent(header->viewport(), &release);
}

void pressKey(QWidget &widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QCoreApplication::sendEvent(&widget, &release);
}

// A new list window filled with the given number of names, every fifth a favourite.
NameListSheetBundle &filledList(MainWindowFrame &frame, int size)
{
    static const SmallNameFixture names;
    closeLists(frame);
    frame.action(Command::New)->trigger();
    NameListSheetBundle &bundle = *frame.currentBundle();
    const Sex sexes[] = {Sex::MALE, Sex::FEMALE};
    for (int i = 0; i < size; ++i)
        bundle.sheet().addLoadedName(names.family, names.givenName(i), sexes[i % 2],
                                     countingMethodFromCode(1 + i / 2 % 2), i % 5 == 0);
    bundle.table()->getTableModel().reportAllRowsChanged();
    bundle.table()->changeSelection(0);
    return bundle;
}

class Figures
{
public:
    explicit Figures(benchmark::State &state)
        : m_state(state)
    {
    }
    void window(const std::string &action, const std::vector<double> &runs)
    {
        m_state.counters[action + "_ms"] = median(runs);
    }
    void engine(const std::string &action, const std::vector<double> &runs)
    {
        m_state.counters[action + "_engine_ms"] = median(runs);
    }

private:
    benchmark::State &m_state;
};

void sortFigures(AnsweringApplication &program, NameListSheetBundle &bundle, Figures &figures)
{
    NameListTable &table = *bundle.table();
    const std::pair<NameListColumn, std::string> sorts[] = {{NameListColumn::GIVEN_NAME, "sort_given"},
                                                            {NameListColumn::READING, "sort_reading"}};
    for (const auto &[column, action] : sorts) {
        std::vector<double> window, engine;
        for (int run = 0; run < RUNS; ++run) {
            // The engine sorts what the click sorted: the list as it was before, the way the click did (the
            // click's order turns each time).
            NameListSheet before = NameListSheet::copyOf(bundle.sheet());
            window.push_back(clickMs(program, [&] { clickHeader(table, column); }));
            engine.push_back(engineMs([&] { before.sortRecords(column, run % 2 == 1); }));
        }
        figures.window(action, window);
        figures.engine(action, engine);
    }
    std::vector<double> pageDown;
    table.changeSelection(0);
    for (int run = 0; run < RUNS; ++run)
        pageDown.push_back(clickMs(program, [&] { pressKey(table, Qt::Key_PageDown); }));
    figures.window("page_down", pageDown);
}

void quickSearchFigures(AnsweringApplication &program, MainWindowFrame &frame, NameListSheetBundle &bundle,
                        Figures &figures, benchmark::State &state)
{
    QuickSearchPanel &panel = *frame.quickSearch();
    panel.tabs()->setCurrentIndex(QuickSearchPanel::NAME_TAB);
    panel.nameText()->setText(QStringLiteral("雪"));
    choose(panel.nameActionCombo(), u"上にもってくる");
    NameListTableModel &model = bundle.table()->getTableModel();

    std::vector<double> searches, undos, engineSearches, engineUndos;
    const std::size_t before = heapInUse();
    for (int run = 0; run < 10; ++run)
        searches.push_back(clickMs(program, [&] { panel.runButton()->click(); }));
    state.counters["undo_10_searches_MB"] = (double(heapInUse()) - double(before)) / 1e6;
    for (int run = 0; run < 10; ++run)
        undos.push_back(clickMs(program, [&] { panel.undoButton()->click(); }));
    for (int run = 0; run < RUNS; ++run) {
        engineSearches.push_back(engineMs([&] {
            model.saveUndoSnapshot();
            model.markByText(QStringLiteral("雪"), MarkCriteria::TextMode::CHARACTER_CONTAINED,
                             NameListSheet::Action::MOVE_TO_HEAD);
        }));
        engineUndos.push_back(engineMs([&] { model.undo(); }));
    }
    figures.window("quick_search", searches);
    figures.engine("quick_search", engineSearches);
    figures.window("undo", undos);
    figures.engine("undo", engineUndos);
}

void judgementFigures(AnsweringApplication &program, MainWindowFrame &frame, NameListSheetBundle &bundle,
                      Figures &figures)
{
    NameListTable &table = *bundle.table();
    QAction *judgementSheet = frame.action(Command::DetailJudgeDialog);
    std::vector<double> opens, adds;
    for (int run = 0; run < RUNS; ++run) {
        opens.push_back(clickMs(program, [&] { judgementSheet->trigger(); }));
        auto *sheet = qobject_cast<NameJudgementSheetDialog *>(frame.sheet(SheetId::NameJudgement));
        table.changeSelection(run + 1);
        settle(program);
        adds.push_back(clickMs(program, [&] { sheet->button(NameJudgementSheetDialog::ADD_SELECTED)->click(); }));
        judgementSheet->trigger();
        settle(program);
    }
    figures.window("open_judgement_sheet", opens);
    figures.window("add_to_judgement", adds);
}

void BM_ListClicksThroughWindow(benchmark::State &state)
{
    AnsweringApplication &program = startedProgram();
    MainWindowFrame &frame = *Application::getMainWindow();
    Settings::getInstance().put(SettingKey::DOUNDO, 1);
    for (auto _ : state) {
        NameListSheetBundle &bundle = filledList(frame, int(state.range(0)));
        settle(program);
        Figures figures(state);
        sortFigures(program, bundle, figures);
        quickSearchFigures(program, frame, bundle, figures, state);
        judgementFigures(program, frame, bundle, figures);
        closeLists(frame);
    }
    Settings::getInstance().resetToDefaults();
}
BENCHMARK(BM_ListClicksThroughWindow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(NameListSheet::CAPACITY)
    ->ArgName("names")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
