/*
 * Works out the values needed before a window exists: the file paths, the project to open at start
 * and the name by which a running instance is found. SetzePfade fills the path globals, which are
 * empty until then and after ResetPfadGlobals. A relative file name is completed against a folder
 * the caller passes in, not against the current one.
 */
#include "dnMainStart.h"

#include "cmHstLst.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnIniFile.h"
#include "cmDatei.h"
#include "lexBasis.h"

#include <filesystem>

std::string HelpFN;
std::string FormelFN;
std::string PrjDirVorgabe;

void ResetPfadGlobals()
{
    HelpFN.clear();
    FormelFN.clear();
    PrjDirVorgabe.clear();
}

namespace {

// The program's folder below the per-user folders.
constexpr std::string_view cOrdner = "Ostrel-Software/Drenova";

} // namespace

std::string GetCmdLineFile(const std::vector<std::string>& Args)
{
    if (Args.size() < 2) return {};
    std::string s = Args[1];
    for (std::size_t i = 2; i < Args.size(); ++i)
        s += " " + Args[i];
    DeleteAll(s, "\"", false);
    return s;
}

std::string AbsoluterDateiname(const std::string& FileName, const std::string& Ordner)
{
    if (FileName.empty()) return {};
    const std::filesystem::path p(FileName);
    if (p.is_absolute()) return FileName;
    return (std::filesystem::path(Ordner) / p).lexically_normal().string();
}

void SetzePfade(const std::string& ProgOrdner, const std::string& DokumentOrdner)
{
    HelpFN = PathPlusFile(ProgOrdner, "Dnv.chm");
    FormelFN = PathPlusFile(ProgOrdner, "formelsammlung.pdf");
    // AppDataDir is joined without a delimiter, so it must end with one. IniFN is built from
    // DruckTxtDir and has to follow it.
    DruckTxtDir = AppDataDir() + std::string(cOrdner) + "/";
    IniFN = DruckTxtDir + "Dnv.ini";
    PrjDirVorgabe = PathPlusFile(DokumentOrdner, cOrdner);
}

bool SchreibeDruckTextWennFehlt(const std::string& Ziel, std::string_view Inhalt)
{
    std::error_code ec;
    // An error while looking for the file ends here too, so nothing is written in doubt.
    if (Ziel.empty() || std::filesystem::exists(Ziel, ec) || ec) return false;
    std::filesystem::create_directories(std::filesystem::path(Ziel).parent_path(), ec);
    TDateiFehler fehler;
    if (WriteFileAtomic(Ziel, Inhalt, fehler)) return true;
    LogFehler(fehler);
    return false;
}

std::string StartDatei(const std::string& CmdFile, bool LadeLetztes, const TRecentList* Hst)
{
    if (!CmdFile.empty()) return CmdFile;
    if (LadeLetztes && Hst != nullptr && Hst->useHistList() && Hst->Count() > 0) return (*Hst)[0];
    return {};
}

std::string InstanzName(std::string_view DatenOrdner, std::uint32_t UserId)
{
    // FNV-1a over the folder's bytes: the same folder gives the same name in every build.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : DatenOrdner) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static constexpr char cHex[] = "0123456789abcdef";
    std::string hex;
    // Sixteen hex digits, highest first and with leading zeros. With a ten-digit user id the name
    // has 8 + 10 + 1 + 16 = 35 characters.
    for (int i = 15; i >= 0; --i)
        hex.push_back(cHex[(h >> (4 * i)) & 0xF]);
    return "drenova-" + std::to_string(UserId) + "-" + hex;
}
