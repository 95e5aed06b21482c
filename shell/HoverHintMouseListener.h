#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class MainWindowFrame;

// Shows an HTML hint in the main window's hover information panel while the pointer is over the
// watched widget, and blanks the panel when it leaves. Install it as the widget's event filter.
class HoverHintMouseListener : public QObject
{
    Q_OBJECT

public:
    // Without a frame the hint goes to the application's main window, when there is one.
    HoverHintMouseListener(const QString &text, QObject *parent, MainWindowFrame *frame = nullptr);

    const QString &text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindowFrame *target() const;

    QString m_text;
    QPointer<MainWindowFrame> m_frame;
};
