#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "math/typeset.h"
#include "solver/graph.h"
#include "solver/graphview.h"

namespace zelmora {

namespace typeset {
class FontMetrics;
}

// The parabola y = ax² + bx + c of one equation, drawn beside its steps:
// axes with arrows, ticks and their numbers, the curve, the dashed axis of
// symmetry with «x = h», the vertex and the intercepts as dots labelled with
// their exact coordinates, and a caption under it that says which way it
// opens, where its vertex and axis are and how often it meets the x-axis.
// Drawn at the screen's own resolution, never scaled up.
//
// Resting the pointer on a dot shows its label with its decimals. The menu
// (right click, Menu key, Shift+F10) copies the picture or the steps. Screen
// readers find a graphic named «抛物线 y = …» described by the caption and
// every marked point's coordinates. Without a graph it draws nothing.
class ParabolaView : public QWidget {
    Q_OBJECT
public:
    explicit ParabolaView(QWidget* parent = nullptr);
    ~ParabolaView() override;

    void setGraph(const Graph& graph);
    void clear();
    bool hasGraph() const { return m_graph.has_value(); }

    QString caption() const { return m_caption; }

    // The picture with its caption on white, drawn for a screen of this
    // many device pixels a pixel: what 复制图像 copies.
    QImage image(qreal devicePixelRatio) const;
    // Where the point (x, y) of the plane lies in the widget.
    QPointF pixelOf(double x, double y) const;

    void copyImage() const;

    QSize sizeHint() const override { return {360, 330}; }

signals:
    void copyStepsRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();
    void paintPicture(QPainter& painter) const;
    void paintCurve(QPainter& painter) const;
    void paintAxes(QPainter& painter) const;
    void paintPoints(QPainter& painter) const;
    void showMenu(QPoint global, bool fromKeyboard);
    QString captionFor(const graphview::View& view) const;
    QString description() const;
    QString tooltipAt(QPointF position) const;
    int captionHeight(const QString& caption) const;

    std::optional<Graph> m_graph;
    std::vector<GraphPoint> m_points;
    graphview::Input m_input;
    graphview::View m_view;
    QString m_caption;
    QFont m_labelFont;
    std::vector<math::typeset::Layout> m_labelLayouts;  // each point's label, typeset
    std::unique_ptr<typeset::FontMetrics> m_labelMath;  // measured them, paints them
};

}  // namespace zelmora
