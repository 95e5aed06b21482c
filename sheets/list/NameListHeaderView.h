#pragma once

#include <QHash>
#include <QHeaderView>
#include <QPixmap>

// The column headers of a name-list table: each shows the model's header picture on white,
// explains its column in the hover information panel while the pointer is over it, and a click
// asks for a sort by that column. Columns cannot be moved.
class NameListHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit NameListHeaderView(QWidget *parent = nullptr);

    // The picture of a column's header, for its width.
    QPixmap headerPixmap(int section) const;

signals:
    // The column under the pointer changed: its explanation, or the blank hint on leaving.
    void hoverHintChanged(const QString &html);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    bool viewportEvent(QEvent *event) override;

private:
    int m_hoveredSection = -1;
    mutable QHash<int, QPixmap> m_pixmaps;
};
