/*
 * Loads each asset of the mounted content, once for the game and once for the sandbox, and copies
 * each template, so that broken data shows up here. A last test looks at the registered settings
 * types instead of at assets.
 */
#include "Engine/Assets/Template.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Scene/Instantiate.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"
#include "Subsystem/Localize/Localizer.h"
#include "Subsystem/Localize/Term.h"
#include "Subsystem/MVVM/Bindings/Binding.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

struct Content : EngineTest {
    /// Each fault is logged, so that one run shows them all.
    static void LoadEverything() {
        Localizer::Init();
        // Both switches must come before the first load, or unknown terms and members would not
        // count as faults.
        Term::RejectUnknown();
        Binding::RejectUnknownMembers();
        auto& library = AssetLibrary::Current();
        // An empty library would pass the loop with nothing loaded.
        ASSERT_THAT(library.Locations(), testing::Not(testing::IsEmpty()));
        for (const AssetLocation* location : library.Locations()) {
            Guarded([&] {
                // The copy is destroyed at once, so copies do not pile up over the run.
                if (const auto* tree = library.Load(*location).As<Template>()) Clone(tree->Root())->DestroyNow();
            });
        }
    }
};

TEST_F(Content, EveryAssetOfTheGameLoadsAndEveryTemplateCanBeCopied) {
    MountGameContent();
    LoadEverything();
}

TEST_F(Content, EveryAssetOfTheSandboxLoadsAndEveryTemplateCanBeCopied) {
    MountSandboxContent();
    LoadEverything();
}

TEST_F(Content, EverySettingsClassIsNamedWithinItsModule) {
    // A missing asset is reported by this name, which should say where to look.
    const Type& base = TypeOf<ModuleSettings>();
    std::vector<std::string> bare;
    for (const Type* type : base.Subtypes()) {
        if (type == &base) continue;
        const std::string& name = type->FullName();
        // "Fernhollow.Sound.MixSettings" passes, while "Fernhollow.MixSettings" is bare.
        if (!name.starts_with("Fernhollow.") || name == "Fernhollow." + type->Name()) bare.push_back(name);
    }
    EXPECT_THAT(bare, testing::IsEmpty());
    EXPECT_GT(base.Subtypes().size(), 30u);
}

}  // namespace
}  // namespace Fernhollow
