/*
 * Builds the jar template and the bound shelf view that the MVVM tests share, and registers the
 * model members that content can name. The constructor boots and adds the template; Show must run
 * before Texts, which searches below the root that Show sets.
 */
#include "tests/Subsystem/MVVM/Shelf.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

ShelfTest::ShelfTest() {
    Boot();
    AddContent("templates/jar", R"(
components:
  ViewModelContainer: { memberBinding: Jar }
  Label: {}
  ViewModelText: { memberBinding: Jar.name }
  Button: {}
  ViewModelAction: { binding: Jar.Open })");
}

// The children are appended right after "children:", so block-style text has to begin with a line
// break and an indent.
void ShelfTest::Show(const std::string& children) {
    root = Spawn("components: { ViewModelContainer: { memberBinding: Shelf } }\nchildren:" + children)
               .GetComponent<ViewModelContainer>();
    root->Init();
    root->SetModel(shelf);
}

void ShelfTest::Stock(const std::vector<std::string>& names) {
    shelf->jars.clear();
    for (const std::string& name : names) shelf->jars.push_back(New<Jar>(name));
    // One change is raised once the list is complete, so views do not see it half filled.
    shelf->InvokeChanged();
}

std::vector<std::string> ShelfTest::Texts(std::string_view path) {
    std::vector<std::string> texts;
    for (Label* label : At(path).GetComponentsInChildren<Label>(Search::IncludeInactive)) {
        if (label->IsActiveAndEnabled()) texts.push_back(label->Text());
    }
    return texts;
}

// Bindings match these strings exactly. The opened counter is not registered, so tests read it
// directly.
DESCRIBE(Jar) {
    type.Field("name", &Jar::name).Method("Open", &Jar::Open);
}

DESCRIBE(HoneyJar) {}

DESCRIBE(Shelf) {
    type.Field("jars", &Shelf::jars)
        .Field("favourite", &Shelf::favourite)
        .Field("number", &Shelf::number)
        .Field("dusted", &Shelf::dusted)
        .Field("ornament", &Shelf::ornament)
        .Property("IsFull", &Shelf::IsFull);
}

}  // namespace Fernhollow
