// Replay driver for builds without libFuzzer: runs every file named on the
// command line (or found in the folders named there, in name order) through the
// harness once. No new inputs are made; the run fails at the first broken
// invariant (the harness aborts).
#include "fzHilfe.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
        }
        else if (std::filesystem::is_regular_file(p))
            files.push_back(p);
        else {
            std::fprintf(stderr, "No such file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string bytes = FuzzLies(f.string());
        std::fprintf(stderr, "%s\n", f.string().c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("Replayed %zu inputs.\n", files.size());
    return files.empty() ? 1 : 0;
}
