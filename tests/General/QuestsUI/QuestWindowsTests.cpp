/*
 * Opens the quest list and the completion window over the small economy and taps their buttons, to
 * see what they report and what they leave behind.
 */
#include "General/QuestsUI/QuestWindowType.h"
#include "General/QuestsUI/QuestsCompletionWindow.h"
#include "General/QuestsUI/QuestsWindow.h"
#include "tests/General/ResourcesUI/Support/PricesTest.h"

namespace Fernhollow {

namespace {

struct QuestWindows : PricesTest {
    // The PricesTest part is complete by now, so virtual calls made during Boot reach its
    // overrides.
    QuestWindows() { Boot(); }
};

TEST_F(QuestWindows, TheListMakesWayForAQuestThatIsShownAndThenForgetsThemAll) {
    const auto kept = Deal({Amount(50, Coins)}, {Amount(2, Crystals)});
    const auto ended = Deal({Amount(70, Coins), Amount(3, Crystals)});
    Quests().AddQuest(*kept);
    Quests().AddQuest(*ended);
    Open(QuestWindowType::QuestsWindow);
    EXPECT_EQ(Find("List/Content").ChildCount(), 2);

    Quests().RemoveQuest(*ended);
    Tap("Show");
    EXPECT_FALSE(UI().IsSomeWindowShowing());
    // Closing also drops the listener on the quest that was removed while the window was open.
    EXPECT_FALSE(kept->OnShow.HasListeners() || ended->OnShow.HasListeners());
}

TEST_F(QuestWindows, TheCompletionWindowReportsItsButtons) {
    auto& window = Open<QuestsCompletionWindow>(QuestWindowType::QuestCompletionWindow,
                                                Deal({Amount(5, Coins)}, {Amount(2, Crystals)}));
    window.OnComplete.Add(this, [this] { heard.emplace_back("complete"); });
    window.OnGotoMerge.Add(this, [this] { heard.emplace_back("board"); });
    for (const bool ready : {false, true}) {
        window.UpdateButton(ready);
        Tap("Complete");
        Tap("Board");
    }
    // While not ready, a tap on Complete reports nothing; Board works both times.
    EXPECT_THAT(heard, testing::ElementsAre("board", "complete", "board"));
}

}  // namespace

}  // namespace Fernhollow
