/*
 * Checks how YAML becomes assets and objects: references between assets, templates built on
 * templates, the wording of errors, and folders laid over each other by the baker. Herb and Sign
 * exist only for this. Their described fields are the names that the texts may set, and each test
 * adds its content first and then loads or spawns from it.
 */
#include "Engine/Assets/AssetReference.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Color.h"
#include "tests/Support/EngineTest.h"
#include "tools/bake/Data/DataBaker.h"

namespace Fernhollow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The fields cover different kinds of value: a reference to the same type, a map keyed by
// references, a colour, a list, and a reference to any asset.
struct Herb final : Asset {
    Ref<Herb> next;
    OrderedMap<Ref<Herb>, int> likes;
    Color color;
    std::vector<int> days;
    AssetReference picture;
};

// The weak field points to a Sign inside the same tree, while the strong one can hold a template
// that is not part of the scene.
struct Sign final : Component {
    std::string text;
    Weak<Sign> other;
    Ref<Sign> spare;
};

}  // namespace

DESCRIBE(Herb) {
    type.Field("next", &Herb::next).Field("likes", &Herb::likes).Field("color", &Herb::color);
    type.Field("days", &Herb::days).Field("picture", &Herb::picture);
}
DESCRIBE(Sign) {
    type.Field("text", &Sign::text).Field("other", &Sign::other).Field("spare", &Sign::spare);
}

namespace {

using Content = EngineTest;

TEST_F(Content, AssetsReferToEachOtherInCycles) {
    AddContent("items/herbs", R"(
herb: &herb { __type: Herb, color: "#00ff00" }
assets:
  mint: { <<: *herb, next: sage, likes: { mint: 1, sage: 2 } }
  sage: { <<: *herb, next: mint, picture: mint })");

    const Herb& mint = AssetLibrary::Current().Load<Herb>("mint");
    // Each herb names the other, so a reference has to resolve even while its target is still
    // being loaded.
    EXPECT_EQ(mint.next->next, &mint);
    EXPECT_EQ(mint.likes.At(mint.next), 2);
    EXPECT_EQ(mint.next->AssetName, "sage");
    EXPECT_EQ(mint.next->color, (Color{0, 1, 0, 1}));
    // The "herb" base lies outside "assets", so it is not counted as a third one.
    EXPECT_EQ(AssetLibrary::Current().LoadAll<Herb>().size(), 2u);
}

TEST_F(Content, ATemplateBuildsOnAnother) {
    AddContent("templates/test/post", R"(
components: { Sign: { text: post, other: ~Deep#back } }
children:
  Arm: { children: { Deep: { components: { Sign: {}, Sign#back: { text: back } } } } }
  Nail: {})");
    // The spawned object changes its copy of the template: Nail is removed, Roof is put first, and
    // "set" reaches into a grandchild by path. The number 12 arrives as the text "12".
    SceneObject& post = Spawn(R"(
use: test/post
components: { Sign: { spare: test/post } }
children: { Nail: null, Roof: { index: 0 } }
set: { Arm/Deep.Sign#back.text: 12, Arm.pos: [3, 4] })");

    const Sign& sign = *post.GetComponent<Sign>();
    // Only "spare" is given on the spawned Sign, so the template's text remains.
    EXPECT_EQ(sign.text, "post");
    EXPECT_EQ(sign.other->text, "12");
    // Deep has no position of its own and takes that of Arm.
    EXPECT_EQ(sign.other->GetObject().Position(), Vec2(3, 4));
    // The spare is the template itself, which the changes above did not touch, so it still says
    // "back".
    EXPECT_EQ(sign.spare->other->text, "back");
    EXPECT_EQ(post.ChildCount(), 2);
    EXPECT_EQ(post.Child(0).Name, "Roof");
}

TEST_F(Content, AMistakeNamesItsFileAndPlace) {
    // Each row holds a file, its text and a part of the expected message, which must name the file
    // as well.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"items/a", "{ __type: Herb, colour: 1 }", "colour: Herb has no such field"},
        {"items/b", "{ __type: Herb, days: [1, soon] }", "days[1]: 'soon' is not"},
        {"items/c", "{ __type: Herb, next: weed }", "next: there is no Herb 'weed'"},
        {"items/d", "{ __type: Herb, picture: weed }", "picture: there is no asset 'weed'"},
        {"items/e", "{ __type: Hreb }", "'Hreb'"},
        {"items/f", "{ __type: Herb, color: $nothing }", "line 1: the style has no $nothing"},
        {"items/g", "{ __type: Herb, days: [], days: [] }", "'days' is given twice"},
        {"templates/h", "children: { X: { components: { Sign: { other: ../Y } } } }", "h/X: Sign.other: there is no"},
        {"templates/i", "children: { X: { components: { Sing: {} } } }", "i/X: 'Sing'"},
        {"templates/j", "anchor: middle", "anchor: 'middle'"},
        {"templates/k", "use: k", "'k' uses itself"},
        {"templates/l", "set: { Label.Sign.text: x }", "set Label.Sign.text: there is no child"},
    };
    for (const auto& [file, yaml, problem] : cases) {
        // Adding and loading are both inside the lambda, so the check catches the error at
        // whichever step it appears.
        const auto load = [&] {
            AddContent(file, yaml);
            // The location added last is at the back, so this loads the content of the current
            // row.
            AssetLibrary::Current().Load(*AssetLibrary::Current().Locations().back());
        };
        EXPECT_THAT(load, ThrowsMessage<std::exception>(AllOf(HasSubstr(file), HasSubstr(problem))));
    }
}

TEST_F(Content, ALaterFolderIsLaidOverAnEarlierOne) {
    Bake::DataBaker baker;
    baker.AddSource("style.yaml", "red: '#ff0000'\nalarm: $red", "");
    baker.AddSource("settings/Herb.yaml", "{ days: [1], color: $alarm }", "");
    // The "+" appends to the earlier list, giving 1 and 2, and the colour from the first layer
    // stays. That colour is found in two steps, from alarm to red.
    baker.AddSource("settings/Herb.yaml", "days+: [2]", "");
    baker.AddSource("text/Words/a.csv", "term,English\na,A", "");
    baker.AddSource("text/Words/b.csv", "term,English\nb,B\n", "");
    auto& library = AssetLibrary::Current();
    library.MountPack(baker.BakeAll(), "");

    EXPECT_THAT(library.Load<Herb>("Herb").days, ElementsAre(1, 2));
    EXPECT_EQ(library.Load<Herb>("Herb").color, (Color{1, 0, 0, 1}));
    // The tables of one folder are joined into one asset under a single header. The first file has
    // no line break at its end, and the next row still starts on a new line.
    EXPECT_EQ(library.Load<TextAsset>("Words").Text, "term,English\na,A\nb,B\n");
}

}  // namespace
}  // namespace Fernhollow
