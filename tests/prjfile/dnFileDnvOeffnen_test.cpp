// Type detection, opening with its messages, the Flox conversion with its overwrite question,
// save-as names, and the plan-view snapshot.
#include "dnFileDnvTestHilfe.h"

using namespace dnvtest;

namespace {

struct TTypFall {
    const char* Name;
    std::string Bytes;
    int Typ;
    int Ver;
};

} // namespace

TEST_F(TDnvTest, DateitypAusEndungUndKopf)
{
    const std::vector<TTypFall> faelle = {
        {"a.dnp", "[Version]\r\nVersion = 5.3\r\n", dtDnv, -1},
        {"b.DNP", "[version]\nversion=4.1\n", dtDnv, -1},              // letter case of lines and extension
        {"c.dnp", "[Version]\rVersion = 5.3\r", dtDnv, -1},            // CR alone ends a line
        {"d.dnp", " [Version]\r\nVersion = 5.3\r\n", dtUnbekannt, -1}, // blank in front of the header
        {"e.dnp", "\xEF\xBB\xBF[Version]\r\nVersion = 5.3\r\n", dtDnv, -1}, // UTF-8 with its mark
        {"e.dnp", "\xEF\xBB[Version]\r\nVersion = 5.3\r\n", dtUnbekannt, -1},
        {"f.dnp", "[Version]\r\n\r\nVersion = 5.3\r\n", dtUnbekannt, -1}, // blank second line
        {"g.dnp", "[Version]\r\nVersionen = 5.3\r\n", dtUnbekannt, -1},
        {"h.dnp", "[Version]\r\nFileVersion = 5.3\r\n", dtUnbekannt, -1},
        {"i.flx", "[Projekt]\r\nVersion=3.6\r\n", dtFlox, -1},
        {"j.flx", "[Version]\r\nVersion = 5.3\r\n", dtUnbekannt, -1},
        {"k.txt", "[Version]\r\nVersion = 5.3\r\n", dtUnbekannt, -1},
        {"l.dnp", std::string("CM\x02\x01rest", 6), dtAltBinaer, 258}, // version 1.2
        {"m.dat", std::string("CM\x00\x02", 4), dtAltBinaer, 512},     // 2.0, whatever the extension
        {"s.dnp", std::string("cM\x01\x02", 4), dtAltBinaer, 513},     // head compared upper-cased
        {"n.dnp", std::string("CM\x03\x01", 4), dtUnbekannt, -1},      // minor byte out of range
        {"o.dnp", std::string("CM\x01\x00", 4), dtUnbekannt, 1},       // version 0.1 is no format
        {"p.dnp", "CM", dtUnbekannt, -1},
        {"q.dnp", "", dtUnbekannt, -1},
        {"r.dnp", "[Version]" + std::string(300, 'x') + "\r\nVersion = 5.3\r\n", dtUnbekannt, -1},
    };
    for (const TTypFall& f : faelle) {
        SCOPED_TRACE(f.Name);
        WriteBytes(Pfad(f.Name), f.Bytes);
        int ver = 99;
        EXPECT_EQ(ErmittleDateiTyp(Pfad(f.Name), ver), f.Typ);
        EXPECT_EQ(ver, f.Ver);
    }
    int ver = 0;
    EXPECT_THROW(ErmittleDateiTyp(Pfad("fehlt.dnp"), ver), ELineFileError);
}

TEST_F(TDnvTest, OeffnenMeldetWarumNicht)
{
    FuelleProjekt(1, 1);
    Prj.FN = "alt.dnp";
    const std::string vorher = Zustand();

    std::string fehlt = Pfad("fehlt.dnp");
    EXPECT_FALSE(OeffnePrjDatei(fehlt));
    WriteBytes(Pfad("fremd.dnp"), "Hallo\r\nWelt\r\n");
    std::string fremd = Pfad("fremd.dnp");
    EXPECT_FALSE(OeffnePrjDatei(fremd));
    WriteBytes(Pfad("alt12.dnp"), std::string("CM\x02\x01", 4));
    std::string alt = Pfad("alt12.dnp");
    EXPECT_FALSE(OeffnePrjDatei(alt));

    EXPECT_EQ(prompt.Shown, (std::vector<std::string>{
                                "Error: Datei " + fehlt + " nicht gefunden!",
                                "Error: fremd.dnp ist keine Datendatei von Drenova!",
                                "Info: Diese Drenova 1.2 - Datei kann nicht gelesen werden. Bitte wenden "
                                "Sie sich wegen einer Konvertierung an den Support."}));
    EXPECT_EQ(Prj.FN, "alt.dnp");
    EXPECT_EQ(Zustand(), vorher);

    std::string gut = Pfad("gut.dnp");
    WriteBytes(gut, ReadBytes(DataDir() / "tiefbrunnen_frei.dnp"));
    prompt.Shown.clear();
    EXPECT_TRUE(OeffnePrjDatei(gut));
    EXPECT_TRUE(prompt.Shown.empty());
    EXPECT_EQ(Prj.FN, gut);
    EXPECT_EQ(Prj.Auftr.PrjNr, "24-031");
}

namespace {

const std::string cFlox = "[Projekt]\r\nVersion=3.6\r\nGwT=2\r\nBrT=1\r\nRwSp=2,5\r\nkd=0,0002\r\nhAbs=4\r\n";

// Opening a Flox file beside a project file of the same name, with each answer to the question.
class DnvFlox : public TDnvTest {
  protected:
    void SetUp() override
    {
        TDnvTest::SetUp();
        flx = Pfad("baustelle.flx");
        dnp = Pfad("baustelle.dnp");
        WriteBytes(flx, cFlox);
        WriteBytes(dnp, "[Version]\r\nVersion = 5.3\r\n");
    }
    std::string flx, dnp;
};

} // namespace

TEST_F(DnvFlox, UeberschreibenSpeichertUnterDemProjektnamen)
{
    prompt.Answers = {1};
    std::string fn = flx;
    ASSERT_TRUE(OeffnePrjDatei(fn));
    EXPECT_EQ(fn, dnp);
    EXPECT_EQ(prompt.Shown, (std::vector<std::string>{
                                "Confirm: Bitte Wählen...: Eine Datei mit diesem Namen existiert bereits."}));
    EXPECT_EQ(Prj.FN, dnp);
    EXPECT_FALSE(Prj.Changed);
    EXPECT_EQ(Prj.GwL.GwT, 2);
    EXPECT_NE(ReadBytes(dnp).find("[Global]"), std::string::npos); // written
}

// Cancel (and closing the question) leaves the project unnamed: a later save must ask for a name
// and never replace the file the user chose to keep.
TEST_F(DnvFlox, AbbrechenLaesstDasProjektOhneNamen)
{
    for (int antwort : {3, 0}) {
        prompt.Answers = {antwort};
        std::string fn = flx;
        ASSERT_TRUE(OeffnePrjDatei(fn));
        EXPECT_EQ(fn, dnp);
        EXPECT_EQ(Prj.FN, "");
        EXPECT_TRUE(Prj.Changed); // so that Save and Close ask
        EXPECT_EQ(Prj.GwL.GwT, 2);
        EXPECT_EQ(ReadBytes(dnp), "[Version]\r\nVersion = 5.3\r\n");
    }
}

TEST_F(DnvFlox, UmbenennenFragtNachDemNamen)
{
    std::string ordner, vorschlag, filter;
    SetSpeicherDialog([&](const std::string& o, const std::string& n, std::string_view f, std::string& g) {
        ordner = o;
        vorschlag = n;
        filter = f;
        g = Pfad("neu.txt"); // typed with another extension
        return true;
    });
    prompt.Answers = {2};
    std::string fn = flx;
    ASSERT_TRUE(OeffnePrjDatei(fn));
    EXPECT_EQ(ordner, dir.string() + "/");
    EXPECT_EQ(vorschlag, dnp);
    EXPECT_EQ(filter, "Drenova-Projekte|*.dnp");
    EXPECT_EQ(fn, Pfad("neu.dnp"));
    EXPECT_EQ(Prj.FN, Pfad("neu.dnp"));
    EXPECT_TRUE(fs::exists(Pfad("neu.dnp")));
    EXPECT_EQ(ReadBytes(dnp), "[Version]\r\nVersion = 5.3\r\n");

    // The dialog cancelled: nothing is written and the project stays unnamed.
    SetSpeicherDialog(
        [](const std::string&, const std::string&, std::string_view, std::string&) { return false; });
    prompt.Answers = {2};
    fn = flx;
    ASSERT_TRUE(OeffnePrjDatei(fn));
    EXPECT_EQ(Prj.FN, "");
    EXPECT_EQ(ReadBytes(dnp), "[Version]\r\nVersion = 5.3\r\n");
}

TEST_F(DnvFlox, OhneProjektdateiWirdNurBenannt)
{
    fs::remove(dnp);
    std::string fn = flx;
    ASSERT_TRUE(OeffnePrjDatei(fn));
    EXPECT_TRUE(prompt.Shown.empty());
    EXPECT_EQ(Prj.FN, dnp);
    EXPECT_TRUE(Prj.Changed);
    EXPECT_FALSE(fs::exists(dnp));
}

TEST_F(DnvFlox, FehlerhafteFloxDateiLaesstDasProjekt)
{
    FuelleProjekt(1, 1);
    FuelleGrafik(1);
    Prj.FN = "alt.dnp";
    const std::string vorher = Zustand();
    WriteBytes(flx, "[Projekt]\r\nVersion=3.6\r\nGwT=9\r\n");
    std::string fn = flx;
    EXPECT_FALSE(OeffnePrjDatei(fn));
    ASSERT_FALSE(prompt.Shown.empty());
    EXPECT_EQ(prompt.Shown.back(), "Error: Fehler beim Lesen von: " + flx);
    EXPECT_EQ(Prj.FN, "alt.dnp");
    EXPECT_EQ(Zustand(), vorher);
}

TEST_F(TDnvTest, SpeichernameBekommtDieEndungDnp)
{
    std::string fn = Pfad("projekt.dnp");
    EXPECT_FALSE(WaehleSpeicherName(fn)); // no dialog installed: as cancelled
    EXPECT_EQ(fn, Pfad("projekt.dnp"));
    SetSpeicherDialog([](const std::string&, const std::string&, std::string_view, std::string& g) {
        g = "/daten/Projekt.Alt.xyz";
        return true;
    });
    EXPECT_TRUE(WaehleSpeicherName(fn));
    EXPECT_EQ(fn, "/daten/Projekt.Alt.dnp");
}

// The snapshot of the plan view: taken, the view changed, restored; the distance lines come back,
// the project keeps its file version, and a damaged snapshot changes nothing.
TEST_F(TDnvTest, SchnappschussDerGrafik)
{
    FuelleProjekt(1, 1);
    FuelleGrafik(1);
    Prj.FileVer = "4.1";
    TLineList bild;
    SchreibeGrafikInListe(bild);
    EXPECT_EQ(bild[0], "[Version]");
    EXPECT_EQ(bild.IndexOf("[Global]"), -1);
    EXPECT_GE(bild.IndexOf("[DistLst]"), 0);
    const std::string vorher = Zustand();

    LoescheGrafik();
    KooInfo.kooW = 1;
    ASSERT_EQ(DistLst->Count(), 0);
    EXPECT_TRUE(LeseGrafikAusListe(bild));
    EXPECT_TRUE(NichtGeleseneListen().empty());
    EXPECT_EQ(DistLst->Count(), 1);
    EXPECT_EQ(BrLst->Count(), 4);
    EXPECT_EQ(Prj.FileVer, "4.1");
    EXPECT_EQ(ErsteAbweichung(vorher, Zustand()), "");

    TLineList kaputt = bild;
    kaputt.Put(kaputt.IndexOf("[Wk3D]") + 1, "Rotation = schief");
    DistLst->Clear();
    const TDistLineLst* d = DistLst.get();
    const std::string jetzt = Zustand();
    EXPECT_THROW(LeseGrafikAusListe(kaputt), EValueError);
    EXPECT_EQ(DistLst.get(), d);
    EXPECT_EQ(Prj.FileVer, "4.1");
    EXPECT_EQ(ErsteAbweichung(jetzt, Zustand()), "");

    // The snapshot of an empty plan view, one list damaged: restoring it leaves nothing of the
    // objects added since, reads the other lists and names the damaged section.
    LoescheGrafik();
    TLineList leer;
    SchreibeGrafikInListe(leer);
    FuelleGrafik(1);
    const int txt = leer.IndexOf("[TxtLst]");
    leer.Put(txt + 2, "Anzahl = 1");
    leer.Insert(txt + 3, "Name = TFremd");
    leer.Insert(txt + 4, "end");
    EXPECT_FALSE(LeseGrafikAusListe(leer));
    EXPECT_EQ(NichtGeleseneListen(), std::vector<std::string>{"[TxtLst]"});
    for (const TGraphicLst* l :
         {static_cast<TGraphicLst*>(BrLst.get()), static_cast<TGraphicLst*>(DpLst.get()),
          static_cast<TGraphicLst*>(KpLst.get()), static_cast<TGraphicLst*>(ZpLst.get()),
          static_cast<TGraphicLst*>(TxtLst.get()), static_cast<TGraphicLst*>(HlLst.get()),
          static_cast<TGraphicLst*>(GrLst.get()), static_cast<TGraphicLst*>(SlLst.get()),
          static_cast<TGraphicLst*>(DistLst.get())})
        EXPECT_EQ(l->Count(), 0) << l->ClassName();
}
