#pragma once

#include "sheets/list/ListSheetCloseConfirmer.h"

#include <QMdiSubWindow>
#include <functional>

class NameListTable;

// The window of one name list ("おなまえリストシート") in the main window's list area, under the
// slim title bar of a tool window: it shows the list's table with both scroll bars always there,
// and asks whether to save before it closes with names in it. Whoever builds the window tells it
// how to save its own list.
class NameListSheetFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    // Saves this window's list, asking for a file; true when the list was written.
    using SaveRequest = std::function<bool()>;

    NameListSheetFrame(const QString &title, NameListTable *table, QWidget *parent = nullptr);

    NameListTable *getTable() const { return m_table; }
    void setSaveRequest(SaveRequest request) { m_saveRequest = std::move(request); }
    bool saveOwnList() { return m_saveRequest && m_saveRequest(); }

    // Applies the list font setting to the table again.
    void refreshRenderers();
    // Appends the names of a list file to this window's list; false when it could not be read.
    bool openFile(const QString &path);

signals:
    // The window was closed for good: the user agreed, and the window and its list are going.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    NameListTable *m_table;
    ListSheetCloseConfirmer m_confirmer;
    SaveRequest m_saveRequest;
};
