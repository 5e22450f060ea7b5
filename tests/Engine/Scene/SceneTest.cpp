/*
 * Checks the life of scene objects: the order of callbacks, copies, anchors, pooling, and the
 * opening and closing of scenes. Probe notes its callbacks in a Journal that comes from the
 * container, so one list shows the order across several objects. Taking the lines empties the
 * list, and the next check sees just what came after. Some steps take effect at once and others
 * with the next frame, so the places where Frames is called are part of what is tested.
 */
#include "Engine/Assets/Template.h"
#include "Engine/Async/Task.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/ComponentPool.h"
#include "Engine/Scene/SceneContext.h"
#include "Engine/Scene/Scenes.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;

struct Journal final : IInitializable, IDisposable {
    void Initialize() override { lines.push_back("initialize"); }
    void Dispose() override { lines.push_back("dispose"); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

struct Probe final : Component {
    // Has to come before the first callback, because Note follows the journal without checking it.
    void Construct(Journal& given) { journal = given; }
    void Note(const std::string& what) { journal->lines.push_back(GetObject().Name + " " + what); }
    void WhenWoken() override { Note("wake"); }
    void WhenEnabled() override { Note("enable"); }
    void WhenStarted() override { Note("start"); }
    void Update() override { ++updates; }
    void WhenDisabled() override { Note("disable"); }
    // Reads the partner's name while being destroyed, which works if objects that go together are
    // still there when the callbacks run.
    void WhenDestroyed() override { Note(partner ? "destroy beside " + partner->GetObject().Name : "destroy"); }
    // Waits a frame before it writes, so a test can switch the object off in between and see
    // whether the line still comes.
    Routine Later() {
        co_await NextFrame();
        Note("later");
    }

    Ref<Journal> journal;
    Weak<Probe> partner;
    int updates = 0;
};

struct JournalInstaller final : Installer {
    // AsInterfaces brings Initialize and Dispose into play. The fixture below binds Journal
    // without it, so its tests expect neither line.
    void InstallBindings(DiContainer& container) override { container.Bind<Journal>().AsSelf().AsInterfaces(); }
};

}  // namespace

DESCRIBE(Journal) {}
DESCRIBE(JournalInstaller) {}
DESCRIBE(Probe) {
    type.Field("partner", &Probe::partner);
}

namespace {

// The partner is given as a path from A itself, so it can be resolved anew in a copy.
constexpr auto Pair = R"(
name: A
components: { Probe: { partner: ./B } }
children: { B: { components: { Probe: {} } } })";

struct Scene : EngineTest {
    // The method below hides the type Journal inside this struct, hence the qualified name.
    Scene() { Container().Bind<Fernhollow::Journal>(); }
    std::vector<std::string> Journal() { return Container().Resolve<Fernhollow::Journal>().Take(); }
};

TEST_F(Scene, CallbacksComeInOrderAndOnlyWhileActive) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    // Under an inactive parent nothing wakes, even when a frame passes.
    shelf.SetActive(false);
    SceneObject& a = Spawn(Pair, &shelf);
    const Weak<Probe> probe = a.GetComponent<Probe>();
    Frames();
    EXPECT_THAT(Journal(), ElementsAre());

    // Leaving the shelf makes the pair active. Waking and enabling follow at once, without a
    // frame, and both objects wake before either is enabled.
    a.SetParent(nullptr);
    EXPECT_THAT(Journal(), ElementsAre("A wake", "B wake", "A enable", "B enable"));
    Frames(2);
    probe->Later();
    // Comes before the routine's next frame and ends it for good: "later" does not appear even
    // after the object is switched on again.
    a.SetActive(false);
    Frames();
    a.SetActive(true);
    Frames();
    EXPECT_THAT(Journal(), ElementsAre("A start", "B start", "A disable", "B disable", "A enable", "B enable"));
    // Two frames before the pause and one after it; the frame spent inactive does not count. The
    // start lines are not repeated either.
    EXPECT_EQ(probe->updates, 3);

    a.Destroy();
    // Destroy waits for the frame, so the weak reference still holds here and is empty after
    // Frames.
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_THAT(Journal(), ElementsAre("A disable", "B disable", "A destroy beside B", "B destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(Scene, ACopyPointsIntoItself) {
    const Probe& original = *Spawn(Pair).GetComponent<Probe>();
    const Probe& copy = Instantiate(original, nullptr, &Container());
    // The copy's partner is its own B, not the B of the original.
    EXPECT_EQ(&copy.partner->GetObject(), copy.GetObject().Find("B"));
    EXPECT_NE(copy.partner, original.partner);
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndSurviveReparenting) {
    SceneObject& panel = Spawn(R"(
size: [200, 100]
scale: 2
children:
  Fill: { anchor: stretch, margin: [10, 20, 30, 40], children: { Pin: { anchor: top-right, size: [4, 4] } } })");
    SceneObject& fill = *panel.Find("Fill");
    // The margins are left, top, right, bottom. From a panel of -100 to 100 by -50 to 50 this
    // leaves -90 to 70 by -10 to 30, and the scale of 2 doubles it.
    EXPECT_EQ(fill.WorldRect(), (Rect{{-180, -20}, {140, 60}}));

    panel.SetSize({400, 100});
    SceneObject& pin = *fill.Find("Pin");
    // The wider panel puts the right edge of Fill at 200 - 30 = 170 and its top at 30, doubled to
    // (340, 60).
    EXPECT_EQ(pin.Position(), Vec2(340, 60));

    const Rect before = fill.WorldRect();
    fill.SetParent(nullptr);
    EXPECT_EQ(fill.WorldRect(), before);
    // Pin is a child of Fill, so this would close a loop.
    EXPECT_THROW(fill.SetParent(&pin), std::invalid_argument);
}

TEST_F(Scene, APoolLendsEachItemOnce) {
    using Pool = ComponentPool<Probe>;
    SceneObject& holder = SceneObject::Create("Holder");
    Container().BindFactory<Pool>(PoolSource{Spawn(Pair), holder, 1});
    Pool& pool = Container().Resolve<Pool>();

    Probe& first = pool.Spawn();
    first.GetObject().SetParent(nullptr);
    pool.Despawn(first);
    // The second return must change nothing; if the item were stored twice, the two spawns below
    // would lend out the same one.
    pool.Despawn(first);
    EXPECT_EQ(first.GetObject().Parent(), &holder);
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_NE(&pool.Spawn(), &first);
}

TEST_F(Scene, ScenesShareContainersAndCloseInStages) {
    AddContent("scenes/Main", "components: { SceneContext: {}, JournalInstaller: {}, Probe: {} }");
    AddContent("scenes/UI", "components: { SceneContext: { parentScene: Main }, Probe: {} }");
    AddContent("scenes/Empty", "{}");
    const auto load = [](const char* key, LoadSceneMode mode) -> SceneObject& {
        return Scenes::Current().Load(AssetLibrary::Current().Load<SceneAsset>(key).Root(), mode);
    };

    // Holds on to the journal, so it can still be read after the scene that owns its container has
    // closed.
    const auto journal = load("Main", LoadSceneMode::Single).GetComponent<Probe>()->journal;
    load("UI", LoadSceneMode::Additive);
    const Weak<SceneObject> survivor = SceneObject::Create("Survivor", &Scenes::Current().Survivors());
    Frames();
    // Objects wake during the load, while "initialize" comes with the frame, before the first
    // start. The UI probe writes into the same journal because its scene names Main as parent.
    EXPECT_THAT(journal->Take(), ElementsAre("Main wake", "Main enable", "UI wake", "UI enable", "initialize",
                                             "Main start", "UI start"));

    load("Empty", LoadSceneMode::Single);
    // Closing goes in stages across both scenes, the later scene first: disable, then dispose the
    // container's objects, then destroy. A service is thus disposed while the components still
    // exist.
    EXPECT_THAT(journal->Take(), ElementsAre("UI disable", "Main disable", "dispose", "UI destroy", "Main destroy"));
    EXPECT_TRUE(survivor);
    // Its parent scene is closed by now, so the load throws, and it must not leave a half-opened
    // scene behind.
    EXPECT_ANY_THROW(load("UI", LoadSceneMode::Additive));
    EXPECT_EQ(Scenes::Current().Find("UI"), nullptr);
}

}  // namespace
}  // namespace Fernhollow
