#include "form1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <optional>
#include <string_view>
#include <utility>

#include "actionlabel.h"
#include "answerlabel.h"
#include "artwork.h"
#include "designfonts.h"
#include "form2.h"
#include "outlineshape.h"
#include "qxbutton.h"
#include "roundshape.h"
#include "snap.h"
#include "solver/solve.h"
#include "twips.h"

#if defined(Q_OS_WIN)
#define NOMINMAX
#include <windows.h>
#elif defined(ZELMORA_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace zelmora {
namespace {

// The design's sizes and places, in twips.
constexpr int kFormWidth = 6015;
constexpr int kFormHeight = 4215;
constexpr float kLabel8Home = 240;
constexpr int kLabel8Top = 2040;
constexpr int kLeavingStep = 500;
constexpr int kReturningStep = 100;
constexpr int kIdleStep = 100;

// Timer2 and Timer4 are 1 ms timers in the design, which tick as often as the
// system timer allows, about 64 times a second; ticking at that pace keeps
// the slide at its intended length of about a second.
constexpr int kSlideTickMs = 15;
constexpr int kTimer1Ms = 100;
constexpr int kTimer3Ms = 10;
constexpr int kSystemMovePollMs = 20;
constexpr int kSettleMs = 100;

const QColor kFormBackColor(192, 192, 192);
const QColor kAnswerColor(128, 64, 0);
const QColor kButtonBackColor(236, 235, 231);

QString qs(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())};
}

// Text shown on screen: Qt's plain-text layout would turn the CR of a CR LF
// pair into a line of its own.
QString displayText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QRect designRect(int left, int top, int width, int height) {
    return {twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
            twips::toPixels(height)};
}

// Whether the left button is still held anywhere on the screen, where the
// platform can tell; the system's own window move swallows the release.
std::optional<bool> leftButtonHeld() {
#if defined(Q_OS_WIN)
    return (GetAsyncKeyState(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) & 0x8000) !=
           0;
#elif defined(ZELMORA_HAVE_XCB)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return std::nullopt;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply) return std::nullopt;
    const bool held = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    std::free(reply);
    return held;
#else
    return std::nullopt;
#endif
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zelmora"));
    setAccessibleDescription(QStringLiteral("一元二次方程计算器：解 ax²+bx+c=0，写出精确的根"));
    setFixedSize(twips::toPixels(kFormWidth), twips::toPixels(kFormHeight));
    setFont(fonts::windowDefault());
    setMouseTracking(true);
    buildDesign();

    m_timer1Clock.setInterval(kTimer1Ms);
    connect(&m_timer1Clock, &QTimer::timeout, this, &Form1::timer1Tick);
    m_timer3Clock.setInterval(kTimer3Ms);
    m_slideClock.setInterval(kSlideTickMs);
    m_slideClock.setTimerType(Qt::PreciseTimer);
    connect(&m_slideClock, &QTimer::timeout, this, &Form1::slideTick);
    m_systemMovePoll.setInterval(kSystemMovePollMs);
    connect(&m_systemMovePoll, &QTimer::timeout, this, &Form1::pollSystemMove);
    m_settle.setInterval(kSettleMs);
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_move = Move::None;
        snapToEdges();
    });

    // The Load handler: icon, slide step, shape.
    setWindowIcon(artwork::programIcon());  // SetWindowIcon
    m_scrollStep = kIdleStep;
    setRoundRegion(5, 5);
    syncClocks();

    // Centred on the screen it opens on.
    if (const QScreen* s = screen()) move(s->geometry().center() - rect().center());
    m_text1->setFocus();
}

Form1::~Form1() = default;

QLabel* Form1::makeLabel(const char* name, const QString& caption, int left, int top, int width,
                         int height, const QFont& font) {
    auto* label = new QLabel(caption, this);
    // A face of its own comes before the label is sized to its caption, so
    // the caption is not laid out in the window's font first.
    if (font.resolveMask() != 0) label->setFont(font);
    placeLabel(label, name, left, top, width, height);
    return label;
}

void Form1::placeLabel(QLabel* label, const char* name, int left, int top, int width, int height) {
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(designRect(left, top, width, height));
    // A label takes every pointer event over its rectangle, so nothing
    // reaches the window beneath it.
    label->setAttribute(Qt::WA_NoMousePropagation);
    if (!label->text().isEmpty()) label->adjustSize();
}

void Form1::buildDesign() {
    // Created from the bottom of the stacking order up, so later siblings
    // lie above earlier ones as in the design.
    m_label1 = makeLabel("Label1", QString(), 5400, 0, 495, 375);
    m_label1->setMouseTracking(true);
    m_label1->installEventFilter(this);

    m_label6 = makeLabel("Label6", QStringLiteral("①化为一般形式②输入abc的值③计算抄答案！"), 240,
                         960, 4920, 240, fonts::rounded(12));
    m_label6->installEventFilter(this);

    m_label8 = new AnswerLabel(this);
    placeLabel(m_label8, "Label8", 240, kLabel8Top, 420, 210);
    m_label8->setFont(fonts::song(10.5));
    m_label8->setAccessibleName(QStringLiteral("答案"));
    m_label8->setAccessibleDescription(QStringLiteral("计算后在这里显示方程的两个根和判别式"));
    QPalette answerPalette = m_label8->palette();
    answerPalette.setColor(QPalette::WindowText, kAnswerColor);
    m_label8->setPalette(answerPalette);
    m_label8->installEventFilter(this);
    setLabel8Caption(qs(texts::kNoAnswer));

    makeLabel("Label9", QStringLiteral("X"), 1560, 1320, 150, 285, fonts::song(14.25));
    makeLabel("Label10", QStringLiteral("x+"), 3000, 1260, 330, 315, fonts::song(15.75));
    makeLabel("Label12", QStringLiteral("= 0"), 4200, 1320, 450, 285, fonts::song(14.25));

    // The Exit and About labels work like buttons for assistive technology
    // too, but like every label they never take the keyboard focus.
    m_label3 = new ActionLabel(QStringLiteral("关于"), this);
    placeLabel(m_label3, "Label3", 120, 3960, 360, 180);
    m_label3->setAccessibleDescription(QStringLiteral("打开“关于计算器”窗口"));
    m_label3->installEventFilter(this);
    connect(m_label3, &ActionLabel::activated, this, &Form1::showAbout);

    auto* shape2 = new OutlineShape(this);  // Shape2: the box around the Exit label
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setGeometry(designRect(5400, 0, 495, 375));

    m_label4 = new ActionLabel(QStringLiteral("退出"), this);
    placeLabel(m_label4, "Label4", 5470, 120, 360, 180);
    m_label4->setAccessibleDescription(QStringLiteral("关闭计算器"));
    m_label4->setMouseTracking(true);
    m_label4->installEventFilter(this);
    connect(m_label4, &ActionLabel::activated, this, &Form1::exitRequested);

    makeLabel("Label5", QStringLiteral("2"), 1680, 1200, 105, 210, fonts::song(10.5));

    m_label2 = makeLabel("Label2", QStringLiteral("（负数需要带符号）"), 240, 1680, 1620, 180);
    m_label2->installEventFilter(this);

    makeLabel("Label11", QStringLiteral("+"), 1800, 1320, 165, 315, fonts::song(15.75));

    m_label7 = makeLabel("Label7", QStringLiteral("鼠标移动到此处查看帮助"), 600, 3960, 1980, 180);
    m_label7->setToolTip(
        QStringLiteral("注意，如果a、b、c的值为小数，需要用“/”符号转换为分数，如：1.11请用/"
                       "符号转换为111/100分数形式输入，才能准确计算，小数暂不支持"));
    m_label7->installEventFilter(this);

    auto makeBox = [this](const char* name, int left, int width, const QString& accessibleName,
                          const QString& term) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(designRect(left, 1320, width, 270));
        box->setTextMargins(0, 0, 0, 0);
        box->setAccessibleName(accessibleName);
        box->setAccessibleDescription(
            QStringLiteral("方程 ax²+bx+c=0 中的%1：整数或分数，如 -3、1/2；按回车计算").arg(term));
        box->installEventFilter(this);
        connect(box, &QLineEdit::returnPressed, this, &Form1::compute);
        return box;
    };
    m_text1 = makeBox("Text1", 240, 1335, QStringLiteral("二次项系数 a"), QStringLiteral("a"));
    m_text2 = makeBox("Text2", 2040, 975, QStringLiteral("一次项系数 b"), QStringLiteral("b"));
    m_text3 = makeBox("Text3", 3360, 735, QStringLiteral("常数项 c"), QStringLiteral("c"));

    m_compute = new qxbutton(qs(texts::kIdle), this);
    m_compute->setObjectName(QStringLiteral("qxbutton1"));
    m_compute->setGeometry(designRect(4800, 1280, 855, 375));
    m_compute->setBackColor(kButtonBackColor);
    m_compute->setAccessibleDescription(QStringLiteral("解方程，答案显示在下方"));
    connect(m_compute, &qxbutton::clicked, this, &Form1::compute);

    m_copy = new qxbutton(QStringLiteral("复制结果"), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    m_copy->setGeometry(designRect(120, 3480, 1095, 375));
    m_copy->setBackColor(kButtonBackColor);
    m_copy->setAccessibleDescription(QStringLiteral("把答案复制到剪贴板"));
    m_copy->hide();
    connect(m_copy, &qxbutton::clicked, this, &Form1::copyAnswer);

    setTabOrder(m_text1, m_text2);
    setTabOrder(m_text2, m_text3);
    setTabOrder(m_text3, m_compute);
    setTabOrder(m_compute, m_copy);
}

// SetRoundRegion: cuts the window to a rectangle whose corners are rounded
// by a cornerWidth x cornerHeight pixel ellipse; paintEvent draws the
// matching outline.
void Form1::setRoundRegion(int cornerWidth, int cornerHeight) {
    roundshape::apply(this, QSize(cornerWidth, cornerHeight));
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFormBackColor);
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || !qFuzzyCompare(m_backgroundRatio, ratio)) {
        m_background = artwork::image(QStringLiteral("background"), ratio);
        m_backgroundRatio = ratio;
    }
    painter.drawImage(0, 0, m_background);

    // The outline runs one pixel inside the window's right and bottom edges,
    // (0, 0)-(400, 280) for the 401 x 281 window.
    roundshape::drawOutline(painter, size(), QSize(5, 5), palette().color(QPalette::ButtonText));
}

void Form1::compute() {
    m_entryA = m_text1->text();
    m_entryB = m_text2->text();
    m_entryC = m_text3->text();
    const SolveResult result = solve(view(m_entryA), view(m_entryB), view(m_entryC));

    // The caption only shows while a message is up: the solver itself never
    // lets the event loop run.
    if (result.outcome != Outcome::EmptyBox) m_compute->setText(qs(texts::kWorking));
    switch (result.outcome) {
        case Outcome::Answer:
            m_answerText = qs(result.text);
            m_compute->setText(qs(texts::kIdle));
            gundong();
            return;
        case Outcome::EmptyBox:
        case Outcome::NoRealRoots:
            message(qs(result.text), false);
            break;
        case Outcome::Error:
            message(qs(result.text), true);
            break;
    }
    m_answerText = qs(texts::kNoAnswer);
    m_compute->setText(qs(texts::kIdle));
}

void Form1::message(const QString& text, bool informationIcon) {
    QMessageBox box(this);
    box.setWindowTitle(qs(texts::kMessageTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(informationIcon ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
    // The keyboard goes back to where it was; without a window manager
    // nothing else would hand it back.
    activateWindow();
}

void Form1::gundong() {
    m_scrollStep = kLeavingStep;
    setLabel8Left(kLabel8Home);
    m_timer4On = true;
    m_timer2On = true;
    m_timer3On = true;
    syncClocks();
}

void Form1::timer2Tick() {
    setLabel8Left(m_label8Left - static_cast<float>(m_scrollStep));
    if (m_label8Left < -twips::fromPixels(m_label8->width())) {
        m_wrapped = true;
        setLabel8Left(twips::fromPixels(width()));
        m_scrollStep = kReturningStep;
        m_returning = true;
    }
    if (m_returning && m_label8Left <= kLabel8Home) {
        setLabel8Left(kLabel8Home);
        m_timer3On = false;
        m_returning = false;
        m_wrapped = false;
        m_timer2On = false;
        syncClocks();
        // The new caption can be read now that it rests at home.
        if (std::exchange(m_announcePending, false)) m_label8->announce();
    }
}

void Form1::slideTick() {
    if (m_timer4On) timer4Tick();
    if (m_timer2On) timer2Tick();
}

void Form1::timer4Tick() {
    if (!m_wrapped) return;
    setLabel8Caption(m_answerText);
    m_announcePending = true;
    m_timer4On = false;
    syncClocks();
}

void Form1::timer1Tick() {
    if (m_label8->caption() == qs(texts::kNoAnswer)) return;
    m_copy->setVisible(true);
    m_timer1On = false;
    syncClocks();
}

QString Form1::copyMessage() const {
    const QString crlf = QStringLiteral("\r\n");
    const QString rule(40, QLatin1Char('-'));
    return QStringLiteral("一元二次方程： ") + m_entryA + QStringLiteral("倍X的平方 + ") +
           m_entryB + QStringLiteral("倍X + ") + m_entryC + crlf +
           QStringLiteral("的计算结果为：") + crlf + rule + crlf + m_label8->caption() + crlf +
           rule + crlf + QStringLiteral("已经复制到剪贴板。");
}

void Form1::copyAnswer() {
    QGuiApplication::clipboard()->setText(m_label8->caption());
    message(copyMessage(), true);
}

QString Form1::label8Caption() const { return m_label8->caption(); }

void Form1::setLabel8Caption(const QString& caption) { m_label8->setCaption(caption); }

void Form1::setLabel8Left(float left) {
    m_label8Left = left;
    m_label8->move(twips::toPixels(left), twips::toPixels(kLabel8Top));
}

void Form1::setExitLabelColor(const QColor& color) {
    QPalette palette = m_label4->palette();
    palette.setColor(QPalette::WindowText, color);
    m_label4->setPalette(palette);
}

void Form1::syncClocks() {
    auto run = [this](QTimer& clock, bool on) {
        if (on && !m_manualClock) {
            if (!clock.isActive()) clock.start();
        } else {
            clock.stop();
        }
    };
    run(m_timer1Clock, m_timer1On);
    run(m_timer3Clock, m_timer3On);
    run(m_slideClock, m_timer2On || m_timer4On);
}

void Form1::setManualClock(bool manual) {
    m_manualClock = manual;
    syncClocks();
}

Form1::SlideState Form1::slideState() const {
    return {m_label8Left, m_scrollStep, m_wrapped,  m_returning,
            m_timer1On,   m_timer2On,   m_timer3On, m_timer4On};
}

void Form1::showAbout() {
    if (!m_form2) m_form2 = new Form2(this);
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

void Form1::dragAndSnap(Qt::MouseButton button, QPointF globalPress) {
    m_settle.stop();
    if (button == Qt::LeftButton) {
        // The system's own move where the platform has one; the snap follows
        // when the button is let go.
        if (QWindow* window = windowHandle(); window && window->startSystemMove()) {
            m_move = Move::System;
            if (!m_windowFilterInstalled) {
                window->installEventFilter(this);
                m_windowFilterInstalled = true;
            }
            m_systemMovePoll.start();
            return;
        }
        // Without it (an X server without a window manager) the window
        // follows the pointer until the release.
        m_move = Move::FollowPointer;
        m_dragOffset = globalPress - QPointF(pos());
        return;
    }
    snapToEdges();
}

void Form1::snapToEdges() {
    const QRect window = geometry();
    const QScreen* current = QGuiApplication::screenAt(window.center());
    if (!current) current = screen();
    if (!current) return;
    move(snapToScreen(window, current->geometry()));
}

// The window manager may report the window's new place only after the
// button is up, so the snap waits until the place has stopped changing.
void Form1::endSystemMove() {
    m_systemMovePoll.stop();
    m_move = Move::Settling;
    m_settle.start();
}

void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_move == Move::Settling) m_settle.start();
}

void Form1::pollSystemMove() {
    if (m_move != Move::System) {
        m_systemMovePoll.stop();
        return;
    }
    const std::optional<bool> held = leftButtonHeld();
    if (!held) {
        m_systemMovePoll.stop();  // the next pointer event will tell
    } else if (!*held) {
        endSystemMove();
    }
}

// Moves the window along with the pointer while it follows it; true when
// the event was part of such a move.
bool Form1::followPointer(QEvent* event) {
    if (m_move != Move::FollowPointer) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool release =
        event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton;
    if (event->type() != QEvent::MouseMove && !release) return false;
    move((mouse->globalPosition() - m_dragOffset).toPoint());
    if (release) {
        m_move = Move::None;
        snapToEdges();
    }
    return true;
}

void Form1::mousePressEvent(QMouseEvent* event) {
    dragAndSnap(event->button(), event->globalPosition());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (followPointer(event)) return;
    setExitLabelColor(Qt::black);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) { followPointer(event); }

// Ctrl+C with nothing to copy in a box, or with the focus on a button,
// presses Copy once Copy is shown; true when the key was used for that.
bool Form1::copyShortcut(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy) || !m_copy->isVisible()) return false;
    if (!event->isAutoRepeat()) m_copy->click();
    return true;
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (!copyShortcut(event)) QWidget::keyPressEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && !box->hasSelectedText()) return copyShortcut(static_cast<QKeyEvent*>(event));
        return QWidget::eventFilter(watched, event);
    }
    if (watched == windowHandle()) {
        // While the system moves the window it owns the pointer; the first
        // pointer event after it lets go means the move is over.
        if (m_move == Move::System &&
            (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
             type == QEvent::Enter ||
             (type == QEvent::MouseMove &&
              static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)))
            endSystemMove();
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);

    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label) return QWidget::eventFilter(watched, event);
    if (followPointer(event)) return true;

    switch (type) {
        case QEvent::MouseButtonPress:
            if (label == m_label1 || label == m_label2 || label == m_label6 || label == m_label7 ||
                label == m_label8) {
                dragAndSnap(mouse->button(), mouse->globalPosition());
            } else if (mouse->button() == Qt::LeftButton) {
                m_pressedLabel = label;
            }
            return true;
        case QEvent::MouseMove:
            if (label == m_label4) setExitLabelColor(Qt::red);
            if (label == m_label1) setExitLabelColor(Qt::black);
            return true;
        case QEvent::MouseButtonRelease: {
            QLabel* pressed = std::exchange(m_pressedLabel, nullptr);
            if (mouse->button() != Qt::LeftButton || pressed != label ||
                !label->rect().contains(mouse->position().toPoint()))
                return true;
            if (auto* action = qobject_cast<ActionLabel*>(label)) action->activate();
            return true;
        }
        default:
            return QWidget::eventFilter(watched, event);
    }
}

}  // namespace zelmora
