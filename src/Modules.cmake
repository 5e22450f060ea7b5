# Every module of the game with the modules that it uses, from the bottom up.
# Includes may only follow these lines (tools/check-includes).

# The engine

# Building blocks

# Services and the interface framework

# Entities, economy and tutorials

# The rules

# Features

# The game
