/*
 * Builds the sheet lazily inside setVisible: the first request to show it, once the dictionary has
 * loaded, creates the combo boxes, table model, table and buttons and lays them out between two
 * image strips. After that, the stroke and method combo boxes drive the model's selection through
 * selectionChanged. The buttons call the action methods, which act on the model, the exclusion
 * file or the browser. The actions that reach widgets or the model first check that build has run,
 * since the sheet exists long before it is first shown. Each later show reloads the exclusion
 * file, and each real change from hidden to shown tells the host to show a tip and that the
 * sheet's visibility changed.
 */
#include "input/kanji/KanjiDictionarySheet.h"

#include "input/kanji/UserDictionaryTable.h"
#include "ui/BackgroundImageLabel.h"
#include "ui/ComboBoxValue.h"
#include "ui/Layouts.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "dictionary/KanjiDictionary.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "model/UserDictionaryTableModel.h"
#include "report/HtmlEscape.h"
#include "report/OnlineDictionaryAddress.h"
#include "model/KanjiSheetView.h"
#include "report/ResultReportExporter.h"
#include "report/UserKanjiExclusionFile.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Stroke counts offered run from 1 to this; combo index i holds i + 1 strokes, which build relies
// on when it sets the index from the view.
constexpr int STROKE_CHOICES = 25;
// informationMessage ends a line after every this many characters of one list: the 35th and 70th
// characters are each followed by a break.
constexpr int CHARACTERS_PER_LINE = 35;

// The decorative strips above and below the contents.
QString stripImage()
{
    // Falls back to an empty string when no resource URL is returned.
    return AppEnvironment::getResourceUrl(QStringLiteral("images/common/back500.gif")).value_or(QString());
}

// A caption and its combo box side by side, sized in lines of the 15-point application font.
QWidget *labeledCombo(const QString &caption, QComboBox *combo, int captionChars, int comboChars)
{
    const QFont font = UiUtil::applicationFont(15);
    // The line height h is the width of one character cell here: widths are a count of characters
    // times h, and heights are h plus 10.
    const int h = QFontMetrics(font).height();
    auto *panel = new QWidget;
    auto *label = new QLabel(caption);
    label->setFont(font);
    combo->setFont(font);
    // A 3-character caption at a line height of 20 gets 60 by 30 pixels.
    UiUtil::setFixedSize(label, QSize(captionChars * h, h + 10));
    // The given width, or wider where a choice would otherwise be cut off in the closed box.
    int widest = 0;
    for (int index = 0; index < combo->count(); ++index)
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(combo->itemText(index)));
    // With comboChars 4, h 20 and a widest item 100 pixels across, the box gets max(80, 140) =
    // 140, which leaves 2h beyond the longest text.
    UiUtil::setFixedSize(combo, QSize(std::max(comboChars * h, widest + 2 * h), h + 10));
    auto *row = Layouts::flush(new QHBoxLayout(panel));
    row->addWidget(label);
    row->addWidget(combo);
    return panel;
}

} // namespace

// Only stores the references and sets up the window; m_model, m_table and both combo boxes stay
// null until build runs.
KanjiDictionarySheet::KanjiDictionarySheet(QWidget *owner, SheetHost &host, KanjiDictionary &dictionary,
                                           UserKanjiExclusionFile &exclusions, KanjiSheetView &view,
                                           ResultReportExporter &browser)
    : QDialog(owner)
    , m_host(host)
    , m_dictionary(dictionary)
    , m_exclusions(exclusions)
    , m_view(view)
    , m_browser(browser)
{
    UiUtil::setUpModelessSheet(this, QStringLiteral("kanjiDictionarySheet"), QStringLiteral("漢字辞書シート"));
}

void KanjiDictionarySheet::setVisible(bool visible)
{
    // Before the first build, a hide needs nothing. A show while the dictionary is still loading
    // is refused with a message, which leaves the sheet hidden and unbuilt so that a later show
    // tries again.
    if (!m_built) {
        if (!visible)
            return;
        if (!m_dictionary.isLoaded()) {
            AppEnvironment::getFeedback().showError(
                QStringLiteral("漢字辞書の読込が終了するまでしばらくお待ちください。"), QStringLiteral("案内"));
            return;
        }
        build();
    } else if (visible) {
        // Only the text of the file is refreshed; the ticks on screen stay as the user left them.
        m_exclusions.loadUserDictionary();
    }
    // Taken before the base call changes isVisible, so it is true only for a change from hidden to
    // shown and repeated shows do not repeat the tip and notification.
    const bool showing = visible && !isVisible();
    QDialog::setVisible(visible);
    if (!showing)
        return;
    m_host.showTip(Tip::KanjiDictionaryUses);
    m_host.sheetVisibilityChanged(SheetId::KanjiDictionary);
}

void KanjiDictionarySheet::showSheet(bool show)
{
    // Taken before setVisible, so sheetHidden is reported only when the sheet really was on
    // screen.
    const bool hiding = !show && isVisible();
    setVisible(show);
    if (hiding)
        m_host.sheetHidden(SheetId::KanjiDictionary);
}

void KanjiDictionarySheet::reject()
{
    // Escape and the window's close both reach reject, so they also go through showSheet and the
    // host hears of the hiding.
    showSheet(false);
}

QPushButton *KanjiDictionarySheet::addButton(const QString &caption, const QString &hintTitle, const QString &hintText,
                                             void (KanjiDictionarySheet::*action)())
{
    auto *button = new QPushButton(caption);
    // Off so that a button does not become the dialog's default when it has focus, and Return
    // presses none of them.
    button->setAutoDefault(false);
    button->setFont(UiUtil::applicationFont(12));
    UiUtil::createHoverListener(button, UiUtil::hintHtml(hintTitle, hintText), m_host);
    // A null action leaves the click unconnected; buttons whose action needs an argument, or
    // another call, connect a lambda themselves.
    if (action)
        connect(button, &QPushButton::clicked, this, action);
    return button;
}

void KanjiDictionarySheet::build()
{
    // Set first; setVisible reads it to build only once.
    m_built = true;
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);

    m_strokeCombo = new QComboBox;
    m_strokeCombo->setObjectName(QStringLiteral("strokes"));
    for (int strokes = 1; strokes <= STROKE_CHOICES; ++strokes)
        m_strokeCombo->addItem(QStringLiteral("%1画").arg(strokes), comboBoxData(strokes));
    m_strokeCombo->setMaxVisibleItems(STROKE_CHOICES);
    m_methodCombo = new QComboBox;
    m_methodCombo->setObjectName(QStringLiteral("method"));
    for (const CountingMethod method : {CountingMethod::NEW_FORM, CountingMethod::OLD_FORM})
        m_methodCombo->addItem(countingMethodName(method), comboBoxData(method));
    // Index is strokes minus one, so the view's count must lie in 1..25; a count of 5 selects
    // index 4, "5画".
    m_strokeCombo->setCurrentIndex(m_view.selectedStrokes() - 1);
    // Any method other than OLD_FORM selects the first item, NEW_FORM.
    m_methodCombo->setCurrentIndex(m_view.countingMethod() == CountingMethod::OLD_FORM ? 1 : 0);

    m_model = new UserDictionaryTableModel(m_dictionary, m_view, this);
    m_table = new UserDictionaryTable(m_model, m_host, this);
    const int tableHeight = UiUtil::isLargeScreen() ? 420 : 300;
    m_table->setMinimumSize(400, tableHeight);

    QPushButton *online = addButton(QStringLiteral("オンライン辞書検索"), QStringLiteral("オンライン辞書検索"),
                                    QStringLiteral("上部に入力した漢字をオンライン辞書から検索することができます。"),
                                    &KanjiDictionarySheet::lookUpOnline);
    QPushButton *checkAllButton = addButton(
        QStringLiteral("すべてチェックする"), QStringLiteral("すべてチェックする"),
        QStringLiteral("現在表示中の指定された判別方式の画数の漢字をすべて検索対象に追加します。"), nullptr);
    QPushButton *uncheckAllButton = addButton(
        QStringLiteral("すべてチェック外す"), QStringLiteral("すべてチェック外す"),
        QStringLiteral("現在表示中の指定された判別方式の画数の漢字をすべて検索対象から除外します。"), nullptr);
    // These two use lambdas because checkAll takes an argument that the member-pointer form of
    // addButton cannot pass.
    connect(checkAllButton, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(uncheckAllButton, &QPushButton::clicked, this, [this] { checkAll(false); });
    QPushButton *info = addButton(
        QStringLiteral("詳細情報"), QStringLiteral("情報"),
        QStringLiteral("現在、漢字辞書検索で使用する漢字一覧と使用しない漢字一覧を表示します。"),
        &KanjiDictionarySheet::showInformation);
    QPushButton *saveButton = addButton(
        QStringLiteral("保存"), QStringLiteral("保存"),
        QStringLiteral("漢字辞書の編集情報を保存します。保存しない場合には漢字辞書の編集情報は更新されません。"),
        &KanjiDictionarySheet::save);
    QPushButton *close = addButton(
        QStringLiteral("閉じる"), QStringLiteral("閉じる"),
        QStringLiteral(
            "漢字辞書の編集情報を閉じます。保存ボタンで漢字辞書の更新情報を保存していない場合には漢字辞書の編集情報は更新されませんので注意してください。"),
        nullptr);
    // Goes through showSheet rather than hide so the host hears of the hiding.
    connect(close, &QPushButton::clicked, this, [this] { showSheet(false); });
    for (QPushButton *button : {checkAllButton, uncheckAllButton, info, saveButton, close})
        UiUtil::setBackground(button, AppEnvironment::BACKGROUND_COLOR);

    // The strips run edge to edge; the contents between them keep a margin.
    auto *frame = Layouts::flush(new QVBoxLayout(this), 6);
    auto *upperStrip = new BackgroundImageLabel(stripImage());
    auto *lowerStrip = new BackgroundImageLabel(stripImage());
    upperStrip->setFixedHeight(20);
    lowerStrip->setFixedHeight(20);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->addWidget(labeledCombo(QStringLiteral("画数"), m_strokeCombo, 3, 3), 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(labeledCombo(QStringLiteral("方式"), m_methodCombo, 3, 4), 0, 1, Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(online, 0, 2, Qt::AlignTop | Qt::AlignRight);
    // The table spans rows 1 to 8 across all three columns; row 9 stays empty, and the buttons sit
    // in rows 10 and 11.
    grid->addWidget(m_table, 1, 0, 8, 3);
    grid->addWidget(checkAllButton, 10, 0, Qt::AlignBottom);
    grid->addWidget(uncheckAllButton, 10, 2, Qt::AlignBottom);
    grid->addWidget(info, 11, 0, Qt::AlignBottom);
    grid->addWidget(saveButton, 11, 1, Qt::AlignBottom);
    grid->addWidget(close, 11, 2, Qt::AlignBottom);
    // Equal stretch keeps the three columns the same width, so the buttons in columns 0, 1 and 2
    // line up under the combo boxes.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    // Extra height goes to the table's row.
    grid->setRowStretch(1, 8);
    frame->addWidget(upperStrip);
    frame->addLayout(grid, 1);
    frame->addWidget(lowerStrip);

    adjustSize();
    UiUtil::centerOnScreen(this, size());

    // Connected only after the initial indices were set, so those setCurrentIndex calls did not
    // reach selectionChanged while m_model was still null.
    connect(m_strokeCombo, &QComboBox::currentIndexChanged, this, &KanjiDictionarySheet::selectionChanged);
    connect(m_methodCombo, &QComboBox::currentIndexChanged, this, &KanjiDictionarySheet::selectionChanged);

    // The saved exclusions took effect at start-up already; applying them again keeps any exclusion
    // another window wrote since, and the save refuses to overwrite a file that could not be read.
    m_exclusions.loadUserDictionary();
    m_exclusions.applyDeleteList(m_exclusions.deleteKanjiList(), false);
    m_exclusions.saveUserDictionary();
    // Every row is reported changed so the table shows the ticks that the three calls above may
    // have altered.
    m_model->reportAllRowsChanged();
}

void KanjiDictionarySheet::selectionChanged()
{
    // Reads both combo boxes each time, so a change in either one re-selects the model on the
    // current pair.
    m_model->select(comboBoxValue<int>(*m_strokeCombo), selectedMethod());
}

void KanjiDictionarySheet::showSelectionChanges()
{
    // A sheet never shown has no table yet; it reads the flags when it is built.
    if (m_model)
        m_model->reportAllRowsChanged();
}

void KanjiDictionarySheet::refreshRenderers()
{
    if (m_table)
        m_table->refreshRenderers();
}

void KanjiDictionarySheet::lookUpOnline()
{
    // Before the build there is no table, which counts as nothing selected.
    const UserKanjiEntry *entry = m_table ? m_table->selectedEntry() : nullptr;
    if (!entry) {
        AppEnvironment::getFeedback().showError(
            QStringLiteral("オンライン辞書で検索したい漢字を選択してからこのボタンを押してください。"),
            QStringLiteral("エラー"));
        return;
    }
    const auto address = onlineDictionaryAddress(entry->getCharacter());
    // An empty result from onlineDictionaryAddress ends here with a message and opens nothing.
    if (!address) {
        AppEnvironment::getFeedback().showInformation(QStringLiteral("オンライン辞書が利用できませんでした。"),
                                                      QStringLiteral("エラー"));
        return;
    }
    m_browser.openInBrowser(*address);
}

void KanjiDictionarySheet::checkAll(bool enabled)
{
    // Does nothing before the build, when no model exists.
    if (m_model)
        m_model->setAllEnabled(enabled);
}

void KanjiDictionarySheet::save()
{
    // Needs no build check: the exclusion file is held from construction.
    m_exclusions.saveUserDictionary();
}

CountingMethod KanjiDictionarySheet::selectedMethod() const
{
    // Needs the sheet built, since m_methodCombo is null before that.
    return comboBoxValue<CountingMethod>(*m_methodCombo);
}

QString KanjiDictionarySheet::informationMessage(const KanjiDictionary &dictionary, int strokes,
                                                 CountingMethod countingMethod)
{
    QString inUse;
    QString leftOut;
    int inUseCount = 0;
    int leftOutCount = 0;
    // The characters come from the dictionary files, so they go into the markup as text.
    const auto append = [](QString &list, int &count, const QString &character) {
        list += escapeHtml(character);
        if (++count % CHARACTERS_PER_LINE == 0)
            list += QStringLiteral("<br>");
    };
    // Walks every bucket, whatever its new-form key, and filters on the chosen method's count, so
    // an OLD_FORM query also finds characters filed under other new-form counts. The order is
    // bucket order, then entry order within a bucket.
    for (const auto &[key, entries] : dictionary.userEntriesByNewStrokes())
        for (const UserKanjiEntry *entry : entries)
            if (entry->getStrokes(countingMethod) == strokes) {
                // Each matching character goes to exactly one list; for example, 36 ticked
                // characters give 35 characters, a break, then one more.
                if (entry->isEnabled())
                    append(inUse, inUseCount, entry->getCharacter());
                else
                    append(leftOut, leftOutCount, entry->getCharacter());
            }
    // The lists go in already escaped; an empty list leaves its cell empty.
    return QStringLiteral("<html><body><table width=\"450\"><tr><td>") + QString(36, QChar(0x3000))
           + QStringLiteral("</td></tr><tr><td>") + countingMethodName(countingMethod) + QStringLiteral("が")
           + QString::number(strokes)
           + QStringLiteral("画の漢字で</td></tr><tr><td>検索に使用しない漢字一覧</td></tr><tr><td>") + leftOut
           + QStringLiteral("</td></tr><tr><td>検索に使用する漢字</td></tr><tr><td>") + inUse
           + QStringLiteral("</td></tr></table></body></html>");
}

void KanjiDictionarySheet::showInformation()
{
    // Does nothing before the build, when there are no combo boxes to read.
    if (!m_strokeCombo)
        return;
    AppEnvironment::getFeedback().showPlain(
        informationMessage(m_dictionary, comboBoxValue<int>(*m_strokeCombo), selectedMethod()),
        QStringLiteral("漢字辞書情報"));
}
