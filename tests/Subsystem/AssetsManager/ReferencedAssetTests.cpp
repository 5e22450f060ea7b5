/*
 * Checks how typed references in settings are resolved against templates, both when the key is
 * good and when it names nothing. The settings type comes from a shared header and is described
 * here, so that its fields can be read from text.
 */
#include "Engine/Reflection/Describe.h"
#include "tests/Subsystem/AssetsManager/SampleSettings.h"
#include "tests/Subsystem/Support/ServicesTest.h"

namespace Fernhollow {

DESCRIBE(TestSettings) {
    type.Field("window", &TestSettings::window).Field("image", &TestSettings::image);
}

namespace {

using ReferencedAssetTest = ServicesTest;

TEST_F(ReferencedAssetTest, AComponentIsReferredToThroughItsTemplate) {
    AddContent("templates/picture", "components: {Image: {}}");
    AddContent("templates/blank", "name: Blank");
    AddSettings("TestSettings", "{window: blank, image: picture}");
    Boot();
    auto& assets = Get<AssetsManager>();
    const auto& settings = assets.RequireModuleSettings<TestSettings>();

    // The reference yields the component, but validation looks at the template that carries it:
    // "picture" has an `Image` and passes, "blank" has none and fails.
    EXPECT_TRUE(settings.image.ValidateAsset(Ref<Image>(assets.LoadAssetSync(settings.image))->GetObject()));
    EXPECT_FALSE(settings.image.ValidateAsset(*assets.LoadAssetSync(settings.window)));
}

TEST_F(ReferencedAssetTest, AKeyThatNamesNothingFailsItsSettings) {
    AddSettings("TestSettings", "{window: nowhere}");
    EXPECT_ANY_THROW(Boot());
}

}  // namespace
}  // namespace Fernhollow
