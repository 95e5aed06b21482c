/*
 * Tests the Application's message boxes by running each box, catching it on the next event-loop
 * turn, recording what the user sees into a SeenBox and closing it through its window's close box.
 * closeBoxOf schedules the recorder with a zero-delay timer before calling show, because show
 * blocks in the box's own modal loop; the timer fires inside that loop, where activeModalWidget is
 * the box. What show returns is then the answer that a close gives. The cases cover the owner, the
 * text format, the Japanese button captions, fitting on the screen and the fonts.
 */
#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "ui/PlatformLook.h"
#include "input/kanji/KanjiDictionarySheet.h"
#include "dictionary/KanjiDictionary.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct SeenBox
{
    // The box's parent widget, which stays null until the main window exists.
    QWidget *owner = nullptr;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // The captions of the buttons as the user reads them, without their key letters.
    QStringList buttons;
    // The box's outer geometry, window frame included.
    QRect frame;
    // The available geometry of the box's own screen; the frame must lie inside it.
    QRect free;
    // The fonts the user reads: the message's, then each button's.
    QList<QFont> fonts;
};

QList<QFont> fontsOf(const QMessageBox *box)
{
    QList<QFont> fonts;
    // The message label is found by Qt's internal object name; if it is not found, only the button
    // fonts are listed.
    if (const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        fonts.append(text->font());
    for (const QAbstractButton *button : box->buttons())
        fonts.append(button->font());
    return fonts;
}

QStringList captionsOf(const QMessageBox *box)
{
    // This removes a parenthesised key letter or a bare ampersand, so "いいえ(&N)" reads "いいえ" and
    // "&Yes" reads "Yes".
    static const QRegularExpression keyLetter(QStringLiteral("\\(&.\\)|&"));
    QStringList captions;
    for (const QAbstractButton *button : box->buttons())
        captions.append(button->text().remove(keyLetter));
    // The captions are sorted because button order depends on the platform's layout; the tests
    // sort their expected lists the same way.
    captions.sort();
    return captions;
}

// Runs a box and, once it is up, records it and closes it with its window's close box.
int closeBoxOf(const std::function<int()> &show, SeenBox &seen)
{
    // seen is captured by reference; the timer fires while show() is still running inside this
    // call, so seen is still alive.
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->parentWidget(), box->text(),          box->textFormat(),
                captionsOf(box),     box->frameGeometry(), box->screen()->availableGeometry(),
                fontsOf(box)};
        // Closing acts like the close box: the box returns its close answer, which the first test
        // expects as NO or CANCEL.
        box->close();
    });
    // This call runs the box's modal loop, in which the timer above fires.
    return show();
}

} // namespace

TEST(MessageBoxes, ClosingAQuestionAnswersNoOrCancel)
{
    Application application;
    SeenBox seen;
    EXPECT_EQ(
        closeBoxOf([&] { return application.confirmYesNo(QStringLiteral("保存しますか"), QStringLiteral("確認")); },
                   seen),
        ApplicationFeedback::NO);
    EXPECT_EQ(
        closeBoxOf(
            [&] { return application.confirmYesNoCancel(QStringLiteral("保存しますか"), QStringLiteral("確認")); },
            seen),
        ApplicationFeedback::CANCEL);
    // Before the main window exists the box has no owner, so Qt centres it on the screen.
    EXPECT_EQ(seen.owner, nullptr);
}

TEST(MessageBoxes, AreOwnedByTheMainWindowAndShowUserTextAsTyped)
{
    Application application;
    // start() brings up the main window, which then owns the boxes.
    ASSERT_TRUE(application.start());
    SeenBox seen;
    // The typed text holds HTML tags that must appear literally.
    const QString typed = QStringLiteral("「<b>山田</b>」は見つかりません");
    closeBoxOf([&] { return application.showError(typed, QStringLiteral("エラー")); }, seen);
    EXPECT_EQ(seen.owner, Application::getMainWindow());
    EXPECT_EQ(seen.text, typed);
    // Plain text keeps the tags from being rendered as bold.
    EXPECT_EQ(seen.format, Qt::PlainText);
}

TEST(MessageBoxes, SpeakJapanese)
{
    ASSERT_TRUE(PlatformLook::apply());
    Application application;
    // clang-format off
    const struct { std::function<int()> show; QStringList buttons; } cases[] = {
        {[&] { return application.confirmYesNoCancel(QStringLiteral("保存しますか"), QStringLiteral("確認")); },
         {QStringLiteral("いいえ"), QStringLiteral("キャンセル"), QStringLiteral("はい")}},
        {[&] { return application.confirmYesNo(QStringLiteral("削除しますか"), QStringLiteral("確認")); },
         {QStringLiteral("いいえ"), QStringLiteral("はい")}},
        {[&] { return application.showError(QStringLiteral("読めません"), QStringLiteral("エラー")); },
         {QStringLiteral("OK")}},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.buttons.join(u',').toStdString());
        SeenBox seen;
        closeBoxOf(c.show, seen);
        // The expected captions are sorted to match the sorted captions that captionsOf records.
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(seen.buttons, expected) << seen.text.toStdString();
    }
}

TEST(MessageBoxes, OnlyTheProgramsOwnPagesAreShownAsRichText)
{
    Application application;
    // The dictionary must be loaded before informationMessage builds its page from it.
    KanjiDictionary::shared().load();
    const QString kanjiInformation = KanjiDictionarySheet::informationMessage(KanjiDictionary::shared(), 13,
                                                                              CountingMethod::NEW_FORM);
    // clang-format off
    const struct { QString message; Qt::TextFormat format; } cases[] = {
        {kanjiInformation, Qt::RichText},
        {QStringLiteral("<html><body>案内</body></html>"), Qt::RichText},
        // A file named like a page, quoted at the start of a question.
        {QStringLiteral("<html><b>x</b></html>.vrlを保存しますか？"), Qt::PlainText},
        {QStringLiteral("<html>"), Qt::PlainText},
        {QStringLiteral("姓(<b>山田</b>)の中に不正な文字が含まれています。"), Qt::PlainText},
        {QStringLiteral(" <html></html>"), Qt::PlainText},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.left(40).toStdString());
        SeenBox seen;
        closeBoxOf([&] { return application.showPlain(c.message, QStringLiteral("漢字辞書情報")); }, seen);
        // The text is passed through unchanged whichever format is chosen.
        EXPECT_EQ(seen.text, c.message);
        // Among the literal cases, only a message that starts with <html> with no leading space
        // and ends with </html> is rich; a bare opening tag, text after the closing tag, or a
        // leading space keeps it plain.
        EXPECT_EQ(seen.format, c.format);
    }
}

TEST(MessageBoxes, AMessageLongerThanTheScreenKeepsTheBoxOnIt)
{
    Application application;
    ASSERT_TRUE(application.start());
    // Three long forms: 10000 wide characters, 10000 narrow letters with no break points, and 400
    // short lines.
    for (const QString &message : {QString(10000, u'聖'), QString(10000, u'a'), QStringLiteral("行\n").repeated(400)}) {
        SeenBox seen;
        closeBoxOf([&] { return application.showError(message, QStringLiteral("エラー")); }, seen);
        EXPECT_EQ(seen.text, message);
        // The whole frame, not just its corner, must fit within the free area of the box's screen.
        EXPECT_TRUE(seen.free.contains(seen.frame))
            << ::testing::PrintToString(seen.frame) << " outside " << ::testing::PrintToString(seen.free);
    }
}

TEST(MessageBoxes, ReadInTheInterfaceFontAtTheSheetsSize)
{
    ASSERT_TRUE(PlatformLook::apply());
    Application application;
    ASSERT_TRUE(application.start());
    SeenBox seen;
    closeBoxOf([&] { return application.confirmYesNoCancel(QStringLiteral("保存しますか"), QStringLiteral("確認")); },
               seen);
    // The text and the three buttons.
    ASSERT_EQ(seen.fonts.size(), 4);
    for (const QFont &font : seen.fonts) {
        EXPECT_EQ(font.family(), PlatformLook::interfaceFontFamily());
        // Each font must match the interface family at 12 points, the message text and every
        // button alike.
        EXPECT_EQ(font.pointSize(), 12);
    }
}
