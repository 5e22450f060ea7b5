#pragma once

#include <optional>

#include "Engine/Object/Guarded.h"
#include "Engine/System/Maths/Math.h"
#include "Engine/Tween/Motion.h"

namespace Fernhollow::Engine {

/// The part of a `ValueMotion` that does not depend on the kind of value.
class ValueMotionBase : public Motion {
public:
    bool relative = false;

    virtual void SwapEnds() = 0;

protected:
    using Motion::Motion;
};

/// Carries a value from one end to the other. It is killed when reading or writing the value throws. It keeps the
/// two functions as they are, so that a new tween takes nothing from the heap beyond its pooled motion.
template <class T, class Read, class Write>
class ValueMotion final : public ValueMotionBase {
public:
    /// The start is read when the motion begins, unless it is fixed.
    ValueMotion(Read read, Write write, T end, float duration, bool fixedStart)
        : ValueMotionBase(duration),
          _read(std::move(read)),
          _write(std::move(write)),
          _end(end),
          _fixedStart(fixedStart) {}

    void SwapEnds() override {
        ReadStart();
        std::swap(*_start, _end);
        ShowStart();
    }

private:
    void Show(double progress, bool) override {
        const float blend = Eased(static_cast<float>(progress));
        const bool written = Guarded([&] {
            ReadStart();
            _write(blend == 1 ? _end : Lerp(*_start, _end, blend));
        });
        if (!written) Kill();
    }

    void ShowStart() override {
        if (_start || _fixedStart) Show(0, false);
    }

    void ReadStart() {
        if (_start) return;
        _start = _read();
        if (relative) _end = *_start + _end;
    }

    Read _read;
    Write _write;
    std::optional<T> _start;
    T _end;
    bool _fixedStart;
};

}  // namespace Fernhollow::Engine
