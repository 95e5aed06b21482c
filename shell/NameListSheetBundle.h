#pragma once

#include "sheets/list/ListMenuServices.h"
#include "list/NameListSheet.h"

#include <QObject>
#include <QString>
#include <memory>

class KanjiDictionary;
class NameDictionary;
class NameListSheetFrame;
class NameListTable;
class NameListTableModel;
class NameSearchJob;
class QMdiSubWindow;

// One open name list: the list, its table model, the table and window that show it, the search
// job that fills it, and the file it came from or was last saved to. The bundle lives in its
// window and goes with it.
class NameListSheetBundle : public QObject
{
    Q_OBJECT

public:
    // The list is searched with the dictionaries, and read from its files with the kanji dictionary; the
    // services are those of its table's popup menu.
    NameListSheetBundle(const QString &title, const KanjiDictionary &kanji, const NameDictionary &names,
                        const ListMenuServices &menuServices);
    ~NameListSheetBundle() override;

    // The bundle of a name-list window; none for any other window.
    static NameListSheetBundle *of(const QMdiSubWindow *window);

    NameListSheet &sheet() const { return *m_sheet; }
    NameListTableModel *model() const { return m_model.get(); }
    NameSearchJob *searchJob() const { return m_searchJob.get(); }
    NameListTable *table() const { return m_table; }
    NameListSheetFrame *frame() const { return m_frame; }

    // Empty for a list never opened or saved.
    const QString &file() const { return m_file; }
    void setFile(const QString &path) { m_file = path; }

private:
    // Declared in the order of creation, so they go in reverse: the job and the model before the list.
    std::unique_ptr<NameListSheet> m_sheet;
    std::unique_ptr<NameListTableModel> m_model;
    NameListTable *m_table;
    std::unique_ptr<NameSearchJob> m_searchJob;
    NameListSheetFrame *m_frame;
    QString m_file;
};
