// The water-level results and the pumping-well evaluations as the user reaches them: the main
// window, a project opened from a file, the plan view, its menu "Br / Dp / Kp..." and the deep-well
// settings' buttons; a row shown in the object inspector; the printout; "Berechnungen für
// Förderbrunnen" with its results stored on OK and the time settings of the time points kept.
#include "dnMainGrfDlgHilfe.h"

#include "../../report/repTestHilfe.h"

#include "grAbsDlg.h"
#include "grBerBrAuswDlg.h"
#include "grDimDlgTB.h"
#include "grObj.h"
#include "grObjInsp.h"
#include "hgInfoDlg.h"
#include "ovcEntry.h"
#include "tsBild.h"
#include "tsFeld.h"
#include "tsQt.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class TAbsenkungTest : public TGrfDlgTest {
  protected:
    // The page opened last is kept for the whole run: each test starts from the well page.
    void SetUp() override
    {
        TGrfDlgTest::SetUp();
        AbsDlgSeite = 0;
    }
    void Form(std::function<int(QDialog&)> Aktion) { Runner.FormActions.push_front(std::move(Aktion)); }
    static void Foto(QWidget& w, const char* name)
    {
        const QString bilder = ScreenshotDir();
        QDir().mkpath(bilder);
        Bildschirmfoto(&w).save(bilder + QStringLiteral("/") + QString::fromLatin1(name) +
                                QStringLiteral(".png"));
    }
    // The grid of page s shows the table T cell by cell.
    static void ZeigtTabelle(TAbsDlg& a, int s, const TAbsTabelle& T)
    {
        const TPlStringGrid* g = a.Grids[static_cast<std::size_t>(s)];
        ASSERT_EQ(g->RowCount(), T.RowCount()) << s;
        for (int r = 0; r < T.RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                EXPECT_EQ(g->Cell(c, r).toStdString(), T.Zelle(c, r)) << s << " " << r << " " << c;
    }
    // The next modal form is the inspector: the object it shows goes to Obj.
    void Inspektor(TGraphicObj*& Obj)
    {
        Form([&Obj](QDialog& f) -> int {
            auto* i = dynamic_cast<TObjInsp*>(&f);
            EXPECT_NE(i, nullptr);
            if (i == nullptr) return mrCancel;
            Obj = i->Kern.inspObj;
            EXPECT_FALSE(i->Kern.mitObjCB) << "no kind combo";
            EXPECT_FALSE(i->Kern.EditObj) << "read-only";
            return mrCancel;
        });
    }
    std::vector<std::string> Gedruckt;
    void Drucke(TAbsDlg& a)
    {
        Gedruckt.clear();
        SetRepAusgabe([this](TGdiPages& Seiten, bool) {
            for (const auto& s : Seiten.Pages())
                for (auto& z : Zeilen(s))
                    Gedruckt.push_back(z);
        });
        a.TBDruck->trigger();
        SetRepAusgabe(nullptr);
    }
    bool GedrucktHat(const std::string& z) const
    {
        return std::find(Gedruckt.begin(), Gedruckt.end(), z) != Gedruckt.end();
    }
};

} // namespace

// Deep wells: the menu entry opens the well page with the rows of the plain tables; every page
// photographed; "Details" shows the selected well in the inspector; "Drucke Alles" prints the
// well, dimensioning-point and control-point tables; the page is remembered. The deep-well
// settings' "Dimensionierungspunkte" opens the dimensioning-point page.
TEST_F(TAbsenkungTest, TiefbrunnenAusMenueUndEinstellungen)
{
    OeffneProjekt();
    ASSERT_GE(BrLst->Count(), 2);
    Grafik([&](TGrfDlg& d) -> int {
        EXPECT_TRUE(d.miWStnd->isEnabled());
        Form([&](QDialog& f) -> int {
            auto* a = dynamic_cast<TAbsDlg*>(&f);
            EXPECT_NE(a, nullptr);
            if (a == nullptr) return mrCancel;
            EXPECT_EQ(a->PageCtrl->currentIndex(), 0);
            EXPECT_EQ(a->windowTitle(), QStringLiteral("Wasserstand"));
            EXPECT_FALSE(a->PageCtrl->isTabVisible(asSchlitze));
            const TAbsKontext K = AbsKontextAusPrj(Prj.Opt.BrT);
            ZeigtTabelle(*a, asBrunnen, FuelleBrGrid(*BrLst, *DpLst, K));
            ZeigtTabelle(*a, asDimPunkte, FuelleDpGrid(*DpLst, K));
            ZeigtTabelle(*a, asKontrollPunkte, FuelleKpGrid(*KpLst, K));
            EXPECT_EQ(a->AnzFld->AsInteger(), BrLst->BrZ);
            EXPECT_FALSE(a->FilterFld->isVisibleTo(a));
            Foto(*a, "absenkung_brunnen");
            a->PageCtrl->setCurrentIndex(asDimPunkte);
            EXPECT_EQ(a->AnzFld->AsInteger(), DpLst->Count());
            EXPECT_EQ(a->windowTitle(), QStringLiteral("Absenkziel"));
            EXPECT_FALSE(a->sEBFld->isVisibleTo(a));
            Foto(*a, "absenkung_dimpunkte");
            a->PageCtrl->setCurrentIndex(asKontrollPunkte);
            Foto(*a, "absenkung_kontrollpunkte");

            a->PageCtrl->setCurrentIndex(asBrunnen);
            a->Grids[0]->setCurrentCell(2, 0);
            TGraphicObj* gezeigt = nullptr;
            Inspektor(gezeigt);
            a->TBDetails->trigger();
            EXPECT_EQ(gezeigt, BrLst->Get(1));
            EXPECT_EQ(a->Grids[0]->currentRow(), 2);
            // Paging in the inspector moves the grid's row along while it is open.
            int zeile = -1;
            Form([&](QDialog& g) -> int {
                auto* i = dynamic_cast<TObjInsp*>(&g);
                if (i == nullptr) return mrCancel;
                i->TBNext->trigger();
                zeile = a->Grids[0]->currentRow();
                gezeigt = i->Kern.inspObj;
                return mrCancel;
            });
            a->TBDetails->trigger();
            EXPECT_EQ(zeile, 3);
            EXPECT_EQ(gezeigt, BrLst->Get(2));
            EXPECT_EQ(a->Grids[0]->currentRow(), 3);

            Drucke(*a);
            EXPECT_TRUE(GedrucktHat("Wasserstand: Brunnen"));
            EXPECT_TRUE(GedrucktHat("Absenkziel: Dimensionierungspunkte"));
            EXPECT_TRUE(GedrucktHat("Absenkziel: Kontrollpunkte"));
            EXPECT_TRUE(GedrucktHat("Nr|x|y|H|h' erf.|h' vhd.|Δ"));
            EXPECT_EQ(a->PageCtrl->currentIndex(), asBrunnen);
            a->puAktSeite->setChecked(true);
            a->PageCtrl->setCurrentIndex(asKontrollPunkte);
            Drucke(*a);
            EXPECT_FALSE(GedrucktHat("Wasserstand: Brunnen"));
            EXPECT_TRUE(GedrucktHat("Absenkziel: Kontrollpunkte"));
            return mrOk;
        });
        d.miWStnd->trigger();
        EXPECT_EQ(AbsDlgSeite, asKontrollPunkte);

        // The deep-well settings: "Dimensionierungspunkte" opens that page.
        Form([&](QDialog& f) -> int {
            auto* t = dynamic_cast<TDimDlgTB*>(&f);
            EXPECT_NE(t, nullptr);
            if (t == nullptr) return mrCancel;
            EXPECT_TRUE(t->BrInfoBtn->isEnabled());
            EXPECT_TRUE(t->DPInfoBtn->isEnabled());
            int seite = -1;
            Form([&seite](QDialog& g) -> int {
                if (auto* a = dynamic_cast<TAbsDlg*>(&g)) seite = a->PageCtrl->currentIndex();
                return mrCancel;
            });
            t->DPInfoBtn->click();
            EXPECT_EQ(seite, asDimPunkte);
            return mrCancel;
        });
        d.miDimDlg->trigger();

        // The traffic light's information: the label of the dimensioning points links to that
        // page.
        Form([&](QDialog& f) -> int {
            auto* i = dynamic_cast<TInfoDlg*>(&f);
            EXPECT_NE(i, nullptr);
            if (i == nullptr) return mrCancel;
            int seite = -1;
            Form([&seite](QDialog& g) -> int {
                if (auto* a = dynamic_cast<TAbsDlg*>(&g)) seite = a->PageCtrl->currentIndex();
                return mrCancel;
            });
            QTest::mouseClick(i->dpLab1, Qt::LeftButton);
            EXPECT_EQ(seite, asDimPunkte);
            return mrCancel;
        });
        EXPECT_TRUE(d.TBAmpel->isEnabled());
        d.TBAmpel->click();
        return mrCancel;
    });
}

// Wellpoints: one row per filter; "Details" on a row shows the filter the row names, although the
// list holds strings.
TEST_F(TAbsenkungTest, SpuelfilterZeileImInspektor)
{
    OeffneProjekt("alle_klassen_spuelfilter.dnp");
    ASSERT_EQ(Prj.Opt.BrT, 3);
    Grafik([&](TGrfDlg& d) -> int {
        Form([&](QDialog& f) -> int {
            auto* a = dynamic_cast<TAbsDlg*>(&f);
            EXPECT_NE(a, nullptr);
            if (a == nullptr) return mrCancel;
            auto* sp = dynamic_cast<TSpBrLst*>(BrLst.get());
            EXPECT_NE(sp, nullptr);
            if (sp == nullptr) return mrCancel;
            ZeigtTabelle(*a, asBrunnen, FuelleVLanzGrid(*sp, AbsKontextAusPrj(3)));
            EXPECT_TRUE(a->FilterFld->isVisibleTo(a));
            Foto(*a, "absenkung_spuelfilter");
            const int r = a->Grids[0]->RowCount() - 1;
            a->Grids[0]->setCurrentCell(r, 0);
            TGraphicObj* gezeigt = nullptr;
            Inspektor(gezeigt);
            a->TBDetails->trigger();
            EXPECT_EQ(gezeigt, AbsObjektDerZeile(asBrunnen, a->Tab[0], r, 3));
            EXPECT_NE(dynamic_cast<TSpPnt*>(gezeigt), nullptr);
            return mrOk;
        });
        d.miWStnd->trigger();
        return mrCancel;
    });
}

// A slot project opens on the slot page and "Drucke Alles" prints the slot and the control-point
// tables only.
TEST_F(TAbsenkungTest, SchlitzeSeiteUndDruck)
{
    OeffneProjekt("alle_klassen_schlitze.dnp");
    ASSERT_EQ(Prj.Opt.BrT, 4);
    Grafik([&](TGrfDlg& d) -> int {
        Form([&](QDialog& f) -> int {
            auto* a = dynamic_cast<TAbsDlg*>(&f);
            EXPECT_NE(a, nullptr);
            if (a == nullptr) return mrCancel;
            EXPECT_EQ(a->PageCtrl->currentIndex(), asSchlitze);
            EXPECT_FALSE(a->PageCtrl->isTabVisible(asBrunnen));
            EXPECT_FALSE(a->PageCtrl->isTabVisible(asDimPunkte));
            ZeigtTabelle(*a, asSchlitze, FuelleSiGrid(*BrLst));
            Foto(*a, "absenkung_schlitze");
            Drucke(*a);
            EXPECT_TRUE(GedrucktHat("Wasserstand: Sickerschlitze"));
            EXPECT_TRUE(std::any_of(Gedruckt.begin(), Gedruckt.end(),
                                    [](const std::string& z) { return z.ends_with(": Kontrollpunkte"); }));
            EXPECT_FALSE(GedrucktHat("Wasserstand: Brunnen"));
            EXPECT_FALSE(std::any_of(Gedruckt.begin(), Gedruckt.end(), [](const std::string& z) {
                return z.ends_with(": Dimensionierungspunkte");
            }));
            return mrOk;
        });
        d.miWStnd->trigger();
        return mrCancel;
    });
}

// A single pumping well: "Berechnungen für Förderbrunnen" from the menu; Cancel keeps the record
// and the time settings; OK after line 3 stores the result; the time settings stay as the project
// had them, although lines 1 and 2 were computed.
TEST_F(TAbsenkungTest, FoerderbrunnenAuswertungen)
{
    OeffneProjekt();
    Prj.Opt.BrT = 7;
    ASSERT_TRUE(ZpLst);
    const double start = ZpLst->StartTag, ende = ZpLst->EndTag, delta = ZpLst->DeltaTag;
    const bool bis = ZpLst->bisAbsenk;
    const auto zeitenGleich = [&] {
        EXPECT_EQ(ZpLst->StartTag, start);
        EXPECT_EQ(ZpLst->EndTag, ende);
        EXPECT_EQ(ZpLst->DeltaTag, delta);
        EXPECT_EQ(ZpLst->bisAbsenk, bis);
    };
    GrfBerBrAusw.Init();
    Grafik([&](TGrfDlg& d) -> int {
        EXPECT_TRUE(d.miBerBrExtra->isVisible());
        EXPECT_TRUE(d.miBerBrExtra->isEnabled());
        const auto auswertung = [&](bool Ok) {
            Form([&, Ok](QDialog& f) -> int {
                auto* b = dynamic_cast<TberBrAuswDlg*>(&f);
                EXPECT_NE(b, nullptr);
                if (b == nullptr) return mrCancel;
                EXPECT_EQ(b->windowTitle(), QStringLiteral("Förderbrunnen: Auswertungen"));
                Eingabe(b->AbsBrZeitFld, QStringLiteral("12"));
                Eingabe(b->AbsInXEntfFld, QStringLiteral("5"));
                Eingabe(b->AbsInXZeitFld, QStringLiteral("6"));
                Eingabe(b->RwTStdFld, QStringLiteral("24"));
                Eingabe(b->RwTsRestFld, QStringLiteral("0,1"));
                EXPECT_FALSE(b->RwTFld->text().trimmed().isEmpty());
                EXPECT_NEAR(b->RwTFld->AsExtended(), b->A.FBerBrRec.RwTsR, 0.0005);
                Foto(*b, "foerderbrunnen");
                zeitenGleich();
                if (!Ok) return mrCancel;
                b->TBApply->trigger();
                return TScriptedDialogRunner::cFormResult;
            });
        };
        auswertung(false);
        d.miBerBrExtra->trigger();
        EXPECT_EQ(GrfBerBrAusw.RwTStd, cUndef);
        EXPECT_EQ(GrfBerBrAusw.RwTsR, cUndef);
        zeitenGleich();
        auswertung(true);
        d.miBerBrExtra->trigger();
        EXPECT_EQ(GrfBerBrAusw.RwTStd, 24);
        EXPECT_GT(GrfBerBrAusw.RwTsR, 0);
        EXPECT_TRUE(GrfState.Geaendert);
        zeitenGleich();
        return mrCancel;
    });
}
