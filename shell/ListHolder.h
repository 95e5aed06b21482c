#pragma once

#include "sheets/list/NameListSheetFrame.h"

#include <QList>
#include <QPointer>

// Every name-list window the main window opened, closed ones included: new windows are numbered by
// how many there have been, so a number is never given twice.
class ListHolder
{
public:
    void add(NameListSheetFrame *frame) { m_frames.append(frame); }
    int size() const { return int(m_frames.size()); }

private:
    QList<QPointer<NameListSheetFrame>> m_frames;
};
