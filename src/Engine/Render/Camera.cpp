/*
 * Works out the scale and place of the world on the screen, and picks the camera to draw through
 * from those that are enabled. The view and both conversions rest on the pixels in a unit.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Device.h"

namespace Fernhollow::Engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
    Ref<Camera> fallback = New<Camera>();
};

Vec2 ScreenSize() {
    // At least one pixel each way keeps the scale above zero, as the view divides by it.
    return glm::max(Device::Current().ScreenSize(), 1);
}

}  // namespace

Camera& Camera::Main() {
    const Cameras& cameras = PerRun<Cameras>();
    // The fallback is created without an object, so its view must centre on the origin instead of
    // asking for a position.
    cameras.fallback->_isPlaced = false;
    return cameras.enabled.empty() ? *cameras.fallback : *cameras.enabled.back();
}

float Camera::PixelsPerUnit() const {
    // The smaller ratio wins, so the whole reference fits: 1080 by 2400 pixels give 1 and 1.25,
    // hence 1 pixel to a unit and a view 2400 units high by default.
    const Vec2 scale = ScreenSize() / ReferenceScreen;
    return std::min(scale.x, scale.y) * (ReferenceScreen.y / 2 / _orthographicSize);
}

Rect Camera::View() const {
    return Rect::Around(_isPlaced ? GetObject().Position() : Vec2(0), ScreenSize() / PixelsPerUnit());
}

Affine Camera::WorldToScreen() const {
    const float scale = PixelsPerUnit();
    return {{scale, 0}, {0, scale}, -View().min * scale};
}

void Camera::WhenEnabled() {
    PerRun<Cameras>().enabled.emplace_back(this);
}

void Camera::WhenDisabled() {
    RemoveFirst(PerRun<Cameras>().enabled, this);
}

DESCRIBE(Camera) {
    type.Field("orthographicSize", &Camera::_orthographicSize).Field("background", &Camera::_background);
}

}  // namespace Fernhollow::Engine
