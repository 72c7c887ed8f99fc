#include "testsupport/TestSupport.h"
#include "thread/Inbox.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using vexa::test::waitUntil;
using vexa::thread::Inbox;

// Several threads at once: everything arrives, on the inbox's thread, each poster's work in its
// order.
TEST(Inbox, WorkFromManyThreadsRunsOnTheOwnersThreadInOrder)
{
    Inbox inbox;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::vector<int>> seen(kThreads); // touched on this thread only
    int wrongThread = 0;
    QThread* const owner = QThread::currentThread();
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                inbox.post([&, t, i] {
                    if (QThread::currentThread() != owner)
                        ++wrongThread;
                    seen[t].push_back(i);
                });
        });
    const auto total = [&] {
        size_t n = 0;
        for (const auto& s : seen)
            n += s.size();
        return n;
    };
    EXPECT_TRUE(waitUntil([&] { return total() == size_t(kThreads * kEach); }));
    for (auto& p : posters)
        p.join();
    EXPECT_EQ(wrongThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach)) << "thread " << t;
        for (int i = 0; i < kEach; ++i)
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

// Work that opens a message box must not hold back what comes meanwhile: it runs inside the
// box's loop, as a queued call does.
TEST(Inbox, WorkPostedWhileEarlierWorkWaitsInANestedLoopRunsInsideIt)
{
    Inbox inbox;
    std::atomic<bool> firstStarted{false};
    bool secondRan = false, secondRanInsideFirst = false, firstDone = false;
    inbox.post([&] {
        QEventLoop box;
        firstStarted = true;
        QTimer::singleShot(5000, &box, &QEventLoop::quit); // the test fails below, not hangs
        inbox.post([&] {
            secondRan = true;
            secondRanInsideFirst = !firstDone;
            box.quit();
        });
        box.exec();
        firstDone = true;
    });
    ASSERT_TRUE(waitUntil([&] { return firstDone; }, 10000));
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(secondRanInsideFirst);

    // The same from another thread, while the first work waits.
    firstDone = secondRan = secondRanInsideFirst = false;
    firstStarted = false;
    QEventLoop* open = nullptr;
    inbox.post([&] {
        QEventLoop box;
        open = &box;
        QTimer::singleShot(5000, &box, &QEventLoop::quit);
        firstStarted = true;
        box.exec();
        open = nullptr;
        firstDone = true;
    });
    std::thread poster([&] {
        while (!firstStarted)
            std::this_thread::yield();
        inbox.post([&] {
            secondRan = true;
            secondRanInsideFirst = !firstDone;
            if (open)
                open->quit();
        });
    });
    ASSERT_TRUE(waitUntil([&] { return firstDone; }, 10000));
    poster.join();
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(secondRanInsideFirst);
}

// The owner may end itself (and its inbox) from inside work; what was still queued is dropped
// with the inbox, never run and never leaked.
TEST(Inbox, WorkMayEndTheInboxAndQueuedWorkIsDroppedWithIt)
{
    auto* inbox = new Inbox;
    auto token = std::make_shared<int>(0);
    bool later = false;
    inbox->post([&] { delete inbox; });
    inbox->post([&later, token] { later = true; });
    const std::weak_ptr<int> watch = token;
    token.reset();
    vexa::test::spin(100);
    EXPECT_FALSE(later);
    EXPECT_TRUE(watch.expired());

    auto* idle = new Inbox;
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> heldWatch = held;
    idle->post([held] {});
    held.reset();
    delete idle;
    EXPECT_TRUE(heldWatch.expired());
}
