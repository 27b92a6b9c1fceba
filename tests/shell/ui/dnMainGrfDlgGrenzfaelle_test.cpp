// The plan-view window on projects at the edge of what it can draw: no wells, every well dry, no
// permeability (design values undefined), a well list of another installation type. Each is
// opened through the main window; every menu command of the window is run with its forms and
// questions cancelled, the map run to its end, the section shown, the window left without
// saving. Requests that reach the window while it closes, or after, go nowhere. Under the
// sanitizers of scripts/test this finds memory and undefined-behaviour faults on these paths.
#include "dnMainGrfDlgHilfe.h"

#include "grMain.h"
#include "grObjInsp.h"
#include "plQStr.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

// The section's objects dropped, its count set to 0.
void LeereSektion(std::string& t, const char* Sektion)
{
    const auto s = t.find(Sektion);
    ASSERT_NE(s, std::string::npos) << Sektion;
    const auto a = t.find("Anzahl = ", s);
    const auto n = t.find("\r\n[", a);
    ASSERT_NE(n, std::string::npos);
    t.replace(a, n - a, "Anzahl = 0");
}

// Every "Alt" between the section's head and the next section replaced by "Neu".
void ErsetzeInSektion(std::string& t, const char* Sektion, const std::string& Alt, const std::string& Neu)
{
    const auto s = t.find(Sektion);
    ASSERT_NE(s, std::string::npos) << Sektion;
    auto ende = t.find("\r\n[", s + 1);
    int n = 0;
    for (auto p = t.find(Alt, s); p != std::string::npos && p < ende; p = t.find(Alt, p + Neu.size()), ++n) {
        t.replace(p, Alt.size(), Neu);
        ende = ende + Neu.size() - Alt.size();
    }
    EXPECT_GT(n, 0) << Alt;
}

// The entries of the window's menus, without the ones that save or close.
std::vector<QAction*> MenueBefehle(const TGrfDlg& d)
{
    std::vector<QAction*> r;
    std::function<void(QMenu*)> sammle = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                sammle(a->menu());
            else if (!a->isSeparator() && a != d.miApply && a != d.miEsc && a != d.miSavePrj &&
                     a != d.miSpeichernAls)
                r.push_back(a);
        }
    };
    for (QAction* a : d.grfMen->actions())
        if (a->menu()) sammle(a->menu());
    return r;
}

// The project as the program would save it now, without the map's deepest range (the window
// takes it from the well depth when it opens).
std::string ProjektText()
{
    TLineList l;
    SchreibePrjInListe(l);
    std::string r;
    for (const std::string& z : l)
        if (z.rfind("MaxTiefe = ", 0) != 0) r += z + "\n";
    return r;
}

} // namespace

TEST_F(TGrfDlgTest, GrenzfaelleUeberAlleBefehleOhneAbsturzUndVerlust)
{
    struct TFall {
        const char* Name;
        std::function<void(std::string&)> Datei;
        std::function<void()> VorDemOeffnen;
        bool Berechenbar;
        // Done in the window before its commands run.
        std::function<void()> ImFenster = nullptr;
        const char* Vorlage = "alle_klassen_tiefbrunnen.dnp";
    };
    const std::vector<TFall> faelle = {
        {"keine_brunnen", [](std::string& t) { LeereSektion(t, "[BrLst]"); }, nullptr, false},
        {"alle_trocken", [](std::string& t) { ErsetzeInSektion(t, "[BrLst]", "P1z = 11,5", "P1z = 2"); },
         nullptr, false},
        {"bemessung_undefiniert", nullptr, nullptr, true,
         [] {
             for (double* v : {&DpLst->QBem, &DpLst->QBem0, &DpLst->AbsBem, &DpLst->RwBem, &DpLst->AReBem})
                 *v = cUndef;
         }},
        {"alte_listenklasse", nullptr, [] { Prj.Opt.BrT = 3; }, false},
        {"ohne_grafik",
         [](std::string& t) {
             for (const char* s :
                  {"[BrLst]", "[DpLst]", "[KpLst]", "[ZpLst]", "[TxtLst]", "[HlLst]", "[GrLst]"})
                 LeereSektion(t, s);
         },
         nullptr, false},
        {"schlitze_leer", [](std::string& t) { LeereSektion(t, "[BrLst]"); }, nullptr, false, nullptr,
         "alle_klassen_schlitze.dnp"},
        {"spuelfilter_leer", [](std::string& t) { LeereSektion(t, "[BrLst]"); }, nullptr, false, nullptr,
         "alle_klassen_spuelfilter.dnp"},
    };
    SchreibeIni();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        ResetMainGlobals();
        Runner = TScriptedDialogRunner();
        Starte();
        std::string text = LeseDatei(fs::path(DRN_TEST_DATA) / "dnp" / f.Vorlage);
        if (f.Datei) f.Datei(text);
        LadeText(std::string(f.Name) + ".dnp", text);
        ASSERT_EQ(Prj.FN, Datei);
        if (f.VorDemOeffnen) f.VorDemOeffnen();
        const std::string vorher = ProjektText();
        const bool stale = f.VorDemOeffnen != nullptr;

        Runner.MsgAnswers = {mrNo}; // an empty plan: no automatic graphic
        int befehle = 0;
        Grafik([&](TGrfDlg& d) {
            EXPECT_EQ(GrfState.AbsBerechenbar, f.Berechenbar);
            if (f.ImFenster) f.ImFenster();
            for (QAction* a : MenueBefehle(d)) {
                if (!a->isEnabled()) continue;
                SCOPED_TRACE(a->text().toStdString());
                Runner.MsgAnswers.clear();
                Runner.FormActions.clear();
                if (a == d.miNeuberechnen) Runner.MsgAnswers = {mrYes};
                a->trigger();
                QCoreApplication::processEvents();
                ++befehle;
            }
            // The map as far as it goes, the section and back, one step undone.
            if (d.TBWk->isEnabled()) d.TBWk->click();
            for (int i = 0; i < 100000 && d.AppIdle(); ++i) {
            }
            d.SBSchnitt->click();
            d.PaintBoxPaint();
            d.SBSchnitt->click();
            if (d.SBUndo->isEnabled()) d.SBUndo->click();
            // Requests in the queue while the window closes without saving.
            for (int c = fcNeuZeichnen; c <= fcSpuelfilter; ++c)
                FensterNachricht(static_cast<TFensterCode>(c), c == fcNeuBerechnen ? 12 : 0, false);
            Runner.MsgAnswers = {mrNo};
            d.SBEsc->click();
            EXPECT_FALSE(d.isVisible());
            return TScriptedDialogRunner::cFormResult;
        });
        EXPECT_GT(befehle, 10);
        // After the window: requests go nowhere.
        for (int c = fcNeuZeichnen; c <= fcSpuelfilter; ++c)
            for (bool senden : {true, false})
                FensterNachricht(static_cast<TFensterCode>(c), 1, senden);
        QCoreApplication::processEvents();
        // Left without saving: the project as it was opened (a replaced well list comes back too).
        if (!stale) {
            EXPECT_EQ(ProjektText(), vorher);
        }
        Main.reset();
    }
}

TEST_F(TGrfDlgTest, AutomatischeGrafikFuelltDieObjektartenDesInspektors)
{
    OeffneProjekt("bericht_tiefbrunnen.dnp");
    Runner.MsgAnswers = {mrNo}; // not at the opening
    Grafik([this](TGrfDlg& d) {
        // The inspector made while the plan was empty knows no kind.
        TObjInsp& insp = ObjInspekt(&d);
        EXPECT_TRUE(insp.Kern.ObjCB.empty());
        d.miErstGrafik->trigger();
        EXPECT_GT(BrLst->Count(), 0);
        std::vector<std::string> arten;
        for (const auto& [text, nr] : insp.Kern.ObjCB)
            arten.push_back(text);
        EXPECT_EQ(arten, (std::vector<std::string>{"Baugrube", "Brunnen", "Dim.-Punkte", "Schnittlinien",
                                                   "Abstandslinie"}));
        // Saved in the window: the next showing of the inspector does not refill it itself.
        d.SBSave->click();
        EXPECT_FALSE(GrfState.Geaendert);
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* i = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(i);
            if (i) {
                EXPECT_EQ(i->ObjCB->count(), 5);
            }
            return mrCancel;
        });
        InspiziereObjekt(&d, BrLst->Get(0));
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}
