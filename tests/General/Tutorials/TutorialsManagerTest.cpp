/*
 * Plays tutorial chains written as settings text and checks in which order their activities start
 * and end, what is saved and when saving is locked. A test adds its chains before Boot, offers a
 * trigger and lets waiting probes report. Probes write "+name" and "-name" into a diary, which is
 * compared and emptied. Two further classes serve the factory that passes the step to an
 * activity's constructor.
 */
#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "General/Tutorials/Activities/TutorialActivityFactory.h"
#include "General/Tutorials/GameTutorialTriggerType.h"
#include "General/Tutorials/TutorialsInstaller.h"
#include "General/Tutorials/TutorialsManager.h"
#include "Subsystem/ConfigCommands/Flags/GlobalFlagsManager.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down when it starts and ends, and does as its settings say.
class Probe final : public TutorialActivityBehaviour {
public:
    // The word in "does" steers the probe: "wait" holds the step until Report, "complete" reports
    // at once, "skip" skips the chain. Any other word leaves just the diary entries.
    struct Settings final : ActivitySettingsFor<Probe> {
        std::string name;
        std::string does = "wait";
    };
    // The reference to the latest waiting probe is weak, so the diary does not keep an ended
    // activity alive.
    struct Diary {
        std::vector<std::string> lines;
        Weak<Probe> latest;
    };

    explicit Probe(TutorialsManager& tutorials) : _tutorials(tutorials) {}
    // A probe that skips or does nothing does not hold its step open; the step ends once those
    // that wait or complete have reported.
    bool RequireCompletion() const override { return Does("wait") || Does("complete"); }
    void Report() { InvokeComplete(); }

private:
    bool Does(const std::string& what) const { return GetSettings<Settings>()->does == what; }
    void Note(const std::string& sign) { PerRun<Diary>().lines.push_back(sign + GetSettings<Settings>()->name); }
    // The note comes first, because completing or skipping may end this very activity, or start
    // others, before the call returns. Otherwise "-a" could stand before "+a".
    void Start() override {
        Note("+");
        if (Does("wait")) PerRun<Diary>().latest = this;
        if (Does("complete")) InvokeComplete();
        if (Does("skip")) _tutorials.SkipCurrentChain(false);
    }
    void End() override { Note("-"); }

    TutorialsManager& _tutorials;
};

DESCRIBE(Probe) {}
// "Tests.Does" is the type name that the settings text built by Does refers to.
DESCRIBE(Probe::Settings, "Tests.Does") {
    type.Field("name", &Probe::Settings::name).Field("does", &Probe::Settings::does);
}

/// Takes its step in its constructor, as the second factory hands it over.
class Greeter final : public TutorialActivityBehaviour {
public:
    struct Settings final : ActivitySettingsFor<Greeter> {};

    // Calls Init itself, since the step arrives with the constructor's arguments. The manager is
    // not part of the step and comes from the container.
    Greeter(const TutorialActivitySettings& settings, std::string stepName, std::function<void()> onComplete,
            TutorialsManager& tutorials)
        : tutorials(tutorials) {
        Init(settings, std::move(stepName), std::move(onComplete));
    }
    const std::string& Step() const { return _stepName; }
    void Report() { InvokeComplete(); }

    TutorialsManager& tutorials;
};

DESCRIBE(Greeter) {
    TutorialActivityFactory::ConstructedWithStep(type);
}

/// Made the way such an activity is, and yet no activity.
class Stranger final : public virtual Object {
public:
    struct Settings final : TutorialActivitySettings {
        const Type& BehaviourType() const override { return TypeOf<Stranger>(); }
    };

    Stranger(const TutorialActivitySettings&, std::string, std::function<void()>) {}
};

DESCRIBE(Stranger) {
    TutorialActivityFactory::ConstructedWithStep(type);
}

class TutorialsManagerTest : public ServicesTest {
protected:
    // Hands over the chains gathered so far, so a chain added after Boot would not be in these
    // settings.
    void Prepare() override { AddSettings("TutorialsSettings", "Chains:" + _chains); }
    void Install(DiContainer& container) override {
        InstallTutorials(container);
        InstallTutorialFactories(container);
        container.Bind<GlobalFlagsManager>().AsSelf().AsInterfaces();
    }

    // The text ends in a comma, as that of Step does, so several can be joined with + inside a
    // list; an empty "more" leaves a trailing comma that the format accepts.
    static std::string Does(const std::string& name, const std::string& does, const std::string& more = "") {
        return "{ __type: Tests.Does, name: " + name + ", does: " + does + ", " + more + " },";
    }
    static std::string Step(const std::string& activities, const std::string& more = "") {
        return "{ Activities: [" + activities + "], " + more + " },";
    }
    // Puts the same condition on the global flag "flag" under the given field, so one flag can
    // release a step and skip another.
    static std::string Flag(const std::string& field) {
        return field + ": { __type: ConditionGlobalFlagSettings, Flag: flag }";
    }
    // Appends in the order of the calls, which is the order in which the tests expect chains to be
    // tried.
    void Chain(const std::string& id, const std::string& trigger, const std::string& steps,
               const std::string& more = "") {
        _chains += "\n  - { ID: " + id + ", StartTriggers: [TutorialTriggerType." + trigger + "], Steps: [" + steps +
                   "], " + more + " }";
    }

    TutorialsManager& Tutorials() { return Get<TutorialsManager>(); }
    void Offer(const MultiEnum& trigger = GameTutorialTriggerType::GameStarted) {
        Tutorials().TryStartTutorial(trigger);
    }
    // Needs a waiting probe that is still alive; probes with other behaviour are never "latest".
    void Report() { PerRun<Probe::Diary>().latest->Report(); }
    // Empties the diary as it reads it, so a later comparison sees just what has happened since.
    std::vector<std::string> Diary() { return std::exchange(PerRun<Probe::Diary>().lines, {}); }
    bool SaveLocked() { return Get<SaveManager>().IsLocked(); }

    std::string _chains;
};

// Restarting in the second step leaves nothing in the save, so the chain begins again at "a". Once
// it finishes, TutorialChainFinished starts the second chain unasked. The first must already be in
// the save while "c" waits and keeps saving locked.
TEST_F(TutorialsManagerTest, AnInterruptedChainStartsOverAndAFinishedOneIsSavedAtOnce) {
    Chain("First", "GameStarted", Step(Does("a", "wait")) + Step(Does("b", "wait")));
    Chain("Second", "TutorialChainFinished", Step(Does("c", "wait")));
    Boot();
    Offer(GameTutorialTriggerType::ItemsMerged);
    Offer();
    Report();
    EXPECT_THAT(Diary(), ElementsAre("+a", "-a", "+b"));
    SaveAndRestart();
    EXPECT_EQ(ReadSave("TutorialsSave"), "");

    Offer();
    Report();
    Report();
    EXPECT_THAT(Diary(), ElementsAre("+a", "-a", "+b", "-b", "+c"));
    EXPECT_THAT(ReadSave("TutorialsSave"), HasSubstr("First"));
    EXPECT_TRUE(SaveLocked());

    SaveAndRestart();
    Offer();
    EXPECT_TRUE(Tutorials().IsChainCompleted("First"));
    EXPECT_THAT(Diary(), IsEmpty());
}

// The chain halts before "b" until the flag is set, and that wait counts as active and locks
// saving. An offer under LockBy changes nothing. After FreeBy any trigger moves it on: "b" runs,
// "c" is skipped, and "Needless" is put down as completed although QuestComplete was never
// offered.
TEST_F(TutorialsManagerTest, ConditionsHoldBackAndSkipStepsAndChains) {
    Chain("Waits", "GameStarted",
          Step(Does("a", "complete")) + Step(Does("b", "wait"), Flag("StartCondition")) +
              Step(Does("c", "wait"), Flag("SkipCondition")));
    Chain("Needless", "QuestComplete", Step(Does("d", "wait")), Flag("SkipCondition"));
    Boot();
    Offer();
    EXPECT_TRUE(Tutorials().IsActiveTutorial() && SaveLocked());

    Get<GlobalFlagsManager>().Set("flag", true);
    Tutorials().LockBy(this);
    Offer();
    EXPECT_THAT(Diary(), ElementsAre("+a", "-a"));
    Tutorials().FreeBy(this);
    Offer(GameTutorialTriggerType::WindowClosed);
    Report();
    EXPECT_THAT(Diary(), ElementsAre("+b", "-b"));
    EXPECT_THAT(Get<SaveManager>().Get<TutorialsSave>().completed, ElementsAre("Waits", "Needless"));
    EXPECT_FALSE(SaveLocked());
}

// "a" completes while the step is still starting, yet "b" gets its start before both end. The
// delayed activity was due after one second, and two are waited to show that it stays out.
TEST_F(TutorialsManagerTest, NoActivityStartsAfterItsStepHasEnded) {
    Chain("Quick", "GameStarted",
          Step(Does("a", "complete") + Does("b", "nothing") + Does("late", "nothing", "Delay: 1")));
    Boot();
    Offer();
    RunFor(2);
    EXPECT_THAT(Diary(), ElementsAre("+a", "+b", "-a", "-b"));
    EXPECT_FALSE(SaveLocked());
}

TEST_F(TutorialsManagerTest, ASkipWithoutCompletionFreesSavingAndLeavesTheChainPending) {
    Chain("Again", "GameStarted", Step(Does("a", "wait")));
    Boot();
    Offer();
    // Holds the skipped probe, so that it can report late. That report must not complete the new
    // run of the same chain, hence no second "-a".
    const Ref<Probe> earlier = PerRun<Probe::Diary>().latest;
    Tutorials().SkipCurrentChain(false);
    EXPECT_FALSE(SaveLocked());

    Offer();
    earlier->Report();
    EXPECT_THAT(Diary(), ElementsAre("+a", "-a", "+a"));
    Tutorials().SkipAllTutorials();
    EXPECT_TRUE(Tutorials().IsChainCompleted("Again"));
    EXPECT_FALSE(SaveLocked());
}

// Both chains stay pending after their skip and fit any trigger, so a nested offer could start
// them in turns without end. One offer may run each once, and "never" must not start after "a" has
// ended the step.
TEST_F(TutorialsManagerTest, ChainsThatSkipThemselvesDoNotRestartEachOther) {
    Chain("One", "Any", Step(Does("a", "skip") + Does("never", "wait")));
    Chain("Two", "Any", Step(Does("b", "skip")));
    Boot();
    Offer();
    EXPECT_THAT(Diary(), ElementsAre("+a", "-a", "+b", "-b"));
    EXPECT_FALSE(Tutorials().IsActiveTutorial() || SaveLocked());
}

// Completing "Skipped" offers a trigger while the first offer is still going through the chains.
// "Gift" runs inside that nested offer, and the outer one must then see that it is done.
TEST_F(TutorialsManagerTest, AChainRunByANestedOfferIsNotRunAgain) {
    Chain("Skipped", "GameStarted", Step(Does("a", "wait"), Flag("SkipCondition")));
    Chain("Gift", "Any", Step(Does("gift", "complete")));
    Boot();
    Get<GlobalFlagsManager>().Set("flag", true);
    Offer();
    EXPECT_THAT(Diary(), ElementsAre("+gift", "-gift"));
    EXPECT_THAT(Get<SaveManager>().Get<TutorialsSave>().completed, ElementsAre("Skipped", "Gift"));
}

// Completion is kept by ID, so "Twin" counts as completed while its second chain is still waiting.
// The second offer changes nothing, and the listener hears the ID once. After the restart the
// saved ID holds back both.
TEST_F(TutorialsManagerTest, AChainIsAnnouncedOnceAndATwinOfItsIDRunsUntilTheGameStartsAgain) {
    Chain("Twin", "GameStarted", Step(Does("a", "complete")));
    Chain("Twin", "GameStarted", Step(Does("b", "wait")));
    Boot();
    std::vector<std::string> announced;
    Tutorials().OnTutorialChainStart.Add(this, [&announced](const std::string& id) { announced.push_back(id); });
    Offer();
    Offer();
    EXPECT_THAT(Diary(), ElementsAre("+a", "-a", "+b"));
    EXPECT_THAT(announced, ElementsAre("Twin"));
    EXPECT_TRUE(Tutorials().IsChainCompleted("Twin"));

    SaveAndRestart();
    Offer();
    EXPECT_THAT(Diary(), IsEmpty());
    EXPECT_FALSE(Tutorials().IsActiveTutorial());
}

// The container supplies the manager, the same one the test sees. Two reports reach the callback
// once. A class that is no activity yields null, whereas Probe, not described as constructed with
// its step, makes the factory throw.
TEST_F(TutorialsManagerTest, TheSecondFactoryHandsTheStepToTheActivitysConstructor) {
    Boot();
    const auto factory = New<TutorialActivityFactory>(Container());
    int reports = 0;
    const Ref<TutorialActivityBehaviour> made = factory->Create(*New<Greeter::Settings>(), "Hello", [&] { ++reports; });
    auto* greeter = dynamic_cast<Greeter*>(made.Get());
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->Step(), "Hello");
    EXPECT_EQ(&greeter->tutorials, &Tutorials());
    greeter->Report();
    greeter->Report();
    EXPECT_EQ(reports, 1);

    EXPECT_EQ(factory->Create(*New<Stranger::Settings>(), "Hello", nullptr), nullptr);
    EXPECT_THROW(factory->Create(*New<Probe::Settings>(), "Hello", nullptr), std::runtime_error);
}

}  // namespace Fernhollow
