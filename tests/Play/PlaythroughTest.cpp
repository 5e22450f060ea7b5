#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "General/Tutorials/TutorialsManager.h"
#include "General/Tutorials/TutorialsSettings.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "tests/Play/Support/PlayTest.h"
#include "tools/drive/Game/Play/Pieces.h"
#include "tools/drive/Game/Play/Playthrough.h"

namespace Fernhollow {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double Minute = 60;

using PlaythroughTest = PlayTest;
using LongPlaythroughTest = PlayTest;

TEST_F(PlaythroughTest, APlayerWithNothingToPlaySaysThatItIsStuck) {
    Start();
    ClearBoard();
    EXPECT_THAT([this] { Run("play level 2"); }, ThrowsMessage<Drive::CommandError>(HasSubstr("first_bud")));
}

TEST_F(LongPlaythroughTest, ABoardFullOfWhatNobodyWantsIsNoDeadEnd) {
    Start();
    Run("play level 2");
    // Goods could be merged or handed in to make room; they go too, so that only the bag is left for it.
    for (const Drive::Piece* piece : Drive::FreePieces()) {
        if (Drive::IsGoods(*piece)) Put("pond_7", piece->FindCell()->pos);
    }
    Put("sewbox_1", Drive::CurrentBoard().EmptyCells[0]->pos);
    while (Drive::Room() > 0) Put("pond_7", Drive::CurrentBoard().EmptyCells[0]->pos);
    Run("play level 3");
    EXPECT_THAT(Drive::PiecesInBag(), testing::Not(testing::IsEmpty()));
}

TEST_F(LongPlaythroughTest, ANewPlayerReachesTheLastLevelAtAGoodPaceWithoutPaying) {
    withTutorials = true;
    Start();
    const Drive::Pace pace = New<Drive::Playthrough>(Player())->Reach(15);

    EXPECT_LE(pace.firstMerge.value(), 10);
    EXPECT_LE(pace.levels.front().reached, 4 * Minute);
    // Energy starts to count once the first lessons are over, and never stops play for long.
    EXPECT_GE(pace.firstEnergyWait.value(), 8 * Minute);
    EXPECT_LE(pace.firstEnergyWait.value(), 20 * Minute);
    for (std::size_t i = 1; i < pace.levels.size(); ++i) {
        EXPECT_LE(pace.levels[i].energyWaits - pace.levels[i - 1].energyWaits, 3) << "level " << pace.levels[i].level;
    }
    for (const auto& lesson : Get<AssetsManager>().RequireModuleSettings<TutorialsSettings>().Chains) {
        EXPECT_TRUE(Get<TutorialsManager>().IsChainCompleted(lesson->ID)) << lesson->ID;
    }
}

}  // namespace

}  // namespace Fernhollow
