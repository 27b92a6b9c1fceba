// fzHilfe: what the fuzz harnesses share. Each harness defines
// LLVMFuzzerTestOneInput and checks an invariant of one reader; a broken
// invariant ends the run through FuzzFehler, so libFuzzer keeps the input, and
// the replay run (fzReplay.cpp) fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Prints what broke (with both texts when given, shortened) and aborts.
[[noreturn]] void FuzzFehler(std::string_view was, std::string_view ist = {}, std::string_view soll = {});

// A folder of its own for the files of this process (removed at exit).
const std::string& FuzzOrdner();
// Writes bytes to FuzzOrdner()/name and returns the path.
std::string FuzzDatei(std::string_view name, std::string_view bytes);
// The whole file; empty when it cannot be read.
std::string FuzzLies(const std::string& path);
// tests/data/<rel>
std::string FuzzDaten(std::string_view rel);
