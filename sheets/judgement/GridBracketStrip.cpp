/*
 * Keeps a list of brackets, worked out by placeName from where the name lies in the columns, and
 * paints them on request. Each bracket is a bar with a tick at each end, spanning from its first
 * to its last column, with its caption centred below. The brackets stack in three rows, so ones
 * that overlap, such as 人格 across the family/given boundary, do not collide.
 */
#include "sheets/judgement/GridBracketStrip.h"

#include "ui/UiUtil.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int ROWS = 3;
constexpr int TICK = 5;

} // namespace

GridBracketStrip::GridBracketStrip(const std::array<QWidget *, COLUMN_COUNT> &columns, QWidget *parent)
    : QWidget(parent)
    , m_columns(columns)
{
    setFont(UiUtil::applicationFont(10));
    setAttribute(Qt::WA_TranslucentBackground);
}

void GridBracketStrip::placeName(int lead, int familyCount, int givenCount, const std::array<QString, 5> &gridTexts)
{
    const auto caption = [&](int grid, const QString &name) {
        // A grid with no text gets its bare name; otherwise the number follows after a space, so
        // 天格 with "23" becomes "天格 23".
        return gridTexts[std::size_t(grid)].isEmpty() ? name : name + u' ' + gridTexts[std::size_t(grid)];
    };
    m_brackets.clear();
    // With lead 2, two family characters and two given characters, firstGiven is 4 and end is 6.
    // 天格 spans 2–3 and 地格 4–5 on row 0, 人格 spans 3–4 on row 1, and 総格/外格 spans 2–5 on row 2. Spans
    // are clipped at the last column, and a name with no family part or no given part gets no 人格.
    const int firstGiven = lead + familyCount;
    const int end = std::min(COLUMN_COUNT, firstGiven + givenCount);
    if (familyCount > 0)
        m_brackets.push_back({0, lead, std::min(firstGiven, COLUMN_COUNT) - 1, caption(0, QStringLiteral("天格"))});
    if (end > firstGiven)
        m_brackets.push_back({0, firstGiven, end - 1, caption(2, QStringLiteral("地格"))});
    if (familyCount > 0 && end > firstGiven)
        m_brackets.push_back({1, firstGiven - 1, firstGiven, caption(1, QStringLiteral("人格"))});
    if (end > lead)
        m_brackets.push_back(
            {2, lead, end - 1,
             caption(4, QStringLiteral("総格")) + QStringLiteral("　") + caption(3, QStringLiteral("外格"))});
    update();
}

int GridBracketStrip::rowHeight() const
{
    return fontMetrics().height() + TICK + 4;
}

QSize GridBracketStrip::sizeHint() const
{
    // The nominal width is 20 pixels per column, and the height is three bracket rows.
    return {COLUMN_COUNT * 20, ROWS * rowHeight()};
}

void GridBracketStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x99, 0x4C, 0x00), 1.5));
    const QFontMetrics metrics = fontMetrics();
    for (const Bracket &bracket : m_brackets) {
        const QWidget *first = m_columns[std::size_t(bracket.firstColumn)];
        const QWidget *last = m_columns[std::size_t(bracket.lastColumn)];
        // Positions pass through global coordinates, so the columns need not be children of this
        // widget. Each end is pulled in by 4 pixels so that neighbouring brackets leave a gap.
        const int left = mapFromGlobal(first->mapToGlobal(QPoint(0, 0))).x() + 4;
        const int right = mapFromGlobal(last->mapToGlobal(QPoint(last->width(), 0))).x() - 4;
        const int top = bracket.row * rowHeight() + 2;
        painter.drawLine(left, top, left, top + TICK);
        painter.drawLine(right, top, right, top + TICK);
        painter.drawLine(left, top + TICK, right, top + TICK);
        const int textWidth = metrics.horizontalAdvance(bracket.caption);
        const int centre = (left + right) / 2;
        painter.drawText(QRect(centre - textWidth / 2 - 2, top + TICK + 1, textWidth + 4, metrics.height()),
                         Qt::AlignCenter, bracket.caption);
    }
}
