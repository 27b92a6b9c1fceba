/*
 * Test helpers that treat files as raw byte strings; the wait loop polls through the same reader,
 * so absent or half-written content simply differs and is read again.
 */
#include "tsDatei.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

std::filesystem::path TestDaten(const std::string& rel)
{
    return std::filesystem::path(DRN_TEST_DATA) / rel;
}

std::string WarteAufInhalt(const std::filesystem::path& p, const std::string& soll, int timeoutMs)
{
    using namespace std::chrono;
    const auto ende = steady_clock::now() + milliseconds(timeoutMs);
    std::string ist = ReadBytes(p);
    // Content is checked before the clock, so even a timeout of 0 accepts a matching first read.
    while (ist != soll && steady_clock::now() < ende) {
        std::this_thread::sleep_for(milliseconds(10));
        ist = ReadBytes(p);
    }
    return ist;
}
