// The report engine behind the main window: the header data follow the project through opening,
// saving under a new name and a new project, and a report on the open project ends in the
// preview window.
#include "dnMainTestHilfe.h"

#include "plGdiVorschau.h"
#include "rep0.h"

#include <gtest/gtest.h>

#include <filesystem>

using TMainBericht = TMainTest;

TEST_F(TMainBericht, HeaderDataFollowTheProjectAndAReportReachesThePreview)
{
    SchreibeIni();
    const std::string a = SchreibeProjekt("a.dnp", "A-1");
    TMain& m = Starte(a);
    EXPECT_EQ(DruckInfo.PrjFN, a);
    EXPECT_EQ(DruckInfo.PrjInfo, Prj.getPrjInfo());
    EXPECT_TRUE(DruckInfo.repTitel.empty());

    // A report on the open project, through the frame, into the preview.
    QString seite, kopf;
    Runner.FormActions.push_back([&](QDialog& f) {
        auto& v = dynamic_cast<TGdiVorschau&>(f);
        seite = v.SeitenText();
        kopf = f.windowTitle();
        return mrOk;
    });
    repBeginDoc(true);
    RepPages->Caption = repPrjFN();
    repDruckeTitel(0);
    repStdSpalten();
    repWertZeile("Oberkante Gelände", "OkG", "=", Prj.GwL.OkG, RepNiveauEinheit);
    repEndDoc();
    const std::string text = RepPages->AlsText();
    RepPages.reset();
    EXPECT_EQ(seite, QStringLiteral("Seite 1 | 1"));
    EXPECT_EQ(kopf.toStdString(), a);
    EXPECT_NE(text.find("Projekt"), std::string::npos);
    EXPECT_NE(text.find(Prj.getPrjInfo()), std::string::npos);
    EXPECT_NE(text.find("Oberkante Gelände\tOkG\t=\t-\tm"), std::string::npos) << text;

    // Saving under a new name, then a new project.
    const std::string b = Projekte + "b.dnp";
    Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(b)}};
    m.SpeicherePrjAls();
    EXPECT_EQ(Prj.FN, b);
    EXPECT_EQ(DruckInfo.PrjFN, b);
    m.NeuesPrj();
    EXPECT_EQ(DruckInfo.PrjFN, "");
    EXPECT_EQ(DruckInfo.PrjInfo, "");
}
