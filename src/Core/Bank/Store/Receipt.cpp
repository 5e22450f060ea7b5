/*
 * Turns receipt texts into structures without letting a parse error reach the caller. Both `Parse`
 * methods share one helper, and the Android one first sorts out the fake store's text.
 */
#include "Core/Bank/Store/Receipt.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Serialization/Json.h"

namespace Fernhollow {

namespace {

template <class T>
T ParseOrEmpty(const std::string& text, const std::string& emptyWarning, const std::string& failurePrefix) {
    // Empty text never reaches the parser and is logged as a warning, not as an error.
    if (text.empty()) {
        Log::Warning(emptyWarning);
        return {};
    }
    try {
        // Local to the attempt, so a text that fails halfway gives an empty result and not a
        // half-filled one.
        T parsed;
        Json::FromText(parsed, text);
        return parsed;
    } catch (const std::exception& error) {
        Log::Error(failurePrefix + error.what());
        return {};
    }
}

}  // namespace

Receipt Receipt::Parse(const std::string& text) {
    return ParseOrEmpty<Receipt>(text, "Receipt json null or empty", "Receipt parse error ");
}

PayloadAndroid PayloadAndroid::Parse(const std::string& text) {
    // This fixed text is not JSON, so parsing it would log an error.
    if (text != "ThisIsFakeReceiptData")
        return ParseOrEmpty<PayloadAndroid>(text, "PayloadAndroid json null or empty", "PayloadAndroid parse error ");
    Log::Warning("PayloadAndroid from fake store!");
    return {};
}

DESCRIBE(Receipt) {
    type.Field("Store", &Receipt::Store)
        .Field("TransactionID", &Receipt::TransactionID)
        .Field("Payload", &Receipt::Payload);
}

DESCRIBE(PayloadAndroid) {
    type.Field("json", &PayloadAndroid::json)
        .Field("skuDetails", &PayloadAndroid::skuDetails)
        .Field("signature", &PayloadAndroid::signature);
}

}  // namespace Fernhollow
