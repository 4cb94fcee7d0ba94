#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelmora"));

    zelmora::Form1 form;
    QObject::connect(&form, &zelmora::Form1::exitRequested, &app, &QApplication::quit);
    form.show();
    return app.exec();
}
