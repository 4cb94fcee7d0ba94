#include "ui/windows/form1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <string_view>

#include "solver/graph.h"
#include "solver/solve.h"
#include "ui/accessibility/announcement.h"
#include "ui/accessibility/boxaccessible.h"
#include "ui/accessibility/windowaccessible.h"
#include "ui/behaviour/keyfilters.h"
#include "ui/behaviour/keyrepeat.h"
#include "ui/behaviour/roundshape.h"
#include "ui/behaviour/slide.h"
#include "ui/behaviour/stepsaccess.h"
#include "ui/behaviour/windowdrag.h"
#include "ui/behaviour/wrappedtooltip.h"
#include "ui/look/artwork.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/textcolor.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/widgets/actionlabel.h"
#include "ui/widgets/answerlabel.h"
#include "ui/widgets/coefficientbox.h"
#include "ui/widgets/outlineshape.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form2.h"
#include "ui/windows/formparts.h"
#include "ui/windows/mainwindowreading.h"
#include "ui/windows/stepswindow.h"

namespace zelmora {
namespace {

// The design's sizes and places, in twips.
constexpr int kFormWidth = 6015;
constexpr int kFormHeight = 4215;

// Label8's resting place, where the slide brings every answer to.
constexpr QPoint kLabel8Home(240, 2040);
// The window's corners are cut by a 5 x 5 pixel ellipse, and its outline
// follows them.
constexpr QSize kCorner(5, 5);

const QColor kFormBackColor(192, 192, 192);
const QColor kAnswerColor(128, 64, 0);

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

    m_stepsAccess = new StepsAccess(this, m_label8, {m_text1, m_text2, m_text3});
    connect(m_stepsAccess, &StepsAccess::viewRequested, this, &Form1::showSteps);
    connect(m_stepsAccess, &StepsAccess::copyRequested, this, &Form1::copySteps);

    m_slide = new Slide(m_label8, kLabel8Home, this);
    connect(m_slide, &Slide::firstAnswerShown, m_copy, &QWidget::show);
    // From the first answer on, Tab reaches the answer too, so it can be
    // read again once the focus has moved on.
    connect(m_slide, &Slide::firstAnswerShown, m_label8, [this] {
        m_label8->setFocusPolicy(Qt::TabFocus);
        setTabOrder(m_compute, m_label8);
        setTabOrder(m_label8, m_copy);
    });

    setWindowIcon(artwork::programIcon());
    roundshape::apply(this, kCorner);
    formparts::centreOn(this, screen());  // the screen it opens on
    m_text1->setFocus();
}

Form1::~Form1() = default;

void Form1::buildDesign() {
    // Created from the bottom of the stacking order up, so later siblings
    // lie above earlier ones as in the design.
    m_label1 = formparts::addLabel(this, "Label1", QString(), 5400, 0, 495, 375);
    m_drag->addHandle(m_label1);

    m_label6 = formparts::addLabel(this, "Label6", qs(windowtexts::kHint), 240, 960, 4920, 240,
                                   fonts::rounded(12));
    m_drag->addHandle(m_label6);

    m_label8 = new AnswerLabel(this);
    formparts::placeLabel(m_label8, "Label8", kLabel8Home.x(), kLabel8Home.y(), 420, 210);
    m_label8->setFont(fonts::song(10.5));
    m_label8->setAccessibleName(qs(windowtexts::kAnswerName));
    m_label8->setAccessibleDescription(qs(windowtexts::kAnswerDescription));
    look::setTextColor(m_label8, kAnswerColor);
    m_drag->addHandle(m_label8);
    m_label8->setCaption(qs(windowtexts::kNoAnswer));

    formparts::addLabel(this, "Label9", QStringLiteral("X"), 1560, 1320, 150, 285,
                        fonts::song(14.25));
    formparts::addLabel(this, "Label10", QStringLiteral("x+"), 3000, 1260, 330, 315,
                        fonts::song(15.75));
    formparts::addLabel(this, "Label12", QStringLiteral("= 0"), 4200, 1320, 450, 285,
                        fonts::song(14.25));

    // The Exit and About labels work like buttons, from the keyboard and for
    // assistive technology too.
    m_label3 = new ActionLabel(qs(windowtexts::kAbout), this);
    formparts::placeLabel(m_label3, "Label3", 120, 3960, 360, 180);
    m_label3->setAccessibleDescription(qs(windowtexts::kAboutDescription));
    connect(m_label3, &ActionLabel::activated, this, &Form1::showAbout);

    auto* shape2 = new OutlineShape(this);  // Shape2: the box around the Exit label
    shape2->setObjectName(QStringLiteral("Shape2"));
    shape2->setGeometry(twips::designRect(5400, 0, 495, 375));

    m_label4 = new ActionLabel(qs(windowtexts::kExit), this);
    formparts::placeLabel(m_label4, "Label4", 5470, 120, 360, 180);
    m_label4->setAccessibleDescription(qs(windowtexts::kExitDescription));
    // Red under the pointer, black again over the rest of its box (Label1)
    // or the window's bare surface.
    m_label4->setHoverColor(Qt::red, {m_label1});
    connect(m_label4, &ActionLabel::activated, this, &Form1::exitRequested);

    formparts::addLabel(this, "Label5", QStringLiteral("2"), 1680, 1200, 105, 210,
                        fonts::song(10.5));

    m_label2 =
        formparts::addLabel(this, "Label2", qs(windowtexts::kSignHint), 240, 1680, 1620, 180);
    m_drag->addHandle(m_label2);

    formparts::addLabel(this, "Label11", QStringLiteral("+"), 1800, 1320, 165, 315,
                        fonts::song(15.75));

    m_label7 =
        formparts::addLabel(this, "Label7", qs(windowtexts::kHelpCaption), 600, 3960, 1980, 180);
    // One line of it would be about twice as wide as the window: it is
    // broken at about the window's width.
    setWrappedToolTip(m_label7, qs(windowtexts::kHelp));
    m_drag->addHandle(m_label7);

    auto makeBox = [this](const char* name, int left, int width, std::u16string_view accessibleName,
                          QChar term) {
        auto* box = new CoefficientBox(this);
        accessibility::exposeBox(box);  // before a screen reader first asks for it
        box->setObjectName(QLatin1String(name));
        box->setGeometry(twips::designRect(left, 1320, width, 270));
        box->setTextMargins(0, 0, 0, 0);
        box->setAccessibleName(qs(accessibleName));
        box->setAccessibleDescription(
            accessibility::spokenText(qs(windowtexts::kBoxDescription).arg(term)));
        connect(box, &QLineEdit::returnPressed, this, &Form1::compute);
        return box;
    };
    m_text1 = makeBox("Text1", 240, 1335, windowtexts::kBoxA, u'a');
    m_text2 = makeBox("Text2", 2040, 975, windowtexts::kBoxB, u'b');
    m_text3 = makeBox("Text3", 3360, 735, windowtexts::kBoxC, u'c');

    m_compute = new qxbutton(qs(windowtexts::kIdle), this);
    m_compute->setObjectName(QStringLiteral("qxbutton1"));
    m_compute->setGeometry(twips::designRect(4800, 1280, 855, 375));
    m_compute->setShowFocusRect(true);  // Tab reaches it: it shows where the focus is
    m_compute->setAccessibleDescription(qs(windowtexts::kComputeDescription));
    connect(m_compute, &qxbutton::clicked, this, &Form1::compute);

    m_copy = new qxbutton(qs(windowtexts::kCopy), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    m_copy->setGeometry(twips::designRect(120, 3480, 1095, 375));
    m_copy->setShowFocusRect(true);
    m_copy->setAccessibleDescription(qs(windowtexts::kCopyDescription));
    m_copy->hide();
    connect(m_copy, &qxbutton::clicked, this, &Form1::copyAnswer);
    // The longest answer, six lines, ends above Copy in whatever face the
    // system draws the Song captions with.
    m_label8->setLineRoom(6, m_copy->y() - twips::toPixels(kLabel8Home.y()));

    setTabOrder(m_text1, m_text2);
    setTabOrder(m_text2, m_text3);
    setTabOrder(m_text3, m_compute);
    setTabOrder(m_compute, m_copy);
    setTabOrder(m_copy, m_label3);
    setTabOrder(m_label3, m_label4);
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFormBackColor);
    painter.drawImage(0, 0, m_background.at(devicePixelRatioF()));

    // The outline runs one pixel inside the window's right and bottom edges,
    // (0, 0)-(400, 280) for the 401 x 281 window.
    roundshape::drawOutline(painter, size(), kCorner, palette().color(QPalette::ButtonText));
}

void Form1::compute() {
    const Entries entries{m_text1->text(), m_text2->text(), m_text3->text()};
    const SolveResult result =
        solve(view(entries.a), view(entries.b), view(entries.c), Detail::WithSteps);
    keepSteps(result);
    m_stepsAccess->setAvailable(hasSteps());
    if (m_stepsWindow && m_stepsWindow->isVisible()) {
        if (hasSteps()) {
            fillStepsWindow();
        } else {
            m_stepsWindow->hide();
        }
    }

    // The caption only shows while a message is up: the solver itself never
    // lets the event loop run.
    if (result.outcome != Outcome::EmptyBox) m_compute->setText(qs(windowtexts::kWorking));
    if (result.outcome == Outcome::Answer) {
        m_answerEquation = entries;
        m_answerDecimals = qs(decimalRootsText(*result.decimals));
        m_lastComputeAnswered = true;
        if (m_label8->accessibleName() != qs(windowtexts::kAnswerName))
            m_label8->setAccessibleName(qs(windowtexts::kAnswerName));
        // The answer's tooltip: its roots as decimals, then the way to its steps.
        const QString tooltip = m_answerDecimals + QLatin1Char('\n') + qs(windowtexts::kStepsHint);
        m_slide->setAnswerText(qs(result.text), tooltip, entries);
        m_compute->setText(qs(windowtexts::kIdle));
        gundong();
        return;
    }
    // "答案" is stored before the message shows: the slide's timers run on
    // while it is open, and a slide still leaving must swap in "答案" at its
    // wrap, not the answer before.
    m_slide->setAnswerText(qs(windowtexts::kNoAnswer), QString(), entries);
    m_lastComputeAnswered = false;
    describeAnswer();
    message(qs(result.text), result.outcome == Outcome::Error);
    m_compute->setText(qs(windowtexts::kIdle));
}

bool Form1::answerIsStale() const {
    return !m_lastComputeAnswered && m_label8->caption() != qs(windowtexts::kNoAnswer);
}

void Form1::describeAnswer() {
    if (!answerIsStale()) return;
    m_label8->setAccessibleName(
        windowtexts::staleAnswerName(m_answerEquation.a, m_answerEquation.b, m_answerEquation.c));
    QString text =
        windowtexts::staleAnswer(m_answerEquation.a, m_answerEquation.b, m_answerEquation.c) +
        QLatin1Char('\n') + m_answerDecimals;
    // The steps offered are the last Compute's, where it left some.
    if (hasSteps()) text += QLatin1Char('\n') + qs(windowtexts::kStaleStepsHint);
    m_label8->setApproximation(text);
}

void Form1::message(const QString& text, bool informationIcon) {
    QMessageBox box(this);
    box.setWindowTitle(qs(windowtexts::kMessageTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(informationIcon ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(qs(windowtexts::kOk));
    // Screen readers read the message without its rows of dashes.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(accessibility::spokenText(text));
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

void Form1::copyAnswer() {
    // Assistive technology can press the button while it is still hidden;
    // before the first answer there is nothing to copy.
    if (m_copy->isHidden()) return;
    QGuiApplication::clipboard()->setText(m_label8->caption());
    // The equation the caption was computed from, not the last Compute's:
    // that one may have failed, or its answer may still be on its way in.
    const Entries& entries = m_slide->shownEntries();
    message(windowtexts::copyMessage(entries.a, entries.b, entries.c, m_label8->caption()), true);
}

void Form1::showAbout() {
    if (!m_form2) m_form2 = new Form2(this);
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

void Form1::keepSteps(const SolveResult& result) {
    m_pages.clear();
    m_failure.clear();
    m_graph.reset();
    auto lines = [](const std::vector<std::u16string>& from) {
        QStringList out;
        for (const std::u16string& line : from) out << qs(line);
        return out;
    };
    if (result.steps) {
        for (Method method : methodsOf(*result.steps)) {
            const bool applies = method != Method::Factor || result.steps->factor.factors;
            m_pages.append({method, lines(linesOf(*result.steps, method)), applies});
        }
        m_graph = graphOf(result.steps->work);
    }
    if (result.failure) m_failure = lines(result.failure->lines);
}

bool Form1::hasSteps() const { return !m_pages.isEmpty() || !m_failure.isEmpty(); }

void Form1::fillStepsWindow() {
    m_stepsWindow->setGraph(m_graph);  // none after a failure
    if (m_pages.isEmpty()) {
        m_stepsWindow->setSteps(m_failure);
    } else {
        m_stepsWindow->setPages(m_pages);
    }
}

void Form1::showSteps() {
    if (!hasSteps()) return;
    if (!m_stepsWindow) m_stepsWindow = new StepsWindow(this);
    fillStepsWindow();
    m_stepsWindow->show();
    m_stepsWindow->raise();
    m_stepsWindow->activateWindow();
}

void Form1::copySteps() {
    if (!hasSteps()) return;
    if (m_stepsWindow && m_stepsWindow->isVisible()) {
        m_stepsWindow->copySteps();
    } else {
        for (const StepsWindow::Page& page : m_pages) {
            if (page.method == Method::Formula) {
                QGuiApplication::clipboard()->setText(
                    StepsWindow::clipboardText(qs(methodName(page.method)), page.lines));
            }
        }
        if (m_pages.isEmpty()) {
            QGuiApplication::clipboard()->setText(StepsWindow::clipboardText(QString(), m_failure));
        }
    }
    // Said where the keyboard is: the 解题过程 window says it for its own keys.
    accessibility::announce(this, qs(windowtexts::kStepsCopied));
}

// DragAndSnap from the window's bare surface.
void Form1::mousePressEvent(QMouseEvent* event) {
    m_drag->press(event->button(), event->globalPosition());
}

void Form1::mouseMoveEvent(QMouseEvent* event) { m_drag->follow(event); }

void Form1::mouseReleaseEvent(QMouseEvent* event) { m_drag->follow(event); }

}  // namespace zelmora
