#pragma once

class QWidget;

namespace zelmora {

// What a screen reader finds in the main window once its design is built:
// the controls in the order a sighted user reads them (the hint, the
// equation row, its boxes and 计算, the answer, 复制结果, the help, 关于 and
// 退出), and the equation row as one text, «方程 a·x² + b·x + c = 0» in words
// («方程a x的平方加b x加c等于0»), in place of its scattered "X", "2", "+",
// "x+" and "= 0". Finds the controls by their design names.
void describeMainWindow(QWidget* form);

}  // namespace zelmora
