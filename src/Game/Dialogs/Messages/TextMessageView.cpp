/*
 * Shows a text as a small preview or as the full bubble, and can measure its height without a row
 * of its own. FullHeight may be asked of a template, before any row is filled. A row then gets its
 * content in Init, and SetToOldState swaps the preview for the bubble.
 */
#include "Game/Dialogs/Messages/TextMessageView.h"

#include <algorithm>
#include <optional>

#include "Engine/Object/PerRun.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Graphics/Image.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Layout/LayoutGroup.h"
#include "Subsystem/TweenAnimator/TweenAnimator.h"

namespace Fernhollow {

namespace {

struct SharedBubbleMeasure {
    std::optional<Vec2> offset;
};

}  // namespace

Vec2 TextMessageView::LayoutOffset() const {
    std::optional<Vec2>& offset = PerRun<SharedBubbleMeasure>().offset;
    // Measured once, by whichever view asks first. A bubble 400 wide, with margins totalling 40
    // across and 20 down, gives (360, 20).
    if (!offset) {
        const LayoutPadding& padding = BubbleLayout->Padding();
        offset =
            Vec2(BubbleLayout->GetObject().Size().x - padding.Total(Axis::Horizontal), padding.Total(Axis::Vertical));
    }
    return *offset;
}

float TextMessageView::BubbleHeight(const MessageData& data) const {
    const auto* message = data.Settings->As<TextMessageSettings>();
    if (!message) return 0;
    const Vec2 offset = LayoutOffset();
    // With that offset, a text 90 high needs 110. If ContentHeight is 80, a text 30 high needs
    // only 50 and still gets 80.
    return std::max(ContentHeight(), Text->MeasureHeight(message->Text, offset.x) + offset.y);
}

void TextMessageView::Init(MessageData& data) {
    BaseMessageView::Init(data);
    const auto* message = Settings().As<TextMessageSettings>();
    if (!message) return;
    Name->SetText(message->Name);
    Text->SetText(message->Text);
    Avatar->SetSprite(message->Avatar);
    ShowPreview(data.NewMessage);
}

void TextMessageView::SetToOldState() {
    BaseMessageView::SetToOldState();
    ShowPreview(false);
    BubbleUnzipAnimation->Play();
}

void TextMessageView::OnFree() {
    BaseMessageView::OnFree();
    // Ends a half-played opening, so the row does not go on animating after it is freed.
    BubbleUnzipAnimation->sequence.Complete();
}

void TextMessageView::ShowPreview(bool preview) {
    PreviewBubble->SetActive(preview);
    Bubble->SetActive(!preview);
}

DESCRIBE(TextMessageView) {
    type.Field("BubbleLayout", &TextMessageView::BubbleLayout)
        .Field("Avatar", &TextMessageView::Avatar)
        .Field("Name", &TextMessageView::Name)
        .Field("Text", &TextMessageView::Text)
        .Field("PreviewBubble", &TextMessageView::PreviewBubble)
        .Field("Bubble", &TextMessageView::Bubble)
        .Field("BubbleUnzipAnimation", &TextMessageView::BubbleUnzipAnimation);
}

}  // namespace Fernhollow
