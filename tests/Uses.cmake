# Shared fixtures, and what each module's tests need beyond the module itself.

