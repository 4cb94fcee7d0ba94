#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <variant>

#ifdef ZELMORA_HAVE_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include "form1testcase.h"
#include "messageanswerer.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form1.h"
#include "ui/windows/form2.h"
#include "windowtesting.h"

using zelmora::Form1;
using zelmora::Form2;
using zelmora::Form2Control;
using zelmora::qxbutton;
using namespace zelmora::windowtesting;

namespace {

// A control of the main window or of the About window; none: the window.
using Control = std::variant<std::monostate, Form1Control, Form2Control>;

// What assistive technology was told about one object: the event, and what
// it could read from the object at that moment.
struct Heard {
    QAccessible::Event type;
    QString value;     // a value change's value, or a text update's inserted text
    QString removed;   // a text update's removed text
    QString readable;  // the object's accessible value when the event came
    QPoint at;         // where the object was
};

QObject* g_listenedTo = nullptr;
QList<Heard> g_heard;

void listen(QAccessibleEvent* event) {
    if (!g_listenedTo || event->object() != g_listenedTo) return;
    // A new name is no news: screen readers say it only for the control with
    // the focus (the answer's says whose answer it is, tst_stepswindow).
    if (event->type() == QAccessible::NameChanged) return;
    Heard heard{event->type(), {}, {}, {}, {}};
    if (event->type() == QAccessible::ValueChanged)
        heard.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    if (event->type() == QAccessible::TextUpdated) {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        heard.value = update->textInserted();
        heard.removed = update->textRemoved();
    }
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(g_listenedTo))
        heard.readable = iface->text(QAccessible::Value);
    if (auto* widget = qobject_cast<QWidget*>(g_listenedTo)) heard.at = widget->pos();
    g_heard.append(heard);
}

#ifdef ZELMORA_HAVE_QPA_ACCESSIBILITY
// While it lives, accessibility is on, as a running screen reader has it,
// and what the program tells assistive technology goes to listen().
class Listening {
public:
    Listening() : m_platform(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        if (!m_platform) return;
        m_platform->setActive(true);
        m_previous = QAccessible::installUpdateHandler(listen);
    }
    ~Listening() {
        if (!m_platform) return;
        QAccessible::installUpdateHandler(m_previous);
        m_platform->setActive(false);
        g_listenedTo = nullptr;
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    bool on() const { return m_platform != nullptr; }  // false: the platform has none

private:
    QPlatformAccessibility* m_platform;
    QAccessible::UpdateHandler m_previous = nullptr;
};
#endif

// Whether the interface can be reached by walking down from the root.
bool reachable(QAccessibleInterface* root, QAccessibleInterface* wanted) {
    if (root == wanted) return true;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i); child && reachable(child, wanted))
            return true;
    return false;
}

}  // namespace

class tst_Accessibility : public Form1TestCase {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void answerText();
    void pressActions_data();
    void pressActions();
    void announcement();
    void messagesReadWithoutRules();
    void focusNamedWhenKeyboardComesBack();

private:
    QWidget* find(const QString& window, const Control& object = {});
};

QWidget* tst_Accessibility::find(const QString& window, const Control& object) {
    if (window == "about") {
        m_form->showAbout();
        auto* about = m_form->findChild<Form2*>();
        if (const auto* key = std::get_if<Form2Control>(&object)) return about->control(*key);
        return about;
    }
    if (const auto* key = std::get_if<Form1Control>(&object)) return m_form->control(*key);
    return m_form;
}

// Every box, button and the answer label has a Chinese name and a short
// description, reachable from its window; the Exit and About labels are
// buttons that take the focus, the answer label takes none before an answer.
void tst_Accessibility::names_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Control>("object");
    QTest::addColumn<int>("role");  // NoRole: not checked
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focusable");

    const int box = QAccessible::EditableText, button = QAccessible::PushButton;
    QTest::newRow("main window") << "main" << Control() << int(QAccessible::Window) << "Zelmora"
                                 << false;
    QTest::newRow("Text1") << "main" << Control(Form1Control::BoxA) << box << "二次项系数 a"
                           << true;
    QTest::newRow("Text2") << "main" << Control(Form1Control::BoxB) << box << "一次项系数 b"
                           << true;
    QTest::newRow("Text3") << "main" << Control(Form1Control::BoxC) << box << "常数项 c" << true;
    QTest::newRow("Compute") << "main" << Control(Form1Control::Compute) << button << "计算"
                             << true;
    QTest::newRow("Copy") << "main" << Control(Form1Control::Copy) << button << "复制结果" << true;
    QTest::newRow("answer label") << "main" << Control(Form1Control::Answer)
                                  << int(QAccessible::StaticText) << "答案" << false;
    QTest::newRow("Exit label") << "main" << Control(Form1Control::Exit) << button << "退出"
                                << true;
    QTest::newRow("About label") << "main" << Control(Form1Control::About) << button << "关于"
                                 << true;
    QTest::newRow("About window") << "about" << Control() << int(QAccessible::Dialog)
                                  << "关于计算器" << false;
    QTest::newRow("About OK") << "about" << Control(Form2Control::Ok) << button << "确定" << true;
}

void tst_Accessibility::names() {
    QFETCH(QString, window);
    QFETCH(Control, object);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, focusable);
    QWidget* widget = find(window, object);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && iface->isValid());
    if (role != QAccessible::NoRole) QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QVERIFY(!iface->text(QAccessible::Description).isEmpty());
    if (!std::holds_alternative<std::monostate>(object)) {
        QVERIFY(reachable(QAccessible::queryAccessibleInterface(widget->window()), iface));
        QCOMPARE(bool(iface->state().focusable), focusable);
        QCOMPARE(widget->focusPolicy() != Qt::NoFocus, focusable);
    }
}

// The answer label keeps its name and reads as the caption it shows after
// a Compute (how it reads a caption is tst_answerlabelaccessible's).
void tst_Accessibility::answerText() {
    slide(m_form)->setManualClock(true);
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(find("main", Form1Control::Answer));
    QCOMPARE(iface->text(QAccessible::Value), kNoAnswer);
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    // Reached with Tab, the label is read by its name: the answer as heard,
    // in words, without its row of dashes, and its decimals.
    QVERIFY(iface->text(QAccessible::Name)
                .startsWith(QStringLiteral("答案：计算完成，计算结果如下：\nX 1等于2\nX 2等于1\n"
                                           "b的平方减4ac等于1\n化成小数：X 1等于2，X 2等于1")));
    QCOMPARE(iface->text(QAccessible::Value), shown(kAnswer132));
    QVERIFY(iface->textInterface());
}

// A screen reader presses the buttons and the Exit and About labels through
// their press action, with the same effect as a click.
void tst_Accessibility::pressActions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Control>("object");
    QTest::newRow("Compute") << "main" << Control(Form1Control::Compute);
    QTest::newRow("Copy") << "main" << Control(Form1Control::Copy);
    QTest::newRow("About label") << "main" << Control(Form1Control::About);
    QTest::newRow("Exit label") << "main" << Control(Form1Control::Exit);
    QTest::newRow("About OK") << "about" << Control(Form2Control::Ok);
}

void tst_Accessibility::pressActions() {
    QFETCH(QString, window);
    QFETCH(Control, object);
    fillBoxes(m_form, "1", "-3", "2");
    if (object == Control(Form1Control::Copy)) {
        m_form->compute();
        QTRY_VERIFY(find("main", Form1Control::Copy)->isVisible());
        QTRY_VERIFY(!slide(m_form)->state().timer2On);
        fillBoxes(m_form, "2", "3", "1");  // Copy takes the caption, not the boxes
    }
    QWidget* widget = find(window, object);
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(widget)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    QSignalSpy exitSpy(m_form, &Form1::exitRequested);
    QApplication::clipboard()->clear();
    MessageAnswerer answerer;
    actions->doAction(QAccessibleActionInterface::pressAction());
    if (object == Control(Form1Control::Compute)) {
        QTRY_COMPARE(slide(m_form)->answerText(), kAnswer132);
    } else if (object == Control(Form1Control::Copy)) {
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(QApplication::clipboard()->text(), copied(kAnswer132));
    } else if (object == Control(Form1Control::About)) {
        QVERIFY(m_form->findChild<Form2*>());
        QVERIFY(m_form->findChild<Form2*>()->isVisible());
    } else if (object == Control(Form1Control::Exit)) {
        QCOMPARE(exitSpy.count(), 1);
    } else {
        QTRY_VERIFY(!m_form->findChild<Form2*>()->isVisible());
    }
    QCOMPARE(exitSpy.count(), object == Control(Form1Control::Exit) ? 1 : 0);
    // A button's press action clicks it a moment later; by the time it is
    // up again any message of that click has come and gone.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) QTRY_VERIFY(!button->isDown());
    QCOMPARE(answerer.seen().size(), object == Control(Form1Control::Copy) ? 1 : 0);
}

// A new answer is announced once, when it has come to rest and can be read:
// a value change and a text update on the answer label, carrying the text
// the label then shows. Nothing is said while it slides, nor for a Compute
// that ends in a message.
void tst_Accessibility::announcement() {
#ifndef ZELMORA_HAVE_QPA_ACCESSIBILITY
    QSKIP("needs Qt's private headers to turn accessibility on");
#else
    Listening listening;
    if (!listening.on()) QSKIP("this platform has no accessibility");
    QVERIFY(QAccessible::isActive());

    slide(m_form)->setManualClock(true);
    QWidget* label = find("main", Form1Control::Answer);
    g_listenedTo = label;
    g_heard.clear();
    const QPoint home = label->pos();

    auto expectOneAnnouncement = [&](const QString& answer, const QString& before) {
        QCOMPARE(g_heard.size(), 2);
        QCOMPARE(g_heard[0].type, QAccessible::ValueChanged);
        QCOMPARE(g_heard[0].value, shown(answer));
        QCOMPARE(g_heard[0].readable, shown(answer));
        QCOMPARE(g_heard[0].at, home);
        QCOMPARE(g_heard[1].type, QAccessible::TextUpdated);
        QCOMPARE(g_heard[1].value, shown(answer));
        QCOMPARE(g_heard[1].removed, shown(before));
        g_heard.clear();
    };

    // First answer: silent while the old caption leaves and the new one is
    // swapped in out of sight, announced in the beat that brings it home.
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    while (slide(m_form)->state().timer2On) {
        QVERIFY2(g_heard.isEmpty(), qPrintable(QString::number(slide(m_form)->state().left)));
        slide(m_form)->tick();
    }
    expectOneAnnouncement(kAnswer132, kNoAnswer);

    // A Compute that ends in a message says nothing through the label.
    {
        MessageAnswerer answerer;
        fillBoxes(m_form, "1", "0", "1");
        m_form->compute();
        QCOMPARE(answerer.seen().size(), 1);
    }
    QVERIFY(slideToRest(m_form));
    QCOMPARE(g_heard.size(), 0);

    // Compute again while the old answer is leaving: one announcement, of
    // the newest answer.
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    slide(m_form)->tick();
    fillBoxes(m_form, "2", "3", "1");
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    expectOneAnnouncement(kAnswer231, kAnswer132);

    // The same equation computed again slides the same text in, and the
    // user hears it again as the answer to the new Compute.
    m_form->compute();
    QVERIFY(slideToRest(m_form));
    expectOneAnnouncement(kAnswer231, kAnswer231);
#endif
}

// A message shows its rows of dashes, and a screen reader reads it without
// them.
void tst_Accessibility::messagesReadWithoutRules() {
    fillBoxes(m_form, "1", "-3", "2");
    m_form->compute();
    QTRY_VERIFY(button(m_form, Form1Control::Copy)->isVisible());
    QTRY_VERIFY(!slide(m_form)->state().timer2On);
    MessageAnswerer answerer([] {
        auto* label = QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
        return label ? label->accessibleName() : QStringLiteral("no label");
    });
    button(m_form, Form1Control::Copy)->click();
    QTRY_COMPARE(answerer.seen().size(), 1);
    QVERIFY(answerer.seen()[0].text.contains(QString(40, '-')));
    QCOMPARE(answerer.seen()[0].extra,
             QStringLiteral("一元二次方程：1倍X的平方加负3倍X加2\n的计算结果为：\n"
                            "计算完成，计算结果如下：\nX 1等于2\nX 2等于1\nb的平方减4ac等于1\n"
                            "已经复制到剪贴板。"));
}

// A box holding text gets the keyboard back, with its caret where it was,
// when a message closes and when the 解题过程 window closes: assistive
// technology hears of its focus before its caret moves, so that a screen
// reader names it.
void tst_Accessibility::focusNamedWhenKeyboardComesBack() {
#ifndef ZELMORA_HAVE_QPA_ACCESSIBILITY
    QSKIP("needs Qt's private headers to turn accessibility on");
#else
    Listening listening;
    if (!listening.on()) QSKIP("this platform has no accessibility");
    auto* c = box(m_form, Form1Control::BoxC);
    auto heardFocusFirst = [] {
        QList<QAccessible::Event> order;
        for (const Heard& heard : g_heard)
            if (heard.type == QAccessible::Focus || heard.type == QAccessible::TextCaretMoved)
                order << heard.type;
        return !order.isEmpty() && order.first() == QAccessible::Focus;
    };
    fillBoxes(m_form, "1", "0", "3");
    c->setFocus();
    c->end(false);
    QTRY_VERIFY(c->hasFocus());
    g_listenedTo = c;
    {
        // Held until it has the keyboard; what the box said as the message
        // came up is not what matters.
        MessageAnswerer answerer(
            [] {
                g_heard.clear();
                return QString();
            },
            300);
        m_form->compute();  // no real roots
        QCOMPARE(answerer.seen().size(), 1);
    }
    QTRY_VERIFY(c->hasFocus());
    QTRY_COMPARE(c->cursorPosition(), 1);
    QVERIFY(heardFocusFirst());

    c->setText(QStringLiteral("-1"));
    m_form->compute();
    m_form->showSteps();
    auto* steps = m_form->findChild<zelmora::StepsWindow*>();
    QVERIFY(QTest::qWaitForWindowActive(steps));
    QTRY_COMPARE(QApplication::focusWidget(), steps->control(zelmora::StepsControl::Steps));
    g_heard.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(m_form->isActiveWindow() && c->hasFocus());
    QTRY_COMPARE(c->cursorPosition(), 2);
    QVERIFY(heardFocusFirst());
#endif
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
