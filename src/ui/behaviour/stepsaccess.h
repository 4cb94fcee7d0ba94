#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;

namespace zelmora {

// The ways to the worked solution in the main window, all leading to two
// actions, «查看解题过程» (Ctrl+I) and «复制解题过程» (Ctrl+Shift+C):
// - a right click on the answer label opens a menu of both;
// - the Menu key or Shift+F10 opens the same menu under the answer when the
//   answer or a button holds the focus, and adds both, under a separator, to
//   a text box's own edit menu (right click too) when a box does;
// - a menu opened from the keyboard has its first item highlighted;
// - a double-click on the answer, or Enter or Space on it, views the steps;
// - the two shortcuts work anywhere in the window; the window may lend
//   copyAction() to another (addAction) for Ctrl+Shift+C to work there too.
// Both actions are disabled while the last Compute left no steps; their
// keys then raise nothingYet().
class StepsAccess : public QObject {
    Q_OBJECT
public:
    StepsAccess(QWidget* window, QLabel* answer, const QList<QLineEdit*>& boxes);

    void setAvailable(bool available);
    QAction* viewAction() const { return m_view; }
    QAction* copyAction() const { return m_copy; }

signals:
    void viewRequested();
    void copyRequested();
    // Ctrl+I, Ctrl+Shift+C or a double-click on the answer while there is
    // nothing to show: the window says so.
    void nothingYet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAnswerMenu(QPoint global, bool fromKeyboard);
    void showBoxMenu(QLineEdit* box, QPoint global, bool fromKeyboard);
    QPoint belowAnswer() const;

    QWidget* m_window;
    QLabel* m_answer;
    QList<QLineEdit*> m_boxes;
    QAction* m_view;
    QAction* m_copy;
    QList<QAction*> m_nothingYet;  // the same keys, while the two are disabled
};

}  // namespace zelmora
