/*
 * Checks services that work on local files instead of a platform: preferences, analytics,
 * attribution, crash reports and notifications, together with reviews and game services that
 * depend on a connection. The tests act through the service interfaces, then read the files with
 * Contents or call Restart and ask again, which shows what outlasts a run. Tasks finish as frames
 * pass, so results are fetched through Await.
 */
#include "Engine/Object/Guarded.h"
#include "Engine/Services/IAttribution.h"
#include "Engine/Services/ICrashReporter.h"
#include "Engine/Services/IGameServices.h"
#include "Engine/Services/IReview.h"
#include "Engine/Services/Local/LocalNotifications.h"
#include "Engine/Services/Local/LocalReachability.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Time/Clock.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

using testing::HasSubstr;
using testing::Not;

class LocalServicesTest : public EngineTest {
protected:
    static std::string Contents(const std::string& file) { return Files::Read(ServiceFiles::PathOf(file)); }

    template <class T>
    T Await(Task<T> task) {
        // The task must be done within two frames, as the result is read straight after.
        Frames(2);
        return task.Result();
    }
};

TEST_F(LocalServicesTest, PreferencesOutlastTheRunAndADamagedFileIsKept) {
    Preferences::Current().SetFloat("alpha", 0.3f);
    Preferences::Current().SetInt("name", 1);
    // Takes the place of the number under the same key, so GetInt further down falls back to its
    // default of 7.
    Preferences::Current().SetString("name", "Fern");
    Restart();
    EXPECT_EQ(Preferences::Current().GetFloat("alpha", 0.5f), 0.3f);
    EXPECT_EQ(Preferences::Current().GetString("name"), "Fern");
    EXPECT_EQ(Preferences::Current().GetInt("name", 7), 7);

    // Cut off in the middle, as if a write had been interrupted.
    Files::WriteAtomically(ServiceFiles::PathOf("preferences.json"), "{\"numbers\":");
    Restart();
    // The run goes on with empty preferences and one error, and the unreadable text is kept under
    // another name instead of being overwritten.
    EXPECT_FALSE(Preferences::Current().HasKey("alpha"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("preferences.json")));
    EXPECT_EQ(Contents("preferences.json.damaged"), "{\"numbers\":");
}

TEST_F(LocalServicesTest, AnalyticsAreJsonLinesOfBoundedSize) {
    auto& analytics = Services::Get<IAnalytics>();
    // Collection is still off, so this event must not show up in the file.
    analytics.LogEvent("early", {});
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("buy", {{"id", "a\"\n"}, {"price", 4.99}});
    EXPECT_EQ(Contents("analytics.jsonl"),
              R"({"time":"2030-01-01T12:00:00Z","event":"buy","parameters":{"id":"a\"\n","price":4.99}})"
              "\n");

    // Sends about a million characters. The journal is split into a current and an old file, and
    // the slack of 21,000 allows each of them to run over by one line of this length.
    for (int i = 0; i < 100; ++i) analytics.LogEvent(std::string(10'000, 'x'), {});
    EXPECT_LT(Contents("analytics.jsonl").size() + Contents("analytics.jsonl.old").size(),
              2 * ServiceFiles::JournalBytes + 21'000);
}

TEST_F(LocalServicesTest, AttributionKeepsRevenueAndNotTheToken) {
    auto& attribution = Services::Get<IAttribution>();
    // Tracked before Start, so it must leave no line.
    attribution.Track({.token = "early"});
    // Needed to start, but kept out of the journal.
    attribution.Start({.appToken = "secret"});
    attribution.Track({"bought", 4.99, "EUR", "t1"});
    EXPECT_THAT(Contents("attribution.jsonl"), AllOf(HasSubstr(R"("revenue":4.99,"currency":"EUR")"),
                                                     Not(HasSubstr("early")), Not(HasSubstr("secret"))));
}

TEST_F(LocalServicesTest, TheCrashReporterRecordsExceptionsOnly) {
    auto& reporter = Services::Get<ICrashReporter>();
    // The dependency check comes before Start, and the test stops here if it fails.
    ASSERT_EQ(Await(reporter.CheckAndFixDependencies()), DependencyStatus::Available);
    reporter.Start();
    Console::Warning("mild");
    // Guarded catches the exception, so the test goes on, but the reporter must still hear of it.
    // The warning above is no exception and leaves no entry.
    Guarded([] { throw std::runtime_error("grave"); });
    TakeErrors();
    EXPECT_THAT(Contents("crashes.jsonl"), AllOf(HasSubstr("grave"), Not(HasSubstr("mild"))));
}

TEST_F(LocalServicesTest, AReviewLaunchesOnceAndNothingConnectsOffline) {
    auto& review = Services::Get<IReview>();
    const ReviewInfo info = Await(review.RequestReviewFlow());
    EXPECT_EQ(Await(review.LaunchReviewFlow(info)), ReviewError::NoError);
    // The info from one request is good for one launch.
    EXPECT_EQ(Await(review.LaunchReviewFlow(info)), ReviewError::ErrorLaunchingFlow);

    const auto offline = New<LocalReachability>();
    offline->Online = false;
    // Puts the offline service in place for the calls that follow; the review service asks it anew
    // although it was fetched earlier.
    Services::Use<IReachability>(*offline);
    EXPECT_EQ(Await(review.RequestReviewFlow()).error, ReviewError::ErrorRequestingFlow);
    Services::Get<IGameServices>().Initialize("debug");
    // The attempt to connect fails over the next frames, not inside Initialize, and leaves one
    // error.
    Frames(3);
    EXPECT_FALSE(Services::Get<IGameServices>().IsInitialized());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LocalServicesTest, NotificationsAreDeliveredWhileTheGameIsAway) {
    // Fetches the service on each call, so no reference is kept across Restart.
    const auto centre = [] { return Services::Get<INotifications>().As<LocalNotifications>(); };
    const auto inHours = [](int id, double hours) {
        return DeviceNotification{.id = id,
                                  .channelId = "main",
                                  .fireTime = Clock::LocalNow() + TimeSpan::FromHours(hours),
                                  .intentData = "data"};
    };
    // The channel "main" is not registered yet, so sending is refused. An id alone does not make a
    // channel either.
    EXPECT_THROW(centre()->Send(inHours(1, 1)), std::invalid_argument);
    EXPECT_THROW(centre()->RegisterChannel({.id = "main"}), std::invalid_argument);
    centre()->RegisterChannel({"main", "Main", "News"});
    centre()->Send(inHours(1, 1));
    centre()->Send(inHours(2, 1));
    centre()->UpdateScheduled(inHours(2, 5));
    // Number 3 was not sent before, so the update has nothing to change and must not schedule it.
    centre()->UpdateScheduled(inHours(3, 5));

    // Two hours pass while the game is away: number 1 was due after one hour and is delivered,
    // number 2 was moved to five hours and still waits.
    Restart(TimeSpan::FromHours(2));
    EXPECT_EQ(centre()->StatusOf(1), NotificationStatus::Delivered);
    EXPECT_EQ(centre()->StatusOf(2), NotificationStatus::Scheduled);
    EXPECT_EQ(centre()->StatusOf(3), NotificationStatus::Unknown);
    // A notification can be opened once it has been delivered, not while it is scheduled.
    EXPECT_FALSE(centre()->Open(2));
    EXPECT_TRUE(centre()->Open(1));
    EXPECT_EQ(centre()->OpenedFrom()->intentData, "data");

    centre()->CancelAll();
    // Shows that the cancelling was stored too; otherwise the old entries would return with the
    // next run.
    Restart();
    EXPECT_TRUE(centre()->All().empty());
}

}  // namespace
}  // namespace Fernhollow
