#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include "fakekeyboard.h"
#include "form1testcase.h"
#include "messageanswerer.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form1.h"
#include "windowtesting.h"

using zelmora::Form1;
using namespace zelmora::windowtesting;

namespace {

// Busy loops that compete with the program for the processor while they
// live, as a build on the same machine does.
class BusyLoad {
public:
    explicit BusyLoad(int count) {
        for (int i = 0; i < count; ++i) {
            auto* loop = new QProcess;
            loop->start(QStringLiteral("/bin/sh"),
                        {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            m_loops << loop;
        }
    }
    ~BusyLoad() {
        for (QProcess* loop : m_loops) {
            loop->kill();
            loop->waitForFinished(5000);
            delete loop;
        }
    }
    bool started() {
        for (QProcess* loop : m_loops)
            if (!loop->waitForStarted(5000)) return false;
        return true;
    }

private:
    QList<QProcess*> m_loops;
};

// What a key hold leads to, seen from inside the program: how often the
// answer label came back to rest at home (once per answered Compute), how
// many message boxes showed, and whether one was still up once every key
// event of the hold had arrived. A tap of Shift after the release marks that
// moment: X delivers it after everything the hold caused.
class HoldWatch : public QObject {
public:
    explicit HoldWatch(QWidget* answerLabel) : m_label(answerLabel) {
        qApp->installEventFilter(this);
    }
    ~HoldWatch() override { qApp->removeEventFilter(this); }

    int rests = 0;
    int messages = 0;
    int markers = 0;
    bool messageUpAtMarker = false;
    std::function<void()> onMarker;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label && event->type() == QEvent::Move) {
            auto* move = static_cast<QMoveEvent*>(event);
            if (move->pos() == kHome && move->oldPos() != kHome) ++rests;
        } else if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            ++messages;
        } else if (event->type() == QEvent::KeyRelease && watched->isWindowType() &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) {
            ++markers;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            messageUpAtMarker = box && box->isVisible();
            if (onMarker) QTimer::singleShot(0, onMarker);
        }
        return false;
    }

private:
    static constexpr QPoint kHome{16, 136};  // Label8 at Left 240, Top 2040 twips
    QWidget* m_label;
};

}  // namespace

// Keys held down on the real X server, whose auto-repeat then runs as it
// does for a user, with and without busy processes competing for the
// processor: one press is one Compute, and one message that stays up until a
// fresh press.
class tst_KeyHold : public Form1TestCase {
    Q_OBJECT
private slots:
    void heldKey_data();
    void heldKey();
};

void tst_KeyHold::heldKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<Form1Control>("focus");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("busyLoops");
    QTest::addColumn<int>("rests");
    QTest::addColumn<int>("messages");

    const QStringList answer{"2", "-4", "-1"};
    const QStringList empty{"1", "", "2"};
    for (int busy : {0, 3}) {
        const QByteArray load = busy ? " busy" : " idle";
        QTest::newRow("Enter in a box," + load)
            << "Return" << Form1Control::BoxC << answer << busy << 1 << 0;
        QTest::newRow("Space on Compute," + load)
            << "space" << Form1Control::Compute << answer << busy << 1 << 0;
        QTest::newRow("Enter on Compute," + load)
            << "Return" << Form1Control::Compute << answer << busy << 1 << 0;
        QTest::newRow("Enter in an empty box," + load)
            << "Return" << Form1Control::BoxC << empty << busy << 0 << 1;
    }
}

void tst_KeyHold::heldKey() {
    QFETCH(QString, key);
    QFETCH(Form1Control, focus);
    QFETCH(QStringList, boxes);
    QFETCH(int, busyLoops);
    QFETCH(int, rests);
    QFETCH(int, messages);

    FakeKeyboard keys;
    if (!keys.isReady()) QSKIP("no XTEST on this display");
    fillBoxes(m_form, boxes[0], boxes[1], boxes[2]);
    auto* target = m_form->control(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());

    BusyLoad load(busyLoops);
    QVERIFY(load.started());
    HoldWatch watch(m_form->control(Form1Control::Answer));
    // Whatever is still up once the hold is over is closed by a fresh tap.
    bool closed = false;
    watch.onMarker = [&] {
        if (watch.messageUpAtMarker) {
            keys.press("Return");
            keys.release("Return");
        }
        closed = true;
    };

    // Held well past the server's repeat delay (660 ms): about twenty
    // repeats at its 25 a second. The release and the marker are sent from
    // a timer, since a message box runs its own event loop meanwhile.
    // Should a message never close, it is closed here, so the test fails
    // rather than waits forever.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    rescue.start(15000);
    const QByteArray keyName = key.toLatin1();
    keys.press(keyName.constData());
    QTimer::singleShot(1500, [&] {
        keys.release(keyName.constData());
        keys.press("Shift_L");
        keys.release("Shift_L");
    });
    QTRY_VERIFY_WITH_TIMEOUT(closed && !QApplication::activeModalWidget(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!slide(m_form)->state().timer2On, 10000);

    QCOMPARE(watch.messageUpAtMarker, messages > 0);
    QCOMPARE(watch.messages, messages);
    QCOMPARE(watch.rests, rests);

    // Nothing is left held: a fresh tap of the same key acts once more,
    // wherever the release that ended the hold went.
    MessageAnswerer answerer;
    keys.press(keyName.constData());
    keys.release(keyName.constData());
    QTRY_VERIFY_WITH_TIMEOUT(watch.messages == 2 * messages && watch.rests == 2 * rests &&
                                 !QApplication::activeModalWidget() &&
                                 !slide(m_form)->state().timer2On,
                             10000);
}

QTEST_MAIN(tst_KeyHold)
#include "tst_keyhold.moc"
