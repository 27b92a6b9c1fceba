/*
 * Wraps file and directory checks, per-user folders, registry-style settings and bitmap output
 * behind small free functions. A registry read maps the root key to an ini file, preferring a path
 * set at run time over the built-in one, and then looks the value up there. The override map is
 * the only state kept between calls, so a path must be set before the reads that should use it.
 * Bitmaps are serialised completely in memory before anything is written to disk.
 */
#include "cmVCLBase.h"

#include "cmIniFile.h"
#include "cmString.h"

#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path U8Path(std::string_view s)
{
    // Going through u8string makes the path decode the bytes as UTF-8, whatever the locale.
    return fs::path(std::u8string(s.begin(), s.end()));
}

std::string EnvStr(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::map<HKEY, std::string>& RegistryOverrides()
{
    // Created on the first call, so it is ready even when another static initialiser needs it.
    static std::map<HKEY, std::string> m;
    return m;
}

void PutLE(std::string& s, std::uint32_t v, int bytes)
{
    // Shifting instead of copying memory keeps the byte order independent of the machine.
    for (int i = 0; i < bytes; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

bool FileOk(std::string_view fileName)
{
    if (fileName.find_first_not_of(" \t\r\n") == std::string_view::npos) return false;
    std::error_code ec;
    fs::file_status st = fs::status(U8Path(fileName), ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

bool DirOk(std::string_view dir)
{
    if (dir.empty()) return false;
    std::error_code ec;
    return fs::is_directory(U8Path(dir), ec);
}

bool ForceDir(std::string_view dir)
{
    if (dir.empty()) return false;
    std::error_code ec;
    fs::create_directories(U8Path(dir), ec);
    // create_directories returns false for a directory that already exists, so the result comes
    // from a fresh check.
    return DirOk(dir);
}

std::string ConfigDir()
{
    std::string dir = EnvStr("XDG_CONFIG_HOME");
    if (dir.empty()) {
        std::string home = EnvStr("HOME");
        // Without either variable the result is empty, and RegistryFile passes that on for the
        // current user.
        if (home.empty()) return {};
        dir = PathPlusFile(home, ".config");
    }
    return AddPathDelim(dir);
}

std::string AppDataDir()
{
    std::string dir = EnvStr("APPDATA");
    return dir.empty() ? ConfigDir() : AddPathDelim(dir);
}

std::string HeuteStr()
{
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto two = [](int v) {
        std::string s = std::to_string(v % 100);
        return s.size() < 2 ? "0" + s : s;
    };
    // tm_mon counts from 0 and tm_year from 1900: the year 2024 is stored as 124 and gives "24".
    return two(tm.tm_mday) + "." + two(tm.tm_mon + 1) + "." + two(tm.tm_year);
}

void NoOp() {}

std::string RegistryFile(HKEY rootKey)
{
    auto it = RegistryOverrides().find(rootKey);
    if (it != RegistryOverrides().end()) return it->second;
    if (rootKey == HKEY_CURRENT_USER) {
        std::string cfg = ConfigDir();
        return cfg.empty() ? std::string() : cfg + "Ostrel-Software/registry.ini";
    }
    if (rootKey == HKEY_LOCAL_MACHINE) return "/etc/xdg/Ostrel-Software/registry.ini";
    return {};
}

void SetRegistryFile(HKEY rootKey, std::string fileName)
{
    // An empty name removes the override, so the built-in path applies again.
    if (fileName.empty())
        RegistryOverrides().erase(rootKey);
    else
        RegistryOverrides()[rootKey] = std::move(fileName);
}

std::string ReadRegStr(HKEY rootKey, std::string_view key, std::string_view valueName)
{
    std::string file = RegistryFile(rootKey);
    if (!FileOk(file)) return {};
    TMemIniFile ini(file);
    return ini.ReadString(key, valueName, "");
}

void ClearBitmap(TPlBitmap& bmp)
{
    bmp.Fill(clWhite);
}

void GrauBitmap(TPlBitmap& bmp)
{
    if (bmp.Width() > 32768) throw std::range_error("Bereichsüberprüfungsfehler");
    bmp.PixelFormat = pf24bit;
    for (int y = 0; y < bmp.Height(); ++y) {
        std::uint32_t* row = bmp.ScanLine(y);
        for (int x = 0; x < bmp.Width(); ++x) {
            std::uint32_t p = row[x];
            // Plain average with integer division: 200, 100 and 30 give 330 / 3 = 110.
            std::uint32_t g = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
            row[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
}

std::string BmpFileBytes(const TPlBitmap& bmp)
{
    const std::uint32_t w = static_cast<std::uint32_t>(bmp.Width());
    const std::uint32_t h = static_cast<std::uint32_t>(bmp.Height());
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
    const std::uint32_t rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t imageBytes = rowBytes * h;
    std::string s;
    s.reserve(54 + imageBytes);
    // File header.
    s += "BM";
    // 54 is the 14-byte file header plus the 40-byte info header.
    PutLE(s, 54 + imageBytes, 4);
    PutLE(s, 0, 4);
    PutLE(s, 54, 4);
    // Info header.
    PutLE(s, 40, 4);
    PutLE(s, w, 4);
    PutLE(s, h, 4); // positive: rows bottom-up
    PutLE(s, 1, 2);
    PutLE(s, 24, 2);
    PutLE(s, 0, 4); // no compression
    PutLE(s, imageBytes, 4);
    PutLE(s, 3780, 4); // 96 pixels per inch
    PutLE(s, 3780, 4);
    PutLE(s, 0, 4);
    PutLE(s, 0, 4);
    // The test runs before the decrement, so the unsigned counter still reaches row 0 and a height
    // of 0 skips the loop.
    for (std::uint32_t y = h; y-- > 0;) {
        const std::uint32_t* row = bmp.ScanLine(static_cast<int>(y));
        for (std::uint32_t x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            s.push_back(static_cast<char>(p & 0xFF));         // blue
            s.push_back(static_cast<char>((p >> 8) & 0xFF));  // green
            s.push_back(static_cast<char>((p >> 16) & 0xFF)); // red
        }
        s.append(rowBytes - w * 3, '\0');
    }
    return s;
}

void SaveAsBmp(const TPlBitmap& bmp, const std::string& fileName)
{
    std::string error;
    // A failed write surfaces as an exception carrying the writer's error text.
    if (!WriteFileAtomic(fileName, BmpFileBytes(bmp), error)) throw std::runtime_error(error);
}
