// Plan-view objects and lists in the project file: block layout, indentation, round trips of every
// list, reading of damaged and old blocks, the class registry.
#include "grObjTestHilfe.h"

#include "cmMathe.h"
#include "grKooSys.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

template <class T> T* Neu(std::unique_ptr<TGraphicObj>& halter)
{
    auto obj = std::make_unique<T>();
    T* p = obj.get();
    halter = std::move(obj);
    return p;
}

std::unique_ptr<TBrPnt> Brunnen(double x, double y, double z, const std::string& text)
{
    auto b = std::make_unique<TBrPnt>();
    b->Init(TVector3(x, y, z), text);
    return b;
}

// Filled lists, one per list class of the scene and a nested generic list; every element class
// with non-default values.
std::vector<std::pair<std::string, TBauer>> GefuellteListen()
{
    std::vector<std::pair<std::string, TBauer>> t;
    t.emplace_back("BrLst", [] {
        auto l = std::make_unique<TTBrLst>();
        l->BrAbst = 10;
        l->QGesamt = 0.0125;
        l->BrAbstsEB = 9.5;
        l->sEB = 0.3;
        auto b1 = Brunnen(1.5, -2.25, 8, "B1");
        b1->SetLabelPos({6, 20});
        b1->Absenk = 2.5;
        b1->FilErf = 5.75;
        l->Insert(std::move(b1));
        auto b2 = Brunnen(11.5, -2.25, 9, "");
        b2->AbsZeit = 1.0 / 3.0;
        b2->FilLen = 4.5;
        l->Insert(std::move(b2));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("BrLst", [] {
        auto l = std::make_unique<TSpBrLst>();
        l->BrAbst = 2;
        l->BrAbstsEB = 1.5;
        l->sEB = 0.125;
        auto s = std::make_unique<TSpLine>();
        s->Init(TVector3(0, 0, 8), TVector3(6, 0, 8));
        s->SpFDist = 2;
        for (int i = 0; i < 3; ++i) {
            auto f = std::make_unique<TSpPnt>();
            f->Init(TVector3(2.0 * i, 0, 8), std::to_string(i + 1));
            s->SpFPntLst->Insert(std::move(f));
        }
        l->Insert(std::move(s));
        auto f = std::make_unique<TSpPnt>();
        f->Init(TVector3(20, 5, 7.5), "4");
        l->Insert(std::move(f));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("BrLst", [] {
        auto l = std::make_unique<TSiBrLst>();
        l->SiParallel = true;
        l->SiVector = TVector2(0, 1);
        l->Zustr = 1;
        l->FaktZustr = 2;
        for (int i = 0; i < 2; ++i) {
            auto s = std::make_unique<TSiLine>();
            s->Init(TVector3(5.0 * i, 0, 6), TVector3(5.0 * i, 20, 6), "S" + std::to_string(i + 1));
            s->C1 = 0.25;
            s->C2 = 1.75;
            s->lB = 3;
            s->Lambda = 0.5;
            s->t0 = 4;
            s->Q = 0.002;
            s->QPlus = 0.0025;
            s->Absenk = 3.5;
            l->Insert(std::move(s));
        }
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("DpLst", [] {
        auto l = std::make_unique<TDpLst>();
        l->QBem0 = 0.01;
        l->QBem = 0.0125;
        l->QBemArt = qBemPkt;
        l->QMax = 0.02;
        l->QMaxNr = 1;
        l->QMittel = 0.015;
        l->QEing = 0.5;
        l->QPktNr = 0;
        l->mitWeyrauch = true;
        l->ZuschlagInfo = TDpLst::zuUnvk;
        l->AbsBem = 3.5;
        l->AbsBemArt = absBemMittel;
        l->AbsMax = 4;
        l->AbsMittel = 3.5;
        l->AbsEing = 2.75;
        l->cSohle = 0.75;
        l->RwBem = 150;
        l->RwBemArt = 2;
        l->RwBemWb = 160;
        l->RwEing = 200;
        l->mitWeber = true;
        l->AReBem = 12.5;
        l->AReBemArt = areBemPkt;
        l->AReEing = 11;
        l->ARePktNr = 1;
        l->RandBed = RB_R_0;
        for (int i = 0; i < 2; ++i) {
            auto d = std::make_unique<TDimPnt>();
            d->Init(TVector3(10.0 * i, 3, 3 + i), std::to_string(i + 1));
            d->ErsR = 15.5;
            d->Rw = 140;
            d->Q = 0.01 * (i + 1);
            l->Insert(std::move(d));
        }
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("KpLst", [] {
        auto l = std::make_unique<TKpLst>();
        auto k1 = std::make_unique<TKPnt>();
        k1->Init(TVector3(1, 2, cUndef), "K1");
        k1->ZeigeAbsenk = true;
        l->Insert(std::move(k1));
        auto k2 = std::make_unique<TKPnt>();
        k2->Init(TVector3(-1, -2, 2.5), "");
        k2->Absenk = 1.25;
        l->Insert(std::move(k2));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("ZpLst", [] {
        auto l = std::make_unique<TZpLst>();
        l->StartTag = 2;
        l->EndTag = 30;
        l->DeltaTag = 0.5;
        l->bisAbsenk = true;
        l->MaxAbsenk = 3.5;
        auto z = std::make_unique<TZPnt>();
        z->Init(TVector3(4, 4, 0), "Z1");
        z->AbsenkArr = {0.5, 1.25, 2};
        l->Insert(std::move(z));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("TxtLst", [] {
        auto l = std::make_unique<TTxtLst>();
        auto tx = std::make_unique<TTextPnt>();
        tx->Init(TVector3(3, 4, 0), "Baugrube [Achse 3] = Süd");
        tx->FontName = "Segoe UI";
        tx->FontSize = 12;
        tx->FontStyle = 3;
        tx->FontColor = 255;
        l->Insert(std::move(tx));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("HlLst", [] {
        auto l = std::make_unique<TLineLst>();
        auto h = std::make_unique<THlLine>();
        h->Init(TVector3(0, 0, 1), TVector3(5, 5, 1.5));
        h->Id = 3;
        l->Insert(std::move(h));
        auto c = std::make_unique<THlCircle>();
        c->Init(TVector3(5, 5, 1), 2.5);
        l->Insert(std::move(c));
        auto ln = std::make_unique<TLine>();
        ln->Init(TVector3(-1, 0, 0), TVector3(1, 0, 0));
        l->Insert(std::move(ln));
        auto bogen = std::make_unique<THlArc>();
        bogen->Init(TVector3(10, 0, 1), TVector3(0, 5, 2));
        bogen->Turn();
        l->Insert(std::move(bogen));
        auto kr = std::make_unique<TCircle>();
        kr->Init(TVector3(0, 0, 2), 1);
        kr->Id = -1;
        l->Insert(std::move(kr));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("GrLst", [] {
        auto l = std::make_unique<TLineLst>();
        const TVector3 ecken[] = {{0, 0, 4}, {10, 0, 4}, {10, 10, 4.5}, {0, 10, 4}};
        for (int i = 0; i < 4; ++i) {
            auto g = std::make_unique<TGrLine>();
            g->Init(ecken[i], ecken[(i + 1) % 4]);
            g->Id = 0;
            l->Insert(std::move(g));
        }
        auto b = std::make_unique<TGrArc>();
        b->Init(TVector3(20, 0, 4), TVector3(25, 5, 4));
        l->Insert(std::move(b));
        auto c = std::make_unique<TGrCircle>();
        c->Init(TVector3(30, 30, 5), 6);
        c->Id = 1;
        l->Insert(std::move(c));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("SlLst", [] {
        auto l = std::make_unique<TSlLst>();
        for (int i = 0; i < 2; ++i) {
            auto s = std::make_unique<TSlLine>();
            s->Init(TVector3(0, 10.0 * i, 0), TVector3(40, 10.0 * i, 0));
            s->SetLabelStr(i == 0 ? "A" : "B");
            l->Insert(std::move(s));
        }
        l->GetSlLine(1)->ErzeugeKPnts(10);
        l->GetSlLine(1)->ZeigeKPnts = true;
        l->SetAktSlNr(1);
        l->StartTag = 3;
        l->EndTag = 9;
        l->DeltaTag = 1.5;
        l->SlZeitlich = true;
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("DistLst", [] {
        auto l = std::make_unique<TDistLineLst>();
        for (int i = 0; i < 2; ++i) {
            auto d = std::make_unique<TDistLine>();
            d->Init(TVector3(-2, -2 + 14.0 * i, 0), TVector3(12, -2 + 14.0 * i, 0));
            d->Id = 0;
            l->Insert(std::move(d));
        }
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    t.emplace_back("Liste", [] {
        auto l = std::make_unique<TGraphicLst>();
        l->Insert(std::make_unique<TGraphicObj>());
        auto innen = std::make_unique<TLineLst>();
        auto ln = std::make_unique<TLine>();
        ln->Init(TVector3(1, 1, 1), TVector3(2, 2, 2));
        innen->Insert(std::move(ln));
        l->Insert(std::move(innen));
        auto tl = std::make_unique<TTxtLinie>();
        tl->Init(TVector3(0, -2, 0), TVector3(30, -2, 0));
        tl->SetLabelStr("OkG");
        l->Insert(std::move(tl));
        return std::unique_ptr<TGraphicObj>(std::move(l));
    });
    return t;
}

// Writes obj at level 1, reads the lines back as the project reader would hand them over.
std::unique_ptr<TGraphicObj> ZurueckGelesen(TGraphicObj& obj, const std::string& abschnitt)
{
    TLineList sec = Abschnitt(abschnitt, Schreibe(obj));
    std::unique_ptr<TGraphicObj> neu;
    EXPECT_TRUE(LeseObj(sec, neu));
    EXPECT_TRUE(sec.Empty()) << "lines left after reading";
    return neu;
}

} // namespace

// The block of a pit line written at level 1: header without blanks, keys with two, closing line
// without; "Id" appears because the line belongs to a pit.
TEST_F(GrObjTest, PitLineBlockLayout)
{
    TGrLine g;
    g.Init(TVector3(0, 0, 4), TVector3(10, 0, 4));
    g.Farbe = 255;
    g.Stift = 2;
    g.Id = 2;
    EXPECT_EQ(Zeilen(Schreibe(g)),
              (std::vector<std::string>{"Name = TGrLine", "  P1x = 0", "  P1y = 0", "  P1z = 4", "  P2x = 10",
                                        "  P2y = 0", "  P2z = 4", "  Farbe = 255", "  Stift = 2", "  Id = 2",
                                        "end"}));
}

// Header and closing line stand 2 x (Level - 1) blanks in, keys 2 x Level; a list's "Anzahl"
// stands with its members' headers.
TEST_F(GrObjTest, IndentationFollowsLevel)
{
    for (std::uint8_t level : {1, 2, 3}) {
        SCOPED_TRACE(static_cast<int>(level));
        const std::string aussen(2u * (level - 1u), ' ');
        const std::string innen(2u * level, ' ');
        THlLine h;
        EXPECT_EQ(Zeilen(Schreibe(h, level)),
                  (std::vector<std::string>{aussen + "Name = THlLine", innen + "P1x = 0", innen + "P1y = 0",
                                            innen + "P1z = 1", innen + "P2x = 0", innen + "P2y = 0",
                                            innen + "P2z = 1", innen + "Farbe = 111", innen + "Stift = 1",
                                            aussen + "end"}));

        TKpLst l;
        auto k = std::make_unique<TKPnt>();
        k->Init(TVector3(1, 2, 0.5), "");
        l.Insert(std::move(k));
        EXPECT_EQ(Zeilen(Schreibe(l, level)),
                  (std::vector<std::string>{aussen + "Name = TKpLst", aussen + "Anzahl = 1",
                                            aussen + "Name = TKPnt", innen + "P1x = 1", innen + "P1y = 2",
                                            innen + "P1z = 0,5", innen + "ZeigeAbsenk = 0", aussen + "end"}));
    }
}

// A wellpoint string closes its own block before its filters, which follow one level deeper, and
// its spacing closes the string.
TEST_F(GrObjTest, WellpointStringNestsItsFilters)
{
    TSpBrLst l;
    l.BrAbst = 2;
    l.BrAbstsEB = 3;
    l.sEB = 0.25;
    auto s = std::make_unique<TSpLine>();
    s->Init(TVector3(0, 0, 8), TVector3(4, 0, 8));
    for (int i = 0; i < 2; ++i) {
        auto f = std::make_unique<TSpPnt>();
        f->Init(TVector3(2.0 * i, 0, 8), std::to_string(i + 1));
        s->SpFPntLst->Insert(std::move(f));
    }
    l.Insert(std::move(s));
    const std::vector<std::string> erwartet = {
        "Name = TSpBrLst", "BrAbst = 2",      "BrAbstsEB = 3",   "sEB = 0,25",      "Anzahl = 1",
        "Name = TSpLine",  "  P1x = 0",       "  P1y = 0",       "  P1z = 8",       "  P2x = 4",
        "  P2y = 0",       "  P2z = 8",       "  Farbe = 0",     "  Stift = 1",     "end",
        "  Anzahl = 2",    "  Name = TSpPnt", "    P1x = 0",     "    P1y = 0",     "    P1z = 8",
        "    Text = 1",    "    Filter = 6",  "    dBr = 0,5",   "    dFil = 0,25", "  end",
        "  Name = TSpPnt", "    P1x = 2",     "    P1y = 0",     "    P1z = 8",     "    Text = 2",
        "    Filter = 6",  "    dBr = 0,5",   "    dFil = 0,25", "  end",           "  SpDist = 2"};
    EXPECT_EQ(Zeilen(Schreibe(l)), erwartet);

    auto neu = ZurueckGelesen(l, "BrLst");
    auto* sp = dynamic_cast<TSpBrLst*>(neu.get());
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->BrZ, 2);
    EXPECT_EQ(sp->FilterAufStrang(0), 2);
    EXPECT_EQ(dynamic_cast<TSpLine*>(sp->Get(0))->SpFDist, 2);
    EXPECT_EQ(Zeilen(Schreibe(*sp)), erwartet);
}

// Empty lists as a new scene holds them: own keys without indentation, then "Anzahl = 0".
TEST_F(GrObjTest, EmptyListsWithTheirDefaults)
{
    const std::vector<std::pair<TBauer, std::vector<std::string>>> faelle = {
        {[] { return std::unique_ptr<TGraphicObj>(new TTBrLst); },
         {"Name = TTBrLst", "BrAbst = 0", "sEB = 0", "Anzahl = 0"}}, // a spacing of 0 is none
        {[] { return std::unique_ptr<TGraphicObj>(new TSpBrLst); },
         {"Name = TSpBrLst", "BrAbst = 0", "sEB = 0", "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TSiBrLst); },
         {"Name = TSiBrLst", "SiParallel = 0", "Zustr = 2", "FaktZustr = 1,5", "SiVectorX = 1",
          "SiVectorY = 0", "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TDpLst); },
         {"Name = TDpLst",
          "QBem0 = 0",
          "QBem = 0",
          "QBemArt = 0",
          "QMax = 0",
          "MaxPktNr = -1",
          "QMittel = 0",
          /* an entry of 0 is none */ "QPktNr = -1",
          "mitWeyrauch = 1",
          "ZuschlagInfo = 0",
          /* AbsBem 0 is the pit's drawdown: none */ "AbsBemArt = 0",
          "AbsMax = 0",
          "AbsMittel = 0",
          "cSohle = 0,5",
          "RwBem = 0",
          "RwBemArt = 1",
          "RwBemWb = 0",
          "mitWeber = 0",
          "AreBem = 0",
          "AreBemArt = 0",
          "ArePktNr = -1",
          "Bezugspunkt = 0",
          "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TKpLst); }, {"Name = TKpLst", "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TZpLst); },
         {"Name = TZpLst", "StartTag = 1", "EndTag = 20", "dTag = 1", "bisAbsenk = 0", "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TTxtLst); }, {"Name = TTxtLst", "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TLineLst); }, {"Name = TLineLst", "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TSlLst); },
         {"Name = TSlLst", "AktNr = -1", "Starttag = 1", "Endtag = 20", "dTag = 2", "SlZeitlich = 0",
          "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TDistLineLst); },
         {"Name = TDistLineLst", "Anzahl = 0"}},
        {[] { return std::unique_ptr<TGraphicObj>(new TGraphicLst); }, {"Name = TGraphicLst", "Anzahl = 0"}},
    };
    for (const auto& [bauer, erwartet] : faelle) {
        auto l = bauer();
        SCOPED_TRACE(std::string(l->ClassName()));
        EXPECT_EQ(Zeilen(Schreibe(*l)), erwartet);
        auto neu = ZurueckGelesen(*l, "Liste");
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->ClassName(), l->ClassName());
        EXPECT_EQ(dynamic_cast<TGraphicLst*>(neu.get())->Count(), 0);
    }
    // Time points of a confined aquifer run for 3 days by default.
    Prj.GwL.GwT = 2;
    EXPECT_EQ(TZpLst().EndTag, 3);
}

// Write, read back, write again: the same lines, the same class and member count, for every list
// filled with every kind of element.
TEST_F(GrObjTest, FilledListsRoundTripLineByLine)
{
    for (const auto& [abschnitt, bauer] : GefuellteListen()) {
        auto l = bauer();
        SCOPED_TRACE(std::string(l->ClassName()));
        const TLineList erst = Schreibe(*l);
        auto neu = ZurueckGelesen(*l, abschnitt);
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->ClassName(), l->ClassName());
        EXPECT_EQ(dynamic_cast<TGraphicLst*>(neu.get())->Count(),
                  dynamic_cast<TGraphicLst*>(l.get())->Count());
        EXPECT_EQ(Zeilen(Schreibe(*neu)), Zeilen(erst));
    }
}

// Values that the file keeps come back exactly, with the counters the lists derive on reading.
TEST_F(GrObjTest, ReadBackValuesAndDerivedCounters)
{
    auto lists = GefuellteListen();
    auto tb = ZurueckGelesen(*lists[0].second(), "BrLst");
    auto* t = dynamic_cast<TTBrLst*>(tb.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->BrZ, 2);
    EXPECT_EQ(t->QGesamt, 0.0125);
    EXPECT_EQ(t->GetBrPnt(0)->GetLabelPos(), (TPlPoint{6, 20}));
    EXPECT_EQ(t->GetBrPnt(1)->AbsZeit, 1.0 / 3.0);
    EXPECT_EQ(t->GetBrPnt(1)->FilLen, 4.5);
    // Not stored when undefined: the well takes the project's filter diameter again.
    TTBrLst ohne;
    auto ob = Brunnen(0, 0, 8, "");
    ob->dFil = cUndef;
    ohne.Insert(std::move(ob));
    auto ohneGelesen = ZurueckGelesen(ohne, "BrLst");
    EXPECT_EQ(dynamic_cast<TTBrLst*>(ohneGelesen.get())->GetBrPnt(0)->dFil, 0.25);
    EXPECT_EQ(t->GetBrPnt(1)->GetLabelStr(), "");
    // The wells stand at different depths: the effective thickness stays as created.
    EXPECT_EQ(t->mEff, 12);
    EXPECT_EQ(GrfOpt.WkdMinAbst, 0.25);

    auto sp = ZurueckGelesen(*lists[1].second(), "BrLst");
    EXPECT_EQ(dynamic_cast<TSpBrLst*>(sp.get())->BrZ, 4);

    auto si = ZurueckGelesen(*lists[2].second(), "BrLst");
    auto* s = dynamic_cast<TSiBrLst*>(si.get());
    EXPECT_EQ(s->BrZ, 2);
    EXPECT_EQ(s->BrAbst, 5);
    EXPECT_EQ(s->GetSiSchl(1)->GetLabelStr(), "S2");
    EXPECT_EQ(GrfOpt.WkdMinAbst, 0.375);

    auto tx = ZurueckGelesen(*lists[6].second(), "TxtLst");
    const TTextPnt* text = dynamic_cast<TTxtLst*>(tx.get())->GetTxtPnt(0);
    EXPECT_EQ(text->GetLabelStr(), "Baugrube [Achse 3] = Süd");
    EXPECT_EQ(text->FontName, "Segoe UI");
    EXPECT_EQ(text->FontSize, 12);
    EXPECT_EQ(text->FontStyle, 3);
    EXPECT_EQ(text->FontColor, 255);

    auto sl = ZurueckGelesen(*lists[9].second(), "SlLst");
    auto* slst = dynamic_cast<TSlLst*>(sl.get());
    EXPECT_EQ(slst->AktSlNr, 1);
    EXPECT_EQ(slst->AktSl, slst->GetSlLine(1));
    // The control points are not stored: generated again from the spacing, 0, 10, ... 40 m.
    const TSlLine* b = slst->GetSlLine(1);
    ASSERT_EQ(b->KPntLst->Count(), 5);
    EXPECT_EQ(slst->GetKpnt(1, 4)->P1.x, 40);
    EXPECT_EQ(slst->GetKpnt(1, 4)->GetLabelStr(), "5");
    EXPECT_EQ(slst->GetSlLine(0)->KPntLst->Count(), 0);
    EXPECT_EQ(slst->GetKpnt(0, 0), nullptr);
}

// All wells at one depth: the effective thickness is that of the aquifer at this depth; a stored
// spacing of 0 for the single-well check means none.
TEST_F(GrObjTest, DeepWellListReadRules)
{
    Prj.GwL.GwT = 2;
    Prj.GwL.TSt = 20;
    Prj.GwL.kd.m = 15;
    TTBrLst l;
    l.BrAbstsEB = 0;
    l.Insert(Brunnen(0, 0, 9, "1"));
    l.Insert(Brunnen(10, 0, 9.005, "2"));
    auto neu = ZurueckGelesen(l, "BrLst");
    auto* t = dynamic_cast<TTBrLst*>(neu.get());
    EXPECT_EQ(t->BrAbstsEB, cUndef);
    EXPECT_EQ(t->mEff, Prj.GwL.get_mEff(9));

    // The well radius bounds the water-level functions; without a diameter there is no bound.
    Prj.BrAnl.dBr = cUndef;
    t->setWkdMinAbst();
    EXPECT_EQ(GrfOpt.WkdMinAbst, cUndef);
}

// Keys are taken only from the block of the object being read.
TEST_F(GrObjTest, KeysDoNotLeakIntoTheNextObject)
{
    TKpLst l;
    auto k1 = std::make_unique<TKPnt>();
    k1->Init(TVector3(1, 1, cUndef), "");
    l.Insert(std::move(k1));
    auto k2 = std::make_unique<TKPnt>();
    k2->Init(TVector3(2, 2, 3), "K2");
    k2->SetLabelPos({0, 30});
    l.Insert(std::move(k2));
    auto neu = ZurueckGelesen(l, "KpLst");
    const TKPnt* erst = dynamic_cast<TKpLst*>(neu.get())->GetKPnt(0);
    EXPECT_EQ(erst->P1.z, cUndef);
    EXPECT_EQ(erst->GetLabelStr(), "");
    EXPECT_EQ(erst->GetLabelPos(), StdLabelPos);

    TDpLst dp;
    dp.AbsBem = 2;
    dp.RwEing = cUndef;
    auto d = std::make_unique<TDimPnt>();
    d->Rw = 99;
    dp.Insert(std::move(d));
    dp.RwBem = cUndef;
    // "Rw" of the point must not be taken for "RwBem" of the list, which stops at "Anzahl": the
    // list keeps its initial value.
    auto gelesen = ZurueckGelesen(dp, "DpLst");
    EXPECT_EQ(dynamic_cast<TDpLst*>(gelesen.get())->RwBem, 0);

    // A text without depth reads back with the class default 0, not with the next text's depth.
    TTxtLst tl;
    auto t1 = std::make_unique<TTextPnt>();
    t1->Init(TVector3(1, 1, cUndef), "a");
    tl.Insert(std::move(t1));
    auto t2 = std::make_unique<TTextPnt>();
    t2->Init(TVector3(2, 2, 5), "b");
    tl.Insert(std::move(t2));
    auto texte = ZurueckGelesen(tl, "TxtLst");
    EXPECT_EQ(dynamic_cast<TTxtLst*>(texte.get())->GetTxtPnt(0)->P1.z, 0);
    EXPECT_EQ(dynamic_cast<TTxtLst*>(texte.get())->GetTxtPnt(1)->P1.z, 5);
}

// Keys match without regard to letter case, and both decimal separators are read.
TEST_F(GrObjTest, KeysAreCaseInsensitive)
{
    TLineList sec =
        Abschnitt("BrLst", {"NAME = TTBrLst", "brabst = 7,5", "ANZAHL = 1", "name = TBrPnt", "  p1X = 1.5",
                            "  P1Y = 2,5", "  text = W1", "  FILTER = 4", "  End"});
    std::unique_ptr<TGraphicObj> obj;
    ASSERT_TRUE(LeseObj(sec, obj));
    auto* l = dynamic_cast<TTBrLst*>(obj.get());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->BrAbst, 7.5);
    ASSERT_EQ(l->Count(), 1);
    const TBrPnt* b = l->GetBrPnt(0);
    EXPECT_EQ(b->P1.x, 1.5);
    EXPECT_EQ(b->P1.y, 2.5);
    EXPECT_EQ(b->P1.z, 8) << "missing depth keeps the class default";
    EXPECT_EQ(b->GetLabelStr(), "W1");
    EXPECT_EQ(b->FilLen, 4);
}

// An unknown, missing or empty class name: false, no line taken, the caller's object untouched.
TEST_F(GrObjTest, UnknownClassLeavesEverythingInPlace)
{
    const std::vector<TLineList> faelle = {
        {"[BrLst]", "Name = TUnbekannt", "Anzahl = 0"},
        {"[BrLst]", "Name = ttbrlst", "Anzahl = 0"},
        {"[BrLst]", "Name =", "Anzahl = 0"},
        {"[BrLst]", "Anzahl = 0"},
        {},
    };
    for (const TLineList& f : faelle) {
        TLineList l = f;
        auto vorher = std::make_unique<TKpLst>();
        TGraphicObj* alt = vorher.get();
        std::unique_ptr<TGraphicObj> obj = std::move(vorher);
        EXPECT_FALSE(LeseObj(l, obj));
        EXPECT_EQ(obj.get(), alt);
        EXPECT_EQ(Zeilen(l), Zeilen(f));
    }
    std::unique_ptr<TBrLst> br = std::make_unique<TTBrLst>();
    TBrLst* alt = br.get();
    TLineList l = {"[BrLst]", "Name = TUnbekannt", "Anzahl = 0"};
    EXPECT_FALSE(LeseListe(l, br));
    EXPECT_EQ(br.get(), alt);
}

// A member of an unknown class is skipped down to its "END"; the members before and after it are
// read, and the list counts the one it left out.
TEST_F(GrObjTest, UnknownMemberClassIsSkipped)
{
    TLineList sec =
        Abschnitt("BrLst", {"Name = TTBrLst", "Anzahl = 3", "Name = TBrPnt", "  P1x = 1", "end",
                            "Name = TFremd", "  P1x = 2", "end", "Name = TBrPnt", "  P1x = 3", "end"});
    std::unique_ptr<TGraphicObj> obj;
    ASSERT_TRUE(LeseObj(sec, obj));
    auto* l = dynamic_cast<TTBrLst*>(obj.get());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->GetBrPnt(0)->P1.x, 1);
    EXPECT_EQ(l->GetBrPnt(1)->P1.x, 3);
    EXPECT_EQ(l->BrZ, 2);
    EXPECT_EQ(l->NichtGelesen(), 1);
}

// A section of another list class is not taken for the well list.
TEST_F(GrObjTest, ListOfAnotherClassIsRefused)
{
    TDpLst dp;
    TLineList sec = Abschnitt("BrLst", Schreibe(dp));
    std::unique_ptr<TBrLst> br = std::make_unique<TSiBrLst>();
    TBrLst* alt = br.get();
    EXPECT_FALSE(LeseListe(sec, br));
    EXPECT_EQ(br.get(), alt);

    TTBrLst tb;
    tb.Insert(Brunnen(1, 2, 3, "x"));
    TLineList sec2 = Abschnitt("BrLst", Schreibe(tb));
    EXPECT_TRUE(LeseListe(sec2, br));
    EXPECT_EQ(br->ClassName(), "TTBrLst");
    EXPECT_EQ(br->BrZ, 1);
}

// A block cut off anywhere after its count is never read as complete: the list reads what is
// whole and counts the loss.
TEST_F(GrObjTest, TruncatedBlocksAreCounted)
{
    for (const auto& [abschnitt, bauer] : GefuellteListen()) {
        auto l = bauer();
        if (dynamic_cast<TSpBrLst*>(l.get()) != nullptr)
            continue; // a string's spacing may be absent by right, so a cut before it is not visible
        SCOPED_TRACE(std::string(l->ClassName()));
        const TLineList voll = Schreibe(*l);
        const int anzahl = voll.FindKey("Anzahl", false);
        ASSERT_GE(anzahl, 0);
        for (int n = anzahl + 1; n < voll.Count(); ++n) {
            TLineList teil;
            for (int i = 0; i < n; ++i)
                teil.Add(voll[i]);
            TLineList sec = Abschnitt(abschnitt, teil);
            std::unique_ptr<TGraphicObj> obj;
            ASSERT_TRUE(LeseObj(sec, obj)) << "cut after line " << n;
            auto* gelesen = dynamic_cast<TGraphicLst*>(obj.get());
            ASSERT_NE(gelesen, nullptr);
            EXPECT_GT(gelesen->NichtGelesen(), 0) << "cut after line " << n;
            EXPECT_LT(gelesen->Count(), dynamic_cast<TGraphicLst&>(*l).Count()) << "cut after line " << n;
        }
    }
}

// A count larger than the members present, a member whose block lacks its closing line, and a
// value that is no number: the list reads what is whole and counts the loss.
TEST_F(GrObjTest, DamagedMembersAreCounted)
{
    struct TFall {
        TLineList Zeilen;
        int Gelesen; // control points read
    };
    const std::vector<TFall> faelle = {
        {{"Name = TKpLst", "Anzahl = 3", "Name = TKPnt", "  P1x = 1", "end"}, 1},
        {{"Name = TKpLst", "Anzahl = 2147483647", "Name = TKPnt", "  P1x = 1", "end"}, 1},
        {{"Name = TKpLst", "Anzahl = 1", "Name = TKPnt", "  P1x = 1"}, 0},
        {{"Name = TKpLst", "Anzahl = 1", "Name = TKPnt"}, 0},
        // A block without its "END" line does not take the next object with it.
        {{"Name = TKpLst", "Anzahl = 2", "Name = TKPnt", "  P1x = 1", "Name = TKPnt", "  P1x = 2", "end"}, 1},
        {{"Name = TKpLst", "Anzahl = 2", "Name = TKPnt", "  P1x = eins", "end", "Name = TKPnt", "  P1x = 2",
          "end"},
         1},
        // An object of a class the list does not take.
        {{"Name = TKpLst", "Anzahl = 2", "Name = TLine", "  P1x = 1", "end", "Name = TKPnt", "  P1x = 2",
          "end"},
         1},
    };
    for (const TFall& f : faelle) {
        TLineList sec = Abschnitt("KpLst", f.Zeilen);
        std::unique_ptr<TGraphicObj> obj;
        ASSERT_TRUE(LeseObj(sec, obj));
        auto* l = dynamic_cast<TKpLst*>(obj.get());
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->Count(), f.Gelesen) << f.Zeilen[2];
        if (f.Gelesen == 1 && f.Zeilen.Count() > 5) {
            EXPECT_EQ(l->GetKPnt(0)->P1.x, 2);
        }
        EXPECT_GT(l->NichtGelesen(), 0);
    }
    // Without a count the list is empty, and nothing is lost.
    TLineList sec = Abschnitt("KpLst", {"Name = TKpLst"});
    std::unique_ptr<TGraphicObj> obj;
    EXPECT_TRUE(LeseObj(sec, obj));
    EXPECT_EQ(dynamic_cast<TKpLst*>(obj.get())->Count(), 0);
    EXPECT_EQ(obj->NichtGelesen(), 0);
}

// A value of the list's own keys that is no number throws to the caller.
TEST_F(GrObjTest, BadNumberOfTheListThrows)
{
    TLineList sec = Abschnitt("ZpLst", {"Name = TZpLst", "StartTag = eins", "Anzahl = 0"});
    std::unique_ptr<TGraphicObj> obj;
    EXPECT_THROW(LeseObj(sec, obj), EValueError);
    EXPECT_EQ(obj, nullptr);
}

// The series of a time point: missing values are 0; a count above what the program ever stores is
// damage: that point fails, the next one is read.
TEST_F(GrObjTest, TimePointSeries)
{
    TLineList sec = Abschnitt("ZpLst", {"Name = TZpLst", "Anzahl = 2", "Name = TZPnt", "  P1x = 1",
                                        "  Anzahl = 1000000000", "end", "Name = TZPnt", "  P1x = 2",
                                        "  Anzahl = 3", "  Abs0 = 0,5", "  Abs2 = 1,5", "end"});
    std::unique_ptr<TGraphicObj> obj;
    ASSERT_TRUE(LeseObj(sec, obj));
    auto* l = dynamic_cast<TZpLst*>(obj.get());
    ASSERT_EQ(l->Count(), 1);
    EXPECT_EQ(l->GetZPnt(0)->P1.x, 2);
    EXPECT_EQ(l->GetZPnt(0)->AbsenkArr, (std::vector<double>{0.5, 0, 1.5}));
    EXPECT_EQ(l->getMaxAbsArrLen(), 3);
}

// The design values of older files and of damaged ones.
TEST_F(GrObjTest, DimensioningListReadRules)
{
    struct TFall {
        std::string name;
        std::string version;
        std::uint8_t BrT;
        TLineList kopf;
        std::function<void(const TDpLst&)> pruefe;
    };
    Prj.BauGr.hAbs = 4.5;
    Prj.BauGr.RwArt = 2;
    Prj.BauGr.zuLeP = cUndef;
    Prj.BauGr.zuVak = 10;
    Prj.BauGr.zuOGew = cUndef;
    Prj.BauGr.zuSpW = cUndef;
    const std::vector<TFall> faelle = {
        {"an entered flow is not kept",
         "5.3",
         1,
         {"QBemArt = 3", "QEingabe = 0,02"},
         [](const TDpLst& d) {
             EXPECT_EQ(d.QBemArt, qBemMax);
             EXPECT_EQ(d.QEing, cUndef);
         }},
        {"old key names",
         "5.3",
         1,
         {"QBeliebig = 0,03", "QEingabe = 0,04", "AbsArt = 1", "AbsBemArt = 0", "AbsBeliebig = 2,5",
          "RBemK = 120", "RwBemWb = 1", "RBemSi = 110", "RwBem = 2", "RwArt = 2", "AreArt = 1"},
         [](const TDpLst& d) {
             EXPECT_EQ(d.QEing, 0.03);
             EXPECT_EQ(d.AbsBemArt, absBemMittel);
             EXPECT_EQ(d.AbsEing, 2.5);
             EXPECT_EQ(d.RwBemWb, 120);
             EXPECT_EQ(d.RwBem, 110);
             EXPECT_EQ(d.RwBemArt, 2);
             EXPECT_EQ(d.AReBemArt, areBemMittel);
         }},
        {"design drawdown 0 is the pit's",
         "5.3",
         1,
         {"AbsBem = 0"},
         [](const TDpLst& d) { EXPECT_EQ(d.AbsBem, 4.5); }},
        {"entered drawdown without value",
         "5.3",
         1,
         {"AbsBemArt = 2", "AbsMax = 3,25", "AbsBem = 1"},
         [](const TDpLst& d) {
             EXPECT_EQ(d.AbsBemArt, absBemMax);
             EXPECT_EQ(d.AbsBem, 3.25);
         }},
        {"entered drawdown without value, slots",
         "5.3",
         4,
         {"AbsBemArt = 2", "AbsMax = 3,25", "AbsBem = 1"},
         [](const TDpLst& d) {
             EXPECT_EQ(d.AbsBemArt, absBemEing);
             EXPECT_EQ(d.AbsBem, 1);
         }},
        {"radius method out of range",
         "5.3",
         1,
         {"RwBemArt = 9"},
         [](const TDpLst& d) { EXPECT_EQ(d.RwBemArt, 2); }},
        {"old file: entered radius",
         "4.0",
         1,
         {"RwBemArt = 1", "RwEingabe = 250"},
         [](const TDpLst& d) {
             EXPECT_EQ(d.RwBemArt, 4);
             EXPECT_EQ(d.RwEing, 250);
             EXPECT_NEAR(d.RwBemLn, std::log(250.0), 1e-12);
         }},
        {"current file keeps Sichardt",
         "5.3",
         1,
         {"RwBemArt = 1", "RwEingabe = 250"},
         [](const TDpLst& d) { EXPECT_EQ(d.RwBemArt, 1); }},
        {"Weyrauch only where possible",
         "5.3",
         1,
         {"mitWeyrauch = 1", "RwBemArt = 3"},
         [](const TDpLst& d) { EXPECT_FALSE(d.mitWeyrauch); }},
        {"Weber never for slots",
         "5.3",
         4,
         {"mitWeber = 1"},
         [](const TDpLst& d) { EXPECT_FALSE(d.mitWeber); }},
        {"Weber for wells", "5.3", 1, {"mitWeber = 1"}, [](const TDpLst& d) { EXPECT_TRUE(d.mitWeber); }},
        {"surcharges the pit no longer has",
         "5.3",
         1,
         {"ZuschlagInfo = 31"},
         [](const TDpLst& d) { EXPECT_EQ(d.ZuschlagInfo, TDpLst::zuUnvk | TDpLst::zuVak); }},
        {"entered zeros mean none",
         "5.3",
         1,
         {"QEingabe = 0", "AbsEingabe = 0", "RwEingabe = 0", "AreEin = 0", "Bezugspunkt = 1"},
         [](const TDpLst& d) {
             EXPECT_EQ(d.QEing, cUndef);
             EXPECT_EQ(d.AbsEing, cUndef);
             EXPECT_EQ(d.RwEing, cUndef);
             EXPECT_EQ(d.AReEing, cUndef);
             EXPECT_EQ(d.RandBed, RB_R_0);
         }},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Prj.FileVer = f.version;
        Prj.Opt.BrT = f.BrT;
        TLineList block = {"Name = TDpLst"};
        for (const std::string& z : f.kopf)
            block.Add(z);
        block.Add("Anzahl = 0");
        TLineList sec = Abschnitt("DpLst", block);
        std::unique_ptr<TGraphicObj> obj;
        ASSERT_TRUE(LeseObj(sec, obj));
        f.pruefe(*dynamic_cast<TDpLst*>(obj.get()));
    }
    // An ordinal outside its enumeration is damage.
    for (const char* z :
         {"QBemArt = 4", "AbsBemArt = 3", "AreBemArt = 4", "Bezugspunkt = 2", "QBemArt = -1"}) {
        TLineList sec = Abschnitt("DpLst", {"Name = TDpLst", z, "Anzahl = 0"});
        std::unique_ptr<TGraphicObj> obj;
        EXPECT_FALSE(LeseObj(sec, obj)) << z;
    }
}

// Each list takes only its own element class, through one check in Add, Insert and InsertAt: any
// other object is refused with EListenTyp. The well lists count what they hold, whichever way it
// came in or left.
TEST_F(GrObjTest, ListsAcceptOnlyTheirElements)
{
    struct TFall {
        TBauer liste;
        TBauer element;
        bool angenommen;
        int brZ; // count of a well list after Add, Insert and InsertAt; -1 for other lists
    };
    auto strang = [] {
        auto s = std::make_unique<TSpLine>();
        for (int i = 0; i < 5; ++i)
            s->SpFPntLst->Insert(std::make_unique<TSpPnt>());
        return std::unique_ptr<TGraphicObj>(std::move(s));
    };
    const std::vector<TFall> faelle = {
        {Mit<TTBrLst>(), Mit<TBrPnt>(), true, 3},
        {Mit<TTBrLst>(), Mit<TSpPnt>(), true, 3},
        {Mit<TTBrLst>(), Mit<TKPnt>(), false, 0},
        {Mit<TSpBrLst>(), Mit<TSpPnt>(), true, 3},
        {Mit<TSpBrLst>(), strang, true, 15},
        {Mit<TSpBrLst>(), Mit<TBrPnt>(), false, 0},
        {Mit<TSiBrLst>(), Mit<TSiLine>(), true, 3},
        {Mit<TSiBrLst>(), Mit<TLine>(), false, 0},
        {Mit<TDpLst>(), Mit<TDimPnt>(), true, -1},
        {Mit<TDpLst>(), Mit<TKPnt>(), false, -1},
        {Mit<TKpLst>(), Mit<TKPnt>(), true, -1},
        {Mit<TKpLst>(), Mit<TLine>(), false, -1},
        {Mit<TZpLst>(), Mit<TZPnt>(), true, -1},
        {Mit<TZpLst>(), Mit<TKPnt>(), false, -1},
        {Mit<TTxtLst>(), Mit<TTextPnt>(), true, -1},
        {Mit<TTxtLst>(), Mit<TKPnt>(), false, -1},
        {Mit<TSlLst>(), Mit<TSlLine>(), true, -1},
        {Mit<TSlLst>(), Mit<TLine>(), false, -1},
        {Mit<TLineLst>(), Mit<THlArc>(), true, -1},
        {Mit<TLineLst>(), Mit<TGrCircle>(), true, -1},
        {Mit<TLineLst>(), Mit<TBrPnt>(), false, -1},
        {Mit<TDistLineLst>(), Mit<TDistLine>(), true, -1},
        {Mit<TDistLineLst>(), Mit<TTextPnt>(), false, -1},
        {Mit<TGraphicLst>(), Mit<TTextPnt>(), true, -1},
    };
    for (const TFall& f : faelle) {
        auto obj = f.liste();
        auto* l = dynamic_cast<TGraphicLst*>(obj.get());
        SCOPED_TRACE(std::string(l->ClassName()) + " <- " + std::string(f.element()->ClassName()));
        EXPECT_EQ(l->Akzeptiert(*f.element()), f.angenommen);
        if (f.angenommen) {
            l->Add(f.element());
            l->Insert(f.element());
            l->InsertAt(f.element(), 0);
        }
        else {
            EXPECT_THROW(l->Add(f.element()), EListenTyp);
            EXPECT_THROW(l->Insert(f.element()), EListenTyp);
            EXPECT_THROW(l->InsertAt(f.element(), 0), EListenTyp);
        }
        l->Insert(nullptr);
        EXPECT_EQ(l->Count(), f.angenommen ? 3 : 0);
        if (auto* br = dynamic_cast<TBrLst*>(l)) {
            EXPECT_EQ(br->BrZ, f.brZ);
            // Taken out and put back at its place: the count follows.
            if (f.angenommen) {
                br->InsertAt(br->Delete(1), 1);
                EXPECT_EQ(br->BrZ, f.brZ);
            }
            br->DeleteAndFree(0);
            br->DeleteAndFree(5);
            EXPECT_EQ(br->BrZ, f.angenommen ? f.brZ / 3 * 2 : 0);
            br->Clear();
            EXPECT_EQ(br->BrZ, 0);
        }
    }
}

// The message of a refused object names both classes.
TEST_F(GrObjTest, RefusedObjectNamesBothClasses)
{
    TKpLst l;
    try {
        l.Add(std::make_unique<TLine>());
        FAIL();
    }
    catch (const EListenTyp& e) {
        EXPECT_STREQ(e.what(), "TKpLst nimmt kein TLine auf");
    }
}

// Taking an object out of a list or freeing it clears every pointer of the scene to it.
TEST_F(GrObjTest, RemovedObjectLeavesNoPointerBehind)
{
    auto Sl = [](double y) {
        auto s = std::make_unique<TSlLine>();
        s->Init(TVector3(0, y, 0), TVector3(10, y, 0));
        return s;
    };
    SlLst->Add(Sl(0));
    SlLst->Add(Sl(5));
    BrLst->Add(std::make_unique<TBrPnt>());
    BrLst->Add(std::make_unique<TBrPnt>());

    // The active object freed by DeleteAndFree: AktObj cleared, the hit list loses its entry.
    GrfState.AktObj = BrLst->Get(1);
    ObjInfoHinzufuegen({BrLst->Get(1), "TBrPnt", 1, -1, false, ""});
    ObjInfoHinzufuegen({BrLst->Get(0), "TBrPnt", 0, -1, false, ""});
    BrLst->DeleteAndFree(1);
    EXPECT_EQ(GrfState.AktObj, nullptr);
    ASSERT_EQ(ObjArr.size(), 1u);
    EXPECT_EQ(ObjArr[0].Obj, BrLst->Get(0));

    // Taken out (as undo does) without being freed: no pointer to it remains either.
    GrfState.AktObj = BrLst->Get(0);
    std::unique_ptr<TGraphicObj> raus = BrLst->Delete(0);
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_TRUE(ObjArr.empty());

    // The active section line: the line that takes its place becomes active.
    SlLst->SetAktSlNr(1);
    GrfState.AktObj = SlLst->Get(1);
    SlLst->DeleteAndFree(1);
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_EQ(SlLst->AktSl, SlLst->Get(0));
    // A control point of a section line goes with its line.
    SlLst->GetSlLine(0)->ErzeugeKPnts(5);
    GrfState.AktObj = SlLst->GetKpnt(0, 1);
    ASSERT_NE(GrfState.AktObj, nullptr);
    SlLst->Clear();
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_EQ(SlLst->AktSl, nullptr);
}

// Slot spacing: the two outermost slots, their distance across the slot direction over the gaps.
TEST_F(GrObjTest, SlotSpacing)
{
    TSiBrLst l;
    for (double x : {0.0, 10.0, 5.0}) {
        auto s = std::make_unique<TSiLine>();
        s->Init(TVector3(x, 0, 6), TVector3(x, 20 + x, 6), "");
        l.Insert(std::move(s));
    }
    int i1 = 0;
    int i2 = 0;
    ASSERT_TRUE(l.findeRandSchlitze(i1, i2));
    EXPECT_EQ(i1, 0);
    EXPECT_EQ(i2, 1);
    EXPECT_NEAR(l.BerechneBrAbst(), 5, 1e-12);
    EXPECT_NEAR(l.BrAbst, 5, 1e-12);
    EXPECT_EQ(l.getMaxTiefe(), 6);

    TSiBrLst einer;
    einer.BrAbst = 7;
    einer.Insert(std::make_unique<TSiLine>());
    EXPECT_EQ(einer.BerechneBrAbst(), cUndef);
    EXPECT_EQ(einer.BrAbst, 7);
    EXPECT_FALSE(einer.findeRandSchlitze(i1, i2));
    EXPECT_EQ(i1, -1);
}

// The active section line: clamped into the list, the stored one after reading, the line now at
// the deleted index after a deletion, none in an empty list.
TEST_F(GrObjTest, ActiveSectionLine)
{
    TLineList block = {"Name = TSlLst", "AktNr = 7", "Anzahl = 2"};
    for (int i = 0; i < 2; ++i)
        for (const char* z : {"Name = TSlLine", "  Anzahl = 0", "  P2x = 10", "end"})
            block.Add(z);
    TLineList sec = Abschnitt("SlLst", block);
    std::unique_ptr<TSlLst> l;
    ASSERT_TRUE(LeseListe(sec, l));
    EXPECT_EQ(l->AktSlNr, 1);
    EXPECT_EQ(l->AktSl, l->GetSlLine(1));

    l->DeleteAndFree(1);
    EXPECT_EQ(l->AktSlNr, 0);
    EXPECT_EQ(l->AktSl, l->GetSlLine(0));
    l->DeleteAndFree(0);
    EXPECT_EQ(l->AktSlNr, -1);
    EXPECT_EQ(l->AktSl, nullptr);

    auto s = std::make_unique<TSlLine>();
    l->Add(std::move(s));
    l->Add(std::make_unique<TSlLine>());
    EXPECT_EQ(l->GetSlLine(1)->GetLabelStr(), "2");
    l->SetSL(5);
    EXPECT_EQ(l->AktSlNr, 1);

    TLineList leer = Abschnitt("SlLst", {"Name = TSlLst", "AktNr = 3", "Anzahl = 0"});
    ASSERT_TRUE(LeseListe(leer, l));
    EXPECT_EQ(l->AktSlNr, -1);
}

// Control points along a section line: every spacing from the start, none for a spacing of 0 or a
// spacing that would give an absurd number of points.
TEST_F(GrObjTest, SectionLineControlPoints)
{
    TSlLine s;
    s.Init(TVector3(0, 0, 0), TVector3(0, 25, 0));
    s.ZeigeKPnts = true;
    s.ErzeugeKPnts(10);
    ASSERT_EQ(s.KPntLst->Count(), 3);
    EXPECT_EQ(dynamic_cast<TKPnt*>(s.KPntLst->Get(2))->P1.y, 20);
    EXPECT_EQ(s.KPntLst->Get(2)->GetLabelStr(), "3");
    s.ErzeugeKPnts(1e-9);
    EXPECT_EQ(s.KPntLst->Count(), 0);
    EXPECT_EQ(s.KPntAbst, 1e-9);
    s.ErzeugeKPnts(0);
    EXPECT_FALSE(s.ZeigeKPnts);
    s.ErzeugeKPnts(-5);
    EXPECT_EQ(s.KPntLst->Count(), 0);
}

// A copy holds the same data: it writes the same block.
TEST_F(GrObjTest, CopyDataCopiesEveryStoredField)
{
    for (const auto& [abschnitt, bauer] : GefuellteListen()) {
        auto l = bauer();
        auto* lst = dynamic_cast<TGraphicLst*>(l.get());
        for (int i = 0; i < lst->Count(); ++i) {
            TGraphicObj* o = lst->Get(i);
            if (dynamic_cast<TGraphicLst*>(o) != nullptr || dynamic_cast<TSpLine*>(o) != nullptr ||
                dynamic_cast<TSlLine*>(o) != nullptr)
                continue; // members and control points are not part of an object's data copy
            SCOPED_TRACE(std::string(o->ClassName()));
            auto kopie = FindeGrafikKlasse(o->ClassName())();
            o->CopyData(kopie.get());
            EXPECT_EQ(Zeilen(Schreibe(*kopie)), Zeilen(Schreibe(*o)));
        }
    }
    TLine l;
    l.CopyData(nullptr);
    TKPnt k;
    k.Init(TVector3(5, 5, 5), "x");
    k.CopyData(&l); // another class: nothing copied
    EXPECT_EQ(l.P1.x, 0);
}

// Every storable class is found by its name and creates an object of that class.
TEST_F(GrObjTest, RegistryHoldsTheStorableClasses)
{
    const std::vector<std::string> namen = {
        "TGraphicObj", "TLine",   "TArc",         "TCircle",   "THlLine",  "THlArc",    "THlCircle",
        "TBrPnt",      "TDimPnt", "TKPnt",        "TZPnt",     "TTextPnt", "TSpPnt",    "TSpLine",
        "TSiLine",     "TGrLine", "TGrArc",       "TGrCircle", "TSlLine",  "TDistLine", "TGraphicLst",
        "TLineLst",    "TTBrLst", "TSpBrLst",     "TSiBrLst",  "TDpLst",   "TKpLst",    "TZpLst",
        "TTxtLst",     "TSlLst",  "TDistLineLst", "TTxtLinie"};
    for (const std::string& n : namen) {
        TGraphicFactory f = FindeGrafikKlasse(n);
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(f()->ClassName(), n);
    }
    for (const char* n : {"TGraphicPnt", "TCurveObj", "TLineArc", "TAbsPnt", "TBrLst"})
        EXPECT_EQ(FindeGrafikKlasse(n), nullptr) << n;
    EntferneGrafikKlassen();
    EXPECT_EQ(FindeGrafikKlasse("TLine"), nullptr);
    RegistriereGrafikKlassen();
    RegistriereGrafikKlassen();
    EXPECT_NE(FindeGrafikKlasse("TLine"), nullptr);
}

// A quarter arc in the plan (y up): centre at the corner that makes it bulge, length of a quarter
// ellipse, its ends at 0 and at its length; written with its direction and read back the same.
TEST_F(GrObjTest, ArcGeometryAndStorage)
{
    ASSERT_NE(KooSys, nullptr);
    ASSERT_TRUE(KooSys->IsRightSystem());
    TArc a;
    a.Init(TVector3(0, 0, 1), TVector3(10, 5, 3));
    EXPECT_EQ(a.M.x, 0);
    EXPECT_EQ(a.M.y, 5);
    EXPECT_FALSE(a.Turned);
    EXPECT_NEAR(a.getLength2(), 15 * cPi / 4, 1e-12);
    const TVector3 anfang = a.GetPos(0);
    const TVector3 ende = a.GetPos(a.getLength3());
    EXPECT_NEAR(anfang.x, 0, 1e-9);
    EXPECT_NEAR(anfang.y, 0, 1e-9);
    EXPECT_NEAR(anfang.z, 1, 1e-12);
    EXPECT_NEAR(ende.x, 10, 1e-9);
    EXPECT_NEAR(ende.y, 5, 1e-9);
    EXPECT_NEAR(ende.z, 3, 1e-12);

    // Level 2: the arc's closing line stands two blanks further out than its header.
    THlArc h;
    h.Init(TVector3(0, 0, 1), TVector3(4, -4, 1));
    h.Turn();
    h.Farbe = 999;
    h.Stift = 5;
    EXPECT_EQ(
        Zeilen(Schreibe(h, 2)),
        (std::vector<std::string>{"  Name = THlArc", "    P1x = 4", "    P1y = -4", "    P1z = 1",
                                  "    P2x = 0", "    P2y = 0", "    P2z = 1", "    Turned = 1", "end"}));
    TLineList sec = Abschnitt("HlLst", Schreibe(h));
    std::unique_ptr<TGraphicObj> obj;
    ASSERT_TRUE(LeseObj(sec, obj));
    auto* b = dynamic_cast<THlArc*>(obj.get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->P1.x, 4);
    EXPECT_EQ(b->P2.y, 0);
    EXPECT_TRUE(b->Turned);
    EXPECT_EQ(b->M.x, h.M.x);
    EXPECT_EQ(b->M.y, h.M.y);
    EXPECT_EQ(b->Farbe, 0);
    EXPECT_EQ(b->Stift, 1);
}
