#pragma once

#include <QObject>
#include <QString>

class SheetHost;

// Shows an HTML hint in the host's hover information panel while the pointer is over the watched
// widget, and blanks the panel when it leaves. Install it as the widget's event filter.
class HoverHintMouseListener : public QObject
{
    Q_OBJECT

public:
    HoverHintMouseListener(const QString &text, QObject *parent, SheetHost &host);

    const QString &text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_text;
    SheetHost &m_host;
};
