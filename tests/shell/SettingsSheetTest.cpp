/*
 * Tests the settings sheet inside a MainWindowFrame: its option rows, its print-count slider, and
 * its init, save and close buttons. Before each test the fixture deletes the settings file and the
 * tips state file and resets the store. Afterwards it restores the screen size, destroys the
 * frame, deletes both files again and brings back the installed settings. createSheets builds a
 * frame and opens the sheet through its command before returning it. The tests keep three outcomes
 * apart: choices that are only on screen, choices that close takes into Settings for this run, and
 * choices that save writes to the file.
 */
#include "shell/SettingsSheet.h"
#include "sheets/list/NameListTable.h"
#include "sheets/list/NameListCellDelegate.h"
#include "shell/NameListSheetBundle.h"

#include "shell/MainMenuBar.h"
#include "shell/MainWindowFrame.h"
#include "input/kanji/KanjiDictionarySheet.h"
#include "input/kanji/UserDictionaryTable.h"
#include "shell/SliderSettingPanel.h"
#include "shell/TipsSheet.h"
#include "sheets/panels/LuckInfoPanel.h"
#include "support/FakeFeedback.h"
#include "support/FullDisk.h"
#include "support/WidgetTestSupport.h"
#include "ui/FixedSizeButton.h"
#include "ui/SettingOptionPanel.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "dictionary/KanjiDictionary.h"
#include "settings/Settings.h"

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Every test starts from the defaults with no settings file and leaves the store as installed.
class SettingsSheetTest : public ::testing::Test
{
protected:
    // Every test starts with no settings file, no tips state file and default values in the store.
    SettingsSheetTest()
    {
        QFile::remove(Settings::filePath());
        QFile::remove(TipsSheet::stateFilePath());
        Settings::getInstance().resetToDefaults();
    }
    ~SettingsSheetTest() override
    {
        // The screen goes back to 1024×768 before anything else, the frame is destroyed, both
        // files are deleted, and the installed state is restored last.
        ScreenMetrics::setScreenSize(QSize(1024, 768));
        m_frame.reset();
        QFile::remove(Settings::filePath());
        QFile::remove(TipsSheet::stateFilePath());
        restoreDefaults();
    }

    // restoreInstalledState brings back the installed values. The font test also calls it between
    // its cases.
    void restoreDefaults() { Settings::getInstance().restoreInstalledState(); }

    SettingsSheet *createSheets()
    {
        // Calling this again builds the new frame first and then destroys the old one along with
        // its sheets.
        m_frame = std::make_unique<MainWindowFrame>();
        m_frame->createSheets();
        // Only a shown sheet takes clicks.
        m_frame->action(Command::OptionDialog)->trigger();
        return qobject_cast<SettingsSheet *>(m_frame->sheet(SheetId::Settings));
    }

    // The sheet's entry in the main menu. Its checked state follows whether the sheet is shown.
    QAction *menuItem() const { return m_frame->mainMenu().sheetItem(SheetId::Settings); }

    std::unique_ptr<MainWindowFrame> m_frame;
};

// Returns the file's bytes, or an empty array when the file cannot be opened. The tests read an
// empty result as nothing written.
QByteArray settingsFile()
{
    QFile file(Settings::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Index 0 is a row's first caption (する, 含める, エキスパート) and index 1 its second.
QRadioButton *choice(SettingsSheet *sheet, SettingKey key, int index)
{
    return sheet->row(key)->buttons()[std::size_t(index)];
}

// The three buttons are found by the object names init, save and close.
QPushButton *button(SettingsSheet *sheet, const char *name)
{
    return sheet->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The height the label's text takes, wrapped at the label's width.
int wrappedHeight(const QLabel *label)
{
    // The 10000-pixel height only gives boundingRect room enough, so the result is the text's full
    // height when wrapped at the label's width.
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text())
        .height();
}

// Every option row and the slider row, top to bottom.
std::vector<QWidget *> rowsOf(const SettingsSheet *sheet)
{
    // The map yields rows in key order, so all rows and the slider are sorted by y to get their
    // order on screen.
    std::vector<QWidget *> rows;
    for (const auto &[key, row] : sheet->rows())
        rows.push_back(row);
    rows.push_back(sheet->printCountSlider());
    std::sort(rows.begin(), rows.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    return rows;
}

QString selectedCaption(SettingsSheet *sheet, SettingKey key)
{
    const SettingOptionPanel *row = sheet->row(key);
    // A negative index means no button is checked, which gives an empty caption.
    const int index = row->getSelectedIndex();
    return index < 0 ? QString() : row->buttons()[std::size_t(index)]->text();
}

} // namespace

TEST_F(SettingsSheetTest, RowsReadTopToBottomInTheOrderOfTheirKeys)
{
    const struct
    {
        SettingKey key;
        const char16_t *label;
        const char16_t *first;
        const char16_t *second;
    } expected[] = {
        {SettingKey::AUTO_HELP_DIALOG, u"起動時にヘルプを表示", u"する", u"しない"},
        {SettingKey::AUTO_INPUT_DIALOG, u"命名シートを検索後自動的に閉じる", u"する", u"しない"},
        {SettingKey::AUTO_NAME_EXTENSION, u"保存時に自動的に拡張子を追加", u"する", u"しない"},
        {SettingKey::AUTO_SHORT_DIALOG, u"簡易判断シートを自動的に表示", u"する", u"しない"},
        {SettingKey::CONFIRM_CLOSE, u"おなまえリストシートを閉じる時に保存確認をする", u"する", u"しない"},
        {SettingKey::DOUNDO, u"おなまえリストシートのUNDOを", u"含める", u"含めない"},
        {SettingKey::HIT_ZERO_INFO, u"命名シートで名前がヒットしない場合に通知", u"する", u"しない"},
        {SettingKey::LISTSHEET_BACKGROUND, u"おなまえリストシート印刷に背景を", u"含める", u"含めない"},
        {SettingKey::NAMELIST_FONTSIZE, u"おなまえリストシートのフォントサイズを大きく", u"する", u"しない"},
        {SettingKey::PRINT_LUCK, u"詳細印刷に吉凶を含める", u"含める", u"含めない"},
        {SettingKey::USERJISYO_FONTSIZE, u"漢字辞書シートのフォントサイズを大きく", u"する", u"しない"},
        {SettingKey::USER_MODE, u"モード", u"エキスパート", u"ビギナー"},
    };
    // The file lists its keys in another order and adds one the sheet does not know.
    writeUserFile(QString::fromLatin1(Settings::FILE_NAME), "USER_MODE,Integer,1\nZOOM,Integer,1\nDOUNDO,Integer,1\n");
    SettingsSheet *sheet = createSheets();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("設定シート"));
    // Each row must sit strictly below the one before, so the order of the table is also the order
    // on screen.
    int previousTop = -1;
    for (const auto &row : expected) {
        SCOPED_TRACE(settingName(row.key).toStdString());
        SettingOptionPanel *shown = sheet->row(row.key);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->label()->text(), QString::fromUtf16(row.label));
        ASSERT_EQ(shown->buttons().size(), 2u);
        EXPECT_EQ(shown->buttons()[0]->text(), QString::fromUtf16(row.first));
        EXPECT_EQ(shown->buttons()[1]->text(), QString::fromUtf16(row.second));
        EXPECT_GT(shown->y(), previousTop);
        previousTop = shown->y();
        // The whole caption shows, wrapped at 200 pixels, and the choices stand in two columns.
        EXPECT_EQ(shown->label()->width(), 200);
        EXPECT_GE(shown->label()->height(), wrappedHeight(shown->label()));
        // Both buttons line up with those of the first row, which puts the choices in two columns.
        EXPECT_EQ(shown->buttons()[0]->x(), sheet->row(SettingKey::AUTO_HELP_DIALOG)->buttons()[0]->x());
        EXPECT_EQ(shown->buttons()[1]->x(), sheet->row(SettingKey::AUTO_HELP_DIALOG)->buttons()[1]->x());
    }
    // The unknown ZOOM key in the file adds no row, so the row count equals the table's length.
    EXPECT_EQ(sheet->rows().size(), std::size(expected));
    EXPECT_GT(sheet->printCountSlider()->y(), previousTop);
    EXPECT_EQ(sheet->printCountSlider()->captionLabel()->text(), QStringLiteral("印刷可能名前数"));
    // USER_MODE and DOUNDO read as 1 from the file show their first caption. CONFIRM_CLOSE keeps
    // its default on the first caption and NAMELIST_FONTSIZE on the second.
    EXPECT_EQ(selectedCaption(sheet, SettingKey::USER_MODE), QStringLiteral("エキスパート"));
    EXPECT_EQ(selectedCaption(sheet, SettingKey::DOUNDO), QStringLiteral("含める"));
    EXPECT_EQ(selectedCaption(sheet, SettingKey::CONFIRM_CLOSE), QStringLiteral("する"));
    EXPECT_EQ(selectedCaption(sheet, SettingKey::NAMELIST_FONTSIZE), QStringLiteral("しない"));
    QStringList captions;
    for (const char *name : {"init", "save", "close"})
        captions.append(button(sheet, name)->text());
    EXPECT_EQ(captions, QStringList({QStringLiteral("初期設定"), QStringLiteral("保存"), QStringLiteral("閉じる")}));
    // The buttons stand left to right in the order init, save, close.
    EXPECT_LT(button(sheet, "init")->x(), button(sheet, "save")->x());
    EXPECT_LT(button(sheet, "save")->x(), button(sheet, "close")->x());
}

TEST_F(SettingsSheetTest, AValueThatNoChoiceHasKeepsTheFirstButtonAndTheSliderShowsItsNumber)
{
    // PRINT_LUCK 5 matches no choice, and USER_MODE comes as a String. Both still show the first
    // button, and WARNING_PRINT_NUM 35 sets the slider.
    writeUserFile(QString::fromLatin1(Settings::FILE_NAME),
                  "PRINT_LUCK,Integer,5\nUSER_MODE,String,1\nWARNING_PRINT_NUM,Integer,35\n");
    SettingsSheet *sheet = createSheets();
    EXPECT_EQ(selectedCaption(sheet, SettingKey::PRINT_LUCK), QStringLiteral("含める"));
    EXPECT_EQ(selectedCaption(sheet, SettingKey::USER_MODE), QStringLiteral("エキスパート"));
    SliderSettingPanel *slider = sheet->printCountSlider();
    EXPECT_EQ(slider->slider()->value(), 35);
    EXPECT_EQ(slider->valueLabel()->text(), QStringLiteral("35"));
    EXPECT_EQ(slider->slider()->minimum(), 0);
    EXPECT_EQ(slider->slider()->maximum(), 50);
    // The slider needs focus for the key. One Right press steps it from 35 to 36, and the label
    // follows at once.
    slider->slider()->setFocus();
    QTest::keyClick(slider->slider(), Qt::Key_Right);
    EXPECT_EQ(slider->valueLabel()->text(), QStringLiteral("36"));
}

TEST_F(SettingsSheetTest, SaveWritesTheSelectionsAndTheSliderAndKeepsTheSheetOpen)
{
    SettingsSheet *sheet = createSheets();
    // Choice 1 of CONFIRM_CLOSE is stored as 0 and choice 0 of USER_MODE as 1, as the file checks
    // below show.
    QTest::mouseClick(choice(sheet, SettingKey::CONFIRM_CLOSE, 1), Qt::LeftButton);
    QTest::mouseClick(choice(sheet, SettingKey::USER_MODE, 0), Qt::LeftButton);
    sheet->printCountSlider()->slider()->setValue(42);
    // Choosing alone changes nothing yet.
    EXPECT_EQ(Settings::getInstance().value(SettingKey::CONFIRM_CLOSE), 1);
    EXPECT_TRUE(settingsFile().isEmpty());

    QTest::mouseClick(button(sheet, "save"), Qt::LeftButton);
    const QByteArray file = settingsFile();
    // Each key is searched for with a newline on both sides, so it must be a whole line that is
    // not the first. The first line, AUTO_HELP_DIALOG, is checked with startsWith.
    EXPECT_TRUE(file.contains("\nCONFIRM_CLOSE,Integer,0\n")) << file.constData();
    EXPECT_TRUE(file.contains("\nUSER_MODE,Integer,1\n")) << file.constData();
    EXPECT_TRUE(file.contains("\nWARNING_PRINT_NUM,Integer,42\n")) << file.constData();
    EXPECT_TRUE(file.startsWith("AUTO_HELP_DIALOG,Integer,0\n")) << file.constData();
    // Save also updates the store for this run. Unlike close, it leaves the sheet open and its
    // menu item checked.
    EXPECT_EQ(Settings::getInstance().value(SettingKey::CONFIRM_CLOSE), 0);
    EXPECT_EQ(Settings::getInstance().value(SettingKey::WARNING_PRINT_NUM), 42);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(menuItem()->isChecked());
}

TEST_F(SettingsSheetTest, ASaveOnAFullDiskSaysSoAndKeepsThePreviousFile)
{
    SettingsSheet *sheet = createSheets();
    // A first save writes a file larger than 64 bytes, so a second one cannot fit under the
    // 64-byte limit below.
    ASSERT_TRUE(Settings::getInstance().save());
    const QByteArray before = settingsFile();
    ASSERT_GT(before.size(), 64);
    QTest::mouseClick(choice(sheet, SettingKey::CONFIRM_CLOSE, 1), Qt::LeftButton);

    // The save runs under a 64-byte file size limit. The lambda's result, told, is 0 only when
    // exactly one error with the expected text and title was shown.
    const auto told = FullDisk::runWithFileSizeLimit(64, [sheet] {
        // The FakeFeedback is created inside the lambda, so it records the error shown during the
        // limited save.
        FakeFeedback feedback;
        QTest::mouseClick(button(sheet, "save"), Qt::LeftButton);
        const auto errors = feedback.callsOf(QStringLiteral("showError"));
        return errors.size() == 1 && errors[0].text == QStringLiteral("設定保存ファイルの保存に失敗しました。")
                       && errors[0].title == QStringLiteral("設定保存ファイル保存エラー")
                   ? 0
                   : 1;
    });
    EXPECT_EQ(told, 0) << "the failed save was not reported";
    // The failed save must leave the earlier file unchanged, byte for byte.
    EXPECT_EQ(settingsFile(), before);
}

TEST_F(SettingsSheetTest, InitRestoresTheLargerFontsOnlyOnALargeScreen)
{
    const struct
    {
        QSize screen;
        const char16_t *fontChoice;
    } cases[] = {
        {QSize(1200, 800), u"する"},
        {QSize(1199, 800), u"しない"},
        {QSize(1200, 799), u"しない"},
    };
    // The limit is 1200×800: one pixel less in either width or height keeps the smaller font
    // choice.
    for (const auto &c : cases) {
        // Width times 10000 plus height gives each case a distinct trace label, for example
        // 12000800 for 1200×800.
        SCOPED_TRACE(c.screen.width() * 10000 + c.screen.height());
        ScreenMetrics::setScreenSize(c.screen);
        SettingsSheet *sheet = createSheets();
        // The larger default does not touch today's value.
        EXPECT_EQ(selectedCaption(sheet, SettingKey::NAMELIST_FONTSIZE), QStringLiteral("しない"));
        QTest::mouseClick(choice(sheet, SettingKey::DOUNDO, 0), Qt::LeftButton);
        FakeFeedback feedback;
        // The answers are YES to the settings question and NO to the tips question, so init
        // restores the settings while tipsResetRequested is never emitted.
        feedback.answers = {ApplicationFeedback::YES, ApplicationFeedback::NO};
        QSignalSpy tipsReset(sheet, &SettingsSheet::tipsResetRequested);
        QTest::mouseClick(button(sheet, "init"), Qt::LeftButton);
        // Both font rows take the larger default only on a large screen.
        EXPECT_EQ(selectedCaption(sheet, SettingKey::NAMELIST_FONTSIZE), QString::fromUtf16(c.fontChoice));
        EXPECT_EQ(selectedCaption(sheet, SettingKey::USERJISYO_FONTSIZE), QString::fromUtf16(c.fontChoice));
        EXPECT_EQ(selectedCaption(sheet, SettingKey::DOUNDO), QStringLiteral("含めない"));
        EXPECT_EQ(tipsReset.count(), 0);
        // Restoring the defaults is not saving them.
        EXPECT_TRUE(settingsFile().isEmpty());
        // The installed state is put back before the next case builds a fresh frame.
        restoreDefaults();
    }
}

TEST_F(SettingsSheetTest, NoToTheFirstInitQuestionStillAsksAboutTheTips)
{
    // The state written here leaves Tip::ReopenSettings dismissed, as the first check shows.
    writeUserFile(QString::fromLatin1(TipsSheet::STATE_FILE_NAME), "60,Integer,0\n");
    SettingsSheet *sheet = createSheets();
    QTest::mouseClick(choice(sheet, SettingKey::DOUNDO, 0), Qt::LeftButton);
    EXPECT_TRUE(m_frame->tipsSheet()->isDismissed(Tip::ReopenSettings));
    FakeFeedback feedback;
    // The answers are NO to the settings question and YES to the tips question. The second
    // question is still asked, DOUNDO keeps the chosen 含める, and the tip is no longer dismissed.
    feedback.answers = {ApplicationFeedback::NO, ApplicationFeedback::YES};
    QTest::mouseClick(button(sheet, "init"), Qt::LeftButton);

    const auto questions = feedback.callsOf(QStringLiteral("confirmYesNo"));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].title, QStringLiteral("設定シート初期化確認"));
    // The first question's text has the product title from AppEnvironment in its middle.
    EXPECT_EQ(questions[0].text, QStringLiteral("設定シートを初期化しますか？\n初期化すると")
                                     + AppEnvironment::productTitle()
                                     + QStringLiteral("インストール時のオプション設定の状態に初期化されます。"));
    EXPECT_EQ(questions[1].title, QStringLiteral("おたすけシート初期化確認"));
    EXPECT_EQ(
        questions[1].text,
        QStringLiteral(
            "おたすけシートも初期化しますか？\n初期化するといままで「表示は必要ない」と選択してきたテクニックが表示"
            "されるようになります。"));
    EXPECT_EQ(selectedCaption(sheet, SettingKey::DOUNDO), QStringLiteral("含める"));
    EXPECT_FALSE(m_frame->tipsSheet()->isDismissed(Tip::ReopenSettings));
}

TEST_F(SettingsSheetTest, CloseHandsTheSettingsToTheProgramAndShowsItsTip)
{
    SettingsSheet *sheet = createSheets();
    QSignalSpy applied(sheet, &SettingsSheet::settingsApplied);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(menuItem()->isChecked());
    EXPECT_EQ(m_frame->tipsSheet()->currentTip(), Tip::UsingTheSettings);

    QTest::mouseClick(button(sheet, "close"), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(menuItem()->isChecked());
    EXPECT_EQ(m_frame->tipsSheet()->currentTip(), Tip::ReopenSettings);
    // Close emits settingsApplied exactly once.
    EXPECT_EQ(applied.count(), 1);

    // Esc leaves it as the close box does.
    menuItem()->trigger();
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(menuItem()->isChecked());
    // Esc hides the sheet without applying, so the count stays at one.
    EXPECT_EQ(applied.count(), 1);
}

TEST_F(SettingsSheetTest, CloseTakesTheSelectionsAndTheSliderForThisRunWithoutWritingThem)
{
    SettingsSheet *sheet = createSheets();
    QTest::mouseClick(choice(sheet, SettingKey::CONFIRM_CLOSE, 1), Qt::LeftButton);
    QTest::mouseClick(choice(sheet, SettingKey::USER_MODE, 0), Qt::LeftButton);
    sheet->printCountSlider()->slider()->setValue(42);

    QTest::mouseClick(button(sheet, "close"), Qt::LeftButton);
    // Close takes the choices into the store, with CONFIRM_CLOSE at 0, USER_MODE at 1 and the
    // slider at 42, while the file stays empty.
    EXPECT_EQ(Settings::getInstance().value(SettingKey::CONFIRM_CLOSE), 0);
    EXPECT_EQ(Settings::getInstance().value(SettingKey::USER_MODE), 1);
    EXPECT_EQ(Settings::getInstance().value(SettingKey::WARNING_PRINT_NUM), 42);
    EXPECT_TRUE(settingsFile().isEmpty());

    // Reopening through the menu item shows the choices that were taken.
    menuItem()->trigger();
    EXPECT_EQ(selectedCaption(sheet, SettingKey::CONFIRM_CLOSE), choice(sheet, SettingKey::CONFIRM_CLOSE, 1)->text());
    EXPECT_EQ(sheet->printCountSlider()->value(), 42);
}

TEST_F(SettingsSheetTest, AChangeLeftWithTheCloseBoxOrEscIsNotTakenNorShownAgain)
{
    SettingsSheet *sheet = createSheets();
    // Both ways of leaving act on the same sheet in turn. The reopen at the end of the first pass
    // shows the sheet again for the second.
    const std::pair<const char *, std::function<void()>> leaves[] = {
        {"close box", [sheet] { sheet->close(); }},
        {"Esc", [sheet] { QTest::keyClick(sheet, Qt::Key_Escape); }},
    };
    for (const auto &[way, leave] : leaves) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(sheet->isVisible());
        QTest::mouseClick(choice(sheet, SettingKey::CONFIRM_CLOSE, 1), Qt::LeftButton);
        sheet->printCountSlider()->slider()->setValue(42);
        leave();
        ASSERT_FALSE(sheet->isVisible());
        // Neither way takes the change: the store keeps CONFIRM_CLOSE at 1 and the print count at
        // 20.
        EXPECT_EQ(Settings::getInstance().value(SettingKey::CONFIRM_CLOSE), 1);
        EXPECT_EQ(Settings::getInstance().value(SettingKey::WARNING_PRINT_NUM), 20);

        // On reopening, the sheet shows the stored values, not the abandoned choices.
        menuItem()->trigger();
        EXPECT_EQ(selectedCaption(sheet, SettingKey::CONFIRM_CLOSE),
                  choice(sheet, SettingKey::CONFIRM_CLOSE, 0)->text());
        EXPECT_EQ(sheet->printCountSlider()->value(), 20);
    }
}

TEST_F(SettingsSheetTest, CloseGivesTheKanjiDictionarySheetTheChosenFontSize)
{
    FakeFeedback feedback;
    KanjiDictionary::shared().load();
    SettingsSheet *sheet = createSheets();
    auto *kanjiSheet = qobject_cast<KanjiDictionarySheet *>(m_frame->sheet(SheetId::KanjiDictionary));
    m_frame->action(Command::UserJisyoDialog)->trigger();
    ASSERT_NE(kanjiSheet->table(), nullptr);
    // The dictionary table's cell font before any change, to compare with later.
    const qreal normal = kanjiSheet->table()->renderer()->cellFont().pointSizeF();

    ASSERT_TRUE(sheet->isVisible());
    // The row may lie below the sheet's visible part on a small screen: it is clicked as a key press would.
    choice(sheet, SettingKey::USERJISYO_FONTSIZE, 0)->click();
    QTest::mouseClick(button(sheet, "save"), Qt::LeftButton);
    // Save alone does not reach the open dictionary sheet. Close applies the choice, making the
    // font 4 points larger.
    EXPECT_EQ(kanjiSheet->table()->renderer()->cellFont().pointSizeF(), normal);
    QTest::mouseClick(button(sheet, "close"), Qt::LeftButton);
    EXPECT_EQ(kanjiSheet->table()->renderer()->cellFont().pointSizeF(), normal + 4);
}

TEST_F(SettingsSheetTest, CloseGivesEveryOpenListTheChosenFontSize)
{
    SettingsSheet *sheet = createSheets();
    m_frame->show();
    // New opens a list bundle, and the font is read from its table's cell delegate.
    m_frame->action(Command::New)->trigger();
    ASSERT_NE(m_frame->currentBundle(), nullptr);
    NameListTable *table = m_frame->currentBundle()->table();
    const auto cellFont = [table] {
        return static_cast<NameListCellDelegate *>(table->itemDelegate())->cellFont().pointSizeF();
    };
    const qreal normal = cellFont();

    ASSERT_TRUE(sheet->isVisible());
    choice(sheet, SettingKey::NAMELIST_FONTSIZE, 0)->click();
    QTest::mouseClick(button(sheet, "save"), Qt::LeftButton);
    EXPECT_EQ(cellFont(), normal);
    QTest::mouseClick(button(sheet, "close"), Qt::LeftButton);
    // Save leaves the open list's font as it was, and close makes it larger.
    EXPECT_GT(cellFont(), normal);
}

TEST_F(SettingsSheetTest, EveryPartShowsItsHintWhileThePointerIsOverIt)
{
    SettingsSheet *sheet = createSheets();
    const QString title = AppEnvironment::productTitle();
    const struct
    {
        QWidget *widget;
        QString hintTitle;
        QString hintText;
    } cases[] = {
        {sheet->row(SettingKey::AUTO_HELP_DIALOG), QStringLiteral("設定シートヘルプ"),
         QStringLiteral("このオプションで「する」を選ぶと") + UiUtil::getPlatformTitleShort()
             + QStringLiteral("を起動時にヘルプシートが自動表示されます。")},
        {sheet->row(SettingKey::USERJISYO_FONTSIZE), QStringLiteral("漢字辞書シートヘルプ"),
         QStringLiteral("このオプションで「する」を選ぶと、漢字辞書シートの文字サイズを大きくします。高解像度で")
             + title + QStringLiteral("をご利用の場合に「する」を選択してください。")},
        {sheet->printCountSlider(), QStringLiteral("設定シートヘルプ"),
         QStringLiteral(
             "姓名判断シートで表示されている名前リストの印刷時のオプションです。一度に印刷する名前リストの最大数を指定します。 ")},
        {button(sheet, "init"), QStringLiteral("初期設定ボタン"),
         title + QStringLiteral("の設定をインストール時の状態に戻します。")},
        {button(sheet, "save"), QStringLiteral("保存ボタン"),
         title + QStringLiteral("の設定更新を保存します。次回起動時からも更新した設定が反映されるようになります。")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hintTitle.toStdString());
        // Entering a part shows its hint in the hint panel. Leaving puts back the blank hint, so
        // each case starts from blank.
        sendEnter(c.widget);
        EXPECT_EQ(m_frame->luckInfoPanel()->infoHtml(), UiUtil::hintHtml(c.hintTitle, c.hintText));
        sendLeave(c.widget);
        EXPECT_EQ(m_frame->luckInfoPanel()->infoHtml(), UiUtil::blankHint());
    }
}

// Each row, the slider's too, stands in its own grey outline on the sheet's white, with white between the outlines.
TEST_F(SettingsSheetTest, EveryRowStandsInItsOwnOutline)
{
    SettingsSheet *sheet = createSheets();
    // grab renders the sheet into an image in the sheet's own coordinates, which is why each row's
    // area is mapped to the sheet.
    const QImage picture = sheet->grab().toImage();
    const auto colourAt = [&](QPoint at) { return picture.pixelColor(at).name(); };
    for (const QWidget *row : rowsOf(sheet)) {
        SCOPED_TRACE(row->objectName().toStdString());
        const QRect area(row->mapTo(sheet, QPoint()), row->size());
        // Each row's corner pixels are white, while points two pixels in from the middle of each
        // edge are the outline grey. The outline therefore lies inside the row's rectangle and
        // stops short of its corners.
        EXPECT_EQ(colourAt(area.topLeft()), QStringLiteral("#ffffff"));
        EXPECT_EQ(colourAt(area.bottomRight()), QStringLiteral("#ffffff"));
        for (const QPoint inside :
             {QPoint(area.left() + 2, area.center().y()), QPoint(area.right() - 2, area.center().y()),
              QPoint(area.center().x(), area.top() + 2), QPoint(area.center().x(), area.bottom() - 2)})
            EXPECT_EQ(colourAt(inside), QStringLiteral("#c4c4c4"));
    }
}

// The sheet fits the screen's height. Where the screen allows, every caption wraps at 200 pixels; on a screen
// too low for that the captions widen, so fewer take two lines, and each still shows whole.
TEST_F(SettingsSheetTest, TheSheetFitsTheScreenWithEveryCaptionWhole)
{
    const struct
    {
        QSize screen;
        bool wider;
    } cases[] = {{QSize(800, 600), true}, {QSize(1024, 768), false}, {QSize(1280, 1024), false}};
    // Only 800×600 is too low for 200-pixel captions. There every caption is wider than 200, and
    // on the taller screens none is.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen.height());
        ScreenMetrics::setScreenSize(c.screen);
        SettingsSheet *sheet = createSheets();
        // The frame's height fits the screen, its top is on screen, and its right edge ends at or
        // before the last column.
        EXPECT_LE(sheet->frameGeometry().height(), c.screen.height());
        EXPECT_GE(sheet->y(), 0);
        EXPECT_LE(sheet->frameGeometry().right(), c.screen.width() - 1);
        for (const auto &[key, row] : sheet->rows()) {
            SCOPED_TRACE(settingName(key).toStdString());
            EXPECT_EQ(row->label()->width() > 200, c.wider);
            EXPECT_GE(row->label()->height(), wrappedHeight(row->label()));
        }
        // The sheet is never squeezed below its minimum size hint to fit the screen.
        EXPECT_GE(sheet->height(), sheet->minimumSizeHint().height());
    }
}
