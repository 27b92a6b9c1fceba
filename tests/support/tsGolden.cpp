/*
 * Each comparison asks the environment for its mode: the output either replaces the stored file,
 * or is compared with it as bytes and the first difference becomes the failure text.
 */
#include "tsGolden.h"

#include "tsDatei.h"

#include <cstdlib>
#include <filesystem>

bool GoldenAktualisieren()
{
    const char* v = std::getenv("DRN_UPDATE_GOLDEN");
    // Unset, empty and "0" mean compare; any other value rewrites.
    return v != nullptr && *v != '\0' && std::string(v) != "0";
}

std::string ErsteAbweichung(const std::string& a, const std::string& b)
{
    if (a == b) return "";
    size_t i = 0, zeile = 1;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        if (a[i++] == '\n') ++zeile;
    // Both texts agree before i, so one line start serves both: "ab\ncd" and "ab\nce" part at i =
    // 4, the newline at 2 gives s = 3, showing 'cd' / 'ce'.
    const size_t start = a.rfind('\n', i == 0 ? 0 : i - 1);
    const size_t s = start == std::string::npos ? 0 : start + 1;
    auto zeileAb = [&](const std::string& x) {
        // On a last line without newline, npos - s is larger than the rest and substr stops at the
        // end.
        return s > x.size() ? std::string() : x.substr(s, x.find('\n', s) - s);
    };
    return "Zeile " + std::to_string(zeile) + ": '" + zeileAb(a) + "' / '" + zeileAb(b) + "' (Längen " +
           std::to_string(a.size()) + " / " + std::to_string(b.size()) + ")";
}

::testing::AssertionResult GleichGolden(const std::string& ist, const std::string& rel)
{
    const std::filesystem::path fn = TestDaten(rel);
    if (GoldenAktualisieren()) {
        if (ReadBytes(fn) != ist) WriteBytes(fn, ist);
        return ::testing::AssertionSuccess() << fn.string() << " geschrieben";
    }
    if (!std::filesystem::exists(fn))
        return ::testing::AssertionFailure() << fn.string() << " fehlt (scripts/update-golden legt es an)";
    const std::string soll = ReadBytes(fn);
    if (soll == ist) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rel << " weicht ab (Golden / neu): " << ErsteAbweichung(soll, ist)
                                         << "; gewollte Änderung: scripts/update-golden";
}
