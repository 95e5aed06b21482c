/*
 * Keeps the name judgement sheet: a column of buttons beside a tabbed pane whose tab 0 is always
 * the sample help page and whose later tabs each hold one NameDetailPanel for a record. Names come
 * from a drop, from the active list's favourites or from its selected row; each add first checks
 * for an existing page of the same record, so no record gets two pages. The report buttons collect
 * records from the pages and pass them to the report exporter. The delete, move and help commands
 * never remove tab 0, and the tab scans start at 1 so the help page is never treated as a name.
 */
#include "sheets/judgement/NameJudgementSheetDialog.h"

#include "sheets/judgement/JudgementTabbedPane.h"
#include "sheets/judgement/NameDetailPanel.h"
#include "sheets/judgement/NameDropButton.h"
#include "sheets/list/SelectedRow.h"
#include "ui/HoverHintMouseListener.h"
#include "ui/Layouts.h"
#include "ui/ScreenMetrics.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "env/ApplicationFeedback.h"
#include "model/NameListTableModel.h"
#include "report/ResultReportExporter.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The texts of one tool bar button; the caption is shown on the button, the title and text go into
// its hover hint.
struct ButtonText
{
    const char16_t *caption;
    const char16_t *hintTitle;
    const char16_t *hintText;
};

// Indexed by the Button enum, so the order of the entries must follow it exactly; DROP comes
// first.
const ButtonText BUTTONS[NameJudgementSheetDialog::BUTTON_COUNT] = {
    {u"<html>名前追加</html>", u"名前追加",
     u"このボタンにおなまえリストシートの名前をドラッグ&ドロップすることで姓名判断シートに名前を追加することができます。"},
    {u"<html>お気に入りの名前を追加</html>", u"お気に入りの名前を追加",
     u"おなまえリストシートでお気に入りの名前をすべて姓名判断シートに追加することができます。。"},
    {u"<html>選択項目追加</html>", u"選択項目追加",
     u"お名前シートで選択中の名前を姓名判断シートに追加することができます。"},
    {u"<html>すべての名前をブラウザ表示</html>", u"すべての名前をブラウザ表示",
     u"姓名判断シートで表示中のすべての名前をブラウザに表示します。ブラウザに表示後印刷することができます。"},
    {u"<html>選択中の名前をブラウザ表示</html>", u"選択中の名前ブラウザ表示",
     u"姓名判断シートで選択中の名前をブラウザに表示します。ブラウザに表示後印刷することができます。"},
    {u"<html>すべての名前削除</html>", u"すべての名前削除",
     u"姓名判断シートに登録されているすべての名前を姓名判断シートから削除します。ヘルプシートは削除できません。"},
    {u"<html>選択中の名前削除</html>", u"選択中の名前削除",
     u"姓名判断シートで選択中の名前を姓名判断シートから削除します。ヘルプシートは削除できません。"},
    {u"<html>＜＜前</html>", u"＜＜前", u"姓名判断シートに現在表示されている名前の1つ前の名前の詳細情報を表示します。"},
    {u"<html>次＞＞</html>", u"次＞＞", u"姓名判断シートに現在表示されている名前の1つ次の名前の詳細情報を表示します。"},
    {u"<html>ヘルプ</html>", u"ヘルプ", u"姓名判断シートのヘルプシートを表示します。"},
    {u"閉じる", u"閉じる", u"姓名判断シートを閉じます"},
};

const QString HELP_TITLE = QStringLiteral("ヘルプ");
const QString ERROR_TITLE = QStringLiteral("エラー");
const QString BROWSER_TITLE = QStringLiteral("ブラウザへの名前の表示について");
constexpr double SCREEN_SHARE = 0.8;

// Every error and information box of the sheet goes through the application's feedback object.
ApplicationFeedback &feedback()
{
    return AppEnvironment::getFeedback();
}

// The groups of the tool bar: a gap before the browser, delete, move, help and close buttons.
bool startsGroup(int button)
{
    using D = NameJudgementSheetDialog;
    return button == D::ALL_IN_BROWSER || button == D::DELETE_ALL || button == D::PREVIOUS || button == D::HELP
           || button == D::CLOSE;
}

} // namespace

NameJudgementSheetDialog::NameJudgementSheetDialog(QWidget *parent, SheetHost &host)
    : QDialog(parent)
    , m_host(host)
{
    setWindowTitle(QStringLiteral("姓名判断シート"));
    buildLayout();
}

void NameJudgementSheetDialog::buildLayout()
{
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    auto *grid = new QGridLayout(this);
    // The buttons take column 0 over eight rows and keep to its top left, so the tabbed pane gets
    // all the spare width.
    grid->addWidget(buildToolbar(), 0, 0, 8, 1, Qt::AlignLeft | Qt::AlignTop);
    m_pageTabs = new JudgementTabbedPane;
    m_helpPage = new NameDetailPanel;
    m_helpPage->markAsSample();
    // The tabbed pane spans the other nine columns, and the column stretch of 9 gives it the extra
    // width when the window grows.
    grid->addWidget(m_pageTabs, 0, 1, 8, 9);
    grid->setColumnStretch(1, 9);
    bindButtons();

    // The screen size sets both the size and the place: at 1920 by 1080 the sheet starts at 1536
    // by 864, unless the button column needs more.
    const int width = ScreenMetrics::getScreenWidth();
    const int height = ScreenMetrics::getScreenHeight();
    // Four fifths of the screen at a tenth of it from the top left. On a small screen the column of buttons needs
    // a little more height than that, and the sheet takes it before it is placed.
    resize(QSize(int(width * SCREEN_SHARE), int(height * SCREEN_SHARE)).expandedTo(minimumSizeHint()));
    move(int(width * (1 - SCREEN_SHARE) / 2), int(height * (1 - SCREEN_SHARE) / 2));
    // The help page goes in last, as tab 0; every other method relies on it staying at that index.
    m_pageTabs->addPage(HELP_TITLE, m_helpPage);
}

QWidget *NameJudgementSheetDialog::buildToolbar()
{
    auto *toolbar = new QWidget;
    UiUtil::setBackground(toolbar, AppEnvironment::BACKGROUND_COLOR);
    auto *stack = Layouts::flush(new QVBoxLayout(toolbar), 0);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const QString caption = QString::fromUtf16(BUTTONS[i].caption);
        // Only the DROP button is a NameDropButton, whose receiver hands dropped records to
        // addDroppedRecords; it has no click command in bindButtons.
        CaptionButton *button = i == DROP ? new NameDropButton(
                                    caption, [this](const auto &records) { addDroppedRecords(records); })
                                          : new CaptionButton(caption);
        m_buttons[std::size_t(i)] = button;
        UiUtil::setBackground(button, AppEnvironment::BACKGROUND_COLOR);
        const int h = QFontMetrics(button->font()).lineSpacing();
        // Eight lines wide and two lines high plus a 10-pixel margin; with a line spacing of 16 a
        // button is 138 by 42.
        const QSize size(8 * h + 10, 2 * h + 10);
        UiUtil::setFixedSize(button, size);
        button->installEventFilter(new HoverHintMouseListener(
            UiUtil::hintHtml(QString::fromUtf16(BUTTONS[i].hintTitle), QString::fromUtf16(BUTTONS[i].hintText)), button,
            m_host));
        // The 10-pixel gap goes above the button that opens a group, so groups are set apart from
        // the one before.
        if (startsGroup(i)) {
            auto *gap = new QLabel;
            UiUtil::setFixedSize(gap, QSize(size.width(), 10));
            stack->addWidget(gap);
        }
        stack->addWidget(button);
    }
    stack->addStretch(1);
    return toolbar;
}

void NameJudgementSheetDialog::bindButtons()
{
    // Each entry joins a button to the member it runs when clicked; DROP is left out because it
    // only takes drops.
    const std::pair<Button, void (NameJudgementSheetDialog::*)()> commands[] = {
        {ADD_FAVOURITES, &NameJudgementSheetDialog::addFavourites},
        {ADD_SELECTED, &NameJudgementSheetDialog::addSelected},
        {ALL_IN_BROWSER, &NameJudgementSheetDialog::showAllInBrowser},
        {SELECTED_IN_BROWSER, &NameJudgementSheetDialog::showSelectedInBrowser},
        {DELETE_ALL, &NameJudgementSheetDialog::deleteAllPages},
        {DELETE_SELECTED, &NameJudgementSheetDialog::deleteSelectedPage},
        {PREVIOUS, &NameJudgementSheetDialog::previousPage},
        {NEXT, &NameJudgementSheetDialog::nextPage},
        {HELP, &NameJudgementSheetDialog::selectHelpPage},
        {CLOSE, &NameJudgementSheetDialog::closeSheet},
    };
    for (const auto &[which, command] : commands)
        connect(button(which), &QPushButton::clicked, this, command);
}

void NameJudgementSheetDialog::setCurrentList(NameListTableModel *model, QItemSelectionModel *selection)
{
    m_currentModel = model;
    // With no model the selection is dropped as well, so a selection without its list is never
    // kept; both are QPointers and turn null when their list goes away.
    m_currentSelection = model ? selection : nullptr;
}

NameDetailPanel *NameJudgementSheetDialog::page(int tab) const
{
    // Every tab past 0 is a NameDetailPanel added by addPageFor; the cast yields null for anything
    // else.
    return qobject_cast<NameDetailPanel *>(m_pageTabs->pageAt(tab));
}

int NameJudgementSheetDialog::findPageOf(const NameRecordPtr &record) const
{
    // Starts at tab 1 so the help page, which has no record, is never matched; records are matched
    // by pointer, not by name, and the first matching tab wins.
    for (int tab = 1; tab < m_pageTabs->count(); ++tab)
        if (page(tab)->getRecord() == record)
            return tab;
    return -1;
}

bool NameJudgementSheetDialog::hasPageOf(const NameRecordPtr &record) const
{
    return findPageOf(record) >= 0;
}

bool NameJudgementSheetDialog::selectPageOf(const NameRecordPtr &record)
{
    const int tab = findPageOf(record);
    if (tab < 0)
        return false;
    m_pageTabs->setCurrentIndex(tab);
    return true;
}

int NameJudgementSheetDialog::addPageFor(const NameRecordPtr &record)
{
    auto *added = new NameDetailPanel;
    // When the pane refuses the page, it is deleted here, since nothing else owns it yet.
    if (!m_pageTabs->addPage(record->getGivenName(), added)) {
        delete added;
        return -1;
    }
    // The page is filled only after the pane has taken it, so a refused page never runs the
    // judgement.
    added->showName(record);
    return m_pageTabs->count() - 1;
}

void NameJudgementSheetDialog::addDroppedRecords(const std::vector<NameRecordPtr> &records)
{
    // A drop is ignored while no list window is active, even though the records come with the
    // drop.
    if (!m_currentModel)
        return;
    for (const NameRecordPtr &record : records) {
        // Null records and records that already have a page are skipped; each added page becomes
        // current, so the last one added is left shown.
        if (!record || hasPageOf(record))
            continue;
        const int added = addPageFor(record);
        // The first refused page ends the loop, and the records after it are not tried.
        if (added < 0)
            return;
        m_pageTabs->setCurrentIndex(added);
    }
}

void NameJudgementSheetDialog::addSelected()
{
    if (!m_currentModel)
        return;
    // The lowest selected row is checked against the list's size; a row of -1 or past the end
    // gives no record and an error box.
    const int row = lowestSelectedRow(m_currentSelection);
    const NameListSheet &list = m_currentModel->list();
    const NameRecordPtr record = row >= 0 && row < list.size() ? list.getRecord(row) : nullptr;
    if (!record) {
        feedback().showError(QStringLiteral("おなまえリストシートで現在選択されている名前は存在しません。\n"
                                            "そのため姓名判断を表示できません。"),
                             ERROR_TITLE);
        return;
    }
    // A record that already has a page is shown instead of getting a second one.
    if (selectPageOf(record))
        return;
    if (const int added = addPageFor(record); added >= 0)
        m_pageTabs->setCurrentIndex(added);
}

void NameJudgementSheetDialog::addFavourites()
{
    if (!m_currentModel)
        return;
    const std::vector<NameRecordPtr> favourites = m_currentModel->getFavourites();
    if (favourites.empty()) {
        feedback().showError(QStringLiteral("おなまえリストシートにはお気に入りの名前が存在しません。\n"
                                            "そのため姓名判断を表示できません。"),
                             ERROR_TITLE);
        return;
    }
    // Holds the tab of the last page added; when every favourite already has a page it stays -1
    // and the current tab does not change.
    int last = -1;
    for (const NameRecordPtr &record : favourites) {
        if (hasPageOf(record))
            continue;
        const int added = addPageFor(record);
        // Stops at the first refused page and keeps what was added before it.
        if (added < 0)
            break;
        last = added;
    }
    if (last >= 0)
        m_pageTabs->setCurrentIndex(last);
}

void NameJudgementSheetDialog::openReport(const std::vector<NameRecordPtr> &records)
{
    ResultReportExporter &exporter = AppServices::reportExporter();
    // Nothing opens when no report file could be written.
    if (const auto file = exporter.writeReportFile(records))
        exporter.openInBrowser(*file);
}

void NameJudgementSheetDialog::showAllInBrowser()
{
    std::vector<NameRecordPtr> records;
    // Records are taken in tab order, so the report follows the order of the pages.
    for (int tab = 1; tab < m_pageTabs->count(); ++tab)
        records.push_back(page(tab)->getRecord());
    if (records.empty()) {
        feedback().showInformation(QStringLiteral("詳細情報シートには1件も名前が登録されていません。\n"
                                                  "そのためすべての名前をブラウザ表示するのをキャンセルしました。"),
                                   BROWSER_TITLE);
        return;
    }
    openReport(records);
}

void NameJudgementSheetDialog::showSelectedInBrowser()
{
    const int tab = m_pageTabs->currentIndex();
    // A current index of -1 means the pane has no tab.
    if (tab < 0)
        return;
    if (tab == 0) {
        feedback().showInformation(QStringLiteral("選択中のシートはヘルプシートのためブラウザに表示できません。\n"
                                                  "名前が表示されているシートを選択してください。"),
                                   BROWSER_TITLE);
        return;
    }
    openReport({page(tab)->getRecord()});
}

void NameJudgementSheetDialog::deleteSelectedPage()
{
    const int tab = m_pageTabs->currentIndex();
    // Tab 0 is checked first so that trying to delete the help page tells the user why nothing
    // happened.
    if (tab == 0) {
        feedback().showError(QStringLiteral("ヘルプは削除できません。"), ERROR_TITLE);
        return;
    }
    if (tab < 0)
        return;
    m_pageTabs->deletePage(tab);
}

void NameJudgementSheetDialog::deleteAllPages()
{
    // The help page stays where it always is; every name page goes.
    while (m_pageTabs->count() > 1)
        m_pageTabs->deletePage(1);
    m_pageTabs->setCurrentIndex(0);
}

void NameJudgementSheetDialog::nextPage()
{
    const int n = m_pageTabs->count();
    // With only the help page there is nowhere to move.
    if (n == 1)
        return;
    const int s = m_pageTabs->currentIndex();
    // Wraps from the last tab to the help page: with three tabs, tab 2 goes to 0.
    m_pageTabs->setCurrentIndex(s + 1 < n ? s + 1 : 0);
}

void NameJudgementSheetDialog::previousPage()
{
    const int n = m_pageTabs->count();
    if (n == 1)
        return;
    const int s = m_pageTabs->currentIndex();
    // Wraps from the help page to the last tab: with three tabs, tab 0 goes to 2.
    m_pageTabs->setCurrentIndex(s - 1 >= 0 ? s - 1 : n - 1);
}

void NameJudgementSheetDialog::selectHelpPage()
{
    m_pageTabs->setCurrentIndex(0);
}

void NameJudgementSheetDialog::closeSheet()
{
    hide();
    // The sheet is only hidden, so its pages stay for the next time the host shows it.
    m_host.sheetHidden(SheetId::NameJudgement);
}

void NameJudgementSheetDialog::reject()
{
    // Esc comes here instead of QDialog's own reject.
    closeSheet();
}

void NameJudgementSheetDialog::showFavouritesInBrowser()
{
    if (!m_currentModel)
        return;
    ResultReportExporter &exporter = AppServices::reportExporter();
    // The favourites are read from the list itself, not from the sheet's pages.
    const auto file = exporter.showFavouritesInBrowser(m_currentModel->list());
    if (!file)
        return;
    exporter.openInBrowser(*file);
    // Only a hidden sheet is shown, with its tip and a notice to the host; a sheet already open is
    // left as it is.
    if (isHidden()) {
        show();
        m_host.showTip(Tip::AddToNameJudgement);
        m_host.sheetVisibilityChanged(SheetId::NameJudgement);
    }
}
