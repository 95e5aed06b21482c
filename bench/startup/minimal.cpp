// The floor of a Japanese Qt program: a main window with a menu bar and one Japanese label in an IPA
// font, and nothing else. It marks the moment its window is first painted with the program's own
// ShownMarker, so both programs report the same kind of moment.
#include "ui/ShownMarker.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAGothic")));
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ファイル"));
    window.setCentralWidget(new QLabel(QStringLiteral("赤ちゃんの名付けと姓名判断")));
    window.resize(1024, 768);
    ShownMarker::watchIfAsked(&window, QStringLiteral("window"));
    window.show();
    return QApplication::exec();
}
