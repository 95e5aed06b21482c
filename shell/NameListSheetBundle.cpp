/*
 * Creates and links one list's objects: the sheet, a model over it, a table over the model, a
 * search job over the model and dictionaries, and the frame window around the table. Parenting the
 * bundle to the frame lets `of` find it from the window.
 */
#include "shell/NameListSheetBundle.h"

#include "input/search/NameSearchJob.h"
#include "sheets/list/NameListSheetFrame.h"
#include "sheets/list/NameListTable.h"
#include "listfile/NameListFileLoader.h"
#include "model/NameListTableModel.h"

// Members are built in declaration order, each from the one before.
NameListSheetBundle::NameListSheetBundle(const QString &title, const KanjiDictionary &kanji,
                                         const NameDictionary &names, const ListMenuServices &menuServices)
    : m_sheet(std::make_unique<NameListSheet>())
    , m_model(std::make_unique<NameListTableModel>(*m_sheet))
    , m_table(new NameListTable(*m_model, menuServices))
    , m_searchJob(std::make_unique<NameSearchJob>(*m_model, kanji, names))
    , m_frame(new NameListSheetFrame(title, m_table))
{
    // The loader keeps a reference to the kanji dictionary, so the dictionary must outlive the
    // model.
    m_model->setFileLoader(
        [&kanji](NameListSheet &list, const QString &path) { return NameListFileLoader::loadFile(list, path, kanji); });
    // The window deletes its table before its other children, so the table never shows a deleted model.
    setParent(m_frame);
}

NameListSheetBundle::~NameListSheetBundle() = default;

NameListSheetBundle *NameListSheetBundle::of(const QMdiSubWindow *window)
{
    // Only direct children are searched; a null window gives null.
    return window ? window->findChild<NameListSheetBundle *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
