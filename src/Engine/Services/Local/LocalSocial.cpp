#include "Engine/Services/Local/LocalSocial.h"

#include <utility>

#include "Engine/Services/Local/ServiceFiles.h"

namespace Fernhollow::Engine {

void LocalSocial::Initialize() {
    if (!std::exchange(_initialized, true)) ServiceFiles::Append("platform.jsonl", "opened");
}

}  // namespace Fernhollow::Engine
