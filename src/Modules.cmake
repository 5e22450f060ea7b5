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
module(Engine/Services Engine/Tween Engine/Widgets)
module(Engine/Render Engine/Assets)
module(Engine/Platform/Graphics Engine/Render Library::SDL)
module(Engine/Text Engine/Render)
module(Engine/Platform/Text Engine/Text Engine/Platform/Graphics Library::SDL)
module(Engine/Input Engine/Render)
module(Engine/Widgets Engine/Input Engine/Text)
module(Engine/Tween Engine/Render)
module(Engine/Audio Engine/Scene)
module(Engine/Animation Engine/Tween Engine/Audio)
module(Engine/Platform/Audio Engine/Audio Library::SDL Library::SoundFile)
module(Engine/Platform/Window Engine/Platform/Graphics Engine/Input Library::SDL)

# Building blocks
module(Architecture/Logger Engine/System)
module(Architecture/IDUtils Engine/Reflection)
module(Architecture/Patterns Architecture/Logger Engine/Assets)
module(Architecture/Events Architecture/Patterns)
module(Architecture/Tasks Architecture/Events)
module(Architecture/Loader Engine/Async)
module(Architecture/Collections Engine/Reflection)
module(Architecture/Pooling Engine/Scene)
module(Architecture/RandomUtilities Engine/System)
module(Architecture/Utils Engine/Animation)
module(Architecture/CSV Architecture/Logger Architecture/Utils)
module(Architecture/IOC Architecture/Utils)
module(RangeUtils Engine/System)

# Services and the interface framework
module(Subsystem/AssetsManager Architecture/Tasks)
module(Subsystem/Loader Architecture/Loader Subsystem/AssetsManager)
module(Subsystem/Save Architecture/Loader Subsystem/AssetsManager)
module(Subsystem/Localize Architecture/CSV Engine/Text Subsystem/Save)
module(Subsystem/Audio Architecture/Collections Architecture/Pooling Architecture/RandomUtilities Architecture/Utils
       Engine/Widgets Subsystem/Save)
module(Subsystem/TweenAnimator Engine/Text Engine/Tween)
module(Subsystem/Timers Subsystem/Localize Subsystem/Save)
module(Subsystem/FX Architecture/Collections Architecture/Pooling Architecture/Utils Subsystem/AssetsManager)
module(Subsystem/MVVM Architecture/Pooling Engine/Widgets Subsystem/Localize Subsystem/TweenAnimator)
module(Subsystem/NotificationBadge Subsystem/TweenAnimator)
module(Subsystem/MechanicNotifications Subsystem/NotificationBadge Subsystem/Save)
module(Subsystem/Tilemaps Architecture/Patterns Engine/Render)
module(Subsystem/SmoothLayout Engine/Tween Engine/Widgets)
module(RecycleScrollerUI Architecture/Pooling Engine/Tween Engine/Widgets)
module(Subsystem/ScrollFocus Engine/Widgets)
module(Subsystem/Game Subsystem/UI)
module(Subsystem/ConfigCommands Architecture/RandomUtilities Subsystem/Game Subsystem/Save)
module(Subsystem/Analytics Architecture/Patterns Engine/Services)
module(Subsystem/LocalNotifications Architecture/Events Engine/Services)
module(Subsystem/UI Architecture/IOC Engine/Animation Engine/Widgets Subsystem/Audio Subsystem/Localize Subsystem/MVVM
       Subsystem/TweenAnimator)
module(Subsystem/Screens Architecture/Tasks Engine/Widgets Subsystem/TweenAnimator)
module(Subsystem/Popup Engine/Widgets Subsystem/Localize Subsystem/Timers Subsystem/TweenAnimator)
module(Subsystem/DebugWindow Engine/Services Subsystem/MVVM)
module(Modules/Tools Subsystem/AssetsManager)

# Entities, economy and tutorials
module(General/Entities Architecture/IDUtils Architecture/RandomUtilities Subsystem/Localize Subsystem/Save Engine/Render)
module(General/Quests Subsystem/Localize)
module(General/GameResources General/Quests Subsystem/Timers)
module(General/FreeTickets General/Quests)
module(General/ResourcesUI General/FreeTickets General/GameResources Subsystem/UI)
module(General/QuestsUI General/ResourcesUI)
module(General/Tutorials Architecture/IDUtils Engine/Widgets Subsystem/ConfigCommands Subsystem/Localize
       Subsystem/TweenAnimator)

# The rules
module(Core/Merge General/Entities General/GameResources Subsystem/Audio Subsystem/Localize)
module(Core/MergeBindings Core/Merge Subsystem/MVVM)
module(Core/Dialogs Architecture/IDUtils Architecture/Pooling Engine/Widgets General/Quests Subsystem/NotificationBadge)
module(Core/Bank Engine/Services General/FreeTickets General/GameResources Subsystem/UI)
module(Core/Analytics Core/Dialogs Core/Merge General/Tutorials Subsystem/Analytics)
module(Core/CustomClips Engine/Animation)
module(Core/AnimationStateMachine Architecture/RandomUtilities Core/CustomClips RangeUtils Subsystem/Timers)
module(Core/Pets Architecture/IDUtils Core/AnimationStateMachine General/Quests Modules/Tools Subsystem/Popup)
module(Core/Slots Architecture/IDUtils Core/Bank)
module(Core/Customizations Core/Pets Core/Slots General/Entities)
module(Prestige Core/Customizations Core/Merge)

# Features
module(Submodule/FXCollectBonus General/GameResources Subsystem/FX Subsystem/UI)
module(Submodule/FXMediator Core/Merge Submodule/FXCollectBonus Subsystem/Game)
module(Submodule/MergeView Core/Bank Core/Merge General/Tutorials Submodule/FXCollectBonus Subsystem/Game
       Subsystem/Tilemaps)
module(Submodule/MergeInventory General/ResourcesUI Submodule/MergeView Subsystem/MechanicNotifications)
module(Submodule/MergePanels General/ResourcesUI Submodule/MergeView Subsystem/MechanicNotifications)
module(Submodule/Brook.Quests Core/Merge)
module(Submodule/Pets.Quests Core/Pets Submodule/Brook.Quests)
module(Submodule/Merge.Analytic Submodule/MergeInventory Submodule/MergeView Subsystem/Analytics)
module(Submodule/Pets.Analytic Prestige Submodule/Pets.Quests Submodule/PetsInSlots Subsystem/Analytics)
module(Submodule/DebugWindow.Slots Core/Slots Subsystem/DebugWindow)
module(Submodule/DebugConsole.Pets Submodule/Pets.Quests Subsystem/DebugWindow)
module(Submodule/IconHolders Core/Customizations Core/Merge)
module(Submodule/PetsGenerator Core/Pets General/GameResources)
module(Submodule/PetsInSlots Core/Pets Core/Slots)
module(Submodule/PetViews Core/Customizations Prestige Subsystem/NotificationBadge Submodule/FXCollectBonus)
module(Submodule/MergeTutorial General/Tutorials Submodule/MergeInventory)

# The game
module(Game/Rewards Core/Dialogs Subsystem/Game)
module(Game/Shop Core/Bank General/ResourcesUI Submodule/Brook.Quests Submodule/FXMediator Submodule/MergeView
       Subsystem/MechanicNotifications Subsystem/ScrollFocus)
module(Game/Pets Game/Quests Game/RewardHolder Game/Rewards General/Tutorials RecycleScrollerUI Submodule/PetViews
       Submodule/PetsGenerator Submodule/PetsInSlots Subsystem/Analytics)
module(Game/PetWidgets Game/RewardHolder Prestige Submodule/MergeView Submodule/Pets.Quests Submodule/PetsGenerator
       Subsystem/ScrollFocus)
module(Game/Customizations Game/Pets Subsystem/ScrollFocus)
module(Game/Mediator Core/Customizations Core/Merge Core/Pets Game/Rewards Game/Shop General/Tutorials Submodule/MergeInventory Subsystem/Popup)
module(Game/BankOffers Game/Shop Subsystem/Analytics Submodule/Pets.Quests)
module(Game/Buildings Engine/Text Submodule/Brook.Quests)
module(Game/Dialogs Core/Dialogs Game/Buildings RecycleScrollerUI Subsystem/UI)
module(Game/Quests Game/Shop Submodule/Brook.Quests Submodule/MergeView Submodule/Pets.Quests Subsystem/SmoothLayout)
module(Game/Analytics Game/Buildings Game/Shop General/Tutorials Submodule/Brook.Quests Subsystem/Analytics)
module(Game/Navigation Game/Shop Submodule/MergeView)
module(Game/Migration Core/Bank)
module(Game/Settings Subsystem/UI)
module(Game/RateUs Core/Merge Engine/Services Subsystem/UI)
module(Game/Collections Core/Merge RecycleScrollerUI Submodule/FXCollectBonus Subsystem/NotificationBadge)
module(Game/Notifications Prestige Subsystem/Analytics Subsystem/LocalNotifications)
module(Game/DebugCheats Core/Dialogs General/Tutorials Prestige Submodule/DebugConsole.Pets Submodule/DebugWindow.Slots
       Submodule/PetsGenerator Submodule/PetsInSlots Game/Test)
module(Game/Test Submodule/Pets.Quests Subsystem/DebugWindow)
module(Game/Desktop Engine/Platform/Audio Engine/Platform/Text Engine/Platform/Window)
module(Game/ChainInfo Game/Shop Submodule/MergeInventory Submodule/MergePanels)
module(Game/Unlocks Engine/Widgets Submodule/Brook.Quests Subsystem/MechanicNotifications)
module(Game/Badges Core/Dialogs Core/Merge Subsystem/MechanicNotifications Subsystem/UI)
module(Game/PetUnlocks Game/Customizations Game/Unlocks Prestige Submodule/PetsInSlots Subsystem/Game)
module(Game/PetTutorials Game/PetWidgets Game/Pets Prestige Submodule/Pets.Quests)
module(Game/RewardHolder Engine/Text General/GameResources)
module(Game/Levels Game/RewardHolder Game/Rewards Submodule/FXMediator Submodule/MergePanels)
module(Game/Map Game/Buildings Game/Levels Subsystem/NotificationBadge Subsystem/ScrollFocus)
module(Game/Boot
       Core/Analytics
       Game/Analytics
       Game/DebugCheats
       Game/Dialogs
       Submodule/Merge.Analytic
       Core/MergeBindings
       Engine/Services
       Game/ChainInfo
       Game/Collections
       Game/Mediator
       Game/RateUs
       Game/Quests
       Game/Pets
       Game/Rewards
       Subsystem/Analytics
       Game/Tutorials
       Game/Shop
       General/FreeTickets
       Modules/Tools
       Submodule/FXMediator
       Submodule/IconHolders
       Game/Unlocks
       Game/Badges
       Game/Map
       Submodule/MergePanels
       Submodule/MergeView
       Subsystem/FX
       Subsystem/Loader
       Subsystem/MechanicNotifications
       Subsystem/Screens
)
module(sandbox Game/Customizations Game/PetWidgets Game/PetTutorials Game/PetUnlocks Game/Notifications Prestige Submodule/Pets.Analytic Submodule/PetsGenerator Game/BankOffers Game/Boot)
module(Game/Tutorials Game/Map Game/Navigation General/FreeTickets Submodule/Brook.Quests
       Submodule/MergeTutorial Subsystem/MechanicNotifications Subsystem/UI)
