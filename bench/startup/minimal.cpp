// One empty main window and nothing else: what any Qt program pays before its first window shows.
// Like the program under VAROLA_EXIT_WHEN_SHOWN, it prints "shown <nanoseconds since the epoch>"
// when the window is first exposed, and ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace {

class ShownMarker final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("shown %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    window.windowHandle()->installEventFilter(new ShownMarker(&window));
    return QApplication::exec();
}
