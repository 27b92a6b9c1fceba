// "Objektdaten" through the dialog runner: the layout of every kind with its texts and a picture
// of each, typing and OK, the range message, the colour and font dialogs cancelled, paging with
// the keys, Escape.
#include "grObjInsp.h"

#include "../grObjInspTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "cmClrBtn.h"
#include "cmString.h"
#include "grBasis.h"
#include "grLnTabDlg.h"
#include "ovcEntry.h"
#include "tsFeld.h"
#include "tsGlobale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GrObjInspDlg : public GrDlgTest<::testing::Test> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        ResetAlleGlobale();
        SetDecimalSeparator(',');
        Prj.Opt.BrT = 1;
        Prj.Opt.mitNN = false;
        Prj.GwL.GwT = 1;
        Prj.GwL.OkG = 100;
        Prj.GwL.TSp = 2;
        Prj.GwL.TSt = 8.5;
        Cfg.GrfAllg.RelativKoo = false;
        ResetScene();
        GrfOpt.BrTiefe = 8;
        ResetGrafikListen();
    }
    void TearDown() override
    {
        delete ObjInsp;
        ResetAlleGlobale();
    }

    // Runs the inspector on o with Aktion on the shown form.
    bool Inspiziere(TGraphicObj* o, std::function<int(TObjInsp&)> Aktion)
    {
        FormAls<TObjInsp>(std::move(Aktion));
        return InspiziereObjekt(nullptr, o);
    }

    static QStringList SichtbareLabels(TObjInsp& d)
    {
        QStringList r;
        for (int i = 1; i <= 12; ++i)
            if (d.Labels[i]->isVisibleTo(&d)) r << d.Labels[i]->text();
        return r;
    }
};

} // namespace

// Every kind opens with its name and rows; a picture of each layout.
TEST_F(GrObjInspDlg, JedeKlasseMitBild)
{
    auto* b = NeuerPunkt<TBrPnt>(*BrLst, 10, 20, 8);
    b->SetLabelStr("1");
    b->FilErf = 3;
    b->Absenk = 4;
    auto* d = NeuerPunkt<TDimPnt>(*DpLst, 5, 5, 4);
    d->Absenk = 3;
    auto* k = NeuerPunkt<TKPnt>(*KpLst, 6, 6, cUndef);
    auto* z = NeuerPunkt<TZPnt>(*ZpLst, 7, 7, 0);
    auto* t = NeuerPunkt<TTextPnt>(*TxtLst, 8, 8, 0);
    t->SetLabelStr("Baugrube Nord");
    t->FontName = "DejaVu Sans";
    t->FontSize = 20;
    auto* g = NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {30, 0, 4});
    auto* h = NeueLinie<THlLine>(*HlLst, {0, 5, 1}, {10, 5, 1});
    auto* s = NeueLinie<TSlLine>(*SlLst, {0, 8, 0}, {10, 8, 0});
    auto* a = NeueLinie<TDistLine>(*DistLst, {0, -2, 0}, {10, -2, 0});
    auto c = std::make_unique<TGrCircle>();
    c->Init(TVector3(50, 50, 4), 5);
    TGrCircle* kr = c.get();
    GrLst->Insert(std::move(c));
    struct Fall {
        TGraphicObj* o;
        const char* Name;
        const char* Bild;
        QStringList Labels;
    };
    const Fall Faelle[] = {
        {b,
         "Brunnen",
         "objinsp_brunnen",
         {"x-Koordinate", "y-Koordinate", "Beschriftung", "Brunnendurchmesser", "Filterdurchmesser",
          "Eintauchtiefe", "erf. Filterstrecke", "vorh. Filterstrecke", "Filterlänge"}},
        {d,
         "Dimensionierungspunkt",
         "objinsp_dimpunkt",
         {"x-Koordinate", "y-Koordinate", "Beschriftung", "Ersatzradius", "Wasserandrang Q",
          "Wasserandrang Q⁺", "Absenkziel", "Absenkung"}},
        {k,
         "Kontrollpunkt",
         "objinsp_kontrollpunkt",
         {"x-Koordinate", "y-Koordinate", "Beschriftung", "Absenkung", "Kontrollwert"}},
        {z, "Zeit-Punkt", "objinsp_zeitpunkt", {"x-Koordinate", "y-Koordinate", "Beschriftung", "Absenkung"}},
        {t, "Text", "objinsp_text", {"x-Koordinate", "y-Koordinate", "Text"}},
        {g,
         "Baugrubenlinie",
         "objinsp_grubenlinie",
         {"x1-Koordinate", "y1-Koordinate", "Tiefe unter RwSp.", "x2-Koordinate", "y2-Koordinate",
          "Tiefe unter RwSp.", "Länge", "Strichstärke / Farbe"}},
        {h,
         "Hilfslinie",
         "objinsp_hilfslinie",
         {"x1-Koordinate", "y1-Koordinate", "Tiefe unter RwSp.", "x2-Koordinate", "y2-Koordinate",
          "Tiefe unter RwSp.", "Länge", "Strichstärke / Farbe"}},
        {s,
         "Schnittlinie",
         "objinsp_schnittlinie",
         {"x1-Koordinate", "y1-Koordinate", "x2-Koordinate", "y2-Koordinate", "Länge", "Beschriftung",
          "Kontrollpunktabstand"}},
        {a, "Abstandslinie Brunnen", "objinsp_abstandslinie", {"Strichstärke / Farbe"}},
        {kr,
         "Baugrubenkreis",
         "objinsp_grubenkreis",
         {"x-Koordinate", "y-Koordinate", "Radius", "Tiefe unter RwSp.", "Umfang", "Strichstärke / Farbe"}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_FALSE(Inspiziere(f.o, [&](TObjInsp& dlg) {
            EXPECT_EQ(dlg.windowTitle(), "Objektdaten");
            EXPECT_EQ(dlg.NameLab->text(), f.Name);
            // Labels of the rows (the text field stands in a row's field).
            const QStringList l = SichtbareLabels(dlg);
            EXPECT_EQ(l, f.Labels);
            EXPECT_TRUE(dlg.TBSave->isVisible());
            EXPECT_EQ(dlg.TBSave->toolTip(), "Speichern ohne zu schließen");
            QDir().mkpath(ScreenshotDir());
            Foto(dlg, f.Bild);
            return mrCancel;
        }));
    }
    EXPECT_EQ(UndoStack.Count(), 0);
    EXPECT_EQ(b->P1.x, 10);
}

// A well: x emptied, OK refused; x typed, OK. The change returns true, the well moved, one
// undo record; a text of 20 points shows at 13, the object keeps 20.
TEST_F(GrObjInspDlg, TippenUndOk)
{
    auto* b = NeuerPunkt<TBrPnt>(*BrLst, 10, 20, 8);
    b->SetLabelStr("1");
    EXPECT_TRUE(Inspiziere(b, [](TObjInsp& d) {
        EXPECT_EQ(d.EditFlds[1]->text(), "10,00");
        // An emptied x row does not close the form: the well has no place without it.
        Tippe(d.EditFlds[1], "");
        d.TBApply->trigger();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(UndoStack.Count(), 0);
        Tippe(d.EditFlds[1], "12,5");
        d.BeschrFld->setFocus();
        QTest::keyClicks(d.BeschrFld, "a");
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    }));
    EXPECT_EQ(b->P1.x, 12.5);
    EXPECT_EQ(b->GetLabelStr(), "1a");
    EXPECT_EQ(UndoStack.Count(), 1);
    UndoSchritt();
    EXPECT_EQ(b->P1.x, 10);
    EXPECT_EQ(b->GetLabelStr(), "1");

    auto* t = NeuerPunkt<TTextPnt>(*TxtLst, 8, 8, 0);
    t->SetLabelStr("Nord");
    t->FontSize = 20;
    EXPECT_FALSE(Inspiziere(t, [](TObjInsp& d) {
        EXPECT_EQ(d.BeschrFld->font().pointSize(), 13);
        EXPECT_EQ(d.BeschrFld->text(), "Nord");
        return mrOk;
    }));
    EXPECT_EQ(t->FontSize, 20);
}

// A depth beyond its range: the message names the lower limit and the mask's largest value; the
// dialog stays open and nothing is written.
TEST_F(GrObjInspDlg, Bereichsmeldung)
{
    auto* g = NeueLinie<TGrLine>(*GrLst, {0, 0, 4}, {30, 0, 4});
    Prj.GwL.TSp = cUndef; // the depth check of the layout: 0 ... 8,5
    EXPECT_FALSE(Inspiziere(g, [](TObjInsp& d) {
        d.Kern.Zeile[3].Lo = 0;
        d.Kern.Zeile[3].Hi = 8.5;
        d.Anzeigen();
        Tippe(d.EditFlds[3], "9");
        d.TBApply->trigger();
        EXPECT_TRUE(d.isVisible());
        return mrCancel;
    }));
    ASSERT_FALSE(FRunner.Messages.empty());
    EXPECT_EQ(FRunner.Messages.back().Text.toStdString(),
              "Der Wert liegt außerhalb des zulässigen Bereichs: \r\n0 ≤ x ≤ 9999,99");
    EXPECT_EQ(g->P1.z, 4);
    EXPECT_EQ(UndoStack.Count(), 0);
}

// Colour and font dialogs cancelled change nothing; chosen, the colour goes to the line at OK.
TEST_F(GrObjInspDlg, FarbeUndSchrift)
{
    auto* g = NeueLinie<THlLine>(*HlLst, {0, 0, 1}, {30, 0, 1});
    g->Farbe = 0x0000FF;
    FRunner.ColorAnswers = {std::nullopt, TColor(0x00FF00)};
    EXPECT_TRUE(Inspiziere(g, [](TObjInsp& d) {
        d.TBFarbe->click();
        EXPECT_FALSE(d.Kern.Changed[13]);
        d.TBFarbe->click();
        EXPECT_TRUE(d.Kern.Changed[13]);
        return mrOk;
    }));
    EXPECT_EQ(g->Farbe, 0x00FF00);

    auto* t = NeuerPunkt<TTextPnt>(*TxtLst, 8, 8, 0);
    t->SetLabelStr("Nord");
    t->FontName = "DejaVu Sans";
    t->FontSize = 10;
    FRunner.FontAnswers = {std::nullopt};
    EXPECT_FALSE(Inspiziere(t, [](TObjInsp& d) {
        EXPECT_EQ(d.TBExtra->toolTip(), "Schriftart ändern");
        d.TBExtra->click();
        return mrOk;
    }));
    EXPECT_EQ(t->FontName, "DejaVu Sans");
    EXPECT_EQ(t->FontSize, 10);
}

// PgDn pages to the next point and the open distance table follows it; Escape leaves without
// saving and the table closes with the inspector.
TEST_F(GrObjInspDlg, BlaetternUndEscape)
{
    auto* a = NeuerPunkt<TDimPnt>(*DpLst, 0, 0, 3);
    auto* b = NeuerPunkt<TDimPnt>(*DpLst, 10, 0, 3);
    NeuerPunkt<TBrPnt>(*BrLst, 1, 1, 8);
    EXPECT_FALSE(Inspiziere(a, [b](TObjInsp& d) -> int {
        EXPECT_TRUE(d.TBNext->isEnabled());
        EXPECT_TRUE(d.TBExtra->isVisibleTo(&d));
        EXPECT_TRUE(d.TBExtra->isEnabled());
        EXPECT_EQ(d.ObjCB->currentText(), "Dim.-Punkte");
        d.TBExtra->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(LnTabDlg && LnTabDlg->isVisible());
        if (!LnTabDlg) return static_cast<int>(mrCancel);
        EXPECT_EQ(LnTabDlg->StrGrid->Cell(1, 1), "  1,414");
        QTest::keyClick(d.EditFlds[1], Qt::Key_PageDown);
        EXPECT_EQ(d.Kern.inspObj, b);
        EXPECT_EQ(d.EditFlds[1]->text(), "10,00");
        EXPECT_EQ(LnTabDlg->FDpNr, 1);
        EXPECT_EQ(LnTabDlg->StrGrid->Cell(1, 1), "  9,055");
        Tippe(d.EditFlds[1], "99");
        QTest::keyClick(d.EditFlds[1], Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return TScriptedDialogRunner::cFormResult;
    }));
    EXPECT_EQ(b->P1.x, 10);
    QCoreApplication::processEvents();
    EXPECT_FALSE(LnTabDlg);
}

// An arc has no layout: the message, no form.
TEST_F(GrObjInspDlg, BogenOhneInfo)
{
    auto* a = NeueLinie<TGrArc>(*GrLst, {0, 0, 4}, {10, 10, 4});
    EXPECT_FALSE(InspiziereObjekt(nullptr, a));
    EXPECT_TRUE(FRunner.Forms.empty());
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text, "Keine Info verfügbar");
}

// Moved to a monitor of another resolution: the tool-bar images are chosen anew and the form
// shows its object again.
TEST_F(GrObjInspDlg, MonitorWechsel)
{
    ASSERT_NE(ResDlg, nullptr);
    auto* b = NeuerPunkt<TBrPnt>(*BrLst, 10, 20, 8);
    Inspiziere(b, [](TObjInsp& d) {
        d.TBSave->setIcon(QIcon());
        d.NameLab->clear();
        d.FormAfterMonitorDpiChanged();
        EXPECT_FALSE(d.TBSave->icon().isNull());
        EXPECT_EQ(d.NameLab->text().toStdString(), "Brunnen");
        return mrCancel;
    });
}
