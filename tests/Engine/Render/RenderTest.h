/*
 * Gives render tests two ready sprites and the means to measure what the renderer makes of them.
 * The constructor files the sprites under "art/", SpriteNamed fetches them by their short key, and
 * Batches returns the geometry for a 1080 x 1920 screen. Area and ExpectBox then measure the
 * vertices of a batch.
 */
#pragma once

#include "Engine/Render/Renderer.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

/// Two sprites on two pages: "a" is 100 x 100 with a border of 20, and "b" is 100 x 50 with none.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        AddSprite("a", {100, 100}).border = {20, 20, 20, 20};
        AddSprite("b", {100, 50});
    }

    static Sprite& SpriteNamed(const std::string& key) { return AssetLibrary::Current().Load<Sprite>(key); }
    static std::span<const Batch> Batches() { return Renderer::Current().BuildBatches({1080, 1920}); }

    // Adds up quads of four vertices in order around the edge, each as half the cross product of
    // its diagonals. A 4 x 3 quad has diagonals (4, 3) and (-4, 3): |12 + 12| / 2 = 12. The
    // absolute value makes the winding irrelevant.
    static float Area(std::span<const Vertex> vertices) {
        float total = 0;
        for (size_t i = 0; i < vertices.size(); i += 4) {
            const Vec2 one = vertices[i + 2].position - vertices[i].position;
            const Vec2 other = vertices[i + 3].position - vertices[i + 1].position;
            total += std::abs(one.x * other.y - one.y * other.x) / 2;
        }
        return total;
    }

    // Compares the bounding box of one vertex member, the position unless told otherwise, so
    // texture coordinates can be checked the same way.
    static void ExpectBox(std::span<const Vertex> vertices, const Rect& expected,
                          Vec2 Vertex::* of = &Vertex::position) {
        Bounds box;
        for (const Vertex& vertex : vertices) box.Add(vertex.*of);
        EXPECT_LT(glm::distance(box.min, expected.min) + glm::distance(box.max, expected.max), 0.01f)
            << box.min.x << ", " << box.min.y << " to " << box.max.x << ", " << box.max.y;
    }

private:
    static Sprite& AddSprite(const std::string& key, Vec2Int size) {
        const auto sprite = New<Sprite>();
        sprite->texture = New<Texture>(size);
        // Covers the whole page, so the texture coordinates of an uncut sprite run from 0 to 1.
        sprite->rect = {0, 0, size.x, size.y};
        sprite->size = size;
        AssetLibrary::Current().Add("art/" + key, *sprite);
        return *sprite;
    }
};

}  // namespace Fernhollow
