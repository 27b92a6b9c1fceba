// Test fixture of the plan-view window: the main window started by the program, a project opened
// through "Öffnen...", the window opened by its menu command and handed to the test.
#pragma once

#include "dnMainTestHilfe.h"

#include "grBasis.h"
#include "grKooSys.h"
#include "grMain.h"
#include "grObjInsp.h"
#include "tsFeld.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace grfdlg_test {

// Some pixel of the 5 x 5 square around P differs from the background.
inline bool GezeichnetUm(const TPlBitmap& bmp, TPlPoint P)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = P.X + dx, y = P.Y + dy;
            if (x >= 0 && y >= 0 && x < bmp.Width() && y < bmp.Height() &&
                bmp.Pixel(x, y) != static_cast<TColor>(Cfg.Farben.Hintergrund))
                return true;
        }
    return false;
}

// Pixels of the picture that are not background, inside the pit's rectangle.
inline int GemaltInDerGrube(const TPlBitmap& bmp)
{
    const TRealRect r = GrLst->GetAreaRect();
    const TPlPoint a = Vec2Pix(TVector2(r.Left, r.Top)), b = Vec2Pix(TVector2(r.Right, r.Bottom));
    int n = 0;
    for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y)
        for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x)
            n += bmp.Pixel(x, y) != static_cast<TColor>(Cfg.Farben.Hintergrund);
    return n;
}

// Pixels in which two pictures of the same size differ.
inline int AnderePixel(const TPlBitmap& a, const TPlBitmap& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

// The first occurrence of Alt in a fixture's text replaced by Neu (a test fails without one).
inline void ErsetzeText(std::string& Text, const std::string& Alt, const std::string& Neu)
{
    const auto p = Text.find(Alt);
    if (p == std::string::npos) {
        ADD_FAILURE() << "not in the fixture: " << Alt;
        return;
    }
    Text.replace(p, Alt.size(), Neu);
}

} // namespace grfdlg_test
using grfdlg_test::AnderePixel;
using grfdlg_test::ErsetzeText;
using grfdlg_test::GemaltInDerGrube;
using grfdlg_test::GezeichnetUm;

class TGrfDlgTest : public TMainTest {
  protected:
    // The main window with the fixture opened through "Öffnen...", saved as als when given.
    void OeffneProjekt(const char* name = "alle_klassen_tiefbrunnen.dnp", const char* als = nullptr)
    {
        OeffneText(als ? als : name, LeseDatei(fs::path(DRN_TEST_DATA) / "dnp" / name));
    }

    // The main window with a fixture's text, written as Name, opened through "Öffnen...".
    void OeffneText(const std::string& Name, const std::string& Text)
    {
        SchreibeIni();
        Starte();
        LadeText(Name, Text);
        ASSERT_EQ(Prj.FN, Datei);
    }

    // The project text written as Name in the projects folder (Datei) and opened through
    // "Öffnen..." of the main window already started.
    void LadeText(const std::string& Name, const std::string& Text)
    {
        Datei = Projekte + Name;
        SchreibeText(Datei, Text);
        Oeffne(Datei);
    }

    // The changed project saved through the menu and opened again from its file.
    void SpeichernUndNeuLaden()
    {
        EXPECT_TRUE(Prj.Changed);
        Main->actSpeichern->trigger();
        EXPECT_FALSE(Prj.Changed);
        Oeffne(Datei);
        ASSERT_EQ(Prj.FN, Datei);
    }

    // "Graphische Dimensionierung..." from the menu; Aktion gets the shown, activated window and
    // returns the modal result (or cFormResult when it closed the window itself).
    // Weitere answer the forms the window runs while it opens (the comparison dialog).
    void Grafik(std::function<int(TGrfDlg&)> Aktion, std::vector<std::function<int(QDialog&)>> Weitere = {})
    {
        ASSERT_TRUE(Main->actGrafik->isEnabled());
        Runner.FormActions.push_back([Aktion](QDialog& f) -> int {
            auto* d = dynamic_cast<TGrfDlg*>(&f);
            EXPECT_TRUE(d);
            if (!d) return mrCancel;
            for (int i = 0; i < 50 && !d->Aktiviert(); ++i)
                QCoreApplication::processEvents();
            EXPECT_TRUE(d->Aktiviert());
            EXPECT_EQ(GrfDlg, d);
            return Aktion(*d);
        });
        for (auto& w : Weitere)
            Runner.FormActions.push_back(std::move(w));
        Main->actGrafik->trigger();
        EXPECT_EQ(GrfDlg, nullptr);
        EXPECT_EQ(Scene().Fenster.Canvas, nullptr);
    }

    // The fixture with five section lines: its own, then four across the pit.
    void OeffneFuenfSchnitte()
    {
        std::string text = LeseDatei(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp");
        const std::string linie = "Name = TSlLine\r\n  ZeigeKpkte = 0\r\n  KPktAbst = 0\r\n  Anzahl = 0\r\n";
        std::string weitere;
        for (int x : {5, 15, 25, 35})
            weitere += linie + "  P1x = " + std::to_string(x) +
                       "\r\n  P1y = -10\r\n  P1z = 0\r\n  P2x = " + std::to_string(x) +
                       "\r\n  P2y = 25\r\n  P2z = 0\r\n  Farbe = 16711680\r\n  Stift = 1\r\nend\r\n";
        const auto sl = text.find("[SlLst]");
        ASSERT_NE(sl, std::string::npos);
        const auto anz = text.find("Anzahl = 1", sl);
        text.replace(anz, 10, "Anzahl = 5");
        const auto ende = text.find("end\r\n", anz) + 5;
        text.insert(ende, weitere);
        OeffneText("fuenf_schnitte.dnp", text);
        ASSERT_EQ(SlLst->Count(), 5);
    }

    // The next object inspector is answered by typing Zeilen (row, text) and "Übernehmen".
    void InspektorTippt(std::vector<std::pair<int, QString>> Zeilen)
    {
        Runner.FormActions.push_back([Zeilen](QDialog& f) -> int {
            auto* i = dynamic_cast<TObjInsp*>(&f);
            EXPECT_NE(i, nullptr);
            if (i == nullptr) return mrCancel;
            for (const auto& [z, t] : Zeilen)
                Tippe(i->EditFlds[static_cast<std::size_t>(z)], t);
            i->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
    }

    std::string Datei;
};
