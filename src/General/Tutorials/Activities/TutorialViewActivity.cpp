/*
 * Shows the overlay on start and hides it on end, and does neither when there is no overlay.
 */
#include "General/Tutorials/Activities/TutorialViewActivity.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TutorialViewActivity::Start() {
    if (_overlay) _overlay->Show(*this);
}

void TutorialViewActivity::End() {
    if (_overlay) _overlay->Hide();
}

DESCRIBE(TutorialViewActivity) {}

}  // namespace Fernhollow
