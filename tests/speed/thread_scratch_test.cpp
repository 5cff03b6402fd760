#include "speed/thread_scratch.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace brimwold {
namespace {

struct First;
struct Second;

TEST(thread_scratch, OnePerThreadAndTag)
{
    using FirstScratch = std::string& (*)();
    const FirstScratch first = &thread_scratch<std::string, First>;
    const FirstScratch second = &thread_scratch<std::string, Second>;
    std::string& mine = first();
    mine = "kept between calls";
    EXPECT_EQ(&first(), &mine);
    EXPECT_EQ(first(), "kept between calls");
    EXPECT_NE(&second(), &mine);
    const std::string* theirs = nullptr;
    std::thread([&] { theirs = &first(); }).join();
    EXPECT_NE(theirs, &mine);
}

// Many threads that each grow their scratch beyond a short string's room
// and end: where the system's thread-local storage ends badly (MinGW-w64),
// this corrupted the heap now and then.
TEST(thread_scratch, ThreadsThatEndLeaveTheHeapWhole)
{
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 16; ++t) {
            threads.emplace_back([t] {
                auto& first = thread_scratch<std::string, First>;
                auto& second = thread_scratch<std::string, Second>;
                first().assign(static_cast<std::size_t>(200 + t), 'x');
                second().assign(static_cast<std::size_t>(300 + t), 'y');
            });
        }
        for (std::thread& thread : threads) thread.join();
    }
    std::vector<std::string> after(1000, std::string(100, 'z')); // the heap still serves
    EXPECT_EQ(after.back().size(), 100u);
}

} // namespace
} // namespace brimwold
