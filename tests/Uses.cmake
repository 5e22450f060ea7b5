# Shared fixtures, and what each module's tests need beyond the module itself.

test_uses(Engine/Platform/Graphics content)
test_uses(Engine/Platform/Window Engine/Widgets Library::SDL content)
test_uses(Engine/Platform/Window Engine/Widgets content)
test_uses(Engine/Widgets content)
