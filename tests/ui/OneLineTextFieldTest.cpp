/*
 * Tests that OneLineTextField strips control and line-separator characters and caps its length,
 * however the text arrives: a Ctrl+V paste, an input-method commit, a drag and drop, or setText.
 * WAYS pairs each route with a label, so every case runs through all four routes. Each case gets a
 * fresh, shown field.
 */
#include "ui/OneLineTextField.h"
#include "support/WidgetTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// How a text can reach a field: each way the user or the program puts text in.
void pasteWithCtrlV(OneLineTextField &field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

void commitComposition(OneLineTextField &field, const QString &text)
{
    field.setFocus();
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(&field, &committed);
}

void dropText(OneLineTextField &field, const QString &text)
{
    QMimeData data;
    data.setText(text);
    // A point inside the field near its right edge; the enter event is sent before the drop, as in
    // a real drag.
    const QPointF inside(field.width() - 2, field.height() / 2);
    QDragEnterEvent enter(inside.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &enter);
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &drop);
}

void setByProgram(OneLineTextField &field, const QString &text)
{
    field.setText(text);
}

// Each route is a free function that puts text into a field, and the label names the route in the
// failure trace.
const struct
{
    const char *way;
    std::function<void(OneLineTextField &, const QString &)> put;
} WAYS[] = {
    {"pasted with Ctrl+V", pasteWithCtrlV},
    {"composed", commitComposition},
    {"dropped", dropText},
    {"set by the program", setByProgram},
};

TEST(OneLineTextField, NoControlCharacterReachesTheTextWhicheverWayItComes)
{
    // clang-format off
    const struct { QString arriving; QString kept; } texts[] = {
        {QStringLiteral("やま\nFAVORITE1,String,/nonexistent/injected.vrl"), QStringLiteral("やまFAVORITE1,String,/nonexistent/injected.vrl")},
        {QStringLiteral("た,ろう\r\nNAME_DATA_STATE,Integer,99"), QStringLiteral("た,ろうNAME_DATA_STATE,Integer,99")},
        {QStringLiteral("\r山\t田\u000b\u000c"), QStringLiteral("山田")},
        {QStringLiteral("a\u0000b\u001fc\u007fd\u0085e\u009ff"), QStringLiteral("abcdef")},
        {QStringLiteral("行\u2028末\u2029"), QStringLiteral("行末")},
        {QStringLiteral(" 田中 "), QStringLiteral(" 田中 ")},
        {QStringLiteral("𠮷野"), QStringLiteral("𠮷野")},
    };
    // clang-format on
    for (const auto &way : WAYS) {
        // Line breaks, tabs, C0 and C1 controls, DEL and the Unicode line and paragraph separators
        // must go. Spaces and a character outside the basic plane, held as a surrogate pair, must
        // stay whole.
        for (const auto &text : texts) {
            SCOPED_TRACE(::testing::Message() << way.way << ": " << text.arriving.toStdString());
            // A new field for each case, so no earlier text or cursor carries over; it is shown so
            // focus and keys reach it.
            OneLineTextField field;
            field.show();
            way.put(field, text.arriving);
            EXPECT_EQ(field.text(), text.kept);
        }
    }
}

TEST(OneLineTextField, APasteInTheMiddleLeavesTheCursorBehindWhatItInserted)
{
    OneLineTextField field(QStringLiteral("たう"));
    field.show();
    // The cursor stands after た. The paste keeps only ろ, so the cursor must end at 1 + 1 = 2.
    field.setCursorPosition(1);
    pasteWithCtrlV(field, QStringLiteral("\nろ\r"));
    EXPECT_EQ(field.text(), QStringLiteral("たろう"));
    EXPECT_EQ(field.cursorPosition(), 2);
    // The field still takes keys as usual after it changed a paste.
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("たろxう"));
}

TEST(OneLineTextField, TheTextStaysWithinTheMaximumLength)
{
    // 5000 characters; every route must keep only the first MAX_LENGTH of them.
    const QString endless(5000, u'あ');
    for (const auto &way : WAYS) {
        SCOPED_TRACE(way.way);
        OneLineTextField field;
        field.show();
        way.put(field, endless);
        EXPECT_EQ(field.text(), endless.left(OneLineTextField::MAX_LENGTH));
    }
}

} // namespace
