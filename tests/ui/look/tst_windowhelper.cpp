#include <QtTest>

#include "ui/look/windowhelper.h"

using zelmora::WindowHelper;

namespace {

// The smallest helper: it only counts how many were made.
class Helper : public QObject, public WindowHelper<Helper> {
public:
    explicit Helper(QWidget* window) : QObject(window), WindowHelper(window) { ++made; }
    static inline int made = 0;
};

}  // namespace

class tst_WindowHelper : public QObject {
    Q_OBJECT
private slots:
    void oneHelperPerWindow();
    void goneWithItsWindow();
};

// of() makes a window's helper once and gives the same one back; each
// window has its own, and find() makes none.
void tst_WindowHelper::oneHelperPerWindow() {
    QWidget first;
    QWidget second;
    Helper::made = 0;
    QCOMPARE(Helper::find(&first), nullptr);
    Helper& helper = Helper::of(&first);
    QCOMPARE(&Helper::of(&first), &helper);
    QCOMPARE(Helper::find(&first), &helper);
    QCOMPARE(helper.parent(), &first);
    QVERIFY(&Helper::of(&second) != &helper);
    QCOMPARE(Helper::made, 2);
}

// A helper deleted with its window, or on its own, is not found again: a
// window made later at the same address gets a fresh helper.
void tst_WindowHelper::goneWithItsWindow() {
    auto* window = new QWidget;
    const QWidget* address = window;
    Helper::of(window);
    delete window;
    QCOMPARE(Helper::find(address), nullptr);

    QWidget other;
    delete &Helper::of(&other);
    QCOMPARE(Helper::find(&other), nullptr);
    QVERIFY(other.children().isEmpty());
}

QTEST_MAIN(tst_WindowHelper)
#include "tst_windowhelper.moc"
