#pragma once

#include <QString>

class QWidget;

namespace zelmora::platform {

// Tells screen readers once more that control's accessible description is
// now text, by the platform's own route where Qt's report of the change does
// not reach them whole; does nothing elsewhere.
void resendDescriptionChange(QWidget* control, const QString& text);

}  // namespace zelmora::platform
