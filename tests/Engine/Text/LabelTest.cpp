/*
 * Checks how a label turns marked-up text into lines, sizes and a mesh, and how its letters get
 * into the shared glyph atlas. Tests of wrapping, fitting and alignment rely on letters of a fixed
 * width, so their numbers can be worked out by hand. Tests that look at the mesh first install a
 * rasterizer that returns plain squares and notes each size it is asked for. Since a label's mesh
 * is brought up to date when it is asked for, the tests ask again after every change.
 */
#include "Engine/Render/Canvas.h"
#include "Engine/System/Device.h"
#include "Engine/Text/Glyphs/GlyphAtlas.h"
#include "Engine/Text/Glyphs/Typeface.h"
#include "Engine/Text/Label.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;

/// Every letter is a square as large as the font.
struct SquareLetters final : IGlyphRasterizer {
    float Advance(Letter) override { return Typeface::FixedAdvance; }
    float Kerning(Letter, Letter) override { return 0; }
    GlyphImage Rasterize(Letter, int pixelSize, int) override {
        // One entry for each letter drawn, so a test can tell when letters were made anew and at
        // which size.
        sizes.push_back(pixelSize);
        return {Bitmap(Vec2Int(pixelSize)), {0, pixelSize}};
    }

    std::vector<int> sizes;
};

/// At the font size of 20, a letter is 10 wide and a line 24 high.
class LabelTest : public EngineTest {
protected:
    Label& MakeLabel(const std::string& text, Vec2 size = {}, TextStyle style = {.fontSize = 20}) {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        auto& label = SceneObject::Create("Label", &canvas).AddComponent<Label>();
        label.GetObject().SetSize(size);
        label.SetStyle(style);
        label.SetText(text);
        return label;
    }

    // Call this before the label's first mesh is asked for, so that its letters come from here.
    SquareLetters& UseSquareLetters() {
        const auto letters = New<SquareLetters>();
        Typeface::Current().Use(*letters);
        return *letters;
    }

    // Asking for the mesh after each frame stands in for drawing. Several frames in a row let the
    // label notice that its scale has come to rest.
    void Draw(Label& label, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames();
            label.CurrentMesh();
        }
    }
};

TEST_F(LabelTest, TagsAreTakenOutAndAnythingElseIsShown) {
    // Closing tags that match nothing are dropped, while tags with a bad value, an unknown name or
    // no end stay as text. Carriage returns vanish. Bytes that are not valid UTF-8 become U+FFFD,
    // and a character cut short, such as E2 82, becomes a single one.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><color=red>b</color><br>c", "ab\nc"},
        {"</b></color>a", "a"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=#12>a<color=>b<sprite=none><b", "<color=#12>a<color=>b<sprite=none><b"},
        {"é Ж € 🌷\r\n", "é Ж € 🌷\n"},
        {"a\xFF b\xE2\x82", "a\uFFFD b\uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(MakeLabel(text).PlainText(), shown);
    EXPECT_EQ(MakeLabel("<b>a", {}, {.richText = false}).PlainText(), "<b>a");
}

TEST_F(LabelTest, ColoursAndBoldNest) {
    std::vector<Symbol> symbols;
    // A closing tag brings back the colour around it, so "c" is red again after the lime "b". "d"
    // stands outside every tag and has no colour of its own. The short form #00f doubles each
    // digit and is opaque, and either kind of quote may surround a value.
    ReadMarkup(R"(<color="#ff000080">a<color=Lime><b>b</color>c</b></color>d<color='#00f'>e)", {}, symbols);
    std::vector<std::string> looks;
    for (const Symbol& s : symbols)
        looks.push_back((s.color ? s.color->ToString() : "own") + (s.letter.bold ? " bold" : ""));
    EXPECT_THAT(looks, ElementsAre("#FF000080", "#00FF00FF bold", "#FF000080 bold", "own", "#0000FFFF"));
}

TEST_F(LabelTest, WrapsAtSpacesAndHyphensAndOnlyThenInsideWords) {
    // With letters 10 wide, "aa bb" just fits 50 and breaks at 49. Spaces at a break take no room,
    // and a hyphen stays on the line it ends: "aa-", "bbb-", "cc". A word too long for a line is
    // split, with at least one letter to a line, as "abc" at width 1 shows. A width of 0 turns
    // wrapping off, and an empty text has no height.
    const std::tuple<std::string, float, int> cases[] = {
        {"", 50, 0},         {"aa bb", 50, 1},  {"aa bb", 49, 2},       {"aaaaa    bb", 50, 2}, {"aa-bbb-cc", 40, 3},
        {"aaa -5 b", 50, 2}, {"a\n\nb", 50, 3}, {"aaaaaaaaaaa", 50, 3}, {"abc", 1, 3},          {"aa bb cc", 0, 1},
    };
    // The measured texts are not those of the label, which lends just its style.
    const Label& label = MakeLabel("other");
    for (const auto& [text, width, lines] : cases)
        EXPECT_FLOAT_EQ(label.MeasureHeight(text, width), 24.0f * lines) << text;
}

TEST_F(LabelTest, ItsPreferredSizeHoldsItWithoutShrinking) {
    // The odd font size and outline give widths that are not whole numbers, where a preferred size
    // rounded too low would wrap or shrink the text.
    Label& label = MakeLabel("Merge two ferns", {}, {.fontSize = 37, .outline = 3.3f});
    label.GetObject().SetSize({label.PreferredWidth(), label.PreferredHeight(label.PreferredWidth())});
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_EQ(label.ShownFontSize(), 37);
}

TEST_F(LabelTest, ShrinksRatherThanSplitAWordAndStopsAtTheMinimum) {
    Label& label = MakeLabel("abcdefghij", {80, 100});
    // Ten letters, each half the font size wide, fill 80 at a size of 16. The size found may lie
    // slightly below that.
    EXPECT_NEAR(label.ShownFontSize(), 15.7f, 0.3f);
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.Overflows());

    label.GetObject().SetSize({20, 10});
    // A width of 20 would need a size of 4, but shrinking stops at 10 and the text overflows
    // instead.
    EXPECT_EQ(label.ShownFontSize(), 10);
    EXPECT_TRUE(label.Overflows());

    label.SetText("a");
    label.GetObject().SetSize({20, 20});
    // Shrinking is not lasting: a shorter text returns to its full size. A single line is not
    // shrunk here either, though it measures 24 in a box 20 high.
    EXPECT_EQ(label.ShownFontSize(), 20);
}

TEST_F(LabelTest, AlignsEachLineWithoutItsTrailingSpace) {
    Label& label = MakeLabel("aaaa bb", {60, 100},
                             {.fontSize = 20, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top});
    // The box reaches from -30 to 30. "aaaa" is 40 wide and so starts at -10; had the space after
    // it counted, it would start at -20. The next line is 24 lower, and an index past the end
    // gives the end of the text.
    EXPECT_EQ(label.CharacterPosition(0), Vec2(-10, 31));
    EXPECT_EQ(label.CharacterPosition(5), Vec2(10, 7));
    EXPECT_EQ(label.CharacterPosition(99), Vec2(30, 7));
}

TEST_F(LabelTest, RevealsAndScalesCharactersInPlace) {
    UseSquareLetters();
    Label& label = MakeLabel("a<b>b</b>c");
    const auto whole = label.CurrentMesh().Vertices();
    // A copy is needed, because the label's mesh is asked for again after the changes.
    const std::vector<Vertex> before(whole.begin(), whole.end());

    label.SetVisibleCharacters(2);
    label.SetCharacterScale(1, 2);
    // Index 7 lies past the last letter and has no effect. Indices count shown letters, not the
    // tags between them.
    label.SetCharacterScale(7, 2);
    const auto shown = label.CurrentMesh().Vertices();
    // Each letter has four vertices, so two visible letters make 8, and the second one starts at
    // vertex 4. A new text lifts the limit, which gives 16 for "next".
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0].position, before[0].position);
    EXPECT_EQ(shown[6].position - shown[4].position, (before[6].position - before[4].position) * 2.0f);

    label.SetText("next");
    EXPECT_EQ(label.CurrentMesh().Vertices().size(), 16u);
}

TEST_F(LabelTest, ItsColourIsNotThatOfItsOutline) {
    UseSquareLetters();
    Label& label = MakeLabel("a", {}, {.outline = 2, .outlineColor = {0, 0, 1}, .shadow = {0, -2}});
    label.CurrentMesh();
    label.SetColor({1, 0, 0, 0.5f});
    const auto vertices = label.CurrentMesh().Vertices();
    // Three layers of four vertices, drawn from back to front: the shadow, the outline and the
    // letter itself. The label's alpha is left out of the vertices and goes into MeshColor, so it
    // fades all layers alike.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[4].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(vertices[8].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(label.MeshColor(), Color().WithAlpha(0.5f));
}

TEST_F(LabelTest, LettersAreRasterisedForTheScreenButNotDuringATween) {
    const Ref<SquareLetters> letters = UseSquareLetters();
    const Ref<Label> label = MakeLabel("aaa");
    // The scale grows from 0 to 3 and changes every frame, so the letters first made at 20 are
    // kept throughout.
    for (int step = 0; step <= 30; ++step) {
        label->GetObject().SetScale(static_cast<float>(step) / 10);
        Draw(*label);
    }
    EXPECT_THAT(letters->sizes, ElementsAre(20));

    Draw(*label, 5);
    Device::Current().screenSize /= 2;
    Draw(*label, 5);
    // Once the scale rests at 3, the letters are made at 20 * 3 = 60, and a screen of half the
    // size needs 30. Three equal letters share one image, hence one entry per size.
    EXPECT_THAT(letters->sizes, ElementsAre(20, 60, 30));

    const uint64_t revision = SceneRevision::Current();
    // Setting the same text again must not count as a change to the scene.
    label->SetText("aaa");
    Draw(*label, 5);
    EXPECT_EQ(SceneRevision::Current(), revision);
}

TEST_F(LabelTest, LabelsShareAPageAndAFullOneLastsAsLongAsItsUsers) {
    UseSquareLetters();
    const Ref<Label> label = MakeLabel("a");
    // A weak handle, so that the test itself doesn't keep the page alive.
    const Weak<Texture> page = label->CurrentMesh().Parts().at(0).texture;
    EXPECT_EQ(GlyphAtlas::Current().Get({'z'}, 64, 3).texture, page.Get());

    // Forty different letters of the largest size fill the atlas past this page. The page still
    // lasts until the label shows a letter that lies elsewhere.
    for (char32_t code = 0; code < 40; ++code) GlyphAtlas::Current().Get({code}, GlyphAtlas::MaxPixelSize, 0);
    Frames();
    EXPECT_TRUE(page);
    label->SetText("b");
    Draw(*label, 2);
    EXPECT_FALSE(page);
}

}  // namespace
}  // namespace Fernhollow
