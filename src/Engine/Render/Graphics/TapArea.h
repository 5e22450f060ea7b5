#pragma once

#include "Engine/Render/Graphic.h"

namespace Fernhollow::Engine {

/// A rectangle that can be hit and draws nothing.
class TapArea : public Graphic {
private:
    void BuildMesh(Mesh&) override {}
};

}  // namespace Fernhollow::Engine
