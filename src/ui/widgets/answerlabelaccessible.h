#pragma once

#include <QAccessibleWidget>
#include <algorithm>

#include "ui/widgets/answerlabel.h"

namespace zelmora {

// What a screen reader sees of the answer label: a read-only static text
// named by the label's accessible name, with the caption as its value and
// as text it can read by character, word or line. The label installs
// factory() with Qt's accessibility when the first one is made.
class AnswerLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AnswerLabelAccessible(AnswerLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Qt's accessibility factory: the interface for an AnswerLabel, null for
    // anything else.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: {
                const QString name = label()->accessibleName();
                return name.isEmpty() ? label()->text() : name;
            }
            case QAccessible::Value:
                return label()->text();
            case QAccessible::Description:
                if (!label()->approximation().isEmpty()) return label()->approximation();
                return QAccessibleWidget::text(kind);
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // Read-only text without a caret or selections.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString all = label()->text();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect local = label()->characterRect(offset);
        return local.isEmpty() ? QRect() : local.translated(label()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return label()->offsetAt(label()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    AnswerLabel* label() const { return static_cast<AnswerLabel*>(widget()); }
};

}  // namespace zelmora
