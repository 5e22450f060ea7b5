/*
 * Checks how bindings written as text find a class and a member, how wrong names fail, and how a
 * container passes a nested model to the views below it. A binding is read first, then SetTarget
 * checks and attaches a model, and after that the value can be read or written. Some tests drive
 * bindings directly; others go through content that is spawned and bound to the shelf.
 */
#include <fmt/format.h>

#include "Engine/Serialization/Json.h"
#include "Subsystem/MVVM/Bindings/MethodBinding.h"
#include "tests/Subsystem/MVVM/Shelf.h"

namespace Fernhollow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using BindingTest = ShelfTest;

// The class is checked while content is read, before a model is bound. Label is a real component,
// but it is not a model, so it fails just as the misspelt Jat does.
TEST_F(BindingTest, AMisspeltClassFailsWhenTheContentIsRead) {
    const std::pair<std::string, std::string> cases[] = {
        {"ViewModelText: { memberBinding: Jat.name }", "'Jat' does not name one class of model"},
        {"ViewModelText: { memberBinding: Label.text }", "'Label' does not name one class of model"},
    };
    for (const auto& [view, problem] : cases) {
        EXPECT_THAT([&] { Spawn("components: { " + view + " }"); }, ThrowsMessage<std::exception>(HasSubstr(problem)));
    }
}

// Member names are case-sensitive and must be of the right kind: Jar has a field "name" and a
// method "Open", so "Name" matches nothing and "Open" is no field. Unless strict checking is on,
// such a binding reads as the model itself, throws on a write and logs no error.
TEST_F(BindingTest, AMisspeltMemberBindsTheModelItselfAsTheLongFormDoes) {
    const SceneObject& object = SceneObject::Create("Tag");
    // A HoneyJar is accepted where the binding names Jar, so a target may be of a derived class.
    const auto honey = New<HoneyJar>("honey");
    MemberBinding longForm;
    Json::FromText(longForm, R"({"targetType": "Jar", "memberName": "Name"})");
    for (const char* shortForm : {"Jar.Name", "Jar.Open"}) {
        MemberBinding binding;
        Json::FromText(binding, fmt::format(R"("{}")", shortForm));
        for (MemberBinding* each : {&binding, &longForm}) {
            each->SetTarget(honey, object);
            EXPECT_EQ(each->GetValue().As<HoneyJar>(), honey) << shortForm;
            EXPECT_THAT([&] { each->SetValue(1); }, ThrowsMessage<std::exception>("Binding field not defined!"));
        }
    }
    MethodBinding method;
    Json::FromText(method, R"("Jar.name")");
    method.SetTarget(honey);
    EXPECT_THAT([&] { method.Invoke(); }, ThrowsMessage<std::exception>("Binding method not defined!"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Strict checking must start after the lenient cases above, since the same names now fail as
    // soon as the content is read.
    Binding::RejectUnknownMembers();
    const std::pair<std::string, std::string> cases[] = {
        {"ViewModelText: { memberBinding: Jar.Name }", "'Jar.Name' does not name a field or property"},
        {"ViewModelText: { memberBinding: Jar.Open }", "'Jar.Open' does not name a field or property"},
        {"ViewModelAction: { binding: Jar.name }", "'Jar.name' does not name a method"},
    };
    for (const auto& [view, problem] : cases) {
        EXPECT_THAT([&] { Spawn("components: { " + view + " }"); }, ThrowsMessage<std::exception>(HasSubstr(problem)));
    }
}

// Here fieldBinding and fieldName stand in for memberBinding and memberName, and the text "0" is
// the shelf's initial number.
TEST_F(BindingTest, TheLongFormAndOlderKeysAreRead) {
    Show(R"(
  Number: { components: { Label: {}, ViewModelText: { fieldBinding: { targetType: Shelf, fieldName: number } } } })");
    EXPECT_THAT(Texts("Number"), ElementsAre("0"));
}

TEST_F(BindingTest, MisuseSaysWhatIsWrong) {
    const SceneObject& object = SceneObject::Create("Tag");
    MemberBinding binding;
    EXPECT_THAT([&] { binding.SetTarget(shelf, object); }, ThrowsMessage<std::exception>(HasSubstr("Tag' is null!")));

    // The class is now known but a Shelf is no Jar, so SetTarget itself throws and names both
    // classes.
    binding.targetType = ModelType::Parse("Jar");
    EXPECT_THAT([&] { binding.SetTarget(shelf, object); },
                ThrowsMessage<std::exception>(HasSubstr("Expected: Fernhollow.Jar\n\tFound: Fernhollow.Shelf")));

    const auto honey = New<HoneyJar>();
    binding.SetTarget(honey, object);
    // No member name was set, so the value is the whole model and there is no field to write to.
    EXPECT_EQ(binding.GetValue().As<HoneyJar>(), honey);
    EXPECT_THAT([&] { binding.SetValue(1); }, ThrowsMessage<std::exception>("Binding field not defined!"));
    EXPECT_THAT([] { MethodBinding().Invoke(); }, ThrowsMessage<std::exception>("Binding method not defined!"));
}

TEST_F(BindingTest, AContainerHandsItsValueDownAndOwnsWhatLiesBelowIt) {
    Show(R"(
  Favourite:
    components: { ViewModelContainer: { memberBinding: Shelf.favourite } }
    children: { Jar: { use: jar } }
  Apart:
    components: { StopTreeViewModel: {} }
    children: { Jar: { use: jar } })");
    // Only the Favourite container belongs to the root. The jar inside it belongs to Favourite,
    // and StopTreeViewModel keeps the jar under Apart out of the root's children.
    EXPECT_EQ(root->children.size(), 1u);
    EXPECT_THAT(Texts("Favourite"), IsEmpty());

    const auto plum = New<Jar>("plum");
    shelf->favourite = plum;
    shelf->InvokeChanged();
    plum->name = "damson";
    // Only the jar announces this change, so "damson" appears only if the inner container listens
    // to the jar as well as receiving it from the shelf.
    plum->InvokeChanged();
    EXPECT_THAT(Texts("Favourite"), ElementsAre("damson"));

    shelf->favourite = New<HoneyJar>("honey");
    shelf->InvokeChanged();
    EXPECT_THAT(Texts("Favourite"), ElementsAre("honey"));
    // Replacing the favourite must also drop the listener on the old jar, or plum would go on
    // updating a view that shows honey.
    EXPECT_FALSE(plum->OnChanged.HasListeners());

    // Disposing of the root reaches down the tree: the listeners on the shelf and on the nested
    // jar both go.
    root->Dispose();
    EXPECT_FALSE(shelf->OnChanged.HasListeners());
    EXPECT_FALSE(shelf->favourite->OnChanged.HasListeners());
}

}  // namespace
}  // namespace Fernhollow
