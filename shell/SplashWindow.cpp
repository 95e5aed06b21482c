/*
 * Builds a borderless window centred on the screen, at a fixed 351 by 311 pixels, and shows it at
 * once. The picture fills the top 251 pixels, the progress bar lies at 251 to 270 and the status
 * line at 291 to 310. Start-up code sets the bar and the line through the setters, each of which
 * repaints only what changed and then emits statusChanged. progress() and text() read back what
 * the widgets now hold.
 */
#include "shell/SplashWindow.h"

#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_pictureLabel(new QLabel(this))
    , m_progressBar(new QProgressBar(this))
    , m_statusLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("splash"));
    // The arithmetic is in double and then truncated: on a 1920-pixel-wide screen, (1920 − 351) /
    // 2 = 784.5 gives x = 784.
    const int x = int((double(ScreenMetrics::getScreenWidth()) - WIDTH) / 2);
    const int y = int((double(ScreenMetrics::getScreenHeight()) - HEIGHT) / 2);
    setGeometry(x, y, WIDTH, HEIGHT);
    setFixedSize(WIDTH, HEIGHT);

    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);

    m_pictureLabel->setObjectName(QStringLiteral("picture"));
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    const QImage picture = UiUtil::loadImage(this, QStringLiteral("special/splash_real.gif"));
    if (picture.isNull()) {
        // Until the picture is there, the title stands in its place.
        m_pictureLabel->setTextFormat(Qt::PlainText);
        m_pictureLabel->setText(AppEnvironment::platformProductTitle());
        QFont titleFont = m_pictureLabel->font();
        titleFont.setPointSize(20);
        m_pictureLabel->setFont(titleFont);
    } else {
        m_pictureLabel->setPixmap(QPixmap::fromImage(picture));
    }
    // The picture's 251-pixel height is where the bar starts, so the two sit edge to edge.
    m_pictureLabel->setGeometry(0, 0, WIDTH, 251);
    UiUtil::setFixedSize(m_pictureLabel, QSize(WIDTH, 251));

    m_progressBar->setObjectName(QStringLiteral("progress"));
    // The bar runs from 0 to 100 and starts empty, with its percentage text hidden.
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    // With no border and the groove in the window's background colour, only the blue filled part
    // of the bar shows.
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; }"
                                                "QProgressBar::chunk { background: #0000ff; }")
                                     .arg(AppEnvironment::BACKGROUND_COLOR.toHex()));
    m_progressBar->setGeometry(0, 251, WIDTH, 20);
    UiUtil::setFixedSize(m_progressBar, QSize(WIDTH, 20));

    m_statusLabel->setObjectName(QStringLiteral("status"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    // The line starts at 291, which leaves a 20-pixel gap below the bar, since 251 + 20 = 271.
    m_statusLabel->setGeometry(0, 291, WIDTH, 20);
    UiUtil::setFixedSize(m_statusLabel, QSize(WIDTH, 20));

    show();
}

void SplashWindow::setSplashProgress(int value)
{
    m_progressBar->setValue(value);
    paintChange(m_progressBar->geometry());
    emit statusChanged();
}

void SplashWindow::setSplashText(const QString &text)
{
    m_statusLabel->setText(text);
    paintChange(m_statusLabel->geometry());
    emit statusChanged();
}

void SplashWindow::setSplashStatus(const QString &text, int value)
{
    m_statusLabel->setText(text);
    m_progressBar->setValue(value);
    // The united rectangle runs from y 251 to 310, so the bar, the gap and the line are repainted
    // in one call.
    paintChange(m_progressBar->geometry().united(m_statusLabel->geometry()));
    emit statusChanged();
}

void SplashWindow::paintChange(const QRect &changed)
{
    // Every paint waits for the windowing system to take the one before, so a change of both the bar
    // and the line is one paint. The picture is painted when the window is exposed.
    repaint(changed);
}

int SplashWindow::progress() const
{
    return m_progressBar->value();
}

QString SplashWindow::text() const
{
    return m_statusLabel->text();
}
