#pragma once

#include "model/NameListTableModel.h"
#include "search/NameSearchEngine.h"

#include <QObject>

// The search engine of one open name list: it searches into the list of its table model and keeps
// the model busy for the run, so the table is told about the run's names once, at the end.
class NameSearchJob : public QObject, public NameSearchEngine
{
    Q_OBJECT

public:
    explicit NameSearchJob(NameListTableModel &tableModel, const KanjiDictionary &kanji, const NameDictionary &names,
                           QObject *parent = nullptr);

    NameListTableModel &tableModel() const { return m_tableModel; }

    // The model is busy during the run and no longer afterwards, whatever the outcome.
    ResultCode run() override;

signals:
    // A run added names while the AUTO_INPUT_DIALOG setting is on: the naming sheet closes itself,
    // shows its tip and updates the sheet menu. Sent after the table has been told about the names.
    void namingSheetCloseRequested();

private:
    NameListTableModel &m_tableModel;
};
