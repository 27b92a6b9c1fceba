// The coordinate-list editor through the dialog runner: the pages of a slot project, the page
// kept between openings, Up/Down wrapping, inserting with the inspector left by its exit button
// (the undo stack untouched) or by OK, deleting, converting after the question, printing the
// active page, and the layers restored on closing.
#include "../../model/grRechenTestHilfe.h"
#include "../../model/grSzeneTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"
#include "../../../report/repTestHilfe.h"

#include "grKooLstDlg.h"
#include "grObjInsp.h"
#include "grUndo.h"
#include "tsBild.h"
#include "tsFeld.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class GrKooLstDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        Prj.Opt.BrT = 1;
        ErsetzeBrLst(1);
        KooLstSeite = 0;
    }
    void TearDown() override
    {
        delete ObjInsp;
        GrDlgTest::TearDown();
    }
    void Form(std::function<int(TKooLstDlg&)> f) { FormAls<TKooLstDlg>(std::move(f)); }
    void Inspektor(std::function<int(TObjInsp&)> f) { FormAls<TObjInsp>(std::move(f)); }
    static QStringList SichtbareSeiten(const TKooLstDlg& d)
    {
        QStringList s;
        for (int i = 0; i < d.PageCtrl->count(); ++i)
            if (d.PageCtrl->isTabVisible(i)) s << d.PageCtrl->tabText(i);
        return s;
    }

    QWidget FFenster;
};

} // namespace

// A slot project shows six pages; the page last shown comes back at the next opening unless it is
// hidden for the installation type; the layers are as before after closing.
TEST_F(GrKooLstDlg, SeitenLayerUndBehalteneSeite)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 3), TVector3(10, 0, 3), "1");
    s->BrS = 0.6;
    BrLst->Insert(std::move(s));
    GrfOpt.Layer.fill(false);
    const std::string L0 = LayerToStr(GrfOpt.Layer);
    Form([](TKooLstDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Koordinaten"));
        EXPECT_EQ(SichtbareSeiten(d), (QStringList{"Baugrube", "Sickerschlitze", "Kontrollpunkte",
                                                   "Schnittlinien", "Hilfslinien", "Texte"}));
        EXPECT_TRUE(GrfOpt.Layer[lyBrPnt]);
        d.ZeigeSeite(ksSchlitze);
        EXPECT_EQ(d.Grids[ksSchlitze]->Cell(7, 1), QStringLiteral("0,60"));
        EXPECT_EQ(d.Grids[ksSchlitze]->Cell(8, 1), QStringLiteral("10,00"));
        EXPECT_EQ(d.AnzLab->text(), QStringLiteral("#1"));
        EXPECT_TRUE(d.BrAbstFld->isVisibleTo(&d));
        EXPECT_FALSE(d.AlleSpFBtn->isVisibleTo(&d));
        Foto(d, "KooLst_Schlitze");
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));
    EXPECT_EQ(KooLstSeite, ksSchlitze);
    EXPECT_EQ(LayerToStr(GrfOpt.Layer), L0);
    Form([](TKooLstDlg& d) {
        EXPECT_EQ(d.Seite(), ksSchlitze);
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));

    // The slot page is hidden for deep wells: page 0.
    Prj.Opt.BrT = 1;
    ErsetzeBrLst(1);
    Form([](TKooLstDlg& d) {
        EXPECT_EQ(d.Seite(), ksGrube);
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));
}

// Three control points: Up on the first row selects the last, Down on the last the first.
TEST_F(GrKooLstDlg, PfeiltastenLaufenUm)
{
    for (const char* l : {"1", "2", "3"})
        Punkt<TKPnt>(*KpLst, 1, 2, cUndef, l);
    KooLstSeite = ksKontrPkt;
    Form([](TKooLstDlg& d) {
        EXPECT_EQ(d.Seite(), ksKontrPkt);
        EXPECT_EQ(d.MyGrid, d.Grids[ksKontrPkt]);
        EXPECT_EQ(d.MyGrid->Cell(3, 1), QStringLiteral("-"));
        d.MyGrid->setCurrentCell(1, 0);
        QTest::keyClick(d.MyGrid, Qt::Key_Up);
        EXPECT_EQ(d.MyGrid->currentRow(), 3);
        QTest::keyClick(d.MyGrid, Qt::Key_Down);
        EXPECT_EQ(d.MyGrid->currentRow(), 1);
        QTest::keyClick(d.MyGrid, Qt::Key_Down);
        EXPECT_EQ(d.MyGrid->currentRow(), 2);
        Foto(d, "KooLst_Kontrollpunkte");
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));
}

// A new well whose inspector is left by its exit button is gone again and the record of an
// earlier action stays on the undo stack; a new well confirmed with OK stays with its insertion
// record; closing with OK reports the change.
TEST_F(GrKooLstDlg, EinfuegenAbbrechenUndBestaetigen)
{
    Brunnen(0, 0)->SetLabelStr("1");
    Brunnen(10, 0)->SetLabelStr("2");
    // An earlier action: a deleted control point.
    Punkt<TKPnt>(*KpLst, 1, 1, 0, "1");
    ASSERT_TRUE(KooLoesche(ksKontrPkt, 0));
    ASSERT_EQ(UndoStack.Count(), 1);
    KooLstSeite = ksBrunnen;

    Form([this](TKooLstDlg& d) {
        EXPECT_EQ(d.Seite(), ksBrunnen);
        d.MyGrid->setCurrentCell(1, 0);
        Inspektor([](TObjInsp& i) {
            EXPECT_EQ(i.NameLab->text(), QStringLiteral("Brunnen"));
            i.TBExit->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.EinfgBtn->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(BrLst->Count(), 2);
        EXPECT_EQ(UndoStack.Count(), 1);
        EXPECT_EQ(UndoStack.Peek().Action, udDel);
        EXPECT_EQ(d.Grids[ksBrunnen]->RowCount(), 3);

        Inspektor([](TObjInsp& i) {
            Tippe(i.EditFlds[1], QStringLiteral("5"));
            Tippe(i.EditFlds[2], QStringLiteral("7"));
            i.TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.MyGrid->setCurrentCell(1, 0);
        d.EinfgBtn->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(BrLst->Count(), 3);
        EXPECT_EQ(BrLst->Get(1)->GetLabelStr(), "3");
        EXPECT_EQ(BrLst->GetBrPnt(1)->P1.x, 5);
        EXPECT_EQ(UndoStack.Count(), 2);
        EXPECT_EQ(UndoStack.Peek().Action, udIns);
        EXPECT_EQ(d.MyGrid->Cell(0, 2), QStringLiteral("2"));
        EXPECT_EQ(d.MyGrid->Cell(1, 2), QStringLiteral("5,00"));
        EXPECT_EQ(d.AnzLab->text(), QStringLiteral("#3"));
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ZeigeKooLstDlg(&FFenster));
}

// Deleting the selected well; converting the pit after "Ja"; "Nein" leaves it.
TEST_F(GrKooLstDlg, LoeschenUndUmwandeln)
{
    Brunnen(0, 0);
    for (int i = 0; i < 4; ++i) {
        const TVector2 P[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        auto l = std::make_unique<TGrLine>();
        l->Init(TVector3(P[i].x, P[i].y, 4), TVector3(P[(i + 1) % 4].x, P[(i + 1) % 4].y, 4));
        GrLst->Insert(std::move(l));
    }
    Form([this](TKooLstDlg& d) {
        EXPECT_EQ(d.Seite(), ksGrube);
        EXPECT_TRUE(d.TBWandeln->isEnabled());
        EXPECT_TRUE(d.EinfgCB->isVisibleTo(&d));
        EXPECT_EQ(d.EinfgCB->itemText(1), QStringLiteral("Kreis"));
        Foto(d, "KooLst_Baugrube");
        FRunner.MsgAnswers = {mrNo, mrYes};
        d.TBWandeln->trigger();
        EXPECT_EQ(GrLst->Count(), 4);
        d.TBWandeln->trigger();
        EXPECT_EQ(FRunner.Messages.at(0).Text,
                  QStringLiteral("Diese Baugrubenlinien in Hilfslinien umwandeln?"));
        EXPECT_EQ(GrLst->Count(), 0);
        EXPECT_EQ(HlLst->Count(), 4);
        EXPECT_FALSE(d.TBWandeln->isEnabled());
        EXPECT_EQ(d.Grids[ksHilfs]->RowCount(), 5);

        d.ZeigeSeite(ksBrunnen);
        d.MyGrid->setCurrentCell(1, 0);
        d.DelBtn->click();
        EXPECT_EQ(BrLst->Count(), 0);
        EXPECT_EQ(UndoStack.Count(), 1);
        EXPECT_FALSE(d.DelBtn->isEnabled());
        EXPECT_TRUE(d.FChanged);
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));
}

// The logarithm page and the printout of the active page "Dim.-Punkte".
TEST_F(GrKooLstDlg, LogarithmenUndDruckDerSeite)
{
    GrfOpt.WkdMinAbst = 0.25;
    DimPnt(0, 0);
    Brunnen(10, 0)->SetLabelStr("1");
    Brunnen(0, 40)->SetLabelStr("2");
    std::vector<std::string> Gedruckt;
    SetRepAusgabe([&Gedruckt](TGdiPages& Seiten, bool) {
        for (const auto& s : Seiten.Pages())
            for (auto& z : Zeilen(s))
                Gedruckt.push_back(z);
    });
    Form([&Gedruckt](TKooLstDlg& d) {
        d.ZeigeSeite(ksLn);
        EXPECT_FALSE(d.ToolPan->isVisibleTo(&d));
        EXPECT_EQ(d.Grids[ksLn]->RowCount(), 7);
        EXPECT_EQ(d.Grids[ksLn]->Cell(2, 4).trimmed(), QStringLiteral("5,9915"));
        EXPECT_EQ(d.Grids[ksLn]->Cell(2, 6).trimmed(), QStringLiteral("20,0000"));
        Foto(d, "KooLst_Logarithmen");
        d.ZeigeSeite(ksDimPkt);
        d.miDruckSeite->setChecked(true);
        d.TBDruck->trigger();
        EXPECT_EQ(RepPages, nullptr);
        Foto(d, "KooLst_DimPunkte");
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));
    SetRepAusgabe(nullptr);
    EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Koordinaten: Dimensionierungspunkte"),
              Gedruckt.end());
    EXPECT_NE(std::find(Gedruckt.begin(), Gedruckt.end(), "Nr|x|y|Absenkziel"), Gedruckt.end());
    EXPECT_EQ(std::find(Gedruckt.begin(), Gedruckt.end(), "Koordinaten: Brunnen"), Gedruckt.end());
}

// Wellpoints: "Alle" lists every filter and locks insertion and deletion; the inspector opened on
// a filter pages through the grid's rows, and the grid follows it.
TEST_F(GrKooLstDlg, AlleSpuelfilterUndBlaettern)
{
    Prj.Opt.BrT = 3;
    ErsetzeBrLst(3);
    BrLst->Insert(Strang({0, 0}, {7, 0}, 2));
    auto f = std::make_unique<TSpPnt>();
    f->Init(TVector3(9, 9, 7), "");
    BrLst->Insert(std::move(f));
    const int n = static_cast<TSpLine*>(BrLst->Get(0))->FilterZahl();
    ASSERT_GE(n, 3);
    KooLstSeite = ksBrunnen;
    Form([this, n](TKooLstDlg& d) {
        EXPECT_TRUE(d.AlleSpFBtn->isVisibleTo(&d));
        EXPECT_EQ(d.MyGrid->RowCount(), 3);
        EXPECT_EQ(d.EinfgCB->itemText(1), QStringLiteral("Einzelfilter"));
        d.AlleSpFBtn->click();
        EXPECT_TRUE(d.VLanzEinzel);
        EXPECT_EQ(d.AlleSpFBtn->text(), QStringLiteral("Kompakt"));
        EXPECT_EQ(d.MyGrid->RowCount(), n + 2);
        EXPECT_EQ(d.MyGrid->ColCount(), 4);
        EXPECT_FALSE(d.EinfgBtn->isEnabled());
        EXPECT_FALSE(d.DelBtn->isEnabled());
        EXPECT_EQ(d.AnzLab->text(), QStringLiteral("#") + QString::number(n + 1));
        Foto(d, "KooLst_Spuelfilter");

        d.MyGrid->setCurrentCell(1, 0);
        TSpPnt* zweiter = static_cast<TSpLine*>(BrLst->Get(0))->GetFilter(1);
        Inspektor([zweiter](TObjInsp& i) {
            EXPECT_TRUE(i.Kern.VLanzEinzel);
            i.TBNext->trigger();
            EXPECT_EQ(i.Kern.inspObj, zweiter);
            i.TBExit->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.TBDetails->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(d.MyGrid->currentRow(), 2);
        EXPECT_EQ(BrLst->Count(), 2); // the exit of an inspection drops nothing
        d.AlleSpFBtn->click();
        EXPECT_EQ(d.MyGrid->RowCount(), 3);
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));
}

// "Drucke Alles" in a slot project prints the pages holding objects in page order, and the
// active page stays; the empty active page alone prints nothing but still ends the report.
TEST_F(GrKooLstDlg, DruckeAllesImSchlitzprojekt)
{
    Prj.Opt.BrT = 4;
    ErsetzeBrLst(4);
    auto s = std::make_unique<TSiLine>();
    s->Init(TVector3(0, 0, 3), TVector3(10, 0, 3), "1");
    BrLst->Insert(std::move(s));
    auto l = std::make_unique<TGrLine>();
    l->Init(TVector3(0, 0, 4), TVector3(5, 0, 4));
    GrLst->Insert(std::move(l));
    Punkt<TTextPnt>(*TxtLst, 1, 1, 0, "Hallo");
    std::vector<std::string> Titel;
    int Berichte = 0;
    SetRepAusgabe([&](TGdiPages& Seiten, bool) {
        ++Berichte;
        for (const auto& p : Seiten.Pages())
            for (auto& z : Zeilen(p))
                if (z.rfind("Koordinaten", 0) == 0 || z.rfind("Logarithmen", 0) == 0) Titel.push_back(z);
    });
    Form([](TKooLstDlg& d) {
        d.ZeigeSeite(ksTexte);
        EXPECT_TRUE(d.miDruckAlles->isChecked());
        d.TBDruck->trigger();
        EXPECT_EQ(d.Seite(), ksTexte);
        EXPECT_EQ(d.MyGrid, d.Grids[ksTexte]);
        d.ZeigeSeite(ksKontrPkt);
        d.miDruckSeite->setChecked(true);
        d.TBDruck->trigger();
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));
    SetRepAusgabe(nullptr);
    EXPECT_EQ(Titel, (std::vector<std::string>{"Koordinaten: Baugrube", "Koordinaten: Sickerschlitze",
                                               "Koordinaten: Texte"}));
    EXPECT_EQ(Berichte, 2);
}

// A single pumping well (type 7): insertion only while the list is empty, deletion only while it
// holds the well. Sorting the pit lines alone makes OK report a change.
TEST_F(GrKooLstDlg, EinzelbrunnenUndSortieren)
{
    Prj.Opt.BrT = 7;
    ErsetzeBrLst(7);
    Brunnen(0, 0);
    KooLstSeite = ksBrunnen;
    Form([](TKooLstDlg& d) {
        EXPECT_EQ(d.Seite(), ksBrunnen);
        EXPECT_FALSE(d.EinfgBtn->isEnabled());
        EXPECT_TRUE(d.DelBtn->isEnabled());
        d.MyGrid->setCurrentCell(1, 0);
        d.DelBtn->click();
        EXPECT_TRUE(d.EinfgBtn->isEnabled());
        EXPECT_FALSE(d.DelBtn->isEnabled());
        return mrCancel;
    });
    EXPECT_FALSE(ZeigeKooLstDlg(&FFenster));

    auto l = std::make_unique<TGrLine>();
    l->Init(TVector3(0, 0, 4), TVector3(5, 0, 4));
    GrLst->Insert(std::move(l));
    Form([](TKooLstDlg& d) {
        d.ZeigeSeite(ksGrube);
        EXPECT_FALSE(d.FChanged);
        d.SortBtn->click();
        EXPECT_TRUE(d.FChanged);
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ZeigeKooLstDlg(&FFenster));
}
