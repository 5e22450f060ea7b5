#include "Game/Dialogs/Messages/TechMessageView.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Text/Label.h"

namespace Fernhollow {

// Puts a closing note's text into the row. For an entry of another kind the label is left as it
// was.
void TechMessageView::Init(MessageData& data) {
    BaseMessageView::Init(data);
    if (const auto* message = Settings().As<TechMessageSettings>()) Text->SetText(message->Text);
}

DESCRIBE(TechMessageView) {
    type.Field("Text", &TechMessageView::Text);
}

}  // namespace Fernhollow
