/*
 * Collects the roots of changed layouts and rebuilds them in the layout phase or on a flush.
 * `MarkDirty` climbs from an object to the root of its groups and queues that; `RebuildDirty`
 * takes the outermost root, then measures and arranges its tree, first horizontally and then
 * vertically. Roots marked meanwhile join the queue and are handled by the same loop.
 * `_rebuilding` keeps a rebuild from starting another inside itself.
 */
#include "Engine/Widgets/Layout/Layout.h"

#include "Engine/Object/Console.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphic.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Runtime.h"
#include "Engine/Widgets/Layout/LayoutElement.h"
#include "Engine/Widgets/Layout/LayoutGroup.h"

namespace Fernhollow::Engine {
namespace {

/// Far more than a frame needs: only layouts that keep unsettling each other get here.
constexpr int MaxRebuilds = 10'000;

template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

/// The outermost of the unbroken line of groups that the object is in, or the object itself.
SceneObject& RootOf(SceneObject& object) {
    SceneObject* parent = object.Parent();
    return parent && EnabledOn<LayoutGroup>(*parent) ? RootOf(*parent) : object;
}

// Counts the object and all its ancestors, so an object without a parent has depth 1.
int DepthOf(const SceneObject* object) {
    return object ? 1 + DepthOf(object->Parent()) : 0;
}

/// The components are walked by index, since their callbacks may add to them.
void Run(const SceneObject& object, void (LayoutComponent::*pass)(Axis), Axis axis) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* component = object.Components()[i]->As<LayoutComponent>();
        if (component && component->Enabled()) (component->*pass)(axis);
    }
}

// Stops where there is no enabled group, as the objects below have roots of their own. A child
// that ignores layout is still walked, since `RootOf` climbs through its parent too.
void ForEachLaidOutChild(const SceneObject& object, void (*pass)(const SceneObject&, Axis), Axis axis) {
    if (!EnabledOn<LayoutGroup>(object)) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) pass(object.Child(i), axis);
    }
}

// Children go first, because a group adds up their sizes; `Fit` follows `Measure`, because it
// reads the group's new total.
void MeasureTree(const SceneObject& object, Axis axis) {
    ForEachLaidOutChild(object, MeasureTree, axis);
    Run(object, &LayoutComponent::Measure, axis);
    Run(object, &LayoutComponent::Fit, axis);
}

// The parent goes first, since it may resize the children, which then arrange their own within the
// new length.
void ArrangeTree(const SceneObject& object, Axis axis) {
    Run(object, &LayoutComponent::Arrange, axis);
    ForEachLaidOutChild(object, ArrangeTree, axis);
}

LayoutSize ContentSizeOf(const SceneObject& object, Axis axis) {
    if (const auto* group = EnabledOn<LayoutGroup>(object)) return group->TotalSize(axis);
    auto* graphic = EnabledOn<Graphic>(object);
    if (!graphic) return {};
    // The height is asked for at the current width, which the horizontal pass has already settled.
    return {.preferred =
                axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight(object.Size().x)};
}

}  // namespace

Layout& Layout::Current() {
    return PerRun<Layout>();
}

Layout::Layout() {
    Runtime::On(Phase::Layout).Add(this, &Layout::RebuildDirty);
    Graphic::OnPreferredSizeChanged().Add(this, [](Graphic& graphic) {
        SceneObject& object = graphic.GetObject();
        // A graphic that is in no group and has no layout component has nothing to lay out.
        if (&RootOf(object) != &object || object.GetComponent<LayoutComponent>()) MarkDirty(object);
    });
}

void Layout::MarkDirty(SceneObject& object) {
    // Layout components mark themselves again when they are enabled, so an inactive object can be
    // skipped.
    if (!object.ActiveInHierarchy()) return;
    Layout& layout = Current();
    SceneObject& root = RootOf(object);
    // What a rebuild does to its own objects is no reason for another.
    if (&root != layout._rebuilding && !Contains(layout._dirty, &root)) layout._dirty.emplace_back(root);
}

void Layout::RebuildNow(SceneObject& object) {
    MarkDirty(object);
    Flush();
}

void Layout::Flush() {
    Current().RebuildDirty();
}

LayoutSize Layout::SizeOf(const SceneObject& object, Axis axis) {
    LayoutSize size = ContentSizeOf(object, axis);
    if (const auto* element = EnabledOn<LayoutElement>(object)) size = element->Overrule(size, axis);
    // A minimum of 50 with a preferred length of 30 yields 50 for both, so callers may rely on
    // preferred never being below min.
    size.preferred = std::max(size.min, size.preferred);
    return size;
}

void Layout::RebuildDirty() {
    if (_rebuilding) return;
    for (int count = 0; count < MaxRebuilds; ++count) {
        SceneObject* root = TakeOutermost();
        if (!root) return;
        _rebuilding = root;
        Guarded([root] {
            for (const Axis axis : BothAxes) {
                MeasureTree(*root, axis);
                ArrangeTree(*root, axis);
            }
        });
        _rebuilding = nullptr;
    }
    Console::Error("The layout does not come to rest");
    // Dropped, so that the next frame does not take up the same endless round.
    _dirty.clear();
}

// Outer roots come first, because laying them out may resize inner objects and mark those again.
SceneObject* Layout::TakeOutermost() {
    std::erase(_dirty, nullptr);
    if (_dirty.empty()) return nullptr;
    SceneObject* outermost = *std::ranges::min_element(_dirty, {}, DepthOf);
    RemoveFirst(_dirty, outermost);
    // Looked up again, since groups may have been enabled or objects moved after the mark was
    // made.
    return &RootOf(*outermost);
}

DESCRIBE(Axis) {
    type.Value("Horizontal", Axis::Horizontal).Value("Vertical", Axis::Vertical);
}

}  // namespace Fernhollow::Engine
