/*
 * Checks which HUD elements are shown and which can be tapped as states are set, pushed and popped
 * and as owners lock interaction. The fixture spreads three elements over two groups, and
 * `Visible` and `Tappable` fold them into one or-ed key that a test compares in a single step.
 * `Visible` first waits for the animations, whereas `Tappable` reads the buttons as they are.
 */
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/UI/HUD/HUDElement.h"
#include "tests/Subsystem/UI/Support/UITest.h"

namespace Fernhollow {

namespace {

using enum HUDType;

struct Hud : UITest {
    Hud() {
        Boot();
        // The key 3 is looked up below as HardCurrency | SoftCurrency, so one element answers to
        // two flags.
        Spawn(R"(
            anchor: stretch
            components:
              HUDHierarchy: { groups: [".#a", ".#b"] }
              HUDGroup#a: { elements: { Top: ./Top, 3: ./Currencies } }
              HUDGroup#b: { elements: { BotMap: ./Map } }
            children:
              Top: &bar { use: hud/bar, components: { Button: {}, HUDElement: { interaction: . } } }
              Currencies: *bar
              Map: *bar)",
              &Find("SafeArea"));
        Settle();
    }

    /// The keys, or-ed together, of the elements that pass the test.
    HUDType Those(const std::function<bool(HUDElement&)>& test) {
        HUDType keys = None;
        for (const HUDType key : {Top, HardCurrency | SoftCurrency, BotMap}) {
            if (test(*HUD().GetHUDElementOfType(key))) keys = keys | key;
        }
        return keys;
    }

    HUDType Visible() {
        Settle();
        return Those(
            [](HUDElement& element) { return element.GetObject().GetComponent<CanvasGroup>()->Alpha() > 0.99f; });
    }

    HUDType Tappable() {
        return Those([](HUDElement& element) { return element.interaction->Enabled(); });
    }
};

TEST_F(Hud, ShowsTheElementsWhoseWholeKeyIsInTheState) {
    EXPECT_EQ(Visible(), Top | BotMap);
    // Currencies needs both of its flags, so HardCurrency alone leaves it hidden.
    HUD().SetState(Top | HardCurrency);
    EXPECT_EQ(Visible(), Top);
    HUD().PushState(HardCurrency | SoftCurrency);
    EXPECT_EQ(Visible(), HardCurrency | SoftCurrency);
    HUD().PopState();
    EXPECT_EQ(Visible(), Top);

    // A state set while another is pushed outlives the pop: the result is BotMap, not the Top from
    // before the push.
    HUD().PushState(None);
    HUD().SetState(BotMap);
    HUD().PopState();
    EXPECT_EQ(Visible(), BotMap);
}

TEST_F(Hud, AnInterruptedElementRestsWhereItWas) {
    HUD().SetState(HardCurrency | SoftCurrency);
    // Five frames are far fewer than the 30 of `Settle`, so Top is turned back while still on its
    // way out.
    Frames(5);
    HUD().SetState(Top);
    EXPECT_EQ(Visible(), Top);
    EXPECT_EQ(Find("Top").Pivot().y, 1);
}

TEST_F(Hud, CallsBackOnceWhenTheLastGroupHasFinished) {
    int calls = 0;
    HUD().SetState(Top, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Settle();
    EXPECT_EQ(calls, 1);
    // Nothing has to move for a state that is already shown, so the callback runs within the call.
    HUD().SetState(Top, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(Hud, IsTappableOnlyWhereEveryOwnerAllows) {
    // Each mask names what its owner leaves tappable, and the masks are intersected: Top & (Top |
    // BotMap) = Top. Freeing one owner leaves the other's mask in force.
    HUD().LockInteractiveBy(*this, Top);
    HUD().LockInteractiveBy(UI(), Top | BotMap);
    EXPECT_EQ(Tappable(), Top);
    HUD().FreeInteractiveBy(*this);
    EXPECT_EQ(Tappable(), Top | BotMap);
    HUD().FreeInteractiveBy(UI());
    EXPECT_EQ(Tappable(), Top | BotMap | HardCurrency | SoftCurrency);
}

}  // namespace

}  // namespace Fernhollow
