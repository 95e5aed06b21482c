#pragma once

#include <QTimer>
#include <functional>
#include <optional>

// How often a display may paint: RATE_PER_SECOND times a second on average, with up to BURST paints
// in quick succession, so the two or three texts one short action reports all show at once, while the
// tens of thousands of reports of a long run cost no more paints than the eye can follow.
class PaintBudget final
{
public:
    static constexpr int RATE_PER_SECOND = 30;
    static constexpr int BURST = 3;
    // Milliseconds since some fixed moment, never decreasing.
    using Clock = std::function<qint64()>;

    // A clock that runs with the machine's monotonic time.
    static Clock steadyClock();

    explicit PaintBudget(Clock clock = steadyClock());

    // Spends one paint; false, spending nothing, when none is left.
    bool take();
    // Milliseconds until take() succeeds again.
    int msUntilNext();

private:
    // Credit in thousandths of a paint: one paint is PAINT, and every millisecond adds RATE_PER_SECOND.
    static constexpr qint64 PAINT = 1000;
    void refill();

    Clock m_clock;
    qint64 m_credit = BURST * PAINT;
    qint64 m_refilledAt;
};

// Shows the latest of a stream of reported values (a progress bar's percent, a status text) without
// painting more than the user can see: a value equal to the one on screen is not shown again, and the
// rest are shown as the paint budget allows. A value that has to wait is shown by a timer as soon as
// the budget allows, unless a newer one comes first: whatever is reported last is what the display
// ends with. The timer needs the event loop; a long run on the event thread that lets its events be
// processed gets its held values shown then, and its last one when it returns.
template <typename Value>
class ThrottledDisplay final
{
public:
    using Show = std::function<void(const Value &)>;

    explicit ThrottledDisplay(Show show, PaintBudget::Clock clock = PaintBudget::steadyClock())
        : m_show(std::move(show))
        , m_budget(std::move(clock))
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { showWhenDue(); });
    }
    ThrottledDisplay(const ThrottledDisplay &) = delete;
    ThrottledDisplay &operator=(const ThrottledDisplay &) = delete;

    void report(const Value &value)
    {
        m_latest = value;
        showWhenDue();
    }

    // A reported value is waiting for its turn.
    bool isHolding() const { return m_latest && m_latest != m_shown; }

private:
    void showWhenDue()
    {
        if (!isHolding()) {
            m_timer.stop();
            return;
        }
        if (m_budget.take()) {
            m_timer.stop();
            m_shown = m_latest;
            m_show(*m_shown);
        } else if (!m_timer.isActive()) {
            m_timer.start(m_budget.msUntilNext());
        }
    }

    Show m_show;
    PaintBudget m_budget;
    QTimer m_timer;
    std::optional<Value> m_latest;
    std::optional<Value> m_shown;
};
