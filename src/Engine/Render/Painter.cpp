#include "Engine/Render/Painter.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {
namespace {

/// Up to this scale the half-size pages are used: they load faster, and shimmer less than full ones drawn so small.
constexpr float HalfSizeLimit = 0.6f;

}  // namespace

bool Painter::IsStale(Vec2Int windowSize) const {
    return _revision != SceneRevision::Current() || _windowSize != windowSize;
}

void Painter::Paint(Vec2Int windowSize) {
    _revision = SceneRevision::Current();
    _windowSize = windowSize;
    _textures.Tidy(Device::Current().ScreenSize().x <= ReferenceScreen.x * HalfSizeLimit);

    _device.Clear(windowSize, ToColor32(Camera::Main().Background()));
    for (const Batch& batch : Renderer::Current().BuildBatches(windowSize)) {
        IDeviceTexture* texture = batch.texture ? _textures.Prepare(*batch.texture) : nullptr;
        if (texture || !batch.texture) _device.DrawQuads(texture, batch.blend, batch.vertices);
    }
}

}  // namespace Fernhollow::Engine
