#pragma once

#include "search/SearchConditions.h"

#include <QString>

class KanjiDictionary;
class NameDictionary;
class NameListTableModel;
class NameSearchJob;
class QPushButton;
class SheetHost;

// What a search needs of the sheet it is started from: the checked input and its conditions, the
// list to fill, the host that opens a list, a tip or the kanji dictionary sheet, and the look of a
// run. The naming sheet implements it, so the search side never includes the sheet.
class SearchSheet
{
public:
    // The check before a search; on false lastError() holds the message to show.
    virtual bool validateInput() = 0;
    virtual const QString &lastError() const = 0;
    virtual SearchConditions conditions() const = 0;

    // The current list's search job; none until a list is current.
    virtual NameSearchJob *searchJob() const = 0;
    // None clears the current list, and the next search asks for a new one.
    virtual void setCurrentList(NameListTableModel *model, NameSearchJob *job) = 0;

    virtual SheetHost &host() const = 0;
    virtual const KanjiDictionary &kanjiDictionary() const = 0;
    virtual const NameDictionary &nameDictionary() const = 0;

    // The one button a running search still takes input from.
    virtual QPushButton *stopButton() const = 0;
    // A run has started (only the stop button offered, the wait cursor) or ended (the look before it).
    virtual void showSearchRunning(bool running) = 0;

protected:
    ~SearchSheet() = default;
};
