/*
 * Both `Value` and the ranges rest on `Next`, and the state is saved and loaded as the raw bytes
 * of the generator.
 */
#include "Architecture/RandomUtilities/SeededRandom.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

static_assert(std::is_trivially_copyable_v<Random>, "A state is the generator's own bytes");

void SeededRandom::SetSeed(int seed) {
    _random = Random(static_cast<uint64_t>(seed));
}

int SeededRandom::Next() {
    return _random.Range(0, std::numeric_limits<int>::max());
}

float SeededRandom::Value() {
    // The highest draws would round up to 1 as a float.
    return std::min(static_cast<float>(Next()) * 0x1p-31f, std::nextafter(1.0f, 0.0f));
}

float SeededRandom::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int SeededRandom::Range(int min, int max) {
    // Returning before the draw leaves the state untouched and keeps the modulo below from
    // dividing by zero.
    if (max <= min) return min;
    // From 5 to 8, a draw of 10 gives 5 + 10 % 3 = 6. The width is taken in 64 bits, since `max -
    // min` can overflow an `int`.
    return static_cast<int>(min + Next() % (int64_t{max} - min));
}

SeededRandom::RandomState SeededRandom::Save() const {
    RandomState state{std::vector<uint8_t>(sizeof(_random))};
    std::memcpy(state.data.data(), &_random, sizeof(_random));
    return state;
}

void SeededRandom::Load(const RandomState& state) {
    // The size is checked first, as the copy reads that many bytes and would run past a shorter
    // buffer.
    if (state.data.size() != sizeof(_random)) throw std::invalid_argument("The bytes are not a generator's state");
    std::memcpy(&_random, state.data.data(), sizeof(_random));
}

DESCRIBE(SeededRandom::RandomState) {
    type.Field("data", &SeededRandom::RandomState::data);
}

}  // namespace Fernhollow
