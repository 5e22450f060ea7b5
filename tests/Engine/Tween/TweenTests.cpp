/*
 * Runs tweens and sequences on the test's clock and checks the values they write and the order of
 * their callbacks. One helper starts a tween that writes a plain number, another makes callbacks
 * that each add a letter to a string, so a whole course of events can be compared as one word.
 * Nothing moves until time is advanced or a tween is completed or killed by hand. Tweens of scene
 * objects are checked through the object's own scale, rotation and position.
 */
#include "Engine/Async/Task.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/Tween/Tweens.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Count(float from, float to, float duration) {
        return TweenValue(*this, from, to, duration, [this](float now) { value = now; });
    }
    auto Note(char mark) {
        return [this, mark] { notes += mark; };
    }
    // Adds its mark once the awaited tween is over, which in the test below comes after the kill
    // callback.
    Task<> Await(Tween tween) {
        co_await tween;
        notes += '!';
    }

    // Starts outside the ranges the tests use, so a tween that never wrote anything can be told
    // from one that wrote 0.
    float value = -1;
    std::string notes;
    SceneObject& object = SceneObject::Create("Object");
};

// Steps through each shape in thousandths and allows neighbours to differ by at most 0.05. The
// loop ends at InOutBounce, so a shape added after that one would not be covered.
TEST(Ease, EveryShapeRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        const auto at = [ease](int step) { return Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 1000); };
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05f) << ease;
    }
    // 1 - 0.5² = 0.75, and below, 4 * 0.25³ = 0.0625. OutBack is meant to shoot past its end
    // before it settles.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndIsKilledOnCompletion) {
    const Tween tween = TweenScale(object, 4, 1).SetDelay(0.5f);
    tween.OnStart(this, Note('s')).OnComplete(this, Note('c')).OnKill(this, Note('k'));
    Await(tween);
    RunFor(0.25f);
    EXPECT_EQ(notes, "");
    // Changed during the delay, so the tween has to start from 2. Half a second after the delay it
    // is halfway from 2 to 4, at 3.
    object.SetScale(2);
    RunFor(0.75f);
    EXPECT_NEAR(object.Scale().x, 3, 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(object.Scale(), Vec2(4));
    EXPECT_FALSE(tween.IsAlive());
    // The tween is already dead, so neither call may do anything: the notes show each callback
    // once.
    tween.Restart().Kill(true);
    Frames();
    EXPECT_EQ(notes, "sck!");
}

TEST_F(TweenTest, LoopsGoBackAndForthAndEndlessOnesNeverComplete) {
    const Tween tween = Count(0, 10, 1).SetLoops(Tween::Endless, LoopType::Yoyo).OnComplete(this, Note('c'));
    tween.OnLoop(this, Note('l'));
    RunFor(3.25f);
    tween.Complete();
    // The fourth loop runs backwards, so a quarter of it leads from 10 to 7.5. An endless tween
    // has no end to jump to, so Complete leaves the value alone and Kill(true) skips OnComplete.
    EXPECT_NEAR(value, 7.5f, 1e-3);
    tween.Kill(true);
    EXPECT_EQ(notes, "lll");

    Count(3, 10, 1).SetLoops(2, LoopType::Yoyo).Complete();
    // Two loops there and back end where they began.
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, FollowsItsOwnClock) {
    Time::SetScale(0);
    // Unscaled time passes although the game's time stands still, and the tween's own scale halves
    // it. The rotation follows the game's time and doesn't move.
    Count(0, 1, 1).SetUnscaled().SetTimeScale(0.5f);
    TweenRotation(object, 90, 1);
    RunFor(1);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_EQ(object.Rotation(), 0);
}

TEST_F(TweenTest, RelativeFromAndShapesEndWhereTheyShould) {
    object.SetAnchoredPosition({10, 0});
    const Tween entrance = TweenAnchoredPosition(object, {0, -50}, 1).SetRelative().From();
    // From swaps the ends: the object jumps at once to its place plus the offset, and the tween
    // brings it back to {10, 0}.
    EXPECT_EQ(object.AnchoredPosition(), Vec2(10, -50));
    entrance.Complete();
    ShakePosition(object, Vec2(20), 0.2f);
    PunchScale(object, Vec2(0.5f), 0.2f, 1, 0);
    RunFor(0.1f);
    EXPECT_NEAR(object.Scale().x, 1.5f, 1e-3);
    // Completing both effects must bring the object back exactly to where it rested.
    KillTweens(object, true);
    EXPECT_EQ(object.Scale(), Vec2(1));
    EXPECT_EQ(object.AnchoredPosition(), Vec2(10, 0));

    TweenPath(object, {{40, 0}, {40, 10}}, 1);
    RunFor(0.5f);
    // The path is 30 + 10 = 40 long, and half of it is 20 units from x = 10. Progress goes by
    // length, not by the number of points.
    EXPECT_NEAR(object.Position().x, 30, 1e-2);
}

TEST_F(TweenTest, StepsSitAtAbsoluteTimesAndEachLoopReplaysThem) {
    const Sequence sequence = Sequence::Create().Insert(0.5f, Count(0, 10, 1)).InsertCallback(1, this, Note('b'));
    sequence.Insert(0, TweenRotation(object, 90, 1)).Join(Tween()).InsertCallback(0, this, Note('a'));
    sequence.AppendInterval(0.5f).AppendCallback(this, Note('z')).SetLoops(2).OnComplete(this, Note('c'));
    // One pass lasts 2: the inserted count ends at 1.5 and the interval adds 0.5. Joining an empty
    // tween changes nothing.
    EXPECT_EQ(sequence.Duration(), 4);
    RunFor(0.75f);
    EXPECT_NEAR(value, 2.5f, 1e-3);
    RunFor(1.5f);
    // At 2.25 the second pass is at 0.25. The count starts at 0.5 and so is back at 0, while the
    // rotation has done a quarter of 90.
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(object.Rotation(), 22.5f, 1e-2);
    sequence.Complete();
    EXPECT_EQ(notes, "abzabzc");
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, AYoyoSequenceUndoesItsStepsAndCallsBackOnlyForwards) {
    const Sequence sequence = Sequence::Create().AppendCallback(this, Note('a')).Append(Count(0, 1, 0.3f));
    sequence.AppendCallback(this, Note('b')).Append(Count(1, 5, 0.7f)).SetLoops(3, LoopType::Yoyo);
    RunFor(1.85f);
    // The second pass runs backwards and stands at 1 - 0.85 = 0.15, half of the first count.
    // Callbacks are passed over on the way back, so the notes hold "ab" for the first and third
    // pass alone.
    EXPECT_NEAR(value, 0.5f, 1e-3);
    RunFor(1.2f);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(notes, "abab");
}

TEST_F(TweenTest, AKeptSequenceRewindsCompletesOnceAndRestartsWithItsDelay) {
    const Sequence sequence = Sequence::Create().Append(Count(1, 2, 1)).Append(Count(2, 3, 1));
    // A second OnComplete replaces the first, while AddOnComplete adds to it. Hence "cd" without
    // an "x".
    sequence.SetAutoKill(false).OnComplete(this, Note('x')).OnComplete(this, Note('c')).AddOnComplete(this, Note('d'));
    sequence.Rewind();
    RunFor(1);
    EXPECT_EQ(value, 1);
    sequence.Complete();
    sequence.Complete();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(notes, "cd");
    sequence.SetDelay(1).Restart();
    RunFor(1.5f);
    EXPECT_NEAR(value, 1.5f, 1e-3);

    // Killing the outer sequence leaves the kept one inside it able to start again.
    Sequence::Create().Append(sequence).Kill();
    EXPECT_TRUE(sequence.Restart().IsPlaying());
}

TEST_F(TweenTest, WhatTakesNoTimeHappensInTheNextTweenPhase) {
    // Waiting for the next frame leaves the caller time to attach callbacks, even to something
    // that lasts no time.
    Sequence::Create().OnComplete(this, Note('c'));
    Count(0, 5, 0);
    EXPECT_EQ(notes, "");
    Frames();
    EXPECT_EQ(notes, "c");
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, CallbacksMayKillRestartReplaceAndThrow) {
    Sequence killed = Sequence::Create();
    // The callback kills its own sequence while Kill(true) is completing it. The steps after it
    // and OnComplete must then be skipped, so the value stays at -1. The handle is emptied before
    // the kill.
    killed.AppendCallback(this, [&] { std::exchange(killed, {}).Kill(); }).Append(Count(0, 1, 1));
    killed.OnComplete(this, Note('x')).Kill(true);
    EXPECT_EQ(value, -1);

    const Sequence again = Sequence::Create().AppendCallback(this, [] { throw std::runtime_error("oops"); });
    // On its first completion the sequence swaps this callback for a plain one and starts over.
    // The throwing step thus runs twice, and neither error stops the sequence.
    again.AppendInterval(0.5f).OnComplete(this, [&] { again.OnComplete(this, Note('c')).Restart(); });
    RunFor(2);
    EXPECT_EQ(notes, "c");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("oops", "oops"));
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensButNotAFiniteSequence) {
    TweenScale(object, 2, 1).OnComplete(this, Note('x')).OnKill(this, Note('k'));
    Sequence::Create().Append(TweenRotation(object, 90, 1)).OnComplete(this, Note('c'));
    Sequence::Create().Append(TweenSizeDelta(object, Vec2(9), 1)).SetLoops(Tween::Endless);
    Count(0, 1, 1).OnComplete(&object, Note('x'));
    object.Destroy(0.2f);
    RunFor(1.1f);
    // The scale tween is killed without completing, hence "k". The finite sequence keeps its
    // length and completes, the endless one ends, and the last callback is dropped because its
    // owner is gone.
    EXPECT_EQ(notes, "kc");
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0);
}

}  // namespace
}  // namespace Fernhollow
