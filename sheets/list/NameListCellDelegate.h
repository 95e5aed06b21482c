#pragma once

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class NameListTableModel;

// Draws every cell of a name-list table: the row's background by its state, the favourite check
// box, texts and scores centred in the list font, and the judgement pictures centred. Pictures are
// loaded once per name, so a paint of a full viewport only blits.
class NameListCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int FONT_STEP = 4;

    NameListCellDelegate(NameListTableModel &model, int baseFontSize, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A click on the favourite cell toggles the favourite.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // While the table's popup menu shows, its row is the one highlighted, whatever is selected; -1
    // when no menu shows.
    void setPopupRow(int row) { m_popupRow = row; }

    // Reads the NAMELIST_FONTSIZE setting again: 1 draws texts FONT_STEP points larger.
    void applyFontSize();
    const QFont &cellFont() const { return m_font; }

private:
    const QPixmap &pixmap(const QString &name) const;

    NameListTableModel &m_model;
    int m_baseFontSize;
    QFont m_font;
    int m_popupRow = -1;
    mutable QHash<QString, QPixmap> m_pixmaps;
};
