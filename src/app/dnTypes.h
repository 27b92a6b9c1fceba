// Records of a project and of the program settings: options, order data, aquifer with its soil
// layers, well and slot installations, construction pit with surcharges and results, the small
// exchange records of the side calculations, the settings record with its catalogue entries, the
// name tables of the type codes and the change tests of the input dialogs.
//
// Units throughout: lengths, depths and thicknesses in m; k-values in m/s; flows in m³/s (air
// flows in m³/h); surcharges in percent. Depths are measured downwards from the rest water level
// unless noted. Every float without a value holds cUndef.
#pragma once

#include "cmMathe.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Short strings of fixed maximum length
// ---------------------------------------------------------------------------------------------

// Text `s` cut to at most `n` characters. A character is one code point of the UTF-8 text (the
// stored program counts 8-bit characters of the Windows code page, one per code point); a
// sequence is never cut in the middle. A malformed byte counts as one character of its own. A text
// that was cut ends without blanks (cut, then trimmed), so that it reads back as it was stored.
std::string KuerzeAufZeichen(std::string_view s, std::size_t n);

// A text of at most N characters: every assignment cuts longer texts.
template <std::size_t N> class TShortStr {
  public:
    static constexpr std::size_t MaxLen = N;

    TShortStr() = default;
    TShortStr(std::string_view s) : FStr(KuerzeAufZeichen(s, N)) {}
    TShortStr(const std::string& s) : FStr(KuerzeAufZeichen(s, N)) {}
    TShortStr(const char* s) : FStr(KuerzeAufZeichen(s ? std::string_view(s) : std::string_view(), N)) {}

    const std::string& str() const { return FStr; }
    const char* c_str() const { return FStr.c_str(); }
    operator const std::string&() const { return FStr; }
    bool empty() const { return FStr.empty(); }
    void clear() { FStr.clear(); }

    friend bool operator==(const TShortStr& a, const TShortStr& b) { return a.FStr == b.FStr; }
    friend bool operator==(const TShortStr& a, std::string_view b) { return a.FStr == b; }
    friend bool operator==(const TShortStr& a, const char* b) { return a.FStr == std::string_view(b); }
    friend bool operator==(const TShortStr& a, const std::string& b) { return a.FStr == b; }

  private:
    std::string FStr;
};

// ---------------------------------------------------------------------------------------------
// Codes, enumerations and name tables
// ---------------------------------------------------------------------------------------------

// Installation types (TPrjOpt.BrT, TBrAnl.BrT, TSiAnl.BrT): 1 deep wells, 2 vacuum deep wells,
// 3 wellpoints, 4 infiltration slots, 5 and 6 unused, 7 single pumping well (no input dialog of
// its own; the project reader turns it into 1).
// Aquifer types (TGwL.GwT): 1 free, 2 confined, 3 transition confined-free, 4 semi-confined,
// 5 layer-wise inflow; 6 marks "none" in soil layers and exchange records.

// Height systems; the ordinal is stored in the files.
enum TNNArt : std::uint8_t { mNHN2016 = 0, mNHN92 = 1, mHN = 2, mNN = 3, DB_Ref = 4 };

// Boundary condition of drawdown profiles.
enum TRandBed : std::uint8_t {
    RB_ARe_s = 0, // drawdown s at the equivalent radius
    RB_R_0 = 1    // zero drawdown at the radius of influence
};

// Style of the water map.
enum TWkStil : std::uint8_t { msBlockGrf = 0, msIsoGrf = 1 };

// Labels of the contour lines: number, depth, none, drawdown.
enum TIsoLinienTxt : std::uint8_t { isoNr = 0, isoNN = 1, isoNone = 2, isoAbs = 3 };

// Names of the installation types, indexed by code - 1 (codes 1 to 7).
inline const std::array<std::string, 7> BrTName = {
    "Tiefbrunnen", "Vakuumtiefbrunnen", "Spülfilter", "Sickerschlitze", "", "", "Förderbrunnen"};

// Long and short names of the aquifer types, indexed by code - 1 (codes 1 to 5).
inline const std::array<std::string, 5> GwTName = {"frei", "gespannt", "Übergang: gesp-frei", "halbgespannt",
                                                   "schichtenweise Zuströmung"};
inline const std::array<std::string, 5> GwTKurzName = {"frei", "gespannt", "Übergang", "halbgesp.",
                                                       "pro Schicht"};

// Unit texts of the height systems, indexed by the ordinal of TNNArt.
inline const std::array<std::string, 5> NNArtName = {"m NHN", "m NHN", "m HN", "m NN", "m DB_REF"};

// The same tables by code; a code outside the table (damaged file) gives the empty text.
const std::string& BrTNameOf(int BrT);
const std::string& GwTNameOf(int GwT);
const std::string& GwTKurzNameOf(int GwT);
const std::string& NNArtNameOf(int NNArt);

bool istTiefBrTyp(int BrT);          // BrT is 1, 2 or 3
bool keinSiSchl(int GwT, int BrT);   // BrT is not 4 (GwT not consulted)
bool istSiSchlTyp(int GwT, int BrT); // BrT is 4 (GwT not consulted)
bool istGespTyp(int GwT);            // GwT is 2, 3 or 4
bool istEchtGespTyp(int GwT);        // GwT is 2 or 3
// The Weyrauch variant of the inflow may be used: GwT not 4, BrT 1 to 3, RwArt 1 (Sichardt) or
// 2 (Kussakin).
bool WeyrauchMoeglich(std::uint8_t GwT, std::uint8_t BrT, std::uint8_t RwArt);
bool WeyrauchMoeglichInt(std::int32_t GwT, std::int32_t BrT, std::int32_t RwArt);

// Flag bytes.
void SetFlag(std::uint8_t& Flags, std::uint8_t Mask);   // sets the bits of Mask
void ClearFlag(std::uint8_t& Flags, std::uint8_t Mask); // clears the bits of Mask
bool hatFlag(std::uint8_t Flags, std::uint8_t Mask);    // all bits of Mask are set

// Addresses of the maker: 1 host name of the web site, 2 secure web address, 3 support e-mail
// address; any other kind gives the empty text.
std::string HerstellerAdresse(int Kind);

// ---------------------------------------------------------------------------------------------
// Parameter variations and surcharges
// ---------------------------------------------------------------------------------------------

// Five values of one parameter variation.
using TParamArr = std::array<double, 5>;
void InitParamArr(TParamArr& a);       // all five undefined
bool ParamArrLeer(const TParamArr& a); // none defined

// Program-wide switch of the surcharges on the inflow.
inline constexpr bool ZuschlaegeAn = true;

// Q * (1 + p/100) for each defined p, in the order given; Q unchanged when Q is undefined or
// the surcharges are switched off.
double PlusZuschlaege(double Q, double p1, double p2, double p3, double p4, double p5);
// Q / (1 + p/100); Q unchanged when p or Q is undefined or the surcharges are switched off.
double OhneZuschlag(double p, double Q);

// Both depths defined and TSt - hTa > 0.01, or TSt undefined and hTa defined.
bool istUnvollkTiefe(double TSt, double hTa);
// Both depths defined and |TSt - hTa| <= 0.01.
bool istVollkTiefe(double TSt, double hTa);

// ---------------------------------------------------------------------------------------------
// Settings record
// ---------------------------------------------------------------------------------------------

// Font styles are bit sets: 1 bold, 2 italic, 4 underline, 8 strike-out.
// Colours are 32-bit platform colour values $00BBGGRR (negative values are system colours).

// Postal address.
struct TAdrRec {
    std::string Name1, Name2, Strasse, Ort, Telefon, Telefax, Link1;

    void Init();
    // Name1, Name2, Strasse or Ort differ; with MitTel also Telefon, Telefax or Link1.
    bool UnterschiedZu(const TAdrRec& Adr, bool MitTel) const;

    auto Felder() const { return std::tie(Name1, Name2, Strasse, Ort, Telefon, Telefax, Link1); }
};

// General options.
struct TcfgOpt {
    std::string Abt;              // department, preset of a new project's order data
    std::string PrjNr;            // project number, preset likewise
    std::string Nutzer;           // user name, preset of the author
    std::int32_t FnHist = 0;      // entries of the recent-projects list
    bool usePrjDir = false;       // the open dialog starts in PrjDir
    bool LadeLetztes = false;     // open the last project at start
    bool ZeigeSplash = false;     // show the splash window at start
    std::string PrjDir;           // project folder
    std::int32_t MemoFntSize = 0; // font size of the remarks and notes editor, pt

    void Init();
    // Any field but PrjDir differs.
    bool UnterschiedeZu(const TcfgOpt& cfgAllg) const;

    auto Felder() const
    {
        return std::tie(Abt, PrjNr, Nutzer, FnHist, usePrjDir, LadeLetztes, ZeigeSplash, PrjDir, MemoFntSize);
    }
};

// Defaults of a new project.
struct TcfgPrj {
    std::uint8_t BrTGwT = 0;  // installation type * 10 + aquifer type
    bool mitNN = false;       // heights as values of the height system
    TNNArt NNArt = mNHN2016;  // height system
    bool mitEE = false;       // k-values in exponent notation
    bool qStd = false;        // flows in m³/h
    bool BrzAuto = false;     // number of wells computed automatically
    std::uint8_t RwArt = 0;   // radius-of-influence method 1 to 4
    bool mitWeber = false;    // Weber's radius
    bool mitWeyrauch = false; // Weyrauch's variant of the inflow
    std::uint8_t ErsRArt = 0; // method of the equivalent radius

    void Init();
    std::uint8_t getBrT() const; // BrTGwT div 10
    std::uint8_t getGwT() const; // BrTGwT mod 10

    auto Felder() const
    {
        return std::tie(BrTGwT, mitNN, NNArt, mitEE, qStd, BrzAuto, RwArt, mitWeber, mitWeyrauch, ErsRArt);
    }
};

// Print settings.
struct TcfgDruck {
    bool printFN = false;            // file name in the page header
    bool InFarbe = false;            // print in colour when possible
    bool printTime = false;          // date and time in the page header
    double Zeilenabst = cUndef;      // line spacing (factor)
    std::string Logo;                // picture file of the logo
    std::int32_t LogoBreite = 0;     // width of the logo
    bool mitTitelBlatt = false;      // print a title page
    std::string Kuerzel;             // language code of the print texts
    bool debug = false;              // diagnostic switch of the reports
    std::string PrintFontName;       // print font
    std::int32_t PrintFontSize = 0;  // pt
    std::uint8_t PrintFontStyle = 0; // style bits
    std::int32_t PrintFontColor = 0; // colour

    void Init();
    // Any field differs (Zeilenabst and texts exactly).
    bool UnterschiedeZu(const TcfgDruck& Prn) const;

    auto Felder() const
    {
        return std::tie(printFN, InFarbe, printTime, Zeilenabst, Logo, LogoBreite, mitTitelBlatt, Kuerzel,
                        debug, PrintFontName, PrintFontSize, PrintFontStyle, PrintFontColor);
    }
};

// The user's address and the address line of the page header.
struct TUser {
    TAdrRec Adresse;
    std::string AdrZeile;

    void Init(); // empties Adresse, keeps AdrZeile
    // Any of the seven address texts or AdrZeile differs.
    bool UnterschiedZu(const TUser& cfgUser) const;

    auto Felder() const { return std::tie(Adresse, AdrZeile); }
};

// Calculation constants.
struct TcfgKonst {
    double cLeerP = cUndef;      // surcharge for pumping out the drawdown cone, %
    bool zuALeP_NurFrei = false; // that surcharge only for free aquifers
    bool zuALeP_NurTB = false;   // that surcharge only for deep wells and vacuum deep wells
    double cTSp = cUndef;        // default depth of the rest water level below ground, m
    double cpFrei = cUndef;      // default storage coefficient, free aquifer, -
    double cpGesp = cUndef;      // default storage coefficient, confined aquifer, -
    double cSeb = cUndef;        // factor of the local drawdown sEB, -
    double cRwTBr = cUndef;      // Sichardt factor C, deep wells
    double cRwSpF = cUndef;      // Sichardt factor C, wellpoints
    double cRwSiSchl = cUndef;   // Sichardt factor C, infiltration slots
    double cSiMinLen = cUndef;   // smallest slot length, m
    double tMinRwFrei = cUndef;  // minimum time for the radius of influence, free aquifer, s
    double tMinRwGesp = cUndef;  // the same, confined aquifer, s
    double cSohle = cUndef;      // safety margin below the pit bottom, m
    double cOkG = cUndef;        // default ground level (height), m

    void Init();

    auto Felder() const
    {
        return std::tie(cLeerP, zuALeP_NurFrei, zuALeP_NurTB, cTSp, cpFrei, cpGesp, cSeb, cRwTBr, cRwSpF,
                        cRwSiSchl, cSiMinLen, tMinRwFrei, tMinRwGesp, cSohle, cOkG);
    }
};

// General graphic settings.
struct TGrfAllg {
    std::string UserFontName;       // font of user texts in the graphics
    std::uint8_t UserFontStyle = 0; // style bits
    std::int32_t UserFontSize = 0;  // pt
    std::int32_t UserFontColor = 0; // colour
    std::string SysFontName;        // font of the program's texts in the graphics
    std::uint8_t SysFontStyle = 0;
    std::int32_t SysFontSize = 0;
    std::int32_t SysFontColor = 0;
    bool mitTon = false;                     // warning beeps
    TWkStil KartenStil = msBlockGrf;         // water map style
    bool MarkhAbs = false;                   // mark the drawdown target on the water map
    TIsoLinienTxt IsoLinienTxt = isoNr;      // contour labels
    bool RelativKoo = false;                 // relative coordinate entry
    bool ObjInspAutoSave = false;            // auto-save while paging in the object inspector
    std::array<std::int32_t, 3> RasterArr{}; // pixels per raster cell: fine, medium, coarse
    std::int32_t RasterId = 0;               // raster in use, 1 to 3
    std::int32_t Fangradius = 0;             // snap radius, pixels
    double ZoomFaktor = cUndef;              // factor of one zoom step
    double minDPDist = cUndef;               // smallest distance of generated dimensioning points, m
    double dBrGr = cUndef;                   // default distance between wells and pit edge, m
    std::int32_t dxGridLines = 0;            // grid spacing in x, m
    std::int32_t dyGridLines = 0;            // grid spacing in y, m

    void Init();
    // Any field differs (floats exactly).
    bool UnterschiedZu(const TGrfAllg& cfgGrf) const;

    auto Felder() const
    {
        return std::tie(UserFontName, UserFontStyle, UserFontSize, UserFontColor, SysFontName, SysFontStyle,
                        SysFontSize, SysFontColor, mitTon, KartenStil, MarkhAbs, IsoLinienTxt, RelativKoo,
                        ObjInspAutoSave, RasterArr, RasterId, Fangradius, ZoomFaktor, minDPDist, dBrGr,
                        dxGridLines, dyGridLines);
    }
};

// Colours of the graphics ($00BBGGRR).
struct TFarbe {
    std::int32_t Hintergrund = 0, Fadenkreuz = 0, GitterLinie = 0, GitterPkt = 0, GummiLinie = 0, TiefBr = 0,
                 VLanz = 0, SiSchlitz = 0, Benetzt = 0, DimPkt = 0, MaxDimPkt = 0, KPkt = 0, KPktLinie = 0,
                 ZPkt = 0, HlLinie = 0, GrLinie = 0, SlLinieA = 0, DistLinie = 0, OkG = 0, RuGwSp = 0,
                 SlLinieS = 0, AbsZiel = 0, TSt = 0, Undurchl = 0, Highlight = 0;

    void Init();

    auto Felder() const
    {
        return std::tie(Hintergrund, Fadenkreuz, GitterLinie, GitterPkt, GummiLinie, TiefBr, VLanz, SiSchlitz,
                        Benetzt, DimPkt, MaxDimPkt, KPkt, KPktLinie, ZPkt, HlLinie, GrLinie, SlLinieA,
                        DistLinie, OkG, RuGwSp, SlLinieS, AbsZiel, TSt, Undurchl, Highlight);
    }
};

// Pen widths of the graphics, pixels.
struct TStift {
    std::int32_t GitterLinie = 0, GitterPunkt = 0, SpFLinieA = 0, SpFLinieS = 0, HlLinie = 0, GrLinie = 0,
                 SlLinieA = 0, SlLinieS = 0, AbstLinie = 0, AbsZiel = 0, IsoLinie = 0;

    void Init();

    auto Felder() const
    {
        return std::tie(GitterLinie, GitterPunkt, SpFLinieA, SpFLinieS, HlLinie, GrLinie, SlLinieA, SlLinieS,
                        AbstLinie, AbsZiel, IsoLinie);
    }
};

// All settings of the program.
struct TCfgRec {
    TcfgOpt Opt;
    TcfgPrj Prj;
    TcfgDruck Druck;
    TUser User;
    TcfgKonst Konst;
    TGrfAllg GrfAllg;
    TFarbe Farben;
    TStift Stift;

    // The parts' Inits in the order Opt, Prj, Druck, User, GrfAllg, Konst, Farben, Stift.
    void Init();
    // Start folder of the open dialog: PrjDir when usePrjDir is set or FN is empty, else the
    // folder of FN; the documents folder when that folder does not exist.
    std::string GetWorkDir(const std::string& FN) const;

    auto Felder() const { return std::tie(Opt, Prj, Druck, User, Konst, GrfAllg, Farben, Stift); }
};

// The user's documents folder, which GetWorkDir offers when no usable folder is set. The desktop
// layer installs the function that asks the desktop at start-up; tests install their own.
// Without one the documents folder is the empty text.
using TOrdnerFunc = std::function<std::string()>;
void SetEigeneDateienDirFunc(TOrdnerFunc f);

// One entry of the well-type catalogue.
struct TBrRec {
    std::uint8_t Typ = 0;   // installation type code; 8 = no type
    double DA = cUndef;     // outer diameter, m
    double DI = cUndef;     // inner diameter, m
    double FilLen = cUndef; // filter length, m
    TShortStr<60> Txt;      // description

    void Init();

    auto Felder() const { return std::tie(Typ, DA, DI, FilLen, Txt); }
};

// One entry of the soil and k-value catalogue.
struct TBodenRec {
    TShortStr<40> Beschr; // description of the soil
    TShortStr<10> KrzBez; // abbreviation
    double DinK = cUndef; // k-value, m/s

    void Init();

    auto Felder() const { return std::tie(Beschr, KrzBez, DinK); }
};

// ---------------------------------------------------------------------------------------------
// Aquifer, soil layers, installations and pit
// ---------------------------------------------------------------------------------------------

// One soil layer.
struct TBSchPrim {
    double k = cUndef;     // k-value, m/s
    double m = cUndef;     // thickness, m
    TShortStr<40> Beschr;  // description of the soil
    TShortStr<10> KrzBez;  // abbreviation
    std::uint8_t Herk = 0; // origin code of the k-value
    std::uint8_t GwT = 0;  // aquifer type of the layer; 6 = none

    void Init();
    bool TxtVhd() const; // Beschr or KrzBez not empty

    auto Felder() const { return std::tie(k, m, Beschr, KrzBez, Herk, GwT); }
};

// A soil, possibly layered.
struct TBSch {
    // Info bits: 16 = k and m are the Terzaghi mean of the layers; 128 = the offset function of
    // the hydrogeology dialog was applied. Setting one clears the other.
    static constexpr std::uint8_t infoTerzaghi = 16;
    static constexpr std::uint8_t infoOffset = 128;

    double k = cUndef;                // k-value of the soil (mean of the layers when layered), m/s
    double m = cUndef;                // thickness, m
    std::uint8_t Info = 0;            // flag set
    TBSchPrim kWk;                    // the layer that governs the well zone
    std::array<TBSchPrim, 6> BSchArr; // the layers

    void Init();
    void SetInfo(std::uint8_t Flag);
    bool GetInfo(std::uint8_t Flag) const;
    void ClearInfo(std::uint8_t Flag);

    auto Felder() const { return std::tie(k, m, Info, kWk, BSchArr); }
};

// Aquifer.
struct TGwL {
    std::uint8_t GwT = 0;   // aquifer type 1 to 5
    double OkG = cUndef;    // ground level (height), m
    double TSp = cUndef;    // depth of the rest water level below ground, m
    double TSt = cUndef;    // depth of the aquiclude below the rest water level, m
    TBSch ku;               // less permeable layer; for layered inflow the layered soil
    TBSch kd;               // permeable layer
    double mEff = cUndef;   // effective thickness, m
    double p = cUndef;      // storage coefficient, -
    double tMinRw = cUndef; // minimum time for the radius of influence, s
    double Lambda = cUndef; // leakage factor, m
    TParamArr kParams{};    // variation of the k-value, m/s

    TGwL() { InitParamArr(kParams); }

    void Init();
    bool istGesp() const;     // GwT 2, 3 or 4
    bool istEchtGesp() const; // GwT 2 or 3
    bool istUngesp() const;   // GwT 1 or 5
    double get_kd() const;    // ku.k for type 5, else kd.k
    double get_kseb() const;  // ku.kWk.k for type 5, else kd.k
    // Effective thickness for an installation depth hTa; with NN the record holds levels as
    // heights (working copies of dialogs that show heights).
    double get_mEff(double hTa, bool NN = false) const;

    auto Felder() const { return std::tie(GwT, OkG, TSp, TSt, ku, kd, mEff, p, tMinRw, Lambda, kParams); }
};

// Well installation (installation types 1, 2, 3 and 7).
struct TBrAnl {
    // Info bits: 1, 2, 4, 8 the partial-penetration method (1 Breitenöder, 2 Forchheimer,
    // 4 entered, 8 rule of thumb); 16 QLuft entered; 32 BrAbst entered; 64 dBrWi entered;
    // 128 number of wells computed automatically.
    static constexpr std::uint8_t infoUnvkBreitenoeder = 1;
    static constexpr std::uint8_t infoUnvkForchheimer = 2;
    static constexpr std::uint8_t infoUnvkEingabe = 4;
    static constexpr std::uint8_t infoUnvkFaustformel = 8;
    static constexpr std::uint8_t infoQLuft = 16;
    static constexpr std::uint8_t infoBrAbst = 32;
    static constexpr std::uint8_t infodBrWi = 64;
    static constexpr std::uint8_t infoBrzAuto = 128;

    std::uint8_t BrT = 0;      // installation type
    std::uint8_t Info = 0;     // flag set
    std::uint16_t BrZ = 0;     // number of wells
    double dBr = cUndef;       // well or filter diameter, m
    double dFil = cUndef;      // filter diameter, m
    double dBrWi = cUndef;     // effective diameter, m
    double hTa = cUndef;       // installation depth, m
    double BrAbst = cUndef;    // mean well spacing, m
    double FilLen = cUndef;    // filter length, m
    double dBrGr = cUndef;     // distance between the wells and the pit edge, m
    double pu = cUndef;        // vacuum, bar
    double UserSeb = cUndef;   // local drawdown sEB entered by the user, m
    double cRwSi = cUndef;     // factor C of Sichardt's radius of influence
    double cSeb = cUndef;      // factor of the local drawdown sEB
    double sMax = cUndef;      // largest drawdown of a single well, m
    double qMax = cUndef;      // flow belonging to sMax, m³/s
    double StdProTag = cUndef; // pumping hours per day, h
    double qErf = cUndef;      // required capacity of one well, m³/s
    double seb = cUndef;       // local drawdown sEB, m
    double hStrErf = cUndef;   // required filter length h', m
    double qVhd = cUndef;      // available capacity of one well, m³/s
    double hStrVhd = cUndef;   // available filter length h', m
    double hStrRes = cUndef;   // reserve of the filter length, m
    double qSich = cUndef;     // reserve of the capacity, m³/s
    double QLuft = cUndef;     // air flow of the installation, m³/h
    double qLuft1 = cUndef;    // air flow of one well, m³/h
    TParamArr HParams{};       // variation of the installation depth, m
    std::int32_t pUnvkArt = 0; // method of the partial-penetration surcharge; -1 none
    double pUnvkEing = cUndef; // partial-penetration surcharge entered, %

    TBrAnl() { InitParamArr(HParams); }

    void Init(std::uint8_t Typ);
    void setInfo(std::uint8_t Flag);
    bool getInfo(std::uint8_t Flag) const;
    void clearInfo(std::uint8_t Flag);
    // Replaces the partial-penetration method in the low four bits of Info; 240 only clears it.
    void setUnvkArt(std::uint8_t unvkArt);
    // The lowest set bit of 1, 2, 4, 8; 0 when none.
    std::uint8_t getUnvkArt() const;
    bool istUnvollk(double TSt) const; // istUnvollkTiefe(TSt, hTa)

    auto Felder() const
    {
        return std::tie(BrT, Info, BrZ, dBr, dFil, dBrWi, hTa, BrAbst, FilLen, dBrGr, pu, UserSeb, cRwSi,
                        cSeb, sMax, qMax, StdProTag, qErf, seb, hStrErf, qVhd, hStrVhd, hStrRes, qSich, QLuft,
                        qLuft1, HParams, pUnvkArt, pUnvkEing);
    }
};

// Slot installation (installation type 4).
struct TSiAnl {
    // Info bits: 32 SiAbst entered; 64 SiStr entered.
    static constexpr std::uint8_t infoSiAbst = 32;
    static constexpr std::uint8_t infoSiStr = 64;

    std::uint8_t BrT = 0;      // installation type
    std::uint8_t Info = 0;     // flag set
    std::uint16_t SiZ = 0;     // number of slots
    double BrS = cUndef;       // slot width, m
    double SiLen = cUndef;     // slot length, m
    double RandAbst = cUndef;  // edge distance, m
    double SiAbst = cUndef;    // mean slot spacing, m
    double hTa = cUndef;       // installation depth, m
    double SiStr = cUndef;     // seepage length, m
    double t0 = cUndef;        // water level above the aquiclude, m
    double hStrErf = cUndef;   // required filter length h', m
    double hStrVhd = cUndef;   // available filter length h', m
    double hStrRes = cUndef;   // reserve of the filter length, m
    std::uint8_t Zustr = 0;    // inflow from 1 or 2 sides
    double FaktZustr = cUndef; // inflow factor
    double QProM = cUndef;     // flow per metre, one side, m³/s per m
    bool QProMSec = false;     // the slot dialog shows QProM per second (else per hour)
    double Q = cUndef;         // inflow after Chapman, m³/s
    double QPlus = cUndef;     // inflow with surcharges, m³/s
    double C1 = cUndef;        // Chapman's coefficient C1
    double C2 = cUndef;        // Chapman's coefficient C2
    double lB = cUndef;        // length l after Barron, m
    double LambdaSi = cUndef;  // lambda for the flow
    double cRwSi = cUndef;     // factor C of Sichardt's radius for slots
    bool TKorr = false;        // correction of the aquiclude depth
    double FaktGef = cUndef;   // factor of the slot capacity formula

    void Init();
    void setInfo(std::uint8_t Flag);
    bool getInfo(std::uint8_t Flag) const;
    void clearInfo(std::uint8_t Flag);
    bool istVollk(double TSt) const;                     // istVollkTiefe(TSt, hTa)
    bool istUnvollk(double TSt) const;                   // not istVollk: an undefined depth counts as partial
    bool mitChapman(std::uint8_t GwT, double TSt) const; // GwT = 1 and istUnvollk
    // 2.0 when Zustr is not 1 and (GwT = 1, or GwT 2 or 3 with istVollk); else 1.0.
    static double GetZuStrFakt(int Zustr, std::uint8_t GwT, bool istVollk);

    auto Felder() const
    {
        return std::tie(BrT, Info, SiZ, BrS, SiLen, RandAbst, SiAbst, hTa, SiStr, t0, hStrErf, hStrVhd,
                        hStrRes, Zustr, FaktZustr, QProM, QProMSec, Q, QPlus, C1, C2, lB, LambdaSi, cRwSi,
                        TKorr, FaktGef);
    }
};

// Construction pit with surcharges and results.
struct TBauGr {
    // Info bits: 8 zuOGew entered; 32 the inflow Q entered (no surcharge applied to it);
    // 128 zuSpW entered. Bit 1 occurs only in files older than 3.9.1.
    static constexpr std::uint8_t infoZuOGew = 8;
    static constexpr std::uint8_t infoQEing = 32;
    static constexpr std::uint8_t infoZuSpW = 128;

    std::uint8_t Info = 0;            // flag set
    double GrB = cUndef;              // pit width, m
    double GrL = cUndef;              // pit length, m
    double tSohle = cUndef;           // depth of the pit bottom, m
    double cSohle = cUndef;           // safety margin below the bottom, m
    double hAbs = cUndef;             // drawdown target depth, m
    double ErsR = cUndef;             // equivalent radius, m
    std::uint8_t ErsRArt = 0;         // 1 equal area, 2 Weber's eta method, 3 entered
    double Rw = cUndef;               // radius of influence, m
    double RwWb = cUndef;             // radius of influence after Weber, m
    double RwEing = cUndef;           // radius of influence entered, m
    std::uint8_t RwArt = 0;           // 1 Sichardt, 2 Kussakin, 3 minimal radius, 4 entered
    bool mitWeber = false;            // use Weber's radius
    bool mitWeyrauch = false;         // use Weyrauch's variant of the inflow
    double zuUnvk = cUndef;           // surcharge for partially penetrating wells, %
    double zuLeP = cUndef;            // surcharge for pumping out the drawdown cone, %
    double zuVak = cUndef;            // vacuum surcharge, %
    std::int32_t zuVakArt = 0;        // kind of the vacuum surcharge
    double zuOGew = cUndef;           // surcharge for a nearby surface water, %
    double dGrGew = cUndef;           // distance between pit and surface water, m
    double cGrGew = cUndef;           // factor of that distance
    double zuSpW = cUndef;            // surcharge (reduction) for a sheet-pile wall, %
    double tSpW = cUndef;             // depth of the sheet-pile wall, m
    double Q = cUndef;                // inflow, m³/s
    double QPlus = cUndef;            // inflow with surcharges, m³/s
    double tQGes = cUndef;            // time of the total-water calculation, d
    double QGesamt = cUndef;          // total water, m³
    double QDavid = cUndef;           // inflow after Davidenkoff, m³/s
    double tDavid = cUndef;           // Davidenkoff's t, m
    double mDavid = cUndef;           // Davidenkoff's m, m
    double nDavid = cUndef;           // Davidenkoff's n
    std::array<double, 6> QSchArr{};  // inflow per soil layer, m³/s
    std::array<double, 6> RwSchArr{}; // radius of influence per soil layer, m
    double QSchGes = cUndef;          // sum of the inflows per layer, m³/s
    double QSchMw = cUndef;           // inflow with the Terzaghi mean k-value, m³/s
    double sRest = cUndef;            // residual drawdown for the time-dependent radius, m
    double qRest = cUndef;            // residual flow for the time-dependent radius, %
    double tRwT = cUndef;             // time of the time-dependent radius, d
    bool RwTMitQ = false;             // the time-dependent radius uses the flow with surcharges
    double RwTsR = cUndef;            // radius for the residual drawdown, m
    double RwTqR = cUndef;            // radius for the residual flow, m
    double xEntf = cUndef;            // distance x of the drawdown-at-distance calculation, m
    bool xAbsMitQ = false;            // that calculation uses the flow with surcharges
    TRandBed RandBed = RB_ARe_s;      // boundary condition
    double xAbs = cUndef;             // drawdown at distance x, m
    bool VrlZMitQ = false;            // the lead time uses the flow with surcharges
    double VorlZeit = cUndef;         // lead time, d
    TParamArr sParams{};              // variation of the drawdown, m

    TBauGr()
    {
        QSchArr.fill(cUndef);
        RwSchArr.fill(cUndef);
        InitParamArr(sParams);
    }

    void Init();
    void setInfo(std::uint8_t Flag);
    bool getInfo(std::uint8_t Flag) const;
    void clearInfo(std::uint8_t Flag);
    double GetRw() const;         // RwWb with mitWeber, else Rw
    bool ZuschlagVhd() const;     // any of zuLeP, zuUnvk, zuOGew, zuSpW, zuVak defined
    bool vakZuVhd(int BrT) const; // BrT 2 or 3 and zuVak defined
    // Q with the pit's surcharges. For installation types 1 and 3 the vacuum surcharge is
    // erased from the record first (only vacuum deep wells keep one).
    double PlusZuschlag(double QWert, std::uint8_t BrT);

    auto Felder() const
    {
        return std::tie(Info, GrB, GrL, tSohle, cSohle, hAbs, ErsR, ErsRArt, Rw, RwWb, RwEing, RwArt,
                        mitWeber, mitWeyrauch, zuUnvk, zuLeP, zuVak, zuVakArt, zuOGew, dGrGew, cGrGew, zuSpW,
                        tSpW, Q, QPlus, tQGes, QGesamt, QDavid, tDavid, mDavid, nDavid, QSchArr, RwSchArr,
                        QSchGes, QSchMw, sRest, qRest, tRwT, RwTMitQ, RwTsR, RwTqR, xEntf, xAbsMitQ, RandBed,
                        xAbs, VrlZMitQ, VorlZeit, sParams);
    }
};

// ---------------------------------------------------------------------------------------------
// Project record
// ---------------------------------------------------------------------------------------------

// Options of one project.
struct TPrjOpt {
    std::uint8_t BrT = 0;         // installation type
    bool mitNN = false;           // levels shown as heights of the height system NNArt
    TNNArt NNArt = mNHN2016;      // height system
    bool mitEE = false;           // k-values in exponent notation
    bool qStd = false;            // flows shown in m³/h (stored in m³/s)
    bool tInStd = false;          // times shown in hours instead of days
    std::int32_t PrjArt = 0;      // project kind: 0 groundwater lowering
    std::int32_t grfTrans = 0;    // transparency of the graphic window
    std::int32_t dlgTrans = 0;    // transparency of the input dialogs
    bool Warnungen = false;       // warnings are shown
    std::array<bool, 8> Drucke{}; // report chapter switches
    TShortStr<70> Titel;          // report title

    // Options from the settings; Drucke keeps its values.
    void Init();
    bool istGwA() const; // PrjArt = 0

    auto Felder() const
    {
        return std::tie(BrT, mitNN, NNArt, mitEE, qStd, tInStd, PrjArt, grfTrans, dlgTrans, Warnungen, Drucke,
                        Titel);
    }
};

// Order data.
struct TAuftr {
    std::string Abt;                    // department
    std::string PrjNr;                  // project number
    std::string Autor;                  // author
    std::string Erstellt;               // date of creation, "dd.mm.yy"
    std::string Editiert;               // date of the last edit, "dd.mm.yy"
    std::array<std::string, 2> BauVorh; // construction project
    std::array<std::string, 4> BauHerr; // client
    std::array<std::string, 2> BauOrt;  // site
    std::array<std::string, 4> Auftrag; // contractor

    void Init();
    bool UnterschiedZu(const TAuftr& Auftr) const; // any text differs

    auto Felder() const
    {
        return std::tie(Abt, PrjNr, Autor, Erstellt, Editiert, BauVorh, BauHerr, BauOrt, Auftrag);
    }
};

// Everything one project file stores apart from the plan-view objects. A copy is a full copy,
// the two text lists included.
struct TPrj {
    std::string FN;       // full path of the project file; empty when never saved
    std::string FileVer;  // version of the file format the data came from
    bool Changed = false; // changed since last read or written
    TPrjOpt Opt;
    TAuftr Auftr;
    TGwL GwL;
    TBrAnl BrAnl;
    TSiAnl SiAnl;
    TBauGr BauGr;
    std::vector<std::string> VBem;    // preliminary remarks printed at the start of a report
    std::vector<std::string> Notizen; // free notes

    void Create(); // Init of a record that is taken into use
    void Done();   // empties the text lists
    void Init();   // new empty project with the defaults of the settings
    void InitZuschlLeP();
    bool istTiefBr(bool mitBerBr = false) const; // types 1, 2, 3; the argument has no effect
    bool istVLanz() const;                       // type 3
    bool istSiSchl() const;                      // type 4
    bool BrAnlVhd() const;
    bool GwLVhd() const;
    bool GrafikMoeglich() const;
    // A depth below the rest water level as a height when the project shows heights.
    double FilterNN(double z) const;
    std::string getPrjInfo() const; // department and project number

    auto Felder() const
    {
        return std::tie(FN, FileVer, Changed, Opt, Auftr, GwL, BrAnl, SiAnl, BauGr, VBem, Notizen);
    }
};

// ---------------------------------------------------------------------------------------------
// Exchange records of the side calculations
// ---------------------------------------------------------------------------------------------

// Radius of influence.
struct TRwRec {
    double hAbs = cUndef;   // drawdown target depth, m
    double hTa = cUndef;    // installation depth, m
    double kd = cUndef;     // k-value of the permeable layer, m/s
    double cRwSi = cUndef;  // factor C of Sichardt's formula
    double tMinRw = cUndef; // minimum time, s
    double p = cUndef;      // storage coefficient
    double mu = cUndef;     // thickness of the less permeable layer, m
    double Rw = cUndef;     // radius of influence, m
    double RwEing = cUndef; // radius entered, m
    double RwWb = cUndef;   // radius after Weber, m
    std::int32_t GwT = 0;   // aquifer type
    std::int32_t BrT = 0;   // installation type
    std::uint8_t RwArt = 0; // method 1 to 4
    bool mitWeber = false;  // use Weber's radius
    double ErsR = cUndef;   // equivalent radius of the pit, m
    bool Edit = false;      // flag of the exchange record

    void Init();

    auto Felder() const
    {
        return std::tie(hAbs, hTa, kd, cRwSi, tMinRw, p, mu, Rw, RwEing, RwWb, GwT, BrT, RwArt, mitWeber,
                        ErsR, Edit);
    }
};

// Lead time.
struct TVrlZRec {
    double Q = cUndef;        // inflow, m³/s
    double QPlus = cUndef;    // inflow with surcharges, m³/s
    bool VrlZMitQ = false;    // compute with the inflow with surcharges
    bool qProStd = false;     // flows shown per hour
    double p = cUndef;        // storage coefficient
    double hAbs = cUndef;     // drawdown target, m
    double hTa = cUndef;      // installation depth, m
    double ErsR = cUndef;     // equivalent radius, m
    double VorlZeit = cUndef; // lead time (result), d

    void Init(); // p from the current project Prj

    auto Felder() const { return std::tie(Q, QPlus, VrlZMitQ, qProStd, p, hAbs, hTa, ErsR, VorlZeit); }
};

// Time-dependent radius of influence.
struct TRwTRec {
    double Q = cUndef;     // inflow without surcharges, m³/s
    double QPlus = cUndef; // inflow with surcharges, m³/s
    bool RwTMitQ = false;  // compute with the inflow with surcharges
    double p = cUndef;     // storage coefficient
    double mEff = cUndef;  // effective thickness, m
    double tRwT = cUndef;  // time, d
    double sRest = cUndef; // residual drawdown, m
    double qRest = cUndef; // residual flow, %
    double RwTsR = cUndef; // radius for the residual drawdown (result), m
    double RwTqR = cUndef; // radius for the residual flow (result), m

    void Init(); // p and tRwT from the current project Prj

    auto Felder() const { return std::tie(Q, QPlus, RwTMitQ, p, mEff, tRwT, sRest, qRest, RwTsR, RwTqR); }
};

// Input of the largest single-well drawdown.
struct TsMaxRec {
    double hAbs = cUndef;   // design drawdown, m
    double hTa = cUndef;    // installation depth H, m
    double dBrWi = cUndef;  // effective well diameter, m
    double k = cUndef;      // k-value, m/s
    double M = cUndef;      // thickness of the permeable layer, m
    double mu = cUndef;     // thickness of the less permeable layer, m
    double mEff = cUndef;   // effective thickness, m
    double cRwSi = cUndef;  // Sichardt factor C
    double tMinRw = cUndef; // minimum time, s
    double p = cUndef;      // storage coefficient
    double ErsR = cUndef;   // equivalent radius, m
    double Lambda = cUndef; // leakage factor, m
    double RwEing = cUndef; // radius entered, m
    std::uint8_t GwT = 0;   // aquifer type
    std::uint8_t RwArt = 0; // radius method
    bool mitWeber = false;  // use Weber's radius

    void Init();

    auto Felder() const
    {
        return std::tie(hAbs, hTa, dBrWi, k, M, mu, mEff, cRwSi, tMinRw, p, ErsR, Lambda, RwEing, GwT, RwArt,
                        mitWeber);
    }
};

// Writes the radius-of-influence chooser's values back into the pit and the aquifer.
void RwRecZuPrj(const TRwRec& Rw, TBauGr& BauGr, TGwL& GwL);
// The chooser's record filled from a project: Init, then the Sichardt factor and the installation
// depth of the slot or well installation, the aquifer's minimum time, type, k, storage coefficient
// and cover thickness, and the pit's radii, method, Weber switch, drawdown and equivalent radius.
void RwRecAusPrj(const TPrj& P, TRwRec& Rw);
// A confirmed change of the chooser back into a project: RwRecZuPrj, the Sichardt factor back to
// the slot or well installation, and the project marked changed.
void RwRecInPrj(const TRwRec& Rw, TPrj& P);

// ---------------------------------------------------------------------------------------------
// Change tests: true when the two records differ (reference copy first, working copy second)
// ---------------------------------------------------------------------------------------------

bool BrAnlGeaendert(const TBrAnl& A, const TBrAnl& B);
bool SiAnlGeaendert(const TSiAnl& A, const TSiAnl& B); // RandAbst is not compared
bool BauGrGeaendert(const TBauGr& A, const TBauGr& B); // RandBed is not compared
bool GwLGeaendert(const TGwL& A, const TGwL& B);
bool BSchGeaendert(const TBSch& A, const TBSch& B);
bool BSchPrimGeaendert(const TBSchPrim& A, const TBSchPrim& B);

namespace dnTypesDetail {

template <class T> struct istStdArray : std::false_type {
};
template <class T, std::size_t N> struct istStdArray<std::array<T, N>> : std::true_type {
};

// Field-by-field identity: floats by bit pattern (as a byte comparison of the stored values
// would see them, so an undefined value equals itself and a NaN equals the same NaN), texts by
// value, nested records and arrays element by element.
template <class T> bool Identisch(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return a == b;
    }
    else if constexpr (istStdArray<T>::value) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Identisch(a[i], b[i])) return false;
        return true;
    }
    else if constexpr (requires { a.Felder(); }) {
        const auto fa = a.Felder();
        const auto fb = b.Felder();
        return [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return (Identisch(std::get<I>(fa), std::get<I>(fb)) && ...);
        }
        (std::make_index_sequence<std::tuple_size_v<decltype(fa)>>{});
    }
    else {
        return a == b;
    }
}

} // namespace dnTypesDetail

// True when the two records differ in any field: every field counts, floats exactly (by their
// stored bits), texts by value.
// Each record lists all its fields, in order, in Felder(); a field added to a record must be
// added there too, or this test would not see it.
template <class T>
requires requires(const T& r)
{
    r.Felder();
}
bool MemUngleich(const T& A, const T& B)
{
    return !dnTypesDetail::Identisch(A, B);
}

// ---------------------------------------------------------------------------------------------
// Globals
// ---------------------------------------------------------------------------------------------

extern TPrj Prj;    // the current project
extern TPrj PrjOrg; // reference copy of the main input dialogs for their change test
extern TPrj PrjTmp; // working copy for sub-dialogs, the vertical section, the graphic and reports
extern TCfgRec Cfg; // the settings

// Settings to their defaults (Cfg.Init on a fresh record).
void ResetCfgGlobals();
// The three project records to a fresh project from the current settings (call after
// ResetCfgGlobals when both are reset).
void ResetPrjGlobals();
