/*
 * Finds objects of the current scene by path or by text, and works out whether a finger at a
 * screen point reaches them. A tap belongs to the nearest object, going up from the one hit, that
 * has an enabled pointer handler. `ObstacleAt` holds the main decision, comparing the renderer's
 * topmost graphic with the order and clipping in the shared draw list; `PointOn` and `Tappables`
 * build on it. `CoverAt` asks the reverse, which other control would take the tap, and `CoversOf`
 * gathers its answers.
 */
#include "tools/drive/Sight.h"

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/System/Device.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Selectable.h"

namespace Fernhollow::Drive {
namespace {

/// Where to try an object, as shares of its rectangle.
constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
/// Where to look for what covers an object: away from its edges, where soft shadows and rounded corners lie.
constexpr float InnerShares[] = {0.25f, 0.5f, 0.75f};

bool TakesTaps(const Component* component) {
    return component->Enabled() && (component->Is<IPointerClickHandler>() || component->Is<IPointerDownHandler>());
}

/// The object that a tap on this one goes to.
SceneObject* ControlOf(SceneObject* object) {
    while (object && std::ranges::none_of(object->Components(), TakesTaps)) object = object->Parent();
    // Null when nothing up to the root takes taps, and also for a null object, which `ObstacleAt`
    // passes when no graphic is hit.
    return object;
}

void CollectActive(SceneObject& object, std::vector<SceneObject*>& objects) {
    // Leaving here drops the whole subtree, so checking each object's own flag is enough: the walk
    // only gets to a child through active parents.
    if (!object.ActiveSelf()) return;
    objects.push_back(&object);
    for (SceneObject* child : object.Children()) CollectActive(*child, objects);
}

std::vector<SceneObject*> ActiveObjects() {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : Scenes::Current().Roots()) CollectActive(*root, objects);
    return objects;
}

/// On one line and without spaces at its ends, as a script can write it.
std::string Reading(const Label& label) {
    std::string text = label.Enabled() ? label.PlainText() : "";
    std::ranges::replace(text, '\n', ' ');
    // For a text of spaces alone the search gives `npos`, and adding 1 wraps it to 0, so
    // everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace

float Sight::PixelsPerUnit() {
    return Camera::Main().PixelsPerUnit();
}

Rect Sight::ScreenRectOf(const SceneObject& object) {
    const Rect world = object.WorldRect();
    return {Camera::Main().WorldToScreen(world.min), Camera::Main().WorldToScreen(world.max)};
}

std::string Sight::TextOf(const SceneObject& object) {
    std::string text;
    for (const Label* label : object.GetComponentsInChildren<Label>()) {
        const std::string reading = Reading(*label);
        // An empty reading adds no space: "Buy", "" and "5" give "Buy 5".
        text += text.empty() || reading.empty() ? reading : " " + reading;
    }
    return text;
}

std::vector<SceneObject*> Sight::Named(const std::string& pathEnd) {
    std::vector<SceneObject*> objects = ActiveObjects();
    // The slash put before both sides keeps names whole: "Shade" matches "UI/Shade" but not
    // "UI/NightShade", and a full path matches too.
    std::erase_if(objects, [&](SceneObject* object) { return !("/" + object->Path()).ends_with("/" + pathEnd); });
    return objects;
}

std::vector<SceneObject*> Sight::Saying(const std::string& text) {
    std::vector<SceneObject*> exact;
    std::vector<SceneObject*> partial;
    for (const Label* label : Scenes::Current().FindComponents<Label>()) {
        const std::string reading = Reading(*label);
        if (reading.find(text) != reading.npos) (reading == text ? exact : partial).push_back(&label->GetObject());
    }
    return exact.empty() ? partial : exact;
}

std::optional<Vec2> Sight::PointOn(SceneObject& object) {
    const Rect rect = ScreenRectOf(object);
    // Tries up to 25 points, the centre first, then the rest of the middle row before the other
    // rows.
    for (const float y : Shares) {
        for (const float x : Shares) {
            if (ObstacleAt(object, rect.PointAt({x, y})).empty()) return rect.PointAt({x, y});
        }
    }
    return {};
}

std::vector<Tappable> Sight::Tappables() {
    std::vector<Tappable> tappables;
    for (SceneObject* object : ActiveObjects()) {
        // Keeps only objects that take taps themselves, not those that leave them to a parent.
        if (ControlOf(object) != object) continue;
        if (const auto* control = object->GetComponent<Selectable>(); control && !control->IsUsable()) continue;
        if (const auto point = PointOn(*object)) tappables.push_back({object, *point});
    }
    return tappables;
}

std::vector<SceneObject*> Sight::CoversOf(SceneObject& object) {
    const Rect rect = ScreenRectOf(object);
    std::vector<SceneObject*> covers;
    for (const float y : InnerShares) {
        for (const float x : InnerShares) {
            SceneObject* cover = CoverAt(object, rect.PointAt({x, y}));
            if (cover && std::ranges::find(covers, cover) == covers.end()) covers.push_back(cover);
        }
    }
    return covers;
}

SceneObject* Sight::CoverAt(SceneObject& object, Vec2 point) {
    if (!IsInView(object, point)) return nullptr;
    Graphic* top = Renderer::Current().TopGraphicAt(point);
    SceneObject* cover = top ? ControlOf(&top->GetObject()) : nullptr;
    // A tap that lands on the object's own control, on something within the object or on something
    // that contains it is not taken by a stranger.
    if (!cover || cover == ControlOf(&object) || cover->IsInside(object) || object.IsInside(*cover)) return nullptr;
    return cover;
}

SceneObject* Sight::TopCanvas() {
    const auto depthOf = [](const Canvas* canvas) {
        return Depth{Depth::LayerNamed(canvas->SortingLayer()), canvas->SortingOrder()};
    };
    const Canvas* top = nullptr;
    for (const Canvas* canvas : Scenes::Current().FindComponents<Canvas>()) {
        // Nested canvases are passed over, as their root is another canvas. Among equal depths the
        // last one found wins.
        if (Canvas::RootOf(canvas->GetObject()) == canvas && (!top || depthOf(canvas) >= depthOf(top))) top = canvas;
    }
    return top ? &top->GetObject() : nullptr;
}

std::vector<DrawList::Entry>::const_iterator Sight::FirstDrawnOf(const SceneObject& object) {
    const auto& drawn = _drawList.Current();
    // The iterator points into the list that `Current()` returns, so callers compare it with that
    // list's end.
    return std::ranges::find_if(drawn, [&](const auto& entry) { return entry.graphic->GetObject().IsInside(object); });
}

bool Sight::IsInView(const SceneObject& object, Vec2 point) {
    if (!Rect{Vec2(0), Device::Current().ScreenSize()}.Contains(point)) return false;
    const auto own = FirstDrawnOf(object);
    // An object that draws nothing has no clip to test, so being on the screen is enough.
    return own == _drawList.Current().end() || own->state.clip.Contains({point, point});
}

std::string Sight::ObstacleAt(SceneObject& object, Vec2 point) {
    if (!Rect{Vec2(0), Device::Current().ScreenSize()}.Contains(point)) return "is off the screen";

    Graphic* top = Renderer::Current().TopGraphicAt(point);
    SceneObject* hit = top ? &top->GetObject() : nullptr;
    SceneObject* control = ControlOf(&object);
    const bool reachesControl = control && ControlOf(hit) == control;
    // A hit inside the object is enough unless the object is itself the control. Then the hit must
    // lead to it, since a button within a tappable panel would take the tap for itself.
    if (hit && hit->IsInside(object) && (reachesControl || control != &object)) return {};

    const auto& drawn = _drawList.Current();
    const auto own = FirstDrawnOf(object);
    // Checked before `reachesControl`, because the finger may hit another part of the same control
    // where this object is clipped away.
    if (own != drawn.end() && !own->state.clip.Contains({point, point})) return "is scrolled out of view";
    if (reachesControl) return {};

    // What is drawn earlier lies beneath: with the object's first graphic at index 7, a hit at 3
    // is behind it and a hit at 9 covers it. An object without graphics has no place in the order,
    // so there only a hit on something that contains it counts as behind.
    const bool isBehind = own == drawn.end() ? hit && object.IsInside(*hit)
                                             : std::ranges::find(drawn, top, &DrawList::Entry::graphic) < own;
    if (hit && !isBehind) return "is covered by " + hit->Path();
    // Nothing covers the object here, yet the tap does not get to its control. An object without a
    // control expects no taps, so that is no obstacle.
    return control ? "takes no taps now" : "";
}

}  // namespace Fernhollow::Drive
