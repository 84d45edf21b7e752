// Waiting in tests without the risk of hanging: the condition is polled until it holds or the
// time is up, and the caller fails the test when it did not hold.
#pragma once

#include <chrono>
#include <thread>

namespace qinghe::testing {

template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace qinghe::testing
