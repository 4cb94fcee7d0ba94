#include "ui/windows/form1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <string_view>

#include "solver/solve.h"
#include "ui/accessibility/windowaccessible.h"
#include "ui/behaviour/keyfilters.h"
#include "ui/behaviour/keyrepeat.h"
#include "ui/behaviour/roundshape.h"
#include "ui/behaviour/slide.h"
#include "ui/behaviour/windowdrag.h"
#include "ui/behaviour/wrappedtooltip.h"
#include "ui/look/artwork.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/widgets/actionlabel.h"
#include "ui/widgets/answerlabel.h"
#include "ui/widgets/coefficientbox.h"
#include "ui/widgets/outlineshape.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form2.h"
#include "ui/windows/mainwindowreading.h"

namespace zelmora {
namespace {

// The design's sizes and places, in twips.
constexpr int kFormWidth = 6015;
constexpr int kFormHeight = 4215;

const QColor kFormBackColor(192, 192, 192);
const QColor kAnswerColor(128, 64, 0);
const QColor kButtonBackColor(236, 235, 231);

// Text shown on screen: Qt's plain-text layout would turn the CR of a CR LF
// pair into a line of its own.
QString displayText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    accessibility::exposeWindow(this, QAccessible::Window);  // a frame, not a filler
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qs(windowtexts::kTitle));
    setAccessibleDescription(qs(windowtexts::kDescription));
    setFixedSize(twips::toPixels(kFormWidth), twips::toPixels(kFormHeight));
    setFont(fonts::windowDefault());
    setMouseTracking(true);
    m_drag = new WindowDrag(this);
    buildDesign();
    describeMainWindow(this);

    // Keys by concern: a held key presses once, Ctrl+C as the Copy command,
    // one Compute per Enter.
    keyrepeat::install();
    auto* copyShortcut = new CopyShortcut(m_copy, this);
    installEventFilter(copyShortcut);
    auto* singleEnter = new SingleEnter(this);
    for (QLineEdit* box : {m_text1, m_text2, m_text3}) {
        box->installEventFilter(copyShortcut);
        box->installEventFilter(singleEnter);
    }

    // The slide starts with its idle step, 100 twips.
    m_slide = new Slide(m_label8, this);
    connect(m_slide, &Slide::firstAnswerShown, m_copy, &QWidget::show);

    // The Load handler: icon, shape.
    setWindowIcon(artwork::programIcon());  // SetWindowIcon
    setRoundRegion(5, 5);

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
    label->setGeometry(twips::designRect(left, top, width, height));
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
    m_drag->addHandle(m_label1);  // after the colour filter, so a drag sees its moves first

    m_label6 = makeLabel("Label6", qs(windowtexts::kHint), 240, 960, 4920, 240, fonts::rounded(12));
    m_drag->addHandle(m_label6);

    m_label8 = new AnswerLabel(this);
    placeLabel(m_label8, "Label8", 240, 2040, 420, 210);
    m_label8->setFont(fonts::song(10.5));
    m_label8->setAccessibleName(qs(windowtexts::kAnswerName));
    m_label8->setAccessibleDescription(qs(windowtexts::kAnswerDescription));
    QPalette answerPalette = m_label8->palette();
    answerPalette.setColor(QPalette::WindowText, kAnswerColor);
    m_label8->setPalette(answerPalette);
    m_drag->addHandle(m_label8);
    setLabel8Caption(qs(windowtexts::kNoAnswer));

    makeLabel("Label9", QStringLiteral("X"), 1560, 1320, 150, 285, fonts::song(14.25));
    makeLabel("Label10", QStringLiteral("x+"), 3000, 1260, 330, 315, fonts::song(15.75));
    makeLabel("Label12", QStringLiteral("= 0"), 4200, 1320, 450, 285, fonts::song(14.25));

    // The Exit and About labels work like buttons for assistive technology
    // too, but like every label they never take the keyboard focus.
    m_label3 = new ActionLabel(qs(windowtexts::kAbout), this);
    placeLabel(m_label3, "Label3", 120, 3960, 360, 180);
    m_label3->setAccessibleDescription(qs(windowtexts::kAboutDescription));
    connect(m_label3, &ActionLabel::activated, this, &Form1::showAbout);

    auto* shape2 = new OutlineShape(this);  // Shape2: the box around the Exit label
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setGeometry(twips::designRect(5400, 0, 495, 375));

    m_label4 = new ActionLabel(qs(windowtexts::kExit), this);
    placeLabel(m_label4, "Label4", 5470, 120, 360, 180);
    m_label4->setAccessibleDescription(qs(windowtexts::kExitDescription));
    m_label4->setMouseTracking(true);
    m_label4->installEventFilter(this);
    connect(m_label4, &ActionLabel::activated, this, &Form1::exitRequested);

    makeLabel("Label5", QStringLiteral("2"), 1680, 1200, 105, 210, fonts::song(10.5));

    m_label2 = makeLabel("Label2", qs(windowtexts::kSignHint), 240, 1680, 1620, 180);
    m_drag->addHandle(m_label2);

    makeLabel("Label11", QStringLiteral("+"), 1800, 1320, 165, 315, fonts::song(15.75));

    m_label7 = makeLabel("Label7", qs(windowtexts::kHelpCaption), 600, 3960, 1980, 180);
    // One line of it would be about twice as wide as the window: it is
    // broken at about the window's width.
    setWrappedToolTip(m_label7, qs(windowtexts::kHelp));
    m_drag->addHandle(m_label7);

    auto makeBox = [this](const char* name, int left, int width, std::u16string_view accessibleName,
                          QChar term) {
        auto* box = new CoefficientBox(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(twips::designRect(left, 1320, width, 270));
        box->setTextMargins(0, 0, 0, 0);
        box->setAccessibleName(qs(accessibleName));
        box->setAccessibleDescription(qs(windowtexts::kBoxDescription).arg(term));
        connect(box, &QLineEdit::returnPressed, this, &Form1::compute);
        return box;
    };
    m_text1 = makeBox("Text1", 240, 1335, windowtexts::kBoxA, u'a');
    m_text2 = makeBox("Text2", 2040, 975, windowtexts::kBoxB, u'b');
    m_text3 = makeBox("Text3", 3360, 735, windowtexts::kBoxC, u'c');

    m_compute = new qxbutton(qs(windowtexts::kIdle), this);
    m_compute->setObjectName(QStringLiteral("qxbutton1"));
    m_compute->setGeometry(twips::designRect(4800, 1280, 855, 375));
    m_compute->setBackColor(kButtonBackColor);
    m_compute->setShowFocusRect(true);  // Tab reaches it: it shows where the focus is
    m_compute->setAccessibleDescription(qs(windowtexts::kComputeDescription));
    connect(m_compute, &qxbutton::clicked, this, &Form1::compute);

    m_copy = new qxbutton(qs(windowtexts::kCopy), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    m_copy->setGeometry(twips::designRect(120, 3480, 1095, 375));
    m_copy->setBackColor(kButtonBackColor);
    m_copy->setShowFocusRect(true);
    m_copy->setAccessibleDescription(qs(windowtexts::kCopyDescription));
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
    const Entries entries{m_text1->text(), m_text2->text(), m_text3->text()};
    const SolveResult result = solve(view(entries.a), view(entries.b), view(entries.c));

    // The caption only shows while a message is up: the solver itself never
    // lets the event loop run.
    if (result.outcome != Outcome::EmptyBox) m_compute->setText(qs(windowtexts::kWorking));
    if (result.outcome == Outcome::Answer) {
        m_slide->setAnswerText(qs(result.text), qs(approximationText(*result.decimals)), entries);
        m_compute->setText(qs(windowtexts::kIdle));
        gundong();
        return;
    }
    // "答案" is stored before the message shows: the slide's timers run on
    // while it is open, and a slide still leaving must swap in "答案" at its
    // wrap, not the answer before.
    m_slide->setAnswerText(qs(windowtexts::kNoAnswer), QString(), entries);
    message(qs(result.text), result.outcome == Outcome::Error);
    m_compute->setText(qs(windowtexts::kIdle));
}

void Form1::message(const QString& text, bool informationIcon) {
    QMessageBox box(this);
    box.setWindowTitle(qs(windowtexts::kMessageTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(informationIcon ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(qs(windowtexts::kOk));
    // Only a fresh press of Enter answers the box: the repeats of an Enter
    // still held from the Compute would shut it before it could be read.
    SingleEnter freshEnterOnly;
    box.installEventFilter(&freshEnterOnly);
    for (QAbstractButton* button : box.buttons()) button->installEventFilter(&freshEnterOnly);
    box.exec();
    // The keyboard goes back to where it was; without a window manager
    // nothing else would hand it back.
    activateWindow();
}

void Form1::gundong() { m_slide->gundong(); }

QString Form1::copyMessage() const {
    // The equation the caption was computed from, not the last Compute's:
    // that one may have failed, or its answer may still be on its way in.
    const Entries& entries = m_slide->shownEntries();
    return windowtexts::copyMessage(entries.a, entries.b, entries.c, m_label8->caption());
}

void Form1::copyAnswer() {
    // Assistive technology can press the button while it is still hidden;
    // before the first answer there is nothing to copy.
    if (m_copy->isHidden()) return;
    QGuiApplication::clipboard()->setText(m_label8->caption());
    message(copyMessage(), true);
}

void Form1::setLabel8Caption(const QString& caption) { m_label8->setCaption(caption); }

void Form1::setExitLabelColor(const QColor& color) {
    QPalette palette = m_label4->palette();
    palette.setColor(QPalette::WindowText, color);
    m_label4->setPalette(palette);
}

void Form1::showAbout() {
    if (!m_form2) m_form2 = new Form2(this);
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

// DragAndSnap from the window's bare surface.
void Form1::mousePressEvent(QMouseEvent* event) {
    m_drag->press(event->button(), event->globalPosition());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    if (m_drag->follow(event)) return;
    setExitLabelColor(Qt::black);
}

void Form1::mouseReleaseEvent(QMouseEvent* event) { m_drag->follow(event); }

// The Exit label turns red under the pointer, and black again over the rest
// of its box (Label1) or the window's bare surface.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_label4) setExitLabelColor(Qt::red);
        if (watched == m_label1) setExitLabelColor(Qt::black);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace zelmora
