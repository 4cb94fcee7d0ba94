#include "ui/windows/form1.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <string_view>

#include "math/linear.h"
#include "solver/graph.h"
#include "solver/mathtext.h"
#include "solver/solve.h"
#include "ui/accessibility/announcement.h"
#include "ui/accessibility/windowaccessible.h"
#include "ui/behaviour/keyfilters.h"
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
#include "ui/platform/clipboard.h"
#include "ui/print/solutionpage.h"
#include "ui/widgets/actionlabel.h"
#include "ui/widgets/answerlabel.h"
#include "ui/widgets/focusmarklayer.h"
#include "ui/widgets/qxbutton.h"
#include "ui/windows/form2.h"
#include "ui/windows/formparts.h"
#include "ui/windows/stepswindow.h"

namespace zelmora {
namespace {

// The design's sizes and places, in twips.
constexpr int kFormWidth = 6015;
constexpr int kFormHeight = 4215;

// Label8's resting place, where the slide brings every answer to.
constexpr QPoint kLabel8Home(design(Form1Control::Answer).left, design(Form1Control::Answer).top);

const QColor kFormBackColor(192, 192, 192);

// The equation an answer belongs to, in general form as the steps write it
// («(3/4)x² − 3x + 2 = 0»): short, and the same whether the boxes held the
// coefficients or a whole equation.
QString generalForm(const Work& w) {
    return qs(math::linear(math::Line() << mathtext::polynomial(mathtext::ratio(w.a, w.scale),
                                                                mathtext::ratio(w.b, w.scale),
                                                                mathtext::ratio(w.c, w.scale))
                                        << u'=' << math::number(0)));
}

// A line of the steps as shown: its linear text.
std::u16string shownText(const math::Row& line) { return math::linear(line); }
const std::u16string& shownText(const std::u16string& line) { return line; }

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
    describeReading();

    // Keys by concern: Ctrl+C as the Copy command, one Compute per Enter.
    auto* copyShortcut = new CopyShortcut(m_copy, this);
    installEventFilter(copyShortcut);
    auto* singleEnter = new SingleEnter(this);
    for (QLineEdit* box : {m_text1, m_text2, m_text3}) {
        box->installEventFilter(copyShortcut);
        box->installEventFilter(singleEnter);
    }
    // The focused answer takes Ctrl+C itself, with nothing selected in it.
    m_label8->installEventFilter(copyShortcut);

    m_stepsAccess = new StepsAccess(this, m_label8, {m_text1, m_text2, m_text3});
    connect(m_stepsAccess, &StepsAccess::viewRequested, this, &Form1::showSteps);
    connect(m_stepsAccess, &StepsAccess::copyRequested, this, &Form1::copySteps);
    // Before the first Compute the keys to the steps say why nothing comes.
    connect(m_stepsAccess, &StepsAccess::nothingYet, this,
            [this] { accessibility::announce(this, qs(windowtexts::kNoStepsYet)); });

    m_slide = new Slide(m_label8, kLabel8Home, this);
    connect(m_slide, &Slide::firstAnswerShown, m_copy, &QWidget::show);
    // What was swapped in is the last Compute's: an answer, or "答案".
    connect(m_slide, &Slide::captionSwapped, this, [this] {
        m_answerStale = false;
        describeAnswer();
    });
    // From the first answer on, Tab reaches the answer too, so it can be
    // read again once the focus has moved on.
    connect(m_slide, &Slide::firstAnswerShown, m_label8, [this] {
        m_label8->setFocusPolicy(Qt::TabFocus);
        formparts::setTabOrder(kForm1Design, m_controls);
    });

    setWindowIcon(artwork::programIcon());
    roundshape::apply(this, roundshape::kCorner);
    formparts::centreOn(this, screen());  // the screen it opens on
    m_text1->setFocus();
}

Form1::~Form1() = default;

void Form1::buildDesign() {
    m_controls = formparts::buildControls(this, kForm1Design);
    m_text1 = qobject_cast<QLineEdit*>(control(Form1Control::BoxA));
    m_text2 = qobject_cast<QLineEdit*>(control(Form1Control::BoxB));
    m_text3 = qobject_cast<QLineEdit*>(control(Form1Control::BoxC));
    m_compute = qobject_cast<qxbutton*>(control(Form1Control::Compute));
    m_copy = qobject_cast<qxbutton*>(control(Form1Control::Copy));
    m_label8 = qobject_cast<AnswerLabel*>(control(Form1Control::Answer));
    for (const auto& row : kForm1Design)
        if (row.design.drags) m_drag->addHandle(control(row.key));

    // The Exit and About labels work like buttons, from the keyboard and for
    // assistive technology too.
    auto* about = qobject_cast<ActionLabel*>(control(Form1Control::About));
    connect(about, &ActionLabel::activated, this, &Form1::showAbout);
    auto* exit = qobject_cast<ActionLabel*>(control(Form1Control::Exit));
    // Red under the pointer, black again over the rest of its box (Label1)
    // or the window's bare surface.
    exit->setHoverColor(Qt::red, {control(Form1Control::ExitHandle)});
    connect(exit, &ActionLabel::activated, this, &Form1::exitRequested);

    // One line of it would be about twice as wide as the window: it is
    // broken at about the window's width.
    setWrappedToolTip(qobject_cast<QLabel*>(control(Form1Control::Help)), qs(windowtexts::kHelp));

    for (QLineEdit* box : {m_text1, m_text2, m_text3})
        connect(box, &QLineEdit::returnPressed, this, &Form1::compute);
    connect(m_compute, &qxbutton::clicked, this, &Form1::compute);
    m_copy->hide();
    control(Form1Control::StaleNote)->hide();  // until an answer goes stale
    connect(m_copy, &qxbutton::clicked, this, &Form1::copyAnswer);
    // The longest answer, six lines, ends above Copy in whatever face the
    // system draws the Song captions with.
    m_label8->setLineRoom(6, m_copy->y() - twips::toPixels(kLabel8Home.y()));

    formparts::setTabOrder(kForm1Design, m_controls);
    // The labels' focus marks stay inside the outline.
    FocusMarkLayer::of(this).setBounds(
        [this](double ratio) { return roundshape::insideOutline(size(), ratio); });
}

void Form1::describeReading() {
    QList<QWidget*> order;
    QList<QWidget*> pieces;
    QWidget* afterPieces = nullptr;  // the equation's text is read just before it
    for (const auto& row : kForm1Design) {
        if (row.design.reading == Reading::InEquation) {
            pieces.append(control(row.key));
        } else if (row.design.reading == Reading::InOrder) {
            if (!pieces.isEmpty() && !afterPieces) afterPieces = control(row.key);
            order.append(control(row.key));
        }
    }
    accessibility::addReading(this, accessibility::spokenText(qs(windowtexts::kEquationReading)),
                              afterPieces, pieces);
    accessibility::setReadingOrder(this, order);
}

void Form1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFormBackColor);
    painter.drawImage(0, 0, m_background.at(devicePixelRatioF()));

    // The outline runs one pixel inside the window's right and bottom edges,
    // (0, 0)-(400, 280) for the 401 x 281 window.
    roundshape::drawOutline(painter, size(), roundshape::kCorner,
                            palette().color(QPalette::ButtonText));
}

void Form1::compute() {
    const SolveResult result = solve(view(m_text1->text()), view(m_text2->text()),
                                     view(m_text3->text()), Detail::WithSteps);
    // An equation typed into a box: its general form's coefficients go into
    // the boxes, and this Compute is theirs from here on.
    if (result.equation && result.equation->boxes) writeBoxes(*result.equation->boxes);
    const Entries entries{m_text1->text(), m_text2->text(), m_text3->text()};
    keepSteps(result, entries);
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
        // The answer's tooltip: the equation as typed where one was, its roots
        // as decimals, then the way to its steps.
        const QString decimals = qs(decimalRootsText(*result.decimals));
        QString tooltip = decimals + QLatin1Char('\n') + qs(windowtexts::kStepsHint);
        if (result.equation)
            tooltip.prepend(windowtexts::typedEquation(qs(result.equation->shown)) +
                            QLatin1Char('\n'));
        Entries answered = entries;
        answered.equation = generalForm(result.steps->work);
        answered.decimals = decimals;
        m_slide->setAnswerText(qs(result.text), tooltip, answered);
        m_compute->setText(qs(windowtexts::kIdle));
        // An answer still shown goes on being marked while it leaves; the
        // mark goes as the new answer is swapped in.
        gundong();
        return;
    }
    // "答案" is stored before the message shows: the slide's timers run on
    // while it is open, and a slide still leaving must swap in "答案" at its
    // wrap, not the answer before.
    m_slide->setAnswerText(qs(windowtexts::kNoAnswer), QString(), entries);
    m_answerStale = m_label8->caption() != qs(windowtexts::kNoAnswer);
    describeAnswer();
    markUnread(result);
    message(qs(result.text), result.outcome == Outcome::Error);
    m_compute->setText(qs(windowtexts::kIdle));
}

void Form1::writeBoxes(const std::array<std::u16string, 3>& texts) {
    const std::array<QLineEdit*, 3> boxes{m_text1, m_text2, m_text3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QString text = qs(texts[i]);
        if (boxes[i]->text() == text) continue;
        // An edit, not setText(): Ctrl+Z in the box brings back what was typed.
        boxes[i]->selectAll();
        boxes[i]->insert(text);
    }
}

void Form1::markUnread(const SolveResult& result) {
    if (!result.equation || result.equation->boxes || !result.failure || !result.failure->at)
        return;
    const std::array<QLineEdit*, 3> boxes{m_text1, m_text2, m_text3};
    QLineEdit* box = boxes[static_cast<std::size_t>(result.equation->box)];
    // Selected before the message opens, so that the box keeps the selection
    // while the message has the keyboard and shows it again after.
    const int at = static_cast<int>(*result.failure->at);
    const int length = std::max(1, static_cast<int>(result.failure->length));
    box->setFocus();
    box->setSelection(std::min(at, static_cast<int>(box->text().size())), length);
}

void Form1::describeAnswer() {
    auto* note = qobject_cast<QLabel*>(control(Form1Control::StaleNote));
    if (!m_answerStale) {
        look::setTextColor(m_label8, QColor::fromRgb(design(Form1Control::Answer).color));
        if (m_label8->accessibleName() != qs(windowtexts::kAnswerName))
            m_label8->setAccessibleName(qs(windowtexts::kAnswerName));
        note->hide();
        return;
    }
    // The equation of the caption shown: with a slide under way, not
    // necessarily the last Compute that answered.
    const Entries& shown = m_slide->shownEntries();
    look::setTextColor(m_label8, QColor::fromRgb(kStaleAnswerColor));
    const QString name = windowtexts::staleAnswerName(shown.equation);
    m_label8->setAccessibleName(name);
    const QString noteText = staleNoteText(shown.equation);
    note->setText(noteText);
    // Shortened, it offers the whole of itself beside.
    const QString heading = windowtexts::staleHeading(shown.equation);
    note->setToolTip(noteText == heading ? QString() : heading);
    note->show();
    QString text = windowtexts::staleAnswer(shown.equation) + QLatin1Char('\n') + shown.decimals;
    // The steps offered are the last Compute's, where it left some.
    if (hasSteps()) text += QLatin1Char('\n') + qs(windowtexts::kStaleStepsHint);
    m_label8->setApproximation(text);
}

QString Form1::staleNoteText(const QString& equation) const {
    const QWidget* note = control(Form1Control::StaleNote);
    const QFontMetrics metrics(note->font());
    const QString whole = windowtexts::staleHeading(equation);
    const int excess = metrics.horizontalAdvance(whole) - note->width();
    if (excess <= 0) return whole;
    return windowtexts::staleHeading(metrics.elidedText(
        equation, Qt::ElideMiddle, metrics.horizontalAdvance(equation) - excess));
}

void Form1::message(const QString& text, bool informationIcon) {
    QMessageBox box(this);
    box.setWindowTitle(qs(windowtexts::kMessageTitle));
    box.setTextFormat(Qt::PlainText);
    box.setText(lfLineBreaks(text));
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
    // The equation the caption was computed from, not the last Compute's:
    // that one may have failed, or its answer may still be on its way in.
    const Entries& entries = m_slide->shownEntries();
    // A stale answer pasted elsewhere still says whose it is; a fresh one is
    // copied as it stands.
    QString copied = m_label8->caption();
    if (m_answerStale)
        copied.prepend(windowtexts::staleHeading(entries.equation) + QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(platform::clipboardText(copied));
    message(windowtexts::copyMessage(entries.a, entries.b, entries.c, copied), true);
}

void Form1::showAbout() {
    if (!m_form2) m_form2 = new Form2(this);
    m_form2->show();
    m_form2->raise();
    m_form2->activateWindow();
}

void Form1::keepSteps(const SolveResult& result, const Entries& entries) {
    m_pages.clear();
    m_failure.clear();
    m_graph.reset();
    m_equation = print::equationOf(result);
    auto lines = [](const auto& from) {
        QStringList out;
        for (const auto& line : from) out << qs(shownText(line));
        return out;
    };
    if (result.steps) {
        for (const MethodSteps& method : result.steps->methods) {
            // Drawn typeset from the rows; their linear text is copied and read.
            m_pages.append({method.method, lines(method.lines), method.applies, method.lines});
        }
        m_graph = graphOf(result.steps->work);
    }
    if (result.failure) m_failure = lines(result.failure->lines);
    // An empty box: which one, the first in the order the boxes are read.
    if (result.outcome == Outcome::EmptyBox) {
        const std::array<std::pair<const QString*, Form1Control>, 3> boxes{
            {{&entries.a, Form1Control::BoxA},
             {&entries.b, Form1Control::BoxB},
             {&entries.c, Form1Control::BoxC}}};
        for (const auto& [text, key] : boxes) {
            if (!text->isEmpty()) continue;
            m_failure = {
                windowtexts::emptyBoxReason(design(key).letter, control(key)->accessibleName())};
            break;
        }
    }
}

bool Form1::hasSteps() const { return !m_pages.isEmpty() || !m_failure.isEmpty(); }

void Form1::fillStepsWindow() {
    m_stepsWindow->setGraph(m_graph);  // none after a failure
    m_stepsWindow->setEquation(m_equation);
    if (m_pages.isEmpty()) {
        m_stepsWindow->setSteps(m_failure);
    } else {
        m_stepsWindow->setPages(m_pages);
    }
}

void Form1::showSteps() {
    if (!hasSteps()) return;
    if (!m_stepsWindow) {
        m_stepsWindow = new StepsWindow(this);
        // Ctrl+Shift+C there too, one key for both windows: copySteps()
        // copies what the open window shows.
        m_stepsWindow->addAction(m_stepsAccess->copyAction());
    }
    fillStepsWindow();
    m_stepsWindow->showBeside();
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
