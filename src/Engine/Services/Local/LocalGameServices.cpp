#include "Engine/Services/Local/LocalGameServices.h"

#include <stdexcept>

#include "Engine/Services/IReachability.h"
#include "Engine/Services/Local/ServiceFiles.h"
#include "Engine/Services/Services.h"

namespace Fernhollow::Engine {

Task<> LocalGameServices::Initialize(std::string environment) {
    co_await NextFrame();
    if (!Services::Get<IReachability>().IsReachable()) throw std::runtime_error("The game services cannot be reached");
    _initialized = true;
    ServiceFiles::Append("platform.jsonl", "session", {{"environment", environment}});
}

}  // namespace Fernhollow::Engine
