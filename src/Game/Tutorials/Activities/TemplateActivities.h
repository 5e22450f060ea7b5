#pragma once

#include <vector>

#include "General/Tutorials/Activities/TutorialViewActivity.h"

namespace Fernhollow {

/// Adds decorations to the overlay that an earlier activity of the step has shown.
class AddTemplatesActivity final : public TutorialActivityBehaviour {
public:
    explicit AddTemplatesActivity(ITutorialViewController* overlay) : _overlay(overlay) {}

private:
    void Start() override;

    Weak<ITutorialViewController> _overlay;
};

class AddTemplatesActivitySettings final : public ActivitySettingsFor<AddTemplatesActivity> {
public:
    std::vector<Ref<SceneObject>> Templates;
};

/// Shows the overlay with pictures of its own, until the overlay's click.
class ShowTemplatesActivity final : public TutorialViewActivity {
public:
    using TutorialViewActivity::TutorialViewActivity;

private:
    void Start() override;
};

class ShowTemplatesActivitySettings final
    : public ActivitySettingsFor<ShowTemplatesActivity, TutorialViewActivitySettings> {
public:
    std::vector<Ref<SceneObject>> Templates;
};

}  // namespace Fernhollow
