#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

namespace Fernhollow {

/// Moves the map to a building, and leaves its window closed.
class FocusOnBuildingActivity final : public TutorialActivityBehaviour {
private:
    void Start() override;
};

class FocusOnBuildingActivitySettings final : public ActivitySettingsFor<FocusOnBuildingActivity> {
public:
    IDBinding BuildingID;
};

}  // namespace Fernhollow
