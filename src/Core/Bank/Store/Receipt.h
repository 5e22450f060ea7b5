#pragma once

#include <string>
#include <vector>

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// The store's proof of a purchase.
struct Receipt {
    /// A text that cannot be read is logged and gives an empty one.
    static Receipt Parse(const std::string& text);

    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

/// What the `Payload` of a receipt holds on Android.
struct PayloadAndroid {
    /// A text that cannot be read is logged and gives an empty one.
    static PayloadAndroid Parse(const std::string& text);

    std::string json;
    std::vector<std::string> skuDetails;
    std::string signature;
};

}  // namespace Fernhollow
