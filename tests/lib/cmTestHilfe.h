// Helpers of the plain tests: whole files as bytes, and the decimal separator for one scope.
#pragma once

#include "cmString.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The file's bytes as they lie on disk; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Writes the bytes unchanged (no conversion of line ends or code page).
inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// Sets the decimal separator for one test and restores the previous one.
class TSepScope {
  public:
    explicit TSepScope(char sep) : FOld(DecimalSeparator()) { SetDecimalSeparator(sep); }
    ~TSepScope() { SetDecimalSeparator(FOld); }

  private:
    char FOld;
};
