#pragma once

#include <QWidget>
#include <array>

#include "ui/look/artwork.h"
#include "ui/windows/form2design.h"

namespace zelmora {

class qxbutton;

// Form2: the About window. A borderless 297 x 169 window that names the
// program and what it can do; its OK button hides it, and the main window
// shows the same window again, where it was; Esc hides it too, as it closes
// a message box. It cannot be moved. Its controls are built from the
// design's table (form2design.h) and found by their keys (control()).
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    // The control the design's row `key` built.
    QWidget* control(Form2Control key) const { return m_controls[static_cast<std::size_t>(key)]; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    artwork::Background m_background{QStringLiteral("about")};
    std::array<QWidget*, kForm2Design.size()> m_controls{};  // in the table's order
    qxbutton* m_ok = nullptr;                                // qxbutton1: the OK button
};

}  // namespace zelmora
