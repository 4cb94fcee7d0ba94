#include "ui/behaviour/slide.h"

#include <utility>

#include "ui/look/coretext.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/widgets/answerlabel.h"

namespace zelmora {
namespace {

// The label's home and the steps of the slide, in twips.
constexpr float kHome = 240;
constexpr int kTop = 2040;
constexpr int kLeavingStep = 500;
constexpr int kReturningStep = 100;
constexpr int kIdleStep = 100;

// Timer2 and Timer4 are 1 ms timers in the design, which tick as often as the
// system timer allows, about 64 times a second; ticking at that pace keeps
// the slide at its intended length of about a second.
constexpr int kSlideTickMs = 15;
constexpr int kTimer1Ms = 100;

}  // namespace

Slide::Slide(AnswerLabel* label, QObject* parent)
    : QObject(parent), m_label(label), m_scrollStep(kIdleStep) {
    m_timer1Clock.setInterval(kTimer1Ms);
    connect(&m_timer1Clock, &QTimer::timeout, this, &Slide::timer1Tick);
    m_slideClock.setInterval(kSlideTickMs);
    m_slideClock.setTimerType(Qt::PreciseTimer);
    connect(&m_slideClock, &QTimer::timeout, this, &Slide::tick);
    setLeft(kHome);
    syncClocks();
}

void Slide::gundong() {
    // Timer3 is left out: it has no handler and would only wake the program.
    m_scrollStep = kLeavingStep;
    setLeft(kHome);
    m_timer4On = true;
    m_timer2On = true;
    syncClocks();
}

void Slide::timer2Tick() {
    setLeft(m_left - static_cast<float>(m_scrollStep));
    if (m_left < -twips::fromPixels(m_label->width())) {
        m_wrapped = true;
        setLeft(twips::fromPixels(m_label->parentWidget()->width()));
        m_scrollStep = kReturningStep;
        m_returning = true;
    }
    if (m_returning && m_left <= kHome) {
        setLeft(kHome);
        m_returning = false;
        m_wrapped = false;
        m_timer2On = false;
        syncClocks();
        // The new caption can be read now that it rests at home.
        if (std::exchange(m_announcePending, false)) m_label->announce();
    }
}

void Slide::tick() {
    if (m_timer4On) timer4Tick();
    if (m_timer2On) timer2Tick();
}

void Slide::timer4Tick() {
    if (!m_wrapped) return;
    m_label->setCaption(m_answerText);
    m_label->setApproximation(m_approximation);
    m_shownEntries = m_entries;
    m_announcePending = true;
    m_timer4On = false;
    syncClocks();
}

void Slide::timer1Tick() {
    if (m_label->caption() == qs(windowtexts::kNoAnswer)) return;
    m_timer1On = false;
    syncClocks();
    emit firstAnswerShown();
}

void Slide::setLeft(float left) {
    m_left = left;
    m_label->move(twips::toPixels(left), twips::toPixels(kTop));
}

void Slide::syncClocks() {
    auto run = [this](QTimer& clock, bool on) {
        if (on && !m_manualClock) {
            if (!clock.isActive()) clock.start();
        } else {
            clock.stop();
        }
    };
    run(m_timer1Clock, m_timer1On);
    run(m_slideClock, m_timer2On || m_timer4On);
}

void Slide::setManualClock(bool manual) {
    m_manualClock = manual;
    syncClocks();
}

Slide::State Slide::state() const {
    return {m_left, m_scrollStep, m_wrapped, m_returning, m_timer1On, m_timer2On, m_timer4On};
}

}  // namespace zelmora
