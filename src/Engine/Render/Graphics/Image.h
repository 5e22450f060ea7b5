#pragma once

#include "Engine/Render/Graphic.h"
#include "Engine/Render/Graphics/ImageFill.h"

namespace Fernhollow::Engine {

enum class ImageType {
    /// Sliced when the sprite has a border, otherwise simple.
    Automatic,
    Simple,
    /// The border keeps its size. With a straight fill the whole frame grows, so a bar keeps its round ends.
    Sliced,
    Tiled,
    /// Fills the rectangle in its own proportions and loses what sticks out, as a background should.
    Cover,
};

/// A sprite drawn in its object's rectangle; without a sprite, a flat colour. Every type can be partly filled.
class Image : public Graphic {
public:
    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite);
    void SetType(ImageType type) { Change(_type, type); }

    void SetFill(FillMethod fill) { Change(_fill, fill); }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1; NaN gives 0.
    void SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }

    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }
    bool MirrorX() const { return _mirrorX; }
    void SetMirrorX(bool mirror) { Change(_mirrorX, mirror); }
    bool MirrorY() const { return _mirrorY; }
    void SetMirrorY(bool mirror) { Change(_mirrorY, mirror); }
    bool Greyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale) { Change(_greyscale, greyscale); }

    /// The sprite's own size; zero without one.
    Vec2 NativeSize() const { return _sprite ? _sprite->size : Vec2(0); }
    /// Gives the object the sprite's own size, if there is a sprite.
    void SetNativeSize();

    /// The native size; for an image that is made to stretch, only that of its border.
    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight(float) override { return PreferredSize().y; }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    friend Description<Image>;

    ImageType EffectiveType() const;
    Vec2 PreferredSize() const;
    void BuildSimple(Mesh& mesh, Rect rect) const;
    void BuildCover(Mesh& mesh, const Rect& rect) const;
    void BuildSliced(Mesh& mesh, Rect rect) const;
    void BuildTiled(Mesh& mesh, const Rect& rect) const;
    /// Adds the `share` of the sprite (0..1, y up) at `piece`, mirrored within and filled across `whole`.
    void AddPiece(Mesh& mesh, const Rect& piece, const Rect& share, const Rect& whole, FillMethod fill) const;

    Ref<Sprite> _sprite;
    ImageType _type = ImageType::Automatic;
    FillMethod _fill = FillMethod::None;
    BlendMode _blend = BlendMode::Normal;
    float _fillAmount = 1;
    /// Scales the border of a sliced image and the tiles of a tiled one.
    float _borderScale = 1;
    bool _preserveAspect = false;
    bool _mirrorX = false;
    bool _mirrorY = false;
    bool _greyscale = false;
};

}  // namespace Fernhollow::Engine
