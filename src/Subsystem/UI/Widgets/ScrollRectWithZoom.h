#pragma once

#include <algorithm>

#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow {

/// A scroll view whose content can be pinched larger and smaller, within its limits. Whether the content still covers
/// the viewport at the smallest scale is for the screen that sets the limits.
class ScrollRectWithZoom final : public ScrollView {
public:
    /// Clamped to the limits. The content is not moved.
    void SetScale(float scale);
    /// The scale kept to the limits. Unlike `std::clamp`, it stays defined while a screen moves one limit past the
    /// other.
    float Limited(float scale) const { return std::min(std::max(scale, minScale), maxScale); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    float minScale = 0.4f;
    float maxScale = 1.7f;
    /// The share of the fingers' movement that the content follows during a pinch.
    float moveSpeed = 0.5f;

private:
    void ChangeScale(float factor);

    /// Between the fingers at the last event; 0 unless there were two.
    float _initialDistance = 0;
    bool _isDragging = false;
};

}  // namespace Fernhollow
