#pragma once

#include <QAccessibleWidget>

#include "ui/widgets/answerlabel.h"

namespace zelmora {

// What a screen reader sees of the answer label: a read-only static text
// named by the label's accessible name (or else its text), with the caption
// as its value and as text it can read by character, word or line, and the
// roots as decimals, once there are any, as its description.
class AnswerLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AnswerLabelAccessible(AnswerLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Qt's accessibility factory: the interface for an AnswerLabel, null for
    // anything else.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // Read-only text without a caret or selections.
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    AnswerLabel* label() const { return static_cast<AnswerLabel*>(widget()); }
};

}  // namespace zelmora
