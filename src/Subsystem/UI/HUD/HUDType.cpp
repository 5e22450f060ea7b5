/*
 * Gives the HUD flags and their two combined values names for the reflection.
 */
#include "Subsystem/UI/HUD/HUDType.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

// Each text is paired with its value by hand, so a constant that is added or renamed in the enum
// needs the same change here. AllBasic stands for 32 + 64 + 256 + 512 = 864.
DESCRIBE(HUDType) {
    type.Value("None", HUDType::None)
        .Value("HardCurrency", HUDType::HardCurrency)
        .Value("SoftCurrency", HUDType::SoftCurrency)
        .Value("Experience", HUDType::Experience)
        .Value("Energy", HUDType::Energy)
        .Value("MergeEnergy", HUDType::MergeEnergy)
        .Value("SettingsButton", HUDType::SettingsButton)
        .Value("Top", HUDType::Top)
        .Value("TopShop", HUDType::TopShop)
        .Value("BotMap", HUDType::BotMap)
        .Value("BotMerge", HUDType::BotMerge)
        .Value("AllBasic", HUDType::AllBasic)
        .Value("Everything", HUDType::Everything);
}

}  // namespace Fernhollow
