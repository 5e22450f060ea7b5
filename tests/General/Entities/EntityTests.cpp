/*
 * Checks how an entity instance builds, finds, saves and disposes of its behaviours. The settings
 * listed in the fern model create small test behaviours, which write to one shared diary as they
 * start and end, so its text shows the order of the calls. State is saved to JSON text and loaded
 * from it into a second instance. The last two tests look at the models themselves: equality,
 * registration and icons.
 */
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Serialization/Json.h"
#include "General/Entities/EntityInstance.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

struct Diary final : virtual Object {
    std::string text;
};
DESCRIBE(Diary) {}

struct GrowthSave final : SaveObject {
    int height = 0;
};
DESCRIBE(GrowthSave, "Wood.GrowthSave") {
    type.Field("height", &GrowthSave::height);
}

struct Noted : EntityBehaviour {
    void Construct(Diary& given) { diary = given; }
    void Init() override { diary->text += "+" + name; }
    void Dispose() override { diary->text += "-" + name; }

    Weak<Diary> diary;
    std::string name;
};
DESCRIBE(Noted) {}

struct Growth final : Noted {
    const Type* SaveType() const override { return &TypeOf<GrowthSave>(); }
    Ref<SaveObject> Save() override { return New<GrowthSave>(state); }
    void Load(SaveObject& save) override { state = *save.As<GrowthSave>(); }

    GrowthSave state;
};

struct NotedSettings : EntitySettings {
    Ref<EntityBehaviour> CreateBehaviour() override {
        // Subclasses override only Make, so the name is copied in one place, and before Init,
        // which already writes it to the diary.
        const Ref<Noted> behaviour = Make();
        behaviour->name = name;
        return behaviour;
    }
    virtual Ref<Noted> Make() { return New<Noted>(); }

    std::string name;
};
DESCRIBE(NotedSettings) {
    type.Field("name", &NotedSettings::name);
}

struct GrowthSettings final : NotedSettings {
    Ref<Noted> Make() override { return New<Growth>(); }
};
DESCRIBE(GrowthSettings) {}

namespace {

struct EntityTest : EngineTest {
    EntityTest() {
        Container().Bind<Diary>();
        AddContent("items/fern", R"(
            __type: EntityModel
            ID: fern
            settings:
              - {__type: GrowthSettings, name: a}
              - {__type: NotedSettings, name: b}
              - {__type: GrowthSettings, name: c})");
        EntityModel::Init();
    }

    EntityModel& Fern() { return *EntityModel::ByName().At("fern"); }
    Ref<EntityInstance> Create() { return EntityInstance::Create(Fern(), Container(), true); }
};

TEST_F(EntityTest, ALaterEntryOfAClassTakesTheEarliersPlace) {
    const auto fern = Create();
    // The settings a, b, c leave the behaviours c, b, because c has the class of a and takes its
    // place in front. The exact lookup for Noted passes over the derived c and finds b, while the
    // base lookup takes the first that fits, c.
    EXPECT_EQ(fern->GetBehaviour<Noted>()->name, "b");
    EXPECT_EQ(fern->GetBaseBehaviour<Noted>()->name, "c");
    EXPECT_EQ(fern->GetBehaviours<Noted>().size(), 2u);
    std::vector<Noted*> found{nullptr};
    // Matches are appended, so the null already in the vector stays first.
    EXPECT_EQ(&fern->GetBehaviours(found), &found);
    EXPECT_THAT(found, testing::ElementsAre(nullptr, fern->GetBaseBehaviour<Noted>(), fern->GetBehaviour<Noted>()));
    EXPECT_EQ(fern->GetBehaviour<Growth>()->entity, fern.Get());
    // The model keeps both entries of the class: this lookup gives the last one, the base lookup
    // the first.
    EXPECT_EQ(Fern().GetSettings<GrowthSettings>()->name, "c");
    EXPECT_EQ(Fern().GetBaseSettings<GrowthSettings>()->name, "a");

    fern->Dispose();
    EXPECT_EQ(Container().Resolve<Diary>().text, "+c+b-c-b");
}

TEST_F(EntityTest, SavesItsModelsNameAndTheStateOfItsBehaviours) {
    const auto fern = Create();
    fern->GetBehaviour<Growth>()->state.height = 4;
    const std::string text = Json::ToText(fern->Save());
    EXPECT_EQ(text, R"({"entityId":"fern","data":[{"__type":"Wood.GrowthSave","height":4}]})");

    EntitySave save;
    Json::FromText(save, text);
    // Loading must pass over this entry, whose first member is null, and still restore the height
    // from the one behind it.
    save.data.insert(save.data.begin(), {nullptr, New<SaveObject>()});
    const auto restored = Create();
    restored->Load(save);
    EXPECT_EQ(restored->GetBehaviour<Growth>()->state.height, 4);
}

TEST_F(EntityTest, ModelsAreEqualByIDButMustBeRegisteredToBeUsed) {
    const auto twin = New<EntityModel>();
    twin->ID = "fern";
    EXPECT_TRUE(*twin == Fern());
    // A new model with no ID set counts as equal to null.
    EXPECT_TRUE(EntityModelEqualityComparer::Default(New<EntityModel>(), nullptr));
    EXPECT_ANY_THROW(EntityInstance::Create(*twin, Container(), false));
}

TEST_F(EntityTest, TheMainIconJoinsTheAlternativesOnce) {
    const auto other = New<Sprite>();
    Fern().icon = New<Sprite>();
    // The doubled sprite shrinks to one, the icon goes to the end, and the second Init adds
    // nothing more.
    Fern().alternativeIcons = {other, other};
    EntityModel::Init();
    EntityModel::Init();
    EXPECT_THAT(Fern().alternativeIcons, testing::ElementsAre(other, Fern().icon));
}

}  // namespace
}  // namespace Fernhollow
