#pragma once

#include "Engine/Async/Wait.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow {

/// To be awaited: lets a frame pass, for the content to be laid out, and then scrolls the view to its top.
class ScrollToTopOnNextFrame final : public Wait {
public:
    explicit ScrollToTopOnNextFrame(ScrollView& scrollRect) : _scrollRect(scrollRect) {}

    bool IsOver() override {
        if (_scrollRect) _scrollRect->SetNormalizedPosition({0, 1});
        return true;
    }

private:
    Weak<ScrollView> _scrollRect;
};

}  // namespace Fernhollow
