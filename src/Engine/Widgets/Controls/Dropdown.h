#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Event.h"
#include "Engine/Widgets/Controls/Selectable.h"

namespace Fernhollow::Engine {

class DropdownList;

/// One choice out of a list that opens at a tap.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return _options; }
    void AddOption(std::string option);
    /// The first option becomes the chosen one, silently.
    void ClearOptions();

    /// The index of the chosen option.
    int GetValue() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const;
    void Open();
    void Close();
    void OnPointerClick(const PointerEvent& event) override;

    Event<int> OnValueChanged;

private:
    friend Description<Dropdown>;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
    Weak<Label> _caption;
    /// A switched-off child that is copied each time the list opens.
    Weak<DropdownList> _list;
    Weak<DropdownList> _openList;
};

}  // namespace Fernhollow::Engine
