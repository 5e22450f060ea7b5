/*
 * Checks that a disposal which throws leaves the list intact, so it can be cleared again.
 */
#include "Modules/Tools/DisposableList.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using DisposableListTest = EngineTest;

struct Preview final : IDisposable {
    void Dispose() override {
        if (fails) throw std::runtime_error("stuck");
        ++disposals;
    }

    bool fails = false;
    int disposals = 0;
};

TEST_F(DisposableListTest, EntriesAreKeptUntilAllHaveBeenDisposed) {
    const std::vector previews{New<Preview>(), New<Preview>()};
    DisposableList list;
    list.AddRange(previews);
    previews[0]->fails = true;
    EXPECT_THROW(list.Clear(), std::runtime_error);
    // The first entry threw, so the second was not reached. The next Dispose gets to it, and a
    // further one finds the list empty.
    EXPECT_EQ(previews[1]->disposals, 0);

    previews[0]->fails = false;
    list.Dispose();
    list.Dispose();
    EXPECT_EQ(previews[1]->disposals, 1);
}

}  // namespace
}  // namespace Fernhollow
