#pragma once

#include <vector>

#include "Engine/Tween/Motion.h"

namespace Fernhollow::Engine {

/// The state behind a `Sequence`. A callback in it is an empty sequence that completes when it is passed.
class SequenceMotion final : public Motion {
public:
    SequenceMotion() : Motion(0) {}

    void Insert(float time, Motion& motion);
    void AppendInterval(float seconds);
    float LatestStart() const { return _latestStart; }

private:
    struct Step {
        Ref<Motion> motion;
        double start;
        double end;
        bool reached = false;

        void Seek(double time, bool notify) const;
    };

    void Show(double progress, bool notify) override;
    void ShowStart() override;
    void WhenKilled() override;
    bool IsOrphaned() const override;

    void MoveForwards(bool notify);
    void MoveBackwards();

    /// By start, and then in the order of insertion. Pooled like the motions themselves.
    std::vector<Step, PoolAllocator<Step>> _steps;
    double _shown = 0;
    float _latestStart = 0;
};

}  // namespace Fernhollow::Engine
