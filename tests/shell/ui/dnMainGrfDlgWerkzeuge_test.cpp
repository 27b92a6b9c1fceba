// The plan-view window's menu, tool panels and switches as the user meets them: each installation
// type opened from its project file, the window opened from the main window's menu.
#include "dnMainGrfDlgHilfe.h"

#include "grUndo.h"
#include "grZeichne.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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
        // Commands whose forms are not there stay disabled, whatever the data say.
        for (QAction* a : {d.miDruck, d.miWk3D, d.miLayer, d.miErstGrafik, d.miKooLst})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(d.TBDrag->isEnabled());
        EXPECT_TRUE(d.miDelAll->isEnabled());
        EXPECT_TRUE(d.miSavePrj->isEnabled());
        // A command wired later takes the entry over and enables it.
        int gerufen = 0;
        d.Verdrahte(d.miWk3D, [&] { ++gerufen; });
        d.SetzeButtons();
        EXPECT_TRUE(d.miWk3D->isEnabled());
        d.miWk3D->trigger();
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
