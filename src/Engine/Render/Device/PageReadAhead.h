#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <vector>

#include "Engine/Render/Device/Bitmap.h"

namespace Fernhollow::Engine {

/// Decodes the pages that the last start drew, each on a thread of its own, while the window and its driver come up;
/// and notes the pages that this start draws, for the next. Pages are named in the list relative to the folder that
/// it is given, and a name that leads outside it is not read.
class PageReadAhead {
public:
    /// Runs on a thread of its own, which ends with it.
    using Decoder = std::function<Bitmap(const std::filesystem::path&)>;

    /// Starts on the pages that the list names. Without a list nothing is read ahead; with an empty name for it, none
    /// is kept either.
    PageReadAhead(std::filesystem::path list, std::filesystem::path folder, const Decoder& decode);

    PageReadAhead(const PageReadAhead&) = delete;
    PageReadAhead& operator=(const PageReadAhead&) = delete;

    /// The page if it was read ahead, waiting for it, and throwing what decoding threw. Until `Finish`, every page
    /// asked for is noted for the next start.
    std::optional<Bitmap> Take(const std::filesystem::path& file);

    /// Keeps the list of the pages loaded so far for the next start, and drops those read ahead in vain.
    void Finish();

private:
    struct Pending {
        std::filesystem::path file;
        std::future<Bitmap> bitmap;
    };

    void Start(const std::filesystem::path& name, const Decoder& decode);
    void Note(const std::filesystem::path& file);
    std::string Listed() const;

    std::filesystem::path _list;
    std::filesystem::path _folder;
    std::vector<Pending> _pending;
    std::vector<std::filesystem::path> _read;
    std::vector<std::filesystem::path> _noted;
    bool _isFinished = false;
};

}  // namespace Fernhollow::Engine
