/*
 * Checks how pools create, lend, take back and destroy their items. PooledSpark records the calls
 * that a pool makes on it, and Show lends one and puts it on the stage as a user of the pool
 * would. Most tests go through the manager's pool for one original; the last builds plain pools
 * without a manager.
 */
#include "Architecture/Pooling/PoolableBehaviour.h"
#include "Architecture/Pooling/PoolableFactory.h"
#include "Engine/Reflection/Describe.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

struct PooledSpark final : PoolableBehaviour<PooledSpark> {
    void OnLock() override { history += "lock "; }
    void OnFree() override { history += "free "; }
    void WhenDisabled() override {
        // Sparks that did not come through Show may have no pool yet. If Free itself disables the
        // object, this calls it again, so a repeated Free must change nothing.
        if (pool) pool->Free(*this);
    }

    std::string history;
};
DESCRIBE(PooledSpark) {}

namespace {

struct PoolTest : EngineTest {
    PooledSpark& Show() {
        PooledSpark& spark = *pool->Lock();
        spark.pool = pool;
        spark.GetObject().SetParent(&stage, false);
        return spark;
    }

    SceneObject& stage = SceneObject::Create("Stage");
    PooledSpark& original = SceneObject::Create("Spark").AddComponent<PooledSpark>();
    Ref<PoolsManager> pools = New<PoolsManager>();
    // Declared last because it is built from `pools` and `original`.
    Ref<IObjectsPool<PooledSpark>> pool = pools->GetOrCreatePool(&original);
};

TEST_F(PoolTest, ANewInstanceIsAnnouncedOnceWhileItSleepsUnderThePoolRoot) {
    int created = 0;
    pools->ObjectCreated.Add(this, [&] { ++created; });

    PooledSpark& spark = PoolableFactory<PooledSpark>(*pools).Create(original);
    EXPECT_THAT(spark.GetObject().Path(), testing::EndsWith("[pools]/[pool: Spark]/Spark"));
    EXPECT_FALSE(spark.GetObject().ActiveInHierarchy());
    EXPECT_EQ(spark.history, "");

    pool->Free(spark);
    EXPECT_EQ(pool->Lock(), &spark);
    // Creation left the history empty; the words come from the return and the second loan. The
    // count of 1 shows that Lock reused the spark.
    EXPECT_EQ(spark.history, "free lock ");
    EXPECT_EQ(created, 1);
}

TEST_F(PoolTest, ItemsAreLentInTheOrderOfTheirReturnAndNeverTwice) {
    PooledSpark& first = Show();
    PooledSpark& second = Show();
    PooledSpark& destroyed = Show();
    pool->Free(destroyed);
    pool->Free(second);
    pool->Free(first);
    // A second return of the same item must not queue it again, or it would be lent to two users.
    pool->Free(second);
    destroyed.GetObject().DestroyNow();

    // There is no "lock " in front, as an item that Lock has just made is not told of it.
    EXPECT_EQ(second.history, "free ");
    EXPECT_EQ(pool->Lock(), &second);
    EXPECT_EQ(pool->Lock(), &first);
    // The destroyed item was returned first but is passed over, and with the queue empty a new one
    // is made.
    EXPECT_THAT(pool->Lock(), testing::Not(testing::AnyOf(&first, &second, &destroyed)));
}

TEST_F(PoolTest, ALentViewOutlivesThePoolsAndCanStillGiveItselfBack) {
    const Weak<PooledSpark> lent = Show();
    const Weak<PooledSpark> parked = Show();
    pool->Free(*parked);
    pools->Dispose();
    pools = nullptr;
    pool = nullptr;
    Frames(2);
    EXPECT_FALSE(parked);
    ASSERT_TRUE(lent);

    // The fixture has dropped its references, but the spark still reaches its pool. Given back
    // after the disposal, it is destroyed instead of kept.
    lent->pool->Free(*lent);
    Frames();
    EXPECT_FALSE(lent);
}

TEST_F(PoolTest, APlainPoolDisposesOnlyItsFreeItems) {
    const auto plain = ObjectsPool<SceneObject>::CreateSceneObjectsPool(original.GetObject(), &stage);
    // Destroying at once lets the stage's children be checked without running a frame.
    plain->Disposer = &SceneObject::DestroyNow;
    plain->Init(3);
    SceneObject* lent = plain->Lock();
    plain->Dispose();
    // Of the three items made by Init, the two still free are gone.
    EXPECT_THAT(stage.Children(), testing::ElementsAre(lent));

    // With nothing to create items from, Lock gives null.
    EXPECT_EQ(ObjectsPool<SceneObject>(nullptr).Lock(), nullptr);
    EXPECT_NE(ObjectsPool<Object>::CreateObjectsPool()->Lock(), nullptr);
}

}  // namespace
}  // namespace Fernhollow
