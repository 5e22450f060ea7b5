#pragma once

#include "Core/Bank/Catalogue/BankSettings.h"
#include "Core/Merge/Rewards/RewardsQueueManager.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/System/Time/Clock.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"
#include "Subsystem/UI/UIWindow.h"
#include "tests/Play/Support/PlayTest.h"

namespace Fernhollow {

/// The game, with what scenarios about buying need.
class ShopPlayTest : public PlayTest {
protected:
    using enum GameResourceType;

    void SetUp() override {
        options.beforeBoot = [this] { CollectErrors(); };
        Start();
        Run("wait 1");
    }
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    /// Ends the run with nothing saved, and starts again.
    void KillAndRestart() {
        options.utc = Clock::UtcNow();
        Player().Kill();
        Start();
        Run("wait 1");
    }

    /// Saves, changes one record on disk, and starts again from there.
    template <class Record>
    void Tamper(const std::function<void(Record&)>& change) {
        SaveManager& saves = Get<SaveManager>();
        saves.Save();
        change(saves.Get<Record>());
        saves.Set(saves.Get<Record>());
        KillAndRestart();
    }

    /// Expects exactly one error since the last call.
    void ExpectError(const std::string& part) {
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr(part)));
    }

    template <class T>
    static T& Settings() {
        return Get<AssetsManager>().RequireModuleSettings<T>();
    }
    static BankGroup& Group(const std::string& name) { return *Settings<BankSettings>().BankGroupsByName.At(name); }
    static int InboxCount() { return CountOf(Get<RewardsQueueManager>().items); }
    static std::string TopWindow() {
        const UIWindow* window = Get<UIManager>().activeWindow();
        return window ? window->type.EnumValue : "";
    }

    /// Notes, at each raise of the event, whether the service had marked its record for saving yet.
    template <class... Args>
    void WatchDirty(Event<Args...>& event, const ISaveEntity& service) {
        event.Add(_watcher.Get(), [this, &service](Args...) { dirtyAtEvents.push_back(service.Dirty()); });
    }

    Names errors;
    std::vector<bool> dirtyAtEvents;

private:
    void CollectErrors() {
        const Object* owner = &AssetLibrary::Current();
        Console::OnLine().RemoveAll(owner);
        Console::OnLine().Add(owner, [this](const ConsoleLine& line) {
            if (line.IsError()) errors.push_back(line.text);
        });
    }

    Ref<Object> _watcher = New<Object>();
};

}  // namespace Fernhollow
