#include "dnFileFlox.h"

#include <typeinfo>

#include "cmMathe.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "grBasis.h"
#include "plPrompt.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double cSekProTag = 86400.0;

// Arithmetic that keeps an undefined value undefined.
double Mal(double x, double f)
{
    return istBad(x) ? cUndef : x * f;
}
double Durch(double x, double d)
{
    return istBad(x) ? cUndef : x / d;
}

bool istBrunnenCode(int Code)
{
    return Code == 1 || Code == 2;
}

bool istAnlagenTyp(int BrT)
{
    return (BrT >= 1 && BrT <= 4) || BrT == 7;
}

[[noreturn]] void Bereichsfehler(std::string_view Key, const std::string& Wert)
{
    throw EValueError(Key, Wert, "'" + Wert + "' liegt außerhalb des gültigen Bereichs");
}

// A code that goes into a record unchanged: the default when the key is missing or empty,
// otherwise an integer that must lie in [Lo, Hi].
int LeseCode(const TLineList& L, std::string_view Key, int Def, int Lo, int Hi)
{
    const std::string s = FindValue(L, Key, false);
    if (s.empty()) return Def;
    const int v = ReadInt(L, Key, Def);
    if (v < Lo || v > Hi) Bereichsfehler(Key, s);
    return v;
}

// The installation type of the file's "BrT": 1 to 4 or 7.
std::uint8_t LeseAnlagenTyp(const TLineList& L, int Def)
{
    const std::string s = FindValue(L, "BrT", false);
    if (s.empty()) return static_cast<std::uint8_t>(Def);
    const int v = ReadInt(L, "BrT", Def);
    if (!istAnlagenTyp(v)) Bereichsfehler("BrT", s);
    return static_cast<std::uint8_t>(v);
}

// A count stored as a 16-bit number.
std::uint16_t LeseAnzahl16(const TLineList& L, std::string_view Key)
{
    return static_cast<std::uint16_t>(LeseCode(L, Key, 0, 0, 65535));
}

void SetzeFlag(std::uint8_t& Info, std::uint8_t Flag, bool An)
{
    if (An)
        SetFlag(Info, Flag);
    else
        ClearFlag(Info, Flag);
}

// The design equivalent radius of the graphic dimensioning; its initial 0 means "not found yet".
double AReBemDerGrafik()
{
    if (!DpLst) return cUndef;
    const double a = DpLst->AReBem;
    return a == 0 ? cUndef : a;
}

// ---------------------------------------------------------------------------------------------
// Writer
// ---------------------------------------------------------------------------------------------

void SchreibeFloxKopf(TLineList& L, const TPrj& P, int Code)
{
    WriteStr(L, "Version", "3.6");
    WriteStr(L, "Erstellt", P.Auftr.Erstellt);
    WriteStr(L, "Geaendert", P.Auftr.Editiert);
    WriteStr(L, "Info", P.Auftr.BauVorh[0]);
    // Flox has no layer-wise inflow: it computes such a project as a free aquifer.
    WriteInt(L, "GwT", P.GwL.GwT == 5 ? 1 : P.GwL.GwT);
    WriteInt(L, "BrT", Code);
    if (istBrunnenCode(Code)) {
        WriteBool(L, "mitWeber", P.BauGr.mitWeber);
        WriteBool(L, "mitWeyrauch", P.BauGr.mitWeyrauch);
    }
    WriteInt(L, "GwTWechsel", 0);
    WriteBool(L, "mitEE", P.Opt.mitEE);
    if (istBrunnenCode(Code)) WriteInt(L, "Bezugspunkt", P.BauGr.RandBed);
}

void SchreibeFloxGwL(TLineList& L, TPrj& P, int Code)
{
    const TGwL& G = P.GwL;
    WriteExt(L, "OkG", G.OkG);
    // Flox needs the rest water level; a project without one takes the settings' default.
    if (istBad(P.GwL.TSp)) P.GwL.TSp = Cfg.Konst.cTSp;
    WriteExt(L, "RwSp", G.TSp);
    WriteExt(L, "T", G.TSt);
    WriteExt(L, "kd", G.kd.k);
    WriteExt(L, "ku", G.ku.k);
    WriteExt(L, "md", G.kd.m);
    WriteExt(L, "mu", G.ku.m);
    WriteExt(L, "mEff", G.mEff);
    WriteExt(L, "p", G.p);
    if (istBrunnenCode(Code))
        WriteExt(L, "cRwSi", P.BrAnl.cRwSi);
    else if (Code == 4)
        WriteExt(L, "cRwSi", P.SiAnl.cRwSi);
}

void SchreibeFloxBauGr(TLineList& L, const TPrj& P, int Code)
{
    const TBauGr& B = P.BauGr;
    const TBrAnl& A = P.BrAnl;
    const bool well = istBrunnenCode(Code);
    const int typ = P.Opt.BrT;
    const bool tiefBr = istTiefBrTyp(typ);

    static constexpr std::string_view RwKey[] = {"RwSi", "RwKus", "RwMin", "RwKon"};
    if (B.RwArt >= 1 && B.RwArt <= 4) WriteExt(L, RwKey[B.RwArt - 1], B.Rw);
    WriteInt(L, "RwArt", B.RwArt);
    WriteExt(L, "tMinRW", P.GwL.tMinRw);
    WriteExt(L, "tQGes", Mal(B.tQGes, cSekProTag));
    WriteExt(L, "tRwT", Mal(B.tRwT, cSekProTag));
    if (well) {
        WriteExt(L, "RwT1", B.RwTsR);
        WriteExt(L, "sRest", B.sRest);
        WriteExt(L, "RwT2", B.RwTqR);
        WriteExt(L, "qRest", B.qRest);
        if (typ == 7) {
            // The single pumping well hands its capacity over as the flow of the radius.
            WriteExt(L, "QRwT", A.qErf);
            WriteInt(L, "QRwTArt", 3);
        }
        else {
            WriteInt(L, "QRwTArt", B.RwTMitQ ? 1 : 2);
        }
    }
    WriteExt(L, "GrB", B.GrB);
    WriteExt(L, "GrL", B.GrL);
    if (well) {
        WriteExt(L, "dBrGr", A.dBrGr);
        double ersR = B.ErsR;
        if (typ == 7)
            ersR = Durch(A.dBr, 2); // one well: its own radius
        else if (istBad(ersR))
            ersR = AReBemDerGrafik();
        WriteExt(L, "ErsR", ersR);
        if (B.ErsRArt == 3) {
            WriteExt(L, "ErsREing", B.ErsR);
            WriteInt(L, "ErsRArt", 3);
        }
        else {
            WriteInt(L, "ErsRArt", B.ErsRArt == 2 ? 2 : 1);
        }
    }
    WriteExt(L, "hAbs", B.hAbs);
    if (tiefBr) {
        WriteExt(L, "Q", B.Q);
        WriteExt(L, "QPlus", B.QPlus);
        WriteBool(L, "qEing", B.getInfo(TBauGr::infoQEing));
        WriteExt(L, "QDavid", B.QDavid);
    }
    else if (typ == 4) {
        WriteExt(L, "QProM", P.SiAnl.QProM);
        WriteExt(L, "Q", P.SiAnl.Q);
        WriteExt(L, "QDavid", B.QDavid);
    }
    WriteExt(L, "zuLeerP", B.zuLeP);
    WriteExt(L, "zuUnvk", B.zuUnvk);
    WriteExt(L, "zuUnvkEing", B.zuUnvk);
    WriteInt(L, "unvkArt", A.getUnvkArt());
    if (tiefBr && notBad(B.zuSpW)) {
        WriteExt(L, "zuSpW", B.zuSpW);
        WriteExt(L, "tSpW", B.tSpW);
        WriteBool(L, "SpWEing", B.getInfo(TBauGr::infoZuSpW));
    }
    if (tiefBr && notBad(B.zuOGew)) {
        WriteExt(L, "zuOGew", B.zuOGew);
        WriteExt(L, "dGrGew", B.dGrGew);
        WriteExt(L, "cGrGew", B.cGrGew);
        WriteBool(L, "zuOGewEing", B.getInfo(TBauGr::infoZuOGew));
    }
    if (tiefBr && notBad(B.zuVak)) {
        WriteExt(L, "zuVak", B.zuVak);
        WriteInt(L, "zuVakArt", B.zuVakArt);
    }
    WriteInt(L, "zuschlagWieHA", 1);
    WriteBool(L, "xAbsMitQ", B.xAbsMitQ);
    WriteExt(L, "xEntf", B.xEntf);
    WriteExt(L, "xAbs", B.xAbs);
    if (well) {
        WriteExt(L, "VorlaufZ", B.VorlZeit);
        WriteBool(L, "VrlZMitQ", B.VrlZMitQ);
    }
}

void SchreibeFloxBrAnl(TLineList& L, const TPrj& P)
{
    const TBrAnl& A = P.BrAnl;
    const TBauGr& B = P.BauGr;
    WriteExt(L, "rBr", Durch(A.dBr, 2));
    WriteExt(L, "hTa", A.hTa);
    WriteInt(L, "BrZ", A.BrZ);
    WriteExt(L, "BrAbst", A.BrAbst);
    // How Flox is to find the spacing: 3 entered, 2 around the pit rectangle, 1 on the
    // equivalent circle, 0 not at all.
    int abstArt = 0;
    if (A.getInfo(TBrAnl::infoBrAbst))
        abstArt = 3;
    else if (notBad3(B.GrB, B.GrL, A.dBrGr))
        abstArt = 2;
    else if (notBad(B.ErsR))
        abstArt = 1;
    WriteInt(L, "BrAbstArt", abstArt);
    if (A.BrT == 3) WriteExt(L, "FilLen", A.FilLen);
    WriteExt(L, "qErf", A.qErf);
    WriteExt(L, "qVhd", A.qVhd);
    WriteExt(L, "cSeb", A.cSeb);
    WriteExt(L, "seb", A.seb);
    WriteExt(L, "hbfE", A.hStrErf);
    WriteExt(L, "hbfV", A.hStrVhd);
    WriteExt(L, "hbfS", A.hStrRes);
    if (A.BrT == 2) {
        WriteExt(L, "pv", A.pu);
        WriteExt(L, "QLuft", A.QLuft);
        WriteExt(L, "rVTiefBr", A.dBrWi);
    }
}

void SchreibeFloxSiAnl(TLineList& L, const TPrj& P)
{
    const TSiAnl& S = P.SiAnl;
    WriteExt(L, "hTa", S.hTa);
    WriteExt(L, "RandAbst", S.RandAbst);
    WriteStr(L, "SiParallel", "L");
    WriteExt(L, "SiLen", S.SiLen);
    WriteInt(L, "SiZ", S.SiZ);
    WriteInt(L, "SiZustr", S.Zustr);
    WriteExt(L, "SiRandAbst", S.RandAbst);
    WriteExt(L, "SiAbst", S.SiAbst);
    WriteExt(L, "SiBr", S.BrS);
    WriteExt(L, "SiStrecke", S.SiStr);
    WriteBool(L, "SiStrEing", S.getInfo(TSiAnl::infoSiStr));
    WriteBool(L, "SiTKorr", S.TKorr);
    WriteExt(L, "Sit0", S.t0);
    WriteExt(L, "Sic1", S.C1);
    WriteExt(L, "Sic2", S.C2);
    WriteExt(L, "SiLb", S.lB);
    WriteExt(L, "SiLambda", S.LambdaSi);
    WriteExt(L, "SiFaktGef", S.FaktGef);
}

void SchreibeFloxNotizen(TLineList& L, const TPrj& P)
{
    WriteInt(L, "Notizen", static_cast<int>(P.Notizen.size()));
    TLineList notizen;
    for (const std::string& z : P.Notizen)
        notizen.Add(z);
    WriteStrLst(notizen, L, "N");
}

// The lines of the file; KeyValueSep must be "=".
void SchreibeFloxListe(TLineList& L, TPrj& P)
{
    const int code = FloxAnlagenCode(P.Opt.BrT);
    L.Clear();
    L.Add("[Projekt]");
    SchreibeFloxKopf(L, P, code);
    SchreibeFloxGwL(L, P, code);
    SchreibeFloxBauGr(L, P, code);
    if (istBrunnenCode(code))
        SchreibeFloxBrAnl(L, P);
    else if (code == 4)
        SchreibeFloxSiAnl(L, P);
    SchreibeFloxNotizen(L, P);
}

// ---------------------------------------------------------------------------------------------
// Reader
// ---------------------------------------------------------------------------------------------

void LeseFloxDatum(const TLineList& L, TPrj& P)
{
    P.Auftr.Erstellt = ReadStr(L, "Erstellt", HeuteStr());
    P.Auftr.Editiert = ReadStr(L, "Geandert", HeuteStr());
}

void LeseFloxGlobal(const TLineList& L, TPrj& P)
{
    P.Opt.BrT = LeseAnlagenTyp(L, P.Opt.BrT);
    P.Opt.mitNN = false;
    P.Opt.mitEE = ReadBool(L, "mitEE", false);
    P.BauGr.RandBed = static_cast<TRandBed>(LeseCode(L, "Bezugspunkt", P.BauGr.RandBed, RB_ARe_s, RB_R_0));
    P.Opt.qStd = false;
}

void LeseFloxGwL(const TLineList& L, TPrj& P)
{
    TGwL& G = P.GwL;
    G.GwT = static_cast<std::uint8_t>(LeseCode(L, "GwT", G.GwT, 1, 5));
    // Flox knows depths only: the ground level is put at the rest water level's depth, so that
    // the rest water level lies at height 0.
    G.TSp = ReadExt(L, "RwSp", G.TSp);
    // A file without a rest water level takes the settings' default depth, as a new project in
    // depths does and as the writer fills it in: read as written, the file stays the same from
    // the first save on (the ground level would appear only after it).
    if (istBad(G.TSp)) G.TSp = Cfg.Konst.cTSp;
    G.OkG = G.TSp;
    G.TSt = ReadExt(L, "T", G.TSt);
    G.kd.k = ReadExt(L, "kd", G.kd.k);
    G.ku.k = ReadExt(L, "ku", G.ku.k);
    G.kd.m = ReadExt(L, "md", G.kd.m);
    G.ku.m = ReadExt(L, "mu", G.ku.m);
    G.p = ReadExt(L, "p", G.p);
    if (G.GwT == 1)
        G.tMinRw = ReadInt(L, "tMinRwFrei", 2592000); // 30 days
    else
        G.tMinRw = ReadExt(L, "tMinRwGesp", 129600.0); // 1.5 days
}

void LeseFloxBrAnl(const TLineList& L, TPrj& P)
{
    TBrAnl& A = P.BrAnl;
    A.BrT = LeseAnlagenTyp(L, 1);
    // A fractional number of wells means one more well.
    const double brZ = ReadExt(L, "BrZ", 0.0);
    if (!(brZ >= 0 && brZ <= 65535)) Bereichsfehler("BrZ", FindValue(L, "BrZ", false));
    A.BrZ = static_cast<std::uint16_t>(std::ceil(brZ));
    // Flox stores the well's radius.
    A.dFil = ReadExt(L, "rBr", A.dFil);
    A.dBr = Mal(A.dFil, 2);
    A.dBrWi = A.dBr;
    A.hTa = ReadExt(L, "hTa", A.hTa);
    A.FilLen = ReadExt(L, "FilLen", A.FilLen);
    A.pu = ReadExt(L, "pv", A.pu);
    SetzeFlag(A.Info, TBrAnl::infoBrAbst, ReadInt(L, "BrAbstArt", 2) == 32);
    A.dBrGr = ReadExt(L, "dBrGr", A.dBrGr);
    if (istBad(A.dBrGr)) A.dBrGr = 0;
    // Flox keeps the factor C as a whole number; a fractional one (as this program may write it)
    // is taken as it stands.
    A.cRwSi = ReadExt(L, "cRwSi", 3000.0);
    A.cSeb = ReadExt(L, "cSeb", A.cSeb);
    if (P.Opt.BrT == 7) A.qErf = ReadExt(L, "Q", A.qErf);
}

void LeseFloxSiAnl(const TLineList& L, TPrj& P)
{
    TSiAnl& S = P.SiAnl;
    S.BrT = 4;
    S.hTa = P.BrAnl.hTa;
    S.SiZ = LeseAnzahl16(L, "SiZ");
    S.BrS = ReadExt(L, "SiBr", S.BrS);
    S.RandAbst = ReadExt(L, "SiRandAbst", S.RandAbst);
    S.SiLen = ReadExt(L, "SiLen", S.SiLen);
    S.SiStr = ReadExt(L, "SiStr", cUndef);
    SetzeFlag(S.Info, TSiAnl::infoSiStr, ReadBool(L, "SiStrEing", false));
    S.Zustr = static_cast<std::uint8_t>(LeseCode(L, "SiZustr", 1, 1, 2));
    S.FaktZustr = S.Zustr;
    S.FaktGef = 0.5;
    S.SiAbst = ReadExt(L, "SiAbst", S.SiAbst);
    SetzeFlag(S.Info, TSiAnl::infoSiAbst, ReadBool(L, "SiAbstEing", false));
    S.TKorr = ReadBool(L, "SiTKorr", S.TKorr);
    if (istBad(P.GwL.mEff)) P.GwL.mEff = P.GwL.get_mEff(S.hTa, false);
}

void LeseFloxBauGr(const TLineList& L, TPrj& P, const std::string& Version)
{
    TBauGr& B = P.BauGr;
    B.GrB = ReadExt(L, "GrB", B.GrB);
    B.GrL = ReadExt(L, "GrL", B.GrL);
    B.ErsR = ReadExt(L, "ErsR", B.ErsR);
    B.ErsRArt = static_cast<std::uint8_t>(LeseCode(L, "ErsRArt", 1, 1, 4));
    if (B.ErsRArt == 3) B.ErsR = ReadExt(L, "ErsREing", B.ErsR);
    B.mitWeber = ReadBool(L, "mitWeber", B.mitWeber);
    if (L.FindKey("mitWey", false) >= 0)
        B.mitWeyrauch = ReadBool(L, "mitWey", B.mitWeyrauch);
    else
        B.mitWeyrauch = ReadBool(L, "mitWeyrauch", B.mitWeyrauch);
    // Without the pit's sides the equivalent radius can only have been entered.
    if (notBad(B.ErsR) && istBad2(B.GrB, B.GrL)) B.ErsRArt = 3;
    B.hAbs = ReadExt(L, "hAbs", B.hAbs);
    B.tSohle = B.hAbs;
    B.cSohle = 0;
    B.zuLeP = ReadExt(L, "zuLeerP", cUndef);
    B.zuUnvk = ReadExt(L, "zuUnvk", B.zuUnvk);
    const int unvkArt = ReadInt(L, "unvkArt", 0);
    if (P.BrAnl.istUnvollk(P.GwL.TSt) && (unvkArt == 1 || unvkArt == 2 || unvkArt == 4 || unvkArt == 8))
        P.BrAnl.setUnvkArt(static_cast<std::uint8_t>(unvkArt));
    B.zuSpW = ReadExt(L, "zuSpW", cUndef);
    B.tSpW = ReadExt(L, "tSpW", cUndef);
    SetzeFlag(B.Info, TBauGr::infoZuSpW, ReadBool(L, "SpWEing", false));
    B.zuOGew = ReadExt(L, "zuOGew", cUndef);
    B.dGrGew = ReadExt(L, "dGrGew", cUndef);
    // Without the key the coefficient keeps the new project's value: the project file leaves an
    // undefined one out and reads it back as that value, so it would change at the first save.
    B.cGrGew = ReadExt(L, "cGrGew", B.cGrGew);
    B.Info &= 0x01 | 0x08 | 0x20 | 0x40 | 0x80;
    SetzeFlag(B.Info, TBauGr::infoZuOGew, ReadBool(L, "zuOGewEing", false));
    B.zuVak = ReadExt(L, "zuVak", cUndef);
    B.zuVakArt = LeseCode(L, "zuVakArt", 1, 0, 3);

    // Flox up to version 3.3.3 counted the radius methods from 0.
    int rwArt = ReadInt(L, "RwArt", 1);
    if (Version <= "3.3.3") ++rwArt;
    if (rwArt < 1 || rwArt > 4) Bereichsfehler("RwArt", FindValue(L, "RwArt", false));
    B.RwArt = static_cast<std::uint8_t>(rwArt);
    static constexpr std::string_view RwKey[] = {"RwSi", "RwKus", "RwMin", "RwKon"};
    B.Rw = ReadExt(L, RwKey[rwArt - 1], cUndef);
    if (rwArt == 4) B.RwEing = B.Rw;
    B.RwWb = ReadExt(L, "RwWb", B.RwWb);
    B.tQGes = Durch(ReadExt(L, "tLauf", cUndef), cSekProTag);
    B.tRwT = B.tQGes;
    B.sRest = ReadExt(L, "sRest", B.sRest);
    B.qRest = ReadExt(L, "qRest", B.qRest);
    B.RwTMitQ = ReadBool(L, "RwTMitQ", B.RwTMitQ);
    B.xAbsMitQ = ReadBool(L, "xAbsMitQ", B.xAbsMitQ);
    B.xEntf = ReadExt(L, "xEntf", B.xEntf);
    B.VrlZMitQ = ReadBool(L, "VrlZMitQ", B.VrlZMitQ);
}

void LeseFloxNotizen(const TLineList& L, TPrj& P)
{
    const int n = ReadInt(L, "Notizen", 0);
    if (n <= 0) return;
    // Every note line has a line of its own: a larger count belongs to a damaged file.
    if (n > L.Count()) Bereichsfehler("Notizen", std::to_string(n));
    P.Notizen.clear();
    P.Notizen.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        P.Notizen.push_back(ReadStr(L, "N" + std::to_string(i), ""));
}

} // namespace

int FloxAnlagenCode(int BrT)
{
    switch (BrT) {
    case 1:
    case 3:
    case 7:
        return 1;
    case 2:
        return 2;
    case 4:
        return 4;
    default:
        return 8;
    }
}

bool SchreibeFloxDatei(const std::string& FileName, TPrj& P)
{
    TKeyValueSepScope sep("=");
    TLineList L;
    SchreibeFloxListe(L, P);
    try {
        L.SaveToFile(FileName);
    }
    catch (const EDateiFehler& e) {
        LogFehler(e.Ursache());
        Prompt().Error(MitSystemGrund("Konnte Datei " + FileName + " nicht speichern!", e.Ursache()));
        return false;
    }
    return true;
}

bool SchreibeFloxDatei(const std::string& FileName)
{
    return SchreibeFloxDatei(FileName, Prj);
}

bool PruefeFloxDatei(const std::string& FileName, TLineList& List)
{
    bool ok = false;
    if (FileOk(FileName)) {
        try {
            List.LoadFromFile(FileName);
            ok =
                List.Count() > 0 && GrossStr(List[0]) == "[PROJEKT]" && !ReadStr(List, "Version", "").empty();
        }
        catch (const EDateiFehler& e) {
            LogFehler(e.Ursache());
            ok = false;
        }
    }
    if (!ok) Prompt().Error("Dies ist keine Datendatei von Flox!");
    return ok;
}

TDateiErgebnis LeseFloxDatei(const std::string& FileName, TPrj& P)
{
    TLineList L;
    if (!PruefeFloxDatei(FileName, L))
        return TDateiFehler{.Datei = FileName, .Grund = "keine Datendatei von Flox"};
    TPrj neu = P;
    neu.Init();
    try {
        LeseFloxDatum(L, neu);
        LeseFloxGlobal(L, neu);
        LeseFloxGwL(L, neu);
        LeseFloxBrAnl(L, neu);
        LeseFloxSiAnl(L, neu);
        LeseFloxBauGr(L, neu, ReadStr(L, "Version", ""));
        neu.VBem.clear();
        LeseFloxNotizen(L, neu);
    }
    catch (EDateiFehler& e) {
        e.Ergaenze({}, FileName, FehlerZeile(L, e.Ursache()));
        LogFehler(e.Ursache());
        return e.Ursache();
    }
    P = std::move(neu);
    return {};
}

TDateiErgebnis LeseFloxDatei(const std::string& FileName)
{
    TPrj neu = Prj;
    if (TDateiErgebnis r = LeseFloxDatei(FileName, neu); !r) return r;
    // The plan view is cleared as for a new project, with the freshly initialised record in
    // place (the well list starts from its undefined thickness); then the read project takes over.
    Prj.Init();
    LoescheGrafik();
    Prj = std::move(neu);
    // The depths and the well spacing of the plan view come from the read project, as for a new
    // one: those of the project open before would be saved with it.
    GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
    // The well list must be of the class the read installation type asks for (a slot file
    // opened over a deep-well project), as for a new project.
    std::unique_ptr<TBrLst> passend = ErzeugeBrLst(Prj.Opt.BrT);
    const TBrLst* alt = BrLst.get();
    const TBrLst& soll = *passend;
    if (alt == nullptr || typeid(*alt) != typeid(soll)) {
        if (BrLst != nullptr) passend->mEff = BrLst->mEff;
        BrLst = std::move(passend);
    }
    return {};
}
