/*
 * Checks how the container builds services, runs their lifecycle and reports what it cannot build.
 * A mill, a miller and a baker need one another in different ways, some at once and some lazily,
 * and write to a shared diary, so the order of events can be compared. The error tests change the
 * bindings until a service is missing or the needs form a circle.
 */
#include "Engine/Injection/Factory.h"
#include "Engine/Reflection/Describe.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary final : virtual Object {
    std::vector<std::string> lines;
};

struct IWorker : virtual Object {};
struct Baker;

// The list of workers is lazy because Miller, one of them, needs the mill to exist first. The
// baker is a pointer, so it may be null when none is bound.
struct Mill final : IInitializable, ITickable, IDisposable {
    Mill(Diary& diary, LazyList<IWorker> workers, Baker* baker);
    void Initialize() override { diary.lines.push_back("mill opens"); }
    void Tick() override { diary.lines.push_back("mill turns"); }
    void Dispose() override { diary.lines.push_back("mill closes"); }

    Diary& diary;
    LazyList<IWorker> workers;
    Baker* baker;
};

struct Miller final : IWorker, IDisposable {
    explicit Miller(Mill& mill) : mill(mill) {}
    void Dispose() override { mill.diary.lines.push_back("miller leaves"); }
    Mill& mill;
};

// This list is not lazy: the workers must be made before the baker, which is what closes the
// circle in the last test.
struct Baker final : IWorker {
    explicit Baker(const std::vector<IWorker*>&) {}
};

Mill::Mill(Diary& diary, LazyList<IWorker> workers, Baker* baker) : diary(diary), workers(workers), baker(baker) {}

struct Tool : virtual Object {
    void Construct(Diary& diary) { diary.lines.push_back("tool"); }
};
// Sack has no Construct of its own and inherits the one of Tool, which must still run only once.
struct Sack : Tool {};
struct FlourSack final : Sack {
    // The label comes from the caller of the factory and the mill from the container.
    FlourSack(std::string label, Mill& mill) : label(std::move(label)), mill(mill) {}
    void Construct(Diary& diary, DiContainer&) { diary.lines.push_back(label); }

    std::string label;
    Mill& mill;
    Weak<Miller> miller;
};

}  // namespace

DESCRIBE(Diary) {}
DESCRIBE(Mill) {}
DESCRIBE(Miller) {}
DESCRIBE(Baker) {}
DESCRIBE(Tool) {}
DESCRIBE(Sack) {}
DESCRIBE(FlourSack) {
    type.Inject(&FlourSack::miller);
}

namespace {

struct Injection : EngineTest {
    Injection() {
        Container().Bind<Fernhollow::Diary>();
        Container().Bind<Mill>().AsSelf().AsInterfaces().Eager();
        Container().Bind<Miller>().AsSelf().AsInterfaces();
    }
    // This method hides the type of the same name inside the fixture, so the type is written with
    // its namespace.
    std::vector<std::string>& Diary() { return Container().Resolve<Fernhollow::Diary>().lines; }
};

TEST_F(Injection, MakesEachServiceOnceAndRunsItsLifecycle) {
    Container().Start();
    Container().Initialize();
    Container().Tick();
    Mill& mill = Container().Resolve<Mill>();
    EXPECT_EQ(mill.baker, nullptr);
    EXPECT_THAT(*mill.workers, ElementsAre(&Container().Resolve<Miller>()));
    EXPECT_EQ(&Container().Resolve<Miller>().mill, &mill);

    Container().Dispose();
    // After Dispose a tick does nothing, and a second Dispose does not repeat the closing lines.
    Container().Tick();
    Container().Dispose();
    // The miller depends on the mill and leaves before it closes, so his Dispose can still use it.
    EXPECT_THAT(Diary(), ElementsAre("mill opens", "mill turns", "miller leaves", "mill closes"));
}

TEST_F(Injection, AChildFactoryPassesArgumentsAndInjectsBasesFirst) {
    const auto child = New<DiContainer>(&Container());
    using SackFactory = Factory<FlourSack, std::string>;
    child->BindFactory<SackFactory>();

    const Ref<FlourSack> sack = child->Resolve<SackFactory>().Create("rye");
    // The base's Construct runs before the derived one, and the inherited one is not called again
    // for Sack.
    EXPECT_THAT(Diary(), ElementsAre("tool", "rye"));
    EXPECT_EQ(&sack->miller->mill, &sack->mill);
    // The child finds the mill and the diary in its parent, but the parent does not see what is
    // bound in the child.
    EXPECT_EQ(Container().TryResolve<SackFactory>(), nullptr);
}

TEST_F(Injection, AnErrorNamesTheChainOfTypes) {
    const auto bare = New<DiContainer>();
    bare->Bind<Miller>();
    bare->Bind<Mill>();
    // Miller asks for Mill, whose first need is the unbound Diary. The message lists them in that
    // order.
    EXPECT_THAT([&] { bare->Resolve<Miller>(); },
                ThrowsMessage<std::exception>("Nothing is bound: Miller -> Mill -> Diary"));

    // Once a baker is bound, the mill's pointer has to be filled, so Baker is made first. It asks
    // for the workers, and Miller asks for the mill that is still being made.
    Container().Bind<Baker>();
    EXPECT_THAT([&] { Container().Start(); },
                ThrowsMessage<std::exception>(HasSubstr("cycle: Mill -> Baker -> Miller -> Mill")));
}

}  // namespace
}  // namespace Fernhollow
