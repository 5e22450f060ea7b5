/*
 * Checks a chain of three containers: what each one files, how a lookup climbs to the parents, and
 * in which order they may be initialised and disposed. StoneWell writes down each call that it
 * gets, and Bucket asks for a well that its own container lacks.
 */
#include "Architecture/IOC/SharedObject.h"
#include "Engine/Reflection/Describe.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

struct IWell : virtual IOC::ISharedInterface {};

struct StoneWell final : IOC::SharedObject, IWell {
    void Init() override { history += "init "; }
    void Dispose() override { history += "dispose "; }

    std::string history;
};

struct WoodenWell final : IOC::SharedObject, IWell {};

struct Bucket final : IOC::SharedObject {
    IOC::Inject<IWell> well;
};
DESCRIBE(Bucket) {
    type.Property("well", &Bucket::well);
}

namespace {

using testing::ThrowsMessage;

struct ContainerTest : EngineTest {
    // The members are built in this order, and each container needs its parent to exist. The order
    // also shows in the names: the third one, leaf, is reported as Container#0002.
    Ref<IOC::Container> root = New<IOC::Container>();
    Ref<IOC::Container> middle = New<IOC::Container>(root, "Middle");
    Ref<IOC::Container> leaf = New<IOC::Container>(middle);
    StoneWell& well = root->Add<StoneWell>();
};

TEST_F(ContainerTest, AClassOrSharedInterfaceIsFiledOnlyOnce) {
    EXPECT_THAT([&] { root->Add<StoneWell>(); },
                ThrowsMessage<IOC::ContainerTypeException>("Container already contains instance of Type 'StoneWell'"));
    // Just the filing by interface is refused; the wooden well stays in root under its class, as
    // the list below shows.
    EXPECT_THAT([&] { root->Add<WoodenWell>(); },
                ThrowsMessage<IOC::ContainerTypeException>("Container already contains instance of Interface 'IWell'"));
    EXPECT_EQ(&leaf->Get<IWell>(), &well);
    EXPECT_THAT([&] { leaf->Get<Bucket>(); },
                ThrowsMessage<IOC::ContainerTypeException>("Container doesn't contains element of Type 'Bucket'"));

    // The leaf may file a second IWell because the rule holds within one container, not along the
    // chain.
    IWell* own = &leaf->Add<WoodenWell>();
    // Parents come first and an item appears once for each filing: the stone well twice, root's
    // wooden well once, the leaf's own twice.
    EXPECT_THAT(leaf->GetAll<IWell>(true), testing::ElementsAre(&well, &well, &root->Get<WoodenWell>(), own, own));
}

TEST_F(ContainerTest, ParentsAreInitialisedFirstAndDisposedLast) {
    using Refusal = IOC::ContainerInitializationException;
    const Bucket& bucket = middle->Add<Bucket>();
    EXPECT_THAT([&] { leaf->Init(true); },
                ThrowsMessage<Refusal>("Can't initialize 'Container#0002': Parent container 'Middle' is not active!"));

    root->Init(true);
    middle->Init(true);
    EXPECT_EQ(bucket.well.Get(), &well);
    EXPECT_EQ(bucket.container.Get(), middle.Get());
    EXPECT_THAT([&] { root->Dispose(); },
                ThrowsMessage<Refusal>("Can't dispose 'Container#0000': Child container 'Middle' is active!"));

    middle->Dispose();
    root->Dispose();
    EXPECT_TRUE(root->Childs().empty());
    // The stone well, filed by class and by interface, hears each call twice.
    EXPECT_EQ(well.history, "init init dispose dispose ");
}

}  // namespace
}  // namespace Fernhollow
