/*
 * Takes the assets manager through its life: settings registered from a catalogue, keys turned
 * into locations, and then counted loads, instances, scenes and downloads. Content is written as
 * small texts and added before the manager reads it. Some tests go through `Booted`, which boots
 * the services, while others make a bare manager with `New` and call its start-up steps
 * themselves. Results come later, so a test lets them arrive with `Finish`, `Frames` or
 * `WaitForCompletion` before it looks. Logged errors are gathered with `TakeErrors`, and use
 * counts show whether every borrowed asset was given back.
 */
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/LoadingAssetSceneTask.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

struct PondSettings final : ModuleSettings {
    int depth = 0;
};
DESCRIBE(PondSettings) {
    type.Field("depth", &PondSettings::depth);
}

struct Frog final : Component {
    // The container calls this with its dependencies, so the flag tells an injected instance from
    // one that was merely copied from its template.
    void Construct(AssetsManager&) { isInjected = true; }
    bool isInjected = false;
};
// There are no fields to read, but the type must still be described for `Frog: {}` in a template
// to name it.
DESCRIBE(Frog) {}

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The blocking list names a template that exists and the other one names a key that does not, so
// one preloader gives both a good and a failing download. The pointers lead to its own members, so
// it must outlive the download.
struct Preloader final : IAssetPreloader {
    std::vector<const IReferencedAsset*> GetAssetToLoad(bool blocking) override { return {blocking ? &now : &later}; }
    ReferencedAsset<Frog> now{"frog"};
    ReferencedAsset<Frog> later{"toad"};
};

struct AssetsManagerTest : ServicesTest {
    AssetsManagerTest() { AddContent("templates/frog", "components: {Frog: {}}"); }

    AssetsManager& Booted() {
        Boot();
        return Get<AssetsManager>();
    }

    std::vector<float> reports;
    AssetsManager::ProgressCallback record = [this](float progress) { reports.push_back(progress); };
};

// Four references move the progress by a quarter each, the repeated and the faulty one included,
// so neither can stall the bar. Of two settings of one class the first listed stays, which is why
// the depth is 1 and not 2.
TEST_F(AssetsManagerTest, RegistersSettingsByExactClassDespiteTwinsAndFaultyOnes) {
    AddContent("settings/first", "{__type: PondSettings, depth: 1}");
    AddContent("settings/twin", "{__type: PondSettings, depth: 2}");
    AddContent("settings/faulty", "{__type: SaveSettings, nonsense: 2}");
    AddContent("settings/LoaderSettings", "ProgressSettings: {}");
    AddContent("settings/AssetsSettings", "ModulesSettingsRefs: [first, twin, faulty, LoaderSettings]");
    // The editor's way in is static and is tried here before any manager exists.
    EXPECT_EQ(AssetsManager::GetModuleSettingsInEditor<PondSettings>()->depth, 1);

    const auto assets = New<AssetsManager>();
    Finish(assets->InitializeAsync());
    Finish(assets->LoadModulesSettings(record));

    EXPECT_THAT(reports, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, 1));
    const PondSettings& pond = assets->RequireModuleSettings<PondSettings>();
    EXPECT_EQ(pond.depth, 1);
    // `PondSettings` derives from `ModuleSettings`, yet asking for the base finds nothing: the
    // lookup goes by the exact class, and a miss is logged as the third error below.
    EXPECT_EQ(assets->GetModuleSettings<ModuleSettings>(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listed twice"), HasSubstr("nonsense"),
                                          HasSubstr("Not found module settings: Fernhollow.ModuleSettings")));
    assets->Dispose();
    EXPECT_EQ(AssetService::Current().UseCount(pond), 0);
}

TEST_F(AssetsManagerTest, TheBootFailsWithoutACatalogue) {
    const auto assets = New<AssetsManager>();
    EXPECT_ANY_THROW(Finish(assets->LoadModulesSettings()));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cant find location for key: AssetsSettings")));
}

// "/ABx" is added first and still loses to the plain "ABx". For "AB/pond" both candidates have
// "/AB" in their ids, so the first one added is taken instead of failing.
TEST_F(AssetsManagerTest, PassesOverVariantsUnlessThereIsNothingElse) {
    for (const char* id : {"/ABx", "a/AB/pond", "b/AB/pond"}) AssetLibrary::Current().Add(id, *New<PondSettings>());
    AssetLibrary::Current().Add("ABx", *New<PondSettings>());
    const auto assets = New<AssetsManager>();
    EXPECT_EQ(assets->GetLocation("ABx", TypeOf<PondSettings>())->InternalId, "ABx");
    EXPECT_EQ(assets->GetLocation("AB/pond", TypeOf<PondSettings>())->InternalId, "a/AB/pond");
}

TEST_F(AssetsManagerTest, CountsLoadsAndCallsBackOnFailureButNotADeadOwner) {
    AssetsManager& assets = Booted();
    std::string heard;
    const auto load =
        assets.LoadAssetAsync<Frog>("frog").Then(this, [&](Frog* frog) { heard += frog ? "frog " : "? "; });
    assets.LoadAssetAsync<Frog>("toad").Then(this, [&](Frog* toad) { heard += toad ? "? " : "none"; });
    auto& owner = SceneObject::Create("Owner");
    assets.LoadAssetAsync<Frog>("frog").Then(&owner, [&](Frog*) { heard += "ghost"; });
    owner.DestroyNow();
    // Nothing is called back inside the load call itself, even for a key that fails; the callbacks
    // come with the next frame.
    EXPECT_EQ(heard, "");
    Frames();
    EXPECT_EQ(heard, "frog none");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cant find location for key: toad")));

    assets.ReleaseAsset(load);
    // Two loads of "frog" make two uses. The first release takes one, the second release of the
    // same handle takes none, and the one left belongs to the load whose owner died: its callback
    // is dropped but its use still counts.
    assets.ReleaseAsset(load);
    EXPECT_EQ(AssetService::Current().UseCount(*load.Result()), 1);
}

TEST_F(AssetsManagerTest, InstancesAreInjectedAndGiveTheirTemplateBack) {
    AssetsManager& assets = Booted();
    // This direct load from the library adds no use, so the count of 2 below comes from the two
    // instances alone.
    const auto& original = AssetLibrary::Current().Load<SceneObject>("frog");
    auto& pond = SceneObject::Create("Pond");
    Frog& first = *assets.InstantiateAsync<Frog>("frog", {.Parent = pond, .Position = Vec2(3, 4)}).WaitForCompletion();
    SceneObject& second = *assets.InstantiateAsync("frog", &pond).WaitForCompletion();
    EXPECT_TRUE(first.isInjected);
    EXPECT_EQ(first.GetObject().Position(), Vec2(3, 4));
    EXPECT_EQ(AssetService::Current().UseCount(original), 2);

    // One instance is destroyed directly and the other is handed back to the manager; both ways
    // must return the use of the template. Destruction is deferred, hence the frames before the
    // counts are read.
    first.GetObject().Destroy();
    assets.ReleaseInstance(second);
    Frames(2);
    EXPECT_EQ(AssetService::Current().UseCount(original), 0);
    EXPECT_EQ(pond.ChildCount(), 0);
    EXPECT_THAT(Lines(), ElementsAre());

    // The parent dies before the instance is made, so the operation ends with null instead of an
    // object without its parent.
    const auto orphan = assets.InstantiateAsync("frog", &pond);
    pond.DestroyNow();
    EXPECT_EQ(orphan.WaitForCompletion(), nullptr);
}

TEST_F(AssetsManagerTest, KeepsTrackOfItsScenes) {
    AddContent("scenes/Glade", "name: Glade");
    AssetsManager& assets = Booted();
    assets.LoadSceneAsync("Glade", LoadSceneMode::Additive);
    // The first load is still under way here, and a second one for the same key is refused by an
    // exception.
    EXPECT_ANY_THROW(assets.LoadSceneAsync("Glade", LoadSceneMode::Additive));
    Frames();
    EXPECT_NE(Scenes::Current().Find("Glade"), nullptr);
    assets.UnloadSceneAsync("Glade").WaitForCompletion();
    EXPECT_EQ(Scenes::Current().Find("Glade"), nullptr);

    bool completed = false;
    const auto again = New<LoadingAssetSceneTask>(assets, "Glade", LoadSceneMode::Additive, false);
    // The handler has to be added before `Start`, because the task calls it inside that call, with
    // no frame in between.
    again->OnComplete.Add(this, [&] { completed = true; });
    again->Start();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(again->IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scene with key Glade dont loaded")));
}

TEST_F(AssetsManagerTest, ADownloadSaysWhetherItWorked) {
    AssetsManager& assets = Booted();
    const auto preloader = New<Preloader>();
    for (const bool blocking : {true, false}) {
        reports.clear();
        const Task<bool> download = assets.DownloadAssets({preloader}, blocking, record);
        Finish(download);
        // The blocking pass asks for "frog" and succeeds, the other asks for "toad" and fails, so
        // the flag doubles as the expected result. The progress runs from 0 to 1 in both.
        EXPECT_EQ(download.Result(), blocking);
        EXPECT_EQ(TakeErrors().empty(), blocking);
        EXPECT_EQ(reports.front(), 0);
        EXPECT_EQ(reports.back(), 1);
    }
}

}  // namespace
}  // namespace Fernhollow
