#pragma once

#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow {

/// A scroll view that follows the finger only when its template says so.
class CustomScrollRect final : public ScrollView {
public:
    void OnDrag(const PointerEvent& event) override;

private:
    friend Description<CustomScrollRect>;

    bool _dragging = false;
};

}  // namespace Fernhollow
