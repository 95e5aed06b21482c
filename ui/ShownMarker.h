#pragma once

#include <QObject>
#include <QString>

// For the start-up measurement: marks moments of the start-up on the standard output as
// "shown <name> <nanoseconds since the epoch>", and ends the process at once after the moment that
// the environment variable names. Start-up may still be running then, inside a nested event loop
// that quitting would only leave. Without the variable nothing is watched or printed.
class ShownMarker : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ENVIRONMENT_VARIABLE = "VAROLA_EXIT_WHEN_SHOWN";

    // Marks the window twice: as "<name>Exposed" when the windowing system first reports it on the screen
    // (what a watcher outside the process sees), and under the name itself once it has been painted there.
    static void watchIfAsked(QWidget *window, const QString &name);
    // Marks the moment now.
    static void markIfAsked(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShownMarker(QObject *parent, const QString &name);

    QString m_name;
};
