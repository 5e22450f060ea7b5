#pragma once

#include "Submodule/MergeView/Covers/MergeCoverView.h"

namespace Fernhollow {

namespace Engine {
class Canvas;
class Image;
class Label;
}  // namespace Engine

/// A cover drawn as part of the interface. It is lifted along with its item.
class ImageMergeCoverView : public MergeCoverView {
public:
    void Init(EntityModel& coverModel) override;
    void SetVisible(bool visible) override;
    void SetFlyOver(bool) override {}

private:
    friend Description<ImageMergeCoverView>;

    Weak<Image> _icon;
};

/// The game's own cover view: a level cover shows its level, and a bubble floats above the neighbouring cells.
class BrambleImageMergeCoverView final : public ImageMergeCoverView {
public:
    void OnFree() override;

    void Init(EntityModel& coverModel) override;
    void SetFlyOver(bool fly) override;

private:
    friend Description<BrambleImageMergeCoverView>;

    Weak<Label> _text;
    std::string _dragLayer;
    std::string _defaultLayer;
    Weak<Canvas> _canvas;
};

}  // namespace Fernhollow
