/*
 * Connects the triggers of a bucket's settings to one callback that receives the bucket's ID. The
 * constructor subscribes, the factory then stores the callback and starts the triggers, and
 * Dispose undoes both. The triggers belong to the settings, which must outlive this object.
 */
#include "Submodule/Brook.Quests/Generator/QuestGeneratorBucketBehaviour.h"

#include "Engine/Injection/DiContainer.h"
#include "Submodule/Brook.Quests/Generator/QuestGeneratorSettings.h"
#include "Submodule/Brook.Quests/Generator/Triggers/IQuestGeneratorTrigger.h"

namespace Fernhollow {

QuestGeneratorBucketBehaviour::Factory::Factory(DiContainer& container) : _container(container) {}

Ref<QuestGeneratorBucketBehaviour> QuestGeneratorBucketBehaviour::Factory::Create(
    QuestGeneratorBucketSettings& settings, Callback onTrigger) {
    const auto bucket = New<QuestGeneratorBucketBehaviour>(settings);
    // Stored before any Init, so a trigger that fires while it starts is already reported.
    bucket->_onTriggered = std::move(onTrigger);
    for (const auto& trigger : settings.Triggers) {
        // Injection precedes Init, so that a trigger has its dependencies when it starts.
        _container->Inject(*trigger);
        trigger->Init();
    }
    return bucket;
}

QuestGeneratorBucketBehaviour::QuestGeneratorBucketBehaviour(QuestGeneratorBucketSettings& settings)
    : _settings(settings) {
    for (const auto& trigger : _settings.Triggers) {
        trigger->OnTriggered.Add(this, &QuestGeneratorBucketBehaviour::HandleTriggered);
    }
}

const std::string& QuestGeneratorBucketBehaviour::ID() const {
    return _settings.ID;
}

void QuestGeneratorBucketBehaviour::Dispose() {
    for (const auto& trigger : _settings.Triggers) {
        trigger->OnTriggered.Remove(this, &QuestGeneratorBucketBehaviour::HandleTriggered);
        trigger->Dispose();
    }
    _onTriggered = nullptr;
}

void QuestGeneratorBucketBehaviour::HandleTriggered() {
    // The callback is copied first, because it may dispose this bucket; clearing _onTriggered
    // would otherwise destroy the function while it runs.
    if (const Callback callback = _onTriggered) callback(ID());
}

}  // namespace Fernhollow
