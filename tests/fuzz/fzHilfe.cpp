/*
 * Reports broken invariants and keeps the harnesses' files in one folder per process. The first
 * call that needs the folder creates it. A report prints the texts shortened, stores them whole on
 * request, then aborts.
 */
#include "fzHilfe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

std::string Kurz(std::string_view s)
{
    constexpr std::size_t cMax = 2000;
    // Cuts by bytes: a text of 2500 bytes gives its first 2000 and a note of 500 more.
    if (s.size() <= cMax) return std::string(s);
    return std::string(s.substr(0, cMax)) + "\n[... " + std::to_string(s.size() - cMax) + " bytes more]";
}

struct TOrdner {
    std::string Pfad;
    TOrdner()
    {
        // The process id keeps harnesses running in parallel out of each other's files.
        Pfad = (std::filesystem::temp_directory_path() / ("drn_fuzz_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(Pfad);
    }
    ~TOrdner()
    {
        // With an error_code a file system error is not thrown out of the destructor, which would
        // terminate the program.
        std::error_code ec;
        std::filesystem::remove_all(Pfad, ec);
    }
};

} // namespace

void FuzzFehler(std::string_view was, std::string_view ist, std::string_view soll)
{
    std::fprintf(stderr, "\nInvariant broken: %.*s\n", static_cast<int>(was.size()), was.data());
    if (!ist.empty() || !soll.empty()) {
        std::fprintf(stderr, "--- got:\n%s\n--- expected:\n%s\n", Kurz(ist).c_str(), Kurz(soll).c_str());
        // Both texts whole, for a diff.
        if (const char* ordner = std::getenv("DRN_FUZZ_TEXTE")) {
            std::ofstream(std::string(ordner) + "/ist.txt", std::ios::binary) << ist;
            std::ofstream(std::string(ordner) + "/soll.txt", std::ios::binary) << soll;
        }
    }
    std::fflush(stderr);
    // abort runs no static destructors, so the folder stays on disk after a report.
    std::abort();
}

const std::string& FuzzOrdner()
{
    static TOrdner o;
    return o.Pfad;
}

std::string FuzzDatei(std::string_view name, std::string_view bytes)
{
    const std::string p = FuzzOrdner() + "/" + std::string(name);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream closes on return, so its buffer is flushed before the caller opens the path.
    return p;
}

std::string FuzzLies(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string FuzzDaten(std::string_view rel)
{
    return std::string(DRN_TEST_DATA) + "/" + std::string(rel);
}
