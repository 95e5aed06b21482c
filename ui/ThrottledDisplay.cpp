/*
 * A token bucket counted in thousandths of a paint: each call refills credit for the time since
 * the last refill, capped at BURST paints, before spending or waiting.
 */
#include "ui/ThrottledDisplay.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>

PaintBudget::Clock PaintBudget::steadyClock()
{
    // Shared, so every copy of the clock reads the same timer.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

PaintBudget::PaintBudget(Clock clock)
    : m_clock(std::move(clock))
    , m_refilledAt(m_clock())
{
}

void PaintBudget::refill()
{
    const qint64 now = m_clock();
    // For example, 20 ms at 30 a second adds 600.
    m_credit = std::min(BURST * PAINT, m_credit + (now - m_refilledAt) * RATE_PER_SECOND);
    m_refilledAt = now;
}

bool PaintBudget::take()
{
    refill();
    if (m_credit < PAINT)
        return false;
    m_credit -= PAINT;
    return true;
}

int PaintBudget::msUntilNext()
{
    refill();
    const qint64 missing = std::max<qint64>(0, PAINT - m_credit);
    // Rounded up, so the budget has refilled when the time is over.
    return int((missing + RATE_PER_SECOND - 1) / RATE_PER_SECOND);
}
