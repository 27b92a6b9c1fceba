/*
 * Checks the report functions by what they leave on the recorded pages. A test fills the shared
 * settings (Cfg, DruckInfo, Prj), calls repBeginDoc and then prints through the rep functions,
 * which draw on the global RepPages. The result is read back as text lines, with "|" between the
 * columns, or as single drawing operations with position and font. Settings are assigned before
 * repBeginDoc wherever a test depends on them for the header, the font or the line spacing.
 * Expected positions follow from a page width of 210 with margins of 20 on the left and 10 on the
 * right, which leaves 180 for columns.
 */
#include "rep0.h"

#include "repTestHilfe.h"

#include <limits>
#include <stdexcept>

namespace {

// Adds nothing to TRepTest; the separate name only groups these tests under their own suite.
class Rep0 : public TRepTest {};

} // namespace

TEST_F(Rep0, TwoPageReportHeaderFooterAndDocumentInfo)
{
    bool vorschau = false;
    int ausgaben = 0;
    // The callback holds references to two locals of this test, so it must not be called after the
    // test has returned.
    SetRepAusgabe([&](TGdiPages&, bool v) {
        vorschau = v;
        ++ausgaben;
    });
    ZweiSeitenBericht();
    // The output runs once for the whole report, not once per page.
    EXPECT_EQ(ausgaben, 1);
    EXPECT_TRUE(vorschau);
    ASSERT_TRUE(RepPages);
    ASSERT_EQ(RepPages->PageCount(), 2);
    EXPECT_EQ(RepPages->ExportPDFAuthor, "Drenova 5.3");
    EXPECT_EQ(RepPages->ExportPDFSubject, "Berechnung einer Grundwasserabsenkung");
    EXPECT_EQ(RepPages->Caption, cBerichtPfad);
    // Header and footer are drawn for each page separately, so both pages get the full set of
    // checks.
    for (int s = 0; s < 2; ++s) {
        const TGdiSeite& seite = RepPages->Pages()[static_cast<std::size_t>(s)];
        const auto z = Zeilen(seite);
        ASSERT_GE(z.size(), 3u);
        EXPECT_EQ(z[0], "Projekt       : Abt 4711|Drenova 5.3");
        EXPECT_EQ(z[1], "Dokument : /home/../Abschnitt 2/Brunnen.dnp");
        const TGdiOp* prog = FindeText(seite, "Drenova 5.3");
        // The programme name ends at the right margin, 210 - 10 = 200. With the left margin at 20
        // the centre of the text area is (20 + 200) / 2 = 110, the value used for the centred
        // texts below.
        EXPECT_NEAR(prog->X + prog->W, 200, 1e-9);
        // Footer: rule, centred address line and the page number at 210 - w("1 | 1") - 10.
        const TGdiOp* adr = FindeText(seite, Cfg.User.AdrZeile);
        ASSERT_TRUE(adr);
        EXPECT_NEAR(adr->X + adr->W / 2, 110, 1e-9); // centred between the margins
        // The page number has an operation type of its own, so it is searched by type and not by
        // its text.
        const TGdiOp* nr = nullptr;
        for (const auto& op : seite.Ops)
            if (op.Art == TGdiOpArt::SeitenNr) nr = &op;
        ASSERT_TRUE(nr);
        // The recorded text is only a pattern; page and page total are filled in by
        // GdiSeitenNrText, since the total is not settled while earlier pages are being drawn.
        EXPECT_EQ(GdiSeitenNrText(nr->Text, s + 1, 2), s == 0 ? "1 | 2" : "2 | 2");
        // The position was computed with the width of "1 | 1", not with that of the final text, so
        // the check uses the same width on both pages.
        EXPECT_NEAR(nr->X + RepPages->TextWidth("1 | 1"), 200, 1e-9);
    }
    // One outline entry per heading, on its page.
    const auto gl = RepPages->Gliederung();
    ASSERT_EQ(gl.size(), 2u);
    EXPECT_EQ(gl[0].Titel, "1  Allgemeines");
    EXPECT_EQ(gl[1].Titel, "2  Hydrogeologie");
    // The title: centred, bold, 12 pt.
    const TGdiOp* t = FindeText(RepPages->Pages()[0], "Dimensionierung einer Grundwasserabsenkungsanlage");
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->X + t->W / 2, 110, 1e-9);
    EXPECT_DOUBLE_EQ(t->Font.Size, 12);
    EXPECT_TRUE(t->Font.Style & fsBold);
    // After the title the font is back to the settings.
    const TGdiOp* w = FindeText(RepPages->Pages()[0], "Wert 0");
    EXPECT_DOUBLE_EQ(w->Font.Size, 10);
    EXPECT_FALSE(w->Font.Style & fsBold);
}

TEST_F(Rep0, HeaderVariantsDateTimeAndNoFileLine)
{
    // Without the file line the label is the short "Projekt:". In the second half, with the file
    // line switched on, it is padded with blanks before the colon.
    DruckInfo.SetValues("C:\\x.dnp", "P 1", "");
    Cfg.Druck.printFN = false;
    Cfg.Druck.printTime = false;
    repBeginDoc(true);
    repTextZeile("a");
    EXPECT_EQ(Zeilen(RepPages->Pages()[0])[0], "Projekt: P 1|Drenova 5.3");
    EXPECT_EQ(Zeilen(RepPages->Pages()[0])[1], "a"); // no "Dokument" line, one empty header line

    Cfg.Druck.printFN = true;
    Cfg.Druck.printTime = true;
    repBeginDoc(true);
    repTextZeile("a");
    // The expected time is a constant, so this check relies on a fixed clock and not on the time
    // of the test run.
    EXPECT_EQ(Zeilen(RepPages->Pages()[0])[0], "Projekt       : P 1  [16.12.2026 - 14:05:09]|Drenova 5.3");
}

TEST_F(Rep0, TitleCaptionAndSpacingSettings)
{
    // Titles are cut to 70 characters: 200 go in, 70 stay.
    DruckInfo.SetValues("f", "i", std::string(200, 'T'));
    EXPECT_EQ(DruckInfo.repTitel.str(), std::string(70, 'T'));
    // 69 letters and three umlauts make 72 characters, of which the first 70 stay. The umlaut kept
    // takes two bytes in UTF-8, so a cut after 70 bytes would split it.
    DruckInfo.SetValues("f", "i", std::string(69, 'x') + "äöü"); // characters, not bytes
    EXPECT_EQ(DruckInfo.repTitel.str(), std::string(69, 'x') + "ä");

    const std::string ordner = "/daten/projekte/"; // 16 characters
    DruckInfo.PrjFN = ordner + std::string(39, 'a') + ".dnp";
    EXPECT_EQ(repPrjFN(), DruckInfo.PrjFN); // 59 characters: whole
    // 16 + 40 + 4 = 60 characters is the first length that is too long. What remains is the bare
    // file name, without folder and extension.
    DruckInfo.PrjFN = ordner + std::string(40, 'a') + ".dnp";
    EXPECT_EQ(repPrjFN(), std::string(40, 'a'));

    // Line spacing: 1.0 and 1.5 select, anything else keeps single spacing.
    for (auto [abst, faktor] : {std::pair{1.0, 1.0}, {1.5, 1.5}, {2.0, 1.0}, {cUndef, 1.0}}) {
        Cfg.Druck.Zeilenabst = abst;
        repBeginDoc(true);
        // Single spacing is measured from the font in use, so the expected height follows the
        // configured font size.
        const double einfach = GdiMetrik().Hoehe(RepPages->Font);
        EXPECT_NEAR(RepPages->LineHeight(), faktor * einfach, 1e-9) << abst;
    }
    EXPECT_EQ(repStdTitel(0), "Dimensionierung einer Grundwasserabsenkungsanlage");
    EXPECT_EQ(repStdTitel(1), "");
}

TEST_F(Rep0, ValueRowsAndNumberFormats)
{
    repBeginDoc(true);
    repStdSpalten();
    // Undefined, NaN and infinite values all print as "-". Otherwise nk is the number of decimals,
    // with a decimal comma and rounding: 0.0123456 with six decimals gives 0,012346. A value of -1
    // for nk selects the exponent form, where 3 for stellen gives three significant digits,
    // 1,23E-4.
    const struct {
        double x;
        int stellen, nk;
        const char* text;
    } faelle[] = {
        {cUndef, 5, 2, "-"},
        {12.5, 5, 2, "12,50"},
        {std::numeric_limits<double>::quiet_NaN(), 5, 2, "-"},
        {std::numeric_limits<double>::infinity(), 5, 2, "-"},
        {0.0123456, 3, 6, "0,012346"},
        {864, 10, 0, "864"},
        {0.000123456, 3, -1, "1,23E-4"},
    };
    for (const auto& f : faelle) {
        repSetFormat(f.stellen, f.nk);
        EXPECT_EQ(repWertStr(f.x), f.text) << f.x;
    }
    repStdFormat();
    EXPECT_EQ(RepStellen, 5);
    EXPECT_EQ(RepNk, 2);
    repFormat6Nk();
    EXPECT_EQ(RepStellen, 3);
    EXPECT_EQ(RepNk, 6);
    // repSetNk changes more than the decimals: RepStellen goes back from 3 to 5 as well.
    repSetNk(3);
    EXPECT_EQ(RepStellen, 5);
    EXPECT_EQ(RepNk, 3);
    // The format is global state. Without this reset the three decimals set above would still
    // apply and the row would show 12,500.
    repStdFormat();
    repWertZeile("Oberkante Gelände", "OkG", "=", 12.5, "m");
    repWertZeile("Tiefe", "T", "=", cUndef, "m");
    const auto z = Zeilen(RepPages->Pages()[0]);
    // Rows are counted from the end because the header lines come first on the page.
    EXPECT_EQ(z[z.size() - 2], "Oberkante Gelände|OkG|=|12,50|m");
    EXPECT_EQ(z.back(), "Tiefe|T|=|-|m");
    // The value in the fourth column.
    const TGdiOp* v = FindeText(RepPages->Pages()[0], "12,50");
    // The columns to the left of the value have relative widths adding up to 80 of 103. The text
    // starts 1 to the right of the column edge, so X is about 20 + 139.8 + 1 = 160.8.
    EXPECT_NEAR(v->X, 20 + 80.0 / 103 * 180 + 1, 1e-9); // the widths sum to 103
}

TEST_F(Rep0, ColumnLayouts)
{
    repBeginDoc(true);
    // The widths are relative. For layout 5/1 they add up to 100, so its first column is 10 / 100
    // * 180 = 18 wide and its last one 54.
    const struct {
        int l, v;
        bool z;
        std::vector<double> breiten;
        bool zentriert;
    } faelle[] = {
        {5, 1, true, {10, 20, 20, 20, 30}, true},
        {2, 1, true, {25, 75}, false}, // layout 2 is never centred
        {3, 3, false, {10, 30, 30, 30}, false},
        {4, 1, false, {10, 15, 15, 18, 42}, false},
        {8, 1, true, {9, 13, 13, 13, 13, 13, 13, 13}, true},
        {4, 2, false, {}, false}, // unknown pair: no columns
    };
    for (const auto& f : faelle) {
        repSpalten(f.l, f.v, f.z);
        // Has to be an ASSERT: with a wrong column count the loop below would ask for columns that
        // do not exist. For the unknown pair the expected count is 0 and the loop does not run.
        ASSERT_EQ(RepPages->ColumnCount(), static_cast<int>(f.breiten.size())) << f.l << "/" << f.v;
        for (std::size_t i = 0; i < f.breiten.size(); ++i) {
            double summe = 0;
            for (double b : f.breiten)
                summe += b;
            EXPECT_NEAR(RepPages->ColumnWidth(static_cast<int>(i)), f.breiten[i] / summe * 180, 1e-9);
        }
    }
    // Centring: columns 2 to 5 of layout 5/1, the first stays left.
    repSpalten(5, 1, true);
    repZeile("1", "abc", "abc", "abc", "abc");
    const auto& ops = RepPages->Pages()[0].Ops;
    // The row leaves one operation per column, so its five texts are the last five operations. The
    // first starts at margin 20 plus the inset of 1.
    EXPECT_NEAR(ops[ops.size() - 5].X, 21, 1e-9);
    for (int i = 1; i < 5; ++i) {
        const TGdiOp& op = ops[ops.size() - 5 + static_cast<std::size_t>(i)];
        EXPECT_NEAR(op.X + op.W / 2, RepPages->ColumnLeft(i) + RepPages->ColumnWidth(i) / 2, 1e-9);
    }
    // Uses two columns, split at 65 percent, for this one line only and then sets the standard
    // layout, so a caller that had chosen another layout must choose it again.
    repZeile2Sp("links", "rechts");
    EXPECT_EQ(RepPages->ColumnCount(), 5); // the standard layout again
    const TGdiOp* r = FindeText(RepPages->Pages()[0], "rechts");
    EXPECT_NEAR(r->X, 20 + 0.65 * 180 + 1, 1e-9);
}

TEST_F(Rep0, FreeLinesRoomAndFeed)
{
    Cfg.Druck.PrintFontSize = 6; // more than 60 lines fit on an empty page
    repBeginDoc(true);
    // The result is capped at 59, however many lines the page could still take.
    EXPECT_EQ(repRestZeilen(), 59);
    EXPECT_TRUE(repPlatzFuer(5));
    // repBeginDoc and the two queries open no page; the first output does that.
    EXPECT_EQ(RepPages->PageCount(), 0);
    // Exactly 60 lines left: 59.
    const double lh = RepPages->LineHeight();
    RepPages->DrawText("x");
    double unten = RepPages->CurrentYPos();
    // Moves down one line at a time until 61 lines no longer fit. The ASSERT after the loop
    // confirms that the last step did not overshoot and 60 still fit.
    while (RepPages->HasSpaceForLines(61))
        unten += lh, RepPages->SetCurrentYPos(unten);
    ASSERT_TRUE(RepPages->HasSpaceForLines(60));
    EXPECT_EQ(repRestZeilen(), 59);
    // 3 lines left gives 2 (one line kept back).
    while (RepPages->HasSpaceForLines(4))
        unten += lh, RepPages->SetCurrentYPos(unten);
    EXPECT_EQ(repRestZeilen(), 2);
    // Three lines would just fit, but the request is measured against the two that remain after
    // the reserve.
    EXPECT_FALSE(repPlatzFuer(3));
    RepPages->DrawText("y"); // on the next page
    EXPECT_EQ(RepPages->PageCount(), 2);
    // Beyond the printable area: -2.
    RepPages->SetCurrentYPos(296);
    EXPECT_EQ(repRestZeilen(), -2);

    repBeginDoc(true);
    RepPages->DrawText("a");
    const double y = RepPages->CurrentYPos();
    // 255 means one line back, as -1 would read in an unsigned byte. The next call moves two lines
    // forward from there, which ends one line below y, and 0 leaves the position alone.
    repVorschub(255);
    EXPECT_NEAR(RepPages->CurrentYPos(), y - RepPages->LineHeight(), 1e-9);
    repVorschub(2);
    EXPECT_NEAR(RepPages->CurrentYPos(), y + RepPages->LineHeight(), 1e-9);
    repVorschub(0);
    EXPECT_NEAR(RepPages->CurrentYPos(), y + RepPages->LineHeight(), 1e-9);

    // The picture width has two steps, and 1000 is the first value that gets the wider one.
    EXPECT_EQ(repBildBreite(999), 125);
    EXPECT_EQ(repBildBreite(1000), 175);
    // The value is divided by 50, so 575 gives 11.5. Both halves tested here round to the even
    // number 12.
    EXPECT_EQ(repBildZeilen(575), 12);
    EXPECT_EQ(repBildZeilen(625), 12); // 12.5 rounds to even
}

TEST_F(Rep0, GridProportionalZeroWidthsAndPageBreak)
{
    repBeginDoc(true);
    TRepGrid g;
    // Only the ratio of the widths matters: 100 to 300 splits the 180 into 45 and 135.
    g.Breiten = {100, 300};
    g.Zellen = {{" Nr ", " Wert"}, {"1", " 2,5"}};
    repDruckeGrid(g, "Tabelle", true);
    auto z = AlleZeilen();
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[z.size() - 3], "Tabelle");
    EXPECT_EQ(z[z.size() - 2], "Nr|Wert"); // header trimmed
    EXPECT_EQ(z[z.size() - 1], "1| 2,5");  // cells as they are
    const TGdiOp* w = FindeText(RepPages->Pages()[0], "Wert");
    EXPECT_DOUBLE_EQ(w->X, 21 + 45); // 21 + 100/400 × 180
    EXPECT_TRUE(w->Font.Style & fsBold);
    // The grid removes its columns when it is done. Code that prints column rows afterwards has to
    // choose a layout first.
    EXPECT_EQ(RepPages->ColumnCount(), 0);

    // Widths summing to 0: equal columns; empty grid: title only.
    repBeginDoc(true);
    // A sum of 0 cannot be used as a divisor, so the three columns share the width equally, 60
    // each. The second text then starts at 20 + 60 + 1 = 81.
    g.Breiten = {0, 0, 0};
    g.Zellen = {{"a", "b", "c"}};
    repDruckeGrid(g, "Null", false);
    EXPECT_DOUBLE_EQ(FindeText(RepPages->Pages()[0], "b")->X, 81);
    // A grid without cells has no header row to read. The call only has to return; its output is
    // not checked here.
    repDruckeGrid(TRepGrid{}, "Leer", false);

    // Many rows: the header row again on each new page, never a page with the header alone.
    repBeginDoc(true);
    g.Breiten = {50, 50};
    // The first row of Zellen is the header row, the one repeated on each new page.
    g.Zellen = {{"Kopf", "Spalte"}};
    for (int i = 0; i < 200; ++i)
        g.Zellen.push_back({std::to_string(i), "x"});
    repDruckeGrid(g, "Lang", false);
    RepPages->EndDoc();
    const int seiten = RepPages->PageCount();
    ASSERT_GE(seiten, 3);
    for (int s = 0; s < seiten; ++s) {
        const auto zs = Zeilen(RepPages->Pages()[static_cast<std::size_t>(s)]);
        // Index of the repeated row: two page header lines take 0 and 1, and on the first page the
        // title takes 2.
        const std::size_t kopf = s == 0 ? 3 : 2; // header lines (and the title on page 1)
        // Requires at least one line after the header row, which is what rules out a page with the
        // header alone.
        ASSERT_GT(zs.size(), kopf + 1) << s;
        EXPECT_EQ(zs[kopf], "Kopf|Spalte") << s;
    }
    // Every row once.
    int zeilen = 0;
    // Data rows end in "|x" and the header row does not, so repeated headers are not counted. A
    // total of 200 means no row was lost or printed twice at a page break.
    for (const auto& zz : AlleZeilen())
        if (zz.size() > 2 && zz.substr(zz.size() - 2) == "|x") ++zeilen;
    EXPECT_EQ(zeilen, 200);
}

TEST_F(Rep0, GridEndingAtThePageFootDoesNotAddAHeaderPage)
{
    // Grids whose rows end around the foot of the first page: never a page that holds the
    // header row alone.
    repBeginDoc(true);
    // Free lines on an empty page, with the one line kept back already taken off. The grid lengths
    // below are derived from it, so the test follows the font and margins in use.
    const int frei = repRestZeilen();
    // Six lengths around the page foot. If frei were 40, the grids would have 34 to 39 rows, or 36
    // to 41 lines with title and header row.
    for (int extra = -3; extra <= 2; ++extra) {
        repBeginDoc(true);
        TRepGrid g;
        g.Breiten = {1, 1};
        g.Zellen = {{"Kopf", "K"}};
        for (int i = 0; i < frei - 3 + extra; ++i)
            g.Zellen.push_back({"r", std::to_string(i)});
        repDruckeGrid(g, "T", false);
        RepPages->EndDoc();
        EXPECT_LE(RepPages->PageCount(), 2);
        const auto z = Zeilen(RepPages->Pages().back());
        // Rows are numbered from 0, so the last of frei - 3 + extra rows has the number frei - 4 +
        // extra. A last page with only the header would end in "Kopf|K" instead.
        EXPECT_EQ(z.back(), "r|" + std::to_string(frei - 4 + extra)) << extra;
    }
}

TEST_F(Rep0, ChaptersTableOfContentsAndTexts)
{
    repBeginDoc(true);
    EXPECT_EQ(repKapNrStr(3, 0), "3");
    EXPECT_EQ(repKapNrStr(3, 2), "3.2");
    repInhaltsverzeichnis(); // no entries: the heading only
    // The repNeues... functions only collect entries in RepInhalt. They print no heading, and none
    // of these titles shows up in the outline below.
    repNeuesKapitel("Allgemeines");
    repNeuesUnterkapitel("Vorbemerkung");
    repNeuesKapitel("Hydrogeologie");
    ASSERT_EQ(RepInhalt.size(), 3u);
    EXPECT_EQ(RepInhalt[1].KapNr, "1.1");
    EXPECT_EQ(RepInhalt[2].KapNr, "2");
    // Holds the number of the last chapter. repKapitel counts up before it prints, so the next
    // heading is 4, and its subchapters start again at 4.1.
    RepKapNr = 3;
    repKapitel("Lageplan");
    repUnterkapitel("Brunnen");
    repUnterkapitelOhneTxt("Schnitt A-A");
    repKapitelMitZusatz("Zeitpunkte", " (t=2 d)");
    // Now prints the three collected entries, with number and title in separate columns. Its
    // heading is the sixth outline entry, after the first contents heading and the four printed
    // chapters.
    repInhaltsverzeichnis();
    const auto gl = RepPages->Gliederung();
    ASSERT_EQ(gl.size(), 6u);
    EXPECT_EQ(gl[0].Titel, "Inhaltsverzeichnis");
    EXPECT_EQ(gl[1].Titel, "4  Lageplan");
    EXPECT_EQ(gl[2].Titel, "4.1  Brunnen");
    EXPECT_EQ(gl[3].Titel, "4.2  Schnitt A-A");
    EXPECT_EQ(gl[4].Titel, "5  Zeitpunkte (t=2 d)");
    const auto z = AlleZeilen();
    EXPECT_NE(std::find(z.begin(), z.end(), "1.1|Vorbemerkung"), z.end());
    EXPECT_EQ(RepPages->ColumnCount(), 5);

    // The first argument picks the method, the second the wording; 2 gives the bare name. Method 0
    // leaves only the prefix, while a method of 5 or a wording of 3 gives an empty text.
    EXPECT_EQ(repRwText(1, 1), "Bemessungsreichweite nach Sichardt");
    EXPECT_EQ(repRwText(3, 1), "Bemessungsreichweite als Minimalreichweite");
    EXPECT_EQ(repRwText(4, 0), "Reichweite: Eingabe");
    EXPECT_EQ(repRwText(0, 0), "Reichweite: ");
    EXPECT_EQ(repRwText(2, 2), "Kussakin");
    EXPECT_EQ(repRwText(5, 1), "");
    EXPECT_EQ(repRwText(1, 3), "");
    // GwT decides between the two sets of words: 5 gives "Absenkung" terms, 3 gives "Entspannung"
    // in all four texts checked below.
    Prj.GwL.GwT = 5;
    EXPECT_EQ(repTxtTrichter(), "Darstellung des Absenktrichters");
    Prj.GwL.GwT = 3;
    EXPECT_EQ(repTxtAbsX(), "Entspannung in der Entfernung x");
    EXPECT_EQ(repTxtDimPkte(), "Entspannung in den Dimensionierungspunkten");
    EXPECT_EQ(repTxtKontrollPkte(), "Entspannung in den Kontrollpunkten");
    EXPECT_EQ(repTxtFestlegungen(), "Festlegungen für die Berechnung der Entspannung");
    EXPECT_FALSE(repHatNotizen());
    // A single empty line already counts as notes; the number of lines decides, not their content.
    Prj.Notizen = {""};
    EXPECT_TRUE(repHatNotizen());
    EXPECT_EQ(repOhneNullen("12,500"), "12,5");
    // When all decimals are zeros, the comma goes with them.
    EXPECT_EQ(repOhneNullen("7,000"), "7");

    // The steady state wins over any time. Otherwise the time is in days, or in hours if tInStd is
    // set: 1.5 days give 36. Whole numbers print without decimals, others with two. The leading
    // blank belongs to the text.
    const struct {
        bool beharr, std;
        double tag;
        const char* text;
    } zustand[] = {{true, false, 2, "im Beharrungszustand"},
                   {false, false, 2, " d=2"},
                   {false, true, 1.5, " h=36"},
                   {false, false, 1.5, " d=1,50"}};
    for (const auto& f : zustand) {
        Wk2DOpt.WkBeharr = f.beharr;
        Wk2DOpt.WkTag = f.tag;
        Prj.Opt.tInStd = f.std;
        EXPECT_EQ(repZustandTxt(), f.text);
    }
}

TEST_F(Rep0, WithoutOutputThePagesStayAndTitlePageStartsClean)
{
    Cfg.Druck.printFN = false;
    Cfg.Druck.printTime = false;
    repBeginDoc(true);
    // Called after repBeginDoc, it must cancel the header and footer prepared there before the
    // first text opens the page.
    repBeginDocOhneKopf(); // title page: no header or footer
    repTextZeile("Titelblatt");
    RepPages->NewPage();
    // Comes after NewPage so that the header applies from the second page on and the title page
    // stays without one.
    repKopfFuss("/p/x.dnp", "Abt 1", false);
    repTextZeile("Inhalt");
    repEndDoc();
    ASSERT_EQ(RepPages->PageCount(), 2);
    // Compares the whole page, so any header line on the title page would fail the test.
    EXPECT_EQ(Zeilen(RepPages->Pages()[0]), std::vector<std::string>{"Titelblatt"});
    EXPECT_EQ(Zeilen(RepPages->Pages()[1])[0], "Projekt: Abt 1|Drenova 5.3");
    // The column-alignment error of the engine reaches the caller.
    EXPECT_THROW(RepPages->SetColumnAlign(9, gaCenter), std::out_of_range);
}
