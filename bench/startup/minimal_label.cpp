// The start-up benchmark's yardstick: the least a Qt Widgets program does to
// put text on the screen, one label in a window of its own.
#include <QApplication>
#include <QLabel>

#include "firstframe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("一元二次方程 ax²+bx+c=0"));
    zelmora::FirstFrameExit::watch(&label);
    label.show();
    return app.exec();
}
