/*
 * Gives the settings and project records their start values, compares them and answers questions
 * about type codes, depths and flows. An unknown quantity is held as cUndef, so calculations test
 * with istBad or notBad before they use a number. The project's Init methods copy defaults from
 * the global Cfg, which must therefore be filled before a project is initialised; some exchange
 * records read the global Prj in turn. The functions at the end move the radius-of-influence data
 * between a project and its exchange record.
 */
#include "dnTypes.h"

#include "cmAnsi.h"
#include "cmString.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Short strings
// ---------------------------------------------------------------------------------------------

std::string KuerzeAufZeichen(std::string_view s, std::size_t n)
{
    // pos counts bytes and zeichen counts characters, so a cut never lands inside a multi-byte
    // character. "Größe x" cut to 6 characters stops after the blank at byte 8 and, trimmed, gives
    // "Größe".
    std::size_t pos = 0;
    for (std::size_t zeichen = 0; zeichen < n && pos < s.size(); ++zeichen)
        Utf8Next(s, pos);
    // A cut text loses the blanks it now ends with: the file readers trim every value, so a cut
    // that ended in a blank would change the text once more at the next save and read.
    if (pos < s.size()) return std::string(TrimRightView(s.substr(0, pos)));
    // A text that fits comes back unchanged, including blanks at its end.
    return std::string(s.substr(0, pos));
}

// ---------------------------------------------------------------------------------------------
// Codes and name tables
// ---------------------------------------------------------------------------------------------

namespace {

// The name functions return references, so the answer for an unknown code must be an object that
// outlives the call.
const std::string cLeer;

template <std::size_t N> const std::string& NameAusTabelle(const std::array<std::string, N>& tab, int index)
{
    // The negative test must come before the cast, which would turn -1 into a huge index. Tables
    // for codes that start at 1 are called with code - 1, so code 0 arrives here as -1 and gives
    // the empty name.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return cLeer;
    return tab[static_cast<std::size_t>(index)];
}

} // namespace

const std::string& BrTNameOf(int BrT)
{
    return NameAusTabelle(BrTName, BrT - 1);
}
const std::string& GwTNameOf(int GwT)
{
    return NameAusTabelle(GwTName, GwT - 1);
}
const std::string& GwTKurzNameOf(int GwT)
{
    return NameAusTabelle(GwTKurzName, GwT - 1);
}
const std::string& NNArtNameOf(int NNArt)
{
    return NameAusTabelle(NNArtName, NNArt);
}

bool istTiefBrTyp(int BrT)
{
    return BrT >= 1 && BrT <= 3;
}
bool keinSiSchl(int /*GwT*/, int BrT)
{
    return BrT != 4;
}
bool istSiSchlTyp(int /*GwT*/, int BrT)
{
    return BrT == 4;
}
bool istGespTyp(int GwT)
{
    return GwT >= 2 && GwT <= 4;
}
bool istEchtGespTyp(int GwT)
{
    return GwT == 2 || GwT == 3;
}

bool WeyrauchMoeglichInt(std::int32_t GwT, std::int32_t BrT, std::int32_t RwArt)
{
    // Needs an aquifer other than type 4, one of the installations 1 to 3 and method 1 or 2 for
    // the radius.
    return GwT != 4 && istTiefBrTyp(BrT) && (RwArt == 1 || RwArt == 2);
}

bool WeyrauchMoeglich(std::uint8_t GwT, std::uint8_t BrT, std::uint8_t RwArt)
{
    return WeyrauchMoeglichInt(GwT, BrT, RwArt);
}

void SetFlag(std::uint8_t& Flags, std::uint8_t Mask)
{
    Flags = static_cast<std::uint8_t>(Flags | Mask);
}
void ClearFlag(std::uint8_t& Flags, std::uint8_t Mask)
{
    Flags = static_cast<std::uint8_t>(Flags & ~Mask);
}
bool hatFlag(std::uint8_t Flags, std::uint8_t Mask)
{
    // True only when all bits of Mask are set: Flags 0x05 with Mask 0x03 gives false, since just
    // one of the two bits is there. A Mask of 0 gives true.
    return (Flags & Mask) == Mask;
}

std::string HerstellerAdresse(int Kind)
{
    switch (Kind) {
    case 1:
        return "www.ostrel-software.de";
    case 2:
        return "https://www.ostrel-software.de";
    case 3:
        return "support@ostrel-software.de";
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Parameter variations, surcharges, penetration
// ---------------------------------------------------------------------------------------------

void InitParamArr(TParamArr& a)
{
    a.fill(cUndef);
}

bool ParamArrLeer(const TParamArr& a)
{
    // One defined value is enough to make the array count as filled, even if it is 0.
    for (double v : a)
        if (notBad(v)) return false;
    return true;
}

double PlusZuschlaege(double Q, double p1, double p2, double p3, double p4, double p5)
{
    // With ZuschlaegeAn off the flow passes through unchanged, here and in OhneZuschlag, so that
    // adding and removing a surcharge stay consistent.
    if (istBad(Q) || !ZuschlaegeAn) return Q;
    for (double p : {p1, p2, p3, p4, p5})
        if (notBad(p)) Q *= 1.0 + p / 100.0;
    return Q;
}

double OhneZuschlag(double p, double Q)
{
    // An undefined flow stays undefined (dividing the undefined value would make a number of it).
    if (istBad(p) || istBad(Q) || !ZuschlaegeAn) return Q;
    // Takes one factor out again: 132 without its 20 percent is 110. It has to divide; subtracting
    // 20 percent of 132 would give 105.6.
    return Q / (1.0 + p / 100.0);
}

bool istUnvollkTiefe(double TSt, double hTa)
{
    // Depths within 0.01 of each other count as equal: TSt = 12 and hTa = 10 give true, TSt = 12
    // and hTa = 11.995 give false.
    if (notBad2(TSt, hTa)) return TSt - hTa > 0.01;
    // With a known hTa but no known TSt the well counts as not reaching the bottom; without hTa
    // the answer is false.
    return istBad(TSt) && notBad(hTa);
}

bool istVollkTiefe(double TSt, double hTa)
{
    return notBad2(TSt, hTa) && std::abs(TSt - hTa) <= 0.01;
}

// ---------------------------------------------------------------------------------------------
// Settings record
// ---------------------------------------------------------------------------------------------

void TAdrRec::Init()
{
    Name1.clear();
    Name2.clear();
    Strasse.clear();
    Ort.clear();
    Telefon.clear();
    Telefax.clear();
    Link1.clear();
}

bool TAdrRec::UnterschiedZu(const TAdrRec& Adr, bool MitTel) const
{
    if (Name1 != Adr.Name1 || Name2 != Adr.Name2 || Strasse != Adr.Strasse || Ort != Adr.Ort) return true;
    // Telephone, fax and Link1 matter only with MitTel; the name and address fields above are
    // compared in both cases.
    return MitTel && (Telefon != Adr.Telefon || Telefax != Adr.Telefax || Link1 != Adr.Link1);
}

void TcfgOpt::Init()
{
    Abt.clear();
    PrjNr.clear();
    Nutzer.clear();
    FnHist = 5;
    usePrjDir = false;
    LadeLetztes = true;
    ZeigeSplash = true;
    PrjDir.clear();
    MemoFntSize = 11;
}

bool TcfgOpt::UnterschiedeZu(const TcfgOpt& cfgAllg) const
{
    return Abt != cfgAllg.Abt || PrjNr != cfgAllg.PrjNr || Nutzer != cfgAllg.Nutzer ||
           FnHist != cfgAllg.FnHist || usePrjDir != cfgAllg.usePrjDir || LadeLetztes != cfgAllg.LadeLetztes ||
           ZeigeSplash != cfgAllg.ZeigeSplash || MemoFntSize != cfgAllg.MemoFntSize;
}

void TcfgPrj::Init()
{
    // Two codes in one number: the tens digit is the installation, the units digit the aquifer. 11
    // means type 1 for both, 35 would give BrT 3 and GwT 5.
    BrTGwT = 11;
    mitNN = true;
    NNArt = mNHN2016;
    mitEE = false;
    qStd = true;
    BrzAuto = false;
    RwArt = 1;
    mitWeber = false;
    mitWeyrauch = true;
    ErsRArt = 1;
}

std::uint8_t TcfgPrj::getBrT() const
{
    return static_cast<std::uint8_t>(BrTGwT / 10);
}
std::uint8_t TcfgPrj::getGwT() const
{
    return static_cast<std::uint8_t>(BrTGwT % 10);
}

void TcfgDruck::Init()
{
    printFN = true;
    InFarbe = true;
    printTime = true;
    Zeilenabst = 1.0;
    Logo.clear();
    LogoBreite = 40;
    mitTitelBlatt = true;
    Kuerzel = "de";
    debug = false;
    PrintFontName = "Segoe UI";
    PrintFontSize = 11;
    PrintFontStyle = 0;
    PrintFontColor = 0; // black
}

bool TcfgDruck::UnterschiedeZu(const TcfgDruck& Prn) const
{
    return printFN != Prn.printFN || InFarbe != Prn.InFarbe || printTime != Prn.printTime ||
           Zeilenabst != Prn.Zeilenabst || Logo != Prn.Logo || LogoBreite != Prn.LogoBreite ||
           mitTitelBlatt != Prn.mitTitelBlatt || Kuerzel != Prn.Kuerzel || debug != Prn.debug ||
           PrintFontName != Prn.PrintFontName || PrintFontSize != Prn.PrintFontSize ||
           PrintFontStyle != Prn.PrintFontStyle || PrintFontColor != Prn.PrintFontColor;
}

void TUser::Init()
{
    Adresse.Init();
}

bool TUser::UnterschiedZu(const TUser& cfgUser) const
{
    return Adresse.UnterschiedZu(cfgUser.Adresse, true) || AdrZeile != cfgUser.AdrZeile;
}

void TcfgKonst::Init()
{
    cLeerP = 10.0;
    zuALeP_NurFrei = true;
    zuALeP_NurTB = true;
    cTSp = 1.0;
    cpFrei = 0.2;
    cpGesp = 0.00255;
    cSeb = 1.5;
    cRwTBr = 3000.0;
    cRwSpF = 3000.0;
    cRwSiSchl = 2000.0;
    cSiMinLen = 2.0;
    tMinRwFrei = 2592000.0; // 30 days
    tMinRwGesp = 129600.0;  // 1.5 days
    cSohle = 0.5;
    // No ground level is preset; TGwL::Init passes the undefined value on to new projects.
    cOkG = cUndef;
}

void TGrfAllg::Init()
{
    // "Segoe UI,1,11,0": bold, 11 pt, black
    UserFontName = "Segoe UI";
    UserFontStyle = 1;
    UserFontSize = 11;
    UserFontColor = 0;
    // "Segoe UI,0,11,0"
    SysFontName = "Segoe UI";
    SysFontStyle = 0;
    SysFontSize = 11;
    SysFontColor = 0;
    mitTon = true;
    KartenStil = msIsoGrf;
    MarkhAbs = true;
    IsoLinienTxt = isoNN;
    RelativKoo = false;
    ObjInspAutoSave = true;
    RasterArr = {1, 2, 4};
    RasterId = 2;
    Fangradius = 8;
    ZoomFaktor = 1.1;
    minDPDist = 5.0;
    dBrGr = 2.0;
    dxGridLines = 10;
    dyGridLines = 10;
}

bool TGrfAllg::UnterschiedZu(const TGrfAllg& cfgGrf) const
{
    return UserFontName != cfgGrf.UserFontName || UserFontStyle != cfgGrf.UserFontStyle ||
           UserFontSize != cfgGrf.UserFontSize || UserFontColor != cfgGrf.UserFontColor ||
           SysFontName != cfgGrf.SysFontName || SysFontStyle != cfgGrf.SysFontStyle ||
           SysFontSize != cfgGrf.SysFontSize || SysFontColor != cfgGrf.SysFontColor ||
           mitTon != cfgGrf.mitTon || KartenStil != cfgGrf.KartenStil || MarkhAbs != cfgGrf.MarkhAbs ||
           IsoLinienTxt != cfgGrf.IsoLinienTxt || RelativKoo != cfgGrf.RelativKoo ||
           ObjInspAutoSave != cfgGrf.ObjInspAutoSave || RasterArr != cfgGrf.RasterArr ||
           RasterId != cfgGrf.RasterId || Fangradius != cfgGrf.Fangradius ||
           ZoomFaktor != cfgGrf.ZoomFaktor || minDPDist != cfgGrf.minDPDist || dBrGr != cfgGrf.dBrGr ||
           dxGridLines != cfgGrf.dxGridLines || dyGridLines != cfgGrf.dyGridLines;
}

void TFarbe::Init()
{
    Hintergrund = 0xFFFFFF;
    Fadenkreuz = 0xD17B2E;
    GitterLinie = 0xB7B7B7;
    GitterPkt = 0x808080;
    GummiLinie = 0x0000FF;
    TiefBr = 0xD55839;
    VLanz = 0xFF0000;
    SiSchlitz = 0x800000;
    Benetzt = 0xE0836B;
    DimPkt = 0x1360FF;
    MaxDimPkt = 0x6336DA;
    KPkt = 0x4F4F4F;
    KPktLinie = 0xAFD7AA;
    ZPkt = 0x6464FF;
    HlLinie = 0x4F4F4F;
    GrLinie = 0x4F4F4F;
    SlLinieA = 0xFF0000;
    DistLinie = 0x808080;
    OkG = 0x008000;
    RuGwSp = 0x800000;
    SlLinieS = 0xFF0000;
    AbsZiel = 0x4646FF;
    TSt = 0x124283;
    Undurchl = 0xD8EBF3;
    Highlight = 0x008000;
}

void TStift::Init()
{
    GitterLinie = 1;
    GitterPunkt = 2;
    SpFLinieA = 2;
    SpFLinieS = 2;
    HlLinie = 1;
    GrLinie = 2;
    SlLinieA = 1;
    SlLinieS = 2;
    AbstLinie = 1;
    AbsZiel = 3;
    IsoLinie = 2;
}

void TCfgRec::Init()
{
    Opt.Init();
    Prj.Init();
    Druck.Init();
    User.Init();
    GrfAllg.Init();
    Konst.Init();
    Farben.Init();
    Stift.Init();
}

namespace {

TOrdnerFunc& EigeneDateienDirFunc()
{
    static TOrdnerFunc f;
    return f;
}

// The name is not empty and names an existing folder.
bool OrdnerDa(const std::string& Dir)
{
    std::error_code ec;
    // The form with error_code does not throw; a path that cannot be examined counts as not there.
    return !Dir.empty() && std::filesystem::is_directory(Dir, ec);
}

} // namespace

void SetEigeneDateienDirFunc(TOrdnerFunc f)
{
    EigeneDateienDirFunc() = std::move(f);
}

std::string TCfgRec::GetWorkDir(const std::string& FN) const
{
    // The project folder wins when usePrjDir is set, and is also used when there is no file name
    // to take a folder from.
    std::string dir = (Opt.usePrjDir || FN.empty()) ? Opt.PrjDir : FilePathOf(FN);
    if (!OrdnerDa(dir)) {
        const TOrdnerFunc& dokumente = EigeneDateienDirFunc();
        // The fallback result is returned without testing that the folder exists, and it is empty
        // when no function was installed. Callers must be ready for an empty path.
        dir = dokumente ? dokumente() : std::string();
    }
    return dir;
}

void TBrRec::Init()
{
    Typ = 8;
    DA = cUndef;
    DI = cUndef;
    FilLen = cUndef;
    Txt.clear();
}

void TBodenRec::Init()
{
    Beschr.clear();
    KrzBez.clear();
    DinK = cUndef;
}

// ---------------------------------------------------------------------------------------------
// Soil layers and aquifer
// ---------------------------------------------------------------------------------------------

void TBSchPrim::Init()
{
    k = cUndef;
    m = cUndef;
    Beschr.clear();
    KrzBez.clear();
    Herk = 1;
    GwT = 6;
}

bool TBSchPrim::TxtVhd() const
{
    return !Beschr.empty() || !KrzBez.empty();
}

void TBSch::Init()
{
    k = cUndef;
    m = cUndef;
    Info = 0;
    kWk.Init();
    for (auto& schicht : BSchArr)
        schicht.Init();
}

void TBSch::SetInfo(std::uint8_t Flag)
{
    // infoTerzaghi and infoOffset exclude each other, so setting one clears the other first. Other
    // flags are simply added.
    if (Flag == infoTerzaghi)
        ClearFlag(Info, infoOffset);
    else if (Flag == infoOffset)
        ClearFlag(Info, infoTerzaghi);
    SetFlag(Info, Flag);
}

bool TBSch::GetInfo(std::uint8_t Flag) const
{
    return hatFlag(Info, Flag);
}

void TBSch::ClearInfo(std::uint8_t Flag)
{
    if (Info != 0) ClearFlag(Info, Flag);
}

void TGwL::Init()
{
    // The values below depend on GwT, so it is set first. Cfg must already hold the user's
    // settings.
    GwT = Cfg.Prj.getGwT();
    OkG = Cfg.Konst.cOkG;
    TSp = Cfg.Konst.cTSp;
    // The preset rest water level is withdrawn when the project works with heights and istBad2
    // rejects the pair of ground level and water level.
    if (Cfg.Prj.mitNN && istBad2(Cfg.Konst.cOkG, Cfg.Konst.cTSp)) TSp = cUndef;
    TSt = cUndef;
    ku.Init();
    ku.kWk.Herk = 16;
    kd.Init();
    mEff = cUndef;
    // Types 1 and 5 take the defaults for free groundwater, by the initial settings p = 0.2 and 30
    // days; all other types take 0.00255 and 1.5 days.
    const bool frei = GwT == 1 || GwT == 5;
    p = frei ? Cfg.Konst.cpFrei : Cfg.Konst.cpGesp;
    tMinRw = frei ? Cfg.Konst.tMinRwFrei : Cfg.Konst.tMinRwGesp;
    Lambda = cUndef;
    InitParamArr(kParams);
}

bool TGwL::istGesp() const
{
    return istGespTyp(GwT);
}
bool TGwL::istEchtGesp() const
{
    return istEchtGespTyp(GwT);
}
bool TGwL::istUngesp() const
{
    // Not the opposite of istGesp: a code such as 6 is neither, so the two tests cannot replace
    // each other.
    return GwT == 1 || GwT == 5;
}
double TGwL::get_kd() const
{
    // For type 5 the value comes from the upper record ku, for the other types from the lower one,
    // kd. get_kseb makes the same split but reads the nested ku.kWk.
    return GwT == 5 ? ku.k : kd.k;
}
double TGwL::get_kseb() const
{
    return GwT == 5 ? ku.kWk.k : kd.k;
}

double TGwL::get_mEff(double hTa, bool NN) const
{
    if (istBad(hTa)) return cUndef;
    // Both thicknesses are needed to place the well bottom within a confined aquifer.
    const bool dickeFehlt = istBad2(kd.m, ku.m);
    const bool bisStauer = GleichTol(hTa, TSt, 0.01);
    if (!NN) {
        // Depths below the rest water level.
        if (!istGespTyp(GwT)) return hTa; // types 1 and 5, and unknown codes
        // Without the thicknesses the full depth is the answer here, while the branch for heights
        // gives the undefined value.
        if (dickeFehlt) return hTa;
        if (bisStauer) return kd.m; // the wells reach the aquiclude: the whole aquifer
        // Only the part below the covering layer counts: hTa = 10 and ku.m = 4 give 6.
        return hTa - ku.m;
    }
    // Levels as heights: TSp is the rest water level, kd.m the top of the permeable layer.
    if (GwT == 1 || GwT == 5) return notBad(TSp) ? TSp - hTa : cUndef;
    if (!istGespTyp(GwT) || dickeFehlt) return cUndef;
    if (bisStauer || notBad(TSt)) return kd.m - hTa;
    return hTa - ku.m;
}

// ---------------------------------------------------------------------------------------------
// Well installation
// ---------------------------------------------------------------------------------------------

void TBrAnl::Init(std::uint8_t Typ)
{
    BrT = Typ;
    Info = 0;
    BrZ = 0;
    dBr = cUndef;
    dFil = cUndef;
    dBrWi = cUndef;
    hTa = cUndef;
    BrAbst = cUndef;
    FilLen = cUndef;
    dBrGr = Cfg.GrfAllg.dBrGr;
    pu = cUndef;
    UserSeb = cUndef;
    // Other types leave cRwSi as it was. TPrj::Init therefore passes type 1 when the project has
    // no well of types 1 to 3.
    if (Typ == 1 || Typ == 2)
        cRwSi = Cfg.Konst.cRwTBr;
    else if (Typ == 3)
        cRwSi = Cfg.Konst.cRwSpF;
    cSeb = Cfg.Konst.cSeb;
    sMax = cUndef;
    qMax = cUndef;
    StdProTag = cUndef;
    qErf = cUndef;
    seb = cUndef;
    hStrErf = cUndef;
    qVhd = cUndef;
    hStrVhd = cUndef;
    hStrRes = cUndef;
    qSich = cUndef;
    QLuft = cUndef;
    qLuft1 = cUndef;
    InitParamArr(HParams);
    pUnvkArt = -1;
    pUnvkEing = cUndef;
}

void TBrAnl::setInfo(std::uint8_t Flag)
{
    SetFlag(Info, Flag);
}
bool TBrAnl::getInfo(std::uint8_t Flag) const
{
    return hatFlag(Info, Flag);
}
void TBrAnl::clearInfo(std::uint8_t Flag)
{
    ClearFlag(Info, Flag);
}

void TBrAnl::setUnvkArt(std::uint8_t unvkArt)
{
    // The low four bits of Info hold the kind as a single bit and must be emptied first, or the
    // old kind would remain beside the new one. Info 0x21 with kind 4 becomes 0x20, then 0x24; the
    // upper flags stay.
    if (Info != 0) ClearFlag(Info, 0x0F);
    // 240 (0xF0) only clears the kind; without this test it would set all four upper flags.
    if (unvkArt != 240) SetFlag(Info, unvkArt);
}

std::uint8_t TBrAnl::getUnvkArt() const
{
    // Returns the lowest kind bit that is set, as a value that setUnvkArt takes back; 0 means
    // none.
    for (std::uint8_t bit : {1, 2, 4, 8})
        if ((Info & bit) != 0) return bit;
    return 0;
}

bool TBrAnl::istUnvollk(double TSt) const
{
    return istUnvollkTiefe(TSt, hTa);
}

// ---------------------------------------------------------------------------------------------
// Slot installation
// ---------------------------------------------------------------------------------------------

void TSiAnl::Init()
{
    BrT = 4;
    Info = 0;
    SiZ = 0;
    BrS = cUndef;
    SiLen = cUndef;
    RandAbst = 1.0;
    SiAbst = cUndef;
    hTa = cUndef;
    SiStr = cUndef;
    t0 = cUndef;
    hStrErf = cUndef;
    hStrVhd = cUndef;
    hStrRes = cUndef;
    Zustr = 2;
    FaktZustr = 2.0;
    QProM = cUndef;
    QProMSec = true;
    Q = cUndef;
    QPlus = cUndef;
    C1 = cUndef;
    C2 = cUndef;
    lB = cUndef;
    LambdaSi = cUndef;
    cRwSi = Cfg.Konst.cRwSiSchl;
    TKorr = false;
    FaktGef = 0.5;
}

void TSiAnl::setInfo(std::uint8_t Flag)
{
    SetFlag(Info, Flag);
}
bool TSiAnl::getInfo(std::uint8_t Flag) const
{
    return hatFlag(Info, Flag);
}
void TSiAnl::clearInfo(std::uint8_t Flag)
{
    ClearFlag(Info, Flag);
}
bool TSiAnl::istVollk(double TSt) const
{
    return istVollkTiefe(TSt, hTa);
}
bool TSiAnl::istUnvollk(double TSt) const
{
    // The plain opposite of istVollk, so an undefined depth also gives true. TBrAnl::istUnvollk
    // differs there: it gives false without hTa.
    return !istVollk(TSt);
}
bool TSiAnl::mitChapman(std::uint8_t GwT, double TSt) const
{
    return GwT == 1 && istUnvollk(TSt);
}

double TSiAnl::GetZuStrFakt(int Zustr, std::uint8_t GwT, bool istVollk)
{
    // The factor 2 needs Zustr other than 1 and either type 1 or a type 2 or 3 aquifer whose full
    // depth is reached. Type 2 with istVollk false gives 1.
    if (Zustr != 1 && (GwT == 1 || (istEchtGespTyp(GwT) && istVollk))) return 2.0;
    return 1.0;
}

// ---------------------------------------------------------------------------------------------
// Construction pit
// ---------------------------------------------------------------------------------------------

void TBauGr::Init()
{
    Info = 0;
    GrB = cUndef;
    GrL = cUndef;
    tSohle = cUndef;
    // This value and the radius and Weber settings below come from Cfg at this moment; later
    // changes of the settings do not reach an existing pit.
    cSohle = Cfg.Konst.cSohle;
    hAbs = cUndef;
    ErsR = cUndef;
    ErsRArt = Cfg.Prj.ErsRArt;
    Rw = cUndef;
    RwWb = cUndef;
    RwEing = cUndef;
    RwArt = Cfg.Prj.RwArt;
    mitWeber = Cfg.Prj.mitWeber;
    mitWeyrauch = Cfg.Prj.mitWeyrauch;
    zuUnvk = cUndef;
    zuLeP = cUndef;
    zuVak = cUndef;
    zuVakArt = 1;
    zuOGew = cUndef;
    dGrGew = cUndef;
    cGrGew = 2.0;
    zuSpW = cUndef;
    tSpW = cUndef;
    Q = cUndef;
    QPlus = cUndef;
    tQGes = cUndef;
    QGesamt = cUndef;
    QDavid = cUndef;
    tDavid = cUndef;
    mDavid = cUndef;
    nDavid = cUndef;
    QSchArr.fill(cUndef);
    RwSchArr.fill(cUndef);
    QSchGes = cUndef;
    QSchMw = cUndef;
    sRest = 1.0;
    qRest = 35.0;
    tRwT = cUndef;
    RwTMitQ = true;
    RwTsR = cUndef;
    RwTqR = cUndef;
    xEntf = cUndef;
    xAbsMitQ = true;
    RandBed = RB_ARe_s;
    xAbs = cUndef;
    VrlZMitQ = true;
    VorlZeit = cUndef;
    InitParamArr(sParams);
}

void TBauGr::setInfo(std::uint8_t Flag)
{
    SetFlag(Info, Flag);
}
bool TBauGr::getInfo(std::uint8_t Flag) const
{
    return hatFlag(Info, Flag);
}
void TBauGr::clearInfo(std::uint8_t Flag)
{
    ClearFlag(Info, Flag);
}
double TBauGr::GetRw() const
{
    // RwRecZuPrj switches mitWeber off for methods 3 and 4, so an old RwWb is not returned for
    // them.
    return mitWeber ? RwWb : Rw;
}

bool TBauGr::ZuschlagVhd() const
{
    // Only undefined means "no surcharge"; an entered 0 counts as present.
    return notBad(zuLeP) || notBad(zuUnvk) || notBad(zuOGew) || notBad(zuSpW) || notBad(zuVak);
}

bool TBauGr::vakZuVhd(int BrT) const
{
    return (BrT == 2 || BrT == 3) && notBad(zuVak);
}

double TBauGr::PlusZuschlag(double QWert, std::uint8_t BrT)
{
    // A flow marked with infoQEing and an undefined flow are returned unchanged.
    if (getInfo(infoQEing) || istBad(QWert)) return QWert;
    // Installation types 4 and 7 get no surcharge at all.
    if (BrT == 4 || BrT == 7) return QWert;
    if (BrT == 1 || BrT == 3) zuVak = cUndef;
    return PlusZuschlaege(QWert, zuLeP, zuUnvk, zuOGew, zuSpW, zuVak);
}

// ---------------------------------------------------------------------------------------------
// Project record
// ---------------------------------------------------------------------------------------------

namespace {

// Today's date as "dd.mm.yy" (local time).
std::string HeuteTTMMJJ()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and the remainder: 2026 is stored
    // as 126 and gives 26.
    const int teile[3] = {t.tm_mday, t.tm_mon + 1, t.tm_year % 100};
    std::string s;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) s += '.';
        // Tens and units are written separately, so 7 becomes "07" and the text always has eight
        // characters.
        s += static_cast<char>('0' + teile[i] / 10);
        s += static_cast<char>('0' + teile[i] % 10);
    }
    return s;
}

} // namespace

void TPrjOpt::Init()
{
    BrT = Cfg.Prj.getBrT();
    mitNN = Cfg.Prj.mitNN;
    NNArt = Cfg.Prj.NNArt;
    mitEE = Cfg.Prj.mitEE;
    qStd = Cfg.Prj.qStd;
    tInStd = false;
    PrjArt = 0;
    grfTrans = 0;
    dlgTrans = 0;
    Warnungen = true;
    Titel.clear();
    // Drucke keeps the switches of the previous project.
}

bool TPrjOpt::istGwA() const
{
    return PrjArt == 0;
}

void TAuftr::Init()
{
    Abt = Cfg.Opt.Abt;
    PrjNr = Cfg.Opt.PrjNr;
    Autor = Cfg.Opt.Nutzer;
    Erstellt = HeuteTTMMJJ();
    // Copied instead of asking for the date again, so both dates agree even when midnight passes
    // in between.
    Editiert = Erstellt;
    BauVorh = {};
    BauHerr = {};
    BauOrt = {};
    Auftrag = {};
}

bool TAuftr::UnterschiedZu(const TAuftr& Auftr) const
{
    return Abt != Auftr.Abt || PrjNr != Auftr.PrjNr || Autor != Auftr.Autor || Erstellt != Auftr.Erstellt ||
           Editiert != Auftr.Editiert || BauVorh != Auftr.BauVorh || BauHerr != Auftr.BauHerr ||
           BauOrt != Auftr.BauOrt || Auftrag != Auftr.Auftrag;
}

void TPrj::Create()
{
    Init();
}

void TPrj::Done()
{
    // Releases only the two texts; the other fields keep their values until the next Init.
    VBem.clear();
    Notizen.clear();
}

void TPrj::Init()
{
    FN.clear();
    FileVer = "5.3";
    Changed = false;
    // The order matters: istTiefBr reads Opt.BrT for the well below, and InitZuschlLeP needs
    // Opt.BrT and GwL.GwT.
    Opt.Init();
    Auftr.Init();
    GwL.Init();
    BrAnl.Init(istTiefBr() ? Opt.BrT : 1);
    SiAnl.Init();
    BauGr.Init();
    // Has to follow BauGr.Init, which resets zuLeP to undefined and would wipe out the preset.
    InitZuschlLeP();
    VBem.clear();
    Notizen.clear();
}

void TPrj::InitZuschlLeP()
{
    BauGr.zuLeP = cUndef;
    if (Opt.BrT == 7) return;
    const bool nurFrei = Cfg.Konst.zuALeP_NurFrei;
    const bool nurTB = Cfg.Konst.zuALeP_NurTB;
    const bool frei = GwL.GwT == 1;
    // Narrower than istTiefBr, which also accepts type 3; that type gets the surcharge only when
    // nurTB is off.
    const bool tiefBr = Opt.BrT == 1 || Opt.BrT == 2;
    // Each switch restricts the preset only when it is on. With both on, a type 1 well in a type 1
    // aquifer gets cLeerP (10 percent initially); in a type 2 aquifer zuLeP stays undefined.
    if ((!nurFrei || frei) && (!nurTB || tiefBr)) BauGr.zuLeP = Cfg.Konst.cLeerP;
}

bool TPrj::istTiefBr(bool /*mitBerBr*/) const
{
    return istTiefBrTyp(Opt.BrT);
}
bool TPrj::istVLanz() const
{
    return Opt.BrT == 3;
}
bool TPrj::istSiSchl() const
{
    return Opt.BrT == 4;
}

bool TPrj::BrAnlVhd() const
{
    if (Opt.PrjArt != 0) return false;
    // Diameter and depth must both be known; slots need BrS and their own hTa instead.
    if (istTiefBr()) return notBad2(BrAnl.dBr, BrAnl.hTa);
    if (istSiSchl()) return notBad2(SiAnl.BrS, SiAnl.hTa);
    return false;
}

bool TPrj::GwLVhd() const
{
    if (Opt.PrjArt != 0) return false;
    // Each aquifer type demands just the values it uses: type 1 a single k, types 2 and 3 also
    // both thicknesses, type 4 in addition the k of the upper layer. Unknown codes give false.
    switch (GwL.GwT) {
    case 1:
        return notNullDef(GwL.kd.k);
    case 2:
    case 3:
        return notNullDef(GwL.kd.k) && notNullDef(GwL.kd.m) && notNullDef(GwL.ku.m);
    case 4:
        return notNullDef(GwL.kd.k) && notNullDef(GwL.ku.k) && notNullDef(GwL.kd.m) && notNullDef(GwL.ku.m);
    case 5:
        return notNullDef(GwL.kd.k) && notNullDef(GwL.ku.kWk.k);
    default:
        return false;
    }
}

bool TPrj::GrafikMoeglich() const
{
    if (Opt.PrjArt != 0 || !GwLVhd() || !BrAnlVhd() || !notNullDef(BauGr.hAbs)) return false;
    // Slots also need a known TSt; wells can be drawn without it.
    return !istSiSchl() || notBad(GwL.TSt);
}

double TPrj::FilterNN(double z) const
{
    if (!Opt.mitNN || istBad(z)) return z;
    // Without the ground level or the rest water level there is no height of a depth (and
    // no depth of a height): the undefined value, not a number computed from -1.7e308.
    if (istBad2(GwL.OkG, GwL.TSp)) return cUndef;
    // The formula is its own inverse, so one function converts both ways: with OkG = 100 and TSp =
    // 2, depth 3 gives height 95, and 95 gives 3 again.
    return GwL.OkG - GwL.TSp - z;
}

std::string TPrj::getPrjInfo() const
{
    // The early returns avoid a stray blank when one of the two parts is empty.
    if (Auftr.Abt.empty()) return Auftr.PrjNr;
    if (Auftr.PrjNr.empty()) return Auftr.Abt;
    return Auftr.Abt + " " + Auftr.PrjNr;
}

// ---------------------------------------------------------------------------------------------
// Exchange records
// ---------------------------------------------------------------------------------------------

void TRwRec::Init()
{
    hAbs = cUndef;
    hTa = cUndef;
    kd = cUndef;
    // Fixed numbers here, not the user's settings; they equal the initial values of TcfgKonst for
    // wells in free groundwater. RwRecAusPrj replaces them with those of the project.
    cRwSi = 3000.0;
    tMinRw = 2592000.0; // 30 days
    p = 0.2;
    mu = cUndef;
    Rw = cUndef;
    RwEing = cUndef;
    RwWb = cUndef;
    GwT = 1;
    BrT = 1;
    RwArt = 1;
    mitWeber = false;
    ErsR = cUndef;
    Edit = true;
}

void TVrlZRec::Init()
{
    Q = cUndef;
    QPlus = cUndef;
    VrlZMitQ = true;
    qProStd = true;
    // Read from the global Prj, so the project must be up to date before this record is
    // initialised; TRwTRec::Init relies on it in the same way.
    p = Prj.GwL.p;
    hAbs = cUndef;
    hTa = cUndef;
    ErsR = cUndef;
    VorlZeit = cUndef;
}

void TRwTRec::Init()
{
    Q = cUndef;
    QPlus = cUndef;
    RwTMitQ = true;
    p = Prj.GwL.p;
    mEff = cUndef;
    tRwT = Prj.BauGr.tRwT;
    sRest = 1.0;
    qRest = 35.0;
    RwTsR = cUndef;
    RwTqR = cUndef;
}

void TsMaxRec::Init()
{
    hAbs = hTa = dBrWi = k = M = mu = mEff = cRwSi = tMinRw = p = ErsR = Lambda = RwEing = cUndef;
    GwT = 6;
    RwArt = 1;
    mitWeber = false;
}

void RwRecZuPrj(const TRwRec& Rw, TBauGr& BauGr, TGwL& GwL)
{
    GwL.tMinRw = Rw.tMinRw;
    GwL.p = Rw.p;
    BauGr.RwArt = Rw.RwArt;
    BauGr.mitWeber = Rw.mitWeber;
    BauGr.RwEing = Rw.RwEing;
    // Runs after the common assignments because methods 3 and 4 overrule mitWeber, whatever the
    // record says.
    switch (Rw.RwArt) {
    case 1:
    case 2:
        BauGr.Rw = Rw.Rw;
        BauGr.RwWb = Rw.RwWb;
        break;
    case 3:
        BauGr.Rw = Rw.Rw;
        BauGr.mitWeber = false;
        break;
    case 4:
        // For method 4 the entered radius is itself the result, so GetRw returns it without any
        // calculation.
        BauGr.Rw = Rw.RwEing;
        BauGr.RwEing = Rw.RwEing;
        BauGr.mitWeber = false;
        break;
    // An unknown method leaves Rw and RwWb of the project as they were.
    default:
        break;
    }
}

void RwRecAusPrj(const TPrj& P, TRwRec& Rw)
{
    // Fields that are not copied below keep their start values: RwWb stays undefined and Edit
    // true. For an installation that is neither slot nor well, cRwSi stays 3000 and hTa undefined.
    Rw.Init();
    if (P.istSiSchl()) {
        Rw.cRwSi = P.SiAnl.cRwSi;
        Rw.hTa = P.SiAnl.hTa;
    }
    else if (P.istTiefBr()) {
        Rw.cRwSi = P.BrAnl.cRwSi;
        Rw.hTa = P.BrAnl.hTa;
    }
    Rw.tMinRw = P.GwL.tMinRw;
    Rw.RwEing = P.BauGr.RwEing;
    Rw.Rw = P.BauGr.Rw;
    Rw.RwArt = P.BauGr.RwArt;
    Rw.mitWeber = P.BauGr.mitWeber;
    Rw.hAbs = P.BauGr.hAbs;
    Rw.ErsR = P.BauGr.ErsR;
    Rw.GwT = P.GwL.GwT;
    Rw.BrT = P.Opt.BrT;
    Rw.kd = P.GwL.kd.k;
    Rw.p = P.GwL.p;
    Rw.mu = P.GwL.ku.m;
}

void RwRecInPrj(const TRwRec& Rw, TPrj& P)
{
    RwRecZuPrj(Rw, P.BauGr, P.GwL);
    // Set even when the record holds the same values as before, since nothing is compared here.
    P.Changed = true;
    // cRwSi goes back to the installation from which RwRecAusPrj took it. Depths, ErsR and kd are
    // not written back, so edits to them in the record do not reach the project.
    if (P.istSiSchl())
        P.SiAnl.cRwSi = Rw.cRwSi;
    else if (P.istTiefBr())
        P.BrAnl.cRwSi = Rw.cRwSi;
}

// ---------------------------------------------------------------------------------------------
// Globals
// ---------------------------------------------------------------------------------------------

TPrj Prj;
TPrj PrjOrg;
TPrj PrjTmp;
TCfgRec Cfg;

void ResetCfgGlobals()
{
    // A fresh object comes first because Init does not touch every field; TUser::Init, for one,
    // leaves AdrZeile alone.
    Cfg = TCfgRec{};
    Cfg.Init();
}

void ResetPrjGlobals()
{
    // The fresh object also resets Opt.Drucke, which TPrjOpt::Init keeps. Init then reads Cfg, so
    // ResetCfgGlobals has to run before this function when both are reset.
    Prj = TPrj{};
    Prj.Init();
    // Both copies are taken after Init, so all three projects start out equal.
    PrjOrg = Prj;
    PrjTmp = Prj;
}
