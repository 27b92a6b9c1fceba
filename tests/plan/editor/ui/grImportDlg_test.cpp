// "Import von Koordinatenlisten" through the dialog runner: the project's values with and without
// NN heights, the file choice, a refused import that keeps the dialog open, a successful one that
// closes it with OK; with a picture of the dialog.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "cmAnsi.h"
#include "grImportDlg.h"
#include "ovcEntry.h"
#include "tsBild.h"
#include "tsDatei.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

class GrImportDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        Prj.Opt.BrT = 3;
        ErsetzeBrLst(3);
        Prj.GwL.OkG = 100;
        Prj.GwL.TSp = 3;
        Prj.GwL.TSt = 12;
        Dir = fs::temp_directory_path() /
              ("grImportDlg_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        Prj.FN = (Dir / "Baugrube.dnp").string();
    }
    void TearDown() override
    {
        fs::remove_all(Dir);
        GrDlgTest::TearDown();
    }

    fs::path Dir;
};

} // namespace

// NN heights: OkG 100, TSp 3, TSt 12 show 100,00, 97,00 and 85,00 under the NN captions; without
// them 100,00, 3,00 and 12,00. "NN-Höhen" snaps back; help 612.
TEST_F(GrImportDlg, ProjektwerteMitUndOhneNN)
{
    struct TFall {
        bool NN;
        QStringList Werte;
        QString TSpText, TStText;
    };
    for (const TFall& f :
         {TFall{true, {"100,00", "97,00", "85,00"}, "Tiefe Ruhewasserspiegel (NN)", "Tiefe Stauer (NN)"},
          TFall{false,
                {"100,00", "3,00", "12,00"},
                "Tiefe Ruhewasserspiegel unter OkG",
                "Tiefe Stauer unter Ruhewasserspiegel"}}) {
        Prj.Opt.mitNN = f.NN;
        Form([&f](QDialog& q) {
            auto& d = static_cast<TImportDlg&>(q);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Import von Koordinatenlisten"));
            EXPECT_EQ((QStringList{Txt(d.OkGFld), Txt(d.TSpFld), Txt(d.TStFld)}), f.Werte);
            for (TOvcPictureField* p : {d.OkGFld, d.TSpFld, d.TStFld})
                EXPECT_TRUE(p->isReadOnly());
            EXPECT_EQ(d.OkGLab1->text(), QStringLiteral("OkG (NN)"));
            EXPECT_EQ(d.TSpLab1->text(), f.TSpText);
            EXPECT_EQ(d.TstLab1->text(), f.TStText);
            EXPECT_EQ(d.BrTFld->text(), QStringLiteral("Spülfilter"));
            EXPECT_TRUE(d.BrTFld->isReadOnly());
            EXPECT_TRUE(d.ImpFnFld->text().isEmpty());
            EXPECT_FALSE(d.TBImport->isEnabled());
            EXPECT_EQ(d.TBImport->toolTip(), QStringLiteral("Importieren"));
            EXPECT_EQ(d.SelFNBtn->toolTip(), QStringLiteral("Datei wählen"));
            EXPECT_EQ(d.NNChk->isChecked(), f.NN);
            d.NNChk->click();
            EXPECT_EQ(d.NNChk->isChecked(), f.NN);
            d.TBHilfe->trigger();
            if (f.NN) Foto(d, "grImportDlg_NN");
            return mrCancel;
        });
        EXPECT_FALSE(ZeigeImportDlg());
    }
    EXPECT_EQ(FRunner.HelpRequests, (std::vector<int>{612, 612}));
}

// The file choice: title, filter, name and the project's folder; a cancelled second choice keeps
// the first. An import the checks refuse keeps the dialog open with the plan unchanged; Cancel
// then gives false. A good file closes the dialog with OK and the graphic marked changed.
TEST_F(GrImportDlg, DateiwahlUndImport)
{
    const std::string schlecht = (Dir / "schlecht.txt").string();
    const std::string gut = (Dir / "gut.txt").string();
    WriteBytes(schlecht, "1 / 2\r\n");
    WriteBytes(gut, Utf8ToAnsi("[Ruhewasserspiegel]\r\n[Baugrube]\r\n0/0/5\r\n20/0\r\n20/10\r\n0/10\r\n"
                               "[Spülfilter]\r\nD=2\r\n-2/-2\r\n22/-2\r\n"));
    FRunner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(schlecht)},
                           std::nullopt};
    Form([&](QDialog& q) {
        auto& d = static_cast<TImportDlg&>(q);
        d.SelFNBtn->click();
        EXPECT_EQ(d.ImpFnFld->text().toStdString(), schlecht);
        EXPECT_TRUE(d.TBImport->isEnabled());
        d.SelFNBtn->click();
        EXPECT_EQ(d.ImpFnFld->text().toStdString(), schlecht);
        EXPECT_TRUE(d.TBImport->isEnabled());
        d.TBImport->trigger();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.result(), 0);
        d.TBExit->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ZeigeImportDlg());
    ASSERT_EQ(FRunner.FileRequests.size(), 2u);
    const TFileRequest& r = FRunner.FileRequests[0];
    EXPECT_FALSE(r.Save);
    EXPECT_EQ(r.Title, QStringLiteral("Koordinatenliste laden"));
    EXPECT_EQ(r.Filter, QStringLiteral("Textdateien|*.txt"));
    EXPECT_EQ(r.FileName, QStringLiteral("*.txt"));
    EXPECT_EQ(r.InitialDir.toStdString(), Dir.string() + "/");
    ASSERT_EQ(FRunner.Messages.size(), 2u);
    EXPECT_EQ(
        FRunner.Messages[0].Text.toStdString(),
        "Weder [Baugrube] noch [Spülfilter] wurden gefunden. Bitte überprüfen Sie das Format der Daten in: " +
            schlecht);
    EXPECT_EQ(GrLst->Count(), 0);
    EXPECT_FALSE(GrfState.Geaendert);

    FRunner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(gut)}};
    Form([](QDialog& q) {
        auto& d = static_cast<TImportDlg&>(q);
        d.SelFNBtn->click();
        d.TBImport->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    Prj.Opt.mitNN = false;
    EXPECT_TRUE(ZeigeImportDlg());
    EXPECT_EQ(GrLst->Count(), 4);
    EXPECT_EQ(BrLst->Count(), 1);
    EXPECT_TRUE(GrfState.Geaendert);
}
