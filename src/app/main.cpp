#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "firstframe.h"
#include "pdfcommand.h"
#include "ui/behaviour/keyrepeat.h"
#include "ui/look/tooltippalette.h"
#include "ui/windows/accessibleclasses.h"
#include "ui/windows/form1.h"

int main(int argc, char* argv[]) {
    const bool pdf = zelmora::app::asksForPdf(argc, argv);
    if (pdf) zelmora::app::prepareForPdf(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    if (pdf) return zelmora::app::runPdfCommand(QApplication::arguments());
    // Wayland desktops match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zelmora.Zelmora"));

    // Qt's own texts (the text boxes' context menu) in Chinese like the rest
    // of the program, wherever Qt's translations are installed; the Windows
    // program carries them inside.
#ifdef ZELMORA_QT_TEXTS_BUILT_IN
    const QString qtTextsFolder = QStringLiteral(":/zelmora/translations");
#else
    const QString qtTextsFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                     QStringLiteral("_"), qtTextsFolder))
        QApplication::installTranslator(&qtTexts);

    // Application-wide: how windows present themselves to screen readers,
    // a held key pressing once, and tooltips readable in any system colours.
    zelmora::installAccessibleClasses();
    zelmora::keyrepeat::install();
    zelmora::look::installToolTipPalette();
    zelmora::Form1 form;
    QObject::connect(&form, &zelmora::Form1::exitRequested, &app, &QApplication::quit);
    zelmora::FirstFrameExit::watch(&form);
    form.show();
    return app.exec();
}
