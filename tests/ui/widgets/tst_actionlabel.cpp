#include <QSignalSpy>
#include <QtTest>

#include "ui/widgets/actionlabel.h"

using zelmora::ActionLabel;

// The Exit and About labels from the keyboard: Tab reaches them, Enter and
// Space press them once per press, and the focus shows.
class tst_ActionLabel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabReachesItClickDoesNotFocusIt();
    void keysPressIt_data();
    void keysPressIt();
    void focusMark();

private:
    QWidget* m_window = nullptr;
    QWidget* m_before = nullptr;
    ActionLabel* m_label = nullptr;
};

void tst_ActionLabel::init() {
    m_window = new QWidget;
    m_window->resize(200, 60);
    m_before = new QWidget(m_window);
    m_before->setFocusPolicy(Qt::StrongFocus);
    m_before->setGeometry(0, 0, 20, 20);
    m_label = new ActionLabel(QStringLiteral("关于"), m_window);
    m_label->move(40, 20);
    m_label->adjustSize();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_before->setFocus();
    QTRY_VERIFY(m_before->hasFocus());
}

void tst_ActionLabel::cleanup() {
    delete m_window;
    m_window = nullptr;
}

void tst_ActionLabel::tabReachesItClickDoesNotFocusIt() {
    QTest::mouseClick(m_label, Qt::LeftButton);
    QVERIFY(m_before->hasFocus());
    QTest::keyClick(m_before, Qt::Key_Tab);
    QTRY_VERIFY(m_label->hasFocus());
}

void tst_ActionLabel::keysPressIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressesOnRelease");
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
}

// A held key presses once, and Space only as it is let go.
void tst_ActionLabel::keysPressIt() {
    QFETCH(int, key);
    QFETCH(bool, pressesOnRelease);
    m_label->setFocus();
    QTRY_VERIFY(m_label->hasFocus());
    QSignalSpy activated(m_label, &ActionLabel::activated);
    const auto k = Qt::Key(key);
    QTest::sendKeyEvent(QTest::KeyAction::Press, m_label, k, QString(), Qt::NoModifier);
    QCOMPARE(activated.count(), pressesOnRelease ? 0 : 1);
    QKeyEvent repeat(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(m_label, &repeat);
    QCOMPARE(activated.count(), pressesOnRelease ? 0 : 1);
    QTest::sendKeyEvent(QTest::KeyAction::Release, m_label, k, QString(), Qt::NoModifier);
    QCOMPARE(activated.count(), 1);

    // With a modifier held, the key is not a press.
    QTest::keyClick(m_label, k, Qt::ControlModifier);
    QCOMPARE(activated.count(), 1);
}

// A dotted rectangle in the text colour around the caption, clear of its
// glyphs, only while the label has the focus.
void tst_ActionLabel::focusMark() {
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_label->setPalette(palette);
    const QColor red(255, 0, 0);
    // Red or reddish, where the glyphs' edges are smoothed.
    auto redPixels = [this] {
        const QImage image = m_window->grab().toImage();
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() - std::max(c.green(), c.blue()) > 60) box |= QRect(x, y, 1, 1);
            }
        return std::pair(box, image);
    };
    const auto [glyphs, before] = redPixels();
    QVERIFY(!glyphs.isEmpty());
    m_label->setFocus();
    QTRY_VERIFY(m_label->hasFocus());
    const auto [marked, image] = redPixels();
    // Around the glyphs with a clear pixel between.
    QVERIFY2(marked.adjusted(2, 2, -2, -2).contains(glyphs),
             qPrintable(QStringLiteral("mark %1,%2 %3x%4 around glyphs %5,%6 %7x%8")
                            .arg(marked.x())
                            .arg(marked.y())
                            .arg(marked.width())
                            .arg(marked.height())
                            .arg(glyphs.x())
                            .arg(glyphs.y())
                            .arg(glyphs.width())
                            .arg(glyphs.height())));
    // Dotted: about every other pixel of the top edge.
    int top = 0;
    for (int x = marked.left(); x <= marked.right(); ++x)
        if (image.pixelColor(x, marked.top()) == red) ++top;
    QVERIFY2(top * 3 >= marked.width() && top * 3 <= marked.width() * 2 + 3,
             qPrintable(QStringLiteral("%1 of %2").arg(top).arg(marked.width())));
    m_before->setFocus();
    QTRY_VERIFY(!m_label->hasFocus());
    QCOMPARE(m_window->grab().toImage(), before);
}

QTEST_MAIN(tst_ActionLabel)
#include "tst_actionlabel.moc"
