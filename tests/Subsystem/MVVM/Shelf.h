#pragma once

#include <string>
#include <vector>

#include "Architecture/Patterns/BaseModel.h"
#include "Subsystem/AssetsManager/ReferencedAsset.h"
#include "Subsystem/MVVM/ViewModelContainer.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

struct Jar : BaseModel {
    explicit Jar(std::string name = "") : name(std::move(name)) {}

    void Open() { ++opened; }

    std::string name;
    int opened = 0;
};

struct HoneyJar final : Jar {
    using Jar::Jar;
};

struct Shelf final : BaseModel {
    bool IsFull() const { return jars.size() >= 3; }

    std::vector<Ref<Jar>> jars;
    Ref<Jar> favourite;
    int number = 0;
    bool dusted = false;
    ReferencedAsset<SceneObject> ornament;
};

/// Binds views that are written in YAML to a shelf of jam jars.
class ShelfTest : public ServicesTest {
protected:
    ShelfTest();

    /// A container for the shelf with these children, initialised and bound.
    void Show(const std::string& children);
    void Stock(const std::vector<std::string>& names);

    template <class T = SceneObject>
    T& At(std::string_view path) {
        SceneObject& object = *Weak<SceneObject>(root->GetObject().Find(path));
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return *Weak<T>(object.GetComponent<T>());
        }
    }
    /// The visible texts at and below the path.
    std::vector<std::string> Texts(std::string_view path);

    Ref<Shelf> shelf = New<Shelf>();
    Weak<ViewModelContainer> root;
};

}  // namespace Fernhollow
