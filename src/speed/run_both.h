#pragma once

#include <exception>
#include <thread>
#include <utility>

namespace brimwold {

// Runs `elsewhere` on a thread of its own while `here` runs on this one,
// and returns when both are done; an exception of either comes out here,
// this thread's first.
template <typename Here, typename Elsewhere>
void run_both(Here&& here, Elsewhere&& elsewhere)
{
    std::exception_ptr fault;
    std::thread helper([&] {
        try {
            elsewhere();
        } catch (...) {
            fault = std::current_exception();
        }
    });
    try {
        here();
    } catch (...) {
        helper.join();
        throw;
    }
    helper.join();
    if (fault) std::rethrow_exception(fault);
}

} // namespace brimwold
