// Project file: type detection, open and save-as.
#include "dnFileDnv.h"

#include "cmAnsi.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnFileFlox.h"
#include "plPrompt.h"

#include <fstream>
#include <utility>

namespace {

TSpeicherDialog gSpeicherDialog;

// Lines of the file head are read as 8-bit text, each up to its line break and at most this long
// (the rest of a longer line is skipped).
constexpr std::size_t cKopfZeileMax = 255;

std::string LeseKopfZeile(std::istream& f)
{
    std::string s;
    for (int c = f.get(); c != std::char_traits<char>::eof(); c = f.get()) {
        if (c == '\n') break;
        if (c == '\r') {
            if (f.peek() == '\n') f.get();
            break;
        }
        if (s.size() < cKopfZeileMax) s.push_back(static_cast<char>(c));
    }
    return s;
}

// Line 2 of a project or Flox file: the key "Version" (text before the first "=", trimmed).
bool IstVersionsZeile(const std::string& zeile)
{
    if (zeile.find("VERSION") == std::string::npos) return false;
    const size_t eq = zeile.find('=');
    return eq != std::string::npos && TrimView(std::string_view(zeile).substr(0, eq)) == "VERSION";
}

} // namespace

int ErmittleDateiTyp(const std::string& FileName, int& Ver)
{
    Ver = -1;
    std::ifstream f(FileName, std::ios::binary);
    if (!f) throw ELineFileError(TDateiFehler{.Datei = FileName, .Grund = "Datei kann nicht gelesen werden"});

    unsigned char kopf[4] = {0, 0, 0, 0};
    f.read(reinterpret_cast<char*>(kopf), 4);
    const std::streamsize n = f.gcount();
    f.clear();
    // A project written in UTF-8 (a text that Windows-1252 cannot hold) begins with the mark.
    const bool bom = n >= 3 && kopf[0] == 0xEF && kopf[1] == 0xBB && kopf[2] == 0xBF;
    f.seekg(bom ? 3 : 0);
    const std::string z1 = GrossStr(AnsiToUtf8(LeseKopfZeile(f)));
    const std::string z2 = GrossStr(AnsiToUtf8(LeseKopfZeile(f)));
    if (f.bad())
        throw ELineFileError(TDateiFehler{.Datei = FileName, .Grund = "Datei kann nicht gelesen werden"});

    const std::string ext = KleinStr(FileExtNoDot(FileName));
    if (ext == "dnp" && z1 == "[VERSION]" && IstVersionsZeile(z2)) return dtDnv;
    if (ext == "flx" && z1 == "[PROJEKT]" && IstVersionsZeile(z2)) return dtFlox;

    // The old binary format: "CM" (in either letter case, as the head lines are compared
    // upper-cased), then the minor and the major version as bytes.
    if (n == 4 && z1.starts_with("CM") && kopf[2] <= 2 && kopf[3] <= 2) {
        Ver = kopf[3] * 256 + kopf[2];
        if ((Ver >= 256 && Ver <= 258) || (Ver >= 512 && Ver <= 514)) return dtAltBinaer;
    }
    return dtUnbekannt;
}

void SetSpeicherDialog(TSpeicherDialog Dialog)
{
    gSpeicherDialog = std::move(Dialog);
}

void ResetDnvGlobals()
{
    gSpeicherDialog = nullptr;
    SetHeuteFunc(nullptr);
}

bool WaehleSpeicherName(std::string& FileName)
{
    std::string gewaehlt;
    if (!gSpeicherDialog || !gSpeicherDialog(FilePathOf(FileName), FileName, cDnvFilter, gewaehlt))
        return false;
    FileName = ChangeExt(gewaehlt, "dnp");
    return true;
}

namespace {

bool LeseFehler(const std::string& FileName)
{
    Prompt().Error("Fehler beim Lesen von: " + FileName);
    return false;
}

// A Flox file read as the current project: it takes the name of the project file beside it. When
// that file exists the user decides whether it is overwritten; a project that was not written
// under that name stays unnamed, so that a later save asks for a name instead of replacing the
// file the user chose to keep.
void BenenneFloxProjekt(std::string& FileName)
{
    Prj.Opt.PrjArt = 0;
    FileName = ChangeExt(FileName, "dnp");
    Prj.FN = FileName;
    // Until it is written the converted project exists nowhere but in the program.
    Prj.Changed = true;
    if (!FileOk(FileName)) return; // saved under this name later

    // Not written under its name: unnamed and changed, so that Save and Close ask.
    Prj.FN.clear();
    const int wahl = Prompt().Confirm("Bitte Wählen...", "Eine Datei mit diesem Namen existiert bereits.",
                                      {"Überschreiben", "Umbenennen", "Abbrechen"});
    std::string ziel = FileName;
    if (wahl == 2) {
        if (!WaehleSpeicherName(ziel)) return;
        FileName = ziel;
    }
    else if (wahl != 1) {
        return;
    }
    if (!SpeicherePrjDatei(ziel)) Prj.FN.clear();
}

} // namespace

bool OeffnePrjDatei(std::string& FileName)
{
    if (!FileOk(FileName)) {
        Prompt().Error("Datei " + FileName + " nicht gefunden!");
        return false;
    }
    int Ver = -1;
    int t = dtUnbekannt;
    try {
        t = ErmittleDateiTyp(FileName, Ver);
    }
    catch (const EDateiFehler& e) {
        LogFehler(e.Ursache());
        return LeseFehler(FileName);
    }

    switch (t) {
    case dtDnv: {
        bool ok = false;
        try {
            ok = LesePrjDatei(FileName).Ok(); // the cause of a failure is logged by the reader
        }
        catch (EDateiFehler& e) {
            // Not loadable, or an old section-line list that does not convert.
            e.Ergaenze({}, FileName);
            LogFehler(e.Ursache());
        }
        if (!ok) return LeseFehler(FileName);
        // The project opens with what could be read; the user learns once what was left out.
        if (!NichtGeleseneListen().empty()) Prompt().Error(NichtGelesenMeldung(FileName));
        return true;
    }
    case dtFlox: {
        if (!LeseFloxDatei(FileName)) return LeseFehler(FileName); // the cause is logged by the reader
        BenenneFloxProjekt(FileName);
        return true;
    }
    case dtAltBinaer:
        Prompt().Info("Diese Drenova " + std::to_string(Ver / 256) + "." + std::to_string(Ver % 256) +
                      " - Datei kann nicht gelesen werden. " +
                      "Bitte wenden Sie sich wegen einer Konvertierung an den Support.");
        return false;
    default:
        Prompt().Error(FileNameOf(FileName) + " ist keine Datendatei von Drenova!");
        return false;
    }
}
