// tsDatei: files as bytes, the test data folder, and waiting for a file another process writes.
#pragma once

#include <filesystem>
#include <string>

// The file's bytes as they lie on disk; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& p);
// Writes the bytes unchanged (no conversion of line ends or code page).
void WriteBytes(const std::filesystem::path& p, const std::string& bytes);
// tests/data/<rel> of the source tree.
std::filesystem::path TestDaten(const std::string& rel);
// Waits until the file holds exactly soll (another process writes it), at most timeoutMs; returns
// the content read last, so a failure shows what was there.
std::string WarteAufInhalt(const std::filesystem::path& p, const std::string& soll, int timeoutMs = 5000);
