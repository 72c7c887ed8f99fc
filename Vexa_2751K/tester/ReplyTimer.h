#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace vexa::tester {

// A window timer as the tester link uses it: start() on a running timer keeps its deadline.
// It fires once per interval while enabled, like the original; handlers stop it first.
class ReplyTimer : public QObject {
    Q_OBJECT
public:
    explicit ReplyTimer(int intervalMs = 500, QObject* parent = nullptr);

    void start();
    void stop();
    bool enabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms) { m_timer.setInterval(ms); }
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    QTimer m_timer;
    std::function<void()> m_handler;
};

} // namespace vexa::tester
