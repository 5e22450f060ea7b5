/*
 * Builds a live entity from a model, with one behaviour for each class that its settings make, and
 * passes Init, Dispose, Save and Load on to them in slot order. Create attaches, injects and links
 * every behaviour before the first Init, so an Init can already find its siblings. Saved records
 * carry no behaviour name; loading matches them by their exact class.
 */
#include "General/Entities/EntityInstance.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/OrderedMap.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {
namespace {

void Trace(fmt::format_string<const std::string&, const std::string&> line, const Type& type,
           const std::string& subject) {
    if (Console::IsVerbose()) Console::Message(fmt::format(line, type.FullName(), subject));
}

}  // namespace

Ref<EntityInstance> EntityInstance::Create(const EntityModel& model, DiContainer& container, bool init) {
    const auto instance = New<EntityInstance>();
    instance->model = EntityModel::ByName().ValueOr(model.AssetName);
    if (!instance->model) throw std::out_of_range("The entity model '" + model.AssetName + "' is not registered");

    for (const auto& entry : model.settings) {
        const Ref<EntityBehaviour> behaviour = entry->CreateBehaviour();
        instance->Attach(*behaviour);
        container.Inject(*behaviour);
        behaviour->entity = instance;
    }
    // With init false, the caller has to call Init itself, and do so before Load.
    if (init) instance->Init();
    return instance;
}

void EntityInstance::Attach(EntityBehaviour& behaviour) {
    // The cast to void* gives the address of the whole object, which may differ from that of its
    // EntityBehaviour part; the templated GetBehaviour casts straight back from it.
    const Slot slot{&behaviour.GetType(), dynamic_cast<void*>(&behaviour), behaviour};
    const auto earlier = std::ranges::find(_behaviours, slot.type, &Slot::type);
    // A second behaviour of the same class takes over the first one's place: classes A, B, A leave
    // two slots, the later A and then B.
    if (earlier == _behaviours.end()) return _behaviours.push_back(slot);
    *earlier = slot;
}

void EntityInstance::Init() {
    for (const Slot& slot : _behaviours) slot.behaviour->Init();
}

void EntityInstance::Dispose() {
    BaseModel::Dispose();
    for (const Slot& slot : _behaviours) slot.behaviour->Dispose();
    OnPreDestroy.Clear();
}

EntitySave EntityInstance::Save() const {
    EntitySave save{model->AssetName, {}};
    for (const Slot& slot : _behaviours) {
        if (slot.behaviour->SaveType()) save.data.push_back(slot.behaviour->Save());
    }
    return save;
}

void EntityInstance::Load(const EntitySave& save) {
    OrderedMap<const Type*, SaveObject*> records;
    for (SaveObject* record : save.data) {
        if (!record) continue;
        // Of two records of one class, the later one wins.
        records[&record->GetType()] = record;
        Trace("[TEST] Found save: '{0}' : {1}", record->GetType(), record->GetType().FullName());
    }
    for (const Slot& slot : _behaviours) {
        // A behaviour without a SaveType looks up null, which is never stored as a key above, and
        // so is passed over.
        SaveObject* record = records.ValueOr(slot.behaviour->SaveType());
        if (!record) continue;
        Trace("[TEST] Try get: '{0}' for {1}", record->GetType(), model->AssetName);
        slot.behaviour->Load(*record);
    }
}

DESCRIBE(EntitySave) {
    type.Field("entityId", &EntitySave::entityId).Field("data", &EntitySave::data);
}

DESCRIBE(EntityInstance) {
    type.Property("model", &EntityInstance::model);
}

}  // namespace Fernhollow
