/*
 * Puts system tooltip colours of too little contrast into QToolTip, lets installToolTipPalette()
 * correct them, and measures the result with contrast::ratio. Each data row passes through three
 * checks in order: the palette QToolTip holds, a tip really on screen, and both again after a
 * theme change. The palette belongs to the whole application, so each row starts by setting its
 * own.
 */
#include <QtTest>

#include <QLabel>
#include <QToolTip>
#include <cmath>

#include "contrast.h"
#include "ui/look/tooltippalette.h"

namespace {

// Sets both the tooltip roles and the plain window roles, so a label draws the same pair whichever
// roles it uses. setColor without a group fills every colour group.
QPalette toolTipColours(const QColor& text, const QColor& base) {
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, base);
    return palette;
}

const double enough = 4.5;

}  // namespace

Q_DECLARE_METATYPE(QPalette)

// Tooltips are read at 4.5 : 1 or better against their background, whatever
// tooltip colours the system has: the ones it starts with and the ones it
// sets again when its theme changes.
class tst_ToolTipPalette : public QObject {
    Q_OBJECT
private slots:
    void readableWhateverTheSystemColours_data();
    void readableWhateverTheSystemColours();
};

void tst_ToolTipPalette::readableWhateverTheSystemColours_data() {
    QTest::addColumn<QPalette>("system");
    // Wine's: grey on white, 2.4 : 1.
    QTest::newRow("grey on white") << toolTipColours(QColor(150, 150, 150), Qt::white);
    QTest::newRow("white on white") << toolTipColours(Qt::white, Qt::white);
    // About 2.8 : 1, a case where the background is dark.
    QTest::newRow("grey on dark grey") << toolTipColours(QColor(128, 128, 128), QColor(60, 60, 60));
}

void tst_ToolTipPalette::readableWhateverTheSystemColours() {
    QFETCH(QPalette, system);
    // Without this guard a row that is readable from the start would pass even if the install did
    // nothing.
    QVERIFY2(zelmora::contrast::ratio(system.color(QPalette::ToolTipText),
                                      system.color(QPalette::ToolTipBase)) < enough,
             "the row's colours are meant to be unreadable");

    QToolTip::setPalette(system);
    zelmora::look::installToolTipPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QPalette palette = QToolTip::palette();
        const double ratio = zelmora::contrast::ratio(palette.color(group, QPalette::ToolTipText),
                                                      palette.color(group, QPalette::ToolTipBase));
        QVERIFY2(ratio >= enough, qPrintable(QStringLiteral("%1 : 1").arg(ratio)));
    }

    // The tip as shown: its label's own text and background roles.
    QWidget widget;
    widget.resize(200, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Gives 0 when no tip is visible, which is below 4.5, so a tip that fails to appear fails the
    // check too.
    const auto shownLabelContrast = [&] {
        QToolTip::showText(widget.mapToGlobal(QPoint(20, 20)), QStringLiteral("x = 2.224744871"),
                           &widget);
        QLabel* tip = nullptr;
        // The tip's class is private to Qt, so it is found by its class name among the top-level
        // widgets.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) tip = qobject_cast<QLabel*>(top);
        if (!tip) return 0.0;
        const double ratio = zelmora::contrast::ratio(tip->palette().color(tip->foregroundRole()),
                                                      tip->palette().color(tip->backgroundRole()));
        QToolTip::hideText();
        return ratio;
    };
    const double shown = shownLabelContrast();
    QVERIFY2(shown >= enough, qPrintable(QStringLiteral("the tip shown: %1 : 1").arg(shown)));

    // A change of the system's theme: Qt takes the system's tooltip colours
    // again, then tells the windows.
    QToolTip::setPalette(system);
    QEvent themeChange(QEvent::ThemeChange);
    // sendEvent delivers before it returns, so the palette can be read at once. The install is not
    // called again: its effect has to outlast the reset.
    QCoreApplication::sendEvent(widget.windowHandle(), &themeChange);
    const QPalette afterwards = QToolTip::palette();
    QVERIFY(zelmora::contrast::ratio(afterwards.color(QPalette::ToolTipText),
                                     afterwards.color(QPalette::ToolTipBase)) >= enough);
    QVERIFY(shownLabelContrast() >= enough);
}

QTEST_MAIN(tst_ToolTipPalette)
#include "tst_tooltippalette.moc"
