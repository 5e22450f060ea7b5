/*
 * Follows a template instance from the request to its release. The factory returns a wrapper at
 * once, the instance appears under the stage later, and releasing the wrapper takes it away, even
 * when that happens before loading is done.
 */
#include "Engine/Reflection/Describe.h"
#include "Modules/Tools/AsyncTemplateFactory.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

struct CountedView final : Component {
    // Called by injection. One instance is injected twice here, so Construct has to bear being
    // repeated.
    void Construct(AssetsManager&) { ++injections; }

    int injections = 0;
};
DESCRIBE(CountedView) {}

namespace {

struct TemplateWrapperTest : ServicesTest {
    // The content lies under "templates/", while the tests ask for the bare key.
    void Prepare() override { AddContent("templates/view", "components: { CountedView: {} }"); }
    void Install(DiContainer& container) override { container.Bind<AsyncTemplateFactory>(); }
    void SetUp() override { Boot(); }

    Ref<TemplateWrapper> Create(const std::string& key) {
        return Get<AsyncTemplateFactory>().Create(ReferencedAsset<SceneObject>(key), &stage);
    }

    SceneObject& stage = SceneObject::Create("Stage");
};

TEST_F(TemplateWrapperTest, TheInstanceArrivesInjectedAndGoesOnRelease) {
    const auto wrapper = Create("view");
    EXPECT_EQ(wrapper->Result(), nullptr);
    Finish(wrapper->GetResult());
    EXPECT_EQ(wrapper->GetResult().Result(), &stage.Child(0));
    EXPECT_EQ(stage.Child(0).GetComponent<CountedView>()->injections, 2);

    // A second release does no harm. The result is empty at once, but the object leaves the stage
    // with the next frame.
    wrapper->Release();
    wrapper->Release();
    EXPECT_FALSE(wrapper->GetResult().Result());
    Frames();
    EXPECT_EQ(stage.ChildCount(), 0);
}

TEST_F(TemplateWrapperTest, AHandleReleasedAndDroppedEarlyStillGivesItsInstanceBack) {
    auto wrapper = Create("view");
    const auto result = wrapper->GetResult();
    wrapper->Release();
    // Gives up the last strong reference held here before loading is done. The wrapper must see
    // the load through, remove the instance and then be freed itself.
    const Weak<TemplateWrapper> watched = std::exchange(wrapper, nullptr);
    Object::FreeReleased();

    Frames(4);
    EXPECT_FALSE(result.Result());
    EXPECT_EQ(stage.ChildCount(), 0);
    EXPECT_FALSE(watched);
}

// A failed load must complete the task with null and log an error, or callers would wait on.
TEST_F(TemplateWrapperTest, NobodyWaitsForAnInstanceThatCannotCome) {
    for (const std::string key : {"", "lost"}) {
        const auto result = Create(key)->GetResult();
        Finish(result);
        EXPECT_FALSE(result.Result());
        EXPECT_FALSE(TakeErrors().empty());
    }
}

}  // namespace
}  // namespace Fernhollow
