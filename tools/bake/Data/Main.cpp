/*
 * Bakes content folders, given from the lowest layer to the topmost, into data.pack in the last
 * folder named. BakeAll finishes before the write begins, so a failed bake leaves an existing pack
 * alone.
 */
#include <cstdio>

#include "Engine/System/Files/Files.h"
#include "tools/bake/Data/DataBaker.h"

int main(int count, char** arguments) {
    if (count < 3) {
        std::fputs("usage: fernhollow-bake-data CONTENT_FOLDER... OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        Fernhollow::Bake::DataBaker baker;
        for (int i = 1; i < count - 1; ++i) baker.AddFolder(arguments[i]);
        Fernhollow::Files::WriteAtomically(std::filesystem::path(arguments[count - 1]) / "data.pack", baker.BakeAll());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
