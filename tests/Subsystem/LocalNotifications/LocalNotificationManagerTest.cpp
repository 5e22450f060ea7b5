/*
 * Tests the planning of local notifications: what is posted when the player leaves and what is
 * reported when they return. On leaving, the manager works out a time for each defined
 * notification, posts it through a center and stores the schedule as text. On returning, it reads
 * that text, reports the ones whose time has passed and clears the rest. The clock is simulated,
 * so exact times can be expected. One host object stands in for the log, the texts, the analytics
 * and the storage, and the tests read its records.
 */
#include <gmock/gmock.h>

#include "Engine/Object/OrderedMap.h"
#include "Engine/Services/Local/LocalNotifications.h"
#include "Engine/Services/Services.h"
#include "Engine/System/Application.h"
#include "Engine/System/Time/Clock.h"
#include "Subsystem/LocalNotifications/BuiltInNotifications.h"
#include "Subsystem/LocalNotifications/Centers/NotificationCenterForAndroid.h"
#include "Subsystem/LocalNotifications/Centers/NotificationCenterForEditor.h"
#include "Subsystem/LocalNotifications/LocalNotificationManager.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

// Creates the product by its described type and hands it the argument, with nothing injected.
template <class Interface, class Product>
struct PlainFactory final : Interface {
    Ref<Product> Create(const Type& type, const std::string& argument) override {
        const Ref<Product> product = Cast<Product>(type.Create());
        product->SetArgument(argument);
        return product;
    }
};

struct Host final : ILog, ILocalization, IAnaliticSender, IDataSaverAndLoader {
    void Warning(const std::string& text) override { log.push_back(text); }
    void Debug(const std::string& text) override { log.push_back(text); }
    void Error(const std::string& text) override { log.push_back(text); }
    // The brackets show in the output that a key went through localization.
    std::string GetLocalizedText(const std::string& key) override { return "<" + key + ">"; }
    std::string GetValue(const std::string& key, const std::string& fallback) override {
        return values.ValueOr(key, fallback);
    }
    void SetValue(const std::string& key, const std::string& value) override { values[key] = value; }
    void Flush() override {}
    void SendOpenFromNotificationEvent(int id, DateTime, int index, const std::string& location) override {
        reports.push_back(fmt::format("opened {} #{} {}", id, index, location));
    }
    void SendDeliveredNotificationEvent(int id, DateTime time, int index) override {
        reports.push_back(fmt::format("delivered {} #{} {}", id, index, time.Format("HH:mm")));
    }

    Texts log;
    Texts reports;
    OrderedMap<std::string, std::string> values;
};

/// It is 18:00 on Tuesday the 1st, two hours ahead of UTC.
class LocalNotificationManagerTest : public EngineTest {
protected:
    LocalNotificationManagerTest() { Clock::Simulate(DateTime::Parse("2030-01-01T16:00:00Z"), TimeSpan::FromHours(2)); }
    /// The engine quits after the parameters are gone, so the manager must have stopped listening by then.
    ~LocalNotificationManagerTest() override {
        if (_manager) _manager->Dispose();
    }

    // IDs follow the order of definition, starting at 1. The returned reference points into a
    // vector, so it holds only until the next call.
    NotificationParams& Define(const std::string& offset, const Type& type = TypeOf<FixedTime>()) {
        const int id = static_cast<int>(params.Notifications.size()) + 1;
        return params.Notifications.emplace_back(NotificationParams{.ID = id,
                                                                    .Enabled = true,
                                                                    .KeyTitle = "title",
                                                                    .Location = "shop",
                                                                    .NotificationClass = {&type},
                                                                    .TimeOffset = {offset}});
    }

    template <class Center = NotificationCenterForAndroid>
    void StartAndLeave() {
        _center = New<Center>(*host);
        _manager = New<LocalNotificationManager>(*host, *host, *host, *host, *_center, *_notifications, *_conditions);
        // The configuration has to be loaded before `Initialize`, and nothing is posted until the
        // pause that `Leave` sends.
        _manager->LoadConfig(params);
        _manager->Initialize();
        Leave();
    }

    void Leave() { _manager->OnApplicationPause(true); }

    void ReturnAfter(double hours) {
        // The clock moves while the game is still paused, so the manager finds the later time when
        // it wakes. Zero hours is for tests that have already moved it.
        Clock::Advance(TimeSpan::FromHours(hours));
        _manager->OnApplicationPause(false);
    }

    static LocalNotifications& Device() { return *Services::Get<INotifications>().As<LocalNotifications>(); }
    static Texts Posted() {
        Texts posted;
        for (const auto& each : Device().All())
            posted.push_back(fmt::format("{} {}", each.id, each.fireTime.Format("dd HH:mm:ss")));
        return posted;
    }
    // Indexing adds an empty entry when there is none, so a missing schedule reads as an empty
    // text.
    std::string& Stored() { return host->values[LocalNotificationManager::ScheduledNotificationIDsKey]; }

    Ref<Host> host = New<Host>();
    NotificationsParams params{.Enabled = true,
                               .DnDStart = {"22:00"},
                               .DnDEnd = {"08:00"},
                               .TimeBetweenNotifications = {"00:30"},
                               .AndroidChannels = {{"default", "News", "All news", 1}}};

private:
    Ref<ILocalNotificationFactory> _notifications =
        New<PlainFactory<ILocalNotificationFactory, LocalNotificationBase>>();
    Ref<ILocalNotificationConditionFactory> _conditions =
        New<PlainFactory<ILocalNotificationConditionFactory, LocalNotificationConditionBase>>();
    // Declared before the manager, which uses it, and therefore destroyed after it.
    Ref<NotificationCenterBase> _center;
    Ref<LocalNotificationManager> _manager;
};

TEST_F(LocalNotificationManagerTest, SpreadsThemOutAndKeepsTheNightQuiet) {
    // From 18:00, 09:00 and 07:00 fall on the next day. 23:00, 23:15 and 07:00 are in the quiet
    // hours and move to 08:00, where the spacing of half an hour spreads them to 08:00, 08:30 and
    // 09:00. That pushes the first one from 09:00 to 09:30.
    for (const char* time : {"09:00", "20:00", "23:00", "23:15", "07:00"}) Define(time);
    StartAndLeave();
    EXPECT_THAT(Posted(),
                ElementsAre("2 01 20:00:00", "3 02 08:00:00", "4 02 08:30:00", "5 02 09:00:00", "1 02 09:30:00"));
    EXPECT_EQ(Device().Channels().at(0).importance, NotificationImportance::Default);
}

TEST_F(LocalNotificationManagerTest, SpacingNeverPushesOneIntoTheNight) {
    params.TimeBetweenNotifications = {"01:00"};
    Define("21:30");
    // An hour after 21:30 is 22:30, which is in the quiet hours, so this one waits until 08:00.
    Define("21:45");
    StartAndLeave();
    EXPECT_THAT(Posted(), ElementsAre("1 01 21:30:00", "2 02 08:00:00"));
}

TEST_F(LocalNotificationManagerTest, OnlyEnabledOnesWhoseConditionsHoldArePosted) {
    Define("19:00").Enabled = false;
    // The simulated day is a Tuesday, so this condition fails. The one below gives the day as the
    // number 2 and holds.
    Define("19:00").Conditions = {{{&TypeOf<DayOfWeek>()}, "Monday"}};
    // The last, empty condition cannot be created; it is logged and ignored, and the notification
    // is still posted.
    Define("00:05", TypeOf<AfterBackground>()).Conditions = {
        {{&TypeOf<DayOfWeek>()}, "2"}, {{&TypeOf<AlwaysTrue>()}}, {}};
    // Five minutes before leaving is already past, so it is dropped without a word in the log.
    Define("-00:05", TypeOf<AfterBackground>());
    Define("19:00").NotificationClass = {};
    StartAndLeave();
    EXPECT_THAT(Posted(), ElementsAre("3 01 18:05:00"));
    EXPECT_THAT(host->log,
                ElementsAre("Cant create condition ! Ignore.", "Cant create notification ! Ignore this notification"));
}

TEST_F(LocalNotificationManagerTest, TheTestModePostsEverythingAtOnce) {
    params.DebugAll = true;
    Define("23:00").Enabled = false;
    Define("19:00");
    StartAndLeave();
    // The test mode ignores the enabled flag, the planned times and the quiet hours, and posts all
    // of them ten seconds apart.
    EXPECT_THAT(Posted(), ElementsAre("1 01 18:00:10", "2 01 18:00:20"));
}

TEST_F(LocalNotificationManagerTest, ThoseWhoseTimeHasPassedAreReportedOnce) {
    for (const char* time : {"19:00", "20:00", "12:00"}) Define(time);
    StartAndLeave();
    EXPECT_THAT(Stored(), testing::StartsWith(R"([{"Item1":1,"Item2":"2030-01-01T19:00:00+02:00"},)"));

    Clock::Advance(TimeSpan::FromHours(3));
    // The notification has to be opened before the return, because that is when the manager looks
    // for it.
    ASSERT_TRUE(Device().Open(2));
    ReturnAfter(0);
    // The third one was due at 12:00 the next day, but the first return has already cleared the
    // schedule, so this return finds nothing to report.
    ReturnAfter(24);
    EXPECT_THAT(host->reports, ElementsAre("delivered 1 #0 19:00", "opened 2 #1 shop", "delivered 2 #1 20:00"));
    EXPECT_EQ(host->values[LocalNotificationManager::DeliveredNotificationCounterKey], "2");
    EXPECT_THAT(Posted(), IsEmpty());
}

TEST_F(LocalNotificationManagerTest, NeitherADroppedOneNorADamagedScheduleIsReported) {
    params.AndroidChannels.clear();
    Define("19:00");
    StartAndLeave();
    // Without a channel the post is not made, and what was not posted must not enter the schedule,
    // or it would be reported as delivered later.
    EXPECT_EQ(Stored(), "[]");

    // The time cannot be read, so nothing is reported and the stored text is emptied.
    Stored() = R"([{"Item1":1,"Item2":"soon"}])";
    ReturnAfter(5);
    EXPECT_THAT(host->reports, IsEmpty());
    EXPECT_EQ(Stored(), "");
}

TEST_F(LocalNotificationManagerTest, AnIDThatNoIntHoldsDamagesTheWholeSchedule) {
    Define("19:00");
    StartAndLeave();
    const std::pair<const char*, bool> ids[] = {
        {"5.7", true},         {"1e300", true},       {"-1e300", true},
        {"2147483648", true},  {"-2147483649", true}, {"18446744073709551615", true},
        {"true", true},        {"\"1\"", true},       {"null", true},
        {"2147483647", false}, {"-2147483648", false}};
    // A good entry stands before the tested one in each schedule. One ID that is not a whole
    // number within the range of int, which ends at 2147483647, spoils both, so there is no report
    // at all.
    for (const auto& [id, damaged] : ids) {
        SCOPED_TRACE(id);
        host->log.clear();
        host->reports.clear();
        Stored() = fmt::format(
            R"([{{"Item1":1,"Item2":"2030-01-01T19:00:00+02:00"}},{{"Item1":{},"Item2":"2030-01-01T19:00:00+02:00"}}])",
            id);
        ReturnAfter(5);
        EXPECT_EQ(Stored(), "");
        const testing::Matcher<Texts> warned = Contains(HasSubstr("damaged"));
        // When the ID fits there is still one report and not two, since no notification is defined
        // with that ID.
        EXPECT_EQ(host->reports.size(), damaged ? 0u : 1u);
        EXPECT_THAT(host->log, damaged ? warned : Not(warned));
        // Pauses the manager again, so that the next round also begins with a return.
        Leave();
    }
}

TEST_F(LocalNotificationManagerTest, TheLoggingCenterWritesWhatItWouldPost) {
    // The class is given by name here and there is no time offset, as a configuration from outside
    // may have it.
    params = NotificationsParams::FromJson(
        R"({"Enabled": true, "Notifications": [{"ID": 7, "Enabled": true, "KeyTitle": "hi", "NotificationClass": "FixedTime"}]})");
    StartAndLeave<NotificationCenterForEditor>();
    // Earlier notifications are cancelled before the new ones are scheduled. This center writes
    // both steps to the log.
    EXPECT_THAT(host->log, ElementsAre("CancelAllNotifications", HasSubstr(R"(Schedule {"ID":7,"Title":"<hi>")")));
}

}  // namespace

}  // namespace Fernhollow
