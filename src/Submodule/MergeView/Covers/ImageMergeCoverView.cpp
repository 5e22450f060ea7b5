/*
 * Draws covers as interface images, with a level text and, for bubbles, a canvas of their own.
 * Each Init calls its base first, so the model and settings are stored before the derived step
 * reads them. OnFree takes the canvas away and resets the scale, so that the pooled view can serve
 * another kind of cover next.
 */
#include "Submodule/MergeView/Covers/ImageMergeCoverView.h"

#include "Core/Merge/Bubbles/MergeCoverBubbleBehaviour.h"
#include "Core/Merge/Covers/MergeCoverBaseSettings.h"
#include "Core/Merge/Covers/MergeCoverLevelBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

void ImageMergeCoverView::Init(EntityModel& coverModel) {
    MergeCoverView::Init(coverModel);
    _icon->SetSprite(coverModel.RandomIcon());
}

void ImageMergeCoverView::SetVisible(bool visible) {
    _icon->GetObject().SetActive(visible);
}

void BrambleImageMergeCoverView::OnFree() {
    ImageMergeCoverView::OnFree();
    // Without a canvas the cover was no bubble, and its scale was not changed here.
    if (!_canvas) return;
    std::exchange(_canvas, nullptr)->Remove();
    GetObject().SetScale(1);
}

void BrambleImageMergeCoverView::Init(EntityModel& coverModel) {
    ImageMergeCoverView::Init(coverModel);
    const auto* level = coverModel.GetSettings<MergeCoverLevelSettings>();
    // Written on every Init, empty text included, as a reused view may still hold the level of its
    // last cover.
    _text->SetText(level ? std::to_string(level->UnlockLevel) : "");

    if (const auto* bubble = coverModel.GetSettings<MergeCoverBubbleSettings>()) {
        _canvas = GetObject().AddComponent<Canvas>(_defaultLayer, Settings->order);
        GetObject().SetScale(bubble->imageScale);
    }
}

void BrambleImageMergeCoverView::SetFlyOver(bool fly) {
    // The other covers have no layer of their own to switch.
    if (_canvas) _canvas->SetSortingLayer(fly ? _dragLayer : _defaultLayer);
}

DESCRIBE(ImageMergeCoverView) {
    type.Field("_icon", &ImageMergeCoverView::_icon);
}

DESCRIBE(BrambleImageMergeCoverView) {
    type.Field("_text", &BrambleImageMergeCoverView::_text)
        .Field("_dragLayer", &BrambleImageMergeCoverView::_dragLayer)
        .Field("_defaultLayer", &BrambleImageMergeCoverView::_defaultLayer);
}

}  // namespace Fernhollow
