// A search whose conditions no name can meet crosses the whole space of five-character names, and the
// parent waits for the answer "no names" through every progress report on the way. Pressed with the
// pointer on the real program, with its own progress bar and status line painting, it must end within
// a few seconds. A guard against the class coming back, not the target: bench/gui holds that.
#include "NamingSheetOnDesktop.h"
#include "sheets/panels/NameListStatusPanel.h"
#include "input/search/SearchExecuteAction.h"
#include "support/DesktopInput.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// The interface thread's processor time, so a busy machine does not make the run look slow.
qint64 processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

constexpr qint64 GENEROUS_MS = 5000;

using SparseSearch = NamingSheetOnDesktop;

TEST_F(SparseSearch, FiveCharactersOfAOneKanaReadingEndWithNoNamesWithinSeconds)
{
    m_sheet->familyNameInput()->setFamilyName(QStringLiteral("田中"));
    m_sheet->familyNameInput()->setFamilyNameReading(QStringLiteral("たなか"));
    m_sheet->sexSelector()->setSelectedIndex(1);           // 男
    m_sheet->strokeMethodSelector()->setSelectedIndex(0);  // 新体字
    m_sheet->nameDataSelector()->setSelectedIndex(1);      // 全漢字の組合せ
    m_sheet->kanjiLengthSelector()->setSelectedIndex(4);   // 5文字
    m_sheet->readingLengthSelector()->setSelectedIndex(0); // 読み1文字
    m_sheet->luckSelector()->setSelectedIndex(0);          // すべて吉以上
    m_sheet->allReadingsSelector()->setSelectedIndex(0);   // 読みの展開をする
    const SearchConditions conditions = m_sheet->conditions();
    ASSERT_EQ(conditions.lengthMask, 16);
    ASSERT_EQ(conditions.readingLength, 1);
    ASSERT_TRUE(conditions.allReadings);
    ASSERT_EQ(conditions.luckCriterion, LuckCriterion::ALL_GOOD);
    ASSERT_EQ(conditions.nameDataMode, SearchConditions::ALL_NAME_KANJI);
    ASSERT_EQ(conditions.sex.code(), Sex::MALE.code());

    qint64 pressedAt = -1;
    qint64 answeredAt = -1;
    QString answer;
    QObject::connect(m_sheet->searchButton(), &QPushButton::pressed, [&] { pressedAt = processorMs(); });
    // The run's first box tells how it ended; a run still going after the bound is stopped, so a slow
    // build fails here in seconds rather than after its whole run.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (answeredAt < 0) {
                answeredAt = processorMs();
                answer = box->text();
            }
            box->button(QMessageBox::Ok)->click();
        } else if (pressedAt >= 0 && answeredAt < 0 && processorMs() - pressedAt > GENEROUS_MS
                   && m_sheet->stopButton()->isEnabled()) {
            m_sheet->stopButton()->click();
        }
    });
    watch.start(10);

    const QPushButton *search = m_sheet->searchButton();
    ASSERT_TRUE(DesktopInput::click(search->mapToGlobal(search->rect().center())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answeredAt >= 0 && !m_sheet->searchAction()->isRunning(); }, 120000));
    watch.stop();

    EXPECT_TRUE(answer.startsWith(QStringLiteral("ヒット件数は0件でした"))) << answer.toStdString();
    EXPECT_LE(answeredAt - pressedAt, GENEROUS_MS);
    // The last report is on the screen, if held back for the paint budget a moment later.
    const QString done = NameListStatusPanel::formatStatusText(QStringLiteral("検索完了0件該当がありました"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->progressBar()->value() == 100; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_frame->listStatusPanel()->statusText() == done; }))
        << m_frame->listStatusPanel()->statusText().toStdString();
}

} // namespace
