/*
 * Shares indices among threads through one atomic counter, so each index is claimed once, and
 * gathers failures until the threads have joined.
 */
#include "tools/bake/Art/Parallel.h"

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Fernhollow::Bake {

void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                // An exception leaving a thread would end the process. Each index has its own
                // place, so no lock is needed and messages keep index order.
                errors[index] = std::string(error.what()) + "\n";
            }
        }
    };
    std::vector<std::thread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    const std::string messages = std::accumulate(errors.begin(), errors.end(), std::string());
    // Drops the last newline.
    if (!messages.empty()) throw std::runtime_error(messages.substr(0, messages.size() - 1));
}

}  // namespace Fernhollow::Bake
