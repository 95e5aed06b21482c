#include "ui/SettingOptionPanel.h"

#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const ChoiceList THREE{{QStringLiteral("する"), 1}, {QStringLiteral("しない"), 0}, {QStringLiteral("たまに"), 2}};

TEST(SettingOptionPanel, StartsWithTheFirstChoiceAndReadsValuesNotCaptions)
{
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::Selector);
    EXPECT_EQ(panel.label()->text(), u"表示"_qs);
    ASSERT_EQ(panel.buttons().size(), 3);
    EXPECT_EQ(panel.buttons()[1]->text(), u"しない"_qs);
    EXPECT_EQ(panel.getSelectedIndex(), 0);
    EXPECT_EQ(panel.getSelectedValue(), QVariant(1));

    panel.selectValue(2);
    EXPECT_EQ(panel.getSelectedIndex(), 2);
    panel.selectValue(7);
    EXPECT_EQ(panel.getSelectedIndex(), 2);
    panel.setSelectedIndex(1);
    EXPECT_EQ(panel.getSelectedValue(), QVariant(0));

    panel.clearSelection();
    EXPECT_EQ(panel.getSelectedIndex(), -1);
    EXPECT_FALSE(panel.getSelectedValue().isValid());
}

TEST(SettingOptionPanel, OnlyOneButtonIsOnAtATime)
{
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::Selector);
    panel.show();
    QTest::mouseClick(panel.buttons()[2], Qt::LeftButton);
    EXPECT_TRUE(panel.buttons()[2]->isChecked());
    EXPECT_FALSE(panel.buttons()[0]->isChecked());
    EXPECT_EQ(panel.getSelectedValue(), QVariant(2));
}

TEST(SettingOptionPanel, ClickSelectedRunsTheButtonsListenersOnlyWithASelection)
{
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::Selector);
    panel.setSelectedIndex(1);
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
    SettingOptionPanel panel(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::Selector);
    panel.setEnabled(false);
    for (const QRadioButton *button : panel.buttons())
        EXPECT_FALSE(button->isEnabled());
    panel.setEnabled(true);
    for (const QRadioButton *button : panel.buttons())
        EXPECT_TRUE(button->isEnabled());
}

TEST(SettingOptionPanel, LaysTheButtonsBesideOrBelowTheCaption)
{
    SettingOptionPanel beside(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::Selector,
                              LayoutMode::SideBySide);
    SettingOptionPanel below(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::Selector,
                             LayoutMode::Below);
    for (SettingOptionPanel *panel : {&beside, &below}) {
        panel->show();
        panel->adjustSize();
    }
    const auto &b = beside.buttons();
    EXPECT_GT(b[0]->x(), beside.label()->x());
    EXPECT_GT(b[2]->x(), b[1]->x());
    EXPECT_EQ(b[2]->y(), b[0]->y());
    const auto &d = below.buttons();
    EXPECT_GT(d[0]->y(), below.label()->y());
    EXPECT_GT(d[2]->y(), d[1]->y());
    EXPECT_EQ(d[2]->x(), d[0]->x());
}

TEST(SettingOptionPanel, ASettingsRowIsUnboxedInTheSmallerFont)
{
    SettingOptionPanel row(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::SettingsRow);
    SettingOptionPanel selector(QStringLiteral("表示"), THREE, QString(), SettingOptionPanel::Style::Selector);
    EXPECT_EQ(row.fontSize(), 12);
    EXPECT_EQ(row.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(selector.fontSize(), 15);
    EXPECT_EQ(selector.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(selector.buttons()[0]->font().pointSize(), 15);
}

} // namespace
