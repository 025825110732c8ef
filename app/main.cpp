#include "debug.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    platform::init_debug();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tarkel Player"));
    window.resize(1024, 640);
    window.show();
    return app.exec();
}
