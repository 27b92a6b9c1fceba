// The plan-view window's owner-drawn status panels and the well bound to its distance line, through
// the program: the main window opens a project and the plan view; the panels are compared pixel by
// pixel with the text drawn as it must look, the well is dragged with real mouse events.
#include "dnMainGrfDlgHilfe.h"

#include "cmString.h"
#include "grCfgWKDlg.h"
#include "grCfgZeitDlg.h"
#include "grEdKlick.h"
#include "grObj.h"
#include "plControls.h"
#include "tsDezimal.h"
#include "tsFeld.h"
#include "tsMaus.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QCheckBox>
#include <QToolButton>

#include <algorithm>

namespace {

// The panel as the window shows it.
QImage Bild(QLabel* l)
{
    return l->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The panel as it must look: Leer (the panel with nothing drawn), inside its frame filled with the
// window colour when Fuellen, and Text in bold in Farbe 3 pixels in from the inner corner.
QImage Soll(QLabel* l, const QImage& Leer, const QString& Text, const QColor& Farbe, bool Fuellen)
{
    QImage s = Leer.copy();
    QPainter p(&s);
    const QRect r = l->contentsRect();
    if (Fuellen) p.fillRect(r, l->palette().window());
    QFont f = l->font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Farbe);
    p.drawText(r.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, Text);
    return s;
}

// Inside the frame one colour only: nothing is drawn on the panel.
bool Einfarbig(QLabel* l, const QImage& b)
{
    const QRect r = l->contentsRect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (b.pixel(x, y) != b.pixel(r.topLeft())) return false;
    return true;
}

// The panel's frame is the one of the text panels (panel 0).
bool Gerahmt(const TPlStatusBar& StBar, const QImage& b)
{
    const QImage t = Bild(StBar.Panel(0));
    return b.pixel(0, b.height() / 2) == t.pixel(0, t.height() / 2) &&
           b.pixel(b.width() / 2, 0) == t.pixel(t.width() / 2, 0);
}

} // namespace

// Panel 7 shows the map's point in time in days or hours as set in the water-map dialog that a click
// on the panel opens, the section's time range as set in the dialog of the section lines; each time
// drawn in blue and bold on the filled panel, inside the same frame as the text panels.
TEST_F(TGrfDlgTest, Statusfeld7ZeigtDieZeitInBeidenAnsichten)
{
    OeffneProjekt();
    const TSepScope Komma(',');
    Grafik([this](TGrfDlg& d) -> int {
        QLabel* p7 = d.StBar->Panel(7);
        const auto Zeigt = [&](const char* Text) {
            SCOPED_TRACE(Text);
            const QImage ist = Bild(p7);
            EXPECT_EQ(ist, Soll(p7, ist, QString::fromUtf8(Text), Qt::blue, true));
            EXPECT_TRUE(Gerahmt(*d.StBar, ist));
            return ist;
        };
        Wk2DOpt.WkBeharr = true;
        const QImage Beharr = Zeigt("d=✗");
        const auto Karte = [&](bool Stunden) {
            Runner.FormActions.push_back([Stunden](QDialog& f) -> int {
                auto* w = dynamic_cast<TcfgWkDlg*>(&f);
                EXPECT_NE(w, nullptr);
                if (w == nullptr) return mrCancel;
                w->WkZeitRB->click();
                Eingabe(w->WkTagFld, QStringLiteral("0,5"));
                w->StdChk->setChecked(Stunden);
                return mrOk;
            });
            MausEreignis(p7, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
            EXPECT_TRUE(Runner.FormActions.empty());
        };
        Karte(true);
        EXPECT_EQ(Wk2DOpt.WkTag, 0.5);
        const QImage h = Zeigt("h=12,0");
        EXPECT_NE(h, Beharr);
        // The comparison sees a wrong text.
        EXPECT_NE(h, Soll(p7, h, QStringLiteral("h=12,00"), Qt::blue, true));
        Karte(false);
        Zeigt("d=0,50");

        d.SBSchnitt->click();
        EXPECT_TRUE(GrfState.istSchnitt());
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* z = dynamic_cast<TcfgZeitDlg*>(&f);
            EXPECT_NE(z, nullptr);
            if (z == nullptr) return mrCancel;
            EXPECT_FALSE(z->StdChk->isChecked());
            Eingabe(z->StartTagFld, QStringLiteral("1"));
            Eingabe(z->EndTagFld, QStringLiteral("10"));
            Eingabe(z->DeltaFld, QStringLiteral("2"));
            return mrOk;
        });
        MausEreignis(p7, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
        EXPECT_TRUE(SlLst->SlZeitlich);
        Zeigt("1,00-10,00; 2,00");
        Prj.Opt.tInStd = true;
        Zeigt("24,0-240,0; 48,0");
        d.SBSchnitt->click();
        Runner.MsgAnswers = {mrNo};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// In slot mode panel 7 stays empty, whatever the map's time, and a click on it does nothing; the
// popup offers no binding of wells to the distance line.
TEST_F(TGrfDlgTest, SchlitzmodusStatusfeld7Leer)
{
    OeffneProjekt("alle_klassen_schlitze.dnp");
    ASSERT_EQ(Prj.Opt.BrT, 4);
    Grafik([this](TGrfDlg& d) -> int {
        QLabel* p7 = d.StBar->Panel(7);
        Wk2DOpt.WkBeharr = false;
        Wk2DOpt.WkTag = 0.5;
        EXPECT_TRUE(Einfarbig(p7, Bild(p7)));
        EXPECT_TRUE(Gerahmt(*d.StBar, Bild(p7)));
        const auto Formen = Runner.Forms.size();
        MausEreignis(p7, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Runner.Forms.size(), Formen);
        EXPECT_TRUE(Einfarbig(p7, Bild(p7)));
        d.SBSchnitt->click();
        EXPECT_TRUE(Einfarbig(p7, Bild(p7)));
        d.SBSchnitt->click();

        MausKlick(d.PaintBox, Pix2Vec({5, 5}), Qt::RightButton);
        EXPECT_TRUE(d.puGrf->isVisible());
        EXPECT_FALSE(d.puBrBinden->isVisible());
        d.puGrf->hide();
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Panel 2 shows the lowered water level under the cursor in blue while the mouse is over the paint
// box and nothing once it has left; panel 5 the running length of the ruler and the radius of a
// circle being drawn, nothing without an action.
TEST_F(TGrfDlgTest, Statusfelder2Und5)
{
    OeffneProjekt();
    const TSepScope Komma(',');
    Grafik([](TGrfDlg& d) -> int {
        QLabel* p2 = d.StBar->Panel(2);
        QLabel* p5 = d.StBar->Panel(5);
        // The mouse away from the paint box (the screen's cursor may stand over it).
        QEvent Raus(QEvent::Leave);
        QCoreApplication::sendEvent(d.PaintBox, &Raus);
        const QImage Leer2 = Bild(p2), Leer5 = Bild(p5);
        EXPECT_TRUE(Einfarbig(p2, Leer2));
        EXPECT_TRUE(Einfarbig(p5, Leer5));
        EXPECT_TRUE(Gerahmt(*d.StBar, Leer2));
        EXPECT_TRUE(Gerahmt(*d.StBar, Leer5));

        EXPECT_TRUE(GrfState.AbsBerechenbar);
        EXPECT_TRUE(AbsenkFunc);
        if (!AbsenkFunc) return mrCancel;
        const TVector2 P = Pix2Vec({400, 300});
        MausBewegen(d.PaintBox, P);
        const std::string Wasser = FloatToStrDec(Prj.FilterNN(AbsenkFunc(P)), 2);
        EXPECT_NE(Wasser.find(','), std::string::npos);
        EXPECT_EQ(Bild(p2), Soll(p2, Leer2, QString::fromStdString(Wasser), Qt::blue, false));
        QCoreApplication::sendEvent(d.PaintBox, &Raus);
        EXPECT_EQ(Bild(p2), Leer2);

        // Free paper right of everything: nothing to snap to.
        struct TFall {
            QToolButton* Knopf;
            const char* Praefix;
        };
        const QColor Schrift = d.palette().windowText().color();
        for (const TFall& f : {TFall{d.TBLinealStd, "ℓ="}, TFall{d.TBHlCircle, "r="}}) {
            SCOPED_TRACE(f.Praefix);
            f.Knopf->click();
            const TVector2 A = Pix2Vec({900, 420}), B = Pix2Vec({960, 500});
            MausKlick(d.PaintBox, A);
            MausBewegen(d.PaintBox, B);
            // 60 and 80 pixels: 100 pixels from A to B.
            const double l = xCoordLen(100);
            EXPECT_NEAR(A.AbstandVon(B), l, 1e-9);
            const QString t = QString::fromUtf8(f.Praefix) + QString::fromStdString(FloatToStrDec(l, 2));
            EXPECT_EQ(Bild(p5), Soll(p5, Leer5, t, Schrift, false)) << t.toStdString();
            QTest::keyClick(d.PaintBox, Qt::Key_Escape);
            EXPECT_EQ(GrfState.EditSchritt, 0);
            EXPECT_EQ(Bild(p5), Leer5);
        }
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// A well dragged with the mouse while "Brunnen an Abstandslinie binden" carries its mark stays on the
// distance line (y = -1.5 from x = -1.5 to 41.75): at each move it goes to the foot of the mouse's
// previous place on the line, clamped to the line's end, and it is dropped there even when the
// mouse is far off the line. Without the mark it follows the mouse. One undo puts it back.
TEST_F(TGrfDlgTest, BrunnenAnAbstandslinieGebunden)
{
    OeffneProjekt();
    ASSERT_EQ(DistLst->Count(), 1);
    const auto* Linie = static_cast<const TLineArc*>(DistLst->Get(0));
    ASSERT_EQ(Linie->GetPP1().y, -1.5);
    ASSERT_EQ(Linie->GetPP2().x, 41.75);
    const auto Lage = [](int i) { return static_cast<const TGraphicPnt*>(BrLst->Get(i))->GetPP1(); };
    std::vector<TVector2> Vorher;
    for (int i = 0; i < BrLst->Count(); ++i)
        Vorher.push_back(Lage(i));
    ASSERT_EQ(Vorher[2].x, 16);
    ASSERT_EQ(Vorher[2].y, -2.5);
    Grafik([&](TGrfDlg& d) -> int {
        // The entry toggles its mark and drops the tool chosen before.
        d.TBDrag->click();
        MausKlick(d.PaintBox, Pix2Vec({5, 5}), Qt::RightButton);
        EXPECT_TRUE(d.puGrf->isVisible());
        EXPECT_TRUE(d.puBrBinden->isVisible());
        EXPECT_TRUE(d.puBrBinden->isEnabled());
        EXPECT_FALSE(d.puBrBinden->isChecked());
        d.puGrf->hide();
        d.puBrBinden->trigger();
        EXPECT_TRUE(d.puBrBinden->isChecked());
        EXPECT_FALSE(d.TBDrag->isChecked());
        EXPECT_EQ(GrfState.Werkzeug, 0);
        EXPECT_EQ(GrfState.ToolBtnAufsicht, nullptr);
        EXPECT_TRUE(GrfState.FadenkreuzEin);

        const auto Welt = [](QPoint q) { return Pix2Vec({q.x(), q.y()}); };
        // The foot of a point on the line, clamped to its ends.
        const auto Fuss = [](const TVector2& P) { return TVector2(std::clamp(P.x, -1.5, 41.75), -1.5); };
        struct TFall {
            const char* Name;
            bool Gebunden;
            double Massstab; // 0: as opened (1 m about 8 pixels)
            bool Weit;       // the last moves beyond the line's end
        };
        const TFall Faelle[] = {
            {"gebunden", true, 0, false},
            {"gebunden bis zum Ende", true, 0, true},
            // 1.5 m are less than the catch radius: the pit line lies within it.
            {"gebunden 1:1000", true, 1000, false},
            {"frei", false, 0, false},
        };
        const double Anfang = Massstab(d.PaintBox->Canvas());
        for (const TFall& f : Faelle) {
            SCOPED_TRACE(f.Name);
            KooSys->SetScaling(d.PaintBox->Canvas(), f.Massstab > 0 ? f.Massstab : Anfang);
            d.PaintBoxPaint();
            const QPoint S = PixelVon(Vorher[2]);
            // Up and to the right, off the line.
            std::vector<QPoint> Wege = {S + QPoint(40, -30), S + QPoint(80, -40)};
            if (f.Weit) Wege.back() = PixelVon(TVector2(60, -8));
            if (f.Weit) Wege.push_back(PixelVon(TVector2(70, -9)));
            Wege.push_back(Wege.back());
            // The well after each move: bound, on the foot of the mouse's previous place; else at
            // the mouse.
            std::vector<TVector2> Soll;
            for (std::size_t i = 0; i < Wege.size(); ++i)
                Soll.push_back(f.Gebunden ? Fuss(Welt(i == 0 ? S : Wege[i - 1])) : Welt(Wege[i]));
            d.puBrBinden->setChecked(f.Gebunden);
            if (!d.TBDrag->isChecked()) d.TBDrag->click();
            EXPECT_EQ(GrfState.Werkzeug, wzZiehen);
            MausKlick(d.PaintBox, Welt(S));
            EXPECT_EQ(GrfState.EditSchritt, 7);
            EXPECT_EQ(GrfState.AktObj, BrLst->Get(2));
            for (std::size_t i = 0; i < Wege.size(); ++i) {
                MausEreignis(d.PaintBox, QEvent::MouseMove, Wege[i], Qt::NoButton, Qt::NoButton);
                EXPECT_NEAR(Lage(2).x, Soll[i].x, 1e-9) << i;
                EXPECT_NEAR(Lage(2).y, Soll[i].y, 1e-9) << i;
            }
            // Dropped where the last move put it.
            const QPoint Z = Wege.back();
            MausEreignis(d.PaintBox, QEvent::MouseButtonPress, Z, Qt::LeftButton, Qt::LeftButton);
            MausEreignis(d.PaintBox, QEvent::MouseButtonRelease, Z, Qt::LeftButton, Qt::NoButton);
            EXPECT_EQ(GrfState.EditSchritt, 0);
            EXPECT_NEAR(Lage(2).x, Soll.back().x, 1e-9);
            EXPECT_NEAR(Lage(2).y, Soll.back().y, 1e-9);
            for (int i = 0; i < BrLst->Count(); ++i)
                if (i != 2) {
                    EXPECT_EQ(Lage(i).AbstandVon(Vorher[static_cast<std::size_t>(i)]), 0) << i;
                }
            d.SBUndo->click();
            EXPECT_EQ(Lage(2).x, Vorher[2].x);
            EXPECT_EQ(Lage(2).y, Vorher[2].y);
        }
        Runner.MsgAnswers = {mrNo};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}
