// Undo stack: records, groups, every restore, and the safety of records whose objects are freed.
#include "grSzeneTestHilfe.h"
#include "grUndo.h"

#include "cmFormPos.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

class GrUndo : public GrObjTest {
  protected:
    // A scene with objects of every kind; the pits recognised, the distance lines built.
    void BaueSzene(std::uint8_t BrT)
    {
        Prj.Opt.BrT = BrT;
        ErsetzeBrLst(BrT);
        if (BrT == 3) {
            auto s = std::make_unique<TSpLine>();
            s->Init(TVector3(-5, -5, 8), TVector3(15, -5, 8));
            s->SpFDist = 2.5;
            double x = 0;
            std::int32_t n = 1;
            s->ErzeugeFilter(x, n, 2147483647);
            BrLst->Insert(std::move(s));
            Punkt<TSpPnt>(*BrLst, 25, 3, 8, "f");
        }
        else if (BrT == 4) {
            auto s = std::make_unique<TSiLine>();
            s->Init(TVector3(-4, 0, 6), TVector3(-4, 20, 6), "1");
            BrLst->Insert(std::move(s));
            s = std::make_unique<TSiLine>();
            s->Init(TVector3(34, 0, 6), TVector3(34, 20, 6), "2");
            BrLst->Insert(std::move(s));
        }
        else {
            Punkt<TBrPnt>(*BrLst, -3, -3, 8, "1");
            Punkt<TBrPnt>(*BrLst, 33.25, 23.5, 8, "2");
        }
        Punkt<TDimPnt>(*DpLst, 10, 10, 3, "D1");
        Punkt<TKPnt>(*KpLst, 40, 40, 1.5, "K1");
        Punkt<TZPnt>(*ZpLst, -10, 12, 0, "Z1");
        auto t = std::make_unique<TTextPnt>();
        t->Init(TVector3(7, 30, 0), "Baugrube Nord");
        t->FontName = "Arial";
        t->FontSize = 12;
        t->FontColor = 255;
        TxtLst->Insert(std::move(t));
        Linie<THlLine>(*HlLst, -20, -20, 50, -20, 1);
        auto c = std::make_unique<THlCircle>();
        c->Init(TVector3(60, 60, 1), 4.5);
        HlLst->Insert(std::move(c));
        Linie<TGrLine>(*GrLst, 0, 0, 30, 0, 4);
        Linie<TGrLine>(*GrLst, 30, 0, 30, 20, 4);
        Linie<TGrLine>(*GrLst, 30, 20, 0, 20, 4);
        Linie<TGrLine>(*GrLst, 0, 20, 0, 0, 4);
        auto sl = std::make_unique<TSlLine>();
        sl->Init(TVector3(-10, 10, 0), TVector3(40, 10, 0));
        sl->ErzeugeKPnts(10);
        SlLst->Add(std::move(sl));
        SlLst->SetAktSlNr(0);
        GrLst->Sort();
        GrLst->FindeTeilgruben();
        GrubenManager.Init(GrLst.get());
        GrfOpt.dBrGrGrf = 2;
        DistLst->BuildLst();
    }

    // Deletes member i of L into a record of group g, as the editing code does.
    static void LoescheMitRecord(TGraphicLst& L, int i, std::int32_t g)
    {
        TUndoRec r;
        r.Lst = &L;
        r.Action = udDel;
        r.grpIdx = g;
        r.SetzeGeloescht(L.Delete(i));
        UndoStack.Push(r);
    }
};

} // namespace

// The stack itself: an empty pop changes nothing, the last pop empties it, Push resets the source.
TEST_F(GrUndo, StapelGrundregeln)
{
    TUndoRec r;
    r.Txt = "bleibt";
    EXPECT_FALSE(UndoStack.Pop(r));
    EXPECT_EQ(r.Txt, "bleibt");
    EXPECT_FALSE(UndoSchritt().Ausgefuehrt);

    r.Init();
    EXPECT_EQ(r.Action, udNone);
    EXPECT_TRUE(r.mitCreate);
    EXPECT_EQ(r.grpIdx, -1);
    EXPECT_EQ(r.P.x, cUndef);
    EXPECT_EQ(r.ExtVar, cUndef);
    EXPECT_TRUE(r.istNN);
    EXPECT_EQ(r.Stift, 1);
    r.Txt = "a";
    r.SetzeKopie(std::make_unique<TBrPnt>());
    UndoStack.Push(r);
    EXPECT_EQ(r.Obj, nullptr);
    EXPECT_EQ(r.Txt, "");
    ASSERT_EQ(UndoStack.Count(), 1);
    EXPECT_EQ(UndoStack.Peek().Txt, "a");
    EXPECT_EQ(UndoStack.Peek().ObjClass, "TBrPnt");
    TUndoRec oben;
    EXPECT_TRUE(UndoStack.Pop(oben));
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_TRUE(oben.BesitztObj());

    // Each action opens one group.
    const TUndoGruppe g1;
    const TUndoGruppe g2;
    EXPECT_EQ(g1.Nr(), 0);
    EXPECT_EQ(g2.Nr(), 1);
    EXPECT_EQ(UndoGrpNr, 1);
}

// Whole pit deleted as one group: one undo brings the four lines back and leaves the record of
// the earlier action; the pit lines, pits and distance lines are as before.
TEST_F(GrUndo, GrubeAlsGruppeGeloescht)
{
    BaueSzene(1);
    auto ohneGrLst = [] {
        std::vector<std::vector<std::string>> z;
        for (TGraphicLst* l : GespeicherteListen())
            if (l != GrLst.get() && l != DistLst.get()) z.push_back(Zeilen(Schreibe(*l)));
        return z;
    };
    const auto vorher = ohneGrLst();
    const auto grVorher = Bloecke(*GrLst);
    const auto distVorher = Bloecke(*DistLst);
    ASSERT_FALSE(distVorher.empty());
    {
        const TUndoGruppe g; // an earlier action: a well moved
        TUndoRec r;
        r.Action = udDrag;
        r.P = TVector3(-3, -3, 8);
        auto k = std::make_unique<TBrPnt>();
        BrLst->Get(0)->CopyData(k.get());
        r.SetzeKopie(std::move(k));
        r.grpIdx = g.Nr();
        UndoStack.Push(r);
    }
    const TUndoGruppe g;
    for (int i = 0; i < 4; ++i)
        LoescheMitRecord(*GrLst, 0, g.Nr());
    GrubenManager.Init(GrLst.get());
    DistLst->BuildLst();
    ASSERT_TRUE(GrLst->istLeer());

    const TUndoErgebnis e = UndoSchritt();
    EXPECT_TRUE(e.Ausgefuehrt);
    EXPECT_EQ(e.Action, udDel);
    EXPECT_TRUE(e.GrLstBetroffen());
    EXPECT_EQ(GrLst->Count(), 4);
    EXPECT_EQ(Bloecke(*GrLst), grVorher);
    ASSERT_EQ(UndoStack.Count(), 1);
    EXPECT_EQ(UndoStack.Peek().Action, udDrag);
    EXPECT_EQ(GrubenManager.Baugruben, 1);
    EXPECT_EQ(Bloecke(*DistLst), distVorher);
    // The pit lines come back appended, the distance lines follow their order: sets above.
    EXPECT_EQ(ohneGrLst(), vorher);
}

// Moving members as a group, the whole drawing and rotations: after the undo every stored value
// is back within 1e-9 m, for each installation type.
TEST_F(GrUndo, BewegungenZurueck)
{
    for (std::uint8_t BrT : {1, 3, 4}) {
        SCOPED_TRACE(static_cast<int>(BrT));
        ResetScene();
        BaueSzene(BrT);
        const auto vorher = Szene();

        // A group: every member of every stored list moved by (3.3, -1.7).
        {
            const TUndoGruppe g;
            const TVector2 d(3.3, -1.7);
            for (TGraphicLst* L : GespeicherteListen())
                for (int i = 0; i < L->Count(); ++i) {
                    auto* p = dynamic_cast<TGraphicPnt*>(L->Get(i));
                    p->Verschiebe(d);
                    TUndoRec r;
                    r.Action = udVerschieben;
                    r.SetzeMitglied(p);
                    r.Lst = L;
                    r.P = TVector3(d.x, d.y, 0);
                    r.grpIdx = g.Nr();
                    UndoStack.Push(r);
                }
        }
        // The whole drawing moved, then rotated about (5, 7) by 37 degrees.
        VerschiebeGrafik(TVector2(-12.5, 8));
        {
            TUndoRec r;
            r.Action = udVerschieben;
            r.P = TVector3(-12.5, 8, 0);
            UndoStack.Push(r);
        }
        DreheGrafik(TVector2(5, 7), 37);
        {
            TUndoRec r;
            r.Action = udDrehen;
            r.P = TVector3(5, 7, 37);
            UndoStack.Push(r);
        }
        // A group of single rotations, each about its own centre.
        {
            const TUndoGruppe g;
            for (int i = 0; i < BrLst->Count(); ++i) {
                auto* p = dynamic_cast<TGraphicPnt*>(BrLst->Get(i));
                const TVector2 c(1.5 * i, -2);
                p->Drehe(c, 90 + i);
                TUndoRec r;
                r.Action = udDrehen;
                r.SetzeMitglied(p);
                r.P = TVector3(c.x, c.y, 90 + i);
                r.grpIdx = g.Nr();
                UndoStack.Push(r);
            }
        }
        EXPECT_NE(Szene(), vorher);
        int schritte = 0;
        while (UndoSchritt().Ausgefuehrt)
            ++schritte;
        EXPECT_EQ(schritte, 4);
        ErwarteGleich(Szene(), vorher, 1e-9);
    }
}

// Every udEdit restore, and drags and label drags, undone from a full scene: stored values back.
TEST_F(GrUndo, EditUndDragZurueck)
{
    BaueSzene(1);
    const auto vorher = Szene();
    auto edit = [](TGraphicLst& L, int i, auto aendern) {
        auto* m = dynamic_cast<TGraphicPnt*>(L.Get(i));
        TUndoRec r;
        r.Action = udEdit;
        r.Lst = &L;
        r.P = m->P1;
        r.Txt = m->GetLabelStr();
        if (auto* ln = dynamic_cast<TLine*>(m)) {
            r.Q = ln->P2;
            r.Farbe = ln->Farbe;
            r.Stift = ln->Stift;
        }
        if (auto* c = dynamic_cast<TCircle*>(m)) {
            r.ExtVar = c->R;
            r.Farbe = c->Farbe;
            r.Stift = c->Stift;
        }
        if (auto* t = dynamic_cast<TTextPnt*>(m))
            r.FontInfo = FontToStr(t->FontName, t->FontStyle, t->FontSize, t->FontColor);
        if (auto* s = dynamic_cast<TSlLine*>(m)) {
            r.BoolVar = s->ZeigeKPnts;
            r.ExtVar = s->KPntAbst;
        }
        aendern(*m);
        // The record's copy stands where the member is now, so the undo finds it.
        std::unique_ptr<TGraphicObj> neu = FindeGrafikKlasse(m->ClassName())();
        m->CopyData(neu.get());
        if (auto* ln = dynamic_cast<TLineArc*>(m)) static_cast<TLineArc*>(neu.get())->P2 = ln->P2;
        r.SetzeKopie(std::unique_ptr<TGraphicPnt>(static_cast<TGraphicPnt*>(neu.release())));
        UndoStack.Push(r);
    };
    edit(*BrLst, 0, [](TGraphicPnt& p) {
        p.SetPP1(TVector2(1, 2));
        p.SetLabelStr("x");
    });
    edit(*DpLst, 0, [](TGraphicPnt& p) { p.P1 = TVector3(4, 4, 9); });
    edit(*KpLst, 0, [](TGraphicPnt& p) { p.SetLabelStr("neu"); });
    edit(*TxtLst, 0, [](TGraphicPnt& p) {
        auto& t = static_cast<TTextPnt&>(p);
        t.FontName = "Courier";
        t.FontSize = 30;
        t.FontColor = 7;
        t.SetLabelStr("anders");
    });
    edit(*HlLst, 1, [](TGraphicPnt& p) {
        auto& c = static_cast<TCircle&>(p);
        c.R = 9.25;
        c.Farbe = 5;
        c.Stift = 4;
    });
    edit(*HlLst, 0, [](TGraphicPnt& p) {
        auto& l = static_cast<TLine&>(p);
        l.P2 = TVector3(0, 0, 1);
        l.Stift = 7;
    });
    edit(*SlLst, 0, [](TGraphicPnt& p) {
        auto& s = static_cast<TSlLine&>(p);
        s.P1 = TVector3(-10, 0, 0);
        s.ErzeugeKPnts(4);
    });
    {
        TUndoRec r;
        r.Action = udDragLabel;
        auto k = std::make_unique<TBrPnt>();
        BrLst->Get(1)->CopyData(k.get());
        r.SetzeKopie(std::move(k));
        UndoStack.Push(r);
        BrLst->Get(1)->SetLabelPos(TPlPoint{40, -3});
    }
    {
        TUndoRec r;
        r.Action = udDrag;
        r.P = TVector3(4, 4, 0); // where the edit above left it
        auto* m = DpLst->GetDimPnt(0);
        m->SetPP1(TVector2(12, 13));
        auto k = std::make_unique<TDimPnt>();
        m->CopyData(k.get());
        r.SetzeKopie(std::move(k));
        UndoStack.Push(r);
    }
    EXPECT_NE(Szene(), vorher);
    while (UndoSchritt().Ausgefuehrt) {
    }
    ErwarteGleich(Szene(), vorher, 0);
    EXPECT_EQ(GrfOpt.DpTiefe, 3); // ExtVar undefined: the option stays
}

// Insertions undone: a record's copy finds the member; a group removes all of it; a record whose
// object is no longer there does nothing.
TEST_F(GrUndo, EinfuegenZurueck)
{
    BaueSzene(1);
    const auto vorher = Szene();
    const TUndoGruppe g;
    for (double x : {100.0, 110.0, 120.0}) {
        TBrPnt* b = Punkt<TBrPnt>(*BrLst, x, 0, 8, "n");
        TUndoRec r;
        r.Action = udIns;
        r.grpIdx = g.Nr();
        auto k = std::make_unique<TBrPnt>();
        b->CopyData(k.get());
        r.SetzeKopie(std::move(k));
        UndoStack.Push(r);
    }
    EXPECT_EQ(BrLst->BrZ, 5);
    UndoSchritt();
    EXPECT_EQ(Szene(), vorher);
    EXPECT_EQ(BrLst->BrZ, 2);
    EXPECT_EQ(UndoStack.Count(), 0);

    // An edit of an object that is gone: nothing changes, the copy is freed.
    TUndoRec r;
    r.Action = udEdit;
    r.P = TVector3(0, 0, 0);
    auto k = std::make_unique<TBrPnt>();
    k->Init(TVector3(999, 999, 8), "");
    r.SetzeKopie(std::move(k));
    UndoStack.Push(r);
    EXPECT_TRUE(UndoSchritt().Ausgefuehrt);
    EXPECT_EQ(Szene(), vorher);
}

// All slots moved by (2, 1) in the plan and 0.5 deeper: undone, each end moves by (-2, -1) and
// back up; equal depths put the options' well depth to the slots' depth.
TEST_F(GrUndo, SchlitzeVerschobenUndVertieft)
{
    BaueSzene(4);
    const auto vorher = Szene();
    auto schiebe = [](TVector3 d, double Modus) {
        for (int i = 0; i < BrLst->Count(); ++i) {
            TSiLine* s = BrLst->GetSiSchl(i);
            s->P1 = s->P1 + d;
            s->P2 = s->P2 + d;
        }
        TUndoRec r;
        r.Action = udDrag;
        r.P = d;
        r.ExtVar = Modus;
        r.BoolVar = true;
        auto k = std::make_unique<TSiLine>();
        BrLst->Get(0)->CopyData(k.get());
        r.SetzeKopie(std::move(k));
        UndoStack.Push(r);
    };
    schiebe(TVector3(2, 1, 0), 0);
    schiebe(TVector3(0, 0, 0.5), 1);
    GrfOpt.BrTiefe = 99;
    UndoSchritt();
    EXPECT_EQ(GrfOpt.BrTiefe, 6);
    EXPECT_DOUBLE_EQ(BrLst->GetSiSchl(1)->P2.z, 6);
    UndoSchritt();
    const TSiLine* s = BrLst->GetSiSchl(0);
    EXPECT_NEAR(s->P1.x, -4, 1e-12);
    EXPECT_NEAR(s->P1.y, 0, 1e-12);
    EXPECT_NEAR(s->P2.y, 20, 1e-12);
    ErwarteGleich(Szene(), vorher, 1e-9);
}

// Turning a slot into the common direction, and its undo.
TEST_F(GrUndo, SchlitzParallelAusrichten)
{
    BaueSzene(4);
    auto* L = dynamic_cast<TSiBrLst*>(BrLst.get());
    ASSERT_NE(L, nullptr);
    TSiLine* s = L->GetSiSchl(0);     // (-4, 0)-(-4, 20), depth 6
    s->SetPP2(TVector2(-4 + 12, 16)); // length 20 in the plan
    const auto vorher = Szene();
    L->SiVector = TVector2(1, 0);
    const TUndoGruppe g;
    s->ParallelAusrichten();
    // Midpoint (2, 8), half length 10.
    EXPECT_NEAR(s->P1.x, -8, 1e-12);
    EXPECT_NEAR(s->P1.y, 8, 1e-12);
    EXPECT_NEAR(s->P2.x, 12, 1e-12);
    EXPECT_NEAR(s->P2.y, 8, 1e-12);
    EXPECT_EQ(s->P1.z, 6);
    ASSERT_EQ(UndoStack.Count(), 1);
    EXPECT_EQ(UndoStack.Peek().grpIdx, g.Nr());
    UndoSchritt();
    EXPECT_EQ(Szene(), vorher);
    EXPECT_FALSE(L->SiParallel); // the two slots are not parallel
}

// A wellpoint string's edit: ends, spacing and the filters made anew, the filter count with them.
TEST_F(GrUndo, FilterstrangEdit)
{
    BaueSzene(3);
    const auto vorher = Szene();
    auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
    const int BrZ = sp->BrZ;
    auto* st = dynamic_cast<TSpLine*>(sp->Get(0));
    TUndoRec r;
    r.Action = udEdit;
    r.Lst = sp;
    r.P = st->P1;
    r.Q = st->P2;
    r.ExtVar = st->SpFDist;
    st->SpFDist = 1;
    double x = 0;
    std::int32_t n = 1;
    st->ErzeugeFilter(x, n, 2147483647);
    sp->BerechneBrZ();
    EXPECT_GT(sp->BrZ, BrZ);
    auto k = std::make_unique<TSpLine>();
    k->Init(st->P1, st->P2);
    r.SetzeKopie(std::move(k));
    r.ObjClass = "TSpLine";
    UndoStack.Push(r);
    UndoSchritt();
    EXPECT_EQ(sp->BrZ, BrZ);
    EXPECT_EQ(Szene(), vorher);
}

// Records referring to members they do not own leave the stack with their group when the member
// is freed (delete-all, clearing, a list replaced); the rest stays usable. Runs under ASan.
TEST_F(GrUndo, FreigegebeneObjekteVerlassenDenStapel)
{
    BaueSzene(1);
    {
        const TUndoGruppe g; // survives: refers to a text
        TUndoRec r;
        r.Action = udVerschieben;
        r.SetzeMitglied(TxtLst->GetTxtPnt(0));
        r.P = TVector3(1, 1, 0);
        r.grpIdx = g.Nr();
        UndoStack.Push(r);
    }
    {
        const TUndoGruppe g; // two wells and a control point moved together
        for (TGraphicPnt* p :
             {static_cast<TGraphicPnt*>(BrLst->GetBrPnt(0)), static_cast<TGraphicPnt*>(KpLst->GetKPnt(0)),
              static_cast<TGraphicPnt*>(BrLst->GetBrPnt(1))}) {
            TUndoRec r;
            r.Action = udVerschieben;
            r.SetzeMitglied(p);
            r.P = TVector3(1, 1, 0);
            r.grpIdx = g.Nr();
            UndoStack.Push(r);
        }
    }
    {
        const TUndoGruppe g; // a pit line deleted: the record owns it
        LoescheMitRecord(*GrLst, 0, g.Nr());
    }
    ASSERT_EQ(UndoStack.Count(), 5);
    // Handing a member over is no freeing.
    std::unique_ptr<TGraphicObj> weg = BrLst->Delete(0);
    EXPECT_EQ(UndoStack.Count(), 5);
    BrLst->Insert(std::move(weg));
    // Freeing one member of the group takes the whole group.
    BrLst->Clear();
    EXPECT_EQ(UndoStack.Count(), 2);
    // Replacing the pit-line list drops the records that name it.
    GrLst = std::make_unique<TLineLst>();
    ASSERT_EQ(UndoStack.Count(), 1);
    const TVector2 t0 = TxtLst->GetTxtPnt(0)->GetPP1();
    UndoSchritt();
    EXPECT_EQ(TxtLst->GetTxtPnt(0)->GetPP1().x, t0.x - 1);
    EXPECT_EQ(UndoStack.Count(), 0);
}
