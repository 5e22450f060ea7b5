/*
 * Runs the registered clean-ups in reverse order, so state made later goes before the state it may
 * have been built on.
 */
#include "Engine/Object/PerRun.h"

#include <vector>

namespace Fernhollow::Engine {
namespace {

std::vector<void (*)()>& CleanUps() {
    static std::vector<void (*)()> cleanUps;
    return cleanUps;
}

}  // namespace

void AtEndOfRun(void (*cleanUp)()) {
    CleanUps().push_back(cleanUp);
}

void EndRun() {
    Object::FreeReleased();
    auto& cleanUps = CleanUps();
    while (!cleanUps.empty()) {
        const auto cleanUp = cleanUps.back();
        // Popped before the call, so a clean-up may register another, which the loop then runs
        // too.
        cleanUps.pop_back();
        cleanUp();
        Object::FreeReleased();
    }
}

}  // namespace Fernhollow::Engine
