#pragma once

#include <QProxyStyle>

class QStyleOptionTitleBar;

// The slim title bar of a tool window, for the list windows in the main window's list area: a
// smaller caption on a lower bar, with the minimise, maximise or restore and close buttons drawn
// to the bar's height. Where the buttons sit, and everything else, is the application's style, so
// the list area finds the buttons where they are painted.
class PaletteTitleBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Draws like the application's style as it is now.
    explicit PaletteTitleBarStyle(QObject *parent);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    void drawButton(const QStyleOptionTitleBar &bar, SubControl button, QPainter *painter, const QWidget *widget) const;
};
