# Every module of the game with the modules that it uses, from the bottom up.
# Includes may only follow these lines (tools/check-includes).

# The engine
module(Engine/Object)
module(Engine/Reflection Engine/Object)
module(Engine/System Engine/Reflection)
module(Engine/Injection Engine/Reflection)
module(Engine/Async Engine/System)
module(Engine/Scene Engine/Async Engine/Injection)
module(Engine/Serialization Engine/Reflection)
module(Engine/Assets Engine/Scene Engine/Serialization)
module(Engine/Services Engine/Assets)
module(Engine/Render Engine/Assets)
module(Engine/Tween Engine/Scene)
module(Engine/Audio Engine/Scene)
module(Engine/Platform/Audio Engine/Audio Library::SDL Library::SoundFile)

# Building blocks
module(Architecture/Collections Engine/Reflection)
module(Architecture/Pooling Engine/Scene)
module(Architecture/RandomUtilities Engine/System)
module(RangeUtils Engine/System)

# Services and the interface framework

# Entities, economy and tutorials

# The rules

# Features

# The game
