/*
 * Wraps a precise QTimer that calls the stored handler on every timeout, if one is set; start()
 * leaves a running timer alone, so its deadline stays.
 */
#include "ReplyTimer.h"

namespace vexa::tester {

ReplyTimer::ReplyTimer(int intervalMs, QObject* parent) : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_handler)
            m_handler();
    });
}

void ReplyTimer::start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void ReplyTimer::stop() { m_timer.stop(); }

} // namespace vexa::tester
