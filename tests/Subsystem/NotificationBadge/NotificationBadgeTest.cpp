/*
 * Checks when a badge shows, changes and hides its text, with and without animators, and when it
 * subscribes to its source. LettersBadge supplies the text: Deliver stores it and calls
 * UpdateValue, and tests let time or frames pass before reading Shown. Shown gives text only when
 * the background is active and at exactly full scale, so a badge still growing reads as empty.
 */
#include "Engine/Reflection/Describe.h"
#include "Subsystem/NotificationBadge/BaseNotificationBadge.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

struct LettersBadge final : BaseNotificationBadge {
    std::string Value() const override { return letters; }
    void Subscribe() override { ++subscriptions; }
    void UnSubscribe() override {}

    void Deliver(std::string text) {
        letters = std::move(text);
        UpdateValue();
    }
    /// What a player can read.
    std::string Shown() const { return BackGO().ActiveSelf() && BackGO().Scale() == Vec2(1) ? Text->Text() : ""; }

    std::string letters = "3";
    int subscriptions = 0;
};

DESCRIBE(LettersBadge) {}

namespace {

class NotificationBadgeTest : public EngineTest {
protected:
    // The default parts are a reference into the game's content, which therefore has to be mounted
    // before the spawn.
    LettersBadge& SpawnBadge(const std::string& parts = "{ <<: $badge-parts }") {
        MountGameContent();
        return *Spawn("use: ui/notification_badge\ncomponents: { LettersBadge: " + parts + " }")
                    .GetComponent<LettersBadge>();
    }
};

TEST_F(NotificationBadgeTest, ShowsChangesAndHides) {
    LettersBadge& badge = SpawnBadge();
    EXPECT_EQ(badge.Shown(), "");
    RunFor(1);
    EXPECT_EQ(badge.Shown(), "3");

    badge.Deliver("4");
    EXPECT_EQ(badge.Text->Text(), "3") << "until the animation ends";
    RunFor(1);
    EXPECT_EQ(badge.Shown(), "4");

    badge.Deliver("");
    RunFor(1);
    EXPECT_FALSE(badge.BackImage->IsActiveAndEnabled());
}

TEST_F(NotificationBadgeTest, InterruptedAnimationsEndOnTheLatestText) {
    LettersBadge& badge = SpawnBadge();
    for (const char* text : {"1", "2", "", "5", "6", "7"}) {
        // Three frames are too short for an animation to end, so each delivery, including the
        // empty one that hides the badge, interrupts the one before.
        Frames(3);
        badge.Deliver(text);
    }
    RunFor(1);
    EXPECT_EQ(badge.Shown(), "7");
}

TEST_F(NotificationBadgeTest, WithoutAnimatorsEverythingIsImmediate) {
    // Only the image and the label are given, so there is nothing to animate and each text is
    // expected without a frame passing.
    LettersBadge& badge = SpawnBadge("{ BackImage: ./Back, Text: ~Label }");
    for (const char* text : {"1", "2", ""}) {
        badge.Deliver(text);
        EXPECT_EQ(badge.Shown(), text);
    }
}

TEST_F(NotificationBadgeTest, DisablingCancelsTheDelayedSubscription) {
    LettersBadge& badge = SpawnBadge();
    badge.SetEnabled(false);
    // Spawning and this call each enable the badge before a frame has passed; a count of 1 shows
    // that the first pending subscription was dropped.
    badge.SetEnabled(true);
    Frames(5);
    EXPECT_EQ(badge.subscriptions, 1);

    badge.SetEnabled(false);
    badge.SetEnabled(true);
    // Deactivating the object cancels the pending subscription just as disabling the component
    // does, so the count stays at 1.
    badge.GetObject().SetActive(false);
    Frames(5);
    EXPECT_EQ(badge.subscriptions, 1);
}

}  // namespace
}  // namespace Fernhollow
