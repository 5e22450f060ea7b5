/*
 * Declares the rewards that hand out customization items, each paired with a save class that can
 * rebuild it. Pet and room rewards name one item and differ only in their class, which is how the
 * handlers and the duster tell them apart. The random reward names a preset instead and holds no
 * items until it is opened.
 */
#pragma once

#include <string>

#include "General/Quests/QuestElement.h"

namespace Fernhollow {

/// What the stored forms of the two item rewards share.
class ItemCustomizationQuestElementSave : public QuestElementSave {
public:
    std::string itemID;

protected:
    Ref<QuestElement> LoadInto(Ref<QuestElement> element) const;
};

class PetCustomizationQuestElementSave final : public ItemCustomizationQuestElementSave {
public:
    Ref<QuestElement> LoadToInstance() const override;
};

class RoomCustomizationQuestElementSave final : public ItemCustomizationQuestElementSave {
public:
    Ref<QuestElement> LoadToInstance() const override;
};

class RandomCustomizationQuestElementSave final : public QuestElementSave {
public:
    std::string presetID;

    Ref<QuestElement> LoadToInstance() const override;
};

/// A reward of copies of one catalogue item.
class ItemCustomizationQuestElement : public QuestElement {
public:
    ItemCustomizationQuestElement() = default;
    // The amount belongs to the base class, so it is set in the body and cannot go in the
    // initializer list.
    ItemCustomizationQuestElement(std::string itemID, int amount) : itemID(std::move(itemID)) { this->amount = amount; }

    std::string itemID;

protected:
    Ref<QuestElementSave> SaveInto(Ref<ItemCustomizationQuestElementSave> save) const;
    // Expects null when the save is of another kind, and then keeps the present values.
    void LoadFrom(const ItemCustomizationQuestElementSave* save);
};

class PetCustomizationQuestElement final : public ItemCustomizationQuestElement {
public:
    using ItemCustomizationQuestElement::ItemCustomizationQuestElement;

    Ref<QuestElementSave> Save() const override { return SaveInto(New<PetCustomizationQuestElementSave>()); }
    // A pet element takes only a pet save: a room save fails the cast, although both hold the same
    // fields.
    void Load(const QuestElementSave& save) override { LoadFrom(save.As<PetCustomizationQuestElementSave>()); }
};

class RoomCustomizationQuestElement final : public ItemCustomizationQuestElement {
public:
    using ItemCustomizationQuestElement::ItemCustomizationQuestElement;

    Ref<QuestElementSave> Save() const override { return SaveInto(New<RoomCustomizationQuestElementSave>()); }
    void Load(const QuestElementSave& save) override { LoadFrom(save.As<RoomCustomizationQuestElementSave>()); }
};

/// A surprise: `amount` draws from a preset.
class RandomCustomizationQuestElement final : public QuestElement {
public:
    // Looked up only when the reward is opened; an ID that the settings lack then yields no items.
    std::string presetID;

    Ref<QuestElementSave> Save() const override;
    void Load(const QuestElementSave& save) override;
};

}  // namespace Fernhollow
