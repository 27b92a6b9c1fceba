// Change tests of the input dialogs: tolerances per field (just inside, just outside), exact
// fields, ignored fields, the field-by-field identity MemUngleich and the settings comparisons.
#include "dnTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double U = cUndef;

// One float field with its tolerance. Starting from two equal records in which every float of
// the table holds a value, the field is moved by 0.9 and 1.1 times its tolerance, and set
// undefined on one side.
template <class T> struct TolFeld {
    const char* Name;
    // A pointer to member lets one loop read and write the same field in any copy of the record.
    double T::*Feld;
    // Absolute, in the unit of the field, and not relative to its value.
    double Tol;
};

// Every check works on a fresh copy of basis in which a single field differs, so a result can be
// put down to that field. The comparison comes in as a plain function pointer, which lets the same
// steps serve each record type. A failed ASSERT leaves only this helper; the calling test goes on
// with its next statement.
template <class T>
void PruefeToleranzen(const T& basis, const std::vector<TolFeld<T>>& felder,
                      bool (*geaendert)(const T&, const T&))
{
    // A comparison that reports identical records as changed would pass all the "beyond" checks
    // below for the wrong reason, so nothing else is tried in that case.
    ASSERT_FALSE(geaendert(basis, basis));
    for (const auto& f : felder) {
        const double v = basis.*(f.Feld);
        // The steps below are added to this value, which makes no sense for an undefined one. A
        // field that is added to a table must therefore also get a value in the matching basis
        // function.
        ASSERT_FALSE(istBad(v)) << f.Name;
        // Both signs are tried, since a comparison without an absolute value would miss one
        // direction. The distance of a tenth keeps rounding away from the limit: for hTa = 2.75
        // with a tolerance of 0.01, 2.759 and 2.741 are equal, while 2.761 and 2.739 are changed.
        for (double faktor : {0.9, -0.9}) {
            T b = basis;
            b.*(f.Feld) = v + faktor * f.Tol;
            EXPECT_FALSE(geaendert(basis, b)) << f.Name << " within " << f.Tol;
        }
        for (double faktor : {1.1, -1.1}) {
            T b = basis;
            b.*(f.Feld) = v + faktor * f.Tol;
            EXPECT_TRUE(geaendert(basis, b)) << f.Name << " beyond " << f.Tol;
        }
        // One defined and one undefined value always count as a change, however the two records
        // are ordered; the second call swaps them to show this.
        T b = basis;
        b.*(f.Feld) = U;
        EXPECT_TRUE(geaendert(basis, b)) << f.Name << " undefined on one side";
        EXPECT_TRUE(geaendert(b, basis)) << f.Name << " undefined on the other side";
        // Now both records lack the value, and that counts as equal. A plain difference between
        // the values is thus not enough; the comparison has to treat the undefined state
        // separately.
        T a = basis;
        a.*(f.Feld) = U;
        EXPECT_FALSE(geaendert(a, b)) << f.Name << " undefined on both sides";
    }
}

// Changes of fields that count exactly, or not at all.
template <class T> struct Aenderung {
    const char* Name;
    // A std::function rather than a function pointer, because some cases capture an index or the
    // soil they act on.
    std::function<void(T&)> Aendere;
    // The expected verdict of the comparison, not whether the record was touched: for tolerated
    // and ignored fields it is false although Aendere writes to them.
    bool Geaendert;
};

// Each case changes its own copy, so changes do not add up and the order of the cases does not
// matter.
template <class T>
void PruefeAenderungen(const T& basis, const std::vector<Aenderung<T>>& faelle,
                       bool (*geaendert)(const T&, const T&))
{
    for (const auto& f : faelle) {
        T b = basis;
        f.Aendere(b);
        EXPECT_EQ(geaendert(basis, b), f.Geaendert) << f.Name;
    }
}

// Every float field of the record set to a distinct value of a few metres.
TBrAnl BrAnlBasis()
{
    TBrAnl b;
    b.Init(1);
    int i = 0;
    // The values run from 1.25 in steps of 0.5 to 12.75 for the 24 fields. As no two are alike, a
    // comparison that mixes up two of these fields by more than their tolerance already fails on
    // identical records.
    for (double TBrAnl::*f :
         {&TBrAnl::dBr,    &TBrAnl::dFil,    &TBrAnl::dBrWi,  &TBrAnl::hTa,       &TBrAnl::BrAbst,
          &TBrAnl::FilLen, &TBrAnl::dBrGr,   &TBrAnl::pu,     &TBrAnl::UserSeb,   &TBrAnl::cRwSi,
          &TBrAnl::cSeb,   &TBrAnl::sMax,    &TBrAnl::qMax,   &TBrAnl::StdProTag, &TBrAnl::qErf,
          &TBrAnl::seb,    &TBrAnl::hStrErf, &TBrAnl::qVhd,   &TBrAnl::hStrVhd,   &TBrAnl::hStrRes,
          &TBrAnl::qSich,  &TBrAnl::QLuft,   &TBrAnl::qLuft1, &TBrAnl::pUnvkEing})
        b.*f = 1.25 + 0.5 * i++;
    // Three defined and two undefined entries, so that the cases can change a value, define a
    // missing one and remove an existing one.
    b.HParams = {8, 9, 10, U, U};
    return b;
}

TEST(DnTypesAenderung, WellInstallationTolerances)
{
    // dBr and dFil have the finest tolerance with 0.0001, dBrWi has 0.001 and the remaining fields
    // 0.01. The table names the same 24 fields that BrAnlBasis fills.
    PruefeToleranzen<TBrAnl>(BrAnlBasis(),
                             {{"dBr", &TBrAnl::dBr, 0.0001},       {"dFil", &TBrAnl::dFil, 0.0001},
                              {"dBrWi", &TBrAnl::dBrWi, 0.001},    {"hTa", &TBrAnl::hTa, 0.01},
                              {"BrAbst", &TBrAnl::BrAbst, 0.01},   {"FilLen", &TBrAnl::FilLen, 0.01},
                              {"dBrGr", &TBrAnl::dBrGr, 0.01},     {"pu", &TBrAnl::pu, 0.01},
                              {"UserSeb", &TBrAnl::UserSeb, 0.01}, {"cRwSi", &TBrAnl::cRwSi, 0.01},
                              {"cSeb", &TBrAnl::cSeb, 0.01},       {"sMax", &TBrAnl::sMax, 0.01},
                              {"qMax", &TBrAnl::qMax, 0.01},       {"StdProTag", &TBrAnl::StdProTag, 0.01},
                              {"qErf", &TBrAnl::qErf, 0.01},       {"seb", &TBrAnl::seb, 0.01},
                              {"hStrErf", &TBrAnl::hStrErf, 0.01}, {"qVhd", &TBrAnl::qVhd, 0.01},
                              {"hStrVhd", &TBrAnl::hStrVhd, 0.01}, {"hStrRes", &TBrAnl::hStrRes, 0.01},
                              {"qSich", &TBrAnl::qSich, 0.01},     {"QLuft", &TBrAnl::QLuft, 0.01},
                              {"qLuft1", &TBrAnl::qLuft1, 0.01},   {"pUnvkEing", &TBrAnl::pUnvkEing, 0.01}},
                             BrAnlGeaendert);

    // Typical dialog round-off: dBr by 0.00005 is equal; dBrWi by 0.0005 equal, by 0.002 not.
    const TBrAnl a = BrAnlBasis();
    // The codes and counters among these cases count exactly. HParams[0] is 8, where neighbouring
    // doubles lie about 1.8e-15 apart, so steps of 5e-13 and 2e-12 are both representable and fall
    // on either side of 1e-12. The step of 0.001 on HParams[2] shows that the wider 0.01 of the
    // other fields does not apply. Setting HParams[3] to 0 shows that zero is a defined value.
    PruefeAenderungen<TBrAnl>(a,
                              {{"dBr +0.00005", [](TBrAnl& b) { b.dBr += 0.00005; }, false},
                               {"dBrWi +0.0005", [](TBrAnl& b) { b.dBrWi += 0.0005; }, false},
                               {"dBrWi +0.002", [](TBrAnl& b) { b.dBrWi += 0.002; }, true},
                               {"BrT", [](TBrAnl& b) { b.BrT = 2; }, true},
                               {"Info", [](TBrAnl& b) { b.Info = 64; }, true},
                               {"BrZ", [](TBrAnl& b) { b.BrZ = 1; }, true},
                               {"pUnvkArt", [](TBrAnl& b) { b.pUnvkArt = 2; }, true},
                               // variations count exactly: 1e-12 is the only slack
                               {"HParams[0] +5e-13", [](TBrAnl& b) { b.HParams[0] += 5e-13; }, false},
                               {"HParams[0] +2e-12", [](TBrAnl& b) { b.HParams[0] += 2e-12; }, true},
                               {"HParams[2] +0.001", [](TBrAnl& b) { b.HParams[2] += 0.001; }, true},
                               {"HParams[3] defined", [](TBrAnl& b) { b.HParams[3] = 0; }, true},
                               {"HParams[1] undefined", [](TBrAnl& b) { b.HParams[1] = U; }, true}},
                              BrAnlGeaendert);
}

TSiAnl SiAnlBasis()
{
    TSiAnl s;
    s.Init();
    int i = 0;
    // Nineteen distinct values from 0.75 to 9.75. RandAbst is left out because the comparison
    // ignores it, so it needs no tolerance row either.
    for (double TSiAnl::*f : {&TSiAnl::BrS, &TSiAnl::SiLen, &TSiAnl::SiAbst, &TSiAnl::hTa, &TSiAnl::SiStr,
                              &TSiAnl::t0, &TSiAnl::hStrErf, &TSiAnl::hStrVhd, &TSiAnl::hStrRes,
                              &TSiAnl::FaktZustr, &TSiAnl::QProM, &TSiAnl::Q, &TSiAnl::QPlus, &TSiAnl::C1,
                              &TSiAnl::C2, &TSiAnl::lB, &TSiAnl::LambdaSi, &TSiAnl::cRwSi, &TSiAnl::FaktGef})
        s.*f = 0.75 + 0.5 * i++;
    return s;
}

TEST(DnTypesAenderung, SlotInstallationTolerances)
{
    // Tolerances belong to the record, not to the field name: cRwSi has 0.001 here but 0.01 in
    // TBrAnl, while hTa has 0.01 in both.
    PruefeToleranzen<TSiAnl>(SiAnlBasis(),
                             {{"BrS", &TSiAnl::BrS, 0.01},
                              {"SiLen", &TSiAnl::SiLen, 0.01},
                              {"SiAbst", &TSiAnl::SiAbst, 0.01},
                              {"hTa", &TSiAnl::hTa, 0.01},
                              {"SiStr", &TSiAnl::SiStr, 0.001},
                              {"t0", &TSiAnl::t0, 0.001},
                              {"hStrRes", &TSiAnl::hStrRes, 0.01},
                              {"hStrErf", &TSiAnl::hStrErf, 0.01},
                              {"hStrVhd", &TSiAnl::hStrVhd, 0.01},
                              {"FaktZustr", &TSiAnl::FaktZustr, 0.01},
                              {"QProM", &TSiAnl::QProM, 0.01},
                              {"Q", &TSiAnl::Q, 0.01},
                              {"QPlus", &TSiAnl::QPlus, 0.01},
                              {"C1", &TSiAnl::C1, 0.001},
                              {"C2", &TSiAnl::C2, 0.001},
                              {"lB", &TSiAnl::lB, 0.001},
                              {"LambdaSi", &TSiAnl::LambdaSi, 0.001},
                              {"cRwSi", &TSiAnl::cRwSi, 0.001},
                              {"FaktGef", &TSiAnl::FaktGef, 0.001}},
                             SiAnlGeaendert);

    // The two flags are set to fixed values, so these cases need Init to supply the opposite:
    // QProMSec on and TKorr off. RandAbst is ignored completely, both with another value and when
    // it becomes undefined.
    PruefeAenderungen<TSiAnl>(SiAnlBasis(),
                              {{"BrT", [](TSiAnl& s) { s.BrT = 1; }, true},
                               {"Info", [](TSiAnl& s) { s.Info = 32; }, true},
                               {"SiZ", [](TSiAnl& s) { s.SiZ = 9; }, true},
                               {"Zustr", [](TSiAnl& s) { s.Zustr = 1; }, true},
                               {"QProMSec", [](TSiAnl& s) { s.QProMSec = false; }, true},
                               {"TKorr", [](TSiAnl& s) { s.TKorr = true; }, true},
                               {"RandAbst ignored", [](TSiAnl& s) { s.RandAbst = 25; }, false},
                               {"RandAbst undefined ignored", [](TSiAnl& s) { s.RandAbst = U; }, false}},
                              SiAnlGeaendert);
}

TBauGr BauGrBasis()
{
    TBauGr g;
    g.Init();
    int i = 0;
    // Thirty-five distinct values from 2.5 to 11.0, one for each row of the tolerance table in the
    // next test. The arrays below are filled separately, because a pointer to a double member
    // cannot name an array element.
    for (double TBauGr::*f :
         {&TBauGr::GrB,     &TBauGr::GrL,    &TBauGr::tSohle, &TBauGr::cSohle, &TBauGr::hAbs,
          &TBauGr::ErsR,    &TBauGr::Rw,     &TBauGr::RwWb,   &TBauGr::RwEing, &TBauGr::zuUnvk,
          &TBauGr::zuLeP,   &TBauGr::zuVak,  &TBauGr::zuOGew, &TBauGr::dGrGew, &TBauGr::cGrGew,
          &TBauGr::zuSpW,   &TBauGr::tSpW,   &TBauGr::Q,      &TBauGr::QPlus,  &TBauGr::tQGes,
          &TBauGr::QGesamt, &TBauGr::QDavid, &TBauGr::tDavid, &TBauGr::mDavid, &TBauGr::nDavid,
          &TBauGr::QSchGes, &TBauGr::QSchMw, &TBauGr::sRest,  &TBauGr::qRest,  &TBauGr::tRwT,
          &TBauGr::RwTsR,   &TBauGr::RwTqR,  &TBauGr::xEntf,  &TBauGr::xAbs,   &TBauGr::VorlZeit})
        g.*f = 2.5 + 0.25 * i++;
    // All six entries of both arrays get a defined value, so that a step within the tolerance
    // compares two numbers and the undefined case really removes one.
    for (std::size_t k = 0; k < 6; ++k) {
        g.QSchArr[k] = 0.5 + double(k);
        g.RwSchArr[k] = 100.0 + double(k);
    }
    g.sParams = {3, 3.5, U, U, U};
    return g;
}

TEST(DnTypesAenderung, PitTolerances)
{
    // Similar names do not share a tolerance: Rw, RwWb and RwEing use 0.001, whereas tRwT, RwTsR
    // and RwTqR use 0.01. Of the David fields, mDavid and nDavid are the finer ones with 0.001.
    PruefeToleranzen<TBauGr>(BauGrBasis(),
                             {{"GrB", &TBauGr::GrB, 0.01},          {"GrL", &TBauGr::GrL, 0.01},
                              {"tSohle", &TBauGr::tSohle, 0.01},    {"cSohle", &TBauGr::cSohle, 0.01},
                              {"hAbs", &TBauGr::hAbs, 0.01},        {"ErsR", &TBauGr::ErsR, 0.01},
                              {"Rw", &TBauGr::Rw, 0.001},           {"RwWb", &TBauGr::RwWb, 0.001},
                              {"RwEing", &TBauGr::RwEing, 0.001},   {"zuUnvk", &TBauGr::zuUnvk, 0.01},
                              {"zuLeP", &TBauGr::zuLeP, 0.01},      {"zuVak", &TBauGr::zuVak, 0.01},
                              {"zuOGew", &TBauGr::zuOGew, 0.01},    {"dGrGew", &TBauGr::dGrGew, 0.01},
                              {"cGrGew", &TBauGr::cGrGew, 0.01},    {"zuSpW", &TBauGr::zuSpW, 0.01},
                              {"tSpW", &TBauGr::tSpW, 0.01},        {"Q", &TBauGr::Q, 0.01},
                              {"QPlus", &TBauGr::QPlus, 0.01},      {"tQGes", &TBauGr::tQGes, 0.01},
                              {"QGesamt", &TBauGr::QGesamt, 0.01},  {"QDavid", &TBauGr::QDavid, 0.01},
                              {"tDavid", &TBauGr::tDavid, 0.01},    {"mDavid", &TBauGr::mDavid, 0.001},
                              {"nDavid", &TBauGr::nDavid, 0.001},   {"QSchGes", &TBauGr::QSchGes, 0.01},
                              {"QSchMw", &TBauGr::QSchMw, 0.01},    {"sRest", &TBauGr::sRest, 0.01},
                              {"qRest", &TBauGr::qRest, 0.01},      {"tRwT", &TBauGr::tRwT, 0.01},
                              {"RwTsR", &TBauGr::RwTsR, 0.01},      {"RwTqR", &TBauGr::RwTqR, 0.01},
                              {"xEntf", &TBauGr::xEntf, 0.01},      {"xAbs", &TBauGr::xAbs, 0.01},
                              {"VorlZeit", &TBauGr::VorlZeit, 0.01}},
                             BauGrGeaendert);

    // Kept in a vector so that the loop below can append the array cases. mitWeber and mitWeyrauch
    // are flipped and so do not depend on Init, while the three MitQ flags are set to false and
    // need Init to switch them on. RandBed is ignored here although MemUngleich does count it.
    std::vector<Aenderung<TBauGr>> faelle = {
        {"Info", [](TBauGr& g) { g.Info = 8; }, true},
        {"ErsRArt", [](TBauGr& g) { g.ErsRArt = 3; }, true},
        {"RwArt", [](TBauGr& g) { g.RwArt = 4; }, true},
        {"mitWeber", [](TBauGr& g) { g.mitWeber = !g.mitWeber; }, true},
        {"mitWeyrauch", [](TBauGr& g) { g.mitWeyrauch = !g.mitWeyrauch; }, true},
        {"zuVakArt", [](TBauGr& g) { g.zuVakArt = 2; }, true},
        {"RwTMitQ", [](TBauGr& g) { g.RwTMitQ = false; }, true},
        {"xAbsMitQ", [](TBauGr& g) { g.xAbsMitQ = false; }, true},
        {"VrlZMitQ", [](TBauGr& g) { g.VrlZMitQ = false; }, true},
        {"sParams[1] +5e-13", [](TBauGr& g) { g.sParams[1] += 5e-13; }, false},
        {"sParams[1] +2e-12", [](TBauGr& g) { g.sParams[1] += 2e-12; }, true},
        {"sParams[4] defined", [](TBauGr& g) { g.sParams[4] = 1; }, true},
        {"RandBed ignored", [](TBauGr& g) { g.RandBed = RB_R_0; }, false},
    };
    // Each array element is tested by itself, so a comparison that stops before the sixth entry is
    // noticed. The index is captured by value because the cases run after the loop has ended.
    // RwSchArr allows 0.01, ten times the tolerance of Rw, and is moved downwards to cover the
    // other sign.
    for (std::size_t k = 0; k < 6; ++k) {
        faelle.push_back({"QSchArr within", [k](TBauGr& g) { g.QSchArr[k] += 0.009; }, false});
        faelle.push_back({"QSchArr beyond", [k](TBauGr& g) { g.QSchArr[k] += 0.011; }, true});
        faelle.push_back({"RwSchArr within", [k](TBauGr& g) { g.RwSchArr[k] -= 0.009; }, false});
        faelle.push_back({"RwSchArr beyond", [k](TBauGr& g) { g.RwSchArr[k] -= 0.011; }, true});
        faelle.push_back({"RwSchArr undefined", [k](TBauGr& g) { g.RwSchArr[k] = U; }, true});
    }
    PruefeAenderungen(BauGrBasis(), faelle, BauGrGeaendert);
}

TGwL GwLBasis()
{
    TGwL g;
    g.Init();
    g.GwT = 2;
    g.OkG = 101.5;
    g.TSp = 2.2;
    g.TSt = 14.0;
    g.mEff = 6.5;
    g.p = 0.2;
    g.tMinRw = 129600.0;
    g.Lambda = 35.0;
    // Like the other parameter lists, this one mixes defined and undefined entries, so that the
    // cases below can shift entry 1 and define entry 2.
    g.kParams = {1e-4, 2e-4, U, U, U};
    // Both soils and their layers get the same contents, so a single set of cases fits ku and kd
    // alike. The texts are filled in as well, because the layer cases alter them by one character
    // only.
    for (TBSch* s : {&g.ku, &g.kd}) {
        s->k = 2e-4;
        s->m = 4.0;
        s->kWk.k = 3e-4;
        s->kWk.m = 1.5;
        for (auto& l : s->BSchArr) {
            l.k = 5e-5;
            l.m = 2.0;
            l.Beschr = "Sand";
            l.KrzBez = "S";
        }
    }
    return g;
}

TEST(DnTypesAenderung, AquiferTolerances)
{
    // p has by far the finest tolerance: from 0.2, a value of 0.200009 is still equal and 0.200011
    // is changed. The other six fields use 0.001.
    PruefeToleranzen<TGwL>(GwLBasis(),
                           {{"OkG", &TGwL::OkG, 0.001},
                            {"TSp", &TGwL::TSp, 0.001},
                            {"TSt", &TGwL::TSt, 0.001},
                            {"mEff", &TGwL::mEff, 0.001},
                            {"p", &TGwL::p, 0.00001},
                            {"tMinRw", &TGwL::tMinRw, 0.001},
                            {"Lambda", &TGwL::Lambda, 0.001}},
                           GwLGeaendert);

    // Soils and their layers, in both soils of the aquifer.
    std::vector<Aenderung<TGwL>> faelle = {
        {"GwT", [](TGwL& g) { g.GwT = 4; }, true},
        {"p by 0.000005", [](TGwL& g) { g.p += 0.000005; }, false},
        {"p by 0.00002", [](TGwL& g) { g.p += 0.00002; }, true},
        {"kParams[1] +5e-13", [](TGwL& g) { g.kParams[1] += 5e-13; }, false},
        {"kParams[1] +2e-12", [](TGwL& g) { g.kParams[1] += 2e-12; }, true},
        {"kParams[2] defined", [](TGwL& g) { g.kParams[2] = 1e-5; }, true},
    };
    // Runs the same cases once for each soil, so that a comparison which leaves out either ku or
    // kd fails.
    for (TBSch TGwL::*boden : {&TGwL::ku, &TGwL::kd}) {
        // Turns a change to a soil into a change to the whole aquifer. The stored lambda copies
        // boden and f, because it is called only after this loop and its variables are gone; add
        // itself may hold references, since it is used only inside the loop body.
        auto add = [&](const char* name, std::function<void(TBSch&)> f, bool geaendert) {
            faelle.push_back({name, [boden, f](TGwL& g) { f(g.*boden); }, geaendert});
        };
        // Permeability-sized numbers need a far smaller step than lengths. From k = 2e-4, a value
        // of 0.000200009 still counts as equal and 0.000200011 as changed, while m below allows a
        // whole 0.01.
        add(
            "k within 1e-8", [](TBSch& s) { s.k += 0.9e-8; }, false);
        add(
            "k beyond 1e-8", [](TBSch& s) { s.k += 1.1e-8; }, true);
        add(
            "k undefined", [](TBSch& s) { s.k = U; }, true);
        add(
            "m within 0.01", [](TBSch& s) { s.m -= 0.009; }, false);
        add(
            "m beyond 0.01", [](TBSch& s) { s.m -= 0.011; }, true);
        add(
            "Info", [](TBSch& s) { s.Info = 16; }, true);
        // kWk is a single layer held beside the array and has to be compared too, with the same
        // tolerance for k. Moving it down instead of up covers the other sign.
        add(
            "kWk.k within", [](TBSch& s) { s.kWk.k -= 0.9e-8; }, false);
        add(
            "kWk.k beyond", [](TBSch& s) { s.kWk.k -= 1.1e-8; }, true);
        add(
            "kWk.Herk", [](TBSch& s) { s.kWk.Herk = 4; }, true);
        // All six layers are changed one at a time, so neither a skipped layer nor a skipped field
        // stays hidden.
        for (std::size_t i = 0; i < 6; ++i) {
            add(
                "layer k within", [i](TBSch& s) { s.BSchArr[i].k += 0.9e-8; }, false);
            add(
                "layer k beyond", [i](TBSch& s) { s.BSchArr[i].k += 1.1e-8; }, true);
            add(
                "layer m within", [i](TBSch& s) { s.BSchArr[i].m += 0.009; }, false);
            add(
                "layer m beyond", [i](TBSch& s) { s.BSchArr[i].m += 0.011; }, true);
            // Texts count exactly: a trailing space is a change here, and so is another letter
            // case in KrzBez below.
            add(
                "layer Beschr", [i](TBSch& s) { s.BSchArr[i].Beschr = "Sand "; }, true);
            add(
                "layer KrzBez", [i](TBSch& s) { s.BSchArr[i].KrzBez = "s"; }, true);
            add(
                "layer Herk", [i](TBSch& s) { s.BSchArr[i].Herk = 2; }, true);
            add(
                "layer GwT", [i](TBSch& s) { s.BSchArr[i].GwT = 1; }, true);
        }
    }
    // All cases go through the comparison of the whole aquifer, which shows that a change deep in
    // one layer reaches the top.
    PruefeAenderungen(GwLBasis(), faelle, GwLGeaendert);

    // The layer and soil tests on their own.
    const TBSch s = GwLBasis().kd;
    EXPECT_FALSE(BSchGeaendert(s, s));
    TBSch t = s;
    // One undefined thickness in layer 3 must mark the soil and that layer as changed, but not its
    // neighbour, layer 2.
    t.BSchArr[3].m = U;
    EXPECT_TRUE(BSchGeaendert(s, t));
    EXPECT_TRUE(BSchPrimGeaendert(s.BSchArr[3], t.BSchArr[3]));
    EXPECT_FALSE(BSchPrimGeaendert(s.BSchArr[2], t.BSchArr[2]));
}

// ---------------------------------------------------------------------------------------------
// Field-by-field identity
// ---------------------------------------------------------------------------------------------

TEST(DnTypesAenderung, MemUngleichComparesEveryFieldExactly)
{
    // The next double above 0.2, about 2.8e-17 away. The case below tests the last bit only as
    // long as Init sets p to 0.2.
    const double naechster = std::nextafter(0.2, 1.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each case builds its own pair of records and returns just the verdict, which lets many
    // record types share one table.
    struct Fall {
        const char* Name;
        std::function<bool()> Ungleich;
        bool Soll;
    } faelle[] = {
        {"fresh records", [] { return MemUngleich(TRwRec{}, TRwRec{}); }, false},
        {"undefined equals undefined",
         [] {
             TRwRec a, b;
             a.Init();
             b.Init();
             return MemUngleich(a, b);
         },
         false},
        {"float in the last bit",
         [=] {
             TRwRec a, b;
             a.Init();
             b.Init();
             b.p = naechster;
             return MemUngleich(a, b);
         },
         true},
        {"zero and minus zero differ in their bytes",
         [] {
             // The operator == calls 0.0 and -0.0 equal, so this case passes only if the bytes of
             // the numbers are compared.
             TRwRec a, b;
             a.Rw = 0.0;
             b.Rw = -0.0;
             return MemUngleich(a, b);
         },
         true},
        {"NaN equals the same NaN (not changed for ever)",
         [=] {
             // The reverse of the case above: == is false for NaN even against itself, but the
             // same bit pattern has to count as equal here.
             TRwRec a, b;
             a.Rw = nan;
             b.Rw = nan;
             return MemUngleich(a, b);
         },
         false},
        {"Edit flag",
         [] {
             TRwRec a, b;
             b.Edit = true;
             return MemUngleich(a, b);
         },
         true},
        {"options: title",
         [] {
             TPrjOpt a, b;
             b.Titel = "Baugrube Nord";
             return MemUngleich(a, b);
         },
         true},
        {"options: last report switch",
         [] {
             TPrjOpt a, b;
             b.Drucke[7] = true;
             return MemUngleich(a, b);
         },
         true},
        {"options: height system",
         [] {
             TPrjOpt a, b;
             b.NNArt = DB_Ref;
             return MemUngleich(a, b);
         },
         true},
        {"options: time in hours",
         [] {
             TPrjOpt a, b;
             b.tInStd = true;
             return MemUngleich(a, b);
         },
         true},
        {"constants: ground level",
         [] {
             // Init runs on both records, so the changed field is the only difference. The same
             // holds for the other cases that call it.
             TcfgKonst a, b;
             a.Init();
             b.Init();
             b.cOkG = 100;
             return MemUngleich(a, b);
         },
         true},
        {"project defaults: Weyrauch",
         [] {
             TcfgPrj a, b;
             a.Init();
             b.Init();
             b.mitWeyrauch = false;
             return MemUngleich(a, b);
         },
         true},
        {"colours: last colour",
         [] {
             TFarbe a, b;
             a.Init();
             b.Init();
             b.Highlight = 0x00FF00;
             return MemUngleich(a, b);
         },
         true},
        {"pens: last pen",
         [] {
             TStift a, b;
             a.Init();
             b.Init();
             b.IsoLinie = 3;
             return MemUngleich(a, b);
         },
         true},
        {"well type: text",
         [] {
             TBrRec a, b;
             a.Init();
             b.Init();
             b.Txt = "Tiefbrunnen";
             return MemUngleich(a, b);
         },
         true},
        {"well type: same entry",
         [] {
             // The strings have equal text but are separate objects, which can hold different
             // addresses inside. Comparing the raw memory of the records could therefore report a
             // change, so the contents have to be compared.
             TBrRec a, b;
             a.DA = b.DA = 0.6;
             a.Txt = b.Txt = "Tiefbrunnen";
             return MemUngleich(a, b);
         },
         false},
        {"nested: a layer of the aquifer",
         [] {
             // The changed text lies three levels down, from the aquifer through the soil kd to
             // its last layer. The comparison has to descend through nested records and arrays.
             TGwL a, b;
             b.kd.BSchArr[5].KrzBez = "G";
             return MemUngleich(a, b);
         },
         true},
        {"nested: the pit's ignored boundary condition still counts bytewise",
         [] {
             // The two kinds of comparison differ on purpose: BauGrGeaendert ignores RandBed,
             // whereas the identity test leaves no field out.
             TBauGr a, b;
             b.RandBed = RB_R_0;
             return MemUngleich(a, b);
         },
         true},
        {"project: notes",
         [] {
             // One record has a note and the other has none, so lists of different length must
             // count as unequal.
             TPrj a, b;
             b.Notizen = {"Pumpversuch"};
             return MemUngleich(a, b);
         },
         true},
        {"settings: user header line",
         [] {
             TCfgRec a, b;
             b.User.AdrZeile = "x";
             return MemUngleich(a, b);
         },
         true},
        {"lead time record",
         [] {
             TVrlZRec a, b;
             b.VorlZeit = 3;
             return MemUngleich(a, b);
         },
         true},
        {"time-dependent radius record",
         [] {
             TRwTRec a, b;
             b.qRest = 30;
             return MemUngleich(a, b);
         },
         true},
        {"largest drawdown record",
         [] {
             TsMaxRec a, b;
             b.mitWeber = true;
             return MemUngleich(a, b);
         },
         true},
    };
    // The records are built and compared only now, when each stored function is called.
    for (const auto& f : faelle)
        EXPECT_EQ(f.Ungleich(), f.Soll) << f.Name;
}

// ---------------------------------------------------------------------------------------------
// Settings and order-data comparisons
// ---------------------------------------------------------------------------------------------

TEST(DnTypesAenderung, SettingsComparisons)
{
    TcfgOpt o;
    o.Init();
    // The template argument is written out because T cannot be deduced from a lambda; once T is
    // fixed, the lambda without captures converts to the function pointer. PrjDir serves as the
    // unchanged row: a new directory alone is not reported by UnterschiedeZu.
    PruefeAenderungen<TcfgOpt>(o,
                               {{"Abt", [](TcfgOpt& x) { x.Abt = "A"; }, true},
                                {"PrjNr", [](TcfgOpt& x) { x.PrjNr = "1"; }, true},
                                {"Nutzer", [](TcfgOpt& x) { x.Nutzer = "N"; }, true},
                                {"FnHist", [](TcfgOpt& x) { x.FnHist = 9; }, true},
                                {"usePrjDir", [](TcfgOpt& x) { x.usePrjDir = true; }, true},
                                {"LadeLetztes", [](TcfgOpt& x) { x.LadeLetztes = false; }, true},
                                {"ZeigeSplash", [](TcfgOpt& x) { x.ZeigeSplash = false; }, true},
                                {"MemoFntSize", [](TcfgOpt& x) { x.MemoFntSize = 12; }, true},
                                {"PrjDir is not compared", [](TcfgOpt& x) { x.PrjDir = "/daten"; }, false}},
                               [](const TcfgOpt& a, const TcfgOpt& b) { return a.UnterschiedeZu(b); });

    TcfgDruck d;
    d.Init();
    // Zeilenabst has no tolerance: with 1.0 from Init, the next double, about 2.2e-16 higher,
    // already counts as a change. The flags set to false need Init to switch them on. The row
    // "same" changes nothing and catches a comparison that always answers yes.
    PruefeAenderungen<TcfgDruck>(
        d,
        {{"printFN", [](TcfgDruck& x) { x.printFN = false; }, true},
         {"InFarbe", [](TcfgDruck& x) { x.InFarbe = false; }, true},
         {"printTime", [](TcfgDruck& x) { x.printTime = false; }, true},
         {"Zeilenabst exactly", [](TcfgDruck& x) { x.Zeilenabst = std::nextafter(1.0, 2.0); }, true},
         {"Logo", [](TcfgDruck& x) { x.Logo = "logo.jpg"; }, true},
         {"LogoBreite", [](TcfgDruck& x) { x.LogoBreite = 41; }, true},
         {"mitTitelBlatt", [](TcfgDruck& x) { x.mitTitelBlatt = false; }, true},
         {"Kuerzel", [](TcfgDruck& x) { x.Kuerzel = "en"; }, true},
         {"debug", [](TcfgDruck& x) { x.debug = true; }, true},
         {"PrintFontName", [](TcfgDruck& x) { x.PrintFontName = "Arial"; }, true},
         {"PrintFontSize", [](TcfgDruck& x) { x.PrintFontSize = 10; }, true},
         {"PrintFontStyle", [](TcfgDruck& x) { x.PrintFontStyle = 2; }, true},
         {"PrintFontColor", [](TcfgDruck& x) { x.PrintFontColor = 255; }, true},
         {"same", [](TcfgDruck&) {}, false}},
        [](const TcfgDruck& a, const TcfgDruck& b) { return a.UnterschiedeZu(b); });

    TUser u;
    // A user's address is compared with telephone and link included, while TAdrRec leaves these
    // out when called with false, as the next table shows.
    PruefeAenderungen<TUser>(u,
                             {{"Name1", [](TUser& x) { x.Adresse.Name1 = "a"; }, true},
                              {"Telefon", [](TUser& x) { x.Adresse.Telefon = "1"; }, true},
                              {"Link1", [](TUser& x) { x.Adresse.Link1 = "w"; }, true},
                              {"AdrZeile", [](TUser& x) { x.AdrZeile = "z"; }, true},
                              {"same", [](TUser&) {}, false}},
                             [](const TUser& a, const TUser& b) { return a.UnterschiedZu(b); });

    // The address: telephone, fax and link only when asked.
    struct AFall {
        // ohneTel is the expected verdict when the second argument is false, mitTel the one when
        // it is true. Only Telefon, Telefax and Link1 differ between the two.
        const char* Name;
        std::string TAdrRec::*Feld;
        bool ohneTel, mitTel;
    } afaelle[] = {{"Name1", &TAdrRec::Name1, true, true},      {"Name2", &TAdrRec::Name2, true, true},
                   {"Strasse", &TAdrRec::Strasse, true, true},  {"Ort", &TAdrRec::Ort, true, true},
                   {"Telefon", &TAdrRec::Telefon, false, true}, {"Telefax", &TAdrRec::Telefax, false, true},
                   {"Link1", &TAdrRec::Link1, false, true}};
    for (const auto& f : afaelle) {
        // Both addresses start out empty and a single field is filled, so the verdict depends on
        // that field alone.
        TAdrRec a, b;
        b.*(f.Feld) = "x";
        EXPECT_EQ(a.UnterschiedZu(b, false), f.ohneTel) << f.Name;
        EXPECT_EQ(a.UnterschiedZu(b, true), f.mitTel) << f.Name;
    }

    TGrfAllg g;
    g.Init();
    // Settings count exactly, down to the next double for ZoomFaktor and to 1e-7 for minDPDist and
    // dBrGr. The horizontal and vertical grid spacing are changed in separate rows, so a
    // comparison that looks at only one of them fails.
    PruefeAenderungen<TGrfAllg>(
        g,
        {{"UserFontName", [](TGrfAllg& x) { x.UserFontName = "Arial"; }, true},
         {"UserFontStyle", [](TGrfAllg& x) { x.UserFontStyle = 3; }, true},
         {"UserFontSize", [](TGrfAllg& x) { x.UserFontSize = 9; }, true},
         {"UserFontColor", [](TGrfAllg& x) { x.UserFontColor = 255; }, true},
         {"SysFontName", [](TGrfAllg& x) { x.SysFontName = "Arial"; }, true},
         {"SysFontStyle", [](TGrfAllg& x) { x.SysFontStyle = 1; }, true},
         {"SysFontSize", [](TGrfAllg& x) { x.SysFontSize = 12; }, true},
         {"SysFontColor", [](TGrfAllg& x) { x.SysFontColor = 1; }, true},
         {"mitTon", [](TGrfAllg& x) { x.mitTon = false; }, true},
         {"KartenStil", [](TGrfAllg& x) { x.KartenStil = msBlockGrf; }, true},
         {"MarkhAbs", [](TGrfAllg& x) { x.MarkhAbs = false; }, true},
         {"IsoLinienTxt", [](TGrfAllg& x) { x.IsoLinienTxt = isoAbs; }, true},
         {"RelativKoo", [](TGrfAllg& x) { x.RelativKoo = true; }, true},
         {"ObjInspAutoSave", [](TGrfAllg& x) { x.ObjInspAutoSave = false; }, true},
         {"RasterArr[2]", [](TGrfAllg& x) { x.RasterArr[2] = 5; }, true},
         {"RasterId", [](TGrfAllg& x) { x.RasterId = 3; }, true},
         {"Fangradius", [](TGrfAllg& x) { x.Fangradius = 9; }, true},
         {"ZoomFaktor exactly", [](TGrfAllg& x) { x.ZoomFaktor = std::nextafter(1.1, 2.0); }, true},
         {"minDPDist exactly", [](TGrfAllg& x) { x.minDPDist = 5.0000001; }, true},
         {"dBrGr exactly", [](TGrfAllg& x) { x.dBrGr = 2.0000001; }, true},
         {"dxGridLines", [](TGrfAllg& x) { x.dxGridLines = 5; }, true},
         {"only the vertical grid spacing", [](TGrfAllg& x) { x.dyGridLines = 20; }, true},
         {"same", [](TGrfAllg&) {}, false}},
        [](const TGrfAllg& a, const TGrfAllg& b) { return a.UnterschiedZu(b); });

    TAuftr a;
    a.BauHerr = {"Stadt", "Tiefbauamt", "", ""};
    PruefeAenderungen<TAuftr>(a,
                              {{"Abt", [](TAuftr& x) { x.Abt = "x"; }, true},
                               {"PrjNr", [](TAuftr& x) { x.PrjNr = "x"; }, true},
                               {"Autor", [](TAuftr& x) { x.Autor = "x"; }, true},
                               {"Erstellt", [](TAuftr& x) { x.Erstellt = "01.01.24"; }, true},
                               {"Editiert", [](TAuftr& x) { x.Editiert = "01.01.24"; }, true},
                               {"BauVorh line 2", [](TAuftr& x) { x.BauVorh[1] = "x"; }, true},
                               {"BauHerr line 2", [](TAuftr& x) { x.BauHerr[1] = "Bauamt"; }, true},
                               {"BauHerr line 4", [](TAuftr& x) { x.BauHerr[3] = "x"; }, true},
                               {"BauOrt line 1", [](TAuftr& x) { x.BauOrt[0] = "x"; }, true},
                               {"Auftrag line 4", [](TAuftr& x) { x.Auftrag[3] = "x"; }, true},
                               {"same", [](TAuftr&) {}, false}},
                              [](const TAuftr& p, const TAuftr& q) { return p.UnterschiedZu(q); });
}

} // namespace
