#pragma once

#include <functional>
#include <string>

#include "Engine/Object/IDisposable.h"
#include "Engine/Object/Ref.h"

namespace Fernhollow {

namespace Engine {
class DiContainer;
}
class QuestGeneratorBucketSettings;

/// A bucket while it is in force: it listens to its triggers and reports them by its ID.
class QuestGeneratorBucketBehaviour final : public virtual IDisposable {
public:
    using Callback = std::function<void(const std::string&)>;

    class Factory final : public virtual Object {
    public:
        explicit Factory(DiContainer& container);

        /// Injects the bucket's triggers and starts them.
        Ref<QuestGeneratorBucketBehaviour> Create(QuestGeneratorBucketSettings& settings, Callback onTrigger);

    private:
        Weak<DiContainer> _container;
    };

    explicit QuestGeneratorBucketBehaviour(QuestGeneratorBucketSettings& settings);

    const QuestGeneratorBucketSettings& Settings() const { return _settings; }
    const std::string& ID() const;

    /// Nothing is reported afterwards, not even from an event that is being raised.
    void Dispose() override;

private:
    void HandleTriggered();

    QuestGeneratorBucketSettings& _settings;
    Callback _onTriggered;
};

}  // namespace Fernhollow
