/*
 * Turns dialog events, identified by chain id and number, into named analytics reports. The
 * handlers for added, shown and replayed dialogs differ just in the report name they choose;
 * SendDialog does the rest, and its extra parameters are empty unless a handler supplies some.
 */
#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class DialogsManager;
class QuestElement;

/// Reports which dialogs players receive and read.
class DialogsAnalyticManager final : public FeatureAnalyticManager {
public:
    explicit DialogsAnalyticManager(DialogsManager& dialogsManager);

private:
    // The names are easy to mix up: "DialogOpen" reports a dialog being added, "DialogStart" one
    // being shown.
    void HandleAdded(const std::string& chainID, int number) { SendDialog("DialogOpen", chainID, number); }
    void HandleShown(const std::string& chainID, int number) { SendDialog("DialogStart", chainID, number); }
    void HandleReplayed(const std::string& chainID, int number) { SendDialog("DialogReplay", chainID, number); }
    void HandleViewed(const std::string& chainID, int number, int seconds);
    void HandleRewardGiven(const std::string& chainID, int number, QuestElement& reward);
    void SendDialog(const char* name, const std::string& chainID, int number, Parameters more = {});
};

}  // namespace Fernhollow
