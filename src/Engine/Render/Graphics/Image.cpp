/*
 * Builds the quads of a sprite or a plain rectangle, whole or partly filled. BuildMesh picks a
 * layout by EffectiveType, and each layout hands its pieces to AddPiece as a place in the
 * rectangle and a share of the sprite from 0 to 1. AddPiece finds the texture coordinates, mirrors
 * the piece and passes it on to be filled.
 */
#include "Engine/Render/Graphics/Image.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

constexpr Rect WholeSprite{{0, 0}, {1, 1}};
// Bounds the number of quads when a small tile meets a large rectangle.
constexpr float MostTilesAcross = 128;

/// The part of the rectangle that a straight fill has reached; none for any other fill.
std::optional<Rect> FilledPart(const Rect& rect, FillMethod method, float amount) {
    switch (method) {
        case FillMethod::LeftToRight: return Rect{rect.min, rect.PointAt({amount, 1})};
        case FillMethod::RightToLeft: return Rect{rect.PointAt({1 - amount, 0}), rect.max};
        case FillMethod::BottomToTop: return Rect{rect.min, rect.PointAt({1, amount})};
        case FillMethod::TopToBottom: return Rect{rect.PointAt({0, 1 - amount}), rect.max};
        default: return std::nullopt;
    }
}

/// The factor, 1 at most, that makes a border fit in the room. Both axes share it, so that corners stay round.
float FitBorder(Vec2 border, Vec2 room) {
    float factor = 1;
    for (int axis : {0, 1}) {
        // A border of 40 in a room of 20 gives 0.5, for both axes.
        if (border[axis] > room[axis]) factor = std::min(factor, room[axis] / border[axis]);
    }
    return factor;
}

// The four points carry the column lines in x and the row lines in y, so column and row run from 0
// to 2.
Rect Cell(const std::array<Vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

void Image::SetSprite(Sprite* sprite) {
    if (Change(_sprite, sprite) && IsActiveAndEnabled()) OnPreferredSizeChanged()(*this);
}

void Image::SetNativeSize() {
    if (_sprite) GetObject().SetSize(_sprite->size);
}

ImageType Image::EffectiveType() const {
    if (_type != ImageType::Automatic) return _type;
    // Reads the sprite, so with Automatic there has to be one; PreferredSize and BuildMesh check
    // that first. Preserving the aspect rules out slicing, even for a sprite with a border.
    return _sprite->border == Insets() || _preserveAspect ? ImageType::Simple : ImageType::Sliced;
}

Vec2 Image::PreferredSize() const {
    if (!_sprite || EffectiveType() == ImageType::Simple) return NativeSize();
    // The other types can stretch, repeat or crop the middle, so they ask for no more than their
    // borders.
    return (_sprite->border.BottomLeft() + _sprite->border.TopRight()) * _borderScale;
}

void Image::BuildMesh(Mesh& mesh) {
    const Rect rect = GetObject().LocalRect();
    mesh.blend = _blend;
    if (rect.IsEmpty()) return;
    if (!_sprite) return AddFilled(mesh, nullptr, Mesh::MakeQuad(rect, {}), rect, _fill, _fillAmount);

    switch (EffectiveType()) {
        case ImageType::Sliced: return BuildSliced(mesh, rect);
        case ImageType::Tiled: return BuildTiled(mesh, rect);
        case ImageType::Cover: return BuildCover(mesh, rect);
        default: return BuildSimple(mesh, rect);
    }
}

void Image::BuildSimple(Mesh& mesh, Rect rect) const {
    if (_preserveAspect) {
        const Vec2 room = rect.Size() / _sprite->size;
        // The smaller factor fits the whole sprite in. A 50 by 50 sprite in 200 by 100 has room
        // for 4 and 2, so it becomes 100 by 100, and a pivot of 0.5 leaves 50 free on each side.
        const Vec2 size = _sprite->size * std::min(room.x, room.y);
        rect.min += (rect.Size() - size) * GetObject().Pivot();
        rect.max = rect.min + size;
    }
    // The reduced rectangle is also the whole, so fill and mirroring are measured from the visible
    // picture.
    AddPiece(mesh, rect, WholeSprite, rect, _fill);
}

void Image::BuildCover(Mesh& mesh, const Rect& rect) const {
    const Vec2 room = rect.Size() / _sprite->size;
    // The larger factor covers the rectangle, and the rest is cropped. A 50 by 50 sprite in 200 by
    // 100 shows its full width and half its height, from 0.25 to 0.75 with a pivot of 0.5.
    const Vec2 shown = room / std::max(room.x, room.y);
    const Vec2 start = (Vec2(1) - shown) * GetObject().Pivot();
    AddPiece(mesh, rect, {start, start + shown}, rect, _fill);
}

void Image::BuildSliced(Mesh& mesh, Rect rect) const {
    const Vec2 low = _sprite->border.BottomLeft();
    const Vec2 high = _sprite->border.TopRight();
    // Measured on the full rectangle, before the fill shortens it, so that the borders do not
    // shrink across the bar as the amount falls.
    Vec2 scale(_borderScale * FitBorder((low + high) * _borderScale, rect.Size()));

    const std::optional<Rect> filled = FilledPart(rect, _fill, _fillAmount);
    // A straight fill shortens the rectangle itself, so the far border moves along with the fill
    // instead of being cut off.
    rect = filled.value_or(rect);
    if (rect.IsEmpty()) return;
    // A bar that is shorter than its two ends squeezes them, and keeps its thickness.
    scale = glm::min(scale, rect.Size() / glm::max(low + high, 1.0f));

    const std::array places{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array shares{Vec2(0), low / _sprite->size, Vec2(1) - high / _sprite->size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A straight fill is already in the rectangle and must not be applied twice. Other
            // fills cut each piece against the whole.
            AddPiece(mesh, Cell(places, column, row), Cell(shares, column, row), rect,
                     filled ? FillMethod::None : _fill);
        }
    }
}

void Image::BuildTiled(Mesh& mesh, const Rect& rect) const {
    const Vec2 tile = glm::max(_sprite->size * _borderScale, rect.Size() / MostTilesAcross);
    // Rounded up, so that a last, partial tile closes the gap: 100 across with tiles of 40 takes
    // 3.
    const Vec2Int count = glm::ceil(rect.Size() / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect piece =
                rect.Intersection({rect.min + tile * Vec2(column, row), rect.min + tile * Vec2(column + 1, row + 1)});
            // A cut tile shows only its matching share: the last 20 of a tile of 40 is the
            // sprite's first half.
            AddPiece(mesh, piece, {Vec2(0), piece.Size() / tile}, rect, _fill);
        }
    }
}

void Image::AddPiece(Mesh& mesh, const Rect& piece, const Rect& share, const Rect& whole, FillMethod fill) const {
    // Happens for the border cells of a sprite that has no border on that side.
    if (piece.IsEmpty()) return;
    const Rect uv = _sprite->Uv();
    Quad quad = Mesh::MakeQuad(piece, {uv.PointAt(share.min), uv.PointAt(share.max)});
    for (Vertex& corner : quad) {
        // Reflects in the middle of the whole, not of the piece, so that all pieces flip together:
        // in 0 to 100, 10 becomes 90. It comes before the fill, so the fill keeps its direction.
        if (_mirrorX) corner.position.x = whole.min.x + whole.max.x - corner.position.x;
        if (_mirrorY) corner.position.y = whole.min.y + whole.max.y - corner.position.y;
    }
    Texture* texture = _greyscale && _sprite->texture ? &_sprite->texture->Greyscale() : _sprite->texture.Get();
    AddFilled(mesh, texture, quad, whole, fill, _fillAmount);
}

DESCRIBE(ImageType) {
    using enum ImageType;
    type.Value("Automatic", Automatic)
        .Value("Simple", Simple)
        .Value("Sliced", Sliced)
        .Value("Tiled", Tiled)
        .Value("Cover", Cover);
}

DESCRIBE(Image) {
    type.Property("sprite", &Image::GetSprite, &Image::SetSprite).Stored();
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount).Stored();
    type.Property("mirrorX", &Image::MirrorX, &Image::SetMirrorX).Stored();
    type.Property("mirrorY", &Image::MirrorY, &Image::SetMirrorY).Stored();
    type.Property("greyscale", &Image::Greyscale, &Image::SetGreyscale).Stored();
    type.Field("type", &Image::_type)
        .Field("fill", &Image::_fill)
        .Field("blend", &Image::_blend)
        .Field("borderScale", &Image::_borderScale)
        .Field("preserveAspect", &Image::_preserveAspect);
}

}  // namespace Fernhollow::Engine
