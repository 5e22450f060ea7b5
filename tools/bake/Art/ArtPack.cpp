/*
 * Bakes a folder of SVG drawings into texture atlases and a text index of them. The sources are
 * sorted, loaded, grouped by path and packed into pages; the pages are then saved in full and half
 * size, and the index is written last. Groups and pages hold pointers to the loaded drawings, so
 * that list must stay alive and unchanged until the index is done.
 */
#include "tools/bake/Art/ArtPack.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "tools/bake/Art/AtlasPage.h"
#include "tools/bake/Art/Files.h"
#include "tools/bake/Art/Parallel.h"
#include "tools/bake/Art/Qoi.h"

namespace Fernhollow::Bake {
namespace {

namespace fs = std::filesystem;

/// A drawing with more pixels gets a page to itself, so that it is only ever loaded when it is shown.
constexpr size_t LargeDrawing = 600'000;

struct NamedPage {
    std::string key;
    AtlasPage page;
};

std::vector<fs::path> FindSources(const fs::path& folder) {
    std::vector<fs::path> files;
    // The iterator would throw on a missing folder; this way a source without art gives an empty
    // pack.
    if (!fs::exists(folder)) return files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".svg") files.push_back(file);
    }
    // A directory is listed in no fixed order. Sorting makes the same sources give the same pages
    // each time.
    std::ranges::sort(files);
    return files;
}

// The path below the folder without its extension, with forward slashes: icons/coin.svg becomes
// icons/coin. GroupOf relies on those slashes.
std::string KeyOf(const Drawing& drawing, const fs::path& folder) {
    return drawing.file.lexically_relative(folder).replace_extension().generic_string();
}

/// What is on screen together shares pages, so that it is drawn in few batches.
std::string GroupOf(const Drawing& drawing, std::string key) {
    const std::string top = key.substr(0, key.find('/'));
    // A drawing whose group is its own key shares its page with no other. Board drawings stay
    // together whatever their size.
    if (top == "backgrounds" || (top != "board" && drawing.bitmap.pixels.size() > LargeDrawing)) return key;
    if (top == "board" || top == "icons" || top == "fx") return "ui";
    return top == "portraits" ? "items" : top;
}

std::vector<AtlasPage> Pack(std::vector<const Drawing*> drawings) {
    // Placing the tallest first leaves fewer gaps. The stable sort keeps drawings of equal height
    // in path order, so the layout can be repeated.
    std::ranges::stable_sort(drawings, std::greater(), [](const Drawing* drawing) { return drawing->bitmap.height; });
    std::vector<AtlasPage> pages;
    for (const Drawing* drawing : drawings) {
        // TryAdd places the drawing when it succeeds, and any_of stops there, so it lands on one
        // page. Earlier pages are tried again too, which lets small drawings fill their gaps.
        if (std::ranges::any_of(pages, [&](AtlasPage& page) { return page.TryAdd(*drawing); })) continue;
        pages.emplace_back(drawing->bitmap.width).TryAdd(*drawing);
    }
    return pages;
}

/// Page keys begin with the pack's name, because the game's and the sandbox's packs are mounted together.
std::vector<NamedPage> PackByGroup(const std::vector<Drawing>& drawings, const fs::path& folder,
                                   const std::string& packName) {
    std::map<std::string, std::vector<const Drawing*>> groups;
    for (const Drawing& drawing : drawings) groups[GroupOf(drawing, KeyOf(drawing, folder))].push_back(&drawing);

    std::vector<NamedPage> pages;
    for (const auto& [group, members] : groups) {
        // Numbers start again in each group: a second page of ui in the pack "game" is
        // atlas/game/ui-1.
        int number = 0;
        for (AtlasPage& page : Pack(members)) {
            pages.push_back({fmt::format("atlas/{}/{}-{}", packName, group, number++), std::move(page)});
        }
    }
    return pages;
}

std::string PackLines(const NamedPage& named, const fs::path& folder) {
    const auto& [key, page] = named;
    // Paths are written relative to the source tree, so the pack does not depend on where that
    // tree lies.
    const auto source = [](const fs::path& path) { return path.lexically_proximate(FERNHOLLOW_SOURCE_DIR).string(); };
    std::string lines = fmt::format(
        "art/{0}\tTexture\t{1}\t"
        R"({{"file":"{0}.qoi","halfFile":"{0}.half.qoi","size":[{2},{3}]}})"
        "\n",
        key, source(folder), page.Width(), page.Height());
    for (const auto& [drawing, x, y] : page.Placements()) {
        lines += fmt::format(
            "art/{}\tSprite\t{}\t"
            R"({{"texture":"{}","rect":[{},{},{},{}],"size":[{}],"border":[{}],"pivot":[{}]}})"
            "\n",
            KeyOf(*drawing, folder), source(drawing->file), key, x, y, drawing->bitmap.width, drawing->bitmap.height,
            fmt::join(drawing->size, ","), fmt::join(drawing->border, ","), fmt::join(drawing->pivot, ","));
    }
    return lines;
}

void CopyFonts(const fs::path& folder) {
    fs::create_directories(folder);
    for (const fs::path font :
         {"quicksand/Quicksand-Bold.ttf", "quicksand/Quicksand-Medium.ttf", "comfortaa/Comfortaa-Bold.ttf"}) {
        // Replaces a copy only when the installed font is newer, and throws if the font is not
        // installed.
        fs::copy_file("/usr/share/fonts/truetype" / font, folder / font.filename(), fs::copy_options::update_existing);
    }
}

}  // namespace

void BakeArtPack(const fs::path& sourceRoot, const fs::path& output) {
    const fs::path folder = sourceRoot / "art";
    const std::vector<Drawing> drawings = LoadDrawings(FindSources(folder));
    // The pack is named after the last part of the output path, so that path must not end in a
    // slash.
    const std::vector<NamedPage> pages = PackByGroup(drawings, folder, output.filename());

    // Page names change with the grouping, so pages from an earlier bake could otherwise stay
    // behind.
    fs::remove_all(output / "atlas");
    // Each job reads its own page and writes files named by that page's key, so the jobs do not
    // get in each other's way.
    InParallel(pages.size(), [&](size_t index) {
        const Bitmap bitmap = pages[index].page.Compose();
        SaveQoi(bitmap, output / (pages[index].key + ".qoi"));
        SaveQoi(bitmap.HalfSize(), output / (pages[index].key + ".half.qoi"));
    });
    CopyFonts(output / "fonts");

    std::string pack;
    for (const NamedPage& page : pages) pack += PackLines(page, folder);
    WriteWholeFile(output / "art.pack", pack);
}

}  // namespace Fernhollow::Bake
