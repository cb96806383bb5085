// The read-ahead worker: items come in the announced order however the worker and the caller
// interleave, no more wait untaken than the limit allows, and a name out of order or a stop
// ends it cleanly (also with the worker blocked at the limit).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/read_ahead.h"

namespace {
std::vector<std::string> namesUpTo(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back("item" + std::to_string(i));
    return names;
}

TEST(ReadAhead, HandsOverEveryItemInOrderWithinTheLimit) {
    for (size_t limit : {size_t{1}, size_t{3}, size_t{100}}) {
        ReadAhead<std::string> ahead;
        std::atomic<int> prepared{0}, taken{0};
        std::atomic<int> mostWaiting{0};
        ahead.start(
            namesUpTo(50),
            [&](const std::string& name) {
                const int waiting = ++prepared - taken;
                if (waiting > mostWaiting) mostWaiting = waiting;
                return name + " ready";
            },
            [](const std::string&) { return size_t{1}; }, limit);
        for (const std::string& name : namesUpTo(50)) {
            std::string item;
            ASSERT_TRUE(ahead.take(name.c_str(), item)) << name;
            EXPECT_EQ(item, name + " ready");
            ++taken;
        }
        ahead.stop();
        EXPECT_EQ(prepared, 50);
        // One more than the limit may be in hand: prepared but not yet counted as waiting.
        EXPECT_LE(mostWaiting, static_cast<int>(limit) + 1) << "limit " << limit;
    }
}

TEST(ReadAhead, ANameOutOfOrderEndsItAndLaterTakesRefuse) {
    ReadAhead<int> ahead;
    ahead.start(namesUpTo(10), [](const std::string& name) { return static_cast<int>(name.size()); },
                [](const int&) { return size_t{1}; }, 2);
    int item = 0;
    ASSERT_TRUE(ahead.take("item0", item));
    EXPECT_FALSE(ahead.take("item2", item)) << "item1 was next";
    EXPECT_FALSE(ahead.take("item1", item)) << "ended";
    EXPECT_FALSE(ahead.take(nullptr, item));
}

TEST(ReadAhead, StoppingWithTheWorkerAtItsLimitDropsWhatWasNotTaken) {
    std::atomic<int> prepared{0};
    {
        ReadAhead<std::vector<char>> ahead;
        ahead.start(
            namesUpTo(1000),
            [&](const std::string&) {
                ++prepared;
                return std::vector<char>(1000);
            },
            [](const std::vector<char>& bytes) { return bytes.size(); }, 4000);
        std::vector<char> item;
        ASSERT_TRUE(ahead.take("item0", item));
        ahead.stop();
        EXPECT_FALSE(ahead.take("item1", item));
        // Started again on other names, and left running: the destructor stops it.
        ahead.start(namesUpTo(3), [](const std::string&) { return std::vector<char>(1); },
                    [](const std::vector<char>& bytes) { return bytes.size(); }, 1);
    }
    EXPECT_LT(prepared, 1000) << "the worker waited at its limit";
}
}  // namespace
