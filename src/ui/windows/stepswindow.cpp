#include "ui/windows/stepswindow.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "solver/steps.h"
#include "ui/accessibility/windowaccessible.h"
#include "ui/behaviour/besideplace.h"
#include "ui/behaviour/roundshape.h"
#include "ui/behaviour/windowdrag.h"
#include "ui/look/artwork.h"
#include "ui/look/coretext.h"
#include "ui/look/designfonts.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/widgets/parabolaview.h"
#include "ui/widgets/qxbutton.h"

namespace zelmora {
namespace {

constexpr QSize kSize(880, 356);  // the steps, and the parabola beside them
constexpr int kGap = 8;           // between the main window and this one
constexpr int kMinHeight = 240;   // lower, the picture would not be legible
constexpr QSize kCorner(5, 5);    // the main window's corner ellipse
constexpr int kMargin = 12;

// Whether some face of font draws every math sign of the steps.
bool drawsMathSigns(const QFont& font) {
    QStringList families = font.families();
    families.prepend(font.family());
    for (char16_t sign : kMathSigns) {
        bool drawn = false;
        for (const QString& family : families) {
            QFont face(font);
            face.setFamilies({family});
            if (QFontMetrics(face).inFont(QChar(sign))) {
                drawn = true;
                break;
            }
        }
        if (!drawn) return false;
    }
    return true;
}

}  // namespace

StepsWindow::StepsWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    accessibility::exposeWindow(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("StepsWindow"));
    setWindowTitle(qs(windowtexts::kStepsTitle));
    setFixedSize(kSize);
    setFont(fonts::windowDefault());
    setWindowIcon(artwork::programIcon());
    m_drag = new WindowDrag(this);

    m_title = new QLabel(qs(windowtexts::kStepsTitle), this);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setFont(fonts::kai(12));  // as the About window's title line
    m_drag->addHandle(m_title);

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("steps"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    m_text->setAcceptRichText(false);
    // Long numbers have no blank to break at.
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setTabChangesFocus(true);
    QFont textFont = fonts::windowDefault();
    textFont.setPixelSize(twips::pointsToPixels(10.5));
    m_text->setFont(textFont);
    // The picture and the window's colour show through.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    m_text->setPalette(palette);
    m_text->viewport()->setAutoFillBackground(false);
    m_text->setAccessibleName(qs(windowtexts::kStepsTitle));
    m_text->setAccessibleDescription(qs(windowtexts::kStepsDescription));

    m_copy = new qxbutton(qs(windowtexts::kStepsCopy), this);
    m_copy->setObjectName(QStringLiteral("copy"));
    m_copy->setAccessibleDescription(qs(windowtexts::kStepsCopyDescription));
    m_close = new qxbutton(qs(windowtexts::kStepsClose), this);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAccessibleDescription(qs(windowtexts::kStepsCloseDescription));
    for (qxbutton* button : {m_copy, m_close}) {
        button->setShowFocusRect(true);
        button->setFixedSize(twips::toPixels(615), twips::toPixels(375));  // the About OK button's
    }
    connect(m_copy, &qxbutton::clicked, this, &StepsWindow::copySteps);
    connect(m_close, &qxbutton::clicked, this, &StepsWindow::dismiss);
    auto* copyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copyKey, &QShortcut::activated, this, &StepsWindow::copySteps);

    m_parabola = new ParabolaView(this);
    m_parabola->setFixedWidth(360);
    connect(m_parabola, &ParabolaView::copyStepsRequested, this, &StepsWindow::copySteps);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(m_title, 0, Qt::AlignHCenter);
    auto* body = new QHBoxLayout;
    body->addWidget(m_text, 1);
    body->addWidget(m_parabola);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    setTabOrder(m_text, m_parabola);
    setTabOrder(m_parabola, m_copy);
    setTabOrder(m_copy, m_close);

    roundshape::apply(this, kCorner);
}

QRect StepsWindow::openerKeepClear() const {
    const QWidget* opener = parentWidget();
    QRect keep;
    for (const char* name : {"Text1", "Text2", "Text3", "qxbutton1", "Label8"}) {
        if (auto* part = opener->findChild<QWidget*>(QLatin1String(name))) {
            keep |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
        }
    }
    // The answer slides in along its whole row.
    return keep.isEmpty() ? opener->frameGeometry()
                          : QRect(opener->x(), keep.top(), opener->width(), keep.height());
}

void StepsWindow::placeBeside(const QRect& opener, const QRect& keepClear, const QRect& screen) {
    const QRect place = besidePlace(opener, keepClear, screen, kSize, kGap, kMinHeight);
    if (place.size() != size()) {
        // Lower on a low screen: the steps scroll and the picture shrinks.
        setFixedSize(place.size());
        roundshape::apply(this, kCorner);
    }
    m_placedAt = place.topLeft();
    move(place.topLeft());
}

void StepsWindow::setGraph(const std::optional<Graph>& graph) {
    if (graph) {
        m_parabola->setGraph(*graph);
    } else {
        m_parabola->clear();
    }
}

void StepsWindow::setSteps(const QStringList& lines) {
    m_steps = lines;
    const bool plain = !drawsMathSigns(m_text->font());
    QStringList shown;
    for (const QString& line : lines) shown << (plain ? qs(plainMath(view(line))) : line);
    m_text->setPlainText(shown.join(QLatin1Char('\n')));
    // A wrapped step goes on indented under its start, and the steps stand
    // a little apart.
    const int indent = QFontMetrics(m_text->font()).horizontalAdvance(QStringLiteral("解："));
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    format.setBottomMargin(3);
    QTextCursor cursor(m_text->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    m_text->moveCursor(QTextCursor::Start);
}

QString StepsWindow::clipboardText(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

void StepsWindow::copySteps() { QGuiApplication::clipboard()->setText(clipboardText(m_steps)); }

void StepsWindow::dismiss() {
    hide();
    // Without a window manager nothing else hands the keyboard back.
    if (QWidget* opener = parentWidget()) opener->activateWindow();
}

void StepsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        dismiss();
    else
        QWidget::keyPressEvent(event);
}

void StepsWindow::showEvent(QShowEvent* event) {
    // Placed again each time unless the user has moved it since.
    QWidget* opener = parentWidget();
    if (opener && !event->spontaneous() && (!m_placedAt || pos() == *m_placedAt)) {
        placeBeside(opener->frameGeometry(), openerKeepClear(),
                    opener->screen()->availableGeometry());
    }
    QWidget::showEvent(event);
    m_text->setFocus();  // the arrow keys then read the steps line by line
}

void StepsWindow::mousePressEvent(QMouseEvent* event) {
    m_drag->press(event->button(), event->globalPosition());
}

void StepsWindow::mouseMoveEvent(QMouseEvent* event) { m_drag->follow(event); }

void StepsWindow::mouseReleaseEvent(QMouseEvent* event) { m_drag->follow(event); }

void StepsWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The About window's back colour and picture.
    painter.fillRect(rect(), palette().color(QPalette::HighlightedText));
    painter.drawImage(0, 0, m_background.at(devicePixelRatioF()));
    roundshape::drawOutline(painter, size(), kCorner, palette().color(QPalette::ButtonText));
}

}  // namespace zelmora
