#pragma once

#include "list/NameListColumn.h"
#include "record/NameRecord.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

// What each column of the name-list table draws: the picture of a judgement, yin-yang, sex or
// counting-method cell, and the row's background by its state.
namespace NameListCellRenderers {

enum class Kind { CheckBox, Text, JudgementIcon, YinYangIcon, GenderIcon, CharacterFormIcon, Score };

Kind kindOf(NameListColumn column);
// The image under "images/" that an icon cell shows for the model's value; empty for other
// columns and for a value without a picture.
QString imageFor(NameListColumn column, const QVariant &value);
QString judgementImage(int level);
// The text as a cell of that width shows it: a text longer than the cell ends in an ellipsis
// rather than losing both its ends.
QString fittedText(const QString &text, const QFont &font, int cellWidth);
// Yellow while highlighted; else grey for a favourite, pink for a name a search just added, white.
QColor rowBackground(const NameRecord &record, bool highlighted);
// The faint rule under every row, and between the column headers.
inline QColor gridLineColor()
{
    return QColor(238, 238, 238);
}

} // namespace NameListCellRenderers
