#include "lexBasis.h"

#include "cmAnsi.h"
#include "cmDatei.h"
#include "cmVCLBase.h"
#include "dnTypes.h"
#include "plPrompt.h"

#include <algorithm>
#include <iterator>

std::string DruckTxtDir;
std::string DruckTxtFN;
std::string DruckTxtDeFN;
TLexikon* Lexikon = nullptr;

void ResetLexGlobals()
{
    DruckTxtDir.clear();
    DruckTxtFN.clear();
    DruckTxtDeFN.clear();
    Lexikon = nullptr;
}

void SetzeDruckTextDateien(std::string_view Kuerzel)
{
    DruckTxtFN = DruckTxtDir + "Druck_" + std::string(Kuerzel) + ".txt";
    DruckTxtDeFN =
        Kuerzel == "de" ? std::string() : DruckTxtDir + "Druck_de_" + std::string(Kuerzel) + ".txt";
}

namespace {

bool ReadBytes(const std::string& fileName, std::string& bytes)
{
    std::string err;
    return ReadFileBytes(fileName, bytes, err);
}

// True when the bytes are well-formed UTF-8 and hold at least one character beyond ASCII: a text
// that was saved as UTF-8 without a byte-order mark. Windows-1252 text with umlauts practically
// never has this form ("ä" is one byte that no UTF-8 sequence may start with before a letter).
bool IstUtf8OhneBom(std::string_view bytes)
{
    bool beyondAscii = false;
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (Utf8Next(bytes, pos) >= cUtf8BadByte) return false;
        beyondAscii = true;
    }
    return beyondAscii;
}

// True when the bytes hold control characters besides tab, line feed and carriage return: no
// text file, so nothing that we would rewrite.
bool IstBinaer(std::string_view bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7F;
    });
}

bool IstKommentar(std::string_view line)
{
    return line.starts_with(";") || line.starts_with("//");
}

bool IstAbschnittsKopf(std::string_view line)
{
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return false;
    const std::string_view name = line.substr(1, line.size() - 2);
    return std::find(DruckTextAbschnitte.begin(), DruckTextAbschnitte.end(), name) !=
           DruckTextAbschnitte.end();
}

} // namespace

bool LeseDruckText(std::string_view Abschnitt, TLineList& Lst)
{
    if (!FileOk(DruckTxtFN)) return false;
    std::string bytes;
    if (!ReadBytes(DruckTxtFN, bytes)) return false;
    TLineList lines;
    lines.SetText(bytes);
    if (lines.Empty()) return false;

    // A Windows-1252 file becomes UTF-8 with a byte-order mark. The rewrite replaces the file in
    // one step; when it fails (read-only folder) the old file stays and the text is still used.
    if (!HasUtf8Bom(bytes) && !IstUtf8OhneBom(bytes) && !IstBinaer(bytes)) {
        try {
            lines.SaveToFile(DruckTxtFN, true);
        }
        catch (const ELineFileError& e) {
            LogFehler(e.Ursache());
        }
    }

    TLineList block;
    bool found = false;
    try {
        found = ReadTxtBlock(Abschnitt, lines, block) && !block.Empty();
    }
    catch (EValueError& e) {
        e.Ergaenze(Abschnitt, DruckTxtFN);
        LogFehler(e.Ursache());
        // Only the counted blocks of project files carry a count; a text section has none.
        found = false;
    }
    if (!found) {
        Lst.Clear();
        return false;
    }
    // One pass: deleting the comment lines one by one would move the rest of the block each time.
    Lst.Clear();
    for (int i = 1; i < block.Count(); ++i)
        if (!IstKommentar(block[i])) Lst.Add(block[i]);
    return true;
}

void LeseStdVorbemerkung(TLineList& Lst)
{
    Lst.Clear();
    if (!FileOk(DruckTxtFN)) SetzeDruckTextDateien(Cfg.Druck.Kuerzel);
    TLineList lines;
    try {
        lines.LoadFromFile(DruckTxtFN);
    }
    catch (const ELineFileError& e) {
        LogFehler(e.Ursache());
        if (!FileOk(DruckTxtFN)) Prompt().Error("Texte für den Druck " + DruckTxtFN + " nicht gefunden.");
        return;
    }
    int i = lines.IndexOf("[Vorbemerkung]");
    if (i < 0) return;
    const int n = lines.Count();
    ++i;
    // The line under the header may be a comment on the section.
    if (i < n && lines[i].find("//") != std::string::npos) ++i;
    for (; i < n && !IstAbschnittsKopf(lines[i]); ++i)
        Lst.Add(lines[i]);
    if (!Lst.Empty() && Lst[Lst.Count() - 1].empty()) Lst.Delete(Lst.Count() - 1);
}

void LeseStdVorbemerkung(std::vector<std::string>& Lst)
{
    TLineList l;
    LeseStdVorbemerkung(l);
    Lst.assign(l.begin(), l.end());
}

void InitLexikon(std::string_view) {}

void LexDatumFormat(std::string&, std::string_view) {}
