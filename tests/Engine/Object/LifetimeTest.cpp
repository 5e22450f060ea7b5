/*
 * Checks how long reference-counted objects live, how events behave when listeners come, go or
 * throw during a raise, and what an ordered map keeps stable. Items write their name to a log when
 * they hear an event and again when they are freed, so one list shows both in order. Released
 * items are freed when the frame ends, which is why the tests run frames before looking.
 */
#include "Engine/Object/OrderedMap.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Item : virtual Object {
    Item(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    ~Item() override { log.push_back(name + " freed"); }
    void Hear() { log.push_back(name); }

    std::string name;
    std::vector<std::string>& log;
    Event<int> OnUsed;
    Ref<Item> held;
};

struct Lifetime : EngineTest {
    // Frees waiting items while the log still exists, since their destructors write to it.
    ~Lifetime() override { Frames(); }
    Ref<Item> Make(const char* name) { return New<Item>(name, log); }

    std::vector<std::string> log;
};

TEST_F(Lifetime, AnObjectThatDropsItselfInItsOwnEventLastsUntilTheFrameEnds) {
    Ref<Item> item = Make("item");
    item->held = Make("part");
    const Weak<Item> watcher = item;
    // Drops the sole strong reference while the event inside the item is being raised; the second
    // listener must still be reached.
    item->OnUsed.Add(item, [&] { item = nullptr; });
    item->OnUsed.Add(item, &Item::Hear);

    watcher->OnUsed(1);
    EXPECT_THAT(log, ElementsAre("item"));
    Frames();

    EXPECT_THAT(log, ElementsAre("item", "item freed", "part freed"));
    EXPECT_FALSE(watcher);
    EXPECT_THROW(watcher->Hear(), std::logic_error);
}

TEST_F(Lifetime, AnObjectTakenBackBeforeTheFrameEndsIsKept) {
    // The temporary reference ends with this statement, leaving the item unowned until the next
    // line takes it back.
    Item* loose = Make("item");
    const Ref<Item> kept = loose;
    Frames();
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Lifetime, ARaiseWorksFromASnapshot) {
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    Event<> event;
    // The changes made here show in the next raise: the current one still calls a, b, a.
    event.Add(this, [&] {
        event.Remove(b, &Item::Hear);
        event.Add(c, &Item::Hear);
        event.RemoveAll(this);
    });
    for (const auto& listener : {a, b, a}) event.Add(listener, &Item::Hear);

    event();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("a", "b", "a"));
    event.Add(a, &Item::Hear);
    // The list is a, a, c, a by now. Removal takes the last match, leaving a, a, c; removing the
    // absent b changes nothing.
    event.Remove(a, &Item::Hear);
    event.Remove(b, &Item::Hear);
    event();
    EXPECT_THAT(log, ElementsAre("a", "a", "c"));
}

TEST_F(Lifetime, ListenersAndSendersMayDieDuringARaise) {
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Item>("doomed", log);
    const auto survivor = Make("survivor");
    // The raise must skip the dead listener and still reach the survivor, though the event itself
    // is gone.
    event->Add(this, [&] {
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Item::Hear);
    event->Add(survivor, &Item::Hear);

    (*event)();
    EXPECT_THAT(log, ElementsAre("doomed freed", "survivor"));
}

TEST_F(Lifetime, AGuardedRaiseLogsAFaultAndGoesOn) {
    const auto later = Make("later");
    Event<> event;
    event.Add(this, [] { throw std::runtime_error("broken"); });
    event.Add(later, &Item::Hear);

    // A plain raise passes the exception on and stops, so "later" is heard just once, from the
    // guarded raise.
    EXPECT_THROW(event(), std::runtime_error);
    event.RaiseGuarded();
    EXPECT_THAT(log, ElementsAre("later"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST(OrderedMap, KeepsOrderAndAddresses) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    const int* address = map.Find("m");
    // Overwriting keeps the place in the order, whereas "a", removed and added again, moves to the
    // end.
    map["z"] = 9;
    map.Remove("a");
    for (int i = 0; i < 100; ++i) map.Add(std::to_string(i), i);
    for (int i = 0; i < 100; ++i) map.Remove(std::to_string(i));
    map["a"] = 4;

    const auto copy = map;
    EXPECT_EQ(map.Find("m"), address);
    map.clear();
    EXPECT_THAT(copy.Keys(), ElementsAre("z", "m", "a"));
    EXPECT_EQ(copy.At("z"), 9);
}

}  // namespace
}  // namespace Fernhollow
