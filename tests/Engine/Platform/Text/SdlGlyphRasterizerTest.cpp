/*
 * Rasterizes letters from the program's own fonts and checks their measures, kerning and fallback,
 * then follows an inline sprite through a label. Sizes are compared with a tolerance of a pixel,
 * because bitmaps have whole pixels.
 */
#include "Engine/Platform/Text/SdlGlyphRasterizer.h"
#include "Engine/System/Application.h"
#include "Engine/Text/Glyphs/Typeface.h"
#include "Engine/Text/Label.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

class SdlGlyphRasterizerTest : public EngineTest {
protected:
    SdlGlyphRasterizer _fonts{Application::ProgramFolder() / "content/fonts"};
};

TEST_F(SdlGlyphRasterizerTest, CapitalsStandOnTheBaselineAndOutlinesSurroundEveryLetterEvenly) {
    const GlyphImage capital = _fonts.Rasterize({'H', true}, 100, 0);
    // The offset's y is the top edge above the baseline. Taking away the bitmap's height gives the
    // bottom edge, which is 0 for a letter that stands on the baseline.
    EXPECT_NEAR(capital.offset.y, Typeface::CapitalHeight * 100, 1);
    EXPECT_NEAR(capital.offset.y - capital.bitmap.size.y, 0, 1);

    for (const char32_t code : std::u32string_view(U"HjÅẤЖ")) {
        const GlyphImage fill = _fonts.Rasterize({code, true}, 100, 0);
        const GlyphImage outline = _fonts.Rasterize({code, true}, 100, 6);
        // An outline of 6 moves the left and top edges out by 6 and widens the bitmap by 6 + 6 =
        // 12.
        EXPECT_NEAR(fill.offset.x - outline.offset.x, 6, 1) << int(code);
        EXPECT_NEAR(outline.offset.y - fill.offset.y, 6, 1) << int(code);
        EXPECT_NEAR(outline.bitmap.size.x - fill.bitmap.size.x, 12, 1) << int(code);
    }
}

TEST_F(SdlGlyphRasterizerTest, KernsAndFallsBackForCyrillic) {
    EXPECT_LT(_fonts.Kerning({'A', true}, {'V', true}), -0.01f);
    EXPECT_NEAR(_fonts.Kerning({'H', true}, {'H', true}), 0, 0.005f);
    // Without the fallback both would be the same box for a missing letter.
    EXPECT_GT(_fonts.Advance({U'Ж'}), _fonts.Advance({U'г'}));
    EXPECT_THROW(SdlGlyphRasterizer{DataFolder()}, std::runtime_error);
}

TEST_F(SdlGlyphRasterizerTest, AnInlineSpriteIsOneCharacterFromTheArt) {
    MountGameContent();
    SdlGlyphRasterizer::Install(Application::ProgramFolder() / "content");
    Label& label = *Spawn("components: {Label: {text: '5<sprite=icons/coin>'}}").GetComponent<Label>();
    // The digit and the sprite count as one character each. The sprite has a texture of its own,
    // hence the second mesh part.
    EXPECT_EQ(label.CharacterCount(), 2);
    EXPECT_EQ(label.CurrentMesh().Parts().at(1).texture, AssetLibrary::Current().Load<Sprite>("icons/coin").texture);
}

}  // namespace
}  // namespace Fernhollow
