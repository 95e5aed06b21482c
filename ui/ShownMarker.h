#pragma once

#include <QObject>

// For the start-up measurement: when the window it watches is first exposed, prints
// "shown <nanoseconds since the epoch>" on the standard output and ends the process at once. Start-up
// may still be running at that moment, inside a nested event loop that quitting would only leave.
class ShownMarker : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ENVIRONMENT_VARIABLE = "VAROLA_EXIT_WHEN_SHOWN";

    // Watches the window when the environment variable is set; otherwise does nothing.
    static void watchIfAsked(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
