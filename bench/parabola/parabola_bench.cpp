// The 解题过程 window with its parabola: the time from Ctrl+I in the main
// window to the window's first painted frame with the picture, and one
// paint of the picture at display scale 2. Needs a display (xvfb-run).
//   parabola_bench [ROUNDS]
// Prints the median and the slowest of ROUNDS (30 by default) openings, each
// of a freshly built main window, so each opening builds its window too;
// then of as many openings of a window that was open before; then the
// median paint of the picture at scale 2 for two equations.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "solver/graph.h"
#include "solver/solve.h"
#include "ui/look/coretext.h"
#include "ui/widgets/parabolaview.h"
#include "ui/windows/accessibleclasses.h"
#include "ui/windows/form1.h"
#include "ui/windows/stepswindow.h"

namespace {

using zelmora::Form1;
using zelmora::ParabolaView;
using zelmora::StepsWindow;

// Notes when a picture of a parabola has been painted.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<ParabolaView*>(watched)) seen = true;
        return false;
    }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void fill(Form1& form, const char* a, const char* b, const char* c) {
    form.findChild<QLineEdit*>("Text1")->setText(QString::fromUtf8(a));
    form.findChild<QLineEdit*>("Text2")->setText(QString::fromUtf8(b));
    form.findChild<QLineEdit*>("Text3")->setText(QString::fromUtf8(c));
}

// Ctrl+I in box a, until the picture's paint pass has run and returned.
double openMilliseconds(Form1& form) {
    PaintSeen paint;
    qApp->installEventFilter(&paint);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(form.findChild<QLineEdit*>("Text1"), Qt::Key_I, Qt::ControlModifier);
    while (!paint.seen && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    qApp->removeEventFilter(&paint);
    if (!paint.seen) {
        auto* window = form.findChild<StepsWindow*>();
        std::fprintf(stderr, "Ctrl+I showed no picture (window %s)\n",
                     window ? (window->isVisible() ? "shown" : "hidden") : "none");
        std::exit(1);
    }
    return ms;
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-44s median %6.2f ms, slowest %6.2f ms (%zu rounds)\n", what, median(ms),
                *std::max_element(ms.begin(), ms.end()), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zelmora::installAccessibleClasses();
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    std::vector<double> fresh, again;
    for (int i = 0; i < rounds; ++i) {
        Form1 form;
        form.show();
        form.activateWindow();  // Ctrl+I is the window's shortcut
        if (!QTest::qWaitForWindowActive(&form)) {
            std::fprintf(stderr, "the main window did not become active\n");
            return 1;
        }
        fill(form, "2", "-4", "-1");
        form.compute();
        QTest::qWait(50);
        fresh.push_back(openMilliseconds(form));
        // Esc closes it and hands the keyboard back, as a user does.
        QTest::keyClick(form.findChild<StepsWindow*>(), Qt::Key_Escape);
        if (!QTest::qWaitForWindowActive(&form)) return 1;
        QTest::qWait(50);
        again.push_back(openMilliseconds(form));
    }
    report("Ctrl+I to the first frame, window built", fresh);
    report("Ctrl+I to the first frame, window reopened", again);

    for (auto [a, b, c] : {std::array<const char*, 3>{"2", "-4", "-1"},
                           std::array<const char*, 3>{"1", "-46340", "1"}}) {
        const zelmora::SolveResult result =
            zelmora::solve(zelmora::view(QString::fromUtf8(a)), zelmora::view(QString::fromUtf8(b)),
                           zelmora::view(QString::fromUtf8(c)), zelmora::Detail::WithSteps);
        ParabolaView view;
        view.resize(view.sizeHint());
        view.setGraph(zelmora::graphOf(result.steps->work));
        std::vector<double> ms;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer clock;
            clock.start();
            const QImage picture = view.image(2);
            ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        char what[64];
        std::snprintf(what, sizeof what, "one paint at scale 2 (%s, %s, %s)", a, b, c);
        report(what, ms);
    }
    return 0;
}
