/*
 * Turns a template's layout fields into the values that a scene object takes. The DESCRIBE blocks
 * name the fields for the JSON reader and add short text forms, and ApplyTo then folds the margins
 * into size and position.
 */
#include "Engine/Assets/ObjectLayout.h"

#include <stdexcept>
#include <string_view>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

using Anchors = ObjectLayout::Anchors;
using Margin = ObjectLayout::Margin;
using Pivot = ObjectLayout::Pivot;
using Scale = ObjectLayout::Scale;

// The order is minX, minY, maxX, maxY, and y grows upwards, so "top" has y = 1. An axis whose two
// values differ is stretched.
constexpr std::pair<std::string_view, Anchors> NamedAnchors[] = {
    {"top-left", {0, 1, 0, 1}},       {"top", {0.5f, 1, 0.5f, 1}},          {"top-right", {1, 1, 1, 1}},
    {"left", {0, 0.5f, 0, 0.5f}},     {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
    {"bottom-left", {0, 0, 0, 0}},    {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},        {"stretch-top", {0, 1, 1, 1}},        {"stretch-middle", {0, 0.5f, 1, 0.5f}},
    {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},       {"stretch-center", {0.5f, 0, 0.5f, 1}},
    {"stretch-right", {1, 0, 1, 1}},
};

float Number(const std::string& text) {
    return Value::Parse(ValueTypeOf<float>(), text).To<float>();
}

/// These short forms are only ever read.
constexpr auto NoText = [](const auto&) { return std::string(); };

}  // namespace

// Names must match exactly; an unlisted one, such as "Top", throws.
Anchors Anchors::Named(const std::string& name) {
    for (const auto& [known, anchors] : NamedAnchors) {
        if (known == name) return anchors;
    }
    throw std::invalid_argument("'" + name + "' is not an anchor");
}

void ObjectLayout::ApplyTo(SceneObject& object) const {
    const Vec2 origin(pivot.x, pivot.y);
    // Holds 1 for a stretched axis and 0 for a fixed one, so multiplying by it drops the margins
    // of a fixed axis.
    const Vec2 stretched(anchor.minX != anchor.maxX, anchor.minY != anchor.maxY);
    const Vec2 lowMargin = Vec2(margin.left, margin.bottom) * stretched;
    const Vec2 highMargin = Vec2(margin.right, margin.top) * stretched;

    object.SetActive(active);
    object.SetAnchors({anchor.minX, anchor.minY}, {anchor.maxX, anchor.maxY});
    object.SetPivot(origin);
    // A fixed axis takes its size and a stretched one only its margins: left 10 and right 30 give
    // a width delta of -40.
    object.SetSizeDelta(size * (Vec2(1) - stretched) - lowMargin - highMargin);
    // Moves the pivot to where the margins leave it: with left 10, right 30 and pivot x 0.5, the
    // shift is 10 - 40 * 0.5 = -10.
    object.SetAnchoredPosition(pos + lowMargin - (lowMargin + highMargin) * origin);
    object.SetScale({scale.x, scale.y});
    object.SetRotation(rotation);
}

DESCRIBE(Anchors, "Fernhollow.Engine.LayoutAnchors") {
    type.Field("minX", &Anchors::minX).Field("minY", &Anchors::minY);
    type.Field("maxX", &Anchors::maxX).Field("maxY", &Anchors::maxY).Text(NoText, &Anchors::Named);
}

// A pivot borrows the anchor names and takes the lower corner: "top" gives (0.5, 1), and "stretch"
// gives (0, 0).
DESCRIBE(Pivot, "Fernhollow.Engine.LayoutPivot") {
    type.Field("x", &Pivot::x).Field("y", &Pivot::y).Text(NoText, [](const std::string& name) {
        const Anchors point = Anchors::Named(name);
        return Pivot{point.minX, point.minY};
    });
}

// A single number serves both axes, so the text "2" gives x = 2 and y = 2.
DESCRIBE(Scale, "Fernhollow.Engine.LayoutScale") {
    type.Field("x", &Scale::x).Field("y", &Scale::y);
    type.Text(NoText, [](const std::string& text) { return Scale{Number(text), Number(text)}; });
}

DESCRIBE(Margin, "Fernhollow.Engine.LayoutMargin") {
    type.Field("left", &Margin::left).Field("top", &Margin::top);
    type.Field("right", &Margin::right).Field("bottom", &Margin::bottom).Text(NoText, [](const std::string& text) {
        const float all = Number(text);
        return Margin{all, all, all, all};
    });
}

// A new field needs an entry here to be read and a line in ApplyTo to take effect.
DESCRIBE(ObjectLayout) {
    type.Field("active", &ObjectLayout::active)
        .Field("anchor", &ObjectLayout::anchor)
        .Field("pivot", &ObjectLayout::pivot)
        .Field("pos", &ObjectLayout::pos)
        .Field("size", &ObjectLayout::size)
        .Field("margin", &ObjectLayout::margin)
        .Field("scale", &ObjectLayout::scale)
        .Field("rotation", &ObjectLayout::rotation);
}

}  // namespace Fernhollow::Engine
