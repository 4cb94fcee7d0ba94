#include "solver/graphview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "arith/conversions.h"

namespace zelmora::graphview {

namespace {

constexpr double kLabelGap = 3;               // between a label and what it stays off
constexpr double kTickHalf = 3;               // a tick mark's length on either side of its axis
constexpr double kAxisClear = kTickHalf + 1;  // what a text keeps clear on either side of an axis
constexpr double kArrowLength = 8, kArrowHalf = 3.5;

// How far the curve runs past the outermost marked point, and the room
// above and below what must be shown, as parts of the span.
constexpr double kCurveBeyond = 0.15;
constexpr double kRoomY = 0.08;

struct Frame {
    double left, right, bottom, top;
};

double curve(const Input& in, double x) { return (in.a * x + in.b) * x + in.c; }

double vertexX(const Input& in) { return -in.b / (2 * in.a); }

View viewOf(const Input& in, const Frame& f) {
    View view;
    view.left = f.left;
    view.right = f.right;
    view.bottom = f.bottom;
    view.top = f.top;
    view.width = in.width;
    view.height = in.height;
    return view;
}

// The plane around the given dots (and the origin when asked), symmetric
// about the axis x = h, wide enough to show the curve's bend, always with
// the x-axis.
Frame frameAround(const Input& in, const std::vector<std::size_t>& dots, bool withOrigin) {
    const double h = vertexX(in);
    const double k = in.dots.front().y;
    double half = std::sqrt(std::abs(k / in.a));  // where the curve is as far from k as k from 0
    double low = 0, high = 0;
    for (std::size_t i : dots) {
        half = std::max(half, std::abs(in.dots[i].x - h));
        low = std::min(low, in.dots[i].y);
        high = std::max(high, in.dots[i].y);
    }
    if (withOrigin) half = std::max(half, std::abs(h));
    if (!(half > 0) || !std::isfinite(half)) half = 1;
    half *= 1 + kCurveBeyond;
    const double end = curve(in, h + half);
    low = std::min(low, end);
    high = std::max(high, end);
    const double room = (high - low) * kRoomY;
    return {h - half, h + half, low - room, high + room};
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// Whether the marked dots lie apart, and a vertex that does not meet the
// x-axis apart from it.
bool legible(const Input& in, const View& view) {
    for (std::size_t i = 0; i < in.dots.size(); ++i) {
        if (!view.marked[i]) continue;
        const Dot& p = in.dots[i];
        for (std::size_t j = i + 1; j < in.dots.size(); ++j) {
            if (!view.marked[j]) continue;
            const Dot& q = in.dots[j];
            if (distance(view.px(p.x), view.py(p.y), view.px(q.x), view.py(q.y)) < kApart)
                return false;
        }
    }
    // Without x-intercepts the gap between the vertex and the axis is the
    // point of the picture; with them the curve's dip shows it anyway.
    const Dot& vertex = in.dots.front();
    const bool meetsAxis = vertex.y == 0 || (vertex.y < 0) == (in.a > 0);
    return meetsAxis || std::abs(view.py(vertex.y) - view.py(0)) >= kApart;
}

// A tick step s × 10^n with s 1, 2 or 5.
struct Step {
    int s;
    int n;
    double value() const { return s * std::pow(10.0, n); }
    Step next() const { return s == 1 ? Step{2, n} : s == 2 ? Step{5, n} : Step{1, n + 1}; }
};

Step stepAtLeast(double size) {
    Step step{1, static_cast<int>(std::floor(std::log10(size)))};
    while (step.value() < size) step = step.next();
    return step;
}

std::vector<Tick> ticksOf(Step step, double low, double high) {
    std::vector<Tick> ticks;
    const double size = step.value();
    const auto first = static_cast<std::int64_t>(std::ceil(low / size));
    const auto last = static_cast<std::int64_t>(std::floor(high / size));
    for (std::int64_t i = first; i <= last; ++i) {
        if (i == 0) continue;
        Tick tick;
        tick.value = static_cast<double>(i) * size;
        tick.text = tickText(i * step.s, step.n);
        ticks.push_back(tick);
    }
    return ticks;
}

// Ticks along [low, high] shown over `pixels`, at least `gap` pixels apart
// plus the widest number's size along the axis (sizeOf).
template <typename SizeOf>
std::vector<Tick> chooseTicks(double low, double high, double pixels, double gap, SizeOf sizeOf) {
    const double span = high - low;
    Step step = stepAtLeast(span * gap / pixels);
    for (int tries = 0; tries < 64; ++tries) {
        std::vector<Tick> ticks = ticksOf(step, low, high);
        double widest = 0;
        for (const Tick& t : ticks) widest = std::max(widest, sizeOf(t.text));
        if (step.value() / span * pixels >= widest + gap) return ticks;
        step = step.next();
    }
    return {};
}

Rect around(double x, double y, double radius) {
    return {x - radius, y - radius, 2 * radius, 2 * radius};
}

Rect inflated(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool inside(const Rect& r, const View& view) {
    return r.x >= 0 && r.y >= 0 && r.right() <= view.width && r.bottom() <= view.height;
}

// How far the point (x, y) lies from r; 0 inside it.
double distanceTo(const Rect& r, double x, double y) {
    const double dx = std::max({r.x - x, 0.0, x - r.right()});
    const double dy = std::max({r.y - y, 0.0, y - r.bottom()});
    return std::hypot(dx, dy);
}

bool overlapsAny(const Rect& r, const std::vector<Rect>& others) {
    return std::any_of(others.begin(), others.end(), [&r](const Rect& o) { return r.overlaps(o); });
}

constexpr double kCurveStep = 0.5;  // pixels between the curve's points

std::vector<Point> curveOf(const Input& in, const View& view) {
    std::vector<Point> points;
    for (double pixel = -1; pixel <= view.width + 1; pixel += kCurveStep) {
        // Far outside the area a point only gives the curve its direction.
        points.push_back({pixel, std::clamp(view.py(curve(in, view.xAt(pixel))), -1e4, 1e4)});
    }
    return points;
}

// Whether the drawn curve, with its pen's width and a pixel more, passes
// through r. The curve's segments are half a pixel wide, so a segment's
// bounding box is all of it that matters.
bool crossesCurve(const View& view, const Rect& r) {
    const Rect clear = inflated(r, kCurveWidth / 2 + 1);
    const std::vector<Point>& c = view.curve;
    for (std::size_t i = 1; i < c.size(); ++i) {
        if (c[i].x < clear.x || c[i - 1].x > clear.right()) continue;
        const auto [low, high] = std::minmax(c[i - 1].y, c[i].y);
        if (high >= clear.y && low <= clear.bottom()) return true;
    }
    return false;
}

// The strips along the axes that hold their lines, tick marks and arrows.
std::vector<Rect> axisStrips(const View& view) {
    std::vector<Rect> strips{{0, view.xAxis.from.y - kAxisClear, view.width, 2 * kAxisClear}};
    if (view.yAxisShown) {
        strips.push_back({view.yAxis.from.x - kAxisClear, 0, 2 * kAxisClear, view.height});
    }
    return strips;
}

// Whether r lies on the dot's side of each axis the dot is off: an axis
// between a label and its dot would part them.
bool sameSideOfTheAxes(const View& view, const Rect& r, double cx, double cy) {
    const double xAxis = view.xAxis.from.y;
    if (cy < xAxis - kAxisClear && r.bottom() > xAxis) return false;
    if (cy > xAxis + kAxisClear && r.y < xAxis) return false;
    if (!view.yAxisShown) return true;
    const double yAxis = view.yAxis.from.x;
    if (cx < yAxis - kAxisClear && r.right() > yAxis) return false;
    return !(cx > yAxis + kAxisClear && r.x < yAxis);
}

// The boxes a label of w × h pixels may take beside the dot at (cx, cy),
// nearest first and, at one distance, in the directions preferred first.
std::vector<Rect> placesBeside(double cx, double cy, double w, double h, double preferX,
                               double preferY) {
    struct Place {
        Rect r;
        double score;
    };
    std::vector<Place> places;
    for (double gap : {kLabelGap + 0.5, 6.0, 10.0, 16.0, 24.0}) {
        const double d = kDotRadius + gap;
        const std::array<double, 3> along{-w / 2, -w + 2, -2};  // across the dot, then to each side
        const std::array<double, 3> down{-h / 2, -h + 2, -2};
        for (double x : {cx + d, cx - d - w}) {
            for (double y : down) places.push_back({{x, cy + y, w, h}, 0});
            places.push_back({{x, cy - d - h, w, h}, 0});
            places.push_back({{x, cy + d, w, h}, 0});
        }
        for (double y : {cy - d - h, cy + d}) {
            for (double x : along) places.push_back({{cx + x, y, w, h}, 0});
        }
    }
    for (Place& p : places) {
        const double dx = p.r.x + w / 2 - cx, dy = p.r.y + h / 2 - cy;
        const double sx = std::abs(dx) < w / 4 ? 0 : (dx > 0 ? 1 : -1);
        const double sy = std::abs(dy) < h / 4 ? 0 : (dy > 0 ? 1 : -1);
        p.score = distanceTo(p.r, cx, cy) - 4 * (sx * preferX + sy * preferY);
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& p, const Place& q) { return p.score < q.score; });
    std::vector<Rect> rects;
    for (const Place& p : places) rects.push_back(p.r);
    return rects;
}

// What a label must keep off, and what it keeps off where it can.
struct Obstacles {
    std::vector<Rect> hard;  // the fixed texts, the dots, the labels placed so far
    std::vector<Rect> axes;
    Rect symmetry;
    std::vector<Rect> tickNumbers;
};

// The label of dot i beside it, away from the curve where it can: the
// first place clear of everything; else one over the axis of symmetry's
// dashes or a tick's number; else none.
std::optional<Rect> placeLabel(const Input& in, const View& view, std::size_t i,
                               const Obstacles& obstacles) {
    const Dot& dot = in.dots[i];
    const double cx = view.px(dot.x), cy = view.py(dot.y);
    const double hx = view.symmetry.from.x;
    const double down = in.a > 0 ? 1 : -1;  // towards the vertex's side, in pixels
    const double awayX = i == 0 || std::abs(cx - hx) < 1 ? 0 : (cx > hx ? 1 : -1);
    const double preferY = i == 0 ? down : (awayX == 0 ? -down : down);
    const std::vector<Rect> places =
        placesBeside(cx, cy, dot.labelWidth, dot.labelHeight, awayX, preferY);
    // Nearer its own dot than any other, so that it reads as that dot's.
    auto besideOwn = [&](const Rect& r) {
        const double own = distanceTo(r, cx, cy);
        for (std::size_t j = 0; j < in.dots.size(); ++j) {
            if (j == i || !view.marked[j]) continue;
            if (distanceTo(r, view.px(in.dots[j].x), view.py(in.dots[j].y)) < own + 2) return false;
        }
        return true;
    };
    auto clear = [&](const Rect& r) {
        return inside(r, view) && !overlapsAny(inflated(r, 1), obstacles.hard) &&
               !overlapsAny(r, obstacles.axes) && sameSideOfTheAxes(view, r, cx, cy) &&
               besideOwn(r) && !crossesCurve(view, r);
    };
    auto offSymmetry = [&](const Rect& r) { return !r.overlaps(obstacles.symmetry); };
    auto offTicks = [&](const Rect& r) { return !overlapsAny(r, obstacles.tickNumbers); };
    for (int pass = 0; pass < 3; ++pass) {
        for (const Rect& r : places) {
            if ((pass < 2 && !offSymmetry(r)) || (pass < 1 && !offTicks(r))) continue;
            if (clear(r)) return r;
        }
    }
    return std::nullopt;
}

// The axes with their arrows, the axis of symmetry, and the fixed texts:
// «x = h» beside the dashes at the open end, «O» below left of the origin,
// «x» and «y» by the arrows.
void placeAxes(const Input& in, View& view) {
    const double w = view.width, h = in.textHeight;
    const double xAxis = view.py(0);
    view.xAxis = {{0, xAxis}, {w - 1, xAxis}};
    view.xArrow = {Point{w - 1, xAxis}, Point{w - 1 - kArrowLength, xAxis - kArrowHalf},
                   Point{w - 1 - kArrowLength, xAxis + kArrowHalf}};
    const double xWidth = in.textWidth(u"x");
    view.xName = {w - xWidth - 1, xAxis - h - kLabelGap, xWidth, h};
    if (view.yAxisShown) {
        const double yAxis = view.px(0);
        view.yAxis = {{yAxis, view.height}, {yAxis, 1}};
        view.yArrow = {Point{yAxis, 1}, Point{yAxis - kArrowHalf, 1 + kArrowLength},
                       Point{yAxis + kArrowHalf, 1 + kArrowLength}};
        view.yName = {yAxis + kLabelGap + 2, 1, in.textWidth(u"y"), h};
        const double oWidth = in.textWidth(u"O");
        view.originLabel = {yAxis - oWidth - kLabelGap, xAxis + kLabelGap, oWidth, h};
    }
    const double sx = view.px(vertexX(in));
    view.symmetry = {{sx, 0}, {sx, view.height}};
    const double top = in.a > 0 ? 1.0 : view.height - h - 1;
    const double lw = in.axisLabelWidth;
    const std::vector<Rect> axes = axisStrips(view);
    for (double x : {sx + kAxisClear + 1, sx - kAxisClear - 1 - lw}) {
        const Rect r{x, top, lw, h};
        if (inside(r, view) && !overlapsAny(r, axes) && !r.overlaps(view.yName) &&
            !r.overlaps(view.xName)) {
            view.axisLabel = r;
            return;
        }
    }
    // No room beside the dashes: across them.
    view.axisLabel = {std::clamp(sx - lw / 2, 0.0, std::max(0.0, w - lw)), top, lw, h};
}

// The ticks with their marks and their numbers under the x-axis and left of
// the y-axis (or on the other side where there is no room; without the
// y-axis along the left edge). A number outside the area is left out.
void placeTicks(const Input& in, View& view) {
    const double plotWidth = in.width - 2 * kMargin, plotHeight = in.height - 2 * kMargin;
    const double h = in.textHeight;
    view.xTicks = chooseTicks(view.left, view.right, plotWidth, 10, in.textWidth);
    view.yTicks = chooseTicks(view.bottom, view.top, plotHeight, h, [h](auto) { return h; });
    const double xAxis = view.xAxis.from.y;
    constexpr double kNumberGap = kTickHalf + 2;
    for (Tick& t : view.xTicks) {
        t.pixel = view.px(t.value);
        t.mark = {{t.pixel, xAxis - kTickHalf}, {t.pixel, xAxis + kTickHalf}};
        const double w = in.textWidth(t.text);
        const double below = xAxis + kNumberGap;
        t.box = {t.pixel - w / 2, below + h <= in.height ? below : xAxis - kNumberGap - h, w, h};
    }
    for (Tick& t : view.yTicks) {
        t.pixel = view.py(t.value);
        const double w = in.textWidth(t.text);
        double left = 2;  // a tick mark beside a lone number would read as a minus sign
        if (view.yAxisShown) {
            const double yAxis = view.yAxis.from.x;
            t.mark = {{yAxis - kTickHalf, t.pixel}, {yAxis + kTickHalf, t.pixel}};
            left = yAxis - kNumberGap - w >= 0 ? yAxis - kNumberGap - w : yAxis + kNumberGap;
        }
        t.box = {left, t.pixel - h / 2, w, h};
    }
    for (auto* ticks : {&view.xTicks, &view.yTicks}) {
        for (Tick& t : *ticks) {
            if (!inside(t.box, view)) t.text.clear();
        }
    }
}

// Numbers under a label or a fixed text are left out.
void clearTickNumbers(View& view, const std::vector<Rect>& texts) {
    for (auto* ticks : {&view.xTicks, &view.yTicks}) {
        for (Tick& t : *ticks) {
            if (overlapsAny(t.box, texts)) t.text.clear();
            if (t.text.empty()) t.box = {};
        }
    }
}

}  // namespace

bool Rect::overlaps(const Rect& other) const {
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

double View::px(double x) const {
    return kMargin + (x - left) / (right - left) * (width - 2 * kMargin);
}

double View::py(double y) const {
    return kMargin + (top - y) / (top - bottom) * (height - 2 * kMargin);
}

double View::xAt(double pixel) const {
    return left + (pixel - kMargin) / (width - 2 * kMargin) * (right - left);
}

bool View::contains(double x, double y) const {
    const double u = px(x), v = py(y);
    return u >= 0 && u <= width && v >= 0 && v <= height;
}

std::u16string axisText(const Graph& graph) {
    std::u16string text(u"x = ");  // appended: see tickText
    return text.append(ratioText(graph.h));
}

Input inputFor(const Graph& graph, const std::vector<GraphPoint>& points, double width,
               double height, std::function<double(std::u16string_view)> textWidth,
               double textHeight) {
    Input in;
    in.a = static_cast<double>(valueOf(graph.a));
    in.b = static_cast<double>(valueOf(graph.b));
    in.c = static_cast<double>(valueOf(graph.c));
    for (const GraphPoint& point : points) {
        in.dots.push_back({static_cast<double>(point.xValue), static_cast<double>(point.yValue),
                           textWidth(pointText(point.x, point.y)) + 2 * kLabelPadding, textHeight,
                           point.roles == kYIntercept});
    }
    in.width = width;
    in.height = height;
    in.axisLabelWidth = textWidth(axisText(graph));
    in.textWidth = std::move(textWidth);
    in.textHeight = textHeight;
    return in;
}

View chooseView(const Input& in) {
    std::vector<std::size_t> all, withoutY;
    for (std::size_t i = 0; i < in.dots.size(); ++i) {
        all.push_back(i);
        if (!in.dots[i].mayHide) withoutY.push_back(i);
    }
    View view = viewOf(in, frameAround(in, all, true));
    view.marked.assign(in.dots.size(), true);
    if (!legible(in, view) && withoutY.size() < all.size()) {
        view = viewOf(in, frameAround(in, withoutY, false));
        view.marked.assign(in.dots.size(), true);
        for (std::size_t i = 0; i < in.dots.size(); ++i) view.marked[i] = !in.dots[i].mayHide;
    }
    view.xAxisShown = view.bottom <= 0 && 0 <= view.top;
    view.yAxisShown = view.left <= 0 && 0 <= view.right;
    view.curve = curveOf(in, view);
    placeAxes(in, view);
    placeTicks(in, view);

    Obstacles obstacles;
    obstacles.hard = {view.axisLabel, view.xName};
    if (view.yAxisShown) {
        obstacles.hard.push_back(view.originLabel);
        obstacles.hard.push_back(view.yName);
    }
    std::vector<Rect> dots;
    for (std::size_t i = 0; i < in.dots.size(); ++i) {
        if (view.marked[i]) {
            dots.push_back(
                around(view.px(in.dots[i].x), view.py(in.dots[i].y), kDotRadius + kLabelGap));
        }
    }
    // «O» gives way to a dot at the origin or beside it.
    if (overlapsAny(view.originLabel, dots)) {
        obstacles.hard.erase(
            std::find(obstacles.hard.begin(), obstacles.hard.end(), view.originLabel));
        view.originLabel = {};
    }
    std::vector<Rect> texts = obstacles.hard;
    texts.insert(texts.end(), dots.begin(), dots.end());
    obstacles.hard.insert(obstacles.hard.end(), dots.begin(), dots.end());
    obstacles.axes = axisStrips(view);
    obstacles.symmetry = {view.symmetry.from.x - 1.5, 0, 3, view.height};
    for (const auto* ticks : {&view.xTicks, &view.yTicks}) {
        for (const Tick& t : *ticks) {
            if (!t.text.empty()) obstacles.tickNumbers.push_back(t.box);
        }
    }
    view.labels.assign(in.dots.size(), Rect{});
    view.labelled.assign(in.dots.size(), false);
    for (std::size_t i = 0; i < in.dots.size(); ++i) {
        if (!view.marked[i]) continue;
        const std::optional<Rect> label = placeLabel(in, view, i, obstacles);
        if (!label) continue;
        view.labels[i] = *label;
        view.labelled[i] = true;
        obstacles.hard.push_back(*label);
        texts.push_back(*label);
    }
    clearTickNumbers(view, texts);
    return view;
}

std::u16string tickText(std::int64_t mantissa, int exponent) {
    const bool negative = mantissa < 0;
    std::u16string digits = numberText(negative ? -mantissa : mantissa);
    // Trailing zeros move into the exponent: 20 × 10⁻¹ is 2.
    while (digits.size() > 1 && digits.back() == u'0') {
        digits.pop_back();
        ++exponent;
    }
    const int size = static_cast<int>(digits.size());
    std::u16string plain;
    if (exponent >= 0) {
        plain.append(digits).append(static_cast<std::size_t>(exponent), u'0');
    } else if (-exponent < size) {
        plain.append(digits, 0, static_cast<std::size_t>(size + exponent))
            .append(u".")
            .append(digits, static_cast<std::size_t>(size + exponent));
    } else {
        plain.append(u"0.").append(static_cast<std::size_t>(-exponent - size), u'0').append(digits);
    }
    std::u16string text(negative ? u"−" : u"");
    if (plain.size() <= 6) return text.append(plain);
    // d.ddd × 10^(exponent + size − 1)
    text += digits.front();
    if (size > 1) text.append(u".").append(digits, 1);
    text.append(u"×10");
    const int power = exponent + size - 1;
    static constexpr char16_t kSuperscript[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    if (power < 0) text += u'⁻';
    for (char16_t ch : numberText(std::int64_t{std::abs(power)})) text += kSuperscript[ch - u'0'];
    return text;
}

}  // namespace zelmora::graphview
