#include "math/typeset.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zelmora::math::typeset {

namespace {

constexpr double kScript = 0.7;  // exponents and subscripts against their base

// A laid-out part: its runs and strokes about its own origin, the left end
// of its baseline.
struct Box {
    double width = 0;
    double ascent = 0;
    double descent = 0;
    std::vector<Run> runs;
    std::vector<Stroke> strokes;

    // Puts part with its origin at (x, y) of this box, widening it to hold it.
    void put(const Box& part, double x, double y) {
        for (Run run : part.runs) {
            run.x += x;
            run.baseline += y;
            runs.push_back(std::move(run));
        }
        for (Stroke stroke : part.strokes) {
            for (Point& p : stroke.points) p = {p.x + x, p.y + y};
            strokes.push_back(std::move(stroke));
        }
        width = std::max(width, x + part.width);
        ascent = std::max(ascent, part.ascent - y);
        descent = std::max(descent, part.descent + y);
    }
    // Puts part at the end of this box, on its baseline.
    void follow(const Box& part) { put(part, width, 0); }
};

// A part of a line's top level, and whether the line may break after it.
struct Piece {
    Box box;
    bool breakAfter = false;
};

bool isAsciiLetters(std::u16string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t ch) {
        return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
    });
}

bool isRelation(const Node& node) {
    if (node.kind != Kind::Sign) return false;
    const std::u16string& s = node.text;
    return s == u"=" || s == u"<" || s == u">" || s == u"≈";
}

class Setter {
public:
    explicit Setter(const Metrics& metrics) : m_metrics(metrics) {}

    Box row(const Row& r, Style style) const {
        Box out;
        for (std::size_t i = 0; i < r.size(); ++i) out.follow(node(r, i, style));
        return out;
    }

    Box node(const Row& r, std::size_t i, Style style) const {
        const Node& n = r[i];
        switch (n.kind) {
            case Kind::Number:
            case Kind::Words:
                return text(n.text, {Face::Normal, style.size});
            case Kind::Letter:
                return letter(n, style);
            case Kind::Sign:
                return signOf(n.text, joinsTerms(r, i), style);
            case Kind::Fraction:
                return fraction(n, style);
            case Kind::Power:
                return power(n, style);
            case Kind::Root:
                return rootOf(n, style);
            case Kind::Group:
                return groupOf(n, style);
        }
        return {};
    }

    Box text(std::u16string_view t, Style style) const {
        const Extent e = m_metrics.measure(t, style);
        Box box;
        box.width = e.advance;
        box.ascent = e.ascent;
        box.descent = e.descent;
        box.runs.push_back({std::u16string(t), style, 0, 0, 0});
        return box;
    }

    // The blank around a sign that joins two terms.
    double space(Style style) const {
        return m_metrics.measure(u" ", {Face::Normal, style.size}).advance;
    }
    // How high a digit stands: scripts and bars are placed against it.
    double digitAscent(Style style) const {
        return m_metrics.measure(u"0", {Face::Normal, style.size}).ascent;
    }

private:
    Box letter(const Node& n, Style style) const {
        Box box = text(n.text, {isAsciiLetters(n.text) ? Face::Italic : Face::Normal, style.size});
        if (n.sub.empty()) return box;
        // x₁: the subscript lowered, clear of the next letter's baseline.
        const Box sub = text(n.sub, {Face::Normal, style.size * kScript});
        box.put(sub, box.width + space(style) * 0.1, digitAscent(style) * 0.3);
        return box;
    }

    Box signOf(const std::u16string& s, bool joins, Style style) const {
        const Box glyph = text(s, {Face::Normal, style.size});
        const bool spaced = joins && s != u"×" && s != u"·" && s != u"/";
        if (!spaced) return glyph;
        const double blank = space(style) * (style.size < 1 ? 0.5 : 1.0);
        Box box;
        box.put(glyph, blank, 0);
        box.width += blank;
        return box;
    }

    // The bar on the math axis, a little wider than the wider side, both
    // sides centred over it and kept clear of it.
    Box fraction(const Node& n, Style style) const {
        const Box num = row(n.rows[0], style);
        const Box den = row(n.rows[1], style);
        const double rule = m_metrics.rule(style);
        const double axis = m_metrics.axis(style);
        const double overhang = space(style) * 0.3;
        const double side = space(style) * 0.15;  // apart from its neighbours
        const double clear = std::max(rule * 2, digitAscent(style) * 0.2);
        const double bar = std::max(num.width, den.width) + 2 * overhang;
        Box box;
        box.put(num, side + (bar - num.width) / 2, -axis - rule / 2 - clear - num.descent);
        box.put(den, side + (bar - den.width) / 2, -axis + rule / 2 + clear + den.ascent);
        box.strokes.push_back({{{side, -axis}, {side + bar, -axis}}, rule, true, 0});
        box.width = side + bar + side;
        box.ascent = std::max(box.ascent, axis + rule / 2);
        return box;
    }

    Box power(const Node& n, Style style) const {
        Box box = row(n.rows[0], style);
        const Box exponent = row(n.rows[1], {Face::Normal, style.size * kScript});
        const double raise =
            std::max(digitAscent(style) * 0.45, box.ascent - exponent.ascent * 0.6);
        box.put(exponent, box.width + space(style) * 0.1, -raise);
        return box;
    }

    // The radical sign as strokes: a short tick, down to the foot, up to
    // the top, and the bar from there over the whole radicand.
    Box rootOf(const Node& n, Style style) const {
        const Box radicand = row(n.rows[0], style);
        const double rule = m_metrics.rule(style);
        const double digit = digitAscent(style);
        const double clear = std::max(rule * 2, digit * 0.15);
        const double top = std::max(radicand.ascent, digit) + clear + rule / 2;
        const double foot = std::max(radicand.descent, rule);
        const double sign = std::max(digit * 0.6, (top + foot) * 0.3);
        const double side = space(style) * 0.1;
        const double pad = space(style) * 0.15;
        const double barEnd = side + sign + pad + radicand.width + pad;
        Box box;
        box.put(radicand, side + sign + pad, 0);
        box.strokes.push_back({{{side, -digit * 0.45},
                                {side + sign * 0.22, -digit * 0.55},
                                {side + sign * 0.5, foot},
                                {side + sign, -top}},
                               rule,
                               false,
                               0});
        box.strokes.push_back({{{side + sign, -top}, {barEnd, -top}}, rule, true, 0});
        box.width = barEnd + side;
        box.ascent = std::max(box.ascent, top + rule / 2);
        box.descent = std::max(box.descent, foot + rule / 2);
        return box;
    }

    // Brackets only the linear text needs are not drawn; the others are
    // the face's glyphs around text, and strokes grown to the height of
    // anything taller.
    Box groupOf(const Node& n, Style style) const {
        const Box inside = row(n.rows[0], style);
        if (n.linearOnly) return inside;
        const char16_t open[] = {n.open, 0};
        const char16_t close[] = {n.open == u'[' ? u']' : u')', 0};
        const Box glyph = text(open, {Face::Normal, style.size});
        Box box;
        if (inside.ascent <= glyph.ascent * 1.05 && inside.descent <= glyph.descent * 1.05) {
            box.follow(glyph);
            box.follow(inside);
            box.follow(text(close, {Face::Normal, style.size}));
            return box;
        }
        const double pad = m_metrics.rule(style) * 2;
        const double top = -inside.ascent - pad;
        const double bottom = inside.descent + pad;
        const double width = std::max(glyph.width, (bottom - top) * 0.12);
        box.strokes.push_back(bracket(n.open, 0, width, top, bottom, style));
        box.put(inside, width, 0);
        box.strokes.push_back(bracket(n.open, box.width + width, -width, top, bottom, style));
        box.width += width;
        box.ascent = std::max(box.ascent, -top);
        box.descent = std::max(box.descent, bottom);
        return box;
    }

    // A bracket from top to bottom, its outer side at x, opening towards
    // x + width (a negative width for a closing one).
    Stroke bracket(char16_t open, double x, double width, double top, double bottom,
                   Style style) const {
        Stroke stroke;
        stroke.width = m_metrics.rule(style);
        const double inner = x + width * 0.75;
        const double outer = x + width * 0.25;
        if (open == u'[') {
            stroke.points = {{inner, top}, {outer, top}, {outer, bottom}, {inner, bottom}};
            return stroke;
        }
        constexpr int kSteps = 12;
        for (int k = 0; k <= kSteps; ++k) {
            const double t = double(k) / kSteps;
            const double bulge = std::sin(t * std::numbers::pi);
            stroke.points.push_back({inner - (inner - outer) * bulge, top + (bottom - top) * t});
        }
        return stroke;
    }

    const Metrics& m_metrics;
};

// The line's top level as pieces, a «，» of its words ending a piece.
std::vector<Piece> piecesOf(const Row& row, const Setter& setter) {
    std::vector<Piece> pieces;
    const Style normal;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Node& n = row[i];
        if (n.kind != Kind::Words) {
            pieces.push_back({setter.node(row, i, normal), isRelation(n) && joinsTerms(row, i)});
            continue;
        }
        std::size_t start = 0;
        while (start < n.text.size()) {
            std::size_t end = n.text.find(u'，', start);
            end = end == std::u16string::npos ? n.text.size() : end + 1;
            const std::u16string_view part(n.text.data() + start, end - start);
            pieces.push_back({setter.text(part, normal), part.back() == u'，'});
            start = end;
        }
    }
    return pieces;
}

// Which pieces start a row: as many as fit, breaking only where allowed.
std::vector<std::size_t> rowStarts(const std::vector<Piece>& pieces, const Options& options) {
    std::vector<std::size_t> starts = {0};
    double used = 0;
    std::size_t i = 0;
    while (i < pieces.size()) {
        // The run of pieces up to and with the next place to break.
        std::size_t end = i;
        double width = 0;
        while (end < pieces.size()) {
            width += pieces[end].box.width;
            if (pieces[end++].breakAfter) break;
        }
        const double room = options.width - (starts.size() > 1 ? options.indent : 0);
        if (used > 0 && used + width > room) {
            starts.push_back(i);
            used = 0;
        }
        used += width;
        i = end;
    }
    return starts;
}

}  // namespace

Layout layout(const Row& row, const Metrics& metrics, const Options& options) {
    const Setter setter(metrics);
    const std::vector<Piece> pieces = piecesOf(row, setter);
    const std::vector<std::size_t> starts = rowStarts(pieces, options);
    // Even an empty row is a line of text high.
    const Extent text = metrics.measure(u"0", {});
    Layout out;
    for (std::size_t r = 0; r < starts.size(); ++r) {
        const std::size_t end = r + 1 < starts.size() ? starts[r + 1] : pieces.size();
        Box box;
        box.ascent = text.ascent;
        box.descent = text.descent;
        for (std::size_t i = starts[r]; i < end; ++i) box.follow(pieces[i].box);
        LineBox line;
        line.top = r == 0 ? 0 : out.lines.back().bottom + options.leading;
        line.baseline = line.top + box.ascent;
        line.bottom = line.baseline + box.descent;
        line.left = r == 0 ? 0 : options.indent;
        line.right = line.left + box.width;
        for (Run run : box.runs) {
            run.x += line.left;
            run.baseline += line.baseline;
            run.line = r;
            out.runs.push_back(std::move(run));
        }
        for (Stroke stroke : box.strokes) {
            for (Point& p : stroke.points) p = {p.x + line.left, p.y + line.baseline};
            stroke.line = r;
            out.strokes.push_back(std::move(stroke));
        }
        out.width = std::max(out.width, line.right);
        out.height = line.bottom;
        out.lines.push_back(line);
    }
    return out;
}

}  // namespace zelmora::math::typeset
