/*
 * Describes a few small types and checks what the reflection system makes of them: lookup by name,
 * inherited members, access through Value, and deep copies. The descriptions in the middle are the
 * input, and the tests below compare against their names and order. Changing a described field or
 * its default value therefore changes expected results further down.
 */
#include "Engine/Reflection/Copier.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Color.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;

// The values leave a gap, so names have to be matched by value and not by position.
enum class Season { Spring = 1, Autumn = 3 };

struct INamed : virtual Object {
    virtual std::string Title() const = 0;
};

struct Plant : virtual Object {
    int height = 1;
    Season season = Season::Spring;
};

// Reaches Object through both bases; virtual inheritance keeps that a single Object.
class Fern final : public INamed, public Plant {
public:
    std::string Title() const override { return _title; }
    void SetTitle(const std::string& title) { _title = title; }
    int Grow(int by, Plant& beside) { return height += by + beside.height; }

    std::vector<Ref<Plant>> shoots;
    Weak<Plant> favourite;

private:
    // Lets the description below name the private title.
    friend Description<Fern>;
    std::string _title = "Fern";
};

struct Tray : virtual Object {
    int cells = 6;
    int watered = 0;
};

/// Stored with its label ahead of what every tray has.
struct SeedTray final : Tray {
    std::string label;
    int sown = 0;
};

}  // namespace

DESCRIBE(Season) {
    type.Value("Spring", Season::Spring).Value("Autumn", Season::Autumn);
}
DESCRIBE(Plant, "Test.Garden.Plant") {
    // The former name belongs to "height", so looking up "size" finds the same member without
    // listing it twice.
    type.Field("height", &Plant::height).Formerly("size").Field("season", &Plant::season);
}
DESCRIBE(Fern, "Test.Garden.Plant+Fern") {
    type.Property("Title", &Fern::Title, &Fern::SetTitle).Method("Grow", &Fern::Grow);
    // "Raw" goes straight to the field that "Title" reads and writes through its methods, so a
    // change through one shows in the other.
    type.Field("shoots", &Fern::shoots).Field("favourite", &Fern::favourite).Property("Raw", &Fern::_title);
}

DESCRIBE(Tray) {
    type.Field("cells", &Tray::cells).Field("watered", &Tray::watered);
}
DESCRIBE(SeedTray) {
    // Puts the label ahead of the inherited fields, giving label, cells, watered, sown.
    type.Field("label", &SeedTray::label).BeforeBases().Field("sown", &SeedTray::sown);
}

namespace {

using Reflection = EngineTest;

TEST_F(Reflection, KnowsNamesBasesAndInheritedMembers) {
    const Type& fern = TypeOf<Fern>();
    EXPECT_EQ(Type::Find("Fern"), &fern);
    EXPECT_EQ(Type::Find("Test.Garden.Plant+Fern"), &fern);
    EXPECT_TRUE(fern.IsA(TypeOf<INamed>()));
    EXPECT_FALSE(TypeOf<Plant>().IsA(fern));
    // A type counts among its own subtypes.
    EXPECT_THAT(TypeOf<Plant>().Subtypes(), ElementsAre(&TypeOf<Plant>(), &fern));

    std::vector<std::string> names;
    for (const Member* member : fern.Members()) names.push_back(member->name);
    // Inherited members come first, then the type's own in the order described.
    EXPECT_THAT(names, ElementsAre("height", "season", "Title", "Grow", "shoots", "favourite", "Raw"));
    EXPECT_EQ(fern.FindMember("size"), fern.FindMember("height"));
    // Names are case-sensitive, and an unknown one gives null instead of throwing.
    EXPECT_EQ(fern.FindMember("Height"), nullptr);

    names.clear();
    for (const Member* member : TypeOf<SeedTray>().Members()) names.push_back(member->name);
    EXPECT_THAT(names, ElementsAre("label", "cells", "watered", "sown"));
}

TEST_F(Reflection, ReadsWritesAndCallsMembersByName) {
    const Ref<Object> fern = Type::Find("Fern")->Create();
    // Looks the member up on the object's actual type, since the reference itself is just to
    // Object.
    const auto member = [&](const char* name) { return fern->GetType().FindMember(name); };

    member("height")->Set(*fern, 5);
    member("Title")->Set(*fern, "Bracken");
    member("season")->Set(*fern, Value::Parse(ValueTypeOf<Season>(), "Autumn"));
    const Value arguments[] = {2, New<Plant>()};

    // Height 5 plus 2 plus the new plant's default height of 1 makes 8.
    EXPECT_EQ(member("Grow")->Invoke(*fern, arguments).To<int>(), 8);
    EXPECT_EQ(member("Raw")->Get(*fern).ToString(), "Bracken");
    EXPECT_EQ(fern->As<Plant>()->season, Season::Autumn);
    EXPECT_TRUE(member("favourite")->Get(*fern).IsNone());
    // A fraction is refused rather than rounded to fit the int. An unrelated object type and
    // missing arguments are refused in the same way.
    EXPECT_THROW(member("height")->Set(*fern, 1.5f), std::invalid_argument);
    EXPECT_THROW(member("favourite")->Set(*fern, New<DiContainer>()), std::invalid_argument);
    EXPECT_THROW(member("Grow")->Invoke(*fern), std::invalid_argument);
}

TEST_F(Reflection, ValuesTellTheirKindsApart) {
    const auto fern = New<Fern>();
    EXPECT_FALSE(Value(1).Is<float>());
    // The value answers for an interface of the object it holds, not just for the type it was made
    // from.
    EXPECT_TRUE(Value(fern).Is<INamed>());
    EXPECT_TRUE(Value(fern).IsSameAs(*fern));
    EXPECT_TRUE(Value(std::vector<Ref<Plant>>{nullptr, fern}).Elements().at(1).IsSameAs(fern));

    // An empty value gives empty text, and an optional prints as what it contains.
    const std::pair<Value, const char*> texts[] = {{{}, ""},
                                                   {true, "True"},
                                                   {0.1f, "0.1"},
                                                   {-7, "-7"},
                                                   {Season::Autumn, "Autumn"},
                                                   {Color::Black(), "#000000FF"},
                                                   {std::optional(3), "3"}};
    for (const auto& [value, text] : texts) EXPECT_EQ(value.ToString(), text);
}

TEST_F(Reflection, ADeepCopyHasItsOwnPartsAndPointsAtThem) {
    const auto fern = New<Fern>();
    fern->shoots = {New<Plant>(), New<Fern>()};
    fern->shoots[1]->height = 7;
    // Points at one of the fern's own parts. The copy's favourite must lead to the copied part,
    // not back to this one.
    fern->favourite = fern->shoots[1];

    const Ref<Fern> copy = DeepCopy(*fern);
    EXPECT_NE(copy->shoots.at(1), fern->shoots[1]);
    // The part is held as a Plant, yet the copy keeps its actual type.
    EXPECT_TRUE(copy->shoots[1]->Is<Fern>());
    EXPECT_EQ(copy->shoots[1]->height, 7);
    EXPECT_EQ(copy->favourite.Get(), copy->shoots[1].Get());
}

}  // namespace
}  // namespace Fernhollow
