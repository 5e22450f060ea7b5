#include "sandbox/SandboxInstaller.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Boot/Bindings.h"

namespace Fernhollow {

void SandboxInstaller::InstallBindings([[maybe_unused]] DiContainer& container) {}

DESCRIBE(SandboxInstaller) {}

}  // namespace Fernhollow
