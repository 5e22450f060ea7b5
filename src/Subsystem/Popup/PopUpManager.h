#pragma once

#include "Architecture/Patterns/SingletonAsset.h"
#include "Subsystem/Popup/IMessageWidget.h"

namespace Fernhollow::Engine {
class SceneObject;
}

namespace Fernhollow {

class PopUpSettings final : public SingletonAsset<PopUpSettings> {
public:
    Ref<SceneObject> messageTemplate;
    /// In seconds.
    float msgLifetime = 1;
};

/// Shows one short message at a time near a point of the world, such as "Need Space" over a full board.
class PopUpManager final : public virtual Object {
public:
    /// Dropped while another toast is playing. Throws when there is no widget.
    void CreateMessage(const std::string& term, Vec2 worldPos);
    void SetDependency(IMessageWidget& widget) { _view = widget; }

private:
    const PopUpSettings& _settings = PopUpSettings::Instance();
    Weak<IMessageWidget> _view;
    bool _isPlaying = false;
};

}  // namespace Fernhollow
