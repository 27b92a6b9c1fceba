// Deleting whole object lists: what goes with each kind and what stays.
#include "../model/grRechenTestHilfe.h"
#include "grDelObj.h"
#include "grEdObj.h"

namespace {

class GrDelObj : public GrRechenTest {
  protected:
    // A deep-well plan: a pit with its distance lines, four wells, four points, a control, a time
    // point, a section line, a text and an auxiliary line.
    void Plan()
    {
        GrfOpt.dBrGrGrf = 1;
        GrfState.StartPkt = TVector2(0, 0);
        ErzeugeRechteckStd(TVector2(20, 10), *GrLst, false);
        GrubenManager.Init(GrLst.get());
        Brunnen(-1, -1);
        Brunnen(21, -1);
        Brunnen(21, 11);
        Brunnen(-1, 11);
        DimPnt(0, 0)->Q = 0.001;
        DimPnt(20, 0);
        DimPnt(20, 10);
        DimPnt(0, 10);
        DpLst->QBem = 0.004;
        DpLst->AbsBem = 3;
        auto k = std::make_unique<TKPnt>();
        k->Absenk = 2;
        KpLst->Insert(std::move(k));
        auto z = std::make_unique<TZPnt>();
        z->Absenk = 2;
        z->AbsenkArr = {1, 2};
        ZpLst->Insert(std::move(z));
        auto s = std::make_unique<TSlLine>();
        s->Init2D(TVector2(-5, 5), TVector2(25, 5));
        SlLst->Add(std::move(s));
        SchnittHorLst->Insert(std::make_unique<TLine>());
        TxtLst->Insert(std::make_unique<TTextPnt>());
        HlLst->Insert(std::make_unique<THlLine>());
        RandNassLst->Insert(std::make_unique<TLine>());
        ASSERT_TRUE(DistLst->NichtLeer());
    }
};

} // namespace

// Nothing in the plan: no kind can be chosen; nothing chosen: nothing happens.
TEST_F(GrDelObj, LeererPlanUndNichtsGewaehlt)
{
    for (TLoeschArt a : {loGruben, loBrunnen, loDimPnt, loKPnt, loZPnt, loSchnitt, loTexte, loHilfslinien})
        EXPECT_FALSE(ArtNichtLeer(a)) << a;
    EXPECT_FALSE(LoescheAlleObjekte(0));
    EXPECT_FALSE(GrfState.Geaendert);
}

// The pit lines take the distance lines, the pit data, the wet marks and the slot border along;
// the other kinds stay and can still be chosen.
TEST_F(GrDelObj, GrubenlinienMitAllemDazu)
{
    Plan();
    WkGrenzeLst->Insert(std::make_unique<TLine>());
    ASSERT_TRUE(LoescheAlleObjekte(loGruben));
    EXPECT_TRUE(GrLst->istLeer());
    EXPECT_TRUE(DistLst->istLeer());
    EXPECT_TRUE(RandNassLst->istLeer());
    EXPECT_TRUE(WkGrenzeLst->istLeer());
    EXPECT_EQ(GrubenManager.Grubenzahl, 0);
    EXPECT_FALSE(ArtNichtLeer(loGruben));
    EXPECT_TRUE(ArtNichtLeer(loBrunnen) && ArtNichtLeer(loDimPnt) && ArtNichtLeer(loSchnitt));
    EXPECT_EQ(BrLst->Count(), 4);
}

// Only the dimensioning points of a deep-well plan: the design values and the drawdowns of the
// time points are reset, the wells stay.
TEST_F(GrDelObj, NurDimPunkte)
{
    Plan();
    ASSERT_TRUE(LoescheAlleObjekte(loDimPnt));
    EXPECT_TRUE(DpLst->istLeer());
    EXPECT_EQ(BrLst->Count(), 4);
    EXPECT_TRUE(istBad(DpLst->QBem) || DpLst->QBem == 0);
    EXPECT_TRUE(istBad(ZpLst->GetZPnt(0)->Absenk));
    EXPECT_TRUE(ZpLst->GetZPnt(0)->AbsenkArr.empty());
    EXPECT_EQ(KpLst->GetKPnt(0)->Absenk, 2);
}

// The wells of a deep-well plan: the points keep their places but lose their results; the
// control points lose their drawdown.
TEST_F(GrDelObj, BrunnenSetzenErgebnisseZurueck)
{
    Plan();
    ASSERT_TRUE(LoescheAlleObjekte(loBrunnen));
    EXPECT_TRUE(BrLst->istLeer());
    EXPECT_EQ(BrLst->BrZ, 0);
    ASSERT_EQ(DpLst->Count(), 4);
    EXPECT_TRUE(istBad(DpLst->GetDimPnt(0)->Q));
    EXPECT_TRUE(istBad(KpLst->GetKPnt(0)->Absenk));
    EXPECT_TRUE(istBad(ZpLst->GetZPnt(0)->Absenk));
    EXPECT_FALSE(GrfState.AbsBerechenbar);
}

// Everything at once; freed objects leave the undo stack, section lines take the section view's
// lists along.
TEST_F(GrDelObj, AllesUndUndoOhneVerweise)
{
    Plan();
    TUndoRec r;
    r.Action = udEdit;
    r.SetzeMitglied(BrLst->GetBrPnt(0));
    UndoStack.Push(r);
    ASSERT_EQ(UndoStack.Count(), 1);
    ASSERT_TRUE(LoescheAlleObjekte(0xFF));
    for (TLoeschArt a : {loGruben, loBrunnen, loDimPnt, loKPnt, loZPnt, loSchnitt, loTexte, loHilfslinien})
        EXPECT_FALSE(ArtNichtLeer(a)) << a;
    EXPECT_TRUE(SchnittHorLst->istLeer());
    EXPECT_EQ(SlLst->AktSl, nullptr);
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_TRUE(GrfState.Geaendert);
}

// The wells' caption follows the class of the well list.
TEST_F(GrDelObj, BrunnenText)
{
    EXPECT_EQ(BrunnenArtText(), "&Brunnen");
    ErsetzeBrLst(3);
    EXPECT_EQ(BrunnenArtText(), "&Spülfilter");
    ErsetzeBrLst(4);
    EXPECT_EQ(BrunnenArtText(), "&Schlitze");
}
