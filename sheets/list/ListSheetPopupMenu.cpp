/*
 * Builds and drives the name-list context menu. The constructor adds the fixed submenus once.
 * Before each popup, showFor takes the selected row and prepareFor grows or shrinks the
 * per-character submenus to match that row's given name. Each item looks up the current model and
 * selection only when clicked, through a new NameListRowActions or the model pointer, so a deleted
 * model turns the items into no-ops.
 */
#include "sheets/list/ListSheetPopupMenu.h"

#include "sheets/list/NameListRowActions.h"
#include "ui/ScreenMetrics.h"
#include "ui/SheetHost.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "model/NameListTableModel.h"
#include "report/OnlineDictionaryAddress.h"
#include "report/ResultReportExporter.h"
#include "report/UserKanjiExclusionFile.h"

#include <QApplication>
#include <QItemSelectionModel>

namespace {

// runCharacterAction relies on this order: indexes 0 to 4 become list actions, 5 and 6 include or
// exclude the character, and 7 looks it up online.
const char16_t *const CHARACTER_ITEMS[ListSheetPopupMenu::ITEMS_PER_CHARACTER] = {
    u"を持つ名前を上にもってくる",
    u"を持つ名前をお気に入りに追加して上にもってくる",
    u"を持つ名前を削除",
    u"を持つ名前をお気に入りに追加",
    u"を持つ名前をお気に入りからはずす",
    u"を漢字辞書に追加する",
    u"を漢字辞書から削除する",
    u"をオンライン辞書で調べる",
};

// clang-format off
const char16_t *const SORT_ITEMS[] = {
    u"チェック順", u"姓順", u"名順(漢字)", u"名順(読み)", u"天人相性", u"人地相性", u"天格スコア", u"人格スコア",
    u"地格スコア", u"外格スコア", u"総格スコア", u"陰陽", u"総合スコア", u"性別順", u"判別方式順", u"イニシャル順",
};
// clang-format on

// clang-format off
const char16_t *const LIST_OPERATION_ITEMS[] = {
    u"重複する名前を削除", u"お気に入りの名前を削除", u"お気に入りでない名前を削除", u"すべてお気に入りにする",
    u"すべてお気に入りから外す",
};
// clang-format on

struct SheetSwitch
{
    const char16_t *text;
    Command command;
};

// clang-format off
const SheetSwitch SHEET_SWITCHES[] = {
    {u"簡単命名シート", Command::EasyVarolaDialog}, {u"命名シート", Command::VarolaDialog},
    {u"簡易判断シート", Command::ShortCommentDialog}, {u"姓名判断シート", Command::DetailJudgeDialog},
    {u"設定シート", Command::OptionDialog}, {u"漢字辞書カスタマイズシート", Command::UserJisyoDialog},
};
// clang-format on

constexpr int LIST_ACTIONS = 5;
// These match the positions of the dictionary add and remove items in CHARACTER_ITEMS.
constexpr int INCLUDE_ITEM = 5;
constexpr int EXCLUDE_ITEM = 6;

} // namespace

// The screen height is read once here, and showFor uses it to keep the menu on screen.
ListSheetPopupMenu::ListSheetPopupMenu(NameListTableModel *model, QItemSelectionModel *selection,
                                       const ListMenuServices &services, QWidget *parent)
    : QMenu(parent)
    , m_model(model)
    , m_selection(selection)
    , m_services(services)
    , m_screenHeight(ScreenMetrics::getScreenHeight())
{
    buildMenus();
}

void ListSheetPopupMenu::buildMenus()
{
    QMenu *name = addMenu(QStringLiteral("現在選択中の名前を"));
    // A new NameListRowActions per click acts on the selection at click time, not at popup time.
    connect(name->addAction(QStringLiteral("削除する")), &QAction::triggered, this,
            [this] { NameListRowActions(m_model, m_selection).deleteSelected(); });
    connect(name->addAction(QStringLiteral("お気に入りの状態を反転")), &QAction::triggered, this,
            [this] { NameListRowActions(m_model, m_selection).toggleFavourite(); });
    connect(name->addAction(QStringLiteral("姓名判断シートに追加")), &QAction::triggered, this,
            &ListSheetPopupMenu::addToNameJudgementRequested);

    QMenu *sort = addMenu(QStringLiteral("おなまえリストシートの名前の並び換え"));
    for (int column = 0; column < int(std::size(SORT_ITEMS)); ++column)
        connect(sort->addAction(QString::fromUtf16(SORT_ITEMS[column])), &QAction::triggered, this, [this, column] {
            // m_model is a QPointer, so a deleted model leaves it null and the sort is skipped.
            if (!m_model)
                return;
            // The wait cursor is shown during a possibly long sort and must be restored after it.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_model->sortByColumn(column);
            QApplication::restoreOverrideCursor();
        });

    QMenu *operations = addMenu(QStringLiteral("おなまえリストシートの名前の操作"));
    for (int operation = 0; operation < int(std::size(LIST_OPERATION_ITEMS)); ++operation)
        connect(operations->addAction(QString::fromUtf16(LIST_OPERATION_ITEMS[operation])), &QAction::triggered, this,
                [this, operation] { NameListRowActions(m_model, m_selection).listOperation(operation); });
    connect(operations->addAction(QStringLiteral("お気に入りの名前を詳細表示")), &QAction::triggered, this,
            &ListSheetPopupMenu::favouritesReportRequested);

    QMenu *sheets = addMenu(QStringLiteral("シートの表示切替"));
    for (const SheetSwitch &entry : SHEET_SWITCHES)
        connect(sheets->addAction(QString::fromUtf16(entry.text)), &QAction::triggered, this,
                [this, command = entry.command] { m_services.host.action(command)->trigger(); });
}

QMenu *ListSheetPopupMenu::createCharacterMenu(int position)
{
    // The placeholder title is replaced by prepareFor before the menu is shown.
    QMenu *submenu = addMenu(QStringLiteral("???"));
    for (int item = 0; item < ITEMS_PER_CHARACTER; ++item)
        connect(submenu->addAction(QString::fromUtf16(CHARACTER_ITEMS[item])), &QAction::triggered, this,
                [this, position, item] { runCharacterAction(position, item); });
    return submenu;
}

bool ListSheetPopupMenu::prepareFor(int row)
{
    // A missing model or an invalid row returns false and leaves m_popupRow and the submenus as
    // they were.
    const NameRecordPtr record = m_model ? m_model->getRecord(row) : nullptr;
    if (!record)
        return false;
    m_popupRow = row;
    m_givenEntries = record->getGivenEntries();
    const int n = m_givenEntries.size();
    // Submenus are reused. For example, after a five-character name a three-character one deletes
    // the last two, and a later four-character name adds one back at the end.
    while (characterMenuCount() < n)
        m_characterMenus.push_back(createCharacterMenu(characterMenuCount()));
    while (characterMenuCount() > n) {
        QMenu *surplus = m_characterMenus.back();
        m_characterMenus.pop_back();
        // The submenu's action is taken off this menu before the submenu itself is deleted.
        removeAction(surplus->menuAction());
        delete surplus;
    }
    // Every title is rewritten, because a reused submenu still shows the previous name's
    // character.
    for (int i = 0; i < n; ++i)
        m_characterMenus[std::size_t(i)]->setTitle(u'「' + getCharacterAt(i) + u'」');
    return true;
}

bool ListSheetPopupMenu::showFor(const QPoint &globalPosition)
{
    // selectedRow is negative when nothing is selected.
    const int row = NameListRowActions(m_model, m_selection).selectedRow();
    if (row < 0 || !prepareFor(row))
        return false;
    QPoint at = globalPosition;
    // The menu stays on the screen: an overflow at the bottom moves it up.
    const int overflow = at.y() + sizeHint().height() - m_screenHeight;
    if (overflow > 0)
        at.ry() -= overflow;
    popup(at);
    return true;
}

QString ListSheetPopupMenu::getCharacterAt(int position) const
{
    // An out-of-range position gives an empty string.
    return position >= 0 && position < m_givenEntries.size() ? m_givenEntries.getCharacterAt(position) : QString();
}

void ListSheetPopupMenu::runCharacterAction(int position, int item)
{
    // The items keep their position across popups, so the position is checked against the name now
    // held.
    if (position < 0 || position >= m_givenEntries.size())
        return;
    // The first items stand in the order of the list's actions.
    if (item < LIST_ACTIONS)
        markCharacter(position, NameListSheet::Action(item));
    else if (item == INCLUDE_ITEM || item == EXCLUDE_ITEM)
        setCharacterIncluded(position, item == INCLUDE_ITEM);
    else
        lookUpOnline(position);
}

void ListSheetPopupMenu::markCharacter(int position, NameListSheet::Action action)
{
    // Every row whose name contains the character gets the action.
    if (m_model)
        m_model->markByText(getCharacterAt(position), MarkCriteria::TextMode::CHARACTER_CONTAINED, action);
}

void ListSheetPopupMenu::setCharacterIncluded(int position, bool included)
{
    // The exclusions are loaded at start-up, so this works whether or not the kanji dictionary
    // sheet has been shown. Saving writes the file at once and rebuilds the user index.
    m_services.exclusions.applyDeleteList(getCharacterAt(position), included);
    m_services.exclusions.saveUserDictionary();
    // The signal follows the save, so listeners see the saved exclusions.
    emit kanjiSelectionChanged();
}

void ListSheetPopupMenu::lookUpOnline(int position)
{
    const auto address = onlineDictionaryAddress(getCharacterAt(position));
    // An address is missing when the character has no online lookup; the user is told instead of a
    // browser opening.
    if (!address) {
        AppEnvironment::getFeedback().showInformation(QStringLiteral("オンライン辞書が利用できませんでした。"),
                                                      QStringLiteral("エラー"));
        return;
    }
    m_services.browser.openInBrowser(*address);
}
