#pragma once

#include <QWidget>

namespace zelmora {

// A rectangle outline: a solid one-pixel line (round(ratio) device pixels
// on a high-density display) along the inside of its
// rectangle, no fill. It takes no pointer events; they go to whatever lies
// beneath it.
class OutlineShape : public QWidget {
public:
    explicit OutlineShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelmora
