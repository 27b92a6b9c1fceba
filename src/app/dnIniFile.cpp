/*
 * Moves settings between a TCfgRec and CfgIni, the ini file held in memory, and keeps the k-value
 * and address lists in sections of the same file. OeffneCfgIni has to run first, because the
 * readers and writers share that one object. LadeCfgBeimStart sets up the record, then the section
 * readers overwrite it, in general with the field's present value as the fallback. Numbers and
 * fonts that cannot be read are logged and gathered, so one bad key does not stop the load. The
 * writers change memory; UpdateFile brings the result to disk, and the list writers leave that
 * call to their caller.
 */
#include "dnIniFile.h"

#include "cmFormPos.h"
#include "cmMathe.h"
#include "cmString.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <variant>

std::string IniFN;
// Shared state of the functions below: a section reader sees what an earlier writer or clean-up
// left here, even when it has not reached the disk yet.
TMemIniFile CfgIni;

// Sets name and object together, so that IniFN and CfgIni.FileName() speak of the same file. A
// fault met while loading is not reported here; LadeCfgAusIni picks it up later through
// LoadError().
void OeffneCfgIni(const std::string& FN)
{
    IniFN = FN;
    CfgIni = TMemIniFile(FN);
}

// Clears both globals in one go, so that no file name is left standing beside an empty object.
void ResetIniGlobals()
{
    IniFN.clear();
    CfgIni = TMemIniFile();
}

std::string IniFehlerText(const std::string& FN)
{
    return FN + " ist nicht vorhanden oder fehlerhaft. Benutze Vorgabewerte!";
}

namespace {

// A settings file that could not be written: the cause goes to the log, the message to the user
// with the system's reason on a second line.
void MeldeSpeicherFehler(const TIniMeldung& Melde)
{
    // The cause is taken from CfgIni, so this has to be called straight after the UpdateFile that
    // failed, before another file operation can replace it.
    const TDateiFehler& f = CfgIni.LastCause();
    LogFehler(f);
    if (Melde) Melde(MitSystemGrund(std::string(cIniSpeicherFehler), f));
}

// Collects "Section/Key" for each entry that could not be read. Fehler may be null, then nothing
// is noted. LadeCfgAusIni asks only whether the list is empty; the details are in the log.
void MerkeFehler(TIniFehler* Fehler, std::string_view Section, std::string_view Key)
{
    if (Fehler) Fehler->push_back(std::string(Section) + '/' + std::string(Key));
}

// A float key of the text kind: a value that is no number leaves the field as it is.
void LeseZahl(std::string_view Section, std::string_view Key, double& Feld, TIniFehler* Fehler)
{
    try {
        // The field is its own default, so a key without a value changes nothing. On a bad value
        // the exception comes before the assignment, which is what leaves the field untouched.
        Feld = IniLeseZahlDef(Section, Key, Feld);
    }
    catch (EIniZahlFehler& e) {
        // IniLeseZahlDef throws knowing only the key and the text; section and file name are added
        // here, before the cause goes to the log.
        e.Ergaenze(Section, CfgIni.FileName());
        LogFehler(e.Ursache());
        MerkeFehler(Fehler, Section, Key);
    }
}

// A font description; the four fields change only when the whole description could be read.
void LeseFont(std::string_view Section, std::string_view Key, std::string& Name, std::uint8_t& Style,
              std::int32_t& Size, std::int32_t& Color, TIniFehler* Fehler)
{
    // The present font, turned into text, serves as the default. A missing key therefore takes the
    // same way through StrToFont as a stored one and should give back the four values the caller
    // already has.
    const std::string Text = CfgIni.ReadString(Section, Key, FontToStr(Name, Style, Size, Color));
    // StrToFont fills these locals and not the caller's fields, since it may throw after it has
    // set some of them.
    std::string n;
    std::uint8_t st = 0;
    std::int32_t si = 0, co = 0;
    try {
        StrToFont(Text, n, st, si, co);
    }
    catch (EFontStrError& e) {
        e.Ergaenze(Section, CfgIni.FileName());
        LogFehler(e.Ursache());
        MerkeFehler(Fehler, Section, Key);
        return;
    }
    Name = n;
    Style = st;
    Size = si;
    Color = co;
}

// Counterpart of LeseFont: both go through FontToStr and StrToFont, so a change to the text form
// has to be made in both directions.
void SchreibeFont(std::string_view Section, std::string_view Key, const std::string& Name, std::uint8_t Style,
                  std::int32_t Size, std::int32_t Color)
{
    CfgIni.WriteString(Section, Key, FontToStr(Name, Style, Size, Color));
}

// Byte and enumeration keys keep only the low 8 bits of the integer read.
std::uint8_t LeseByte(std::string_view Section, std::string_view Key, std::uint8_t Default)
{
    // The mask wraps and does not clamp: 258 in the file gives 2, and -1 gives 255.
    return static_cast<std::uint8_t>(CfgIni.ReadInteger(Section, Key, Default) & 0xFF);
}

// The field's present value is the default, passed through LeseByte as a byte. An enumeration with
// values above 255 would not survive this.
template <class E> void LeseEnum(std::string_view Section, std::string_view Key, E& Feld)
{
    Feld = static_cast<E>(LeseByte(Section, Key, static_cast<std::uint8_t>(Feld)));
}

// The colours of [Grafik-Farben] in the order of the file; Benetzt and Undurchl have no key.
struct TFarbKey {
    std::string_view Key;
    // Pointer to a member of TFarbe: the table names the field, and the loops in LeseFarben and
    // SchreibeFarben apply it to the record at hand.
    std::int32_t TFarbe::*Feld;
};
// Reader and writer run over this one table, so key and field cannot drift apart between them.
// Several keys differ from their field's name ("clrBrPkt" is TiefBr, "clrAbsGwSp" is SlLinieS);
// renaming a key would cut off the values in existing files.
constexpr TFarbKey cFarbKeys[] = {
    {"clrHintergrund", &TFarbe::Hintergrund},
    {"clrFadenkreuz", &TFarbe::Fadenkreuz},
    {"clrLnRaster", &TFarbe::GitterLinie},
    {"clrPktRaster", &TFarbe::GitterPkt},
    {"clrGummiLinie", &TFarbe::GummiLinie},
    {"clrBrPkt", &TFarbe::TiefBr},
    {"clrSpPkt", &TFarbe::VLanz},
    {"clrSiSchlitz", &TFarbe::SiSchlitz},
    {"clrDimPkt", &TFarbe::DimPkt},
    {"clrMaxDimPkt", &TFarbe::MaxDimPkt},
    {"clrKPkt", &TFarbe::KPkt},
    {"clrKPktTrenner", &TFarbe::KPktLinie},
    {"clrZPkt", &TFarbe::ZPkt},
    {"clrHlLinie", &TFarbe::HlLinie},
    {"clrGrLinie", &TFarbe::GrLinie},
    {"clrSlLinie", &TFarbe::SlLinieA},
    {"clrBrAbstGr", &TFarbe::DistLinie},
    {"clrAbsGwSp", &TFarbe::SlLinieS},
    {"clrAbsZiel", &TFarbe::AbsZiel},
    {"clrOkG", &TFarbe::OkG},
    {"clrRuGwSp", &TFarbe::RuGwSp},
    {"clrTSt", &TFarbe::TSt},
    {"clrHighLight", &TFarbe::Highlight},
};

// The pen widths of [Grafik-Liniendicken] in the order of the file.
struct TStiftKey {
    std::string_view Key;
    std::int32_t TStift::*Feld;
};
// Shared by LeseStift and SchreibeStift. As with the colours, key and field names differ in
// places, for example "dAbsBemLines" for AbsZiel, so go by the pair and not by the name.
constexpr TStiftKey cStiftKeys[] = {
    {"dGridLines", &TStift::GitterLinie}, {"RadiusGridPunkte", &TStift::GitterPunkt},
    {"dSpLines", &TStift::SpFLinieA},     {"dSpLinesV", &TStift::SpFLinieS},
    {"dHlLines", &TStift::HlLinie},       {"dGrLines", &TStift::GrLinie},
    {"dSlLinesA", &TStift::SlLinieA},     {"dSlLinesV", &TStift::SlLinieS},
    {"dDistLines", &TStift::AbstLinie},   {"dAbsBemLines", &TStift::AbsZiel},
    {"dIsoLines", &TStift::IsoLinie},
};

// Keys added after the sections' original keys: the splash switch, the user's address of the
// title page, the logo width and the footer line. A file without them reads the Init values; the
// writers append them behind every other key of their section.
using TZusatzFeld =
    std::variant<bool TcfgOpt::*, std::int32_t TcfgDruck::*, std::string TAdrRec::*, std::string TUser::*>;
// The type of the member pointer says two things at once: which sub-record the field sits in and
// whether it is read as a switch, an integer or a text.
struct TZusatzKey {
    std::string_view Key;
    TZusatzFeld Feld;
};
// A new key needs only a line here or in cDruckZusatz, as long as its field type is one of those
// in TZusatzFeld. New lines belong at the end, because the writers follow this order.
constexpr TZusatzKey cOptZusatz[] = {{"ZeigeSplash", &TcfgOpt::ZeigeSplash}};
constexpr TZusatzKey cDruckZusatz[] = {
    {"LogoBreite", &TcfgDruck::LogoBreite},
    {"UserName1", &TAdrRec::Name1},
    {"UserName2", &TAdrRec::Name2},
    {"UserStrasse", &TAdrRec::Strasse},
    {"UserOrt", &TAdrRec::Ort},
    {"UserTelefon", &TAdrRec::Telefon},
    {"UserTelefax", &TAdrRec::Telefax},
    {"UserLink1", &TAdrRec::Link1},
    {"AdrZeile", &TUser::AdrZeile},
};

// The field of the record that an added key stands for.
template <class F> void MitZusatzFeld(TCfgRec& Rec, const TZusatzFeld& Feld, F f)
{
    // The pointer's class picks the part of Rec: a std::string of TAdrRec goes to User.Adresse, a
    // std::string of TUser to User itself. The last branch takes whatever is left, so a further
    // alternative in TZusatzFeld needs its own branch before it.
    std::visit(
        [&](auto m) {
            using M = decltype(m);
            // The test has to be made at compile time: applying a pointer to the wrong sub-record
            // would not compile, and if constexpr drops the branches that do not fit.
            if constexpr (std::is_same_v<M, bool TcfgOpt::*>)
                f(Rec.Opt.*m);
            else if constexpr (std::is_same_v<M, std::int32_t TcfgDruck::*>)
                f(Rec.Druck.*m);
            else if constexpr (std::is_same_v<M, std::string TAdrRec::*>)
                f(Rec.User.Adresse.*m);
            else
                f(Rec.User.*m);
        },
        Feld);
}

// MitZusatzFeld hands the lambda a reference into Rec, and the type of that reference selects the
// read call. The present value is the default, so files without these keys keep what the record
// held before.
template <std::size_t N> void LeseZusatz(std::string_view S, const TZusatzKey (&t)[N], TCfgRec& Rec)
{
    for (const TZusatzKey& k : t)
        MitZusatzFeld(Rec, k.Feld, [&](auto& x) {
            using X = std::remove_reference_t<decltype(x)>;
            if constexpr (std::is_same_v<X, bool>)
                x = CfgIni.ReadBool(S, k.Key, x);
            else if constexpr (std::is_same_v<X, std::int32_t>)
                x = CfgIni.ReadInteger(S, k.Key, x);
            else
                x = CfgIni.ReadString(S, k.Key, x);
        });
}

template <std::size_t N> void SchreibeZusatz(std::string_view S, const TZusatzKey (&t)[N], const TCfgRec& Rec)
{
    // MitZusatzFeld wants a record it may change, while Rec is const here. The copy lets the same
    // helper serve both directions; it is only read from.
    TCfgRec c = Rec;
    for (const TZusatzKey& k : t)
        MitZusatzFeld(c, k.Feld, [&](auto& x) {
            using X = std::remove_reference_t<decltype(x)>;
            if constexpr (std::is_same_v<X, bool>)
                CfgIni.WriteBool(S, k.Key, x);
            else if constexpr (std::is_same_v<X, std::int32_t>)
                CfgIni.WriteInteger(S, k.Key, x);
            else
                CfgIni.WriteString(S, k.Key, x);
        });
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Value readers and the version
// ---------------------------------------------------------------------------------------------

double IniLeseZahl(std::string_view Section, std::string_view Key)
{
    try {
        // cUndef stands for both cases, no value and a bad value. Unlike LeseZahl, this function
        // has no error list, so a bad number shows up in the log but does not turn the result of
        // LadeCfgAusIni into 0.
        return IniLeseZahlDef(Section, Key, cUndef);
    }
    catch (EIniZahlFehler& e) {
        e.Ergaenze(Section, CfgIni.FileName());
        LogFehler(e.Ursache());
        return cUndef;
    }
}

double IniLeseZahlDef(std::string_view Section, std::string_view Key, double Default)
{
    // Read as text and not with ReadFloat, so that a missing value and a wrong one can be told
    // apart: the first gives Default, the second throws EIniZahlFehler.
    std::string Text = CfgIni.ReadString(Section, Key, "");
    if (Text.empty()) return Default;
    // Has to come before the conversion, so that a decimal comma is accepted: "0,35" gives 0.35.
    FixDecSep(Text);
    double v = 0;
    // The isfinite test also turns away texts that convert to infinity or not-a-number, so callers
    // get a finite number, their own Default or the exception.
    if (!TryStrToFloat(Text, v) || !std::isfinite(v))
        throw EIniZahlFehler(Key, Text, "\"" + Text + "\" ist kein gültiger Gleitkommawert");
    return v;
}

std::int32_t IniLeseFarbe(std::string_view Key, std::int32_t Default)
{
    return CfgIni.ReadInteger(cIniSecFarben, Key, Default);
}

// A file without a version entry counts as version 0. LadeCfgAusIni compares the number with
// cIniVersion to decide about the clean-up of old keys.
void LeseIniVersion(std::int32_t& Ver)
{
    Ver = CfgIni.ReadInteger(cIniSecVersion, "iniVer", 0);
}

void SchreibeIniVersion(std::int32_t Ver)
{
    CfgIni.WriteInteger(cIniSecVersion, "iniVer", Ver);
}

// ---------------------------------------------------------------------------------------------
// [Optionen]
// ---------------------------------------------------------------------------------------------

void LeseCfgOpt(TCfgRec& Rec, TIniFehler*)
{
    const auto S = cIniSecOptionen;
    TcfgOpt& o = Rec.Opt;
    // Each field is its own default, so the record has to be initialised before this call;
    // otherwise missing keys would leave whatever was in it.
    o.Abt = CfgIni.ReadString(S, "Abt", o.Abt);
    o.PrjNr = CfgIni.ReadString(S, "PrjNr", o.PrjNr);
    o.Nutzer = CfgIni.ReadString(S, "Nutzer", o.Nutzer);
    o.FnHist = CfgIni.ReadInteger(S, "FnHist", o.FnHist);
    o.usePrjDir = CfgIni.ReadBool(S, "prjDirStd", o.usePrjDir);
    o.LadeLetztes = CfgIni.ReadBool(S, "LadeLetztes", o.LadeLetztes);
    // Without the key "Ablage" the directory stays as LadeCfgBeimStart set it from PrjDirVorgabe,
    // because that assignment is made before the file is read.
    o.PrjDir = CfgIni.ReadString(S, "Ablage", o.PrjDir);
    o.MemoFntSize = CfgIni.ReadInteger(S, "MemoFntSize", o.MemoFntSize);
    LeseZusatz(S, cOptZusatz, Rec);
}

// Keys must match LeseCfgOpt letter for letter, also where they differ from the field: usePrjDir
// is stored as "prjDirStd" and PrjDir as "Ablage".
void SchreibeCfgOpt(const TCfgRec& Rec)
{
    const auto S = cIniSecOptionen;
    const TcfgOpt& o = Rec.Opt;
    CfgIni.WriteString(S, "Abt", o.Abt);
    CfgIni.WriteString(S, "PrjNr", o.PrjNr);
    CfgIni.WriteString(S, "Nutzer", o.Nutzer);
    CfgIni.WriteInteger(S, "FnHist", o.FnHist);
    CfgIni.WriteBool(S, "prjDirStd", o.usePrjDir);
    CfgIni.WriteBool(S, "LadeLetztes", o.LadeLetztes);
    CfgIni.WriteString(S, "Ablage", o.PrjDir);
    CfgIni.WriteInteger(S, "MemoFntSize", o.MemoFntSize);
    SchreibeZusatz(S, cOptZusatz, Rec);
}

// ---------------------------------------------------------------------------------------------
// [Projekte]
// ---------------------------------------------------------------------------------------------

void LeseCfgPrj(TCfgRec& Rec, TIniFehler*)
{
    const auto S = cIniSecProjekte;
    TcfgPrj& p = Rec.Prj;
    // The byte fields go through LeseByte, so an integer outside 0 to 255 is cut to its low 8 bits
    // before it reaches the record.
    p.BrTGwT = LeseByte(S, "BrTGwT", p.BrTGwT);
    p.mitNN = CfgIni.ReadBool(S, "NN", p.mitNN);
    LeseEnum(S, "NNArt", p.NNArt);
    p.mitEE = CfgIni.ReadBool(S, "EE", p.mitEE);
    p.qStd = CfgIni.ReadBool(S, "qStd", p.qStd);
    p.BrzAuto = CfgIni.ReadBool(S, "BrZAuto", p.BrzAuto);
    p.RwArt = LeseByte(S, "RwArt", p.RwArt);
    p.mitWeber = CfgIni.ReadBool(S, "mitWeber", p.mitWeber);
    p.mitWeyrauch = CfgIni.ReadBool(S, "mitWeyrauch", p.mitWeyrauch);
    p.ErsRArt = LeseByte(S, "ErsRArt", p.ErsRArt);
}

// Bytes and the enumeration NNArt are written as plain integers, the form that LeseByte and
// LeseEnum expect.
void SchreibeCfgPrj(const TCfgRec& Rec)
{
    const auto S = cIniSecProjekte;
    const TcfgPrj& p = Rec.Prj;
    CfgIni.WriteInteger(S, "BrTGwT", p.BrTGwT);
    CfgIni.WriteBool(S, "NN", p.mitNN);
    CfgIni.WriteInteger(S, "NNArt", p.NNArt);
    CfgIni.WriteBool(S, "EE", p.mitEE);
    CfgIni.WriteBool(S, "qStd", p.qStd);
    CfgIni.WriteBool(S, "BrZAuto", p.BrzAuto);
    CfgIni.WriteInteger(S, "RwArt", p.RwArt);
    CfgIni.WriteBool(S, "mitWeber", p.mitWeber);
    CfgIni.WriteBool(S, "mitWeyrauch", p.mitWeyrauch);
    CfgIni.WriteInteger(S, "ErsRArt", p.ErsRArt);
}

// ---------------------------------------------------------------------------------------------
// [Druck]
// ---------------------------------------------------------------------------------------------

void LeseCfgDruck(TCfgRec& Rec, TIniFehler* Fehler)
{
    const auto S = cIniSecDruck;
    TcfgDruck& d = Rec.Druck;
    d.printFN = CfgIni.ReadBool(S, "Dokument", d.printFN);
    d.InFarbe = CfgIni.ReadBool(S, "InFarbe", d.InFarbe);
    d.printTime = CfgIni.ReadBool(S, "Zeitstempel", d.printTime);
    d.Zeilenabst = CfgIni.ReadFloat(S, "Zeilenabstand", d.Zeilenabst);
    // Only single and one-and-a-half line spacing exist.
    if (d.Zeilenabst != 1.0 && d.Zeilenabst != 1.5) d.Zeilenabst = 1.0;
    // Unlike the other keys here, the logo does not fall back on the value already in the record:
    // without an entry it is reset.
    d.Logo = CfgIni.ReadString(S, "Logo", "");
    d.mitTitelBlatt = CfgIni.ReadBool(S, "Titelblatt", d.mitTitelBlatt);
    LeseFont(S, "PrintFont", d.PrintFontName, d.PrintFontStyle, d.PrintFontSize, d.PrintFontColor, Fehler);
    // Besides Rec.Druck this also fills Rec.User, namely the address for the title page and the
    // footer line, since those keys live in this section too.
    LeseZusatz(S, cDruckZusatz, Rec);
}

// The section carries fields of two sub-records: Rec.Druck directly, and Rec.User by way of
// cDruckZusatz at the end.
void SchreibeCfgDruck(const TCfgRec& Rec)
{
    const auto S = cIniSecDruck;
    const TcfgDruck& d = Rec.Druck;
    CfgIni.WriteBool(S, "Dokument", d.printFN);
    CfgIni.WriteBool(S, "InFarbe", d.InFarbe);
    CfgIni.WriteBool(S, "Zeitstempel", d.printTime);
    CfgIni.WriteFloat(S, "Zeilenabstand", d.Zeilenabst);
    CfgIni.WriteString(S, "Logo", d.Logo);
    CfgIni.WriteBool(S, "Titelblatt", d.mitTitelBlatt);
    CfgIni.WriteBool(S, "debug", false);
    SchreibeFont(S, "PrintFont", d.PrintFontName, d.PrintFontStyle, d.PrintFontSize, d.PrintFontColor);
    SchreibeZusatz(S, cDruckZusatz, Rec);
}

// ---------------------------------------------------------------------------------------------
// [Konstanten]
// ---------------------------------------------------------------------------------------------

void LeseCfgKonst(TCfgRec& Rec, TIniFehler* Fehler)
{
    const auto S = cIniSecKonstanten;
    TcfgKonst& k = Rec.Konst;
    // The numbers go through LeseZahl, so a bad one leaves its own field as it was, is added to
    // Fehler and the reading goes on with the next key.
    LeseZahl(S, "cLeP", k.cLeerP, Fehler);
    k.zuALeP_NurFrei = CfgIni.ReadBool(S, "cLePFrei", k.zuALeP_NurFrei);
    k.zuALeP_NurTB = CfgIni.ReadBool(S, "cLePTB", k.zuALeP_NurTB);
    // The key names follow the file and not the record: "cRuGwSp" fills cTSp and, further down,
    // "cRwVLanz" fills cRwSpF.
    LeseZahl(S, "cRuGwSp", k.cTSp, Fehler);
    LeseZahl(S, "cpFrei", k.cpFrei, Fehler);
    LeseZahl(S, "cpGesp", k.cpGesp, Fehler);
    // Older versions kept the sEB factor as "cSebfrei" (and an unused "cSebGesp").
    if (CfgIni.ValueExists(S, "cSebfrei")) {
        LeseZahl(S, "cSebfrei", k.cSeb, Fehler);
        CfgIni.DeleteKey(S, "cSebfrei");
        CfgIni.DeleteKey(S, "cSebGesp");
    }
    else {
        LeseZahl(S, "cSeb", k.cSeb, Fehler);
    }
    LeseZahl(S, "cRwTBr", k.cRwTBr, Fehler);
    LeseZahl(S, "cRwVLanz", k.cRwSpF, Fehler);
    LeseZahl(S, "cRwSiSchl", k.cRwSiSchl, Fehler);
    LeseZahl(S, "cSiMinLen", k.cSiMinLen, Fehler);
    LeseZahl(S, "tMinRwFrei", k.tMinRwFrei, Fehler);
    LeseZahl(S, "tMinRwGesp", k.tMinRwGesp, Fehler);
    LeseZahl(S, "cSohle", k.cSohle, Fehler);
    // Read with IniLeseZahl and not LeseZahl, because "undefined" is a valid state of this field:
    // an entry without a number gives cUndef and not the value the record had before.
    k.cOkG = IniLeseZahl(S, "cOkG");
}

void SchreibeCfgKonst(const TCfgRec& Rec)
{
    const auto S = cIniSecKonstanten;
    const TcfgKonst& k = Rec.Konst;
    CfgIni.WriteFloat(S, "cLeP", k.cLeerP);
    CfgIni.WriteBool(S, "cLePFrei", k.zuALeP_NurFrei);
    CfgIni.WriteBool(S, "cLePTB", k.zuALeP_NurTB);
    CfgIni.WriteFloat(S, "cRuGwSp", k.cTSp);
    CfgIni.WriteFloat(S, "cpFrei", k.cpFrei);
    CfgIni.WriteFloat(S, "cpGesp", k.cpGesp);
    CfgIni.WriteFloat(S, "cSeb", k.cSeb);
    CfgIni.WriteFloat(S, "cRwTBr", k.cRwTBr);
    CfgIni.WriteFloat(S, "cRwVLanz", k.cRwSpF);
    CfgIni.WriteFloat(S, "cRwSiSchl", k.cRwSiSchl);
    CfgIni.WriteFloat(S, "cSiMinLen", k.cSiMinLen);
    CfgIni.WriteFloat(S, "tMinRwFrei", k.tMinRwFrei);
    CfgIni.WriteFloat(S, "tMinRwGesp", k.tMinRwGesp);
    CfgIni.WriteFloat(S, "cSohle", k.cSohle);
    // cUndef is a marker and no measurement, so it must not land in the file as a number. It is
    // stored as a text without a number, which IniLeseZahl turns back into cUndef at the next
    // load.
    if (istBad(k.cOkG))
        CfgIni.WriteString(S, "cOkG", "");
    else
        CfgIni.WriteFloat(S, "cOkG", k.cOkG);
}

// ---------------------------------------------------------------------------------------------
// [Grafik-Allgemein]
// ---------------------------------------------------------------------------------------------

void LeseGrfAllg(TCfgRec& Rec, TIniFehler* Fehler)
{
    const auto S = cIniSecGrfAllg;
    TGrfAllg& g = Rec.GrfAllg;
    // Both fonts are read independently: if one description is faulty, only that font keeps its
    // old values.
    LeseFont(S, "UserFont", g.UserFontName, g.UserFontStyle, g.UserFontSize, g.UserFontColor, Fehler);
    LeseFont(S, "SysFont", g.SysFontName, g.SysFontStyle, g.SysFontSize, g.SysFontColor, Fehler);
    g.mitTon = CfgIni.ReadBool(S, "TonAn", g.mitTon);
    LeseEnum(S, "Kartenstil", g.KartenStil);
    g.MarkhAbs = CfgIni.ReadBool(S, "MarkierehAbs", g.MarkhAbs);
    LeseEnum(S, "Legende", g.IsoLinienTxt);
    g.RelativKoo = CfgIni.ReadBool(S, "RelativKoo", g.RelativKoo);
    g.ObjInspAutoSave = CfgIni.ReadBool(S, "ObjInspAutoSave", g.ObjInspAutoSave);
    // The keys count from 1, the array from 0: "RasterArr1" belongs to RasterArr[0].
    g.RasterArr[0] = CfgIni.ReadInteger(S, "RasterArr1", g.RasterArr[0]);
    g.RasterArr[1] = CfgIni.ReadInteger(S, "RasterArr2", g.RasterArr[1]);
    g.RasterArr[2] = CfgIni.ReadInteger(S, "RasterArr3", g.RasterArr[2]);
    g.RasterId = CfgIni.ReadInteger(S, "RasterId", g.RasterId);
    g.Fangradius = CfgIni.ReadInteger(S, "Fangradius", g.Fangradius);
    // Stored under "ZoomOut" but held in ZoomFaktor. This and the next two are real numbers and go
    // through LeseZahl, so faults in them reach the error list.
    LeseZahl(S, "ZoomOut", g.ZoomFaktor, Fehler);
    LeseZahl(S, "minDPDist", g.minDPDist, Fehler);
    LeseZahl(S, "dBrGr", g.dBrGr, Fehler);
    g.dxGridLines = CfgIni.ReadInteger(S, "dxGridLinien", g.dxGridLines);
    g.dyGridLines = CfgIni.ReadInteger(S, "dyGridLinien", g.dyGridLines);
}

// Mirrors LeseGrfAllg key by key, including the shift between "RasterArr1" to "RasterArr3" and the
// indices 0 to 2.
void SchreibeGrfAllg(const TCfgRec& Rec)
{
    const auto S = cIniSecGrfAllg;
    const TGrfAllg& g = Rec.GrfAllg;
    SchreibeFont(S, "UserFont", g.UserFontName, g.UserFontStyle, g.UserFontSize, g.UserFontColor);
    SchreibeFont(S, "SysFont", g.SysFontName, g.SysFontStyle, g.SysFontSize, g.SysFontColor);
    CfgIni.WriteBool(S, "TonAn", g.mitTon);
    CfgIni.WriteInteger(S, "Kartenstil", g.KartenStil);
    CfgIni.WriteBool(S, "MarkierehAbs", g.MarkhAbs);
    CfgIni.WriteInteger(S, "Legende", g.IsoLinienTxt);
    CfgIni.WriteBool(S, "RelativKoo", g.RelativKoo);
    CfgIni.WriteBool(S, "ObjInspAutoSave", g.ObjInspAutoSave);
    CfgIni.WriteInteger(S, "RasterArr1", g.RasterArr[0]);
    CfgIni.WriteInteger(S, "RasterArr2", g.RasterArr[1]);
    CfgIni.WriteInteger(S, "RasterArr3", g.RasterArr[2]);
    CfgIni.WriteInteger(S, "RasterId", g.RasterId);
    CfgIni.WriteInteger(S, "Fangradius", g.Fangradius);
    CfgIni.WriteFloat(S, "ZoomOut", g.ZoomFaktor);
    CfgIni.WriteFloat(S, "minDPDist", g.minDPDist);
    CfgIni.WriteFloat(S, "dBrGr", g.dBrGr);
    CfgIni.WriteInteger(S, "dxGridLinien", g.dxGridLines);
    CfgIni.WriteInteger(S, "dyGridLinien", g.dyGridLines);
}

// ---------------------------------------------------------------------------------------------
// [Grafik-Farben], [Grafik-Liniendicken]
// ---------------------------------------------------------------------------------------------

void LeseFarben(TCfgRec& Rec, TIniFehler*)
{
    // A colour without a key keeps its present value. Fields that are missing from cFarbKeys are
    // neither read nor written and so stay as the caller set them.
    for (const TFarbKey& f : cFarbKeys)
        Rec.Farben.*f.Feld = IniLeseFarbe(f.Key, Rec.Farben.*f.Feld);
}

void SchreibeFarben(const TCfgRec& Rec)
{
    for (const TFarbKey& f : cFarbKeys)
        CfgIni.WriteInteger(cIniSecFarben, f.Key, Rec.Farben.*f.Feld);
}

void LeseStift(TCfgRec& Rec, TIniFehler*)
{
    for (const TStiftKey& s : cStiftKeys)
        Rec.Stift.*s.Feld = CfgIni.ReadInteger(cIniSecStift, s.Key, Rec.Stift.*s.Feld);
}

// Writes in table order, so the order of cStiftKeys is also the order of the keys in a newly made
// section.
void SchreibeStift(const TCfgRec& Rec)
{
    for (const TStiftKey& s : cStiftKeys)
        CfgIni.WriteInteger(cIniSecStift, s.Key, Rec.Stift.*s.Feld);
}

// ---------------------------------------------------------------------------------------------
// Clean-up of older files
// ---------------------------------------------------------------------------------------------

void EntferneAlteIniEintraege()
{
    // Changes CfgIni in memory only; the entries leave the disk with the next UpdateFile. Running
    // it again does no harm, as what is already gone is passed over.
    for (std::string_view s : {"Allgemein", "Grafik-Fenster", "Position"})
        if (CfgIni.SectionExists(s)) CfgIni.EraseSection(s);

    struct TAlt {
        std::string_view Section;
        std::initializer_list<std::string_view> Keys;
    };
    // The window bounds of old versions go as a group, when "Left" is there.
    if (CfgIni.ValueExists(cIniSecOptionen, "Left"))
        for (std::string_view k : {"Left", "Top", "Width", "Height"})
            CfgIni.DeleteKey(cIniSecOptionen, k);
    // The section is part of the rule: "Logo" is removed from the options, while the key of the
    // same name in the print section is in use and must stay. Before a key is given a new use,
    // check that it is not listed here, or loading an older file would drop it.
    const TAlt alt[] = {
        {cIniSecOptionen, {"Logo", "OeffnePrjDir", "Report"}},
        {cIniSecProjekte, {"WeyMitWb"}},
        {"Sprachen-Optionen", {"debug", "debugChr", "de_editieren"}},
        {cIniSecDruck, {"Papier", "Zeilenhoehe"}},
        {cIniSecKonstanten,
         {"cBrWiVd", "cBrWiGr", "cFakBrD", "cTemp", "cdzGwSp", "cTheta", "cRwSi", "cSpFKorr"}},
        {cIniSecStift, {"dGrid", "dSlLines"}},
    };
    for (const TAlt& a : alt)
        for (std::string_view k : a.Keys)
            if (CfgIni.ValueExists(a.Section, k)) CfgIni.DeleteKey(a.Section, k);
}

// ---------------------------------------------------------------------------------------------
// Loading and saving
// ---------------------------------------------------------------------------------------------

int LadeCfgAusIni(TCfgRec& Rec, const TIniMeldung& Melde)
{
    std::error_code ec;
    // Returns -1 when there is no regular file, before Rec is touched. The overload with ec does
    // not throw: a path that cannot be examined counts as missing too.
    if (!std::filesystem::is_regular_file(CfgIni.FileName(), ec)) return -1;

    TIniFehler Fehler;
    // A load error does not end the function. The sections are still read, as far as CfgIni holds
    // them, but the result will be 0.
    if (!CfgIni.LoadError().empty()) Fehler.push_back(CfgIni.LoadError());

    std::int32_t Ver = 0;
    LeseIniVersion(Ver);
    LeseCfgOpt(Rec, &Fehler);
    LeseCfgPrj(Rec, &Fehler);
    LeseCfgDruck(Rec, &Fehler);
    // The user part has no section.
    LeseCfgKonst(Rec, &Fehler);
    LeseGrfAllg(Rec, &Fehler);
    LeseFarben(Rec, &Fehler);
    LeseStift(Rec, &Fehler);
    // Comes after the readers, so they see the file as it was stored. The version itself is not
    // raised here but in SpeichereCfgInIni, so an old file is cleaned up at each load until it has
    // been saved once.
    if (Ver < cIniVersion) EntferneAlteIniEintraege();

    // 1 means that no fault was noted. 0 means at least one: Rec is still usable, with the
    // previous values in the fields concerned, and the user gets a single message however many
    // keys were faulty.
    if (Fehler.empty()) return 1;
    if (Melde) Melde(IniFehlerText(CfgIni.FileName()));
    return 0;
}

// Writes the settings sections into memory, then the whole file in one UpdateFile. The catalogue
// sections are not touched, so lists stored earlier in CfgIni go to disk along with the settings.
// The version written marks the file as current, which makes LadeCfgAusIni skip the clean-up next
// time.
bool SpeichereCfgInIni(const TCfgRec& Rec, const TIniMeldung& Melde)
{
    SchreibeIniVersion(cIniVersion);
    SchreibeCfgOpt(Rec);
    SchreibeCfgPrj(Rec);
    SchreibeCfgDruck(Rec);
    // The user part has no section.
    SchreibeCfgKonst(Rec);
    SchreibeGrfAllg(Rec);
    SchreibeFarben(Rec);
    SchreibeStift(Rec);
    if (CfgIni.UpdateFile()) return true;
    MeldeSpeicherFehler(Melde);
    return false;
}

// Puts the starting catalogues into CfgIni; the caller has to follow with UpdateFile. Entries
// already stored under the same numbers would be replaced, so this is meant for a file just
// created.
void SchreibeIniVorgaben()
{
    // Type code | outer diameter | inner diameter | filter length | description, with the decimal
    // comma whatever the locale (the catalogue's reader takes either separator).
    const std::string_view brunnen[] = {
        "1|0,6|0,3||Tiefbrunnen",
        "1|0,7|0,35||Tiefbrunnen",
        "2|1|0,5||Vakuumtiefbrunnen",
        "3|0,15|0,07|1|Spülfilter 15/7 - 1 m",
        "3|0,15|0,07||Spülfilter 15/7 OTO-Filter.",
        "4|0,3|||Sickerschlitz",
    };
    // Description | short name | k in m/s.
    const std::string_view kWerte[] = {
        "stark schluffiger Feinsand|fSu4|1E-5",
        "schwach schluffiger Feinsand|fSu2|3E-5",
        "Feinsand|fS|5E-5",
        "feinsandiger Mittelsand|mSfs|0,0001",
        "Mittelsand|mS|0,0003",
        "mittelsandiger Grobsand|gSms|0,0006",
        "Grobsand|gS|0,0009",
        "sandiger Kies|Gs|0,001",
        "Feinkies|fG|0,003",
        "Grobkies|gG|0,005",
    };
    // Five bars make six fields, in the order ParseAdresse assigns them: two name lines, street,
    // town, telephone, fax. The doubled bar leaves the second name empty and the bar at the end
    // leaves the fax empty.
    const std::string_view adressen[] = {
        "Ihr Kunde||Kundenstraße 1|12345 Kundenort|01234 / 1234-12|",
        "Ihr Bauherr||Bauherrenstraße 1|12345 Bauherrenort|09876 / 4321 - 21|",
    };
    auto schreibe = [](std::string_view Section, const auto& Werte) {
        // Numbering starts at 0 for each section. LeseAdressen depends on that, because it looks
        // for "0", "1" and so on; LeseKWerte takes any key.
        int i = 0;
        for (std::string_view w : Werte)
            CfgIni.WriteString(Section, std::to_string(i++), w);
    };
    schreibe(cIniSecBrunnen, brunnen);
    schreibe(cIniSecKWerte, kWerte);
    schreibe(cIniSecAdressen, adressen);
}

int LadeCfgBeimStart(TCfgRec& Rec, const std::string& PrjDirVorgabe, const TIniMeldung& Melde)
{
    // The order matters: Init would wipe the project directory, and the file has to come last,
    // because its readers use the values set here as defaults.
    Rec.Init();
    Rec.Opt.PrjDir = PrjDirVorgabe;
    const int r = LadeCfgAusIni(Rec, Melde);
    // Only a missing file goes on to the part below. A faulty one (0) is left on disk as it is, so
    // the user's entries are not overwritten with defaults at the start.
    if (r != -1) return r;

    const std::string FN = CfgIni.FileName();
    if (Melde) Melde(IniFehlerText(FN));
    std::error_code ec;
    const std::filesystem::path Ordner = std::filesystem::path(FN).parent_path();
    // The result in ec is not looked at: if the folder cannot be made, the save that follows fails
    // and reports it. A bare file name has no parent path and needs no folder.
    if (!Ordner.empty()) std::filesystem::create_directories(Ordner, ec);
    // The catalogues are added only once the settings have reached the disk; if that failed, the
    // user has had the message already and a second attempt is spared.
    if (SpeichereCfgInIni(Rec, Melde)) {
        SchreibeIniVorgaben();
        // The catalogues go to disk at once, so that a later crash cannot leave a file without them.
        if (!CfgIni.UpdateFile()) MeldeSpeicherFehler(Melde);
    }
    // Still -1, even when a new file has just been written, so the caller can tell a first start
    // from a normal load.
    return r;
}

// ---------------------------------------------------------------------------------------------
// [k-Werte] and [Adressen]
// ---------------------------------------------------------------------------------------------

namespace {

// A "|" typed into a text is stored as "¦", so the entry keeps its fields.
std::string OhneTrenner(std::string_view s)
{
    // One way only: the readers do not turn "¦" back into "|". "a|b" is shown as "a¦b" after the
    // next load.
    std::string r(s);
    ReplaceAll(r, "|", "¦");
    return r;
}

// b is not touched until count and number have been checked, so a false result leaves it as it
// was. "Mittelsand|mS|0,0003" gives the description, the short name and 0.0003; a text with two or
// four fields is turned away.
bool ParseKWert(std::string_view Wert, TBodenRec& b)
{
    const std::vector<std::string> t = SplitStr(Wert, U'|');
    if (t.size() != 3) return false;
    std::string k = t[2];
    FixDecSep(k);
    double v = 0;
    if (!TryStrToFloat(k, v) || !std::isfinite(v)) return false;
    b.Init();
    b.Beschr = t[0];
    b.KrzBez = t[1];
    b.DinK = v;
    return true;
}

bool ParseAdresse(std::string_view Wert, TAdrRec& a)
{
    a.Init();
    // An empty value is a valid, empty address and not a fault, so it shows up in the list as an
    // entry without text.
    if (Wert.empty()) return true;
    const std::vector<std::string> t = SplitStr(Wert, U'|');
    // Between two and six fields are accepted. The fields a short entry lacks keep the state from
    // Init. A text without any bar is refused, and SchreibeAdressen then carries it over
    // unchanged.
    if (t.size() < 2 || t.size() > 6) return false;
    std::string* Felder[] = {&a.Name1, &a.Name2, &a.Strasse, &a.Ort, &a.Telefon, &a.Telefax};
    for (std::size_t i = 0; i < t.size(); ++i)
        *Felder[i] = t[i];
    return true;
}

// A value of a list section that the list read from it cannot hold: under a key the reader looks at
// but cannot take apart (Gelesen true), or under a key the reader never looks at.
struct TUnlesbar {
    std::string Key, Wert;
    bool Gelesen;
};

// The values of Section that the list read from it cannot hold: values that Parse cannot take apart,
// and values under keys that the reader never looks at (Gelesen false), which are kept unless they
// are empty. Lines without "=" are no entries.
template <class TRec, class TParse, class TGelesen>
std::vector<TUnlesbar> UnlesbareWerte(std::string_view Section, TParse Parse, TGelesen Gelesen)
{
    std::vector<TUnlesbar> r;
    for (const std::string& key : CfgIni.ReadSection(Section)) {
        std::string Wert = CfgIni.ReadString(Section, key, "");
        TRec rec;
        // The key decides which test applies. Under a key the reader visits, only the parse result
        // counts, so an empty text that Parse refuses is carried over as well; under another key
        // the content is not judged, just whether there is any.
        const bool gelesen = Gelesen(key);
        if (gelesen ? !Parse(Wert, rec) : !Wert.empty()) r.push_back({key, std::move(Wert), gelesen});
    }
    return r;
}

// Erases Section and writes the entries under the numbers 0, 1, ..., then the values that could not
// be read: those of keys the reader never looks at stay under their own key (numbered they would
// turn into entries), unless that key is a number the reader will look at next time; the others
// follow the entries.
void SchreibeListe(std::string_view Section, const std::vector<std::string>& Werte,
                   const std::vector<TUnlesbar>& Unlesbar)
{
    // From here on the old section is gone from memory, so Werte and Unlesbar must have been
    // gathered before the call.
    CfgIni.EraseSection(Section);
    // The number of lines the section will have afterwards. That is the bound LeseAdressen uses
    // next time, so it decides which kept keys would come into its reach.
    const std::size_t zeilen = Werte.size() + Unlesbar.size();
    // Suppose "7" was kept as a key not read. With 2 entries the section gets 3 lines, 7 is out of
    // reach and the key stays. With 8 entries it gets 9 lines, "7" is taken by an entry, and the
    // value moves to "8". The comparison with to_string leaves keys such as "07" alone, since the
    // reader would not look for them.
    auto gelesenBeiZeilen = [zeilen](const std::string& key) {
        std::int32_t i = 0;
        return TryStrToInt(key, i) && i >= 0 && static_cast<std::size_t>(i) < zeilen &&
               key == std::to_string(i);
    };
    int i = 0;
    for (const std::string& w : Werte)
        CfgIni.WriteString(Section, std::to_string(i++), w);
    for (const TUnlesbar& u : Unlesbar)
        if (u.Gelesen || gelesenBeiZeilen(u.Key)) CfgIni.WriteString(Section, std::to_string(i++), u.Wert);
    // The conditions of the last two loops are exact opposites, so each kept value is written
    // once. The numbers given out above stay below zeilen and the keys left here are not numbers
    // in that range, so they overwrite nothing.
    for (const TUnlesbar& u : Unlesbar)
        if (!u.Gelesen && !gelesenBeiZeilen(u.Key)) CfgIni.WriteString(Section, u.Key, u.Wert);
}

} // namespace

// Goes by the keys present, in the order ReadSection gives them, whatever they are called. Values
// that cannot be taken apart are left out of the list, but SchreibeKWerte finds them again in the
// section and keeps them.
void LeseKWerte(TkArr& Liste)
{
    Liste.clear();
    for (const std::string& key : CfgIni.ReadSection(cIniSecKWerte)) {
        TBodenRec b;
        if (ParseKWert(CfgIni.ReadString(cIniSecKWerte, key, ""), b)) Liste.push_back(b);
    }
}

bool SchreibeKWerte(const TkArr& Liste)
{
    // Has to be done before SchreibeListe erases the section. The lambda says true for each key
    // because LeseKWerte looks at all of them. Readable values are not collected here, so an entry
    // taken out of Liste really disappears.
    const auto Unlesbar =
        UnlesbareWerte<TBodenRec>(cIniSecKWerte, ParseKWert, [](const std::string&) { return true; });
    std::vector<std::string> Werte;
    // Same field order as in ParseKWert. Only the two texts need OhneTrenner; the number cannot
    // contain a bar.
    for (const TBodenRec& b : Liste)
        Werte.push_back(OhneTrenner(b.Beschr.str()) + '|' + OhneTrenner(b.KrzBez.str()) + '|' +
                        FloatToStr(b.DinK));
    SchreibeListe(cIniSecKWerte, Werte, Unlesbar);
    return true;
}

void LeseAdressen(TAdrArr& Liste)
{
    Liste.clear();
    // The number of lines is the bound for the search. With the keys "0", "1" and "x" it is 3, so
    // "0", "1" and "2" are tried, and "2" is passed over because it does not exist.
    const std::size_t n = CfgIni.ReadSectionValues(cIniSecAdressen).size();
    for (std::size_t i = 0; i < n; ++i) {
        // A number without a key is no address (lines under other keys count, but hold none).
        const std::string key = std::to_string(i);
        if (!CfgIni.ValueExists(cIniSecAdressen, key)) continue;
        TAdrRec a;
        // Skipped entries leave no gap in Liste, so an address's position can be lower than the
        // number of its key.
        if (ParseAdresse(CfgIni.ReadString(cIniSecAdressen, key, ""), a)) Liste.push_back(a);
    }
}

bool SchreibeAdressen(const TAdrArr& Liste)
{
    // LeseAdressen looks only at the keys "0" to the number of lines - 1 (a section with the keys
    // "0" and "5" gives two addresses, the second empty); the value under "5" is kept.
    const std::size_t n = CfgIni.ReadSectionValues(cIniSecAdressen).size();
    // Must accept exactly the keys that the loop in LeseAdressen visits; change both together. n
    // is taken from the section before it is rewritten. The text comparison keeps out other
    // spellings: "01" is the number 1, but the reader asks for "1".
    const auto Gelesen = [n](const std::string& key) {
        std::int32_t i = 0;
        return TryStrToInt(key, i) && i >= 0 && static_cast<std::size_t>(i) < n && key == std::to_string(i);
    };
    const auto Unlesbar = UnlesbareWerte<TAdrRec>(cIniSecAdressen, ParseAdresse, Gelesen);
    std::vector<std::string> Werte;
    // All six fields are written even when empty, so ParseAdresse finds each one in its place.
    // OhneTrenner is needed for every field, since an extra bar would shift the following ones or
    // push the count above six.
    for (const TAdrRec& a : Liste)
        Werte.push_back(OhneTrenner(a.Name1) + '|' + OhneTrenner(a.Name2) + '|' + OhneTrenner(a.Strasse) +
                        '|' + OhneTrenner(a.Ort) + '|' + OhneTrenner(a.Telefon) + '|' +
                        OhneTrenner(a.Telefax));
    SchreibeListe(cIniSecAdressen, Werte, Unlesbar);
    return true;
}
