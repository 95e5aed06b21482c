#pragma once

#include <QWidget>

class ElidedLabel;
class QLabel;

// The counters of the current name list (names, favourites, selected row), the status line under
// them and, below both, the area in which the name-list windows open.
class NameListStatusPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int STATUS_WIDTH = 41;
    static constexpr int COUNT_WIDTH = 6;

    explicit NameListStatusPanel(QWidget *listArea, QWidget *parent = nullptr);

    void setTotalCount(int n);
    void setCheckedCount(int n);
    void setSelectedCount(int n);
    void setListStatusText(const QString &text);

    QString totalText() const;
    QString checkedText() const;
    QString selectedText() const;
    QString statusText() const;
    // The part of the status text that fits the line.
    QString shownStatusText() const;

    // Filled on the left with spaces to six characters; longer numbers stay whole.
    static QString formatCount(int n);
    // Filled on the left with spaces to 41 characters; longer texts stay whole.
    static QString formatStatusText(const QString &text);

private:
    QLabel *m_headerLabel;
    QLabel *m_totalLabel;
    QLabel *m_checkedLabel;
    QLabel *m_selectedLabel;
    ElidedLabel *m_statusLabel;
};
