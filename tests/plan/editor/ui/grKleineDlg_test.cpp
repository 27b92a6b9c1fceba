// The small dialogs of the plan view through the dialog runner: "Lösche alle...", "Grafik ..."
// (move and rotate) and "Sickerschlitz kopieren", with a picture of each.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "grDelObjDlg.h"
#include "grEdObj.h"
#include "grMoveGrfDlg.h"
#include "grSiCopy.h"
#include "grSiCopyDlg.h"
#include "ovcEntry.h"
#include "tsBild.h"
#include "tsFeld.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GrKleineDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        MoveGrfSeite = 0;
        SiKopie = TSiKopie{};
        Scene().Fenster.Nachricht = [this](TFensterCode c, std::intptr_t, bool) { Nachrichten.push_back(c); };
    }
    static void Rechteck(double x0, double y0, double x1, double y1)
    {
        GrfState.StartPkt = TVector2(x0, y0);
        ErzeugeRechteckStd(TVector2(x1, y1), *GrLst, false);
        GrubenManager.Init(GrLst.get());
    }

    std::vector<int> Nachrichten;
};

} // namespace

// An empty plan: every box and the delete button disabled; closed without deleting: false.
TEST_F(GrKleineDlg, LoescheAlleLeer)
{
    Form([](QDialog& f) {
        auto& d = static_cast<TDelObjDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Lösche alle..."));
        for (QCheckBox* c : {d.GrChk, d.BrChk, d.DpChk, d.KpChk, d.ZpChk, d.SlChk, d.HlChk, d.TxtChk})
            EXPECT_FALSE(c->isEnabled()) << c->text().toStdString();
        EXPECT_FALSE(d.TBDel->isEnabled());
        EXPECT_EQ(d.BrChk->text(), QStringLiteral("&Brunnen"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecDelObjDlg());
}

// Wellpoints are "Spülfilter"; ticking enables the delete button; after the deletion the kind can
// no longer be ticked, the others can; the dialog stays open until it is closed; true.
TEST_F(GrKleineDlg, LoescheAlleSpuelfilterUndDimPunkte)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    BrLst->Add(std::make_unique<TSpPnt>());
    DimPnt(1, 1);
    Form([](QDialog& f) {
        auto& d = static_cast<TDelObjDlg&>(f);
        EXPECT_EQ(d.BrChk->text(), QStringLiteral("&Spülfilter"));
        EXPECT_TRUE(d.BrChk->isEnabled());
        EXPECT_TRUE(d.DpChk->isEnabled());
        EXPECT_FALSE(d.GrChk->isEnabled());
        Foto(d, "LoescheAlle");
        d.DpChk->click();
        EXPECT_TRUE(d.TBDel->isEnabled());
        d.TBDel->trigger();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.DpChk->isEnabled());
        EXPECT_FALSE(d.DpChk->isChecked());
        EXPECT_TRUE(d.BrChk->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecDelObjDlg());
    EXPECT_TRUE(DpLst->istLeer());
    EXPECT_EQ(BrLst->Count(), 1);
}

// The corner box: pits over x 100 ... 140 and y 50 ... 80 give (-100, -50), the fields disabled,
// the window repainted after closing; the remembered page; the direction label of dy.
TEST_F(GrKleineDlg, VerschiebenEckeAufNull)
{
    Rechteck(100, 50, 140, 80);
    Form([](QDialog& f) {
        auto& d = static_cast<TMoveGrfDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Grafik ..."));
        EXPECT_EQ(d.PageCtrl->currentIndex(), 0);
        EXPECT_EQ(d.PageCtrl->tabText(0), QStringLiteral("Verschieben"));
        EXPECT_EQ(d.PageCtrl->tabText(1), QStringLiteral("Drehen"));
        EXPECT_TRUE(Txt(d.dxFld).isEmpty());
        EXPECT_TRUE(d.EckeAuf0Chk->isVisibleTo(&d));
        Eingabe(d.dyFld, QStringLiteral("-3"));
        EXPECT_EQ(d.VerschRichtLab->text(), QStringLiteral("↓"));
        d.EckeAuf0Chk->click();
        EXPECT_FALSE(d.dxFld->isEnabled());
        EXPECT_EQ(Txt(d.dxFld), QStringLiteral("-100,000"));
        EXPECT_EQ(Txt(d.dyFld), QStringLiteral("-50,000"));
        Foto(d, "GrafikVerschieben");
        QTest::keyClick(d.dyFld, Qt::Key_Return, Qt::ControlModifier);
        return TScriptedDialogRunner::cFormResult;
    });
    TVector3 V(cUndef, cUndef, cUndef);
    std::uint8_t Seite = 9;
    ASSERT_TRUE(ExecMoveGrfDlg(V, true, Seite));
    EXPECT_EQ(Seite, 0);
    EXPECT_EQ(V.x, -100);
    EXPECT_EQ(V.y, -50);
    EXPECT_EQ(std::count(Nachrichten.begin(), Nachrichten.end(), fcNeuZeichnen), 1);

    // Both fields empty: a move by nothing is no change.
    Form([](QDialog&) { return mrOk; });
    V = TVector3(cUndef, cUndef, cUndef);
    EXPECT_FALSE(ExecMoveGrfDlg(V, false, Seite));
}

// A rotation with its fields empty asks "Die Eingaben sind unvollständig. Korrigieren?"; No
// returns false; the dialog reopens on the rotation page; a rotation by 0 degrees is no change;
// a full one returns its values.
TEST_F(GrKleineDlg, DrehenUnvollstaendigUndSeiteGemerkt)
{
    Form([](QDialog& f) {
        auto& d = static_cast<TMoveGrfDlg&>(f);
        d.PageCtrl->setCurrentIndex(1);
        EXPECT_FALSE(d.EckeAuf0Chk->isVisibleTo(&d));
        return mrOk;
    });
    FRunner.MsgAnswers.push_back(mrNo);
    TVector3 V(cUndef, cUndef, cUndef);
    std::uint8_t Seite = 9;
    EXPECT_FALSE(ExecMoveGrfDlg(V, false, Seite));
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text, QStringLiteral("Die Eingaben sind unvollständig. Korrigieren?"));

    Form([](QDialog& f) {
        auto& d = static_cast<TMoveGrfDlg&>(f);
        EXPECT_EQ(d.PageCtrl->currentIndex(), 1);
        Eingabe(d.DZxFld, QStringLiteral("0"));
        Eingabe(d.DZyFld, QStringLiteral("0"));
        Eingabe(d.WinkelFld, QStringLiteral("0"));
        EXPECT_TRUE(d.DrehRichtLab->text().isEmpty());
        return mrOk;
    });
    EXPECT_FALSE(ExecMoveGrfDlg(V, false, Seite));

    Form([](QDialog& f) {
        auto& d = static_cast<TMoveGrfDlg&>(f);
        Eingabe(d.DZxFld, QStringLiteral("5"));
        Eingabe(d.DZyFld, QStringLiteral("6"));
        Eingabe(d.WinkelFld, QStringLiteral("-30"));
        EXPECT_EQ(d.DrehRichtLab->text(), QStringLiteral("⟳"));
        Foto(d, "GrafikDrehen");
        return mrOk;
    });
    V = TVector3(cUndef, cUndef, cUndef);
    ASSERT_TRUE(ExecMoveGrfDlg(V, false, Seite));
    EXPECT_EQ(Seite, 1);
    EXPECT_EQ(V.x, 5);
    EXPECT_EQ(V.y, 6);
    EXPECT_EQ(V.z, -30);
}

// First use: distance 3, count 1, captions by the slot direction; count 3 at 2 m gives three
// copies and three undo steps; the distance is kept for the next call; bad limits stay open.
TEST_F(GrKleineDlg, SchlitzKopieren)
{
    SchlitzProjekt();
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 5), TVector3(0, 10, 5), "1");
    TSiLine* S = s.get();
    BrLst->Add(std::move(s));
    Form([](QDialog& f) {
        auto& d = static_cast<TsiCopyDlg&>(f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sickerschlitz kopieren"));
        EXPECT_EQ(Txt(d.AbstFld), QStringLiteral("3,00"));
        EXPECT_EQ(Txt(d.AnzFld), QStringLiteral("1"));
        EXPECT_EQ(d.obenRB->text(), QStringLiteral("&links"));
        EXPECT_EQ(d.untenRB->text(), QStringLiteral("&rechts"));
        Foto(d, "SchlitzKopieren");
        Eingabe(d.AnzFld, QStringLiteral("0"));
        d.TBApply->trigger();
        EXPECT_TRUE(d.isVisible()) << "count 0 is refused";
        Eingabe(d.AnzFld, QStringLiteral("3"));
        Eingabe(d.AbstFld, QStringLiteral("2"));
        d.untenRB->click();
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(ExecSiCopyDlg(*S));
    EXPECT_EQ(BrLst->Count(), 4);
    EXPECT_EQ(UndoStack.Count(), 3);
    EXPECT_EQ(SiKopie.Abst, 2);
    double xMax = 0;
    for (int i = 0; i < BrLst->Count(); ++i)
        xMax = std::max(xMax, BrLst->GetSiSchl(i)->P1.x);
    EXPECT_NEAR(xMax, 6, 1e-6);

    Form([](QDialog& f) {
        auto& d = static_cast<TsiCopyDlg&>(f);
        EXPECT_EQ(Txt(d.AbstFld), QStringLiteral("2,00"));
        return mrCancel;
    });
    EXPECT_FALSE(ExecSiCopyDlg(*S));
    EXPECT_EQ(BrLst->Count(), 4);
}
