#include "Architecture/RandomUtilities/Guid.h"

#include <fmt/format.h>

#include "Engine/System/Maths/Random.h"

namespace Fernhollow {

std::string NewGuid() {
    const uint64_t high = Engine::Random::Shared().NextBits();
    const uint64_t low = Engine::Random::Shared().NextBits();
    // The 4 and the two bits after it mark the random kind.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

}  // namespace Fernhollow
