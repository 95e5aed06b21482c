/*
 * Drives the kanji dictionary sheet against the small fixture dictionary, with fake feedback and a
 * recording host standing in for the program around it. Each test gets a fresh fixture whose
 * exclusion file is deleted on construction and again on destruction, so no test sees another's
 * stored exclusions. Most tests call shownSheet first, which loads the dictionary, applies saved
 * exclusions and shows the sheet in that order. The results are read back from the table model,
 * the recorded feedback calls, the exclusion file itself and one-character searches over the
 * user's selection, so that the sheet, the file and the searches are checked against each other.
 */
#include "input/kanji/KanjiDictionarySheet.h"

#include "input/support/InputTestHost.h"
#include "input/kanji/KanjiSheetFixture.h"
#include "input/kanji/UserDictionaryTable.h"
#include "list/NameListSheet.h"
#include "model/UserDictionaryTableModel.h"
#include "env/AppEnvironment.h"
#include "settings/Settings.h"
#include "settings/TypedSettingsReader.h"
#include "support/FakeFeedback.h"
#include "support/OneCharacterSearch.h"
#include "support/WidgetTestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString storedExclusions()
{
    const TypedSettingsReader reader(UserKanjiExclusionFile::filePath());
    const auto value = reader.get(QString::fromLatin1(UserKanjiExclusionFile::KEY));
    const QString *text = value ? std::get_if<QString>(&*value) : nullptr;
    return text ? *text : QStringLiteral("<none>");
}

// The one-character names a search over the user's selection finds for 山田, any fortune.
QStringList userSelectionNames(const KanjiDictionary &dictionary)
{
    SearchConditions conditions;
    conditions.familyName = QStringLiteral("山田");
    conditions.familyReading = QStringLiteral("やまだ");
    // The user-selection mode is the one the exclusion list filters, so excluded characters drop
    // out of this result once the exclusions are applied.
    conditions.nameDataMode = SearchConditions::USER_SELECTION;
    conditions.allReadings = true;
    return oneCharacterNames(dictionary, NameDictionary(), conditions);
}

class KanjiDictionarySheetTest : public ::testing::Test
{
public:
    // Deleting in both the constructor and the destructor keeps a file left by a failed test from
    // reaching the next one.
    KanjiDictionarySheetTest() { QFile::remove(UserKanjiExclusionFile::filePath()); }
    ~KanjiDictionarySheetTest() override { QFile::remove(UserKanjiExclusionFile::filePath()); }

    // The sheet over a loaded dictionary, shown once.
    KanjiDictionarySheet &shownSheet()
    {
        // Same order as the restart test uses: dictionary loaded, then saved exclusions applied,
        // then the first showing.
        KanjiSheetFixture::load(dictionary);
        services.exclusions.applySavedExclusions();
        sheet.showSheet(true);
        return sheet;
    }
    QPushButton *button(const QString &caption) const
    {
        for (QPushButton *candidate : sheet.findChildren<QPushButton *>())
            if (candidate->text() == caption)
                return candidate;
        return nullptr;
    }
    void select(int strokes, int method)
    {
        // Both combo boxes are zero-based, so select(13, 1) sets index 12 and index 0; the restart
        // test writes index 12 directly for 13 strokes.
        sheet.findChild<QComboBox *>(QStringLiteral("strokes"))->setCurrentIndex(strokes - 1);
        sheet.findChild<QComboBox *>(QStringLiteral("method"))->setCurrentIndex(method - 1);
    }
    int rowOf(const QString &character) const
    {
        // Linear scan over the model rows; returns -1 when the character is not listed, which the
        // callers then turn into an invalid index.
        UserDictionaryTableModel *model = sheet.tableModel();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->entryAt(row)->getCharacter() == character)
                return row;
        return -1;
    }
    // Clicks the check box of a character's row, as the user does.
    void clickCheckBox(const QString &character)
    {
        UserDictionaryTable *table = sheet.table();
        // Column 0 holds the check box, so the click lands on its centre.
        const QRect cell = table->visualRect(table->model()->index(rowOf(character), 0));
        // A real mouse press on the viewport goes through the table's own toggling rather than
        // setting the model data directly.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    FakeFeedback feedback;
    InputTestHost host;
    QStringList started;
    KanjiDictionary dictionary;
    // Declared after dictionary and started because it binds to both when constructed; sheet below
    // comes after it for the same reason.
    KanjiSheetFixture::SheetServices services{dictionary, &started};
    KanjiDictionarySheet sheet{nullptr, host, dictionary, services.exclusions, services.view, services.browser};
};

TEST_F(KanjiDictionarySheetTest, BeforeTheDictionaryHasLoadedShowingExplainsAndHidingDoesNothing)
{
    // Hiding a sheet that was never shown produces no feedback, no tip and no visibility report.
    sheet.showSheet(false);
    EXPECT_TRUE(feedback.calls.empty());
    EXPECT_TRUE(host.tips.empty());
    EXPECT_TRUE(host.visibilityChanges.empty());

    sheet.showSheet(true);
    // Showing before the dictionary has loaded gives exactly one error box and neither builds nor
    // shows the sheet.
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.calls.back().text, QStringLiteral("漢字辞書の読込が終了するまでしばらくお待ちください。"));
    EXPECT_EQ(feedback.calls.back().title, QStringLiteral("案内"));
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(sheet.isBuilt());
    EXPECT_TRUE(host.tips.empty());

    // Once the dictionary is there, the same command builds and shows it.
    KanjiSheetFixture::load(dictionary);
    sheet.showSheet(true);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(sheet.isBuilt());
    // The first real showing asks for the tip once and reports one visibility change.
    EXPECT_EQ(host.tips, std::vector<Tip>{Tip::KanjiDictionaryUses});
    EXPECT_EQ(host.visibilityChanges, std::vector<SheetId>{SheetId::KanjiDictionary});
    button(QStringLiteral("閉じる"))->click();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(host.tips, std::vector<Tip>{Tip::KanjiDictionaryUses});
    EXPECT_EQ(host.hiddenSheets, std::vector<SheetId>{SheetId::KanjiDictionary});
    // Esc hides the same way.
    sheet.showSheet(true);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(host.tips, (std::vector<Tip>{Tip::KanjiDictionaryUses, Tip::KanjiDictionaryUses}));
    EXPECT_EQ(host.hiddenSheets, (std::vector<SheetId>{SheetId::KanjiDictionary, SheetId::KanjiDictionary}));
    // Four changes in all: two showings and two hidings.
    EXPECT_EQ(host.visibilityChanges.size(), 4u);
}

TEST_F(KanjiDictionarySheetTest, StoredExclusionsShowUntickedAndStayInTheFileAfterTheFirstShowing)
{
    // The exclusions 漢 and 愛 are in the file before the sheet is ever shown.
    writeUserFile(QString::fromLatin1(UserKanjiExclusionFile::FILE_NAME), "DELETE_KANJILIST,String,漢愛\n");
    shownSheet();
    select(13, 1);
    UserDictionaryTableModel *model = sheet.tableModel();
    // At 13 strokes new form the fixture has 漢, 愛 and two records of 聖; the two 聖 records share
    // one row, giving 3 rows.
    ASSERT_EQ(model->rowCount(), 3);
    for (const auto &[character, ticked] : {std::pair{u"漢", false}, {u"聖", true}, {u"愛", false}}) {
        const int row = rowOf(QString::fromUtf16(character));
        ASSERT_GE(row, 0);
        EXPECT_EQ(model->index(row, 0).data(Qt::CheckStateRole).toInt(), ticked ? Qt::Checked : Qt::Unchecked)
            << QString::fromUtf16(character).toStdString();
        EXPECT_EQ(model->index(row, 1).data(UserDictionaryTableModel::EnabledRole).toBool(), ticked);
    }
    // The first showing leaves the stored list exactly as written.
    EXPECT_EQ(storedExclusions(), QStringLiteral("漢愛"));
    const QStringList found = userSelectionNames(dictionary);
    EXPECT_FALSE(found.contains(QStringLiteral("漢")));
    EXPECT_FALSE(found.contains(QStringLiteral("愛")));
    EXPECT_TRUE(found.contains(QStringLiteral("聖")));
}

TEST_F(KanjiDictionarySheetTest, AnUnreadableExclusionFileIsNotOverwrittenByTheFirstShowing)
{
    // A malformed number makes the whole file unreadable.
    const QByteArray unreadable = "DELETE_KANJILIST,String,漢\nBROKEN,Integer,x\n";
    writeUserFile(QString::fromLatin1(UserKanjiExclusionFile::FILE_NAME), unreadable);
    shownSheet();
    EXPECT_TRUE(sheet.isVisible());
    // The read failure is reported but the sheet still opens.
    EXPECT_FALSE(feedback.callsOf(QStringLiteral("showError")).empty());
    QFile file(UserKanjiExclusionFile::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte for byte the same, so nothing was written back over it.
    EXPECT_EQ(file.readAll(), unreadable);
}

TEST_F(KanjiDictionarySheetTest, UntickingSavingSearchingAndRestartingAgree)
{
    shownSheet();
    select(13, 1);
    // 聖 starts ticked, so this click unticks it.
    clickCheckBox(QStringLiteral("聖"));
    EXPECT_EQ(sheet.tableModel()->index(rowOf(QStringLiteral("聖")), 0).data(Qt::CheckStateRole).toInt(),
              Qt::Unchecked);
    // Not saved yet: the file and the searches do not know.
    EXPECT_TRUE(userSelectionNames(dictionary).contains(QStringLiteral("聖")));
    button(QStringLiteral("保存"))->click();
    // Saving writes only the currently unticked character.
    EXPECT_EQ(storedExclusions(), QStringLiteral("聖"));
    const QStringList found = userSelectionNames(dictionary);
    EXPECT_FALSE(found.contains(QStringLiteral("聖")));
    EXPECT_TRUE(found.contains(QStringLiteral("漢")));

    // The next run: a new dictionary takes the saved exclusions at start-up, before any sheet is shown.
    KanjiDictionary restarted;
    KanjiSheetFixture::load(restarted);
    QStringList restartedBrowser;
    KanjiSheetFixture::SheetServices restartedServices{restarted, &restartedBrowser};
    restartedServices.exclusions.applySavedExclusions();
    EXPECT_FALSE(userSelectionNames(restarted).contains(QStringLiteral("聖")));
    // The same recording host serves the second sheet; only the dictionary and its services are
    // new.
    KanjiDictionarySheet restartedSheet(nullptr, host, restarted, restartedServices.exclusions, restartedServices.view,
                                        restartedServices.browser);
    restartedSheet.showSheet(true);
    // Index 12 is 13 strokes; the method combo stays at its default.
    restartedSheet.findChild<QComboBox *>(QStringLiteral("strokes"))->setCurrentIndex(12);
    UserDictionaryTableModel *model = restartedSheet.tableModel();
    int unticked = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Unchecked) {
            ++unticked;
            EXPECT_EQ(model->entryAt(row)->getCharacter(), QStringLiteral("聖"));
        }
    // Exactly one row unticked, and it is 聖, so the restored state matches what was saved.
    EXPECT_EQ(unticked, 1);
    EXPECT_EQ(storedExclusions(), QStringLiteral("聖"));
}

TEST_F(KanjiDictionarySheetTest, UntickingWithoutSavingLeavesTheFileAndKeepsTheTickForTheRun)
{
    shownSheet();
    select(13, 1);
    // Whatever the first showing left in the file, closing without saving must not change it.
    const QString before = storedExclusions();
    clickCheckBox(QStringLiteral("漢"));
    button(QStringLiteral("閉じる"))->click();
    EXPECT_EQ(storedExclusions(), before);
    // A second showing in the same run keeps the untick made before closing.
    sheet.showSheet(true);
    EXPECT_EQ(sheet.tableModel()->index(rowOf(QStringLiteral("漢")), 0).data(Qt::CheckStateRole).toInt(),
              Qt::Unchecked);
}

TEST_F(KanjiDictionarySheetTest, OldFormCountsListTheirOwnCharactersAndEmptyCountsChangeNothing)
{
    shownSheet();
    // Counted by old form at 10 strokes only 花 (7 new, 10 old) qualifies; 漢 counts 14 in old form.
    select(10, 2);
    ASSERT_EQ(sheet.tableModel()->rowCount(), 1);
    // Column 1 is the character, columns 2 and 3 its new-form and old-form counts.
    EXPECT_EQ(sheet.tableModel()->index(0, 1).data().toString(), QStringLiteral("花"));
    EXPECT_EQ(sheet.tableModel()->index(0, 2).data().toString(), QStringLiteral("7"));
    EXPECT_EQ(sheet.tableModel()->index(0, 3).data().toString(), QStringLiteral("10"));

    // No fixture kanji has 20 new-form strokes, so the table is empty; untick-all on it must leave
    // the 13-stroke rows alone.
    select(20, 1);
    EXPECT_EQ(sheet.tableModel()->rowCount(), 0);
    button(QStringLiteral("すべてチェック外す"))->click();
    select(13, 1);
    for (int row = 0; row < sheet.tableModel()->rowCount(); ++row)
        EXPECT_TRUE(sheet.tableModel()->entryAt(row)->isEnabled());
    button(QStringLiteral("すべてチェック外す"))->click();
    for (int row = 0; row < sheet.tableModel()->rowCount(); ++row)
        EXPECT_FALSE(sheet.tableModel()->entryAt(row)->isEnabled());
    button(QStringLiteral("すべてチェックする"))->click();
    for (int row = 0; row < sheet.tableModel()->rowCount(); ++row)
        EXPECT_TRUE(sheet.tableModel()->entryAt(row)->isEnabled());
}

TEST_F(KanjiDictionarySheetTest, ClickingTheReadingHeaderSortsAndReversesWithStatusTexts)
{
    shownSheet();
    select(13, 1);
    // Cleared so the status texts compared below come only from the two header clicks.
    feedback.calls.clear();
    QHeaderView *header = sheet.table()->horizontalHeader();
    const auto clickReading = [&] {
        // Ten pixels into the section keeps the click off the divider, where it could resize
        // instead of sort.
        const int x = header->sectionViewportPosition(UserDictionaryTableModel::READING) + 10;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    };
    const auto readings = [&] {
        QStringList shown;
        for (int row = 0; row < sheet.tableModel()->rowCount(); ++row)
            shown.append(sheet.tableModel()->index(row, 4).data().toString());
        return shown;
    };
    clickReading();
    // Ascending by reading: あい, かん, then 聖 whose two readings are joined with a slash.
    EXPECT_EQ(readings(), (QStringList{QStringLiteral("あい"), QStringLiteral("かん"), QStringLiteral("せい/きよ")}));
    clickReading();
    EXPECT_EQ(readings(), (QStringList{QStringLiteral("せい/きよ"), QStringLiteral("かん"), QStringLiteral("あい")}));
    // Each sort reports a start and a finish, ascending first, then reversed.
    EXPECT_EQ(
        feedback.messagesOf(QStringLiteral("setStatusText")),
        (QStringList{QStringLiteral("読み順に並び替えています。"), QStringLiteral("読み順に並び替えが完了しました。"),
                     QStringLiteral("読み逆順に並び替えています。"),
                     QStringLiteral("読み逆順に並び替えが完了しました。")}));
}

TEST_F(KanjiDictionarySheetTest, TheOnlineLookupSendsTheCharacterInEucJpAsOneArgument)
{
    shownSheet();
    select(13, 1);
    button(QStringLiteral("オンライン辞書検索"))->click();
    // With no row selected the button only shows an error and starts nothing.
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showError")).size(), 1u);
    EXPECT_EQ(feedback.calls.back().text,
              QStringLiteral("オンライン辞書で検索したい漢字を選択してからこのボタンを押してください。"));
    EXPECT_EQ(feedback.calls.back().title, QStringLiteral("エラー"));
    EXPECT_TRUE(started.isEmpty());

    sheet.table()->selectRow(rowOf(QStringLiteral("漢")));
    button(QStringLiteral("オンライン辞書検索"))->click();
    // The log holds the program followed by its arguments, so a size of 2 means the query went as
    // a single argument.
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0], QStringLiteral("xdg-open"));
    // The query base from the environment, followed by the MT parameter carrying the character
    // percent-encoded in EUC-JP.
    EXPECT_EQ(started[1], AppEnvironment::dictionaryQuery() + QStringLiteral("MT=%B4%C1"));
}

TEST_F(KanjiDictionarySheetTest, TheInformationBreaksTheListAfterEvery35Characters)
{
    // 70 kanji of 9 strokes, the first two of them taken out of the searches.
    std::vector<KanjiRecord> records;
    // Character U+4E00+n, new-form count 9, old-form count alternating 9 for even n and 10 for odd
    // n, so 35 of the 70 count 10 in old form.
    for (int n = 0; n < 70; ++n)
        records.push_back(
            DictionaryFixture::record(n + 1, QString(QChar(0x4E00 + n)), QStringLiteral("あ"), 9, 9 + n % 2, 2));
    DictionaryFixture::loadKanji(dictionary, DictionaryFixture::kanjiBytes(records));
    // U+4E00 and U+4E01 go into the exclusion list; the remaining 68 stay in use.
    services.exclusions.applyDeleteList(QString(QChar(0x4E00)) + QChar(0x4E01), false);

    QString inUse;
    // The break follows character n = 36, the 35th in-use character counting from n = 2; the
    // remaining 33 characters run to the end with no trailing break.
    for (int n = 2; n < 70; ++n)
        inUse += QChar(0x4E00 + n) + QString(n - 1 == 35 ? QStringLiteral("<br>") : QString());
    const QString expected = QStringLiteral("<html><body><table width=\"450\"><tr><td>") + QString(36, QChar(0x3000))
                             + QStringLiteral(
                                 "</td></tr><tr><td>新体字が9画の漢字で</td></tr><tr><td>検索に使用しない漢字一覧"
                                 "</td></tr><tr><td>")
                             + QChar(0x4E00) + QChar(0x4E01)
                             + QStringLiteral("</td></tr><tr><td>検索に使用する漢字</td></tr><tr><td>") + inUse
                             + QStringLiteral("</td></tr></table></body></html>");
    EXPECT_EQ(KanjiDictionarySheet::informationMessage(dictionary, 9, CountingMethod::NEW_FORM), expected);

    // Under the old form only the 35 entries whose old-form count is 10 are listed, one of them left out.
    const QString oldForm = KanjiDictionarySheet::informationMessage(dictionary, 10, CountingMethod::OLD_FORM);
    EXPECT_TRUE(oldForm.contains(QStringLiteral("本体字が10画の漢字で")));
    // Of the 35 old-form entries U+4E01 is excluded, leaving 34 in use, fewer than 35, so no break
    // appears.
    EXPECT_EQ(oldForm.count(QStringLiteral("<br>")), 0);
    EXPECT_TRUE(oldForm.contains(QString(QChar(0x4E01))));
    // U+4E02 has an even n, hence an old-form count of 9, and is not listed.
    EXPECT_FALSE(oldForm.contains(QString(QChar(0x4E02))));
}

TEST_F(KanjiDictionarySheetTest, TheInformationShowsTheCharactersOfTheDictionaryAsText)
{
    DictionaryFixture::loadKanji(dictionary,
                                 DictionaryFixture::kanjiBytes({
                                     DictionaryFixture::record(1, QStringLiteral("<"), QStringLiteral("あ"), 9, 9, 2),
                                     DictionaryFixture::record(2, QStringLiteral("&"), QStringLiteral("い"), 9, 9, 2),
                                 }));
    const QString message = KanjiDictionarySheet::informationMessage(dictionary, 9, CountingMethod::NEW_FORM);
    // Both characters must appear as HTML entities; their order within the cell is not fixed, so
    // either order passes.
    EXPECT_TRUE(message.contains(QStringLiteral("<tr><td>&lt;&amp;</td></tr>"))
                || message.contains(QStringLiteral("<tr><td>&amp;&lt;</td></tr>")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("<<"))) << message.toStdString();
}

TEST_F(KanjiDictionarySheetTest, TheInformationButtonShowsTheListsOfTheCountOnDisplay)
{
    shownSheet();
    select(13, 1);
    // 愛 is unticked without saving, so the message must reflect the ticks on screen rather than
    // the file.
    clickCheckBox(QStringLiteral("愛"));
    button(QStringLiteral("詳細情報"))->click();
    ASSERT_EQ(feedback.callsOf(QStringLiteral("showPlain")).size(), 1u);
    EXPECT_EQ(feedback.calls.back().title, QStringLiteral("漢字辞書情報"));
    EXPECT_TRUE(feedback.calls.back().text.contains(QStringLiteral(
        "検索に使用しない漢字一覧</td></tr><tr><td>愛</td></tr><tr><td>検索に使用する漢字</td></tr><tr><td>漢聖<")));
}

TEST_F(KanjiDictionarySheetTest, TheLargeFontSettingTakesEffectWhenTheSheetIsAskedToRefresh)
{
    // Before the first showing there is no table yet; the call must simply return.
    sheet.refreshRenderers(); // before the first showing there is nothing to refresh
    shownSheet();
    const qreal normal = sheet.table()->renderer()->cellFont().pointSizeF();
    Settings::getInstance().put(SettingKey::USERJISYO_FONTSIZE, 1);
    sheet.refreshRenderers();
    // The large-font setting adds four points to the cell font, and setting it back to 0 restores
    // the size exactly.
    EXPECT_EQ(sheet.table()->renderer()->cellFont().pointSizeF(), normal + 4);
    Settings::getInstance().put(SettingKey::USERJISYO_FONTSIZE, 0);
    sheet.refreshRenderers();
    EXPECT_EQ(sheet.table()->renderer()->cellFont().pointSizeF(), normal);
}

TEST_F(KanjiDictionarySheetTest, TheHeaderPicturesRunFromEdgeToEdgeOfTheirCells)
{
    shownSheet();
    QHeaderView *header = sheet.table()->horizontalHeader();
    const QImage shot = header->grab().toImage();
    for (int column = 0; column < header->count(); ++column) {
        const QString name =
            header->model()->headerData(column, Qt::Horizontal, UserDictionaryTableModel::HeaderImageRole).toString();
        // Each column's picture is the resource named by its HeaderImageRole data; a null image
        // means the name matched no resource.
        const QImage picture(QStringLiteral(":/resources/win/images/") + name);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        const int left = header->sectionViewportPosition(column);
        // Last pixel column inside the section, counting the left edge as its first.
        const int right = left + header->sectionSize(column) - 1;
        // The cell begins and ends as its picture does, at the dark bottom line and at mid-height,
        // where the picture's last column is the divider to the next cell.
        const int last = picture.width() - 1;
        for (const int y : {picture.height() - 1, picture.height() / 2}) {
            SCOPED_TRACE(name.toStdString() + " at height " + std::to_string(y));
            // Left edge, the column before the divider and the divider itself must match the
            // picture's first, second-last and last columns.
            EXPECT_EQ(shot.pixelColor(left, y).name(), picture.pixelColor(0, y).name());
            EXPECT_EQ(shot.pixelColor(right - 1, y).name(), picture.pixelColor(last - 1, y).name());
            EXPECT_EQ(shot.pixelColor(right, y).name(), picture.pixelColor(last, y).name());
        }
    }
}

} // namespace
