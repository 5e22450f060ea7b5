/*
 * Keeps attachments in a flat list where slot and name together act as the key. SetAttachment
 * searches for the key before it adds anything, and AddSkin passes each attachment through it, so
 * combining skins does not pile up duplicates.
 */
#include "Engine/Animation/Skeleton/Skin.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow::Engine {

const Attachment* Skin::FindAttachment(std::string_view slot, std::string_view attachmentName) const {
    const auto found = std::ranges::find_if(
        attachments, [&](const Attachment& each) { return each.slot == slot && each.Name() == attachmentName; });
    return found == attachments.end() ? nullptr : &*found;
}

void Skin::SetAttachment(Attachment attachment) {
    if (const Attachment* old = FindAttachment(attachment.slot, attachment.Name())) {
        // The search gives a pointer to const, so its distance from the first element serves as
        // the index of the entry to overwrite.
        attachments[old - attachments.data()] = std::move(attachment);
    } else {
        // Growing the vector may move its elements, so pointers from earlier searches must not be
        // kept across this.
        attachments.push_back(std::move(attachment));
    }
}

void Skin::AddSkin(const Skin& other) {
    for (const Attachment& attachment : other.attachments) SetAttachment(attachment);
}

DESCRIBE(Attachment) {
    type.Field("slot", &Attachment::slot)
        .Field("sprite", &Attachment::sprite)
        .Field("pos", &Attachment::position)
        .Field("rotation", &Attachment::rotation)
        .Field("scale", &Attachment::scale)
        .Field("color", &Attachment::color)
        .Field("name", &Attachment::name);
}

DESCRIBE(Skin) {
    type.Field("name", &Skin::name).Field("attachments", &Skin::attachments);
}

}  // namespace Fernhollow::Engine
