// The settings "zeitabhängige Schnittlinien...", "Brunnenanlage..." and "Tiefen..." as the user
// reaches them: the main window, a project opened from a file (NN heights, times in hours), the
// plan view, each dialog from its menu entry, "Speichern && Schließen", the project saved; the
// plan-view sections of the file compared with those saved before, changed as expected.
#include "dnMainGrfDlgHilfe.h"

#include "../../plan/model/grSzeneTestHilfe.h"

#include "grCfgTBDlg.h"
#include "grGruben.h"
#include "grCfgZeitDlg.h"
#include "grTiefenDlg.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "tsFeld.h"
#include "tsMaus.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The lines of section [Name] of a project file (without the header, up to the next section).
std::vector<std::string> Abschnitt(const std::string& Datei, const std::string& Name)
{
    std::vector<std::string> z;
    std::istringstream in(Datei);
    std::string s;
    bool drin = false;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (!s.empty() && s.front() == '[') {
            if (drin) break;
            drin = s == "[" + Name + "]";
            continue;
        }
        if (drin && !s.empty()) z.push_back(s);
    }
    return z;
}

// The lines with every value of one of the keys (blanks in front ignored) replaced by f(value).
std::vector<std::string> Ersetze(std::vector<std::string> z, const std::vector<std::string>& Schluessel,
                                 const std::function<double(double)>& f)
{
    for (std::string& s : z) {
        const auto k = s.find(" = ");
        if (k == std::string::npos) continue;
        const auto a = s.find_first_not_of(' ');
        const std::string key = s.substr(a, k - a);
        if (std::find(Schluessel.begin(), Schluessel.end(), key) == Schluessel.end()) continue;
        double v = 0;
        EXPECT_TRUE(AlsZahl(s.substr(k + 3), v)) << s;
        const std::string neu = FloatToStrGen(f(v), 17);
        s = s.substr(0, k + 3) + neu;
    }
    return z;
}

// The key of a line "  Key = Value" (blanks in front dropped).
std::string Schluessel(const std::string& s)
{
    const auto k = s.find(" = ");
    const auto a = s.find_first_not_of(' ');
    return k == std::string::npos ? std::string() : s.substr(a, k - a);
}

// The lines whose key is (Mit) or is not (!Mit) one of Keys.
std::vector<std::string> Zeilen(const std::vector<std::string>& z, const std::vector<std::string>& Keys,
                                bool Mit)
{
    std::vector<std::string> r;
    for (const std::string& s : z)
        if ((std::find(Keys.begin(), Keys.end(), Schluessel(s)) != Keys.end()) == Mit) r.push_back(s);
    return r;
}

class TGrfCfgTest : public TGrfDlgTest {
  protected:
    void Form(std::function<int(QDialog&)> Aktion) { Runner.FormActions.push_front(std::move(Aktion)); }
};

TEST_F(TGrfCfgTest, ZeitBrunnenanlageTiefenAusDemMenueGespeichert)
{
    OeffneProjekt();
    ASSERT_TRUE(Prj.Opt.mitNN);
    ASSERT_TRUE(Prj.Opt.tInStd);
    // The file as the plan view saves it without these settings (recalculated, pits numbered).
    Grafik([](TGrfDlg& d) -> int {
        GrfState.SetChanged();
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_TRUE(Main->SpeicherePrj());
    const std::string vorher = LeseDatei(Datei);
    Runner.Forms.clear();
    const double hoehe0 = Prj.GwL.OkG - Prj.GwL.TSp; // height of the depth 0

    Grafik([&](TGrfDlg& d) -> int {
        for (QAction* a : {d.miCfgSlZeit, d.miCfgBrAnl, d.micfgTiefen})
            EXPECT_TRUE(a->isEnabled() && a->isVisible()) << a->text().toStdString();

        // Times in hours, start after end: swapped, stored in days.
        Form([](QDialog& f) -> int {
            auto* z = dynamic_cast<TcfgZeitDlg*>(&f);
            EXPECT_NE(z, nullptr);
            if (!z) return mrCancel;
            EXPECT_TRUE(z->StdChk->isChecked());
            EXPECT_EQ(z->EndTagFld->text().trimmed(), QStringLiteral("480,0000"));
            Eingabe(z->StartTagFld, QStringLiteral("240"));
            Eingabe(z->EndTagFld, QStringLiteral("48"));
            return mrOk;
        });
        GrfState.Geaendert = false;
        d.miCfgSlZeit->trigger();
        EXPECT_TRUE(GrfState.Geaendert);

        // The wells 2.5 m from the pit, following the distance line.
        Form([](QDialog& f) -> int {
            auto* b = dynamic_cast<TCfgTBDlg*>(&f);
            EXPECT_NE(b, nullptr);
            if (!b) return mrCancel;
            EXPECT_EQ(b->dBrGrFld->text().trimmed(), QStringLiteral("1,50"));
            EXPECT_TRUE(b->BrVerschChk->isChecked());
            Eingabe(b->dBrGrFld, QStringLiteral("2,5"));
            return mrOk;
        });
        d.miCfgBrAnl->trigger();

        // Every pit line at the pit-bottom height of the depth 5 m.
        Form([&](QDialog& f) -> int {
            auto* t = dynamic_cast<TTiefenDlg*>(&f);
            EXPECT_NE(t, nullptr);
            if (!t) return mrCancel;
            EXPECT_EQ(t->hTaLab->text(), QStringLiteral("Brunnentiefe (NN)"));
            Eingabe(t->GrTiefeFld, QString::number(hoehe0 - 5, 'f', 2).replace('.', ','));
            t->TiefeGrChk->setChecked(true);
            return mrOk;
        });
        d.micfgTiefen->trigger();
        // The control points 1 m up (NN heights: 1 m less deep).
        Form([](QDialog& f) -> int {
            auto* t = dynamic_cast<TTiefenDlg*>(&f);
            if (!t) return mrCancel;
            t->PageControl->setCurrentIndex(1);
            Eingabe(t->dRelFld, QStringLiteral("1"));
            t->KpChk->setChecked(true);
            return mrOk;
        });
        d.micfgTiefen->trigger();
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_EQ(Runner.Forms, (std::vector<QString>{QStringLiteral("Graphische Dimensionierung"),
                                                  QStringLiteral("Datenabgleich"),
                                                  QStringLiteral("zeitabhängige Schnittlinien"),
                                                  QStringLiteral("Einstellungen Brunnenanlage"),
                                                  QStringLiteral("Einstellung der Tiefen"),
                                                  QStringLiteral("Einstellung der Tiefen")}));
    ASSERT_TRUE(Main->SpeicherePrj());
    const std::string nachher = LeseDatei(Datei);

    const double pit = 5;
    // The pit lines at the new depth (the distance line rebuilt numbers the pits anew), every pit
    // of the pit manager too; the control points 1 m up.
    ErwarteGleich(Zeilen(Abschnitt(nachher, "GrLst"), {"Id"}, false),
                  Ersetze(Zeilen(Abschnitt(vorher, "GrLst"), {"Id"}, false), {"P1z", "P2z"},
                          [&](double) { return pit; }),
                  1e-9);
    const auto tiefen = Zeilen(Abschnitt(nachher, "Gruben"), {"Tiefe"}, true);
    EXPECT_EQ(tiefen.size(), 3u);
    ErwarteGleich(tiefen, Ersetze(tiefen, {"Tiefe"}, [&](double) { return pit; }), 1e-9);
    ErwarteGleich(
        Zeilen(Abschnitt(nachher, "KpLst"), {"P1z"}, true),
        Ersetze(Zeilen(Abschnitt(vorher, "KpLst"), {"P1z"}, true), {"P1z"}, [](double z) { return z - 1; }),
        1e-9);
    auto sl = Abschnitt(vorher, "SlLst");
    sl = Ersetze(sl, {"Starttag"}, [](double) { return 2; });
    sl = Ersetze(sl, {"Endtag"}, [](double) { return 10; });
    EXPECT_EQ(Abschnitt(nachher, "SlLst"), sl);
    auto grafik = Abschnitt(vorher, "Grafik");
    grafik = Ersetze(grafik, {"GrTiefe"}, [&](double) { return pit; });
    grafik = Ersetze(grafik, {"dBrGrGrf"}, [](double) { return 2.5; });
    ErwarteGleich(Abschnitt(nachher, "Grafik"), grafik, 1e-9);
    EXPECT_EQ(Abschnitt(nachher, "Global"), Abschnitt(vorher, "Global")) << "still hours";

    // The distance line 2.5 m around the rectangular pit (0, 0)-(40.25, 20.5), every well on it.
    for (int i = 0; i < BrLst->Count(); ++i) {
        const TVector2 P = BrLst->GetBrPnt(i)->GetPP1();
        EXPECT_TRUE(P.x >= -2.5 - 1e-9 && P.x <= 42.75 + 1e-9 && P.y >= -2.5 - 1e-9 && P.y <= 23 + 1e-9) << i;
        EXPECT_NEAR(std::min({std::fabs(P.x + 2.5), std::fabs(P.x - 42.75), std::fabs(P.y + 2.5),
                              std::fabs(P.y - 23)}),
                    0, 1e-9)
            << i;
    }
    EXPECT_NE(Abschnitt(nachher, "DistLst"), Abschnitt(vorher, "DistLst"));
}

// In the section view an OK of the time sections (from the menu or from status panel 7) switches
// the time-dependent lines on; Cancel changes nothing.
TEST_F(TGrfCfgTest, ZeitImSchnittSchaltetZeitlicheLinienEin)
{
    OeffneProjekt();
    Grafik([&](TGrfDlg& d) -> int {
        d.SBDarstellungClick();
        EXPECT_TRUE(GrfState.istSchnitt());
        EXPECT_FALSE(d.TBSlZeit->isChecked());
        Form([](QDialog&) -> int { return mrCancel; });
        d.miCfgSlZeit->trigger();
        EXPECT_FALSE(d.TBSlZeit->isChecked());
        EXPECT_FALSE(SlLst->SlZeitlich);
        // Status panel 7 in the section view opens the same dialog.
        Form([](QDialog& f) -> int {
            auto* z = dynamic_cast<TcfgZeitDlg*>(&f);
            EXPECT_NE(z, nullptr);
            if (!z) return mrCancel;
            Eingabe(z->DeltaFld, QStringLiteral("24"));
            return mrOk;
        });
        MausEreignis(d.StBar->Panel(7), QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
        EXPECT_TRUE(d.TBSlZeit->isChecked());
        EXPECT_TRUE(SlLst->SlZeitlich);
        EXPECT_EQ(SlLst->DeltaTag, 1);
        EXPECT_TRUE(GrfState.Geaendert);
        d.SBDarstellungClick();
        d.miEsc->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Wellpoints following the distance line when the plan has no pit: no distance line to spread
// them along, and the filter spacing is kept (not 0).
TEST_F(TGrfCfgTest, SpuelfilterOhneGrubeBehaltenIhrenAbstand)
{
    OeffneProjekt("alle_klassen_spuelfilter.dnp");
    ASSERT_EQ(Prj.Opt.BrT, 3);
    Grafik([&](TGrfDlg& d) -> int {
        GrLst->Clear();
        GrubenManager.Init(GrLst.get());
        const double abst = GrfOpt.BrAbstAufLinie;
        const int filter = BrLst->BrZ;
        EXPECT_GT(filter, 0);
        Form([](QDialog& f) -> int {
            auto* b = dynamic_cast<TCfgTBDlg*>(&f);
            if (!b) return mrCancel;
            EXPECT_TRUE(b->BrVerschChk->isChecked());
            Eingabe(b->dBrGrFld, QStringLiteral("2"));
            return mrOk;
        });
        d.miCfgBrAnl->trigger();
        EXPECT_EQ(DistLst->Count(), 0);
        EXPECT_EQ(GrfOpt.BrAbstAufLinie, abst);
        EXPECT_EQ(BrLst->BrZ, filter);
        d.miEsc->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
}

} // namespace
