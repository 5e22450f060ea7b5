/*
 * Records where the object has been and draws a ribbon through those marks. LateUpdate drops old
 * marks and adds new ones, and BuildMesh turns each mark's age into width and colour. Clear also
 * forgets the last position, so that no band stretches from the old place to the new one.
 */
#include "Engine/Render/Effects/Trail.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Time.h"

namespace Fernhollow::Engine {

void Trail::Clear() {
    _marks.clear();
    _lastMarked.reset();
    SetMeshDirty();
}

void Trail::LateUpdate() {
    // Marks age even while the object rests. Asking before the removal also rebuilds the mesh when
    // the last mark goes.
    if (!_marks.empty()) SetMeshDirty();
    const float now = Time::Now();
    std::erase_if(_marks, [&](const Mark& mark) { return now - mark.time >= time; });

    const Vec2 head = GetObject().Position();
    if (!_lastMarked) _lastMarked = head;
    // Slow movement adds up, as _lastMarked stays put: at 3 units a frame and a minDistance of 8,
    // the third frame marks.
    if (glm::distance(head, *_lastMarked) < minDistance) return;
    // A ribbon needs a second point, so a new band begins at the last known position, dated one
    // frame back.
    if (_marks.empty()) _marks.push_back({*_lastMarked, now - Time::Delta()});
    _marks.push_back({head, now});
    _lastMarked = head;
    SetMeshDirty();
}

void Trail::BuildMesh(Mesh& mesh) {
    _ribbon.clear();
    for (const Mark& mark : _marks) {
        const float age = InverseLerp(0, time, Time::Now() - mark.time);
        _ribbon.push_back({mark.position, width * widthOverLife.Evaluate(age), colorOverLife.Evaluate(age)});
    }
    mesh.inWorldSpace = true;
    mesh.blend = blend;
    AddRibbon(mesh, _ribbon, sprite, width / 6);
}

DESCRIBE(Trail) {
    type.Field("time", &Trail::time)
        .Field("width", &Trail::width)
        .Field("minDistance", &Trail::minDistance)
        .Field("widthOverLife", &Trail::widthOverLife)
        .Field("colorOverLife", &Trail::colorOverLife)
        .Field("sprite", &Trail::sprite)
        .Field("blend", &Trail::blend);
}

}  // namespace Fernhollow::Engine
