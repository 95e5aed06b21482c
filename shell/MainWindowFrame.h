#pragma once

#include "shell/MainWindow.h"

#include <array>

class BackgroundImagePanel;
class LuckInfoPanel;
class NameListStatusPanel;
class QSplitter;
class QuickSearchPanel;
class ToolbarButton;

// The main window as start-up builds it: the tool bar of twelve buttons over a split area with the
// hover information panel on the left and the list status panel with the list area on the right,
// and the status bar at the bottom.
class MainWindowFrame final : public MainWindow
{
    Q_OBJECT

public:
    MainWindowFrame();
    ~MainWindowFrame() override;

    QWidget *toolbarPanel() const { return m_toolbarPanel; }
    ToolbarButton *toolbarButton(int number) const { return m_buttons[number]; }
    QWidget *topSpacer() const { return m_topSpacer; }
    QWidget *bottomSpacer() const { return m_bottomSpacer; }
    QSplitter *splitArea() const { return m_splitArea; }
    LuckInfoPanel *luckInfoPanel() const { return m_luckInfoPanel; }
    NameListStatusPanel *listStatusPanel() const { return m_listStatusPanel; }
    QuickSearchPanel *quickSearch() const { return m_quickSearch; }

    void showHoverHint(const QString &html) override;
    void setListStatusText(const QString &text);
    void setTotalCount(int n);
    void setCheckedCount(int n);
    void setSelectedCount(int n);

private:
    // The tool bar's buttons in three rows of four (new, open, save, print / easy naming, naming, clear, settings /
    // simple judgement, name judgement, kanji dictionary, help), or in four rows of three where each column holds
    // one of those rows.
    enum class ToolbarShape { ThreeRows, FourRows };
    static constexpr int BUTTONS_PER_GROUP = 4;

    void buildContent();
    // The list status panel counts the current list's names.
    void followCurrentList(NameListSheetBundle *bundle);
    QWidget *buildToolbar();
    void arrangeToolbar(ToolbarShape shape);

    BackgroundImagePanel *m_background = nullptr;
    QWidget *m_toolbarPanel = nullptr;
    std::array<ToolbarButton *, 12> m_buttons{};
    QWidget *m_topSpacer = nullptr;
    QWidget *m_bottomSpacer = nullptr;
    QSplitter *m_splitArea = nullptr;
    LuckInfoPanel *m_luckInfoPanel = nullptr;
    NameListStatusPanel *m_listStatusPanel = nullptr;
    QuickSearchPanel *m_quickSearch = nullptr;
    QMetaObject::Connection m_countsConnection;
};
