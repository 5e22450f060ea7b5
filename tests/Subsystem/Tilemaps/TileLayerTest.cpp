/*
 * Checks how a layer of filled and empty cells turns into tiles. A cell covers two by two tiles
 * and the drawing reaches one tile beyond the layer, so three cells across need eight tiles. The
 * expected tiles come straight from the preset's sheet.
 */
#include "Engine/Render/Graphics/Tilemap.h"
#include "Subsystem/Tilemaps/TileBuilderUtils.h"
#include "Subsystem/Tilemaps/TileLayer.h"
#include "Subsystem/Tilemaps/TilePreset.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

namespace {

class TileLayerTest : public EngineTest {
protected:
    TileLayer& MakeLayer(int width, int height) {
        MountGameContent();
        _preset = AssetLibrary::Current().Load<TilePreset>("tiles/field");
        SceneObject& object = Spawn("components: { Tilemap: {}, TileLayer: { _tilemap: . } }");
        _tilemap = object.GetComponent<Tilemap>();
        auto& layer = *object.GetComponent<TileLayer>();
        layer.Init(*_preset, width, height);
        return layer;
    }

    Weak<TilePreset> _preset;
    Weak<Tilemap> _tilemap;
};

TEST_F(TileLayerTest, ARingOfCellsIsDrawnAsTheSheetItself) {
    TileLayer& layer = MakeLayer(3, 3);
    // Cells are filled row by row, and number 4, the middle one at (1, 1), stays empty to make the
    // ring.
    for (int i = 0; i < 9; ++i) layer.Set(i % 3, i / 3, i != 4);
    EXPECT_EQ(TileBuilderUtils::GetCellMask(layer, 1, 1), 11);
    EXPECT_EQ(TileBuilderUtils::GetCellMask(layer, 2, 2), 13);

    // The sheet has each straight edge twice, and only the first is used.
    const auto used = [](int along, int across) {
        // On the two outer lines of each side, places 4 and 5 along the edge repeat 2 and 3, so 5
        // is looked up as 3.
        return (across < 2 || across > 5) && along / 2 == 2 ? along - 2 : along;
    };
    for (int column = 0; column < 8; ++column) {
        for (int row = 0; row < 8; ++row) {
            // Sheet rows run down and tile rows run up, so row 0 is tile row 6 and row 7 is -1.
            EXPECT_EQ(_tilemap->GetTile({column - 1, 6 - row}),
                      _preset->Presets[used(column, row)][used(row, column)].Get())
                << column << "," << row;
        }
    }
}

TEST_F(TileLayerTest, ClearedCellsAndPositionsOutsideDrawNothing) {
    TileLayer& layer = MakeLayer(1, 1);
    layer.Set(0, 0, true);
    layer.Set(0, 0, false);
    // Lies outside the one-cell layer, which ignores it, while the bare grid below throws.
    layer.Set(1, 0, true);
    for (int i = 0; i < 36; ++i) EXPECT_EQ(_tilemap->GetTile({i % 6 - 1, i / 6 - 1}), nullptr);
    EXPECT_THROW(Grid2D<bool>(1, 1, false).Get(1, 0), std::out_of_range);
}

TEST_F(TileLayerTest, TheGamesRulesAreThoseOfARing) {
    MountGameContent();
    const auto made = New<TileRulesPreset>();
    made->CreateDonutRules();
    EXPECT_EQ(TileRulesPreset::Instance().rules.At(RuleType::Donut), made->rules.At(RuleType::Donut));
}

}  // namespace

}  // namespace Fernhollow
