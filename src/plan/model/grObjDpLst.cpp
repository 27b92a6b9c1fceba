// grObj: the design values of the graphic dimensioning (design drawdown, radius, substitute
// radius and flow with their surcharges), the search for the governing dimensioning point, and
// the time points' lead time and curves.
#include "grObj.h"

#include "cmMathe.h"
#include "cmWorker.h"
#include "dnMathe.h"
#include "dnMatheZeit.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObjIntern.h"

#include <algorithm>
#include <cmath>
#include <vector>

using grDetail::Wert;

// ---------------------------------------------------------------------------------------------
// TDpLst
// ---------------------------------------------------------------------------------------------

int TDpLst::AnzahlDpOk() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TDimPnt* p = GetDimPnt(i); p != nullptr && notBad(p->Q) && p->Q != 0) ++n;
    return n;
}

// The point at QMaxNr is drawn a second time, so that it lies on top in its own colour. QMaxNr can
// be -1 (after Init or DeletePnt), hence the test of the pointer.
void TDpLst::Draw(TPlCanvas& Can)
{
    if (istLeer()) return;
    TGraphicLst::Draw(Can);
    if (TDimPnt* p = GetDimPnt(QMaxNr)) p->DrawEx(Can, Cfg.Farben.MaxDimPkt, 4);
}

bool TDpLst::WStndOk() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TDimPnt* p = GetDimPnt(i); p != nullptr && !p->WStndOk()) return false;
    return true;
}

// A surcharge whose bit in ZuschlagInfo is not set goes in as undefined. An undefined flow, and
// any flow at BrT 7, comes back unchanged.
double TDpLst::PlusZuschlag(double QWert) const
{
    if (istBad(QWert) || Prj.Opt.BrT == 7) return QWert;
    const TBauGr& B = Prj.BauGr;
    auto p = [&](std::uint8_t Bit, double v) { return (ZuschlagInfo & Bit) != 0 ? v : cUndef; };
    return PlusZuschlaege(QWert, p(zuLeP, B.zuLeP), p(zuUnvk, B.zuUnvk), p(zuOGew, B.zuOGew),
                          p(zuSpW, B.zuSpW), p(zuVak, B.zuVak));
}

double TDpLst::PlusZuschlagAlle(double QWert) const
{
    if (istBad(QWert) || Prj.Opt.BrT == 7) return QWert;
    const TBauGr& B = Prj.BauGr;
    return PlusZuschlaege(QWert, B.zuLeP, B.zuUnvk, B.zuOGew, B.zuSpW, B.zuVak);
}

bool TDpLst::ZuschlagVhd() const
{
    return Prj.BauGr.ZuschlagVhd() && ZuschlagInfo != 0;
}

// AbsBem must be settled before the call, since the radius is computed from it. AReBem still holds
// the value of the previous run when NeuBerechnung calls this; RwBemWb and RwBemLn are worked out
// again there once the new one is known.
void TDpLst::BerechneRwBem()
{
    RwBem = cUndef;
    const TGwL& G = Prj.GwL;
    TRwRec r;
    r.Init();
    r.hAbs = AbsBem;
    const auto* erster = BrLst ? dynamic_cast<const TGraphicPnt*>(BrLst->Get(0)) : nullptr;
    r.hTa = erster != nullptr && notBad(erster->P1.z) ? erster->P1.z : Prj.BrAnl.hTa;
    r.kd = G.kd.k;
    r.cRwSi = Prj.BrAnl.cRwSi;
    r.tMinRw = G.tMinRw;
    r.p = G.p;
    r.mu = G.ku.m;
    r.RwEing = RwEing;
    r.GwT = G.GwT;
    r.RwArt = RwBemArt;
    RwBem = Wert(CalcRw(r));
    RwBemWb = cUndef;
    if (mitWeber && notBad2(RwBem, AReBem)) RwBemWb = Hypot(RwBem, AReBem);
    RwBemLn = getRwBemLN();
}

// A result of 0 stands for no radius and leaves as undefined. So a filled list whose points have
// no defined ErsR starts the maximum at 0 and ends as undefined too.
double TDpLst::getAReBem(TAReBemArt Art)
{
    double r = cUndef;
    switch (Art) {
    case areBemMax:
        if (NichtLeer()) {
            r = 0;
            for (int i = 0; i < Count(); ++i)
                if (const TDimPnt* p = GetDimPnt(i); p != nullptr && notBad(p->ErsR))
                    r = std::max(r, p->ErsR);
        }
        break;
    case areBemMittel:
        if (NichtLeer()) {
            double Summe = 0;
            for (int i = 0; i < Count(); ++i)
                if (const TDimPnt* p = GetDimPnt(i); p != nullptr && notBad(p->ErsR)) Summe += p->ErsR;
            r = Summe / Count();
        }
        break;
    case areBemPkt: {
        if (ARePktNr < 0 || ARePktNr >= Count()) ARePktNr = 0;
        // The point of the design flow when it is chosen by point and names one.
        const bool qPkt = QBemArt == qBemPkt && QPktNr >= 0 && QPktNr < Count();
        if (const TDimPnt* p = GetDimPnt(qPkt ? QPktNr : ARePktNr)) r = p->ErsR;
        break;
    }
    case areBemEing:
        r = AReEing;
        break;
    }
    r = Wert(r);
    return r == 0 ? cUndef : r;
}

// The order counts: the design drawdown gives the radius, the points are updated after that, their
// ErsR gives AReBem, and the design flow follows from their Q. BrT 4 leaves all values as they
// are.
void TDpLst::NeuBerechnung()
{
    const std::uint8_t BrT = Prj.Opt.BrT;
    if (BrT == 4) return;

    // Design drawdown.
    AbsMax = 0;
    AbsMittel = 0;
    QMax = 0;
    QMittel = 0;
    double Summe = 0;
    for (int i = 0; i < Count(); ++i) {
        const double z = GetDimPnt(i)->P1.z;
        if (notBad(z)) AbsMax = std::max(AbsMax, z);
        Summe += z;
    }
    AbsMittel = istLeer() ? cUndef : Wert(Summe / Count());
    // An empty list has no mean, yet TiefeGleich is true for it, so AbsMittel becomes AbsMax,
    // which is 0 then.
    if (TiefeGleich() && istBad(AbsMittel)) AbsMittel = AbsMax;
    switch (AbsBemArt) {
    case absBemMax:
        AbsBem = AbsMax;
        break;
    case absBemMittel:
        AbsBem = AbsMittel;
        break;
    case absBemEing:
        AbsBem = AbsEing;
        break;
    }

    BerechneRwBem();
    if (istBad(RwBem)) return;

    // The points have to be updated before getAReBem collects their ErsR. RwBemWb is set here
    // whether mitWeber is on or not; getRwBem is what asks for the flag.
    TGraphicLst::Update();
    AReBem = getAReBem(AReBemArt);
    RwBemWb = notBad2(RwBem, AReBem) ? Hypot(RwBem, AReBem) : cUndef;
    RwBemLn = getRwBemLN();

    if (BrT != 7) {
        QMaxNr = 0;
        QMittel = 0;
        QMax = 0;
        if (!Prj.Opt.mitNN && AbsBem == 0) {
            TGraphicLst::Update();
            QBem0 = 0;
            QBem = 0;
        }
        for (int i = 0; i < Count(); ++i) {
            const double q = GetDimPnt(i)->Q;
            if (!(notBad(q) && q > 0)) continue;
            // Strictly greater: of points with equal flow the first keeps QMaxNr.
            if (q > QMax) {
                QMax = q;
                QMaxNr = i;
            }
            QMittel += q;
        }
        const int n = AnzahlDpOk();
        QMittel = n >= 1 ? QMittel / n : cUndef;
        // An index that names no point, such as the -1 left by DeletePnt, falls back to the point
        // of the largest flow, so this must follow the loop that finds QMaxNr.
        if (QPktNr < 0 || QPktNr >= Count()) QPktNr = QMaxNr;
        if (istLeer() && QBemArt == qBemPkt) {
            QBemArt = qBemMax;
            QPktNr = -1;
        }
        switch (QBemArt) {
        case qBemMax:
            QBem0 = QBem = QMax;
            break;
        case qBemMittel:
            QBem0 = QBem = QMittel;
            break;
        case qBemPkt:
            QBem0 = QBem = GetDimPnt(QPktNr) ? GetDimPnt(QPktNr)->Q : cUndef;
            break;
        case qBemEing:
            if (istTiefBrTyp(BrT)) QBem0 = QBem = QEing;
            break;
        }
        // QBem0 stays as picked above, and TZpLst::Update starts from it; only QBem takes the
        // surcharges, and an entered flow takes none.
        if (QBemArt != qBemEing) {
            QBem = PlusZuschlag(QBem);
            // The partial-penetration surcharge is part of the points' flows already.
            if ((ZuschlagInfo & zuUnvk) != 0) QBem = OhneZuschlag(Prj.BauGr.zuUnvk, QBem);
        }
        // Raised only now: QBem was copied from the plain QMax or QMittel, and raising these first
        // would add the surcharges to it twice.
        QMax = PlusZuschlag(QMax);
        QMittel = PlusZuschlag(QMittel);
    }

    if (QBem >= 0 && NichtLeer() && BrLst && BrLst->NichtLeer())
        for (int i = 0; i < Count(); ++i)
            GetDimPnt(i)->BerechneAbsenkung();
}

// ---------------------------------------------------------------------------------------------
// TSucheMaxDPnt
// ---------------------------------------------------------------------------------------------

TSucheMaxDPnt::TSucheMaxDPnt(TLineLst* GrLinien, TDpLst* DimPunkte) : myGrLst(GrLinien), myDpLst(DimPunkte) {}

// Probes the outline at equal steps a, takes the flow at each probe and makes the place of the
// largest flow the governing point of myDpLst. A length of 10 gives a = 0.025 and n = 401 probes,
// the start included.
void TSucheMaxDPnt::SucheMaxDimPnt(TPlCanvas* Can)
{
    // Longer outlines than this many probes are not searched (a damaged outline).
    constexpr double MaxSonden = 1e8;

    if (myGrLst == nullptr || myDpLst == nullptr) return;
    const double L = myGrLst->getLength3();
    if (istBad(L) || !(L > 0)) return;
    const double a = L < 300 ? 0.025 : 0.05;
    // Remembers the wish for display, because long outlines switch ZeigePunkt off; the tone at the
    // end still follows the setting found here.
    const bool ZeigeStart = ZeigePunkt;
    if (L > 1500) ZeigePunkt = false;
    // Tested before the conversion to int, which a huge quotient would overflow.
    if (L / a >= MaxSonden) return;
    const int n = static_cast<int>(Trunc(L / a)) + 1;
    const bool AbsBemTiefe = GrfOpt.BemTiefe == Tiefe_AbsBem;

    // The probe at position i: on the outline, at the design drawdown or below the pit line.
    auto Setze = [&](TDimPnt& Sonde, int i) {
        const TVector3 P = myGrLst->GetPos(i * a);
        Sonde.P1 = TVector3(P.x, P.y, AbsBemTiefe ? myDpLst->AbsBem : P.z + myDpLst->cSohle);
    };

    std::vector<double> Fluss(static_cast<std::size_t>(n), cUndef);
    const bool Zeichnen = ZeigePunkt && Can != nullptr;
    // In this mode a second identical drawing restores the picture, so the two DrawEx calls around
    // BerechneQ must use the same place, colour and width.
    if (Zeichnen) Can->Pen.Mode = pmNotXor;
    if (Zeichnen) {
        for (int i = 0; i < n; ++i) {
            Setze(*this, i);
            DrawEx(*Can, Cfg.Farben.Highlight, 3);
            BerechneQ();
            DrawEx(*Can, Cfg.Farben.Highlight, 3);
            Fluss[static_cast<std::size_t>(i)] = Q;
        }
    }
    else {
        // Blocks of probes on the worker pool, one probe object per block.
        TWorkerPool& Pool = TWorkerPool::Instance();
        // The block size is rounded up so that the blocks cover every probe: 401 probes on 4
        // threads make 32 blocks of 13. Block 30 then ends early at 401, and block 31 would start
        // at 403 and does nothing.
        const int Bloecke = std::min(n, Pool.Threads() * 8);
        const int Groesse = (n + Bloecke - 1) / Bloecke;
        std::vector<TDimPnt> Sonden(static_cast<std::size_t>(Bloecke));
        Pool.ParallelFor(Bloecke, [&](int b) {
            // No two blocks share a probe object or an element of Fluss, so these writes need no
            // lock.
            TDimPnt& Sonde = Sonden[static_cast<std::size_t>(b)];
            for (int i = b * Groesse, e = std::min(n, (b + 1) * Groesse); i < e; ++i) {
                Setze(Sonde, i);
                Sonde.BerechneQ();
                Fluss[static_cast<std::size_t>(i)] = Sonde.Q;
            }
        });
    }
    if (Can != nullptr) Can->Pen.Mode = pmCopy;

    // The maximum is picked in index order after all blocks are done, so it does not depend on the
    // threads; of equal flows the first place wins.
    int Beste = -1;
    double QBeste = 0;
    for (int i = 0; i < n; ++i) {
        const double q = Fluss[static_cast<std::size_t>(i)];
        if (notBad(q) && q > QBeste) {
            QBeste = q;
            Beste = i;
        }
    }
    if (Beste < 0) return;

    TDimPnt Beste3;
    Setze(Beste3, Beste);
    const TVector2 P = Beste3.GetPP1();
    // A point already within 0.5 of the place is moved there instead of a second one being added
    // beside it.
    const int j = myDpLst->FindePunktObj(P, 0.5);
    if (j >= 0) {
        TDimPnt* d = myDpLst->GetDimPnt(j);
        d->SetPP1(P);
        d->P1.z = AbsBemTiefe ? myDpLst->AbsBem : Beste3.P1.z;
        myDpLst->QMaxNr = j;
    }
    else {
        auto d = std::make_unique<TDimPnt>();
        d->Init(Beste3.P1, std::to_string(myDpLst->Count() + 1));
        myDpLst->Add(std::move(d));
        myDpLst->QMaxNr = myDpLst->Count() - 1;
    }
    GrfState.SetChanged();
    if (ZeigeStart) PiepHoch();
}

// ---------------------------------------------------------------------------------------------
// TZpLst
// ---------------------------------------------------------------------------------------------

double TZpLst::GetAbsZeit(int i, int j) const
{
    // Entry j in the series of point i; the series can differ in length, so a missing entry gives
    // undefined.
    const TZPnt* p = GetZPnt(i);
    if (p == nullptr || j < 0 || j >= static_cast<int>(p->AbsenkArr.size())) return cUndef;
    return p->AbsenkArr[static_cast<std::size_t>(j)];
}

void TZpLst::Update()
{
    if (Prj.Opt.BrT == 4) return;
    if (!GrfState.AbsBerechenbar) {
        // No drawdown can be computed now (no wells, all wells dry, no design flow): the points'
        // series of an earlier state must not stand as results. Each point empties itself.
        TGraphicLst::Update();
        return;
    }
    if (!BrLst || !DpLst || !(BrLst->mEff > 0)) return;
    TVrlZRec& V = Scene().GrfVrlZ;
    V.VorlZeit = cUndef;
    // QBem0 comes without the surcharges of PlusZuschlag; unless VrlZMitQ is set, those enabled in
    // ZuschlagInfo are added for the lead time.
    double Q = DpLst->QBem0;
    if (!V.VrlZMitQ) Q = DpLst->PlusZuschlag(Q);
    const TGwL& G = Prj.GwL;
    V.VorlZeit = Wert(ZeitBisAbsenkung(G.GwT, Q, G.p, DpLst->AbsBem, G.get_kd(), BrLst->mEff, DpLst->AReBem));
    if (DpLst->QBem > 0 && BrLst->NichtLeer()) TGraphicLst::Update();
}
