// The plan-view window's menu, tool panels and switches as the user meets them: each installation
// type opened from its project file, the window opened from the main window's menu.
#include "dnMainGrfDlgHilfe.h"

#include "grUndo.h"
#include "grEdObj.h"
#include "grAbsenk.h"
#include "grKooSys.h"
#include "grCfgWKDlg.h"
#include "grObjInsp.h"
#include "grVwDlg.h"
#include "plQStr.h"
#include "grZeichne.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Row and column of a tool button in its panel's two-column grid (row 0, column 0 or 1).
std::pair<int, int> Platz(const TGrfDlg& d, const QToolButton* b)
{
    return {b->y() / b->height(), b->x() >= d.StdPan->width() / 2 ? 1 : 0};
}

} // namespace

TEST_F(TGrfDlgTest, WerkzeugeNachAnlagentyp)
{
    struct TFall {
        const char* Datei;
        int BrT;
        bool BrPnt, BrLine, SpPnt, AufAbstL, SiAdd, ZPnt, BerBrExtra, sEB, CfgBrAnl, Vorschlag;
    };
    const TFall faelle[] = {
        {"alle_klassen_tiefbrunnen.dnp", 1, true, true, false, true, false, true, false, true, true, true},
        {"vakuum_schichten.dnp", 2, true, true, false, true, false, true, false, true, true, true},
        {"alle_klassen_spuelfilter.dnp", 3, false, true, true, false, false, true, false, true, true, true},
        {"alle_klassen_schlitze.dnp", 4, false, false, false, false, true, false, false, false, false, true},
        {"foerderbrunnen.dnp", 7, true, false, false, false, false, true, true, false, false, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Datei);
        Main.reset();
        ResetAlleGlobale();
        OeffneProjekt(f.Datei);
        // The file reader takes type 7 as 1; the user's choice of the type makes it 7.
        if (f.BrT == 7) Prj.Opt.BrT = 7;
        ASSERT_EQ(Prj.Opt.BrT, f.BrT);
        auto pruefe = [&](TGrfDlg& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Graphische Dimensionierung");
            auto sichtbar = [&](QToolButton* b) { return b->isVisibleTo(d.StdPan); };
            EXPECT_EQ(sichtbar(d.TBBrPnt), f.BrPnt);
            EXPECT_EQ(sichtbar(d.TBBrLine), f.BrLine);
            EXPECT_EQ(sichtbar(d.TBSpPnt), f.SpPnt);
            EXPECT_EQ(sichtbar(d.TBBrAufAbstL), f.AufAbstL);
            EXPECT_EQ(sichtbar(d.TBSiAdd), f.SiAdd);
            EXPECT_EQ(sichtbar(d.TBSiNurPara), f.SiAdd);
            EXPECT_EQ(sichtbar(d.TBZPnt), f.ZPnt);
            EXPECT_EQ(sichtbar(d.TBDimPnt), f.ZPnt);
            EXPECT_EQ(sichtbar(d.TBVorschlag), f.Vorschlag);
            EXPECT_EQ(d.miBerBrExtra->isVisible(), f.BerBrExtra);
            EXPECT_EQ(d.misEB->isVisible(), f.sEB);
            EXPECT_EQ(d.miCfgBrAnl->isVisible(), f.CfgBrAnl);
            EXPECT_EQ(d.miEckPunktEd->isVisible(), f.BrT != 7);
            // The type stays what the project says (type 7 is not turned into 1).
            EXPECT_EQ(Prj.Opt.BrT, f.BrT);
            // Places: the drag tool at 24 (row 12, right); slots and wellpoints move theirs.
            EXPECT_EQ(Platz(d, d.TBDrag), std::make_pair(11, 1));
            if (f.BrT == 4) {
                EXPECT_EQ(d.TBVorschlag->toolTip().toStdString(), "Sickerschlitze Vorschlag");
                EXPECT_EQ(Platz(d, d.TBSiAdd), std::make_pair(4, 0));
                EXPECT_EQ(Platz(d, d.TBVorschlag), std::make_pair(6, 1));
                EXPECT_EQ(Platz(d, d.TBAmpel), std::make_pair(13, 0));
                EXPECT_EQ(d.miWStnd->text().toStdString(), "Schlitze / Kp");
            }
            if (f.BrT == 3) {
                EXPECT_EQ(Platz(d, d.TBBrLine), std::make_pair(4, 0));
                EXPECT_EQ(Platz(d, d.TBSpPnt), std::make_pair(5, 0));
            }
            if (f.BrT == 1 || f.BrT == 2) {
                EXPECT_EQ(d.TBBrLine->toolTip().toStdString(), "Linie mit Tiefbrunnen");
            }
            d.SBEsc->click();
            return TScriptedDialogRunner::cFormResult;
        };
        if (f.BrT != 7) {
            Grafik(pruefe);
            continue;
        }
        // The main window offers the plan view for lowering projects only; the window itself.
        Runner.FormActions.push_back([&](QDialog& w) {
            auto* d = dynamic_cast<TGrfDlg*>(&w);
            for (int i = 0; i < 50 && d && !d->Aktiviert(); ++i)
                QCoreApplication::processEvents();
            return d ? pruefe(*d) : mrCancel;
        });
        EXPECT_FALSE(ExecGrfDlg());
    }
}

TEST_F(TGrfDlgTest, MenueUndAllesLoeschen)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) {
        std::vector<std::string> titel;
        for (QAction* a : d.grfMen->actions())
            titel.push_back(a->text().toStdString());
        EXPECT_EQ(titel, (std::vector<std::string>{"&Grafik", "&Dimensionierung", "&Absenkung", "A&nsicht",
                                                   "&Einstellungen", "&Hilfe"}));
        EXPECT_EQ(d.miSavePrj->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        EXPECT_EQ(d.miRepaint->shortcut(), QKeySequence(QStringLiteral("F5")));
        EXPECT_EQ(d.miApply->text().toStdString(), "Speichern && Schließen");
        for (QAction* a :
             {d.miErstGrafik, d.miDelObj, d.miGrafikVersch, d.miEckPunktEd, d.miKooLst, d.miLayer})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(d.TBText->isEnabled());
        EXPECT_TRUE(d.miDelAll->isEnabled());
        EXPECT_TRUE(d.miSavePrj->isEnabled());
        // A command wired later takes the entry over and enables it.
        int gerufen = 0;
        d.Verdrahte(d.miLayer, [&] { ++gerufen; });
        d.SetzeButtons();
        EXPECT_TRUE(d.miLayer->isEnabled());
        d.miLayer->trigger();
        EXPECT_EQ(gerufen, 1);

        // Empty undo stack: the button is off and counts 0.
        EXPECT_FALSE(d.SBUndo->isEnabled());
        EXPECT_EQ(d.UndoLab->text().toStdString(), "0");

        // "Alles löschen", answered "Nein": nothing; "Ja": everything gone, map off.
        d.SetzeWKarte(true);
        EXPECT_TRUE(GrfState.WKarte);
        const int linien = GrLst->Count();
        Runner.MsgAnswers = {mrNo};
        d.miDelAll->trigger();
        EXPECT_EQ(GrLst->Count(), linien);
        EXPECT_TRUE(GrfState.WKarte);
        Runner.MsgAnswers = {mrYes};
        d.miDelAll->trigger();
        EXPECT_EQ(Meldungen().back(), "Sind Sie sicher, dass alles gelöscht werden soll?");
        EXPECT_FALSE(GrafikNichtLeer());
        EXPECT_FALSE(GrfState.WKarte);
        EXPECT_FALSE(d.TBWk->isChecked());
        EXPECT_FALSE(d.WkFarbeGrid->isVisible());
        EXPECT_FALSE(d.miDelAll->isEnabled());
        Runner.MsgAnswers = {mrNo};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    // "Nein" on leaving: the drawing comes back.
    EXPECT_TRUE(GrafikNichtLeer());
}

TEST_F(TGrfDlgTest, UndoEinerGeloeschtenGrubeInEinemSchritt)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) {
        const int linien = GrLst->Count();
        EXPECT_GE(linien, 4);
        const std::string vorher = [] {
            TLineList l;
            GrLst->WriteFile(l, 1);
            std::string s;
            for (const auto& z : l)
                s += z + "\n";
            return s;
        }();
        // The pit's four lines deleted as one action, as the editing engine records it.
        {
            TUndoGruppe g;
            for (int i = 0; i < 4; ++i) {
                TUndoRec r;
                r.Lst = GrLst.get();
                r.Action = udDel;
                r.grpIdx = g.Nr();
                r.SetzeGeloescht(GrLst->Delete(0));
                UndoStack.Push(r);
            }
        }
        d.SetzeButtons();
        EXPECT_TRUE(d.SBUndo->isEnabled());
        EXPECT_EQ(d.UndoLab->text().toStdString(), "4");
        d.SBUndo->click();
        EXPECT_EQ(GrLst->Count(), linien);
        EXPECT_EQ(UndoStack.Count(), 0);
        EXPECT_FALSE(d.SBUndo->isEnabled());
        EXPECT_EQ(d.UndoLab->text().toStdString(), "0");
        TLineList l;
        GrLst->WriteFile(l, 1);
        std::string nachher;
        for (const auto& z : l)
            nachher += z + "\n";
        EXPECT_EQ(nachher.size(), vorher.size());
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

namespace {

bool Rot(const QLineEdit* e)
{
    return e->palette().color(QPalette::Text) == QColor(255, 111, 111);
}

} // namespace

TEST_F(TGrfDlgTest, DatenabgleichUebernimmtDenDurchmesserUndKannAbgeschaltetWerden)
{
    OeffneProjekt();
    ASSERT_GE(BrLst->Count(), 2);
    // The pre-dimensioning changed after the plan was drawn: 0.35 m wells against 0.3 m.
    Prj.BrAnl.dBr = 0.35;
    for (int i = 0; i < BrLst->Count(); ++i)
        dynamic_cast<TBrPnt*>(BrLst->Get(i))->dBr = 0.3;
    auto vergleich = [](QDialog& f) -> int {
        auto* v = dynamic_cast<TVwDlg*>(&f);
        EXPECT_TRUE(v);
        if (!v) return mrCancel;
        EXPECT_EQ(v->windowTitle().toStdString(), "Datenabgleich");
        EXPECT_EQ(v->dBr.Vdim->text(), Q(FloatToStrDec(0.35, 3)));
        EXPECT_EQ(v->dBr.Grf->text(), Q(FloatToStrDec(0.3, 3)));
        EXPECT_TRUE(Rot(v->dBr.Vdim));
        EXPECT_TRUE(Rot(v->dBr.Grf));
        EXPECT_TRUE(v->dBr.Vdim->isEnabled());
        // Equal values are disabled even in a ticked group.
        EXPECT_FALSE(v->hTa.Vdim->isEnabled());
        EXPECT_TRUE(v->BrChk->isChecked());
        EXPECT_TRUE(v->BrChk->isEnabled());
        v->TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    };
    Grafik(
        [&](TGrfDlg& d) {
            for (int i = 0; i < BrLst->Count(); ++i)
                EXPECT_DOUBLE_EQ(dynamic_cast<TBrPnt*>(BrLst->Get(i))->dBr, 0.35);
            EXPECT_TRUE(GrfState.Geaendert);
            d.SBApply->click();
            return TScriptedDialogRunner::cFormResult;
        },
        {vergleich});
    EXPECT_TRUE(Prj.Changed);

    // "Unterschiede bei diesem Projekt ignorieren": no value taken, the switch saved with the
    // project, the next opening shows no comparison.
    Prj.BrAnl.dBr = 0.4;
    auto ignorieren = [](QDialog& f) -> int {
        auto* v = dynamic_cast<TVwDlg*>(&f);
        EXPECT_TRUE(v);
        if (!v) return mrCancel;
        v->ohneAbglChk->setChecked(true);
        v->TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    };
    Grafik(
        [](TGrfDlg& d) {
            EXPECT_DOUBLE_EQ(dynamic_cast<TBrPnt*>(BrLst->Get(0))->dBr, 0.35);
            EXPECT_FALSE(GrfOpt.mitAbgleich);
            d.SBApply->click();
            return TScriptedDialogRunner::cFormResult;
        },
        {ignorieren});
    Main->actSpeichern->trigger();
    EXPECT_FALSE(Prj.Changed);
    Main.reset();
    ResetAlleGlobale();
    Starte();
    Oeffne(Datei);
    EXPECT_FALSE(GrfOpt.mitAbgleich);
    EXPECT_DOUBLE_EQ(Prj.BrAnl.dBr, 0.4);
    const auto formen = Runner.Forms.size();
    Grafik([](TGrfDlg& d) {
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(Runner.Forms.size(), formen + 1); // the window alone
}

TEST_F(TGrfDlgTest, VerschobenerBrunnenBleibtNachSpeichernUndOeffnen)
{
    OeffneProjekt();
    const std::string original = Projekte + "original.dnp";
    fs::copy_file(Datei, original);
    const TVector2 weg(3, -2);
    TVector2 neu;
    Grafik([&](TGrfDlg& d) {
        auto gemalt = [&d] { return GemaltInDerGrube(d.PaintBox->Bild()); };
        const int ohneKarte = gemalt();
        d.TBWk->click();
        EXPECT_TRUE(GrfState.WKarte);
        // The well dragged by the editing engine's drag tool: picked, moved, dropped (one undo
        // record, the recalculation requested from the window).
        const TVector2 alt = BrLst->GetBrPnt(0)->GetPP1();
        GrfState.Werkzeug = 20;
        WaehleZiehObjekt(alt);
        EXPECT_EQ(GrfState.EditSchritt, 7);
        ZieheObjekt(alt + weg);
        BeendeZiehen(alt + weg);
        GrfState.Werkzeug = 0;
        neu = BrLst->GetBrPnt(0)->GetPP1();
        EXPECT_GT((neu - alt).Betrag(), 1);
        EXPECT_EQ(UndoStack.Count(), 1);
        QCoreApplication::processEvents(); // the request reaches the window
        for (int i = 0; i < 100000 && !GrfState.WkFertig; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(GrfState.WkFertig);
        // The map is painted over the pit: inside it the picture is not the background.
        EXPECT_GT(gemalt(), ohneKarte + 100);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(Prj.Changed);
    EXPECT_EQ(UndoStack.Count(), 0); // the undo steps ended with the window
    // The plan window's extent, fitted by the window to its paint box (a view, not a result).
    const TKooInfo blick = KooInfo;
    Main->actSpeichern->trigger();
    ASSERT_FALSE(Prj.Changed);
    const std::string gespeichert = LeseDatei(Datei);

    // Reopened: the well stands where it was left.
    Main.reset();
    ResetAlleGlobale();
    Starte();
    Oeffne(Datei);
    ASSERT_GE(BrLst->Count(), 1);
    EXPECT_NEAR(BrLst->GetBrPnt(0)->GetPP1().x, neu.x, 1e-9);
    EXPECT_NEAR(BrLst->GetBrPnt(0)->GetPP1().y, neu.y, 1e-9);

    // The same move replayed without the window (map switched on, the window's extent) writes the
    // same file, byte for byte: the map ranges entered by hand in the fixture are kept.
    Main.reset();
    ResetAlleGlobale();
    ASSERT_TRUE(LesePrjDatei(original).Ok());
    ASSERT_FALSE(WkRLst.istBerechnet(1));
    KooInfo = blick;
    GrfState.WKarte = true;
    WaehleAbsenkFunktionen();
    GrafikNeuBerechnen(true); // as the window opens
    SetzeWkGrenzen();
    BrLst->GetBrPnt(0)->Verschiebe(neu - BrLst->GetBrPnt(0)->GetPP1());
    GrafikNeuBerechnen(true); // as the well is dropped
    const std::string nachgespielt = Projekte + "nachgespielt.dnp";
    ASSERT_TRUE(SchreibePrjDatei(nachgespielt));
    EXPECT_EQ(LeseDatei(nachgespielt), gespeichert);
    EXPECT_FALSE(gespeichert.empty());
}

TEST_F(TGrfDlgTest, WeitereNachrichtenLegendeAmpelUndBodenschnitt)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) {
        // Code 3 from the hydrogeology's info dialog toggles the wet-border check.
        const bool nass = GrfState.ZeigeNass;
        FensterNachricht(static_cast<TFensterCode>(3), 0, true);
        EXPECT_EQ(GrfState.ZeigeNass, !nass);
        EXPECT_EQ(d.TBRandNass->isChecked(), GrfState.ZeigeNass);
        FensterNachricht(static_cast<TFensterCode>(3), 0, true);
        EXPECT_EQ(GrfState.ZeigeNass, nass);

        // Code 6 centres the drawing: the pit in the middle of the view.
        MoveKoo(TVector2(37, -21));
        FensterNachricht(fcZentrieren, 0, true);
        const TRealRect r = GrLst->GetAreaRect();
        EXPECT_NEAR(0.5 * (KooSys->FA.x + KooSys->FB.x), 0.5 * (r.Left + r.Right), 0.01);
        EXPECT_NEAR(0.5 * (KooSys->FA.y + KooSys->FB.y), 0.5 * (r.Top + r.Bottom), 0.01);

        // Code 11: the control-point button follows the section lines.
        d.TBKpntStd->setChecked(true);
        FensterNachricht(fcKPntKnopf, 0, true);
        EXPECT_EQ(d.TBKpntStd->isChecked(), d.KontrollpunkteSichtbar());

        // Code 12: as many wells as before, spread along the distance lines.
        const int n = BrLst->Count();
        EXPECT_GT(DistLst->Count(), 0);
        FensterNachricht(fcVerteileBr, 0, true);
        EXPECT_EQ(BrLst->Count(), n);
        for (int i = 0; i < BrLst->Count(); ++i) {
            const TVector2 p = BrLst->GetBrPnt(i)->GetPP1();
            const auto* l = dynamic_cast<const TLineArc*>(DistLst->Get(DistLst->FindeSegment(p)));
            if (!l) continue;
            EXPECT_LT((NaechsterPktStrecke(TSegment2{l->GetPP1(), l->GetPP2()}, p) - p).Betrag(), 1e-6) << i;
        }

        // Code 5, sent by the inspector after a well line: wells every 5 m from the start to the
        // line's second point (0, 5, ..., 20 m).
        {
            TSpLine linie;
            linie.P1 = TVector3(0, 40, GrfOpt.BrTiefe);
            linie.P2 = TVector3(20, 40, GrfOpt.BrTiefe);
            ObjInspekt(&d).Kern.inspObj = &linie;
            GrfState.StartPkt = linie.GetPP1();
            GrfOpt.BrAbstAufLinie = 5;
            const int vorher = BrLst->Count();
            FensterNachricht(fcLinieWeiter, 0, true);
            ObjInsp->Kern.inspObj = nullptr;
            EXPECT_EQ(BrLst->Count(), vorher + 5);
            EXPECT_NEAR(BrLst->GetBrPnt(BrLst->Count() - 1)->GetPP1().x, 20, 1e-9);
        }

        // Legend: six ranges in 600 pixels give columns of 97, four of 75 (half the width).
        d.WkFarbeGrid->setFixedWidth(600);
        WkRLst.InitLst(6);
        d.SetzeLegende(true);
        EXPECT_EQ(d.WkFarbeGrid->DefaultColWidth, 97);
        WkRLst.InitLst(4);
        d.SetzeLegende(true);
        EXPECT_EQ(d.WkFarbeGrid->DefaultColWidth, 75);
        EXPECT_EQ(d.WkFarbeGrid->ColCount, 4);
        // The status bar and the legend never show together.
        GrfState.WkLegende = true;
        d.ZeigeStatusleiste(false);
        EXPECT_TRUE(d.WkFarbeGrid->isVisible());
        EXPECT_FALSE(d.StBar->isVisible());
        EXPECT_TRUE(d.TBWkFarbGrid->isChecked());
        d.ZeigeStatusleiste(true);
        EXPECT_FALSE(d.WkFarbeGrid->isVisible());
        GrfState.WkLegende = false;

        // The traffic light's information and the soil section with the graphic's values.
        const auto formen = Runner.Forms.size();
        d.TBAmpel->click();
        EXPECT_EQ(Runner.Forms.size(), formen + 1);
        TPrj p;
        TGrfDlg::FuelleBodenschnittPrj(p);
        EXPECT_EQ(p.BrAnl.hTa, GrfOpt.BrTiefe);
        EXPECT_EQ(p.BauGr.hAbs, DpLst->AbsBem);
        const TBrPnt* b = BrLst->GetBrPnt(0);
        EXPECT_NEAR(p.BrAnl.hStrVhd, GrfOpt.BrTiefe - b->Absenk, 1e-12);
        EXPECT_NEAR(p.BrAnl.hStrRes, p.BrAnl.hStrVhd - p.BrAnl.hStrErf, 1e-12);
        EXPECT_EQ(p.BrAnl.seb, dynamic_cast<TTBrLst&>(*BrLst).BrAbstsEB);
        d.TBSchnitt->click();
        EXPECT_EQ(Runner.Forms.size(), formen + 2);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

TEST_F(TGrfDlgTest, BrunnenlisteEinesAnderenTypsWirdErsetzt)
{
    OeffneProjekt();
    ASSERT_GT(BrLst->Count(), 0);
    // The installation type changed to wellpoints while the list still holds deep wells.
    Prj.Opt.BrT = 3;
    Runner.FormActions.push_back([](QDialog& w) -> int {
        auto* d = dynamic_cast<TGrfDlg*>(&w);
        for (int i = 0; i < 50 && d && !d->Aktiviert(); ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(dynamic_cast<TSpBrLst*>(BrLst.get()));
        EXPECT_EQ(BrLst->Count(), 0);
        EXPECT_EQ(GrfOpt.BrTiefe, Prj.BrAnl.hTa);
        EXPECT_FALSE(GrfState.WKarte);
        EXPECT_TRUE(GrfState.Geaendert);
        return mrOk;
    });
    EXPECT_TRUE(ExecGrfDlg());
    const auto texte = Meldungen();
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Der Brunnentyp wurde geändert!"), texte.end());
    EXPECT_EQ(Prj.Opt.BrT, 3);
}

TEST_F(TGrfDlgTest, WasserkarteEinstellenMitTeilbereich)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) {
        EXPECT_TRUE(d.miCfgWK->isEnabled());
        // "Wählen": the form closes with 10 and stays alive; two clicks in the plan view give the
        // rectangle, and the same form comes back on "Allgemein", where OK takes it.
        TcfgWkDlg* erste = nullptr;
        Runner.FormActions.push_back([&](QDialog& f) -> int {
            erste = dynamic_cast<TcfgWkDlg*>(&f);
            EXPECT_TRUE(erste);
            if (!erste) return mrCancel;
            erste->wkTeilBerRB->click();
            erste->SelTeilBerBtn->click(); // "Wählen"
            return TScriptedDialogRunner::cFormResult;
        });
        d.miCfgWK->trigger();
        EXPECT_EQ(GrfState.EditSchritt, 9);
        Runner.FormActions.push_back([&](QDialog& f) -> int {
            auto* w = dynamic_cast<TcfgWkDlg*>(&f);
            EXPECT_EQ(w, erste);
            if (!w) return mrCancel;
            EXPECT_EQ(w->Seiten->currentIndex(), 0);
            EXPECT_TRUE(w->wkTeilBerRB->isChecked());
            return mrOk;
        });
        auto klick = [&](QPoint p) {
            QMouseEvent e(QEvent::MouseButtonPress, p, d.PaintBox->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(d.PaintBox, &e);
        };
        klick(QPoint(100, 100));
        EXPECT_EQ(GrfState.EditSchritt, 10);
        klick(QPoint(300, 250));
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_TRUE(Wk2DOpt.Teilbereich);
        // The left-top and right-bottom corner in the world (this plan's y axis points down).
        const TVector2 p = Pix2Vec(TPlPoint{100, 100}), q = Pix2Vec(TPlPoint{300, 250});
        EXPECT_NEAR(Wk2DOpt.wkRectA.x, std::min(p.x, q.x), 1e-9);
        EXPECT_NEAR(Wk2DOpt.wkRectB.y, std::min(p.y, q.y), 1e-9);
        EXPECT_EQ(
            std::count(Runner.Forms.begin(), Runner.Forms.end(), QStringLiteral("Einstellungen Wasserkarte")),
            2);
        Runner.MsgAnswers = {mrNo};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

TEST_F(TGrfDlgTest, LeereGrafikWirdAusDerVordimensionierungAngeboten)
{
    OeffneProjekt("bericht_tiefbrunnen.dnp");
    ASSERT_FALSE(GrafikNichtLeer());
    // "Nein": the plan stays empty; the question comes again at the next activation.
    Runner.MsgAnswers = {mrNo, mrNo};
    Grafik([this](TGrfDlg& d) {
        EXPECT_TRUE(d.miErstGrafik->isEnabled());
        EXPECT_FALSE(GrafikNichtLeer());
        QDialog kind;
        Runner.FormActions.push_back([](QDialog&) { return mrOk; });
        d.ExecKind(kind);
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
    const auto frage = "Soll Drenova mit den Angaben der Vordimensionierung eine Grafik erstellen?";
    const auto texte = Meldungen();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), frage), 2);
    // "Ja": pit, wells and points from the pre-dimensioning, the map on.
    Runner.MsgAnswers = {mrYes};
    Grafik([this](TGrfDlg& d) {
        EXPECT_GT(GrLst->Count(), 0);
        EXPECT_GT(BrLst->Count(), 0);
        EXPECT_GT(DpLst->Count(), 0);
        EXPECT_TRUE(GrfState.WKarte);
        EXPECT_TRUE(Prj.Changed);
        // "Grafik automatisch erstellen" on a drawing with objects, "Nein" to deleting: nothing.
        const int n = BrLst->Count();
        Runner.MsgAnswers = {mrNo};
        d.miErstGrafik->trigger();
        EXPECT_EQ(BrLst->Count(), n);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(GrafikNichtLeer());
}
