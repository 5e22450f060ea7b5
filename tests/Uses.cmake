# Shared fixtures, and what each module's tests need beyond the module itself.

test_uses(Engine/Platform/Graphics content)
test_uses(Engine/Platform/Window Engine/Widgets Library::SDL content)
test_uses(Engine/Platform/Window Engine/Widgets content)
test_uses(Engine/Widgets content)
module(tests/Subsystem/Support tests/Support Subsystem/Loader Subsystem/Timers Library::Test)
test_uses(Subsystem/AssetsManager tests/Subsystem/Support)
test_uses(Subsystem/Loader tests/Subsystem/Support)
test_uses(Subsystem/Save tests/Subsystem/Support)
test_uses(Subsystem/Timers tests/Subsystem/Support)
test_uses(General/Entities tests/Subsystem/Support)
test_uses(Engine/Platform/Text content)
test_uses(tools/drive content)
