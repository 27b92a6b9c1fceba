// "Koordinatenliste einlesen..." as the user reaches it: the main window, a wellpoint project
// opened from a file, the plan view, its menu entry, the import dialog with the example file;
// the corner points follow, the project is saved and read back.
#include "dnMainGrfDlgHilfe.h"

#include "grImportDlg.h"
#include "grObj.h"

#include <QAction>
#include <QDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The pit and the strings of the example file.
void PruefeBeispiel()
{
    ASSERT_EQ(GrLst->Count(), 4);
    const TVector2 Ecken[] = {{100, 200}, {140, 200}, {140, 230}, {100, 230}};
    for (int i = 0; i < 4; ++i) {
        const auto* l = dynamic_cast<const TGrLine*>(GrLst->Get(i));
        ASSERT_NE(l, nullptr);
        EXPECT_NEAR(l->P1.x, Ecken[i].x, 1e-9);
        EXPECT_NEAR(l->P1.y, Ecken[i].y, 1e-9);
        EXPECT_NEAR(l->P1.z, 6.5, 1e-9);
    }
    ASSERT_EQ(BrLst->Count(), 2);
    const auto* s1 = dynamic_cast<const TSpLine*>(BrLst->Get(0));
    const auto* s2 = dynamic_cast<const TSpLine*>(BrLst->Get(1));
    ASSERT_TRUE(s1 && s2);
    ASSERT_EQ(s1->FilterZahl(), 34);
    ASSERT_EQ(s2->FilterZahl(), 26);
    EXPECT_EQ(s1->GetFilter(33)->GetLabelStr(), "34");
    EXPECT_NEAR(s1->GetFilter(33)->P1.x, 144.5, 1e-9);
    EXPECT_EQ(s2->GetFilter(0)->GetLabelStr(), "35");
    EXPECT_NEAR(s2->GetFilter(0)->P1.y, 196, 1e-9);
}

} // namespace

TEST_F(TGrfDlgTest, KoordinatenlisteEinlesenSpeichernUndWiederLesen)
{
    // The wellpoint fixture without NN heights (the list gives depths below the rest water level).
    std::string text = LeseDatei(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_spuelfilter.dnp");
    const auto nn = text.find("\r\nNN = 1\r\n");
    ASSERT_NE(nn, std::string::npos);
    text.replace(nn, 10, "\r\nNN = 0\r\n");
    const std::string liste = Projekte + "liste.txt";
    fs::copy_file(fs::path(DRN_TEST_DATA) / "koordinatenliste" / "beispiel.txt", liste);
    OeffneText("Import.dnp", text);
    ASSERT_EQ(Prj.FN, Datei);
    ASSERT_FALSE(Prj.Opt.mitNN);
    ASSERT_EQ(Prj.Opt.BrT, 3);

    Grafik([&](TGrfDlg& d) -> int {
        EXPECT_TRUE(d.miImpKooLst->isEnabled());
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(liste)}};
        Runner.FormActions.push_front([](QDialog& f) -> int {
            auto* i = dynamic_cast<TImportDlg*>(&f);
            EXPECT_NE(i, nullptr);
            if (!i) return mrCancel;
            i->SelFNBtn->click();
            i->TBImport->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miImpKooLst->trigger();
        EXPECT_EQ(Runner.Forms.back(), QStringLiteral("Import von Koordinatenlisten"));
        PruefeBeispiel();
        // The corner points follow: a dimensioning point at every corner, at the pit's depth
        // plus the margin below the bottom.
        for (const TVector2 P :
             {TVector2{100, 200}, TVector2{140, 200}, TVector2{140, 230}, TVector2{100, 230}}) {
            const int i = DpLst->FindePunktObj(P, 0.01);
            EXPECT_GE(i, 0) << P.x << " " << P.y;
            if (i >= 0) {
                EXPECT_NEAR(dynamic_cast<TGraphicPnt*>(DpLst->Get(i))->P1.z, 6.5 + Cfg.Konst.cSohle, 1e-9);
            }
        }
        EXPECT_TRUE(Prj.Changed);
        EXPECT_TRUE(GrfState.Geaendert);
        const QString bilder = QDir(QString::fromUtf8(DRN_BUILD_DIR "/screenshots")).absolutePath();
        QDir().mkpath(bilder);
        d.grab().save(bilder + QStringLiteral("/grafik_koordinatenliste.png"));
        d.miSavePrj->trigger();
        d.miApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });

    // Read back from the file.
    ResetScene();
    Oeffne(Datei);
    ASSERT_EQ(Prj.FN, Datei);
    PruefeBeispiel();
}
