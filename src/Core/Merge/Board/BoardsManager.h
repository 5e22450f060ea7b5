#pragma once

#include <string>
#include <vector>

#include "Core/Merge/Board/Board.h"
#include "Engine/Object/OrderedMap.h"

namespace Fernhollow {

class BoardPreset;
class MergeSaveData;
struct BoardSave;

/// Keeps every board by its id, builds them from presets and saves, and writes them back.
class BoardsManager final : public virtual Object {
public:
    explicit BoardsManager(ItemsManager& itemsManager) : _itemsManager(itemsManager) {}

    /// Builds the boards that do not exist yet.
    void LoadBoardsFromPresets(const std::vector<Ref<BoardPreset>>& presets);
    /// A board that is damaged beyond use is left out, so that its preset builds it anew.
    void LoadBoards(const MergeSaveData& saveData);
    void SaveBoards(MergeSaveData& saveData) const;

    /// These throw when no board has the id.
    void SelectMainBoard(const std::string& id);
    void SelectBoard(const std::string& id);

    void SetDirty() { Dirty = true; }

    /// The boards have changed since they were saved.
    bool Dirty = false;
    /// The board whose items count for quests.
    Ref<Board> mainBoard;
    /// The board that is played on.
    Ref<Board> currentBoard;
    OrderedMap<std::string, Ref<Board>> boards;

    Event<> OnBoardChanged;

private:
    void BuildBoard(const BoardPreset& preset);
    void LoadBoard(const std::string& id, const BoardSave& save);
    Board& BlankBoard(const std::string& id, int width, int height);

    ItemsManager& _itemsManager;
};

}  // namespace Fernhollow
