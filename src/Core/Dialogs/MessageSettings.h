#pragma once

#include <string>

#include "Engine/Object/Ref.h"
#include "Engine/System/Maths/Color.h"
#include "General/Quests/QuestElement.h"

namespace Fernhollow::Engine {
class Sprite;
}

namespace Fernhollow {

class Quest;

enum class MessageAlignment { Center = 0, Right = 1, Left = 2 };

/// One message of a dialog. Texts and names are shown as they are written.
class BaseMessageSettings : public virtual Object {
public:
    virtual MessageAlignment GetMessageAlignment() const { return _alignment; }
    virtual void SetMessageAlignment(MessageAlignment alignment) { _alignment = alignment; }

private:
    friend Description<BaseMessageSettings>;

    MessageAlignment _alignment = MessageAlignment::Center;
};

class TextMessageSettings final : public BaseMessageSettings {
public:
    Ref<Sprite> Avatar;
    std::string Name;
    std::string Text;
    Color TextColor{1, 1, 1, 1};

    /// The same words from the same speaker on the same side.
    bool operator==(const TextMessageSettings& other) const;
};

class StickerMessageSettings final : public BaseMessageSettings {
public:
    Ref<Sprite> Texture;
    Ref<Sprite> Avatar;
    std::string Name;
};

class ThinkBubbleSettings final : public BaseMessageSettings {
public:
    Ref<Sprite> Avatar;
    std::string Text;
};

/// A message that nobody speaks, and that therefore has no side.
class CenteredMessageSettings : public BaseMessageSettings {
public:
    MessageAlignment GetMessageAlignment() const final { return MessageAlignment::Center; }
};

class QuestMessageSettings final : public CenteredMessageSettings {
public:
    Ref<Quest> quest;
};

class GiftMessageSettings final : public CenteredMessageSettings {
public:
    QuestElements Gifts;
};

/// A small note between dialogs.
class TechMessageSettings final : public CenteredMessageSettings {
public:
    std::string Text;
};

}  // namespace Fernhollow
