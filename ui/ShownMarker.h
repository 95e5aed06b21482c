#pragma once

#include <QObject>
#include <QString>

// For the start-up measurement: marks moments of the start-up on the standard output as
// "shown <name> <nanoseconds since the epoch>", and ends the process at once when every moment that
// the environment variable names (separated by commas) has been marked. Start-up may still be running
// then, inside a nested event loop that quitting would only leave. Without the variable nothing is
// watched or printed.
class ShownMarker : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ENVIRONMENT_VARIABLE = "VAROLA_EXIT_WHEN_SHOWN";

    // Marks the window twice: as "<name>Exposed" when the windowing system first reports it on the screen
    // (what a watcher outside the process sees), and under the name itself once it has been painted there.
    // On the exposure it also prints its place as "place <name> <x> <y> <width> <height>", so that the
    // measurement can aim its clicks. The first mouse press the window is handed is marked as "<name>Clicked": the
    // moment a click on it is first answered. The watched window takes no clicks itself, so the measurement's clicks
    // change nothing of the start-up they measure.
    static void watchIfAsked(QWidget *window, const QString &name);
    // Marks the moment now.
    static void markIfAsked(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ShownMarker(QObject *parent, const QString &name);
    void markExposed(QObject *window, QEvent *exposure);

    QString m_name;
    bool m_exposed = false;
    bool m_clicked = false;
};
