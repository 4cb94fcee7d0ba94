#include "ui/behaviour/slide.h"

#include <utility>

#include "ui/look/coretext.h"
#include "ui/look/twips.h"
#include "ui/look/windowtexts.h"
#include "ui/widgets/answerlabel.h"

namespace zelmora {
namespace {

// The steps of the slide, in twips a beat, and the beat. The label leaves at
// kLeavingStep until it is past the window's left edge, (home + its width) /
// 500 beats (2 for "答案"), and comes back from the right edge at
// kReturningStep, (6015 - 240) / 100 = 58 beats: about 60 beats of
// kSlideTickMs, 0.9 s, a little more for a wide answer. Timer2 and Timer4 are
// 1 ms timers in the design, which tick as often as the system timer allows,
// about 64 times a second; 15 ms is that pace.
constexpr int kLeavingStep = 500;
constexpr int kReturningStep = 100;
constexpr int kIdleStep = 100;
constexpr int kSlideTickMs = 15;

constexpr int kTimer1Ms = 100;

}  // namespace

Slide::Slide(AnswerLabel* label, QPoint home, QObject* parent)
    : QObject(parent), m_label(label), m_home(home), m_scrollStep(kIdleStep) {
    m_timer1Clock.setInterval(kTimer1Ms);
    connect(&m_timer1Clock, &QTimer::timeout, this, &Slide::timer1Tick);
    m_slideClock.setInterval(kSlideTickMs);
    m_slideClock.setTimerType(Qt::PreciseTimer);
    connect(&m_slideClock, &QTimer::timeout, this, &Slide::tick);
    setLeft(homeLeft());
    syncClocks();
}

void Slide::gundong() {
    m_scrollStep = kLeavingStep;
    setLeft(homeLeft());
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
    if (m_returning && m_left <= homeLeft()) {
        setLeft(homeLeft());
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
    emit captionSwapped();
}

void Slide::timer1Tick() {
    if (m_label->caption() == qs(windowtexts::kNoAnswer)) return;
    m_timer1On = false;
    syncClocks();
    emit firstAnswerShown();
}

void Slide::setLeft(float left) {
    m_left = left;
    m_label->move(twips::toPixels(left), twips::toPixels(m_home.y()));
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
