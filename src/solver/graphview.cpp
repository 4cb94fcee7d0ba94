#include "solver/graphview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "arith/conversions.h"

namespace zelmora::graphview {

namespace {

constexpr double kLabelGap = 3;  // between a label and what it stays off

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
        ticks.push_back({static_cast<double>(i) * size, 0, tickText(i * step.s, step.n)});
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

bool inside(const Rect& r, const View& view) {
    return r.x >= 0 && r.y >= 0 && r.right() <= view.width && r.bottom() <= view.height;
}

// Whether the curve passes through r.
bool crossesCurve(const Input& in, const View& view, const Rect& r) {
    const double perPixel = (view.right - view.left) / (view.width - 2 * kMargin);
    auto yAt = [&](double pixel) {
        return view.py(curve(in, view.left + (pixel - kMargin) * perPixel));
    };
    double previous = yAt(r.x);
    for (double pixel = r.x + 1; pixel <= r.right() + 0.5; pixel += 1) {
        const double y = yAt(pixel);
        if (std::max(previous, y) >= r.y && std::min(previous, y) <= r.bottom()) return true;
        previous = y;
    }
    return false;
}

double overlapArea(const Rect& a, const Rect& b) {
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The label of dot i beside it: the first place, nearest first and in the
// directions away from the curve first, that stays inside and off every
// obstacle and the curve; else off the obstacles; else the one overlapping
// them least.
Rect placeLabel(const Input& in, const View& view, std::size_t i,
                const std::vector<Rect>& obstacles) {
    const Dot& dot = in.dots[i];
    const double cx = view.px(dot.x), cy = view.py(dot.y);
    const double hx = view.px(vertexX(in));
    const double down = in.a > 0 ? 1 : -1;  // towards the vertex's side, in pixels
    const double awayX = i == 0 || std::abs(cx - hx) < 1 ? 0 : (cx > hx ? 1 : -1);
    const double preferX = awayX, preferY = i == 0 ? down : (awayX == 0 ? -down : down);
    std::array<std::array<int, 2>, 8> directions{
        {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
    std::stable_sort(directions.begin(), directions.end(), [&](const auto& p, const auto& q) {
        return p[0] * preferX + p[1] * preferY > q[0] * preferX + q[1] * preferY;
    });
    std::vector<Rect> candidates;
    for (double gap : {2.0, 12.0, 26.0}) {
        const double d = gap + kDotRadius;
        for (const auto& [dx, dy] : directions) {
            const double x = dx > 0   ? cx + d
                             : dx < 0 ? cx - d - dot.labelWidth
                                      : cx - dot.labelWidth / 2;
            const double y = dy > 0   ? cy + d
                             : dy < 0 ? cy - d - dot.labelHeight
                                      : cy - dot.labelHeight / 2;
            candidates.push_back({x, y, dot.labelWidth, dot.labelHeight});
        }
    }
    auto clear = [&](const Rect& r) {
        return inside(r, view) && std::none_of(obstacles.begin(), obstacles.end(),
                                               [&](const Rect& o) { return r.overlaps(o); });
    };
    for (const Rect& r : candidates) {
        if (clear(r) && !crossesCurve(in, view, r)) return r;
    }
    for (const Rect& r : candidates) {
        if (clear(r)) return r;
    }
    Rect best = candidates.front();
    double least = std::numeric_limits<double>::infinity();
    for (Rect r : candidates) {
        r.x = std::clamp(r.x, 0.0, std::max(0.0, view.width - r.width));
        r.y = std::clamp(r.y, 0.0, std::max(0.0, view.height - r.height));
        double area = 0;
        for (const Rect& o : obstacles) area += overlapArea(r, o);
        if (area < least) {
            least = area;
            best = r;
        }
    }
    return best;
}

// The fixed texts: «x = h» at the open end of the axis of symmetry, «O»
// below left of the origin, «x» and «y» by the arrows.
void placeAxisTexts(const Input& in, View& view) {
    const double h = in.textHeight;
    const double axisX = std::clamp(view.px(vertexX(in)) - in.axisLabelWidth / 2, 0.0,
                                    view.width - in.axisLabelWidth);
    view.axisLabel = {axisX, in.a > 0 ? 1.0 : view.height - h - 1, in.axisLabelWidth, h};
    const double xAxis = view.py(0);
    const double xWidth = in.textWidth(u"x");
    view.xName = {view.width - xWidth - 1, xAxis - h - kLabelGap, xWidth, h};
    if (view.yAxisShown) {
        const double yAxis = view.px(0);
        view.yName = {yAxis + kLabelGap + 2, 1, in.textWidth(u"y"), h};
        const double oWidth = in.textWidth(u"O");
        view.originLabel = {yAxis - oWidth - kLabelGap, xAxis + kLabelGap, oWidth, h};
    }
}

// The ticks' numbers under the x-axis and left of the y-axis (or on the
// other side where there is no room); a number that would cover a label
// is left out.
void placeTicks(const Input& in, View& view, const std::vector<Rect>& labels) {
    const double plotWidth = in.width - 2 * kMargin, plotHeight = in.height - 2 * kMargin;
    const double h = in.textHeight;
    view.xTicks = chooseTicks(view.left, view.right, plotWidth, 10, in.textWidth);
    view.yTicks = chooseTicks(view.bottom, view.top, plotHeight, h, [h](auto) { return h; });
    const double xAxis = view.py(0);
    const double yAxis = view.yAxisShown ? view.px(0) : 0;
    auto covers = [&labels](const Rect& r) {
        return std::any_of(labels.begin(), labels.end(),
                           [&r](const Rect& l) { return r.overlaps(l); });
    };
    for (Tick& t : view.xTicks) {
        t.pixel = view.px(t.value);
        const double w = in.textWidth(t.text);
        const double below = xAxis + kLabelGap + 2;
        const Rect r{t.pixel - w / 2, below + h <= in.height ? below : xAxis - kLabelGap - 2 - h, w,
                     h};
        if (covers(r) || !inside(r, view)) t.text.clear();
    }
    for (Tick& t : view.yTicks) {
        t.pixel = view.py(t.value);
        const double w = in.textWidth(t.text);
        const double left = yAxis - kLabelGap - 2 - w;
        const Rect r{left >= 0 ? left : yAxis + kLabelGap + 2, t.pixel - h / 2, w, h};
        if (covers(r) || !inside(r, view)) t.text.clear();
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
                           textWidth(pointText(point.x, point.y)), textHeight,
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
    placeAxisTexts(in, view);

    std::vector<Rect> obstacles{view.axisLabel, view.xName};
    if (view.yAxisShown) {
        obstacles.push_back(view.originLabel);
        obstacles.push_back(view.yName);
    }
    for (std::size_t i = 0; i < in.dots.size(); ++i) {
        if (view.marked[i]) {
            obstacles.push_back(
                around(view.px(in.dots[i].x), view.py(in.dots[i].y), kDotRadius + kLabelGap));
        }
    }
    view.labels.assign(in.dots.size(), Rect{});
    std::vector<Rect> texts = obstacles;
    for (std::size_t i = 0; i < in.dots.size(); ++i) {
        if (!view.marked[i]) continue;
        view.labels[i] = placeLabel(in, view, i, texts);
        texts.push_back(view.labels[i]);
    }
    placeTicks(in, view, texts);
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
    // Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal
    // joined to the front of a temporary string.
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
