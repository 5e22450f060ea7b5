/*
 * Turns a definition into what a notification says and when it fires. `Initialize` must come
 * before the text, time and validity methods, which read the definition through a pointer.
 * `IsValid` drops the kept fire time, and `FireDateTime` works it out again and keeps it. Sorting
 * and planning therefore see one fixed time, until `SetFireDateTime` moves it.
 */
#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Maths/Random.h"
#include "Engine/System/Time/Clock.h"

namespace Fernhollow {

namespace {

const std::string& AnyOr(const std::vector<std::string>& choices, const std::string& fallback) {
    // Each call picks again, so two reads of the same notification's text or icon can differ.
    return choices.empty() ? fallback : choices[Random::Cosmetic().Range(0, CountOf(choices))];
}

}  // namespace

void LocalNotificationBase::Initialize(const NotificationParams& params, ILocalization& texts, Conditions required) {
    notificationParams = &params;
    localization = texts;
    conditions = std::move(required);
}

std::string LocalNotificationBase::AndroidLargeIcon() const {
    return AnyOr(notificationParams->AndroidLargeIconRandom, notificationParams->AndroidLargeIcon);
}

bool LocalNotificationBase::IsValid() {
    fireDateTime.reset();
    // Read first, or a notification that is due at once would always be a moment late.
    const DateTime now = Clock::LocalNow();
    // Checked from left to right, so a disabled notification neither asks its conditions nor works
    // out a time. An empty time compares as less than `now`, which makes a notification without
    // one invalid.
    return notificationParams->Enabled &&
           std::ranges::all_of(conditions, [](const auto& condition) { return condition->CheckCondition(); }) &&
           FireDateTime() >= now;
}

std::optional<DateTime> LocalNotificationBase::FireDateTime() const {
    if (fireDateTime) return fireDateTime;
    // An empty result is not kept, so the next call asks again.
    if (const auto time = CalculateTime()) fireDateTime = *time + static_cast<TimeSpan>(notificationParams->TimeOffset);
    return fireDateTime;
}

int LocalNotificationBase::CompareTo(const LocalNotificationBase& other) const {
    const auto own = FireDateTime();
    const auto others = other.FireDateTime();
    // Counting a missing time as equal gives a consistent order only if all the notifications
    // being sorted have one, as those that passed `IsValid` do.
    if (!own || !others || own == others) return 0;
    return own < others ? -1 : 1;
}

std::string LocalNotificationBase::Text() const {
    return localization->GetLocalizedText(AnyOr(notificationParams->KeyRandomText, notificationParams->KeyText));
}

DESCRIBE(LocalNotificationConditionBase) {}

DESCRIBE(LocalNotificationBase) {
    type.Property("ID", &LocalNotificationBase::ID).Stored();
    type.Property("Title", &LocalNotificationBase::Title).Stored();
    type.Property("SubTitle", &LocalNotificationBase::SubTitle).Stored();
    type.Property("Text", &LocalNotificationBase::Text).Stored();
    type.Property("AndroidSmallIcon", &LocalNotificationBase::AndroidSmallIcon).Stored();
    type.Property("AndroidLargeIcon", &LocalNotificationBase::AndroidLargeIcon).Stored();
    type.Property("Location", &LocalNotificationBase::Location).Stored();
    type.Property("AndroidChannelID", &LocalNotificationBase::AndroidChannelID).Stored();
    type.Property("FireDateTime", &LocalNotificationBase::FireDateTime).Stored();
    type.Field("Data", &LocalNotificationBase::Data);
}

}  // namespace Fernhollow
