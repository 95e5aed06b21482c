/*
 * Checks that StatusProgressBar stays blank until it has a value above zero. Unset or at 0 it
 * shows no text and no blue chunk; once under way it shows a percentage and the chunk. Each case
 * paints a fresh 150 by 24 bar whose highlight is set to pure blue, then inspects the colours in
 * its grab.
 */
#include "sheets/panels/StatusProgressBar.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Gives every bar the same size before the grab, so the pictures can be compared.
QImage pictureOf(StatusProgressBar &bar)
{
    bar.resize(150, 24);
    return bar.grab().toImage();
}

// Collects the distinct colours in the picture, in no particular order.
QSet<QRgb> coloursOf(const QImage &picture)
{
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

// The bar's chunk is drawn in shades of its blue highlight.
bool hasBlue(const QImage &picture)
{
    for (const QRgb colour : coloursOf(picture)) {
        // Strong blue with little red and green counts as the blue highlight, allowing for the
        // shading used to draw the chunk.
        if (qBlue(colour) > 200 && qRed(colour) < 80 && qGreen(colour) < 80)
            return true;
    }
    return false;
}

} // namespace

TEST(StatusProgressBar, ShowsNeitherTextNorChunkUntilProgressArrives)
{
    const struct
    {
        const char *name;
        int value;
        bool idle;
        const char *text;
    } cases[] = {
        {"never set", -1, true, ""},
        {"a run starting", 0, true, ""},
        {"under way", 40, false, "40%"},
        {"finished", 100, false, "100%"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StatusProgressBar bar;
        bar.setRange(0, 100);
        QPalette blue = bar.palette();
        blue.setColor(QPalette::Highlight, QColor(0, 0, 255));
        bar.setPalette(blue);
        // A value of -1 in the table means setValue is never called.
        if (c.value >= 0)
            bar.setValue(c.value);
        EXPECT_EQ(bar.text(), QString::fromLatin1(c.text));
        const QImage picture = pictureOf(bar);
        EXPECT_EQ(hasBlue(picture), !c.idle);
        // Idle, the bar is one flat trough inside a thin edge: no text, no sunken field.
        if (c.idle) {
            // An idle bar paints exactly two colours: the trough and its edge.
            EXPECT_EQ(coloursOf(picture).size(), 2);
        }
    }
}
