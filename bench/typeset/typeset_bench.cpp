// Laying out and painting the 公式法 lines of 2x² − 4x − 1 = 0 into an
// image, at display scales 1 and 2, as the 解题过程 window does each time it
// shows them at a new width: the median and the worst of 30 repetitions.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "formularows.h"
#include "ui/look/designfonts.h"
#include "ui/typeset/fontmetrics.h"
#include "ui/typeset/mathpainter.h"

namespace {

namespace ts = zelmora::math::typeset;

void layOutAndPaint(benchmark::State& state) {
    const double scale = double(state.range(0));
    const std::vector<zelmora::math::Row> rows = zelmora::testrows::formula2m4m1();
    QFont font = zelmora::fonts::windowDefault();
    font.setPixelSize(14);
    QImage image(QSize(480, 320) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    for (auto _ : state) {
        // Fresh metrics: nothing measured before.
        const zelmora::typeset::FontMetrics metrics(font);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        double y = 0;
        for (const zelmora::math::Row& row : rows) {
            const ts::Layout layout = ts::layout(row, metrics, {470, 20, 2});
            zelmora::typeset::paint(painter, layout, {0, y}, metrics, Qt::black);
            y += layout.height + 3;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

double worst(const std::vector<double>& times) {
    return *std::max_element(times.begin(), times.end());
}

BENCHMARK(layOutAndPaint)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(30)
    ->ComputeStatistics("worst", worst)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Faces need a platform; without a display, the offscreen one.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
