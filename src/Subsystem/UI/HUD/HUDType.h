#pragma once

#include <cstdint>

namespace Fernhollow {

/// Names the elements of the HUD. A set of them is a HUD state: what is on screen.
enum class HUDType : int32_t {
    None = 0,
    HardCurrency = 1,
    SoftCurrency = 2,
    Experience = 4,
    Energy = 8,
    MergeEnergy = 16,
    SettingsButton = 32,
    Top = 64,
    TopShop = 128,
    BotMap = 256,
    BotMerge = 512,
    AllBasic = SettingsButton | Top | BotMap | BotMerge,
    Everything = INT32_MAX,
};

constexpr HUDType operator|(HUDType a, HUDType b) {
    return static_cast<HUDType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr HUDType operator&(HUDType a, HUDType b) {
    return static_cast<HUDType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

/// Whether the state has every bit of the key.
constexpr bool Includes(HUDType state, HUDType key) {
    return (state & key) == key;
}

}  // namespace Fernhollow
