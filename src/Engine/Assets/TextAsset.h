#pragma once

#include <string>

#include "Engine/Object/Asset.h"

namespace Fernhollow::Engine {

/// The text of a file under content/text.
class TextAsset final : public Asset {
public:
    std::string Text;
};

}  // namespace Fernhollow::Engine
