// The anchor of the start-up figure: a bare window of the game's size, shown and timed as the game is.
#include "widgets/startupprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(820, 602);
    vexo::watchStartup(&window);
    window.move(0, 0);
    window.show();
    return app.exec();
}
