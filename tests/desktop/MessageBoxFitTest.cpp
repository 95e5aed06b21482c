#include "shell/Application.h"
#include "shell/MainWindowFrame.h"
#include "input/naming/NamingSheet.h"
#include "support/DesktopInput.h"
#include "ui/OneLineTextField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct SeenBox
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QRect frame;
    QRect free;
    QRect okButton; // global
    bool okInsideBox = false;
    bool closedByClick = false;
};

// Closes the box when the inspection stops early, so a failed check never leaves the test waiting in it.
struct ClosesBox
{
    QMessageBox *box;
    ~ClosesBox()
    {
        if (box->isVisible())
            box->reject();
    }
};

// Once the box is up and framed by the window manager, records where it is and clicks its OK button as a
// user would.
void inspectAndClickOk(SeenBox &seen)
{
    QMessageBox *box = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); }));
    const ClosesBox closes{box};
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->frameGeometry().height() > box->height(); }))
        << "no window manager framed the box";
    // The window manager may still move the frame into place.
    QTest::qWait(200);
    const QAbstractButton *ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.frame = box->frameGeometry();
    seen.free = box->screen()->availableGeometry();
    seen.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    seen.okInsideBox = box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()));
    EXPECT_TRUE(DesktopInput::click(seen.okButton.center()));
    seen.closedByClick = QTest::qWaitFor([&] { return !box->isVisible(); });
}

SeenBox showAndClickOk(const std::function<void()> &show)
{
    SeenBox seen;
    QTimer::singleShot(0, [&seen] { inspectAndClickOk(seen); });
    show();
    return seen;
}

void expectWithinScreenAndClosedByItsButton(const SeenBox &seen)
{
    EXPECT_TRUE(seen.free.contains(seen.frame))
        << ::testing::PrintToString(seen.frame) << " outside " << ::testing::PrintToString(seen.free);
    EXPECT_TRUE(seen.free.contains(seen.okButton))
        << ::testing::PrintToString(seen.okButton) << " outside " << ::testing::PrintToString(seen.free);
    EXPECT_TRUE(seen.okInsideBox) << "the OK button is cut off";
    EXPECT_TRUE(seen.closedByClick) << "a click on OK did not close the box";
}

} // namespace

TEST(MessageBoxFit, TheLongestTextTheFirstKanjiFieldTakesGivesABoxThatFitsTheScreen)
{
    Application application;
    ASSERT_TRUE(application.start());
    auto *naming = qobject_cast<NamingSheet *>(Application::getMainWindow()->sheet(SheetId::NamingSheet));
    ASSERT_NE(naming, nullptr);
    naming->show();
    naming->familyNameInput()->setFamilyName(QStringLiteral("山田"));
    naming->familyNameInput()->setFamilyNameReading(QStringLiteral("やまだ"));
    // The field keeps what fits in it of a longer text; the box quotes it shortened.
    naming->kanjiPanel()->setTexts({QString(10000, u'聖')});
    const QString held = QString::number(OneLineTextField::MAX_LENGTH);

    const SeenBox seen = showAndClickOk([&] { naming->searchButton()->click(); });
    EXPECT_TRUE(seen.text.contains(QStringLiteral("漢字指定1文字目に%1文字「").arg(held))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("」が入力されています。\n1文字づつ入力してください。")))
        << seen.text.toStdString();
    EXPECT_LT(seen.text.size(), 200);
    expectWithinScreenAndClosedByItsButton(seen);
}
