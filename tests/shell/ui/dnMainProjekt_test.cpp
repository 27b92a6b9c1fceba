// Projects with plan-view objects through the program's own start: the main window opens them from
// its open dialog, saves them under a new name, opens the next project, and the plan-view snapshot
// is restored. The fixture registers no object classes: the program knows them from its start.
#include "dnMainTestHilfe.h"

#include "dnTxtDlg.h"

#include <QAction>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::vector<TGraphicLst*> GespeicherteListen()
{
    return {BrLst.get(), DpLst.get(), KpLst.get(), ZpLst.get(),  TxtLst.get(),
            HlLst.get(), GrLst.get(), SlLst.get(), DistLst.get()};
}

int Objekte()
{
    int n = 0;
    for (TGraphicLst* l : GespeicherteListen())
        n += l->Count();
    return n;
}

class TMainProjekt : public TMainTest {
  protected:
    void SetUp() override
    {
        TMainTest::SetUp();
        SchreibeIni();
        // The date the fixtures were written on, so that a save stamps the same one.
        SetHeuteFunc([] { return std::string("17.12.25"); });
        Leer = Projekte + "ohne_grafik.dnp";
        SchreibeText(Leer, "[Version]\r\nVersion = 5.3\r\n\r\n[Global]\r\nBrT = 1\r\n");
    }
    void TearDown() override
    {
        SetHeuteFunc(nullptr);
        TMainTest::TearDown();
    }

    // Runs a command of the main window that asks for one file name.
    void MitDatei(QAction* a, const std::string& fn)
    {
        Runner.FileAnswers = {TScriptedDialogRunner::TFileAnswer{QString::fromStdString(fn)}};
        a->trigger();
        EXPECT_TRUE(Runner.FileAnswers.empty()) << "no file dialog for " << fn;
    }

    std::string Leer;
};

} // namespace

// Objects of every storable class in every list (deep wells, wellpoint strings with their
// filters, slots): open, save as, the same bytes; the next project shows none of them.
TEST_F(TMainProjekt, AlleKlassenUeberlebenOeffnenUndSpeichern)
{
    Starte();
    for (const char* name :
         {"alle_klassen_tiefbrunnen.dnp", "alle_klassen_spuelfilter.dnp", "alle_klassen_schlitze.dnp"}) {
        SCOPED_TRACE(name);
        const std::string orig = Projekte + name;
        fs::copy_file(fs::path(DRN_TEST_DATA) / "dnp" / name, orig, fs::copy_options::overwrite_existing);
        const std::string kopie = Projekte + "kopie_" + name;

        MitDatei(Main->actLaden, orig);
        EXPECT_TRUE(Meldungen().empty());
        ASSERT_EQ(Prj.FN, orig);
        EXPECT_GT(HlLst->Count(), 5);
        EXPECT_GT(BrLst->Count(), 0);

        MitDatei(Main->miSpeichernAls, kopie);
        EXPECT_EQ(Prj.FN, kopie);
        const std::string bytes = LeseDatei(orig);
        EXPECT_EQ(LeseDatei(kopie), bytes);

        // A project without plan-view sections: nothing of the one before.
        MitDatei(Main->actLaden, Leer);
        EXPECT_EQ(Prj.FN, Leer);
        EXPECT_EQ(Objekte(), 0);
        EXPECT_TRUE(Meldungen().empty());
    }
}

// The plan view's snapshot restores exactly the lists it was taken of: that of an empty plan view
// leaves none of the objects opened since, that of a full one brings every object back.
TEST_F(TMainProjekt, SchnappschussErsetztJedeListe)
{
    Starte();
    const std::string orig = Projekte + "alle.dnp";
    fs::copy_file(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp", orig);

    MitDatei(Main->actLaden, Leer);
    TLineList leer;
    SchreibeGrafikInListe(leer);

    MitDatei(Main->actLaden, orig);
    TLineList voll;
    SchreibeGrafikInListe(voll);
    const int n = Objekte();
    ASSERT_GT(n, 20);

    EXPECT_TRUE(LeseGrafikAusListe(leer));
    EXPECT_EQ(Objekte(), 0);
    EXPECT_TRUE(LeseGrafikAusListe(voll));
    EXPECT_EQ(Objekte(), n);
    // The snapshot takes the coordinate window from the plan view's coordinate system; from the
    // lists on, the project is written as it was read.
    const std::string kopie = Projekte + "wieder.dnp";
    ASSERT_TRUE(SchreibePrjDatei(kopie));
    const std::string a = LeseDatei(kopie), b = LeseDatei(orig);
    EXPECT_EQ(a.substr(a.find("[BrLst]")), b.substr(b.find("[BrLst]")));
}

// A damaged list opens with what can be read and one message; nothing of the project before.
TEST_F(TMainProjekt, BeschaedigteListeMitEinerMeldung)
{
    Starte();
    std::string bytes = LeseDatei(std::string(DRN_TEST_DATA) + "/dnp/alle_klassen_tiefbrunnen.dnp");
    const std::string alt = "Name = TDimPnt";
    ASSERT_NE(bytes.find(alt), std::string::npos);
    bytes.replace(bytes.find(alt), alt.size(), "Name = TUnbekannt");
    const std::string fn = Projekte + "beschaedigt.dnp";
    SchreibeText(fn, bytes);

    MitDatei(Main->actLaden, fn);
    EXPECT_EQ(Meldungen(),
              std::vector<std::string>{"Fehler beim Lesen von: " + fn +
                                       "\nNicht lesbare Objekte wurden ausgelassen in: [DpLst]"});
    EXPECT_EQ(Prj.FN, fn);
    EXPECT_FALSE(Prj.Changed);
    EXPECT_EQ(DpLst->Count(), 0);
    EXPECT_EQ(BrLst->Count(), 4);
}

// Damaged, old and Flox files that once saved differently the second time (a design drawdown of 0
// or of the undefined value, a missing list, a Flox file without a rest water level): opened from
// the open dialog, saved as, opened again and saved as again, the two saves are the same bytes.
TEST_F(TMainProjekt, ZweitesSpeichernGleichDemErsten)
{
    Starte();
    const std::string daten = DRN_TEST_DATA;
    for (const std::string& quelle :
         {daten + "/../fuzz/faelle/dnp/dplst_absbem_eingabe_ohne_wert.dnp",
          daten + "/../fuzz/faelle/dnp/dplst_undefiniert_ausgeschrieben.dnp",
          daten + "/dnp/migration/m05_gwl_fehlt.dnp", daten + "/../fuzz/faelle/flx/ohne_rwsp.flx"}) {
        SCOPED_TRACE(quelle);
        const std::string fn = Projekte + fs::path(quelle).filename().string();
        fs::copy_file(quelle, fn, fs::copy_options::overwrite_existing);
        const std::string eins = fn + ".eins.dnp", zwei = fn + ".zwei.dnp";
        MitDatei(Main->actLaden, fn);
        if (fn.ends_with(".flx")) {
            // The settings' default depth, the ground level at it.
            EXPECT_EQ(Prj.GwL.TSp, 1.0);
            EXPECT_EQ(Prj.GwL.OkG, 1.0);
        }
        MitDatei(Main->miSpeichernAls, eins);
        MitDatei(Main->actLaden, eins);
        MitDatei(Main->miSpeichernAls, zwei);
        EXPECT_EQ(LeseDatei(zwei), LeseDatei(eins));
        EXPECT_TRUE(Meldungen().empty());
    }
}

// A Flox file beside a project of its name, the question closed without "Überschreiben": the
// import stays unnamed and changed, so closing asks and the project file keeps its bytes.
TEST_F(TMainProjekt, FloxOhneUeberschreibenFragtBeimSchliessen)
{
    Starte();
    const std::string flx = Projekte + "baustelle.flx", dnp = Projekte + "baustelle.dnp";
    SchreibeText(flx, "[Projekt]\r\nVersion=3.6\r\nGwT=2\r\nBrT=1\r\nRwSp=2,5\r\nkd=0,0002\r\nhAbs=4\r\n");
    SchreibeText(dnp, "[Version]\r\nVersion = 5.3\r\n");
    MitDatei(Main->actLaden, flx);
    EXPECT_EQ(Runner.Forms.size(), 1u); // the three-button question
    EXPECT_EQ(Prj.FN, "");
    EXPECT_TRUE(Prj.Changed);
    EXPECT_EQ(Prj.GwL.GwT, 2);

    Runner.MsgAnswers = {mrCancel};
    EXPECT_FALSE(Schliesse());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Projekt wurde geändert! Soll gespeichert werden?"});
    Runner.MsgAnswers = {mrNo};
    EXPECT_TRUE(Schliesse());
    EXPECT_EQ(LeseDatei(dnp), "[Version]\r\nVersion = 5.3\r\n");
}

// A remark with letters that Windows-1252 lacks, typed into the remarks editor, survives saving
// and opening again.
TEST_F(TMainProjekt, BemerkungMitPolnischenBuchstaben)
{
    const std::string fn = SchreibeProjekt("lodz.dnp", "PL-1");
    ASSERT_EQ(LeseDatei(fn).substr(0, 9), "[Version]"); // Windows-1252 without mark
    Starte(fn);
    Runner.FormActions.push_back([](QDialog& d) {
        static_cast<TTxtDlg&>(d).Memo->setPlainText(QStringLiteral("Baugrube in Łódź"));
        static_cast<TTxtDlg&>(d).TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    Main->actVBem->trigger();
    ASSERT_TRUE(Prj.Changed);
    Main->actSpeichern->trigger();
    EXPECT_EQ(LeseDatei(fn).substr(0, 3), "\xEF\xBB\xBF");

    MitDatei(Main->actLaden, Leer);
    MitDatei(Main->actLaden, fn);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(Prj.VBem, std::vector<std::string>{"Baugrube in Łódź"});
}
