#include "env/AppEnvironment.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    AppEnvironment::initialise(QCoreApplication::applicationDirPath());

    QMainWindow window;
    window.setWindowTitle(AppEnvironment::platformProductTitle());
    window.resize(1000, 700);
    window.show();
    return application.exec();
}
