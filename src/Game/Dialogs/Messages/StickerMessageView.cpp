/*
 * Fills a sticker row with the sender's name, portrait and picture. Only Init is overridden, so
 * height and opening follow BaseMessageView.
 */
#include "Game/Dialogs/Messages/StickerMessageView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

void StickerMessageView::Init(MessageData& data) {
    BaseMessageView::Init(data);
    const auto* message = Settings().As<StickerMessageSettings>();
    // An entry of another kind gets no more than the base's set-up.
    if (!message) return;
    Name->SetText(message->Name);
    Avatar->SetSprite(message->Avatar);
    RawImage->SetSprite(message->Texture);
}

DESCRIBE(StickerMessageView) {
    type.Field("RawImage", &StickerMessageView::RawImage)
        .Field("Avatar", &StickerMessageView::Avatar)
        .Field("Name", &StickerMessageView::Name);
}

}  // namespace Fernhollow
