/*
 * Carries out the main window's name-list commands, each bound to its command in the constructor.
 * Every command works on the bundle the window reports as current. New and opened lists are built
 * by createBundle, which wires the bundle into the window, and are then shown by showInListArea,
 * which also records them in the holder whose size numbers new windows. Opening and saving go
 * through chooseFile. Successful reads and writes update the bundle's file and the recent files.
 * Long file and page work runs under a wait cursor.
 */
#include "shell/ListCommands.h"

#include "shell/KeyboardReturn.h"
#include "shell/MainWindow.h"
#include "shell/NameListSheetBundle.h"
#include "shell/SheetWiring.h"
#include "sheets/list/NameListSheetFrame.h"
#include "sheets/list/WaitCursor.h"
#include "ui/SheetFileChooser.h"
#include "ui/SheetFileFilter.h"
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "settings/Settings.h"
#include "env/ApplicationFeedback.h"
#include "env/QuotedText.h"
#include "listfile/NameListFileWriter.h"
#include "model/NameListTableModel.h"
#include "report/ResultReportExporter.h"

#include <QFileInfo>
#include <QMdiArea>

namespace {

// Favourite counts above this ask before the print page is made; above PRINT_LIMIT it is refused.
constexpr int PRINT_QUESTION_ABOVE = 500;
constexpr int PRINT_LIMIT = 10000;
// Used only to estimate the page count in the print question.
constexpr int NAMES_PER_PAGE = 50;

ApplicationFeedback &feedback()
{
    return AppEnvironment::getFeedback();
}

void showNoCurrentListError()
{
    feedback().showError(QStringLiteral("編集中のおなまえリストシートが存在しないため保存できませんでした。"),
                         QStringLiteral("エラー"));
}

QString overwriteQuestion(const QString &path)
{
    return QStringLiteral("選択されたファイル%1は既に存在します。上書き保存しますか？")
        .arg(QuotedText::shortened(path));
}

QString printQuestion(int count)
{
    // Integer division rounds down, and at least one page is named: 501 names give 10 pages and 30
    // names give 1.
    const int pages = std::max(1, count / NAMES_PER_PAGE);
    return QStringLiteral("現在選択されているおなまえリストシートには名前が%1件登録されています。\n"
                          "ブラウザに表示後印刷を選んだ場合%2ページ以上必要となります。\n"
                          "ファイル作成を継続しますか？")
        .arg(count)
        .arg(pages);
}

} // namespace

ListCommands::ListCommands(MainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    // Binding in the constructor means every command works as soon as the object exists.
    bindCommands();
}

void ListCommands::bindCommands()
{
    m_window.bindCommand(Command::New, [this] { newListSheet(); });
    m_window.bindCommand(Command::Open, [this] {
        // The start window is hidden only when a list actually opened, not when the choice was
        // cancelled or failed.
        if (openListSheet())
            putStartWindowAway();
    });
    m_window.bindCommand(Command::Save, [this] { saveListSheet(); });
    m_window.bindCommand(Command::SaveAs, [this] { saveListSheetAs(); });
    m_window.bindCommand(Command::ListSheetClose, [this] { closeListSheet(); });
    m_window.bindCommand(Command::Print, [this] { printFavouritesToBrowser(); });
    // This command runs operation REMOVE_NON_FAVOURITES on the current list.
    m_window.bindCommand(Command::NameDelete, [this] { applyListOperation(NameListSheet::REMOVE_NON_FAVOURITES); });
}

NameListSheetBundle *ListCommands::currentBundle() const
{
    return m_window.currentBundle();
}

NameListSheetBundle *ListCommands::createBundle(const QString &title)
{
    auto *bundle = new NameListSheetBundle(title, KanjiDictionary::shared(), NameDictionary::shared(),
                                           {m_window, AppServices::kanjiExclusions(), AppServices::reportExporter()});
    // "Yes" to the close question saves this window's own list, whichever window is current.
    bundle->frame()->setSaveRequest([this, bundle] { return saveListSheetAs(bundle); });
    // The bundle is wired before it is shown or opened, for both new and read lists.
    m_window.sheetWiring().connectList(*bundle);
    return bundle;
}

void ListCommands::showInListArea(NameListSheetFrame *frame)
{
    // Recorded before it is shown. Every shown window counts, opened files included, so the next
    // new window's number follows all of them.
    m_holder.add(frame);
    QMdiArea *area = m_window.getDesktopPane();
    area->addSubWindow(frame);
    m_window.attachListWindowListener(frame);
    // The window starts filling the area's visible viewport from its top-left corner.
    frame->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
    frame->show();
    area->setActiveSubWindow(frame);
}

NameListSheetFrame *ListCommands::newListSheet()
{
    // With two windows already recorded, the new one is titled with the number 3.
    const QString title = QStringLiteral("おなまえリスト%1").arg(m_holder.size() + 1);
    NameListSheetBundle *bundle = createBundle(title);
    feedback().setStatusText(QStringLiteral("%1を新規作成しました").arg(title));
    showInListArea(bundle->frame());
    return bundle->frame();
}

bool ListCommands::dictionariesReady() const
{
    // Names in a file are found through both dictionaries; each has its own waiting message.
    if (!KanjiDictionary::shared().isLoaded()) {
        feedback().showError(QStringLiteral("漢字辞書の読込が終了するまでしばらくお待ちください。"),
                             QStringLiteral("エラー"));
        return false;
    }
    if (!NameDictionary::shared().isLoaded()) {
        feedback().showError(QStringLiteral("名前辞書の読込が終了するまでしばらくお待ちください。"),
                             QStringLiteral("エラー"));
        return false;
    }
    return true;
}

std::optional<QString> ListCommands::chooseFile(bool forSaving, const NameListSheetBundle *bundle)
{
    SheetFileChooser *chooser = m_window.fileChooser();
    chooser->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    chooser->setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The question about an existing file is asked about the final name, after the extension is added.
    chooser->setOption(QFileDialog::DontConfirmOverwrite, forSaving);
    // Saving offers the list's own file; opening starts with an empty name.
    const QString listFile = bundle ? bundle->file() : QString();
    chooser->startBeside(listFile, forSaving && !listFile.isEmpty() ? QFileInfo(listFile).fileName() : QString());
    // Lives across exec: as the chooser closes, the window the user worked in gets the keyboard
    // back.
    const KeyboardReturn::AroundBox keyboard(&m_window.keyboardReturn());
    // Cancelling and accepting with no file are treated alike, as no file.
    if (chooser->exec() != QDialog::Accepted || chooser->selectedFiles().isEmpty())
        return std::nullopt;
    return chooser->selectedFiles().constFirst();
}

QString ListCommands::titleOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

bool ListCommands::openListSheet(const std::optional<QString> &path)
{
    // A path given by the caller skips the chooser; only a chooser cancellation sets the cancelled
    // status.
    std::optional<QString> chosen = path;
    if (!chosen) {
        chosen = chooseFile(false, currentBundle());
        if (!chosen) {
            m_window.setStatusLabel(QStringLiteral("おなまえリストシートの読み出しがキャンセルされました。"));
            return false;
        }
    }
    // Checked after the file is chosen, so a user can pick a file and then be told to wait.
    if (!dictionariesReady())
        return false;
    const QFileInfo file(*chosen);
    m_window.setStatusLabel(QStringLiteral("おなまえリストシート%1読込中...").arg(file.fileName()));
    NameListSheetBundle *bundle = createBundle(titleOf(file.absoluteFilePath()));
    // On a failed read, the frame is deleted without ever being shown or recorded in the holder or
    // the recent files.
    if (!bundle->frame()->openFile(file.absoluteFilePath())) {
        m_window.setStatusLabel(QStringLiteral("%1を開けませんでした。").arg(file.fileName()));
        delete bundle->frame();
        return false;
    }
    // The absolute path is recorded, so the same file reached by different relative paths gives
    // one entry.
    m_recentFiles.recordOpened(file.absoluteFilePath());
    bundle->setFile(file.absoluteFilePath());
    showInListArea(bundle->frame());
    m_window.setStatusLabel(QStringLiteral("%1を開けました。").arg(file.fileName()));
    return true;
}

void ListCommands::putStartWindowAway()
{
    if (QWidget *start = m_window.sheet(SheetId::StartWindow)) {
        start->hide();
        m_window.updateSheetMenuState(SheetId::StartWindow);
    }
}

bool ListCommands::openNamedFile(const QString &path)
{
    // A missing path, or one that is a directory, is explained instead of opened.
    if (QFileInfo(path).isFile())
        return openListSheet(path);
    feedback().showInformation(QStringLiteral("%1は存在しません。削除されたか名前が変更された可能性が高いです。")
                                   .arg(QuotedText::shortened(path)),
                               QStringLiteral("確認"));
    return false;
}

void ListCommands::openGivenFiles(const QStringList &paths)
{
    // Each file that opens hides the start window again; one that fails does not stop the others.
    for (const QString &path : paths)
        if (openNamedFile(path))
            putStartWindowAway();
}

bool ListCommands::writeList(NameListSheetBundle &bundle, const QString &path)
{
    bool saved = false;
    {
        // The wait cursor is limited to the write, so it is gone before the status message or any
        // later question.
        const WaitCursor wait;
        saved = NameListFileWriter(KanjiDictionary::shared()).save(bundle.sheet(), path);
    }
    if (!saved) {
        m_window.setStatusLabel(QStringLiteral("おなまえリストシートを%1に保存できませんでした").arg(path));
        return false;
    }
    bundle.setFile(path);
    // The window is the file's now, and is named as opening the file would name it.
    bundle.frame()->setWindowTitle(titleOf(path));
    m_recentFiles.recordOpened(path);
    m_window.setStatusLabel(QStringLiteral("おなまえリストシートを%1に保存しました").arg(path));
    return true;
}

bool ListCommands::saveListSheet()
{
    NameListSheetBundle *bundle = currentBundle();
    if (!bundle) {
        showNoCurrentListError();
        return false;
    }
    // Only an explicit YES to the empty-list question continues.
    if (bundle->sheet().isEmpty()
        && feedback().confirmYesNo(
               QStringLiteral("おなまえリストシートには1件も名前データが存在しませんが保存しますか？"),
               QStringLiteral("おなまえリストシート保存確認"))
               != ApplicationFeedback::YES)
        return false;
    // A list never saved or read has no file, so it goes straight to choosing one.
    if (bundle->file().isEmpty())
        return saveListSheetAs(bundle);
    // NO to overwriting the known file leads to choosing another name; Cancel or closing the box
    // saves nothing.
    switch (feedback().confirmYesNoCancel(overwriteQuestion(bundle->file()), QStringLiteral("上書き保存の確認"))) {
    case ApplicationFeedback::YES: return writeList(*bundle, bundle->file());
    case ApplicationFeedback::NO: return saveListSheetAs(bundle);
    default: return false;
    }
}

bool ListCommands::saveListSheetAs(NameListSheetBundle *bundle)
{
    if (!bundle) {
        showNoCurrentListError();
        return false;
    }
    const std::optional<QString> chosen = chooseFile(true, bundle);
    if (!chosen) {
        m_window.setStatusLabel(QStringLiteral("おなまえリストシートの保存がキャンセルされました"));
        return false;
    }
    QString path = QFileInfo(*chosen).absoluteFilePath();
    // The extension is added only with the setting on and only when missing in any letter case: a
    // name ending ".NLS" keeps it, if that is the extension.
    if (Settings::getInstance().isOn(SettingKey::AUTO_NAME_EXTENSION)
        && !path.endsWith(QLatin1String(SheetFileFilter::EXTENSION), Qt::CaseInsensitive))
        path += QLatin1String(SheetFileFilter::EXTENSION);
    // This is the only overwrite question on this path, because the chooser's own was turned off.
    // It asks about the name after the extension was added.
    if (QFileInfo::exists(path)
        && feedback().confirmYesNo(overwriteQuestion(path), QStringLiteral("上書き保存の確認"))
               != ApplicationFeedback::YES) {
        m_window.setStatusLabel(QStringLiteral("おなまえリストシートの保存がキャンセルされました"));
        return false;
    }
    m_window.setStatusLabel(QStringLiteral("おなまえリストシート%1に保存中...").arg(QFileInfo(path).fileName()));
    return writeList(*bundle, path);
}

void ListCommands::closeListSheet()
{
    // The list in front, as for every other command: a minimised list is not closed from the menu.
    NameListSheetBundle *bundle = currentBundle();
    if (!bundle)
        return;
    // Set just before closing, so only a close from this command deletes the frame.
    bundle->frame()->setAttribute(Qt::WA_DeleteOnClose);
    bundle->frame()->close();
}

void ListCommands::printFavouritesToBrowser()
{
    NameListSheetBundle *bundle = currentBundle();
    if (!bundle) {
        feedback().showError(QStringLiteral("印刷ファイル作成対象のおなまえリストシートが選択されていません。\n"
                                            "おなまえリストシートを作成するか、%1の保存データを開いてから"
                                            "おなまえリストシート印刷ファイル作成を実行してください。")
                                 .arg(AppEnvironment::productTitle()),
                             QStringLiteral("おなまえリストシート印刷ファイル作成エラー"));
        return;
    }
    // Counts route as follows: 0 is refused, 1 to 500 go ahead, 501 to 10000 ask first, and above
    // 10000 is refused.
    const int count = bundle->sheet().favouriteCount();
    if (count == 0) {
        feedback().showError(
            QStringLiteral("現在選択されているおなまえリストシートにはお気に入りが1件も登録されていません。"
                           "印刷用のファイルの作成を中止しました。"),
            QStringLiteral("おなまえリストシートの印刷ファイル作成中止"));
        return;
    }
    if (count > PRINT_LIMIT) {
        feedback().showError(QStringLiteral("現在選択されているおなまえリストシートの件数が10000件を超えているため。"
                                            "ブラウザ用ファイル作成を中止しました。"),
                             QStringLiteral("おなまえリストシート印刷ファイル作成中止"));
        return;
    }
    if (count > PRINT_QUESTION_ABOVE
        && feedback().confirmYesNo(printQuestion(count), QStringLiteral("おなまえリストシート登録名前数警告"))
               != ApplicationFeedback::YES)
        return;
    // The background tip is offered only when the in-browser tip did not show.
    if (!m_window.showTip(Tip::PrintInBrowser))
        m_window.showTip(Tip::PrintBackground);
    m_window.setStatusLabel(QStringLiteral("おなまえリストシートの内容を印刷用にブラウザに作成中"));
    ResultReportExporter &exporter = AppServices::reportExporter();
    std::optional<QString> page;
    {
        const WaitCursor wait;
        // An empty optional means the page could not be written.
        page = exporter.exportHtml(bundle->sheet());
    }
    // A page that could not be written is not shown: the browser would open a missing or partial file.
    if (!page) {
        feedback().showError(QStringLiteral("印刷用のファイルを作成できませんでした。"),
                             QStringLiteral("おなまえリストシート印刷ファイル作成エラー"));
        return;
    }
    // Reached only with a page that was written.
    exporter.openInBrowser(*page);
}

void ListCommands::applyListOperation(int operation)
{
    NameListSheetBundle *bundle = currentBundle();
    if (!bundle)
        return;
    // The cursor waits until the model has finished the operation.
    const WaitCursor wait;
    bundle->model()->applyListOperation(operation);
}
