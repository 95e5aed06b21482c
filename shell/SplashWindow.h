#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The borderless window shown while the dictionaries load and the windows are built: the start-up
// picture, a progress bar and one status line, each at a fixed place. It shows itself when built.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 351;
    static constexpr int HEIGHT = 311;

    SplashWindow();

    void setSplashProgress(int value);
    void setSplashText(const QString &text);
    // Both at once, painted together.
    void setSplashStatus(const QString &text, int value);

    int progress() const;
    QString text() const;

signals:
    // After the bar or the line has changed, for whoever follows the start-up.
    void statusChanged();

private:
    QLabel *m_pictureLabel;
    QProgressBar *m_progressBar;
    QLabel *m_statusLabel;

    // Start-up runs outside the event loop: the changed part is painted at once.
    void paintChange(const QRect &changed);
};
