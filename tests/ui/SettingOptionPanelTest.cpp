/*
 * Tests SettingOptionPanel, a caption followed by one radio button per choice, built here against
 * a RecordingSheetHost. The tests read and set the selection both by index and by value, and check
 * that one button is on at a time and that clickSelected and enabling pass to the buttons. They
 * also cover the two layouts, the look of the two styles against a coloured background, and
 * caption widths that wrap the caption and line the choices up in columns.
 */
#include "ui/SettingOptionPanel.h"
#include "support/RecordingSheetHost.h"
#include "ui/UiUtil.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The values differ from the positions (1, 0 and 2), so a value read by mistake as an index shows.
const ChoiceList THREE{{QStringLiteral("する"), 1}, {QStringLiteral("しない"), 0}, {QStringLiteral("たまに"), 2}};

TEST(SettingOptionPanel, StartsWithTheFirstChoiceAndReadsValuesNotCaptions)
{
    RecordingSheetHost host;
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), host, SettingOptionPanel::Style::Selector);
    EXPECT_EQ(panel.label()->text(), QStringLiteral("表示"));
    ASSERT_EQ(panel.buttons().size(), 3);
    EXPECT_EQ(panel.buttons()[1]->text(), QStringLiteral("しない"));
    // With nothing chosen yet, the first choice is on: index 0, value 1.
    EXPECT_EQ(panel.getSelectedIndex(), 0);
    EXPECT_EQ(panel.getSelectedValue(), QVariant(1));

    panel.selectValue(2);
    EXPECT_EQ(panel.getSelectedIndex(), 2);
    // A value that no choice holds leaves the selection as it was.
    panel.selectValue(7);
    EXPECT_EQ(panel.getSelectedIndex(), 2);
    panel.setSelectedIndex(1);
    EXPECT_EQ(panel.getSelectedValue(), QVariant(0));

    // Cleared, the index is -1 and the value is an invalid QVariant.
    panel.clearSelection();
    EXPECT_EQ(panel.getSelectedIndex(), -1);
    EXPECT_FALSE(panel.getSelectedValue().isValid());
}

TEST(SettingOptionPanel, OnlyOneButtonIsOnAtATime)
{
    RecordingSheetHost host;
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), host, SettingOptionPanel::Style::Selector);
    panel.show();
    QTest::mouseClick(panel.buttons()[2], Qt::LeftButton);
    EXPECT_TRUE(panel.buttons()[2]->isChecked());
    EXPECT_FALSE(panel.buttons()[0]->isChecked());
    EXPECT_EQ(panel.getSelectedValue(), QVariant(2));
}

TEST(SettingOptionPanel, ClickSelectedRunsTheButtonsListenersOnlyWithASelection)
{
    RecordingSheetHost host;
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), host, SettingOptionPanel::Style::Selector);
    panel.setSelectedIndex(1);
    // Counts clicked signals from the selected button; with no selection, clickSelected must add
    // none, so the count stays 1.
    QSignalSpy clicked(panel.buttons()[1], &QAbstractButton::clicked);
    panel.clickSelected();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(panel.getSelectedIndex(), 1);
    panel.clearSelection();
    panel.clickSelected();
    EXPECT_EQ(clicked.count(), 1);
}

TEST(SettingOptionPanel, DisablingThePanelDisablesEveryButton)
{
    RecordingSheetHost host;
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), host, SettingOptionPanel::Style::Selector);
    panel.setEnabled(false);
    for (const QRadioButton *button : panel.buttons())
        EXPECT_FALSE(button->isEnabled());
    panel.setEnabled(true);
    for (const QRadioButton *button : panel.buttons())
        EXPECT_TRUE(button->isEnabled());
}

TEST(SettingOptionPanel, LaysTheButtonsBesideOrBelowTheCaption)
{
    RecordingSheetHost host;
    SettingOptionPanel beside(QStringLiteral("表示"), THREE, QString(), host, SettingOptionPanel::Style::Selector,
                              LayoutMode::SideBySide);
    SettingOptionPanel below(QStringLiteral("表示"), THREE, QString(), host, SettingOptionPanel::Style::Selector,
                             LayoutMode::Below);
    // Shown and adjusted so the layout has placed the buttons before their positions are compared.
    for (SettingOptionPanel *panel : {&beside, &below}) {
        panel->show();
        panel->adjustSize();
    }
    // Beside the caption, the buttons lie to its right in one row; below it, they lie under it in
    // one column.
    const auto &b = beside.buttons();
    EXPECT_GT(b[0]->x(), beside.label()->x());
    EXPECT_GT(b[2]->x(), b[1]->x());
    EXPECT_EQ(b[2]->y(), b[0]->y());
    const auto &d = below.buttons();
    EXPECT_GT(d[0]->y(), below.label()->y());
    EXPECT_GT(d[2]->y(), d[1]->y());
    EXPECT_EQ(d[2]->x(), d[0]->x());
}

// Both kinds let what lies behind them show through; a settings row stands in a grey outline a little inside its
// edge and reads in the environment's Mincho face, a selector stands in no outline and reads in the face of the
// condition captions it stands among.
TEST(SettingOptionPanel, ASettingsRowIsOutlinedInMinchoASelectorIsNotAndBothAreSeeThrough)
{
    RecordingSheetHost host;
    QWidget behind;
    // QColor(40, 90, 200) is named #285ac8, the colour looked for wherever a panel must let what
    // lies behind it through.
    behind.setAutoFillBackground(true);
    QPalette blue = behind.palette();
    blue.setColor(QPalette::Window, QColor(40, 90, 200));
    behind.setPalette(blue);
    auto *row = new SettingOptionPanel(QStringLiteral("表示"), THREE, QString(), host,
                                       SettingOptionPanel::Style::SettingsRow);
    auto *selector = new SettingOptionPanel(QStringLiteral("表示"), THREE, QString(), host,
                                            SettingOptionPanel::Style::Selector);
    auto *column = new QVBoxLayout(&behind);
    column->addWidget(row);
    column->addWidget(selector);
    behind.show();
    // grab renders the background with both panels into one picture, so the colours are read as
    // they are composited.
    const QImage picture = behind.grab().toImage();

    // The selector's face is whatever the application font at 15 points resolves to on this
    // system.
    const struct
    {
        SettingOptionPanel *panel;
        bool outlined;
        int pointSize;
        QString family;
    } panels[] = {{row, true, 12, QStringLiteral("IPAMincho")},
                  {selector, false, 15, QFontInfo(UiUtil::applicationFont(15)).family()}};
    for (const auto &each : panels) {
        SCOPED_TRACE(each.pointSize);
        const QRect area = each.panel->geometry();
        // An outlined row shows grey #c4c4c4 at the sampled spots; a selector shows the blue
        // behind it there as well.
        const QString edgeColour = each.outlined ? QStringLiteral("#c4c4c4") : QStringLiteral("#285ac8");
        const auto colourAt = [&](int x, int y) { return picture.pixelColor(x, y).name(); };
        // Two pixels in from each edge: half way along the top and the bottom, above the caption on the sides.
        EXPECT_EQ(colourAt(area.left() + 2, area.top() + 3), edgeColour);
        EXPECT_EQ(colourAt(area.right() - 2, area.top() + 3), edgeColour);
        EXPECT_EQ(colourAt(area.center().x(), area.top() + 2), edgeColour);
        EXPECT_EQ(colourAt(area.center().x(), area.bottom() - 2), edgeColour);
        // The panel's edge and the room right of its buttons show the colour behind it.
        EXPECT_EQ(colourAt(area.left(), area.top()), QStringLiteral("#285ac8"));
        // Five pixels in from the right, at mid height, lies the room right of the buttons.
        EXPECT_EQ(colourAt(area.right() - 5, area.center().y()), QStringLiteral("#285ac8"));
        for (const QWidget *text :
             {static_cast<QWidget *>(each.panel->label()), static_cast<QWidget *>(each.panel->buttons()[0])}) {
            // QFontInfo reports the face actually in use, so an unavailable face would not pass as
            // the one asked for.
            EXPECT_EQ(QFontInfo(text->font()).family(), each.family);
            EXPECT_EQ(text->font().pointSize(), each.pointSize);
        }
    }
}

// A caption wraps at the caption width and takes the height of all its lines, also when the width changes again;
// every choice takes the choice width, so rows given the same widths stand in columns.
TEST(SettingOptionPanel, CaptionWidthsWrapTheCaptionAndLineUpTheChoices)
{
    RecordingSheetHost host;
    const QString longCaption = QStringLiteral("おなまえリストシートを閉じる時に保存確認をする");
    QWidget sheet;
    auto *column = new QVBoxLayout(&sheet);
    auto *longRow = new SettingOptionPanel(longCaption, {{QStringLiteral("する"), 1}, {QStringLiteral("しない"), 0}},
                                           QString(), host, SettingOptionPanel::Style::SettingsRow);
    auto *shortRow = new SettingOptionPanel(QStringLiteral("モード"),
                                            {{QStringLiteral("エキスパート"), 1}, {QStringLiteral("ビギナー"), 0}},
                                            QString(), host, SettingOptionPanel::Style::SettingsRow);
    column->addWidget(longRow);
    column->addWidget(shortRow);
    sheet.show();

    const QFontMetrics metrics(longRow->label()->font());
    // Going from 200 to 400 and back to 200 checks that the caption rewraps when it widens and
    // again when it narrows.
    for (const int width : {200, 400, 200}) {
        SCOPED_TRACE(width);
        for (SettingOptionPanel *row : {longRow, shortRow})
            row->setCaptionWidths(width, 100);
        // Resizing to the hint and flushing the posted layout requests applies the new widths
        // before any geometry is read.
        sheet.resize(sheet.sizeHint());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        const QLabel *caption = longRow->label();
        // The height the caption's words need when wrapped at this width, measured with the
        // label's own font.
        const int linesHigh = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, longCaption).height();
        EXPECT_EQ(caption->width(), width);
        EXPECT_GE(caption->height(), linesHigh);
        // One line at the wider width: the row is no taller than its lines need.
        EXPECT_EQ(linesHigh > metrics.height(), width == 200);
        // The caption may be taller than its lines, but by less than one more line.
        EXPECT_LT(caption->height(), linesHigh + metrics.height());
        for (int choice = 0; choice < 2; ++choice) {
            const QWidget *upper = longRow->buttons()[choice];
            const QWidget *lower = shortRow->buttons()[choice];
            // Each choice starts at the same x in both rows, though the captions differ in length.
            EXPECT_EQ(upper->mapTo(&sheet, QPoint()).x(), lower->mapTo(&sheet, QPoint()).x());
        }
        // The choice width is 100, so the second button starts at least 100 pixels after the
        // first.
        EXPECT_GE(longRow->buttons()[1]->x() - longRow->buttons()[0]->x(), 100);
    }
}

} // namespace
