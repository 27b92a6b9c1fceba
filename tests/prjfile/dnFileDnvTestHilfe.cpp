/*
 * Fills the global project and its plan view with fixed values, chosen so that a field lost,
 * swapped or rounded on the way through the file shows up as a difference. FuelleProjekt sets the
 * records in Prj, and FuelleGrafik then reads them and adds objects to the global lists, so it has
 * to run second. Neither sets Prj.Opt.BrT nor clears a list: the caller prepares a project of the
 * same type first. Undefined values stand beside defined ones on purpose, since both have to come
 * back.
 */
#include "dnFileDnvTestHilfe.h"

namespace dnvtest {

namespace {

// Fills the first layers of B and derives each from its index, so no two are alike: with k =
// 1.5e-6, layer 0 gets k = 2.25e-6 and m = 0.75, layer 1 gets 3.75e-6 and 1.75. Keep schichten at
// 5 or less, because index 5 is reserved for the layer that has a thickness only.
void FuelleBoden(TBSch& B, double k, double m, std::uint8_t info, int schichten)
{
    B.k = k;
    B.m = m;
    B.Info = info;
    B.kWk.k = k * 2;
    B.kWk.m = m / 3;
    B.kWk.Beschr = "Kies, sandig – Brunnenzone";
    B.kWk.KrzBez = "G,s";
    B.kWk.Herk = 3;
    B.kWk.GwT = 1;
    for (int i = 0; i < schichten; ++i) {
        TBSchPrim& S = B.BSchArr[static_cast<std::size_t>(i)];
        S.k = k * (i + 1.5);
        S.m = 0.75 + i;
        S.Beschr = "Schicht " + std::to_string(i + 1) + " Grobsand äöü";
        S.KrzBez = "gS" + std::to_string(i);
        S.Herk = static_cast<std::uint8_t>(2 + i);
        S.GwT = static_cast<std::uint8_t>(1 + i % 5);
    }
    // A layer with a thickness only: no "Herk" is written for it.
    B.BSchArr[5].m = 1.25;
}

} // namespace

// Overwrites fields of Prj in place; a field not named here keeps what the project had before. BrT
// and GwT only select which values are set.
void FuelleProjekt(int BrT, int GwT)
{
    TPrj& P = Prj;
    P.Opt.mitNN = true;
    P.Opt.NNArt = mHN;
    P.Opt.mitEE = true;
    P.Opt.qStd = true;
    P.Opt.tInStd = true;
    P.Opt.grfTrans = 30;
    P.Opt.dlgTrans = 15;
    P.Opt.Warnungen = false;
    P.Opt.Drucke = {true, false, false, true, false, false, false, true};
    // DateiformWindows1252MitCrLf searches the file for exactly this title, byte for byte, so
    // change both together.
    P.Opt.Titel = "Grundwasserabsenkung Müllerstraße, Baufeld 3 – Angebot 12 €";

    P.Auftr.Abt = "Tiefbau";
    P.Auftr.PrjNr = "2025-117";
    P.Auftr.Autor = "B. Köhler";
    P.Auftr.Erstellt = "03.02.25";
    P.Auftr.BauVorh = {"Tiefgarage Müllerstraße", "Baugrube mit Spundwand"};
    P.Auftr.BauHerr = {"Stadtwerke Süd", "Abteilung Netze", "Hafenweg 4", "12345 Musterstadt"};
    P.Auftr.BauOrt = {"Müllerstraße 7", ""};
    P.Auftr.Auftrag = {"Ingenieurbüro Weiß", "", "Am Markt 1", "54321 Beispielhausen"};

    TGwL& G = P.GwL;
    G.GwT = static_cast<std::uint8_t>(GwT);
    G.OkG = 34.57;
    G.TSp = 2.25;
    G.TSt = 18.4;
    // The aquifer type changes the upper soil: type 4 sets Info to 128, type 5 fills four layers
    // instead of two.
    FuelleBoden(G.ku, 1.5e-6, 3.2, GwT == 4 ? 128 : 0, GwT == 5 ? 4 : 2);
    FuelleBoden(G.kd, 2.5e-4, 12.1, 16, 3);
    G.mEff = 9.75;
    G.p = 0.15;
    G.tMinRw = 1234567.0;
    G.Lambda = GwT == 4 ? 87.5 : cUndef;
    // 1.0 / 3.0 has no finite decimal form, so it compares equal after reading only if the file
    // carries enough digits.
    G.kParams = {1e-4, cUndef, 3.3e-4, cUndef, 1.0 / 3.0};

    if (istTiefBrTyp(BrT)) {
        TBrAnl& A = P.BrAnl;
        A.BrT = static_cast<std::uint8_t>(BrT);
        A.Info = 5;
        A.BrZ = 12;
        A.dBr = 0.6;
        A.dFil = 0.3;
        A.dBrWi = 0.55;
        A.hTa = 11.5;
        A.BrAbst = 7.25;
        if (BrT == 3) A.FilLen = 1.0;
        A.dBrGr = 1.5;
        if (BrT == 2) A.pu = 0.65;
        A.UserSeb = 0.4;
        A.cRwSi = 3000;
        A.cSeb = 0.8;
        A.sMax = 4.125;
        A.qMax = 0.0125;
        A.qErf = 0.0083333333333333332;
        A.seb = 0.37;
        A.hStrErf = 3.1;
        A.qVhd = 0.011;
        A.hStrVhd = 5.2;
        A.hStrRes = 2.1;
        A.qSich = 0.0027;
        if (BrT == 2) {
            A.QLuft = 120.5;
            A.qLuft1 = 10.04;
        }
        A.HParams = {10, 11, cUndef, 13.5, cUndef};
        A.pUnvkArt = 2;
        A.pUnvkEing = 12.5;
    }
    // Type 2 gets slot values as well as well values, so one project carries both kinds of
    // installation.
    if (BrT == 4 || BrT == 2) {
        TSiAnl& S = P.SiAnl;
        S.Info = 32 | 64;
        S.SiZ = 6;
        S.BrS = 0.4;
        S.SiLen = 25;
        S.RandAbst = 1.5;
        S.SiAbst = 5;
        S.hTa = 6.5;
        S.SiStr = 2.75;
        S.t0 = 1.2;
        S.hStrErf = 1.1;
        S.hStrVhd = 2.2;
        S.hStrRes = 1.1;
        S.Zustr = 1;
        S.FaktZustr = 1;
        S.QProM = 0.00042;
        S.QProMSec = false;
        S.Q = 0.021;
        S.QPlus = 0.024;
        S.C1 = 0.31;
        S.C2 = 1.7;
        S.lB = 14.2;
        S.LambdaSi = 0.9;
        S.cRwSi = 2000;
        S.TKorr = true;
        S.FaktGef = 0.5;
    }

    TBauGr& B = P.BauGr;
    B.Info = 8 | 32 | 128;
    B.GrB = 20.5;
    B.GrL = 40.25;
    B.tSohle = 4.5;
    B.cSohle = 0.5;
    B.hAbs = 5.0;
    B.ErsR = 16.2;
    B.ErsRArt = 2;
    B.Rw = 250.75;
    B.RwWb = 251.3;
    B.RwEing = 300;
    B.RwArt = 2;
    B.mitWeber = BrT != 4;
    B.mitWeyrauch = true;
    B.zuUnvk = 10;
    B.zuLeP = 5;
    B.zuVak = BrT == 2 ? 15 : cUndef;
    B.zuVakArt = 2;
    B.zuOGew = 20;
    B.dGrGew = 35;
    B.cGrGew = 1.5;
    B.zuSpW = -12.5;
    B.tSpW = 9;
    B.Q = 0.1;
    B.QPlus = 0.145;
    B.tQGes = 30;
    B.QGesamt = 376000;
    B.QDavid = 0.09;
    B.tDavid = 3;
    B.mDavid = 6;
    B.nDavid = 1.2;
    // Two of six entries are defined, and they add up to QSchGes: 0.01 + 0.02 = 0.03.
    B.QSchArr = {0.01, 0.02, cUndef, cUndef, cUndef, cUndef};
    B.RwSchArr = {120, 130, cUndef, cUndef, cUndef, cUndef};
    B.QSchGes = 0.03;
    B.QSchMw = 0.028;
    B.sRest = 1;
    B.qRest = 35;
    B.tRwT = 60;
    B.RwTMitQ = true;
    B.RwTsR = 410.5;
    B.RwTqR = 380.25;
    B.xEntf = 100;
    B.xAbsMitQ = true;
    B.xAbs = 0.82;
    B.VrlZMitQ = false;
    B.VorlZeit = 12.5;
    B.sParams = {cUndef, 4.5, 5.0, 5.5, cUndef};

    // Lines that resemble the file's own syntax: an empty line, one shaped like a key with a
    // value, and one starting with a section header. Each has to come back as plain text in its
    // place.
    P.VBem = {"Die Absenkung erfolgt über Tiefbrunnen.",
              "",
              "Zeile3 = kein Schlüssel",
              "Maße in m; k in m/s",
              "[Vorbemerkung] im Text",
              "Ende."};
    P.Notizen = {"Notiz 1", "Rückfrage beim Bauherrn: Grundwasserstand 2019?"};
}

void FuelleGrafik(int BrT)
{
    // What a new project takes from its record (the main window does this for every project).
    GrfOpt.SetPrjWerte(Prj.Opt.BrT, Prj.BrAnl, Prj.SiAnl, Prj.BauGr);
    KooInfo.PntA = {-10.5, 52};
    KooInfo.PntB = {92.25, -6.75};
    KooInfo.kooW = 812;
    KooInfo.kooH = 604;
    KooInfo.Sl_unten = 15.5;
    KooInfo.Sl_oben = -2.75;

    if (BrT == 4) {
        for (int i = 0; i < 3; ++i) {
            auto s = std::make_unique<TSiLine>();
            // Slots at x = 2, 7 and 12, which matches the spacing SiAbst = 5; their three flows of
            // 0.007 add up to S.Q = 0.021.
            s->Init(TVector3(2 + 5 * i, 1, 6.5), TVector3(2 + 5 * i, 25, 6.5), std::to_string(i + 1));
            s->BrS = 0.4;
            s->C1 = 0.31;
            s->Q = 0.007;
            BrLst->Insert(std::move(s));
        }
    }
    else if (BrT == 3) {
        auto p = std::make_unique<TSpPnt>();
        p->Init(TVector3(1.5, 2.5, 6), "1");
        p->FilLen = 1;
        BrLst->Insert(std::move(p));
    }
    else {
        for (int i = 0; i < 4; ++i) {
            auto b = std::make_unique<TBrPnt>();
            // Wells at x = -3, 6.5, 16 and 25.5, with drawdowns rising from 4.75 to 5.05.
            b->Init(TVector3(-3 + 9.5 * i, -2.5, 11.5), std::to_string(i + 1));
            b->FilLen = 5.2;
            b->dBr = 0.6;
            b->dFil = 0.3;
            b->Absenk = 4.75 + 0.1 * i;
            BrLst->Insert(std::move(b));
        }
    }
    BrLst->BrAbst = 9.5;
    // The list's class depends on the installation type. The cast gives null for another class,
    // and the block is skipped.
    if (auto* tb = dynamic_cast<TTBrLst*>(BrLst.get())) {
        tb->BrAbstsEB = 9.25;
        tb->sEB = 0.35;
    }
    if (auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get())) {
        sp->BrAbstsEB = 1.5;
        sp->sEB = 0.2;
    }

    if (BrT != 4) {
        auto d = std::make_unique<TDimPnt>();
        d->Init(TVector3(10, 10, 5), "A");
        d->ErsR = 16.2;
        d->Q = 0.02;
        DpLst->Insert(std::move(d));
    }
    // Design values as a recalculated plan view holds them.
    DpLst->AbsBem = Prj.BauGr.hAbs;
    DpLst->QEing = cUndef;
    // Stays false although the pit record says true: the reader clears this mark for slots, so
    // true would not survive there.
    DpLst->mitWeyrauch = false;

    auto k1 = std::make_unique<TKPnt>();
    k1->Init(TVector3(30, 5, 2), "K1");
    k1->ZeigeAbsenk = true;
    KpLst->Insert(std::move(k1));
    auto k2 = std::make_unique<TKPnt>();
    // The undefined depth sits next to the defined one of K1, so both forms occur in one list.
    k2->Init(TVector3(35, 5, cUndef), "K2");
    KpLst->Insert(std::move(k2));

    auto z = std::make_unique<TZPnt>();
    z->Init(TVector3(15, 25, 0), "Z1");
    z->AbsenkArr = {0.5, 1.25, 2};
    ZpLst->Insert(std::move(z));

    auto t = std::make_unique<TTextPnt>();
    t->Init(TVector3(5, 45, 0), "Pumpensumpf [P1] = Übergabe");
    TxtLst->Insert(std::move(t));

    auto h = std::make_unique<THlLine>();
    h->Init(TVector3(-5, -5, 3), TVector3(50, -5, 3));
    HlLst->Insert(std::move(h));

    const TVector3 ecken[4] = {{0, 0, 4.5}, {40.25, 0, 4.5}, {40.25, 20.5, 4.5}, {0, 20.5, 4.5}};
    for (int i = 0; i < 4; ++i) {
        auto g = std::make_unique<TGrLine>();
        g->Init(ecken[i], ecken[(i + 1) % 4]);
        g->Id = 0;
        GrLst->Insert(std::move(g));
    }

    auto sl = std::make_unique<TSlLine>();
    sl->Init(TVector3(-5, 10, 0), TVector3(50, 10, 0));
    SlLst->Insert(std::move(sl));
    // Index 0 exists only once the line is inserted.
    SlLst->SetAktSlNr(0);

    // Type 4 writes no [DistLst] section, so a line added there would be lost on saving.
    if (BrT != 4) {
        auto dl = std::make_unique<TDistLine>();
        dl->Init(TVector3(-1.5, -1.5, 11.5), TVector3(41.75, -1.5, 11.5));
        dl->Farbe = 0x00FF8040;
        dl->Stift = 3;
        DistLst->Insert(std::move(dl));
    }

    GrfOpt.Fangradius = 7;
    Wk3DOpt.Rotation = 45;
    Wk3DOpt.Streckung = 2.5;
    Wk3DOpt.Darstellung = 2;
    Wk3DOpt.UnterWasser = false;

    WkRLst.UserIso = true;
    // Sizes the list before the loop fills entries 0 to 3 with the ranges 4, 3, 2 and 1.
    WkRLst.InitLst(4);
    for (int i = 0; i < 4; ++i) {
        WkRLst.SetRange(i, 4.0 - i);
        WkRLst.SetColor(i, 0x00102030 * (i + 1));
    }

    // Differs from the pit record (sRest 1, RwTsR 410.5), so mixing up the two sources would show.
    GrfRwT.sRest = 1.5;
    GrfRwT.RwTsR = 333.25;
    GrfVrlZ.VorlZeit = 7.5;
    GrfBerBrAusw.AbsBr = 3.25;
    GrfBerBrAusw.Pumpzeit = 48;

    TGrube rechteck;
    rechteck.Grube = {{0, 0}, {40.25, 0}, {40.25, 20.5}, {0, 20.5}};
    rechteck.Id = 0;
    rechteck.Tiefe = 4.5;
    rechteck.Form = grFRectAP;
    rechteck.Umlauf = usAgainstClock;
    // Matches the corners: 40.25 × 20.5 = 825.125.
    rechteck.Flaeche = 825.125;
    TGrube kreis;
    // A circle has a single point, its centre; the area is π × 5.5².
    kreis.Grube = {{60, 10}};
    kreis.Id = 1;
    kreis.Tiefe = 6;
    kreis.Radius = 5.5;
    kreis.Form = grFKreis;
    kreis.Umlauf = usNone;
    kreis.Flaeche = 95.03317777109125;
    TGrube linie;
    linie.Grube = {{70, 0}, {80, 0}, {80, 5}};
    linie.Id = 2;
    linie.Tiefe = 3;
    linie.Form = grFPolyLine;
    GrubenManager.Gruben = {rechteck, kreis, linie};
    GrubenManager.LinienArt = laBauGr;
    // The numbers are the pit Ids. The nesting is set by hand and does not follow the geometry:
    // pit 2 hangs below pit 0 but lies outside it.
    TNode* n0 = GrubenManager.grTree->Add(0);
    n0->Add(2);
    GrubenManager.grTree->Add(1);
    // Add returns the new node, so the second call nests 1 below 0.
    GrubenManager.nTree->Add(0)->Add(1);
}

} // namespace dnvtest
