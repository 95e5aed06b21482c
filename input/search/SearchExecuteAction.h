#pragma once

#include <QObject>

class SearchSheet;

// The search of a sheet (the naming sheet): checks the input, runs the current list's search job with the sheet's
// conditions, and turns the result into advice. The run keeps the window alive and stoppable.
class SearchExecuteAction : public QObject
{
    Q_OBJECT

public:
    SearchExecuteAction(SearchSheet &sheet, QObject *parent);

    // The search button: only the stop button is offered while the search runs.
    void actionPerformed();
    void executeSearch();
    bool isRunning() const { return m_running; }

private:
    SearchSheet &m_sheet;
    bool m_running = false;
};

// The stop button: asks the running search to stop before its next candidate.
class EasySheetResetAction : public QObject
{
    Q_OBJECT

public:
    EasySheetResetAction(SearchSheet &sheet, QObject *parent);

    void actionPerformed();

private:
    SearchSheet &m_sheet;
};
