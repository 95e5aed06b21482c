#pragma once

#include <QProgressBar>

// The progress bar of the main window's status line. While nothing reports progress (the value
// at its minimum or reset) it draws a flat, text-free trough, so it does not read as an empty input
// field; the first value above the minimum brings the ordinary bar with its percentage. The size
// never changes between the two, so the status line stays put when a search starts.
class StatusProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit StatusProgressBar(QWidget *parent = nullptr);

    bool isIdle() const { return value() <= minimum(); }
    QString text() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
