// fernhollow-fuzz-records: reads one record's text into its class as the save store does, without starting the game,
// so that the reader and the records' own reading rules meet many inputs a second. See docs/testing.md.

#include <cstdlib>
#include <iostream>

#include <nlohmann/json.hpp>

#include "Engine/Object/Console.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Serialization/Json.h"
#include "Engine/System/Files/Files.h"
#include "Engine/System/Files/TemporaryFolder.h"
#include "Engine/System/Runtime.h"
#include "Subsystem/Save/SaveData.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/Save/Scrambling.h"
#include "Subsystem/Timers/Timer.h"

using namespace Fernhollow;

namespace {

namespace fs = std::filesystem;

/// A file of the late save and the class that it is read into; none for the metadata.
struct Sample {
    std::string name;
    std::string text;
    const Type* type = nullptr;
};

std::vector<Sample> LoadSamples() {
    std::vector<Sample> samples;
    for (const fs::directory_entry& entry : fs::directory_iterator(FERNHOLLOW_LATE_SAVE)) {
        Sample& sample = samples.emplace_back(entry.path().stem().string(), Files::Read(entry.path()));
        if (sample.name == "Metadata") continue;
        sample.type = Type::Find(sample.name);
        if (!sample.type) {
            std::cerr << "No class is named " << sample.name << "\n";
            std::abort();
        }
    }
    return samples;
}

/// A record starts with its class, so the late save is its own corpus: the text goes to the class of the file that
/// shares the longest beginning with it.
const Sample& SampleLike(std::string_view text) {
    static const std::vector<Sample> samples = LoadSamples();
    const auto likeness = [&](const Sample& sample) {
        return std::ranges::mismatch(sample.text, text).in1 - sample.text.begin();
    };
    return *std::ranges::max_element(samples, {}, likeness);
}

/// The text as the store hands it to the reader: a text that does not look like JSON is unscrambled when it can be.
/// A key is given, as a game with scrambling would have, so that unscrambling meets the inputs too.
std::string Unscrambled(std::string text) {
    static const std::string key = Scrambling::ToBytes("fuzz");
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    if (Scrambling::StringIsJson(text)) return text;
    try {
        return Scrambling::DecodeWithBase64(text, key);
    } catch (const std::exception&) {
        return text;
    }
}

[[noreturn]] void Fail(const Sample& sample, const std::string& what) {
    std::cerr << sample.name << ": " << what << "\n";
    std::abort();
}

/// Reads the text into a new record, or into the metadata, and gives what the store would write of it.
template <class Read>
std::string ReadAndWrite(const Sample& sample, std::string_view text, const Read& read) {
    if (!sample.type) {
        Fernhollow::SaveData metadata;
        read(Instance::Of(metadata), text);
        return Json::ToText(metadata);
    }
    const Ref<Object> record = sample.type->Create();
    read(Instance(*record), text);
    return Json::Write(Instance(*record));
}

/// Every owner gives the timers of its record to a `Timer`, which runs them on at once: so each timer in what was
/// written is loaded and ticked as the game would, two hours after the late save was written.
void RunTimers(const nlohmann::json& node) {
    if (node.is_object() && node.contains("durationTicks") && node.contains("valueTicks")) {
        TimerSave save;
        SaveManager::ReadRecord(Instance::Of(save), node.dump(), [](const std::string&) {});
        const Ref<Timer> timer = New<Timer>();
        timer->Load(save);
        timer->Tick();
        timer->SecondTick();
        // A running timer is kept alive by its listeners until it is disposed.
        timer->Dispose();
    }
    if (!node.is_structured()) return;
    for (const auto& child : node) RunTimers(child);
}

Runtime& TheRuntime() {
    static const TemporaryFolder data;
    // Never destroyed: the fuzzer ends the process from wherever it likes.
    static auto* runtime = new Runtime(Runtime::Options{
        .dataFolder = data.Path(), .seed = 1, .utc = DateTime::FromDate(2030, 2, 1) + TimeSpan::FromHours(14)});
    return *runtime;
}

}  // namespace

/// Whatever a file holds, reading it must neither crash nor throw past the store, and what was read must be written,
/// read back whole and written again the same: otherwise every later save of the record fails or drifts. Its timers
/// must then run without a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    Runtime& runtime = TheRuntime();
    Console::SetPrinting(std::getenv("FERNHOLLOW_TEST_LOG"));
    const std::string text = Unscrambled(std::string(reinterpret_cast<const char*>(bytes), size));
    const Sample& sample = SampleLike(text);
    const auto tolerant = [](const Instance& record, std::string_view input) {
        SaveManager::ReadRecord(record, input, [](const std::string&) {});
    };
    const auto strict = [&](const Instance& record, std::string_view input) {
        SaveManager::ReadRecord(record, input, [&](const std::string& problem) {
            Fail(sample, "what it wrote reads back only in part: " + problem + "\n" + std::string(input));
        });
    };

    std::string written;
    try {
        written = ReadAndWrite(sample, text, tolerant);
    } catch (const std::exception& error) {
        Fail(sample, std::string("what was read cannot be written: ") + error.what());
    }
    if (ReadAndWrite(sample, written, strict) != written) Fail(sample, "what it wrote changes when written again");
    RunTimers(nlohmann::json::parse(written));
    // Frees the records of this input.
    runtime.Step();
    return 0;
}
