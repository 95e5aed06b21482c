/*
 * Maps each name-list column to what its cells show, and supplies the painting helpers that the
 * cell delegate uses. kindOf sorts a column into a Kind. imageFor uses that Kind and the model
 * value to choose an image path, or returns empty for none. fittedText shortens text to a cell
 * width, and rowBackground picks a row colour from the highlight and the record's state.
 */
#include "sheets/list/NameListCellRenderers.h"

#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QFontMetrics>

namespace NameListCellRenderers {

Kind kindOf(NameListColumn column)
{
    // Judgement-level columns are tested before the switch, so they are icons whatever the switch
    // would say.
    if (showsJudgementLevel(column))
        return Kind::JudgementIcon;
    switch (column) {
    case NameListColumn::FAVOURITE: return Kind::CheckBox;
    case NameListColumn::YIN_YANG: return Kind::YinYangIcon;
    case NameListColumn::SCORE: return Kind::Score;
    case NameListColumn::SEX: return Kind::GenderIcon;
    case NameListColumn::COUNTING_METHOD: return Kind::CharacterFormIcon;
    // Every column not named above is drawn as text.
    default: return Kind::Text;
    }
}

QString judgementImage(int level)
{
    // Levels 0–1 share one picture, 2–4 another, and 7, 8 and 9 each have their own; 5, 6 and any
    // value outside 0–9 fall to the default.
    switch (level) {
    case 0:
    case 1: return QStringLiteral("common/listsheet/daikyou.gif");
    case 2:
    case 3:
    case 4: return QStringLiteral("common/listsheet/kyou.gif");
    case 7: return QStringLiteral("common/listsheet/chukichi.gif");
    case 8: return QStringLiteral("common/listsheet/kichi.gif");
    case 9: return QStringLiteral("common/listsheet/daikichi.gif");
    default: return QStringLiteral("common/listsheet/syoukichi.gif");
    }
}

QString imageFor(NameListColumn column, const QVariant &value)
{
    // An invalid value means no picture, so toInt is never asked to convert it.
    if (!value.isValid())
        return QString();
    switch (kindOf(column)) {
    // A value that does not convert to a number reads as 0, so it takes the level-0 picture.
    case Kind::JudgementIcon: return judgementImage(value.toInt());
    case Kind::YinYangIcon:
        // A name without a yin-yang result (code -1) shows no picture.
        switch (value.toInt()) {
        case 1: return QStringLiteral("common/listsheet/inyou_good.gif");
        case 0: return QStringLiteral("common/listsheet/inyou_bad.gif");
        default: return QString();
        }
    // Sex code 0 is a girl; every other code shows as a boy, as the sex labels do.
    case Kind::GenderIcon:
        return value.toInt() == 0 ? QStringLiteral("common/listsheet/female.gif")
                                  : QStringLiteral("common/listsheet/male.gif");
    case Kind::CharacterFormIcon:
        // Code 1 takes one picture, and any other code, including -1, takes the other.
        return value.toInt() == 1 ? QStringLiteral("common/listsheet/sinji.gif")
                                  : QStringLiteral("common/listsheet/honji.gif");
    default: return QString();
    }
}

QString fittedText(const QString &text, const QFont &font, int cellWidth)
{
    constexpr int MARGIN = 4;
    // For an 80-pixel cell, text up to 76 pixels wide is returned unchanged; longer text is cut
    // and ends in an ellipsis.
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, cellWidth - MARGIN);
}

QColor rowBackground(const NameRecord &record, bool highlighted)
{
    // Highlight beats favourite, which beats new, so a favourite that was just added shows the
    // favourite colour.
    if (highlighted)
        return UiUtil::color(AppEnvironment::ROW_HIGHLIGHT_COLOR);
    if (record.getFavourite())
        return UiUtil::color(AppEnvironment::ROW_FAVOURITE_COLOR);
    if (record.isNewName())
        return UiUtil::color(AppEnvironment::ROW_NEW_COLOR);
    return UiUtil::color(AppEnvironment::ROW_PLAIN_COLOR);
}

} // namespace NameListCellRenderers
