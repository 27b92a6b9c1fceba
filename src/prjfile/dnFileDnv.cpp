// Project file: writer, reader with the migration of older versions.
#include "dnFileDnv.h"

#include "cmAnsi.h"
#include "cmMathe.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnKonvSlLst.h"
#include "dnTypes.h"
#include "grKooSys.h"
#include "grTypes.h"
#include "grWkRLst.h"
#include "plPrompt.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

std::function<std::string()> gHeute;

// A type code of the file: an integer in [von, bis]; outside it the file is damaged or not ours.
int LeseCode(const TLineList& B, std::string_view key, int def, int von, int bis, const char* was)
{
    const int v = ReadInt(B, key, def);
    if (v < von || v > bis)
        throw EDateiFehler(key, FindValue(B, key, false),
                           std::string(was) + " " + std::to_string(v) + " ist ungültig");
    return v;
}

// Installation types: 1 to 4 and 7 (single pumping well); 5 and 6 are unused codes, for which no
// well list exists.
int LeseBrTCode(const TLineList& B, int def)
{
    return ReadInt(B, "BrT", def) == 7 ? 7 : LeseCode(B, "BrT", def, 1, 4, "Anlagentyp");
}

// Installation type of the project and of the well installation: 7 is read as 1 (deep wells).
std::uint8_t LeseBrT(const TLineList& B, std::uint8_t def)
{
    const int v = LeseBrTCode(B, def);
    return static_cast<std::uint8_t>(v == 7 ? 1 : v);
}

// The section [Name] of Lines; empty when it is missing.
TLineList Abschnitt(const TLineList& Lines, std::string_view Name, bool* vorhanden = nullptr)
{
    TLineList B;
    const bool ok = ReadTxtBlock(Name, Lines, B);
    if (!ok) B.Clear();
    if (vorhanden) *vorhanden = ok;
    return B;
}

// The section holds a line that begins, in column 1, with the key, one blank and "=" (the form
// " = " produces); letters compared without regard to case.
bool KeyVorhanden(const TLineList& B, std::string_view key)
{
    const std::string k = GrossStr(key);
    for (const std::string& line : B) {
        if (line.size() < key.size() + 2) continue;
        if (line[key.size()] != ' ' || line[key.size() + 1] != '=') continue;
        if (GrossStr(std::string_view(line).substr(0, key.size())) == k) return true;
    }
    return false;
}

std::vector<std::string> AlsZeilen(const TLineList& L)
{
    return {L.begin(), L.end()};
}

TLineList AlsLineList(const std::vector<std::string>& v)
{
    TLineList L;
    for (const std::string& s : v)
        L.Add(s);
    return L;
}

// ---------------------------------------------------------------------------------------------
// Writer of the project sections
// ---------------------------------------------------------------------------------------------

void SchreibeGlobal(TLineList& L, const TPrjOpt& O)
{
    L.Add("[Global]");
    WriteInt(L, "BrT", O.BrT);
    WriteBool(L, "NN", O.mitNN);
    WriteInt(L, "NNArt", O.NNArt);
    WriteBool(L, "EE", O.mitEE);
    WriteBool(L, "qStd", O.qStd);
    WriteBool(L, "tInStd", O.tInStd);
    WriteInt(L, "PrjArt", 0);
    WriteInt(L, "grfTrans", O.grfTrans);
    WriteInt(L, "dlgTrans", O.dlgTrans);
    WriteBool(L, "Warnungen", O.Warnungen);
    std::string d;
    for (bool b : O.Drucke)
        d += b ? '1' : '0';
    WriteStr(L, "Drucken", d);
    WriteStr(L, "Titel1", O.Titel.str());
    L.Add("");
}

template <std::size_t N>
void SchreibeZeilen(TLineList& L, const std::string& prefix, const std::array<std::string, N>& a)
{
    for (std::size_t i = 0; i < N; ++i)
        WriteStr(L, prefix + std::to_string(i + 1), a[i]);
}

void SchreibeAuftrag(TLineList& L, TAuftr& A)
{
    A.Editiert = DnvHeute();
    L.Add("[Auftrag]");
    WriteStr(L, "Abt", A.Abt);
    WriteStr(L, "PrjNr", A.PrjNr);
    WriteStr(L, "Autor", A.Autor);
    WriteStr(L, "Datum1", A.Erstellt);
    WriteStr(L, "Datum2", A.Editiert);
    SchreibeZeilen(L, "BauVorh", A.BauVorh);
    SchreibeZeilen(L, "BauHerr", A.BauHerr);
    SchreibeZeilen(L, "BauOrt", A.BauOrt);
    SchreibeZeilen(L, "Auftrag", A.Auftrag);
    L.Add("");
}

void SchreibeSchicht(TLineList& L, const std::string& Q, const TBSchPrim& S)
{
    WriteExt(L, Q + "k", S.k);
    WriteExt(L, Q + "m", S.m);
    WriteStr(L, Q + "Beschr", S.Beschr.str());
    WriteStr(L, Q + "KrzBez", S.KrzBez.str());
    if (notBad(S.k)) WriteInt(L, Q + "Herk", S.Herk);
    if (S.GwT != 6) WriteInt(L, Q + "GwT", S.GwT);
}

void SchreibeBoden(TLineList& L, const std::string& P, const TBSch& B)
{
    WriteExt(L, P + "k", B.k);
    WriteExt(L, P + "m", B.m);
    if (B.Info != 0) WriteInt(L, P + "Info", B.Info);
    SchreibeSchicht(L, P + "0", B.kWk);
    for (std::size_t i = 0; i < B.BSchArr.size(); ++i) {
        const TBSchPrim& S = B.BSchArr[i];
        if (notBad(S.k) || notBad(S.m)) SchreibeSchicht(L, P + std::to_string(i + 1), S);
    }
}

void SchreibeGwL(TLineList& L, TGwL& G)
{
    if (istBad(G.TSp)) G.TSp = Cfg.Konst.cTSp;
    L.Add("[GwL]");
    WriteInt(L, "GwT", G.GwT);
    WriteExt(L, "OkG", G.OkG);
    WriteExt(L, "TSp", G.TSp);
    WriteExt(L, "TSt", G.TSt);
    SchreibeBoden(L, "ku", G.ku);
    SchreibeBoden(L, "kd", G.kd);
    WriteExt(L, "mEff", G.mEff);
    WriteExt(L, "p", G.p);
    WriteExt(L, "tMinRw", G.tMinRw);
    WriteExt(L, "Lambda", G.Lambda);
    L.Add("");
}

void SchreibeBrAnl(TLineList& L, const TBrAnl& B)
{
    L.Add("[BrAnl]");
    WriteInt(L, "BrT", B.BrT);
    WriteInt(L, "BrInfo", B.Info);
    WriteInt(L, "BrZ", B.BrZ);
    WriteExt(L, "dBr", B.dBr);
    WriteExt(L, "dFil", B.dFil);
    WriteExt(L, "dBrWi", B.dBrWi);
    WriteExt(L, "hTa", B.hTa);
    WriteExt(L, "BrAbst", B.BrAbst);
    WriteExt(L, "Filter", B.FilLen);
    WriteExt(L, "dBrGr", B.dBrGr);
    WriteExt(L, "pv", B.pu);
    WriteExt(L, "useb", B.UserSeb);
    WriteExt(L, "cRwSi", B.cRwSi);
    WriteExt(L, "cSeb", B.cSeb);
    WriteExt(L, "sMax", B.sMax);
    WriteExt(L, "qMax", B.qMax);
    WriteExt(L, "qErf", B.qErf);
    WriteExt(L, "seb", B.seb);
    WriteExt(L, "hbfE", B.hStrErf);
    WriteExt(L, "qVhd", B.qVhd);
    WriteExt(L, "hbfV", B.hStrVhd);
    WriteExt(L, "hbfS", B.hStrRes);
    WriteExt(L, "qSich", B.qSich);
    if (B.BrT == 2) {
        WriteExt(L, "QL", B.QLuft);
        WriteExt(L, "ql1", B.qLuft1);
    }
    L.Add("");
}

void SchreibeSiAnl(TLineList& L, TSiAnl& S)
{
    L.Add("[SiAnl]");
    WriteInt(L, "BrT", S.BrT);
    S.clearInfo(4); // a transient mark of the slot dialog, never stored
    WriteInt(L, "SiInfo", S.Info);
    WriteInt(L, "SiZ", S.SiZ);
    WriteExt(L, "BrS", S.BrS);
    WriteExt(L, "RandAbst", S.RandAbst);
    WriteExt(L, "SiLen", S.SiLen);
    WriteExt(L, "SiAbst", S.SiAbst);
    WriteExt(L, "hTa", S.hTa);
    WriteExt(L, "SiStr", S.SiStr);
    WriteExt(L, "t0", S.t0);
    WriteExt(L, "Sich", S.hStrRes);
    WriteExt(L, "hfe", S.hStrErf);
    WriteExt(L, "hfv", S.hStrVhd);
    WriteInt(L, "ZuStr", S.Zustr);
    WriteExt(L, "FaktZuStr", S.FaktZustr);
    WriteExt(L, "QProM", S.QProM);
    WriteBool(L, "QProMSec", S.QProMSec);
    WriteExt(L, "Q", S.Q);
    WriteExt(L, "QPlus", S.QPlus);
    WriteExt(L, "c1", S.C1);
    WriteExt(L, "c2", S.C2);
    WriteExt(L, "lB", S.lB);
    WriteExt(L, "LambdaSi", S.LambdaSi);
    WriteBool(L, "TKorr", S.TKorr);
    WriteExt(L, "cRwSi", S.cRwSi);
    WriteExt(L, "FaktGefaelle", S.FaktGef);
    L.Add("");
}

void SchreibeBauGr(TLineList& L, const TBauGr& G)
{
    L.Add("[BauGr]");
    WriteInt(L, "GrInfo", G.Info);
    WriteExt(L, "GrB", G.GrB);
    WriteExt(L, "GrL", G.GrL);
    WriteExt(L, "tSohle", G.tSohle);
    WriteExt(L, "cSohle", G.cSohle);
    WriteExt(L, "hAbs", G.hAbs);
    WriteExt(L, "ErsR", G.ErsR);
    WriteInt(L, "ErsRArt", G.ErsRArt);
    WriteBool(L, "mitWeber", G.mitWeber);
    WriteBool(L, "mitWeyrauch", G.mitWeyrauch);
    WriteExt(L, "Rw", G.Rw);
    WriteExt(L, "RwWb", G.RwWb);
    WriteExt(L, "RwEin", G.RwEing);
    WriteInt(L, "RwArt", G.RwArt);
    WriteExt(L, "zuUnvk", G.zuUnvk);
    WriteExt(L, "zuLeP", G.zuLeP);
    WriteExt(L, "zuOGew", G.zuOGew);
    WriteExt(L, "zuVak", G.zuVak);
    WriteInt(L, "zuVakArt", G.zuVakArt);
    WriteExt(L, "dGrGew", G.dGrGew);
    WriteExt(L, "cGrGew", G.cGrGew);
    WriteExt(L, "zuSpW", G.zuSpW);
    WriteExt(L, "tSpw", G.tSpW);
    WriteExt(L, "Q", G.Q);
    WriteExt(L, "QPlus", G.QPlus);
    WriteExt(L, "tQGesamt", G.tQGes);
    WriteExt(L, "QGesamt", G.QGesamt);
    WriteExt(L, "QDavid", G.QDavid);
    WriteExt(L, "tD", G.tDavid);
    WriteExt(L, "mD", G.mDavid);
    WriteExt(L, "nD", G.nDavid);
    for (std::size_t i = 0; i < G.QSchArr.size(); ++i)
        WriteExt(L, "QS" + std::to_string(i + 1), G.QSchArr[i]);
    for (std::size_t i = 0; i < G.RwSchArr.size(); ++i)
        WriteExt(L, "RS" + std::to_string(i + 1), G.RwSchArr[i]);
    WriteExt(L, "qSGes", G.QSchGes);
    WriteExt(L, "qSMw", G.QSchMw);
    WriteExt(L, "sRest", G.sRest);
    WriteExt(L, "qRest", G.qRest);
    WriteExt(L, "tRwT", G.tRwT);
    WriteExt(L, "Rwt1", G.RwTsR);
    WriteBool(L, "RwTMitQ", G.RwTMitQ);
    WriteExt(L, "Rwt2", G.RwTqR);
    WriteExt(L, "xEntf", G.xEntf);
    WriteBool(L, "xAbsMitQ", G.xAbsMitQ);
    WriteExt(L, "xAbs", G.xAbs);
    WriteBool(L, "VrlZMitQ", G.VrlZMitQ);
    WriteExt(L, "VorlZeit", G.VorlZeit);
}

// A variation section, written only when one of its five values is defined (blank line before).
bool SchreibeVariation(TLineList& L, std::string_view Name, const std::string& Key, const TParamArr& a)
{
    if (ParamArrLeer(a)) return false;
    L.Add("");
    L.Add("[" + std::string(Name) + "]");
    for (std::size_t i = 0; i < a.size(); ++i)
        WriteExt(L, Key + std::to_string(i + 1), a[i]);
    return true;
}

void SchreibeText(TLineList& L, std::string_view Name, const std::vector<std::string>& Zeilen)
{
    L.Add("");
    L.Add("[" + std::string(Name) + "]");
    WriteInt(L, "Anzahl", static_cast<int>(Zeilen.size()));
    WriteStrLst(AlsLineList(Zeilen), L, "Zeile");
}

// The plan-view sections after [KooInfo]: the object lists, the options and the pits.
void SchreibeGrafikAbschnitte(TLineList& L)
{
    SchreibeObjListe(L, "BrLst", BrLst.get());
    SchreibeObjListe(L, "DpLst", DpLst.get());
    SchreibeObjListe(L, "KpLst", KpLst.get());
    SchreibeObjListe(L, "ZpLst", ZpLst.get());
    SchreibeObjListe(L, "TxtLst", TxtLst.get());
    SchreibeObjListe(L, "HlLst", HlLst.get());
    SchreibeObjListe(L, "GrLst", GrLst.get());
    SchreibeObjListe(L, "SlLst", SlLst.get());
    if (Prj.Opt.BrT != 4) SchreibeObjListe(L, "DistLst", DistLst.get());
    GrfOpt.WriteFileTxt(L);
    Wk3DOpt.WriteFileTxt(L);
    WkRLst.WriteFileTxt(L);
    SchreibeRZGrafik(L);
    SchreibeBerBrGrafik(L);
    SchreibeGrubenDaten(L, GrubenManager);
}

void SchreibeVersion(TLineList& L)
{
    L.Add("[Version]");
    WriteStr(L, "Version", cDnvVersion);
    L.Add("");
}

// ---------------------------------------------------------------------------------------------
// Reader of the project sections
// ---------------------------------------------------------------------------------------------

void LeseGlobal(const TLineList& B, TPrj& P)
{
    TPrjOpt& O = P.Opt;
    O.BrT = LeseBrT(B, O.BrT);
    O.mitNN = ReadBool(B, "NN", O.mitNN);
    O.NNArt = static_cast<TNNArt>(LeseCode(B, "NNArt", Cfg.Prj.NNArt, mNHN2016, DB_Ref, "Höhensystem"));
    O.mitEE = ReadBool(B, "EE", O.mitEE);
    O.qStd = ReadBool(B, "qStd", O.qStd);
    O.tInStd = ReadBool(B, "tInStd", O.tInStd);
    O.PrjArt = 0;
    O.grfTrans = ReadInt(B, "grfTrans", O.grfTrans);
    O.dlgTrans = ReadInt(B, "dlgTrans", O.dlgTrans);
    O.Warnungen = ReadBool(B, "Warnungen", O.Warnungen);
    // A missing key switches all eight off; a shorter text leaves the rest as they were.
    const std::string d = ReadStr(B, "Drucken", "00000000");
    for (std::size_t i = 0; i < O.Drucke.size() && i < d.size(); ++i)
        O.Drucke[i] = d[i] == '1';
    O.Titel = ReadStr(B, "Titel1", O.Titel.str());
    // Older files kept Weber's switch here.
    if (KeyVorhanden(B, "mitWeber") && istTiefBrTyp(O.BrT))
        P.BauGr.mitWeber = ReadBool(B, "mitWeber", P.BauGr.mitWeber);
}

template <std::size_t N>
void LeseZeilen(const TLineList& B, const std::string& prefix, std::array<std::string, N>& a)
{
    for (std::size_t i = 0; i < N; ++i)
        a[i] = ReadStr(B, prefix + std::to_string(i + 1), a[i]);
}

void LeseAuftrag(const TLineList& B, TAuftr& A)
{
    A.Editiert = DnvHeute();
    A.Abt = ReadStr(B, "Abt", "");
    A.PrjNr = ReadStr(B, "PrjNr", "");
    A.Autor = ReadStr(B, "Autor", "");
    A.Erstellt = ReadStr(B, "Datum1", A.Erstellt);
    A.Editiert = ReadStr(B, "Datum2", A.Editiert);
    LeseZeilen(B, "BauVorh", A.BauVorh);
    LeseZeilen(B, "BauHerr", A.BauHerr);
    LeseZeilen(B, "BauOrt", A.BauOrt);
    LeseZeilen(B, "Auftrag", A.Auftrag);
}

void LeseSchicht(const TLineList& B, const std::string& Q, TBSchPrim& S)
{
    S.k = ReadExt(B, Q + "k", S.k);
    S.m = ReadExt(B, Q + "m", S.m);
    S.Beschr = ReadStr(B, Q + "Beschr", S.Beschr.str());
    S.KrzBez = ReadStr(B, Q + "KrzBez", S.KrzBez.str());
    S.Herk = static_cast<std::uint8_t>(ReadInt(B, Q + "Herk", S.Herk));
    // Aquifer type of the layer: 1 to 5, or 6 for none.
    S.GwT = static_cast<std::uint8_t>(LeseCode(B, Q + "GwT", S.GwT, 1, 6, "Grundwasserleiter"));
}

void LeseBoden(const TLineList& B, const std::string& P, TBSch& S)
{
    S.k = ReadExt(B, P + "k", S.k);
    S.m = ReadExt(B, P + "m", S.m);
    S.Info = static_cast<std::uint8_t>(ReadInt(B, P + "Info", S.Info));
    LeseSchicht(B, P + "0", S.kWk);
    for (std::size_t i = 0; i < S.BSchArr.size(); ++i)
        LeseSchicht(B, P + std::to_string(i + 1), S.BSchArr[i]);
}

void LeseGwL(const TLineList& B, TGwL& G, const std::string& FileVer)
{
    G.GwT = static_cast<std::uint8_t>(LeseCode(B, "GwT", G.GwT, 1, 5, "Grundwasserleiter"));
    G.OkG = ReadExt(B, "OkG", G.OkG);
    G.TSp = KeyVorhanden(B, "TSpMax") ? ReadExt(B, "TSpMax", G.TSp) : ReadExt(B, "TSp", G.TSp);
    if (istBad(G.TSp)) G.TSp = Cfg.Konst.cTSp;
    G.TSt = ReadExt(B, "TSt", G.TSt);
    LeseBoden(B, "ku", G.ku);
    LeseBoden(B, "kd", G.kd);
    // Before 4.0 the layer-wise aquifer marked its permeable layer with a flag of no meaning now.
    if (VersionKleiner(FileVer, "4.0") && G.GwT == 5 && G.kd.Info == 1) G.kd.Info = 0;
    G.mEff = ReadExt(B, "mEff", G.mEff);
    G.p = ReadExt(B, "p", Cfg.Konst.cpFrei);
    G.tMinRw = ReadExt(B, "tMinRw", 0);
    if (G.tMinRw == 0) G.tMinRw = G.istUngesp() ? 2592000.0 : 129600.0; // 30 days, 1.5 days
    G.Lambda = ReadExt(B, "Lambda", G.Lambda);
}

// The value of the old key, or of the current one when the old one gives nothing.
double LeseAltOderNeu(const TLineList& B, std::string_view alt, std::string_view neu, double def)
{
    const double v = ReadExt(B, alt, cUndef);
    return notBad(v) ? v : ReadExt(B, neu, def);
}

void LeseBrAnl(const TLineList& B, TBrAnl& A)
{
    A.BrT = LeseBrT(B, A.BrT);
    A.Info = static_cast<std::uint8_t>(ReadInt(B, "BrInfo", A.Info));
    A.BrZ = static_cast<std::uint16_t>(ReadInt(B, "BrZ", A.BrZ));
    A.dBr = ReadExt(B, "dBr", A.dBr);
    A.dFil = ReadExt(B, "dFil", A.dFil);
    A.dBrWi = LeseAltOderNeu(B, "dBrWiVd", "dBrWi", A.dBrWi);
    A.hTa = ReadExt(B, "hTa", A.hTa);
    A.BrAbst = LeseAltOderNeu(B, "dBrBr", "BrAbst", A.BrAbst);
    if (A.BrT == 3) A.FilLen = ReadExt(B, "Filter", A.FilLen);
    A.dBrGr = ReadExt(B, "dBrGr", A.dBrGr);
    if (A.BrT == 2) A.pu = ReadExt(B, "pv", A.pu);
    A.UserSeb = ReadExt(B, "useb", A.UserSeb);
    A.cRwSi = KeyVorhanden(B, "cRwBr") ? ReadExt(B, "cRwBr", A.cRwSi) : ReadExt(B, "cRwSi", A.cRwSi);
    A.cSeb = ReadExt(B, "cSeb", A.cSeb);
    A.sMax = ReadExt(B, "sMax", A.sMax);
    A.qMax = ReadExt(B, "qMax", A.qMax);
    A.qErf = ReadExt(B, "qErf", A.qErf);
    A.seb = ReadExt(B, "seb", A.seb);
    A.hStrErf = ReadExt(B, "hbfE", A.hStrErf);
    A.qVhd = ReadExt(B, "qVhd", A.qVhd);
    A.hStrVhd = ReadExt(B, "hbfV", A.hStrVhd);
    A.hStrRes = ReadExt(B, "hbfS", A.hStrRes);
    A.qSich = ReadExt(B, "qSich", A.qSich);
    if (A.BrT == 2) {
        A.QLuft = ReadExt(B, "QL", A.QLuft);
        A.qLuft1 = ReadExt(B, "ql1", A.qLuft1);
    }
}

void LeseSiAnl(const TLineList& B, TSiAnl& S, TBauGr& G)
{
    S.BrT = static_cast<std::uint8_t>(LeseBrTCode(B, S.BrT));
    S.Info = static_cast<std::uint8_t>(ReadInt(B, "SiInfo", S.Info));
    S.clearInfo(128);
    S.SiZ = static_cast<std::uint16_t>(ReadInt(B, "SiZ", S.SiZ));
    S.BrS = ReadExt(B, "BrS", S.BrS);
    S.RandAbst = ReadExt(B, "RandAbst", S.RandAbst);
    S.SiLen = ReadExt(B, "SiLen", S.SiLen);
    S.SiAbst = KeyVorhanden(B, "dSS") ? ReadExt(B, "dSS", S.SiAbst) : ReadExt(B, "SiAbst", S.SiAbst);
    S.hTa = ReadExt(B, "hTa", S.hTa);
    // The Davidenkoff values were once kept with the slots.
    if (KeyVorhanden(B, "tS")) {
        G.tDavid = ReadExt(B, "tS", G.tDavid);
        G.mDavid = ReadExt(B, "mS", G.mDavid);
        G.nDavid = ReadExt(B, "nS", G.nDavid);
    }
    S.SiStr = ReadExt(B, "SiStr", S.SiStr);
    S.t0 = ReadExt(B, "t0", S.t0);
    S.hStrRes = ReadExt(B, "Sich", S.hStrRes);
    S.hStrErf = ReadExt(B, "hfe", S.hStrErf);
    S.hStrVhd = ReadExt(B, "hfv", S.hStrVhd);
    S.Zustr = static_cast<std::uint8_t>(ReadInt(B, "ZuStr", S.Zustr));
    S.FaktZustr = ReadExt(B, "FaktZuStr", S.FaktZustr);
    S.QProM = ReadExt(B, "QProM", S.QProM);
    S.QProMSec = ReadBool(B, "QProMSec", S.QProMSec);
    S.Q = KeyVorhanden(B, "QChap") ? ReadExt(B, "QChap", S.Q) : ReadExt(B, "Q", S.Q);
    S.QPlus = ReadExt(B, "QPlus", S.QPlus);
    S.C1 = ReadExt(B, "c1", S.C1);
    S.C2 = ReadExt(B, "c2", S.C2);
    S.lB = ReadExt(B, "lB", S.lB);
    S.LambdaSi = ReadExt(B, "LambdaSi", S.LambdaSi);
    S.TKorr = ReadBool(B, "TKorr", S.TKorr);
    S.cRwSi = ReadExt(B, "cRwSi", S.cRwSi);
    S.FaktGef = ReadExt(B, "FaktGefaelle", S.FaktGef);
}

void LeseBauGr(const TLineList& B, TPrj& P)
{
    TBauGr& G = P.BauGr;
    const std::string& V = P.FileVer;
    const std::uint8_t BrT = P.Opt.BrT;

    G.Info = static_cast<std::uint8_t>(ReadInt(B, "GrInfo", G.Info));
    // Before 3.9.1 flag 1 stood for an entered equivalent radius.
    if (VersionKleiner(V, "3.9.1") && G.getInfo(1)) {
        G.ErsRArt = 3;
        G.clearInfo(1);
    }
    G.GrB = ReadExt(B, "GrB", G.GrB);
    G.GrL = ReadExt(B, "GrL", G.GrL);
    if (BrT == 4 && istBad(P.SiAnl.SiLen)) P.SiAnl.SiLen = G.GrL;
    G.tSohle = ReadExt(B, "tSohle", G.tSohle);
    G.cSohle = ReadExt(B, "cSohle", G.cSohle);
    G.hAbs = ReadExt(B, "hAbs", G.hAbs);
    G.ErsR = ReadExt(B, "ErsR", G.ErsR);
    G.ErsRArt = static_cast<std::uint8_t>(ReadInt(B, "ErsRArt", G.ErsRArt));
    if (KeyVorhanden(B, "RwSi")) {
        G.Rw = ReadExt(B, "RwSi", G.Rw);
        G.RwWb = ReadExt(B, "RwK", G.RwWb);
    }
    else {
        G.Rw = ReadExt(B, "Rw", G.Rw);
        G.RwWb = ReadExt(B, "RwWb", G.RwWb);
    }
    G.RwEing = ReadExt(B, "RwEin", G.RwEing);

    G.RwArt = 1;
    if (KeyVorhanden(B, "RwArt")) {
        const int art = ReadInt(B, "RwArt", G.RwArt);
        if (art != 0) G.RwArt = static_cast<std::uint8_t>(art);
    }
    else if (!VersionKleiner("3.9.5", V) && G.getInfo(64)) {
        // Up to 3.9.5 flag 64 stood for an entered radius of influence.
        G.RwArt = 4;
        G.clearInfo(64);
    }
    if (G.RwArt == 4 && istBad(G.RwEing)) G.RwEing = G.Rw;

    G.mitWeber = ReadBool(B, "mitWeber", G.mitWeber);
    if (BrT == 4) {
        G.mitWeber = false;
        if (G.RwArt == 3) G.RwArt = 1;
    }
    G.mitWeyrauch = ReadBool(B, "mitWeyrauch", G.mitWeyrauch);
    G.zuUnvk = ReadExt(B, "zuUnvk", G.zuUnvk);
    G.zuLeP = ReadExt(B, "zuLeP", cUndef);
    G.zuOGew = ReadExt(B, "zuOGew", G.zuOGew);
    G.zuVak = ReadExt(B, "zuVak", G.zuVak);
    G.zuVakArt = ReadInt(B, "zuVakArt", G.zuVakArt);
    G.dGrGew = ReadExt(B, "dGrGew", G.dGrGew);

    if (VersionKleiner("3.5.1", V)) {
        G.cGrGew = ReadExt(B, "cGrGew", G.cGrGew);
    }
    else {
        // Up to 3.5.1 the factor of the distance to surface water was coded in flags 2, 4, 16.
        if (G.getInfo(2))
            G.cGrGew = 2;
        else if (G.getInfo(4))
            G.cGrGew = 1;
        else if (G.getInfo(16))
            G.cGrGew = ReadExt(B, "cGrGew", G.cGrGew);
        G.clearInfo(2);
        G.clearInfo(4);
        G.clearInfo(16);
    }

    G.zuSpW = ReadExt(B, "zuSpW", G.zuSpW);
    G.tSpW = ReadExt(B, "tSpw", G.tSpW);
    G.Q = ReadExt(B, "Q", G.Q);
    G.QPlus = ReadExt(B, "QPlus", G.QPlus);
    G.tQGes = ReadExt(B, "tQGesamt", G.tQGes);
    G.QGesamt = ReadExt(B, "QGesamt", G.QGesamt);
    G.QDavid = ReadExt(B, "QDavid", G.QDavid);
    G.tDavid = ReadExt(B, "tD", G.tDavid);
    G.mDavid = ReadExt(B, "mD", G.mDavid);
    G.nDavid = ReadExt(B, "nD", G.nDavid);
    for (std::size_t i = 0; i < G.QSchArr.size(); ++i)
        G.QSchArr[i] = ReadExt(B, "QS" + std::to_string(i + 1), G.QSchArr[i]);
    for (std::size_t i = 0; i < G.RwSchArr.size(); ++i)
        G.RwSchArr[i] = ReadExt(B, "RS" + std::to_string(i + 1), G.RwSchArr[i]);
    G.QSchGes = ReadExt(B, "qSGes", G.QSchGes);
    G.QSchMw = ReadExt(B, "qSMw", G.QSchMw);
    G.sRest = ReadExt(B, "sRest", G.sRest);
    G.qRest = ReadExt(B, "qRest", G.qRest);

    if (KeyVorhanden(B, "tRwT")) {
        G.tRwT = ReadExt(B, "tRwT", G.tRwT);
    }
    else {
        // Older files had one running time for the total water and the time-dependent radius.
        if (KeyVorhanden(B, "tLauf")) G.tQGes = ReadExt(B, "tLauf", cUndef);
        G.tRwT = G.tQGes;
    }
    G.RwTMitQ = ReadBool(B, "RwTMitQ", G.RwTMitQ);
    G.RwTsR = ReadExt(B, "Rwt1", G.RwTsR);
    G.RwTqR = ReadExt(B, "Rwt2", G.RwTqR);
    G.xEntf = ReadExt(B, "xEntf", G.xEntf);
    G.xAbsMitQ = ReadBool(B, "xAbsMitQ", G.xAbsMitQ);
    G.xAbs = ReadExt(B, "xAbs", G.xAbs);
    G.VrlZMitQ = ReadBool(B, "VrlZMitQ", G.VrlZMitQ);
    // The lead time had several names over the versions; the first one with a value counts.
    for (const char* key : {"tZiel", "tZielVd", "VorlZVd", "VorlZ", "VorlZeit"}) {
        const double v = ReadExt(B, key, cUndef);
        if (notBad(v)) {
            G.VorlZeit = v;
            break;
        }
    }
}

void LeseVariation(const TLineList& Lines, std::string_view Name, const std::string& Key, TParamArr& a)
{
    const TLineList B = Abschnitt(Lines, Name);
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = ReadExt(B, Key + std::to_string(i + 1), cUndef);
}

void LeseText(const TLineList& Lines, std::string_view Name, std::vector<std::string>& Ziel)
{
    TLineList Zeilen;
    ReadStrLst(Abschnitt(Lines, Name), Zeilen);
    Ziel = AlsZeilen(Zeilen);
}

// Every project section of Lines into P, which the caller has initialised. An error names the
// section it came from.
void LeseProjekt(const TLineList& Lines, TPrj& P)
{
    ImAbschnitt("Global", [&] { LeseGlobal(Abschnitt(Lines, "Global"), P); });
    ImAbschnitt("Auftrag", [&] { LeseAuftrag(Abschnitt(Lines, "Auftrag"), P.Auftr); });
    ImAbschnitt("GwL", [&] { LeseGwL(Abschnitt(Lines, "GwL"), P.GwL, P.FileVer); });
    ImAbschnitt("BrAnl", [&] {
        bool vorhanden = false;
        const TLineList B = Abschnitt(Lines, "BrAnl", &vorhanden);
        if (vorhanden) LeseBrAnl(B, P.BrAnl);
    });
    ImAbschnitt("SiAnl", [&] {
        bool vorhanden = false;
        const TLineList B = Abschnitt(Lines, "SiAnl", &vorhanden);
        if (vorhanden) LeseSiAnl(B, P.SiAnl, P.BauGr);
    });
    ImAbschnitt("BauGr", [&] { LeseBauGr(Abschnitt(Lines, "BauGr"), P); });
    ImAbschnitt("kVar", [&] { LeseVariation(Lines, "kVar", "k", P.GwL.kParams); });
    ImAbschnitt("hAbsVar", [&] { LeseVariation(Lines, "hAbsVar", "hAbs", P.BauGr.sParams); });
    ImAbschnitt("hTaVar", [&] {
        LeseVariation(Lines, "hTaVar", "hTa", P.BrAnl.HParams);
        const TLineList B = Abschnitt(Lines, "hTaVar");
        P.BrAnl.pUnvkArt = ReadInt(B, "pUnvkArt", -1);
        P.BrAnl.pUnvkEing = ReadExt(B, "pUnvkEing", cUndef);
    });
    ImAbschnitt("Vorbemerkung", [&] { LeseText(Lines, "Vorbemerkung", P.VBem); });
    ImAbschnitt("Notizen", [&] { LeseText(Lines, "Notizen", P.Notizen); });
}

// ---------------------------------------------------------------------------------------------
// Reading the plan view into fresh records and lists
// ---------------------------------------------------------------------------------------------

// The plan-view records that a read replaces. While the file is read, the globals hold the fresh
// values (the object classes take their defaults from them when they are created); the records of
// the current project wait here and come back unless the read is confirmed.
class TGrafikTransaktion {
  public:
    TGrafikTransaktion()
        : FKooInfo(KooInfo), FGrfOpt(GrfOpt), FGrfState(GrfState), FWk2DOpt(Wk2DOpt), FWk3DOpt(Wk3DOpt),
          FWkRLst(WkRLst), FGrfRwT(GrfRwT), FGrfVrlZ(GrfVrlZ), FGrfBerBrAusw(GrfBerBrAusw),
          FGruben(std::move(GrubenManager))
    {
        // The pit data start empty, and so does the error mark: it belongs to the project
        // before. The manager keeps its kind of lines; its line list is set when the read is
        // confirmed.
        GrubenManager = TGrubenManager();
        GrubenManager.myLineLst = nullptr;
        GrubenManager.LinienArt = FGruben.LinienArt;
        GrubenManager.NeuesProjekt();
    }
    ~TGrafikTransaktion()
    {
        if (FBestaetigt) return;
        KooInfo = std::move(FKooInfo);
        GrfOpt = std::move(FGrfOpt);
        GrfState = FGrfState;
        Wk2DOpt = FWk2DOpt;
        Wk3DOpt = FWk3DOpt;
        WkRLst = std::move(FWkRLst);
        GrfRwT = FGrfRwT;
        GrfVrlZ = FGrfVrlZ;
        GrfBerBrAusw = FGrfBerBrAusw;
        GrubenManager = std::move(FGruben);
    }
    TGrafikTransaktion(const TGrafikTransaktion&) = delete;
    TGrafikTransaktion& operator=(const TGrafikTransaktion&) = delete;

    void Bestaetige() { FBestaetigt = true; }

  private:
    TKooInfo FKooInfo;
    TGrfOpt FGrfOpt;
    TGrfState FGrfState;
    TWk2DOpt FWk2DOpt;
    TWk3DOpt FWk3DOpt;
    TWkRLst FWkRLst;
    TRwTRec FGrfRwT;
    TVrlZRec FGrfVrlZ;
    TBerBrAuswRec FGrfBerBrAusw;
    TGrubenManager FGruben;
    bool FBestaetigt = false;
};

// The project record being read stands in for Prj while the plan view is read (the object
// classes consult the project); without confirmation Prj gets its old record back.
class TPrjTausch {
  public:
    explicit TPrjTausch(TPrj& Neu) : FAnderer(Neu) { std::swap(Prj, FAnderer); }
    ~TPrjTausch()
    {
        if (!FBestaetigt) std::swap(Prj, FAnderer);
    }
    TPrjTausch(const TPrjTausch&) = delete;
    TPrjTausch& operator=(const TPrjTausch&) = delete;
    void Bestaetige() { FBestaetigt = true; }

  private:
    TPrj& FAnderer;
    bool FBestaetigt = false;
};

// The sections whose objects the last read could not all read.
std::vector<std::string> gNichtGelesen;

// Lists read from the file. Every list is replaced: a missing or unreadable section gives an
// empty list, never the objects of the project open before.
struct TNeueListen {
    std::unique_ptr<TBrLst> Br;
    std::unique_ptr<TDpLst> Dp;
    std::unique_ptr<TKpLst> Kp;
    std::unique_ptr<TZpLst> Zp;
    std::unique_ptr<TTxtLst> Txt;
    std::unique_ptr<TLineLst> Hl;
    std::unique_ptr<TLineLst> Gr;
    std::unique_ptr<TSlLst> Sl;
    std::unique_ptr<TDistLineLst> Dist;

    // Reads the nine sections; the names of those that lost objects go to gNichtGelesen.
    void Lese(const TLineList& Lines)
    {
        gNichtGelesen.clear();
        auto lese = [&Lines](std::string_view Name, auto& List, auto Leer) {
            if (!LeseObjListe(Name, Lines, List, Leer))
                gNichtGelesen.push_back("[" + std::string(Name) + "]");
        };
        // A missing or unreadable section gives the list as read from a section without keys, so
        // that it is written as the reader takes it back (an empty design-value list takes the
        // pit's drawdown, as one read from a file does).
        auto wieGelesen = [](auto List) {
            TLineList Nichts;
            List->ReadFile(Nichts);
            return List;
        };
        auto leer = [wieGelesen](auto& List) {
            return [wieGelesen] {
                return wieGelesen(
                    std::make_unique<typename std::remove_reference_t<decltype(List)>::element_type>());
            };
        };
        // A missing well list takes the class the installation type asks for.
        lese("BrLst", Br, [wieGelesen] { return wieGelesen(ErzeugeBrLst(Prj.Opt.BrT)); });
        lese("DpLst", Dp, leer(Dp));
        lese("KpLst", Kp, leer(Kp));
        lese("ZpLst", Zp, leer(Zp));
        lese("TxtLst", Txt, leer(Txt));
        lese("HlLst", Hl, leer(Hl));
        lese("GrLst", Gr, leer(Gr));
        lese("SlLst", Sl, leer(Sl));
        // Slot projects store no distance lines.
        if (Prj.Opt.BrT != 4)
            lese("DistLst", Dist, leer(Dist));
        else
            Dist = std::make_unique<TDistLineLst>();
    }

    // The lists read replace the globals (the old lists are freed with this record).
    void Uebernehme()
    {
        std::swap(Br, BrLst);
        std::swap(Dp, DpLst);
        std::swap(Kp, KpLst);
        std::swap(Zp, ZpLst);
        std::swap(Txt, TxtLst);
        std::swap(Hl, HlLst);
        std::swap(Gr, GrLst);
        std::swap(Sl, SlLst);
        std::swap(Dist, DistLst);
    }
};

// The plan-view sections after the object lists: options, 3D view, recalculation list,
// [RZ-Grafik], [BerBr-Grafik] and the pits.
void LeseGrafikOptionen(const TLineList& Lines)
{
    ImAbschnitt("Grafik", [&] { GrfOpt.ReadFileTxt(Lines); });
    ImAbschnitt("Wk3D", [&] { Wk3DOpt.ReadFileTxt(Lines); });
    ImAbschnitt("Wk-Bereiche", [&] { WkRLst.ReadFileTxt(Lines); });
    ImAbschnitt("RZ-Grafik", [&] { LeseRZGrafik(Lines); });
    ImAbschnitt("BerBr-Grafik", [&] { LeseBerBrGrafik(Lines); });
    if (LeseGrubenDaten(Lines, GrubenManager) > 0) gNichtGelesen.push_back("[Gruben]");
}

// Files of 2.3 to 2.7 stored "no control value" as depth 0.
void KorrigiereKontrollpunkte(TKpLst* L)
{
    if (L == nullptr) return;
    for (int i = 0; i < L->Count(); ++i)
        if (TKPnt* k = L->GetKPnt(i); k != nullptr && k->P1.z == 0) k->P1.z = cUndef;
}

// Effective thickness at the wells when the list has none: from the depth of the first well or
// slot, or of the installation.
void SetzeBrLstmEff(TBrLst* L)
{
    if (L == nullptr || L->mEff > 0) return;
    double z = istTiefBrTyp(Prj.Opt.BrT) ? Prj.BrAnl.hTa : Prj.SiAnl.hTa;
    if (L->NichtLeer()) {
        if (istTiefBrTyp(Prj.Opt.BrT)) {
            if (const TBrPnt* b = L->GetBrPnt(0)) z = b->P1.z;
        }
        else if (const TSiLine* s = L->GetSiSchl(0)) {
            z = s->P1.z;
        }
    }
    L->mEff = Prj.GwL.get_mEff(z);
}

// Colour and pen of new distance lines: those of the first distance line, else the settings'.
void SetzeDistLinie(const TDistLineLst& L)
{
    const auto* c = L.NichtLeer() ? dynamic_cast<const TCurveObj*>(L.Get(0)) : nullptr;
    GrfOpt.DistFarbe = c ? c->Farbe : Cfg.Farben.DistLinie;
    GrfOpt.DistStift = c ? c->Stift : Cfg.Stift.AbstLinie;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public routines
// ---------------------------------------------------------------------------------------------

bool VersionKleiner(std::string_view a, std::string_view b)
{
    return a < b; // byte-wise; version texts are ASCII
}

void SetHeuteFunc(std::function<std::string()> f)
{
    gHeute = std::move(f);
}

std::string DnvHeute()
{
    return gHeute ? gHeute() : HeuteStr();
}

void SchreibeObjListe(TLineList& Lines, std::string_view Name, TGraphicObj* List)
{
    Lines.Add("[" + std::string(Name) + "]");
    if (List != nullptr) SchreibeObj(Lines, List, 1);
    Lines.Add("");
}

void SchreibePrjInListe(TLineList& L)
{
    TKeyValueSepScope sep(" = ");
    L.Clear();
    SchreibeVersion(L);
    SchreibeGlobal(L, Prj.Opt);
    SchreibeAuftrag(L, Prj.Auftr);
    SchreibeGwL(L, Prj.GwL);
    if (Prj.istTiefBr() || (Prj.istSiSchl() && Prj.BrAnl.BrZ != 0)) SchreibeBrAnl(L, Prj.BrAnl);
    if (Prj.istSiSchl() || (Prj.istTiefBr() && Prj.SiAnl.SiZ != 0)) SchreibeSiAnl(L, Prj.SiAnl);
    SchreibeBauGr(L, Prj.BauGr);
    SchreibeVariation(L, "kVar", "k", Prj.GwL.kParams);
    SchreibeVariation(L, "hAbsVar", "hAbs", Prj.BauGr.sParams);
    if (SchreibeVariation(L, "hTaVar", "hTa", Prj.BrAnl.HParams)) {
        WriteInt(L, "pUnvkArt", Prj.BrAnl.pUnvkArt);
        WriteExt(L, "pUnvkEing", Prj.BrAnl.pUnvkEing);
    }
    SchreibeText(L, "Vorbemerkung", Prj.VBem);
    SchreibeText(L, "Notizen", Prj.Notizen);
    L.Add("");
    KooInfo.WriteFileTxt(L);
    L.Add("");
    SchreibeGrafikAbschnitte(L);
}

bool SchreibePrjDatei(const std::string& FileName)
{
    if (FileName.empty()) return false;
    TLineList L;
    SchreibePrjInListe(L);
    // Windows-1252 as ever; a text the code page cannot hold (a Polish or Czech name) would turn
    // into "?", so such a project is written in UTF-8 behind a byte-order mark instead.
    const bool utf8 = !std::all_of(L.begin(), L.end(), [](const std::string& z) { return PasstInAnsi(z); });
    L.SaveToFile(FileName, utf8);
    Prj.Changed = false;
    Prj.FN = FileName;
    return true;
}

bool SpeicherePrjDatei(const std::string& FileName)
{
    try {
        return SchreibePrjDatei(FileName);
    }
    catch (const EDateiFehler& e) {
        LogFehler(e.Ursache());
        Prompt().Error(MitSystemGrund("Konnte Projekt " + FileName + " nicht speichern!", e.Ursache()));
        return false;
    }
}

TDateiErgebnis LesePrjDatei(const std::string& FileName)
{
    TLineList Lines;
    Lines.LoadFromFile(FileName);
    return LesePrjAusListe(Lines, FileName);
}

TDateiErgebnis LesePrjAusListe(TLineList& Lines, const std::string& FileName)
{
    // Old section-line lists are converted in memory; the file keeps its form until it is saved.
    if (!VersionKleiner("3.9.2", ReadBlockStr(Lines, "Version", "Version"))) KonvertiereSlLst(Lines);

    gNichtGelesen.clear();
    // A fresh project: the current one re-initialised (it keeps its report switches).
    TPrj Neu = Prj;
    Neu.Init();
    const std::string ver = FindValue(Lines, "Version", false);
    Neu.FileVer = ver.empty() ? std::string(cDnvVersion) : ver;

    try {
        LeseProjekt(Lines, Neu);

        TPrjTausch Tausch(Neu);
        TGrafikTransaktion Grafik; // pit data cleared
        TNeueListen Listen;

        GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
        ImAbschnitt("KooInfo", [&] { KooInfo.ReadFileTxt(Lines); });
        Listen.Lese(Lines);
        SetzeDistLinie(*Listen.Dist);
        LeseGrafikOptionen(Lines);
        if (Prj.GwL.istUngesp()) GrfState.ZeigeUndurchl = false;
        if (GrfState.PaintBox != nullptr) SetSchnittBereich();

        // Everything is read: the new data take the place of the old.
        const bool kpAlt = !VersionKleiner(Prj.FileVer, "2.3") && !VersionKleiner("2.7", Prj.FileVer);
        if (kpAlt) KorrigiereKontrollpunkte(Listen.Kp.get());
        SetzeBrLstmEff(Listen.Br.get());
        Listen.Uebernehme();
        // The pits as stored; a file without the pit sections has them recognised anew.
        if (GrubenManager.Gruben.empty() && GrLst->NichtLeer())
            GrubenManager.Init(GrLst.get());
        else
            GrubenManager.InitAfterLoad(GrLst.get());
        Grafik.Bestaetige();
        Tausch.Bestaetige();
    }
    catch (EDateiFehler& e) {
        e.Ergaenze({}, FileName, FehlerZeile(Lines, e.Ursache()));
        LogFehler(e.Ursache());
        return e.Ursache();
    }

    Prj.Changed = false;
    Prj.FN = FileName;
    return {};
}

void SchreibeGrafikInListe(TLineList& Lines)
{
    TKeyValueSepScope sep(" = ");
    Lines.Clear();
    SchreibeVersion(Lines);
    KooInfo.GetValues(grAufsicht);
    KooInfo.WriteFileTxt(Lines);
    Lines.Add("");
    SchreibeGrafikAbschnitte(Lines);
}

bool LeseGrafikAusListe(const TLineList& Lines)
{
    // The snapshot is read as a current file; the project keeps the version it came from.
    struct TVersionSchutz {
        std::string Alt = Prj.FileVer;
        TVersionSchutz() { Prj.FileVer = std::string(cDnvVersion); }
        ~TVersionSchutz() { Prj.FileVer = Alt; }
    } Version;

    TGrafikTransaktion Grafik;
    TNeueListen Listen;
    ImAbschnitt("KooInfo", [&] { KooInfo.ReadFileTxt(Lines); });
    Listen.Lese(Lines);
    LeseGrafikOptionen(Lines);
    Listen.Uebernehme();
    Grafik.Bestaetige();
    return gNichtGelesen.empty();
}

const std::vector<std::string>& NichtGeleseneListen()
{
    return gNichtGelesen;
}

std::string NichtGelesenMeldung(const std::string& Quelle)
{
    std::string liste;
    for (const std::string& s : gNichtGelesen)
        liste += (liste.empty() ? "" : ", ") + s;
    return "Fehler beim Lesen von: " + Quelle + "\nNicht lesbare Objekte wurden ausgelassen in: " + liste;
}
