/*
 * Checks EventQueue as the way work from other threads reaches the thread that drains it, with and
 * without a Runtime. Items are pushed first and run only inside drain, which returns how many it
 * took.
 */
#include "engine/action_aborted.h"
#include "engine/runtime.h"
#include "platform/desktop/event_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace qv {
namespace {

TEST(EventQueueTest, DrainRunsWhatWorkersPushedInOrderEachAsItsOwnEvent) {
    Library library;
    library.define("stage", 1);
    Runtime runtime(library, "stage");
    runtime.start();
    int settled = 0;
    runtime.onSettled([&] { ++settled; });

    EventQueue queue;
    std::vector<int> ran;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&queue, &ran, w] {
            // Workers only push; ran is changed by the items themselves, on the draining thread
            // after the joins, so it needs no lock. Worker 2's item 37 is stored as 2037, which
            // the check below splits into 2 and 37.
            for (int i = 0; i < 100; ++i) queue.push([&ran, w, i] { ran.push_back(w * 1000 + i); });
        });
    for (auto& t : workers) t.join();

    EXPECT_EQ(queue.drain(runtime), 400u);
    EXPECT_EQ(settled, 400) << "every item settles like an event of its own";
    ASSERT_EQ(ran.size(), 400u);
    for (int w = 0; w < 4; ++w) {
        std::vector<int> mine;
        for (int v : ran)
            if (v / 1000 == w) mine.push_back(v % 1000);
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end())) << "one worker's items keep their order";
    }
}

TEST(EventQueueTest, ItemsQueuedWhileDrainingWaitForTheNextDrain) {
    EventQueue queue;
    int runs = 0;
    // The item queues itself again, so a drain that ran until the queue was empty would never
    // return.
    std::function<void()> again = [&] {
        ++runs;
        queue.push(again);
    };
    queue.push(again);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_TRUE(queue.waitFor(std::chrono::milliseconds(0)));
}

TEST(EventQueueTest, AnAbortedItemEndsAloneAndTheRestRun) {
    Library library;
    library.define("stage", 1);
    Runtime runtime(library, "stage");
    runtime.start();
    EventQueue queue;
    bool after = false;
    queue.push([] { throw ActionAborted("no such label"); });
    queue.push([&] { after = true; });
    // The item that throws is counted too, hence 2.
    EXPECT_EQ(queue.drain(runtime), 2u);
    EXPECT_TRUE(after);
}

} // namespace
} // namespace qv
