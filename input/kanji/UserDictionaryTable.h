#pragma once

#include <QFont>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

class SheetHost;
class UserDictionaryTableModel;
class UserKanjiEntry;

// Draws the text cells of the kanji table: the row colour says whether the character is a search
// target, and the font follows the large-font setting of the kanji dictionary sheet.
class UserDictionaryCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit UserDictionaryCellRenderer(const QFont &baseFont, QObject *parent = nullptr);

    // Re-reads USERJISYO_FONTSIZE: 1 means 4 points larger than the font the table started with.
    void applyFontSize();
    const QFont &cellFont() const { return m_font; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QFont m_baseFont;
    QFont m_font;
};

// The header of the kanji table: every column shows its picture; a click sorts by the column and the
// pointer over a column shows what the click does.
class UserDictionaryHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit UserDictionaryHeader(SheetHost &host, QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    void sortRequested(int column);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showColumnHint(int column);

    SheetHost &m_host;
    int m_hovered = -1;
};

// The table of the kanji dictionary sheet: one row selected at a time, 30-pixel rows, grid lines in
// the table grid colour, a narrow check-box column first.
class UserDictionaryTable : public QTableView
{
    Q_OBJECT

public:
    UserDictionaryTable(UserDictionaryTableModel *model, SheetHost &host, QWidget *parent = nullptr);

    UserDictionaryTableModel *dictionaryModel() const { return m_model; }
    // The entry of the first selected row; none when no row is selected.
    UserKanjiEntry *selectedEntry() const;
    void refreshRenderers();
    UserDictionaryCellRenderer *renderer() const { return m_renderer; }

private:
    UserDictionaryTableModel *m_model;
    UserDictionaryCellRenderer *m_renderer;
};
