/*
 * Checks assets that are looked up by their type: a family indexed by name, a single one, and
 * enums gathered from several assets. Bird and Moon count their own initialisations, which shows
 * how often a lookup or Init repeats the work.
 */
#include "Architecture/Patterns/MetaEnum.h"
#include "Architecture/Patterns/SingletonAsset.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

struct Bird final : MultitonAssetsByName<Bird> {
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

struct Moon final : SingletonAsset<Moon> {
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

using AssetFamilyTest = EngineTest;
using testing::ElementsAre;

TEST_F(AssetFamilyTest, IndexesByNameAndRefusesNamesakes) {
    AssetLibrary::Current().Add("items/wood/wren", *New<Bird>());
    Bird::Init();
    EXPECT_EQ(Bird::ByName().At("wren")->initialized, 1);

    // The name is the last part of the path, so this is a second "wren" in another folder. Init
    // throws, yet both birds are listed and the name still leads to the first, by now initialised
    // twice.
    AssetLibrary::Current().Add("items/field/wren", *New<Bird>());
    EXPECT_ANY_THROW(Bird::Init());
    EXPECT_EQ(Bird::Objects().size(), 2u);
    EXPECT_EQ(Bird::ByName().At("wren")->initialized, 2);
}

TEST_F(AssetFamilyTest, ASingletonIsAnErrorUntilItExistsAndIsInitialisedOnce) {
    EXPECT_ANY_THROW(Moon::Instance());
    AssetLibrary::Current().Add("settings/Moon", *New<Moon>());
    Moon::Instance();
    EXPECT_EQ(Moon::Instance().initialized, 1);
}

TEST_F(AssetFamilyTest, MetaEnumsOfOneNameAddUp) {
    // Without an enumName the values go to "Enum".
    AddContent("settings/a", "{__type: MetaEnum, values: [Birds]}");
    AddContent("settings/b", "{__type: MetaEnum, enumName: Birds, values: [wren, tit]}");
    AddContent("settings/c", "{__type: MetaEnum, enumName: Birds, values: [wren]}");

    EXPECT_THAT(MetaEnum::GetEnums(), ElementsAre("Enum", "Birds"));
    // Values are joined in the order of the assets and repeats are kept.
    EXPECT_THAT(MetaEnum::GetValues("Birds"), ElementsAre("wren", "tit", "wren"));
    EXPECT_THAT(MetaEnum::GetValues("Fish"), ElementsAre());
}

}  // namespace
}  // namespace Fernhollow
