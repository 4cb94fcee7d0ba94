#pragma once

#include <QWidget>

#include "ui/look/artwork.h"

namespace zelmora {

class qxbutton;

// Form2: the About window. A borderless 297 x 169 window that names the
// program and what it can do; its OK button hides it, and the main window
// shows the same window again, where it was; Esc hides it too, as it closes
// a message box. It cannot be moved.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    artwork::Background m_background{QStringLiteral("about")};
    qxbutton* m_ok = nullptr;  // qxbutton1: the OK button
};

}  // namespace zelmora
