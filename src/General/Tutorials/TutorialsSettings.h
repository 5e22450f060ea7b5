#pragma once

#include <vector>

#include "Architecture/IDUtils/IIDKeeper.h"
#include "Architecture/Patterns/MultiEnum.h"
#include "Engine/Object/Ref.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class ConditionSettings;
class TutorialActivitySettings;

/// What chains and steps have in common: when they may start, and when they are passed over.
class TutorialStageSettings : public Asset {
public:
    Ref<ConditionSettings> StartCondition;
    Ref<ConditionSettings> SkipCondition;
};

/// Activities that run side by side. The asset's name is the step's.
class TutorialStepSettings final : public TutorialStageSettings {
public:
    std::vector<Ref<TutorialActivitySettings>> Activities;
};

/// One lesson. Nothing is saved while it runs, so keep it short and leave store purchases out of it.
class TutorialChainSettings final : public TutorialStageSettings, public IIDKeeper {
public:
    std::vector<MultiEnum> StartTriggers;
    std::vector<Ref<TutorialStepSettings>> Steps;
};

class TutorialsSettings final : public ModuleSettings {
public:
    /// When several could start, the earliest does.
    std::vector<Ref<TutorialChainSettings>> Chains;
};

}  // namespace Fernhollow
