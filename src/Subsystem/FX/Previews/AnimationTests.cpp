/*
 * Loops one animation profile on a test object. Starting the component launches the routine, and
 * each round puts the object back at the start, waits, plays the full tween to the target and
 * waits again. CheckBasic fills the three object references that the routine works with.
 */
#include "Subsystem/FX/Previews/AnimationTests.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Render/Graphics/SpriteRenderer.h"

namespace Fernhollow {

void AnimationTests::CheckBasic() {
    initial = GetObject().Find("AnchorStart");
    target = GetObject().Find("AnchorEnd");
    objTransform = GetObject().Find("TestObject");
}

Routine AnimationTests::Repeat() {
    while (true) {
        if (objTransform) {
            objTransform->SetPosition(initial->Position());
            objTransform->SetScale(initial->Scale());
            // The jump back to the start would otherwise be drawn as a streak.
            if (trail) trail->Clear();
            // The cooldown is split around the tween: with 1, the object rests 0.5 seconds at the
            // start and 0.5 at the end.
            co_await Seconds(cooldown * 0.5f);
        }
        // The target is read anew in each round, so an anchor that is moved counts from the next
        // one.
        co_await profile->GetFullTween(objTransform,
                                       {target->Position(), startScale, endScale, sprite.Get(), image.Get()});
        co_await Seconds(cooldown * 0.5f);
    }
}

DESCRIBE(AnimationTests) {
    using Self = AnimationTests;
    type.Field("cooldown", &Self::cooldown)
        .Field("initial", &Self::initial)
        .Field("trail", &Self::trail)
        .Field("objTransform", &Self::objTransform)
        .Field("target", &Self::target)
        .Field("startScale", &Self::startScale)
        .Field("endScale", &Self::endScale)
        .Field("sprite", &Self::sprite)
        .Field("image", &Self::image)
        .Field("profile", &Self::profile);
}

}  // namespace Fernhollow
