/*
 * Compares text messages and registers the fields of each message kind. The alignment is
 * registered once, on the base class, and the other descriptions list only what their own class
 * adds.
 */
#include "Core/Dialogs/MessageSettings.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"
#include "General/Quests/Quest.h"

namespace Fernhollow {

// Avatar and TextColor do not count: two messages that differ only in colour are equal. The side
// is read through the getter, as the field is private to the base.
bool TextMessageSettings::operator==(const TextMessageSettings& other) const {
    return Text == other.Text && GetMessageAlignment() == other.GetMessageAlignment() && Name == other.Name;
}

DESCRIBE(MessageAlignment) {
    using enum MessageAlignment;
    type.Value("Center", Center).Value("Right", Right).Value("Left", Left);
}

DESCRIBE(BaseMessageSettings) {
    // The field is private and reachable here through the friend declaration. Centered messages
    // answer Center whatever it holds.
    type.Field("_alignment", &BaseMessageSettings::_alignment);
}

DESCRIBE(TextMessageSettings) {
    type.Field("Avatar", &TextMessageSettings::Avatar)
        .Field("Name", &TextMessageSettings::Name)
        .Field("Text", &TextMessageSettings::Text)
        .Field("TextColor", &TextMessageSettings::TextColor);
}

DESCRIBE(StickerMessageSettings) {
    type.Field("Texture", &StickerMessageSettings::Texture)
        .Field("Avatar", &StickerMessageSettings::Avatar)
        .Field("Name", &StickerMessageSettings::Name);
}

DESCRIBE(ThinkBubbleSettings) {
    type.Field("Avatar", &ThinkBubbleSettings::Avatar).Field("Text", &ThinkBubbleSettings::Text);
}

DESCRIBE(QuestMessageSettings) {
    type.Field("quest", &QuestMessageSettings::quest);
}

DESCRIBE(GiftMessageSettings) {
    type.Field("Gifts", &GiftMessageSettings::Gifts);
}

DESCRIBE(TechMessageSettings) {
    type.Field("Text", &TechMessageSettings::Text);
}

}  // namespace Fernhollow
