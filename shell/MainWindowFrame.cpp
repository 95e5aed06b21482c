/*
 * Builds the main window's content: a tiled background panel whose grid holds spacers, a tool bar
 * with the quick name search beside it, a horizontal splitter with the luck information panel left
 * and the list status panel right, and the status bar. The constructor builds this and sizes it to
 * the screen. It then links currentListChanged to followCurrentList, which moves the count updates
 * from one list's table to the next. The tool bar is laid out in three rows first and rearranged
 * into four when the header would not fit. The setters hand text and counts on to the panels.
 */
#include "shell/MainWindowFrame.h"

#include "ui/BackgroundImagePanel.h"
#include "shell/NameListSheetBundle.h"
#include "sheets/list/NameListTable.h"
#include "sheets/panels/LuckInfoPanel.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "sheets/list/QuickSearchPanel.h"
#include "ui/Layouts.h"
#include "ui/ScreenMetrics.h"
#include "shell/ToolbarButton.h"
#include "ui/UiUtil.h"
#include "ui/WindowFrameFit.h"
#include "env/AppEnvironment.h"

#include <QGridLayout>
#include <QMdiArea>
#include <QSplitter>

namespace {

// Below this screen height the left pane starts at 50 pixels and both spacers are hidden.
constexpr int SMALL_SCREEN_HEIGHT = 700;

// The widget has no parent; the grid it is added to takes it over.
QWidget *spacer(const QString &name)
{
    auto *panel = new QWidget;
    panel->setObjectName(name);
    panel->setFixedHeight(8);
    return panel;
}

} // namespace

MainWindowFrame::MainWindowFrame()
{
    buildContent();
    UiUtil::sizeToScreen(this);
    // For example, a 600-pixel-high, 1024-wide screen gives sizes 50 and 974; a taller screen
    // gives the left pane the info panel's preferred width.
    const int leftWidth = ScreenMetrics::getScreenHeight() < SMALL_SCREEN_HEIGHT ? 50
                                                                                 : m_luckInfoPanel->sizeHint().width();
    m_splitArea->setSizes({leftWidth, ScreenMetrics::getScreenWidth() - leftWidth});
    // Connected only after buildContent, because followCurrentList uses the quick search and the
    // status panel.
    connect(this, &MainWindow::currentListChanged, this, &MainWindowFrame::followCurrentList);
}

MainWindowFrame::~MainWindowFrame()
{
    // Runs while this window's child panels still exist; Qt deletes them after this body.
    deleteListsAndSheets();
}

void MainWindowFrame::followCurrentList(NameListSheetBundle *bundle)
{
    // Dropping the old link first means a table that is no longer current cannot overwrite the
    // counts.
    disconnect(m_countsConnection);
    m_quickSearch->setCurrentList(bundle ? bundle->model() : nullptr);
    // With no list window current, all three counts show zero.
    if (!bundle) {
        setTotalCount(0);
        setCheckedCount(0);
        setSelectedCount(0);
        return;
    }
    m_countsConnection = connect(bundle->table(), &NameListTable::countsChanged, this,
                                 [this](int total, int favourites, int selected) {
                                     setTotalCount(total);
                                     setCheckedCount(favourites);
                                     setSelectedCount(selected);
                                 });
    // Called after the connect, so counts the table reports now reach the status panel.
    bundle->table()->reportCounts();
}

void MainWindowFrame::buildContent()
{
    // A missing resource gives an empty image rather than a failure.
    const auto backImage = AppEnvironment::getResourceUrl(QStringLiteral("images/common/back.gif"));
    m_background = new BackgroundImagePanel(backImage ? QImage(*backImage) : QImage(), BackgroundImagePanel::TILE);
    m_background->setObjectName(QStringLiteral("background"));

    m_topSpacer = spacer(QStringLiteral("topSpacer"));
    m_bottomSpacer = spacer(QStringLiteral("bottomSpacer"));
    m_luckInfoPanel = new LuckInfoPanel;
    m_listStatusPanel = new NameListStatusPanel(getDesktopPane());
    m_splitArea = new QSplitter(Qt::Horizontal);
    m_splitArea->setObjectName(QStringLiteral("splitArea"));
    m_splitArea->addWidget(m_luckInfoPanel);
    m_splitArea->addWidget(m_listStatusPanel);
    // Spare width goes to the right pane, and neither pane can be dragged shut.
    m_splitArea->setStretchFactor(1, 1);
    m_splitArea->setChildrenCollapsible(false);

    auto *grid = Layouts::flush(new QGridLayout(m_background), 0);
    grid->addWidget(m_topSpacer, 0, 0, 1, 10);
    QWidget *toolbar = buildToolbar();
    m_quickSearch = new QuickSearchPanel(nullptr, *this);
    // The tool bar's usual three rows with the quick name search beside them are wider than a small screen: there
    // the buttons stand in four rows of three, each column one of the usual rows.
    const int headerWidth = toolbar->minimumSizeHint().width() + m_quickSearch->minimumSizeHint().width();
    // Both widgets must exist before this test. The header's minimum width is compared with the
    // room inside the window frame on the available screen area.
    if (headerWidth > WindowFrameFit::roomInside(this, ScreenMetrics::availableArea()).width())
        arrangeToolbar(ToolbarShape::FourRows);
    // Columns 6 to 9 of the tool-bar row belong to the quick name search.
    grid->addWidget(toolbar, 1, 0, 1, 6);
    grid->addWidget(m_quickSearch, 1, 6, 1, 4);
    // Rows: 0 top spacer, 1 tool bar and search, 2 to 9 split area, 10 bottom spacer, 11 status
    // bar.
    grid->addWidget(m_splitArea, 2, 0, 8, 10);
    grid->addWidget(m_bottomSpacer, 10, 0, 1, 10);
    grid->addWidget(statusBarPanel(), 11, 0, 1, 10);
    for (int column = 0; column < 10; ++column)
        grid->setColumnStretch(column, 1);
    // Only this row stretches, so extra height goes to the split area.
    grid->setRowStretch(2, 1);

    if (ScreenMetrics::getScreenHeight() < SMALL_SCREEN_HEIGHT) {
        m_topSpacer->hide();
        m_bottomSpacer->hide();
    }
    // The main window takes ownership of the background and everything in it.
    setCentralWidget(m_background);
}

QWidget *MainWindowFrame::buildToolbar()
{
    m_toolbarPanel = new QWidget;
    m_toolbarPanel->setObjectName(QStringLiteral("toolbar"));
    UiUtil::setBackground(m_toolbarPanel, AppEnvironment::BACKGROUND_COLOR);
    Layouts::flush(new QGridLayout(m_toolbarPanel), 0);
    for (int number = 0; number < ToolbarButton::COUNT; ++number)
        m_buttons[number] = new ToolbarButton(*this, number);
    // Three rows is the default; buildContent may switch to four.
    arrangeToolbar(ToolbarShape::ThreeRows);
    return m_toolbarPanel;
}

void MainWindowFrame::arrangeToolbar(ToolbarShape shape)
{
    // The cast holds because buildToolbar gave the panel a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(m_toolbarPanel->layout());
    for (int number = 0; number < ToolbarButton::COUNT; ++number) {
        // For example, button 6 is group 1, place 2: row 1, column 2 in three rows, or row 2,
        // column 1 in four rows.
        const int group = number / BUTTONS_PER_GROUP;
        const int place = number % BUTTONS_PER_GROUP;
        // Removing first keeps a button from holding two cells when the shape changes.
        grid->removeWidget(m_buttons[number]);
        if (shape == ToolbarShape::ThreeRows)
            grid->addWidget(m_buttons[number], group, place);
        else
            grid->addWidget(m_buttons[number], place, group);
    }
}

void MainWindowFrame::showHoverHint(const QString &text)
{
    m_luckInfoPanel->setInfoHtml(text);
}

void MainWindowFrame::setListStatusText(const QString &text)
{
    m_listStatusPanel->setListStatusText(text);
}

void MainWindowFrame::setTotalCount(int n)
{
    m_listStatusPanel->setTotalCount(n);
}

void MainWindowFrame::setCheckedCount(int n)
{
    m_listStatusPanel->setCheckedCount(n);
}

void MainWindowFrame::setSelectedCount(int n)
{
    m_listStatusPanel->setSelectedCount(n);
}
