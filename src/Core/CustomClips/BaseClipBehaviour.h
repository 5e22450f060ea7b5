#pragma once

#include "Engine/Animation/Timeline/Timeline.h"

namespace Fernhollow {

/// Turns a clip's frames into a start and a stop. Each is given the track's object, or null when that is missing,
/// destroyed or not a T.
template <class T>
class BaseClipBehaviour : public ClipBehaviour {
public:
    bool Playing() const { return _playing; }

    void ProcessFrame(const ClipFrame& frame, Object* bound) final {
        _playerData = Cast<T>(bound);
        const bool startsOver = frame.previousTime == 0 || frame.previousTime > frame.time;
        if (!startsOver) return;
        _playing = true;
        OnStart(frame, _playerData);
    }

    void WhenLeft(const ClipFrame& frame) final {
        if (std::exchange(_playing, false)) OnStop(frame, _playerData);
    }

protected:
    virtual void OnStart(const ClipFrame&, T*) {}
    virtual void OnStop(const ClipFrame&, T*) {}

private:
    bool _playing = false;
    Weak<T> _playerData;
};

}  // namespace Fernhollow
