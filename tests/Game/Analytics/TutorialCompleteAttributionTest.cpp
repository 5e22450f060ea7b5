/*
 * Checks which token the tutorial-complete event carries, with and without analytics settings. The
 * fixture registers itself as the attribution service, so Send() ends in its own Track(), which
 * stores the event for Tokens() to read back. ConsoleLines() counts the log lines written for the
 * same sends.
 */
#include "Engine/Services/IAttribution.h"
#include "Engine/Services/Services.h"
#include "Game/Analytics/TutorialCompleteAttribution.h"
#include "Subsystem/Analytics/AnalyticManager.h"
#include "tests/Support/EngineTest.h"

namespace Fernhollow {
namespace {

class TutorialCompleteAttributionTest : public EngineTest, public IAttribution {
protected:
    void SetUp() override { Services::Use<IAttribution>(*this); }

    std::vector<std::string> Tokens() const {
        std::vector<std::string> tokens;
        for (const AttributionEvent& event : tracked) tokens.push_back(event.token);
        return tokens;
    }
    long ConsoleLines() const {
        return std::ranges::count_if(Lines(), [](const std::string& line) {
            return line.find("Sent Tutorial Complete event to Adjust") != std::string::npos;
        });
    }

    std::vector<AttributionEvent> tracked;

private:
    void Start(const AttributionConfig&) override {}
    void Track(const AttributionEvent& event) override { tracked.push_back(event); }
};

TEST_F(TutorialCompleteAttributionTest, IsSentWithoutAnalyticsSettingsUnderItsOwnToken) {
    // One send comes before AnalyticManager::Init() and one after, so the event must not depend on
    // the manager being ready.
    TutorialCompleteAttribution::Send();
    AnalyticManager::Init();
    TutorialCompleteAttribution::Send();
    EXPECT_THAT(Tokens(), testing::ElementsAre("pv7wnd", "pv7wnd"));
    EXPECT_EQ(ConsoleLines(), 2);
}

TEST_F(TutorialCompleteAttributionTest, TakesTheTokenOfTheSettingsWhenTheyNameOne) {
    const std::pair<const char*, const char*> cases[] = {{"abc123", "abc123"}, {"\"\"", "pv7wnd"}};
    for (const auto& [token, expected] : cases) {
        // Each case needs a fresh start: the service is registered again after Restart(), and the
        // list is emptied because it belongs to the fixture. Otherwise the second case would still
        // hold "abc123" from the first and ElementsAre would see two tokens.
        Restart();
        Services::Use<IAttribution>(*this);
        tracked.clear();
        AddContent("settings/AnalyticSettings",
                   std::string("{analytics: [], TutorialCompleteEventToken: ") + token + "}");
        AnalyticManager::Init();
        TutorialCompleteAttribution::Send();
        EXPECT_THAT(Tokens(), testing::ElementsAre(expected)) << token;
    }
}

}  // namespace
}  // namespace Fernhollow
