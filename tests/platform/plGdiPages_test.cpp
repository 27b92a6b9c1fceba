#include "plGdiPages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The fixed metric model: 10 pt gives an em of 10 × 25.4 / 72 mm.
constexpr double cEm10 = 10 * 25.4 / 72;

std::vector<const TGdiOp*> OpsArt(const TGdiSeite& s, TGdiOpArt art)
{
    std::vector<const TGdiOp*> r;
    for (const auto& op : s.Ops)
        if (op.Art == art) r.push_back(&op);
    return r;
}

const TGdiOp* TextOp(const TGdiSeite& s, const std::string& text)
{
    for (const auto& op : s.Ops)
        if ((op.Art == TGdiOpArt::Text || op.Art == TGdiOpArt::SeitenNr) && op.Text == text) return &op;
    return nullptr;
}

TGdiPages Dokument()
{
    TGdiPages d;
    d.SetA4Hochformat();
    d.BeginDoc();
    d.SetPageMargins(20, 15, 10, 15);
    d.Font.Size = 10;
    return d;
}

} // namespace

TEST(GdiPages, FixedMetricAndPageNumberText)
{
    const TGdiFesteMetrik m;
    TGdiFont f;
    f.Size = 10;
    EXPECT_NEAR(m.TextBreite("Abt ä", f), 5 * 0.55 * cEm10, 1e-9); // code points, not bytes
    f.Style = fsBold;
    EXPECT_NEAR(m.TextBreite("ab", f), 2 * 0.6 * cEm10, 1e-9);
    EXPECT_NEAR(m.Hoehe(f), 1.164 * cEm10, 1e-9);
    f.Size = std::numeric_limits<double>::quiet_NaN(); // a size that cannot be drawn: 10 pt
    EXPECT_NEAR(m.Hoehe(f), 1.164 * cEm10, 1e-9);

    EXPECT_EQ(GdiSeitenNrText("%d | %d", 3, 12), "3 | 12");
    EXPECT_EQ(GdiSeitenNrText("Seite %d | %d", 1, 2), "Seite 1 | 2");
    // Only the two placeholders are filled; anything else stays as it is (never a printf format).
    EXPECT_EQ(GdiSeitenNrText("%s %d %d %d %%", 1, 2), "%s 1 2 %d %%");
}

TEST(GdiPages, HeaderFooterAndPageNumbersOnEveryPage)
{
    TGdiPages d = Dokument();
    d.AddTextToHeaderAt("Drenova 5.3", 150);
    d.AddTextToHeader("Projekt: Abt 4711");
    d.AddTextToHeader("");
    d.AddLineToFooter();
    d.AddTextToFooterAt("Adresse", 90);
    d.AddPagesToFooterAt("%d | %d", 180);
    d.AddPagesToFooterAt("falsch %d", 20); // only the first request counts
    const double lh = d.LineHeight();
    EXPECT_NEAR(lh, 1.164 * cEm10, 1e-9);
    // Nothing drawn yet: no page.
    EXPECT_EQ(d.PageCount(), 0);
    for (int i = 0; i < 100; ++i)
        d.DrawText("Zeile " + std::to_string(i));
    d.EndDoc();
    ASSERT_GE(d.PageCount(), 2);
    for (const auto& s : d.Pages()) {
        const TGdiOp* prog = TextOp(s, "Drenova 5.3");
        const TGdiOp* prj = TextOp(s, "Projekt: Abt 4711");
        ASSERT_TRUE(prog && prj);
        // "At" text shares the line of the next header text, at the top margin.
        EXPECT_DOUBLE_EQ(prog->Y, 15);
        EXPECT_DOUBLE_EQ(prj->Y, 15);
        EXPECT_DOUBLE_EQ(prog->X, 150);
        EXPECT_DOUBLE_EQ(prj->X, 20);
        const auto linien = OpsArt(s, TGdiOpArt::Linie);
        ASSERT_EQ(linien.size(), 1u);
        EXPECT_NEAR(linien[0]->X, 20, 1e-9);
        EXPECT_NEAR(linien[0]->W, 180, 1e-9);
        const auto nr = OpsArt(s, TGdiOpArt::SeitenNr);
        ASSERT_EQ(nr.size(), 1u);
        EXPECT_EQ(nr[0]->Text, "%d | %d");
        EXPECT_DOUBLE_EQ(nr[0]->X, 180);
        // The footer text sits on the footer line, below the rule; every content line above it.
        EXPECT_GT(nr[0]->Y, linien[0]->Y);
        EXPECT_NEAR(nr[0]->Y + nr[0]->H, 297 - 15, 1e-9);
        for (const auto* t : OpsArt(s, TGdiOpArt::Text))
            if (t->Text.rfind("Zeile", 0) == 0) {
                EXPECT_GE(t->Y, 15 + 2 * lh - 1e-9);
                EXPECT_LE(t->Y + lh, linien[0]->Y + 1e-9);
            }
    }
    // First content line right below the two header lines.
    EXPECT_NEAR(TextOp(d.Pages()[0], "Zeile 0")->Y, 15 + 2 * lh, 1e-9);
    // The text of the pages fills in the page numbers.
    const std::string txt = d.AlsText(1);
    EXPECT_NE(txt.find("2 | " + std::to_string(d.PageCount())), std::string::npos) << txt;
    EXPECT_NE(txt.find("Adresse"), std::string::npos);
}

TEST(GdiPages, RoomChecksLineSpacingAndPosition)
{
    TGdiPages d = Dokument();
    d.Font.Size = 8;
    const double lh = d.LineHeight();
    const double raum = 297 - 15 - 15; // no header, no footer
    const int passen = static_cast<int>(std::floor(raum / lh));
    EXPECT_TRUE(d.HasSpaceForLines(passen));
    EXPECT_FALSE(d.HasSpaceForLines(passen + 1));
    d.LineSpacing = 1.5;
    EXPECT_NEAR(d.LineHeight(), 1.5 * lh, 1e-9);
    d.LineSpacing = std::numeric_limits<double>::infinity(); // bad spacing counts as single
    EXPECT_NEAR(d.LineHeight(), lh, 1e-9);
    d.LineSpacing = 1;
    d.DrawText("a");
    EXPECT_NEAR(d.CurrentYPos(), 15 + lh, 1e-9);
    d.NewHalfLine();
    EXPECT_NEAR(d.CurrentYPos(), 15 + 1.5 * lh, 1e-9);
    d.NewLines(2);
    EXPECT_NEAR(d.CurrentYPos(), 15 + 3.5 * lh, 1e-9);
    d.SetCurrentYPos(std::nan(""));
    EXPECT_NEAR(d.CurrentYPos(), 15 + 3.5 * lh, 1e-9);
    d.SetCurrentYPos(40);
    d.DrawText("b", false);
    EXPECT_DOUBLE_EQ(TextOp(d.Pages()[0], "b")->Y, 40);
    EXPECT_DOUBLE_EQ(d.CurrentYPos(), 40); // no line feed
}

TEST(GdiPages, AlignmentWrappingAndTextAt)
{
    TGdiPages d = Dokument();
    d.TextAlign = gaCenter;
    d.DrawText("Mitte");
    const TGdiOp* m = TextOp(d.Pages()[0], "Mitte");
    EXPECT_NEAR(m->X + m->W / 2, 110, 1e-9); // centred between the margins 20 and 200
    d.TextAlign = gaRight;
    d.DrawText("Rechts");
    const TGdiOp* r = TextOp(d.Pages()[0], "Rechts");
    EXPECT_NEAR(r->X + r->W, 200, 1e-9);
    d.TextAlign = gaLeft;
    // 60 words of 5 characters: wider than 180 mm, so wrapped at blanks into lines that fit.
    std::string lang;
    for (int i = 0; i < 60; ++i)
        lang += (i ? " " : "") + std::string("wort") + char('a' + i % 26);
    const double y0 = d.CurrentYPos();
    d.DrawText(lang);
    int zeilen = 0;
    std::string zusammen;
    for (const auto& op : d.Pages()[0].Ops)
        if (op.Art == TGdiOpArt::Text && op.Y >= y0 - 1e-9) {
            ++zeilen;
            EXPECT_LE(op.X + op.W, 200 + 1e-9);
            zusammen += (zusammen.empty() ? "" : " ") + op.Text;
        }
    EXPECT_GE(zeilen, 2);
    EXPECT_EQ(zusammen, lang); // no word lost
    EXPECT_NEAR(d.CurrentYPos(), y0 + zeilen * d.LineHeight(), 1e-9);
    d.DrawTextAt("x", 77);
    EXPECT_DOUBLE_EQ(TextOp(d.Pages()[0], "x")->X, 77);
    d.DrawTextAt("y", std::nan("")); // not placed
    EXPECT_EQ(TextOp(d.Pages()[0], "y"), nullptr);
}

TEST(GdiPages, ColumnsHeadersRepeatedAfterAPageBreak)
{
    TGdiPages d = Dokument();
    d.AddColumns({10, 20, 20, 20, 30});
    ASSERT_EQ(d.ColumnCount(), 5);
    EXPECT_NEAR(d.ColumnLeft(1), 20 + 18, 1e-9);
    EXPECT_NEAR(d.ColumnWidth(4), 54, 1e-9);
    d.SetColumnAlign(2, gaCenter);
    try {
        d.SetColumnAlign(5, gaCenter);
        ADD_FAILURE() << "no error";
    }
    catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "TGdiPages.SetColumnAlign(5): index out of range");
    }
    d.AddColumnHeaders({"Schicht", "Dicke", "k-Wert"}, true);
    for (int i = 0; i < 120; ++i)
        d.DrawTextAcrossCols({std::to_string(i), "a", "b", "c", "d", "jenseits"});
    d.EndDoc();
    ASSERT_GE(d.PageCount(), 2);
    for (const auto& s : d.Pages()) {
        const TGdiOp* h = TextOp(s, "Schicht");
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->Font.Style & fsBold);
        // The header row comes first on every page, above the first row.
        double yMin = 1e9;
        for (const auto& op : s.Ops)
            if (op.Art == TGdiOpArt::Text) yMin = std::min(yMin, op.Y);
        EXPECT_DOUBLE_EQ(h->Y, yMin);
        EXPECT_EQ(TextOp(s, "jenseits"), nullptr); // a sixth text has no column
        // Column 2 centred.
        const TGdiOp* b = TextOp(s, "b");
        EXPECT_NEAR(b->X + b->W / 2, 20 + 18 + 36 + 18, 1e-9);
    }
    // Every row printed once, in order.
    int n = 0;
    for (const auto& s : d.Pages())
        for (const auto& op : s.Ops)
            if (op.Art == TGdiOpArt::Text && op.X == 21 && op.Text != "Schicht") {
                EXPECT_EQ(op.Text, std::to_string(n++));
            }
    EXPECT_EQ(n, 120);
}

TEST(GdiPages, ColumnWidthsOfZeroOrBadValuesAndWideCells)
{
    TGdiPages d = Dokument();
    d.AddColumns({0, 0, 0, 0});
    ASSERT_EQ(d.ColumnCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(d.ColumnWidth(i), 45, 1e-9);
    d.AddColumns({std::nan(""), 30, -5, 10});
    EXPECT_NEAR(d.ColumnWidth(1), 135, 1e-9);
    EXPECT_NEAR(d.ColumnWidth(0), 0, 1e-9);
    d.AddColumns({});
    EXPECT_EQ(d.ColumnCount(), 0);
    d.DrawTextAcrossCols({"ohne", "Spalten"}); // no columns: the first text over the whole width
    ASSERT_EQ(d.PageCount(), 1);
    EXPECT_NEAR(TextOp(d.Pages()[0], "ohne")->X, 21, 1e-9);
    EXPECT_EQ(TextOp(d.Pages()[0], "Spalten"), nullptr);
    // A number wider than its centred column is drawn whole from the column's edge.
    d.AddColumns({5, 95});
    d.SetColumnAlign(0, gaCenter);
    d.DrawTextAcrossCols({"123456,789"});
    const TGdiOp* z = TextOp(d.Pages()[0], "123456,789");
    ASSERT_TRUE(z);
    EXPECT_NEAR(z->X, 20, 1e-9);
}

TEST(GdiPages, TitlesGiveOutlineEntriesOnTheirPage)
{
    TGdiPages d = Dokument();
    d.DrawTitle("1  Allgemeines");
    for (int i = 0; i < 70; ++i)
        d.DrawText("x");
    d.DrawTitle("2  Hydrogeologie");
    d.EndDoc();
    const auto gl = d.Gliederung();
    ASSERT_EQ(gl.size(), 2u);
    EXPECT_EQ(gl[0].Titel, "1  Allgemeines");
    EXPECT_EQ(gl[0].Seite, 0);
    EXPECT_DOUBLE_EQ(gl[0].Y, 15); // opens the page: no space above
    EXPECT_EQ(gl[1].Seite, 1);
    const TGdiOp* t = TextOp(d.Pages()[1], "2  Hydrogeologie");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Font.Style & fsBold);
    EXPECT_DOUBLE_EQ(t->Font.Size, 12);
    EXPECT_DOUBLE_EQ(t->Y, gl[1].Y);
}

TEST(GdiPages, PicturesScaleToAnEmptyPageAndNeverLoop)
{
    TGdiPages d = Dokument();
    TPlBitmap quer(200, 100);
    d.DrawBMP(quer, 5, 100);
    const auto b1 = OpsArt(d.Pages()[0], TGdiOpArt::Bild);
    ASSERT_EQ(b1.size(), 1u);
    EXPECT_DOUBLE_EQ(b1[0]->X, 25);
    EXPECT_DOUBLE_EQ(b1[0]->H, 50);
    EXPECT_NEAR(d.CurrentYPos(), 15 + 50, 1e-9);
    // 1 : 10 at 175 mm width: 1750 mm high; one page break, then scaled to the empty page.
    TPlBitmap hoch(10, 100);
    d.DrawBMP(hoch, 0, 175);
    d.EndDoc();
    ASSERT_EQ(d.PageCount(), 2);
    const auto b2 = OpsArt(d.Pages()[1], TGdiOpArt::Bild);
    ASSERT_EQ(b2.size(), 1u);
    EXPECT_NEAR(b2[0]->H, 297 - 30, 1e-9);
    EXPECT_NEAR(b2[0]->W, (297 - 30) / 10.0, 1e-9);
    // Empty pictures and bad sizes draw nothing.
    TGdiPages e = Dokument();
    e.DrawBMP(TPlBitmap(), 0, 100);
    e.DrawBMP(quer, 0, std::nan(""));
    e.DrawBMP(quer, 0, -3);
    e.DrawBMPRect(quer, 20, 60, 0, 100);
    EXPECT_EQ(e.PageCount(), 0);
    e.DrawBMPRect(quer, 20, 60, 175, 100);
    EXPECT_DOUBLE_EQ(e.CurrentYPos(), 15); // the rectangle leaves the position
}

TEST(GdiPages, NoEmptyPagesAndBeginDocClearsAll)
{
    TGdiPages d = Dokument();
    d.AddTextToHeader("Kopf");
    d.NewPage(); // nothing open yet
    d.DrawText("a");
    d.NewPage();
    d.NewPage(); // the next page is not open: no empty page
    d.DrawText("b");
    d.NewPage();
    d.EndDoc();
    EXPECT_EQ(d.PageCount(), 2);
    d.BeginDoc();
    EXPECT_EQ(d.PageCount(), 0);
    EXPECT_EQ(d.ColumnCount(), 0);
    EXPECT_EQ(d.RandLinks(), 10);
    d.EndDoc(); // an empty document still has one page
    ASSERT_EQ(d.PageCount(), 1);
    EXPECT_TRUE(d.Pages()[0].Ops.empty()); // header, footer and page number cleared
}
