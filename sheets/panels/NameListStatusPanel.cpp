/*
 * Lays out the name-list status panel on one grid: row 0 holds the header and three counters, each
 * a number with its icon at the right; row 1 holds the status line across all four columns; rows 2
 * to 11 hold the list area, which takes the extra height. The setters store padded text in the
 * labels, and the getters read that padded text back.
 */
#include "sheets/panels/NameListStatusPanel.h"

#include "ui/ElidedLabel.h"
#include "ui/Layouts.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Room between the counters and the status line and the window's right edge.
constexpr int RIGHT_MARGIN = 8;
// Room between the status line and the divider at its left.
constexpr int STATUS_INDENT = 4;

// A count shown as its number with an icon to its right; the number label is returned.
QLabel *addCountLabel(QGridLayout *grid, int column, const QString &image, const QString &name)
{
    auto *cell = new QWidget;
    // Keeps a counter's column at least 50 pixels wide even while its number is short.
    cell->setMinimumWidth(50);
    auto *row = Layouts::flush(new QHBoxLayout(cell), 2);
    // The stretch pushes the number and icon to the cell's right edge.
    row->addStretch();
    auto *number = new QLabel;
    number->setObjectName(name);
    number->setTextFormat(Qt::PlainText);
    row->addWidget(number, 0, Qt::AlignVCenter);
    const QIcon icon = UiUtil::getIcon(cell, image);
    if (!icon.isNull()) {
        auto *picture = new QLabel;
        // When the icon lists no sizes, value(0) yields a default, invalid QSize.
        const QSize size = icon.availableSizes().value(0);
        picture->setPixmap(icon.pixmap(size));
        row->addWidget(picture, 0, Qt::AlignVCenter);
    }
    grid->addWidget(cell, 0, column, Qt::AlignBottom | Qt::AlignRight);
    return number;
}

} // namespace

NameListStatusPanel::NameListStatusPanel(QWidget *listArea, QWidget *parent)
    : QWidget(parent)
    , m_headerLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("listStatusPanel"));
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, RIGHT_MARGIN, 0);
    grid->setSpacing(0);

    m_headerLabel->setObjectName(QStringLiteral("header"));
    m_headerLabel->setMinimumWidth(150);
    // On screens under 700 pixels high the header is hidden; the status line below still spans its
    // column.
    m_headerLabel->setVisible(ScreenMetrics::getScreenHeight() >= 700);
    grid->addWidget(m_headerLabel, 0, 0, Qt::AlignBottom | Qt::AlignLeft);

    m_totalLabel = addCountLabel(grid, 1, QStringLiteral("common/listsheet/namelist_total.gif"),
                                 QStringLiteral("total"));
    m_checkedLabel = addCountLabel(grid, 2, QStringLiteral("common/listsheet/namelist_checked.gif"),
                                   QStringLiteral("checked"));
    m_selectedLabel = addCountLabel(grid, 3, QStringLiteral("common/listsheet/namelist_selected.gif"),
                                    QStringLiteral("selected"));

    // The status line runs under the empty header too, so that a long text has room; what still does not
    // fit ends in "…", and the counters above never move with it.
    m_statusLabel = new ElidedLabel;
    m_statusLabel->setObjectName(QStringLiteral("status"));
    m_statusLabel->setIndent(STATUS_INDENT);
    grid->addWidget(m_statusLabel, 1, 0, 1, 4, Qt::AlignBottom);

    grid->addWidget(listArea, 2, 0, 10, 4);
    // Only column 0 stretches, so the counters keep their natural width at the right.
    grid->setColumnStretch(0, 4);
    // Equal stretches on rows 2 to 11 give all extra height to the list area, while rows 0 and 1
    // keep their natural height.
    for (int row = 2; row < 12; ++row)
        grid->setRowStretch(row, 1);

    setTotalCount(0);
    setCheckedCount(0);
    setSelectedCount(0);
}

QString NameListStatusPanel::formatCount(int n)
{
    // Example: 42 becomes four spaces and "42"; 1234567 stays seven characters, because
    // rightJustified does not truncate by default.
    return QString::number(n).rightJustified(COUNT_WIDTH, u' ');
}

QString NameListStatusPanel::formatStatusText(const QString &text)
{
    return text.rightJustified(STATUS_WIDTH, u' ');
}

void NameListStatusPanel::setTotalCount(int n)
{
    m_totalLabel->setText(formatCount(n));
}

void NameListStatusPanel::setCheckedCount(int n)
{
    m_checkedLabel->setText(formatCount(n));
}

void NameListStatusPanel::setSelectedCount(int n)
{
    m_selectedLabel->setText(formatCount(n));
}

void NameListStatusPanel::setListStatusText(const QString &text)
{
    // The label keeps the padded text whole and shows only the part that fits the line's width.
    m_statusLabel->setFullText(formatStatusText(text));
}

QString NameListStatusPanel::totalText() const
{
    return m_totalLabel->text();
}

QString NameListStatusPanel::checkedText() const
{
    return m_checkedLabel->text();
}

QString NameListStatusPanel::selectedText() const
{
    return m_selectedLabel->text();
}

QString NameListStatusPanel::statusText() const
{
    return m_statusLabel->fullText();
}

QString NameListStatusPanel::shownStatusText() const
{
    // This may be shorter than statusText() when the line is too narrow for the padded text.
    return m_statusLabel->text();
}
