// Picking the partial area of the drawdown map in the plan view, through the program: "Wählen" in
// "Einstellungen Wasserkarte" hides the settings, two corners in the paint box give the area; Esc
// and a right click end the picking.
#include "dnMainGrfDlgHilfe.h"

#include "grAbsenkBild.h"
#include "grCfgWKDlg.h"
#include "grKooSys.h"
#include "tsMaus.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The next settings form: Vorher may change it, then "Teilbereich" and "Wählen"; Form gets it.
std::function<int(QDialog&)> WaehleBereich(TcfgWkDlg*& Form, std::function<void(TcfgWkDlg&)> Vorher = {})
{
    return [&Form, Vorher](QDialog& f) -> int {
        Form = dynamic_cast<TcfgWkDlg*>(&f);
        EXPECT_TRUE(Form);
        if (!Form) return mrCancel;
        if (Vorher) Vorher(*Form);
        Form->wkTeilBerRB->click();
        Form->SelTeilBerBtn->click(); // "Wählen"
        return TScriptedDialogRunner::cFormResult;
    };
}

// The settings form the window keeps hidden, or none.
TcfgWkDlg* VersteckteEinstellungen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TcfgWkDlg*>(w)) return f;
    return nullptr;
}

int AnzahlEinstellungen(const TScriptedDialogRunner& R)
{
    return static_cast<int>(
        std::count(R.Forms.begin(), R.Forms.end(), QStringLiteral("Einstellungen Wasserkarte")));
}

} // namespace

// The area reaches the settings as its left-top and right-bottom corner whichever two opposite
// corners were clicked and in whichever order.
TEST_F(TGrfDlgTest, WasserkartenbereichInJederEckenfolge)
{
    OeffneProjekt();
    Runner.MsgAnswers = {mrNo};
    Grafik([this](TGrfDlg& d) -> int {
        // Left-top and right-bottom in the world: the least x with the greatest y and the other
        // way round (the fixture's y axis points down on the screen).
        const TVector2 p = Pix2Vec({100, 100}), q = Pix2Vec({300, 250});
        EXPECT_LT(p.y, q.y);
        const TVector2 LinksOben(std::min(p.x, q.x), std::max(p.y, q.y));
        const TVector2 RechtsUnten(std::max(p.x, q.x), std::min(p.y, q.y));
        const std::pair<QPoint, QPoint> Faelle[] = {{{100, 100}, {300, 250}},
                                                    {{300, 250}, {100, 100}},
                                                    {{300, 100}, {100, 250}},
                                                    {{100, 250}, {300, 100}}};
        for (const auto& [erste, zweite] : Faelle) {
            TcfgWkDlg* Form = nullptr;
            Runner.FormActions.push_back(WaehleBereich(Form));
            d.miCfgWK->trigger();
            EXPECT_EQ(GrfState.EditSchritt, 9);
            Runner.FormActions.push_back([&Form](QDialog& f) -> int {
                EXPECT_EQ(&f, Form);
                return mrOk;
            });
            MausKlick(d.PaintBox, Pix2Vec({erste.x(), erste.y()}));
            EXPECT_EQ(GrfState.EditSchritt, 10);
            MausKlick(d.PaintBox, Pix2Vec({zweite.x(), zweite.y()}));
            EXPECT_EQ(GrfState.EditSchritt, 0);
            EXPECT_TRUE(Wk2DOpt.Teilbereich);
            EXPECT_EQ(Wk2DOpt.wkRectA.x, LinksOben.x) << erste.x() << "," << erste.y();
            EXPECT_EQ(Wk2DOpt.wkRectA.y, LinksOben.y) << erste.x() << "," << erste.y();
            EXPECT_EQ(Wk2DOpt.wkRectB.x, RechtsUnten.x) << erste.x() << "," << erste.y();
            EXPECT_EQ(Wk2DOpt.wkRectB.y, RechtsUnten.y) << erste.x() << "," << erste.y();
            // The map is painted into the rectangle that was drawn.
            EXPECT_EQ(AbsenkBild.Bereich, (TPlRect{100, 100, 300, 250}));
        }
        EXPECT_EQ(AnzahlEinstellungen(Runner), 8);
        return mrCancel;
    });
}

// Esc while the area is picked, before the first corner and after it: the picking ends and the
// window stays open; the next press in the paint box brings the same settings back, with
// "Fenster" checked again since no area was ever chosen. Only a second Esc closes the window.
TEST_F(TGrfDlgTest, EscBeendetDasWaehlenDesWasserkartenbereichs)
{
    OeffneProjekt();
    ASSERT_FALSE(Wk2DOpt.Teilbereich);
    Runner.MsgAnswers = {mrNo};
    bool geschlossen = false;
    Grafik([&](TGrfDlg& d) -> int {
        QWidget* w = d.PaintBox;
        TcfgWkDlg* Form = nullptr;
        Runner.FormActions.push_back(WaehleBereich(Form));
        d.miCfgWK->trigger();
        for (const int Ecken : {0, 1}) {
            EXPECT_EQ(GrfState.EditSchritt, 9);
            if (Ecken == 1) MausKlick(w, Pix2Vec({100, 100}));
            EXPECT_EQ(GrfState.EditSchritt, 9 + Ecken);
            const int n = AnzahlEinstellungen(Runner);
            QTest::keyClick(w, Qt::Key_Escape);
            EXPECT_TRUE(d.isVisible()) << Ecken;
            EXPECT_EQ(GrfState.EditSchritt, 0);
            EXPECT_TRUE(GrfState.WkDlgOeffnen);
            EXPECT_EQ(AnzahlEinstellungen(Runner), n);
            Runner.FormActions.push_back([&, Ecken](QDialog& f) -> int {
                EXPECT_EQ(&f, Form);
                if (!Form) return mrCancel;
                EXPECT_TRUE(Form->EscSetArea);
                EXPECT_TRUE(Form->wkFensterRB->isChecked());
                // "Fenster" again: nothing left to pick.
                EXPECT_FALSE(Form->SelTeilBerBtn->isEnabled());
                EXPECT_FALSE(Form->RandChk->isEnabled());
                if (Ecken == 1) return mrCancel;
                Form->wkTeilBerRB->click();
                Form->SelTeilBerBtn->click();
                return TScriptedDialogRunner::cFormResult;
            });
            MausKlick(w, Pix2Vec({150, 150}));
            EXPECT_EQ(AnzahlEinstellungen(Runner), n + 1);
        }
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_FALSE(Wk2DOpt.Teilbereich);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
        geschlossen = !d.isVisible();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(geschlossen);
}

// Esc ends the picking and a second Esc closes the window while the settings still wait for the
// next press: the window opened again does not bring them up at its first click.
TEST_F(TGrfDlgTest, EscUndSchliessenLassenKeineEinstellungenZurueck)
{
    OeffneProjekt();
    Runner.MsgAnswers = {mrNo, mrNo};
    Grafik([&](TGrfDlg& d) -> int {
        TcfgWkDlg* Form = nullptr;
        Runner.FormActions.push_back(WaehleBereich(Form));
        d.miCfgWK->trigger();
        EXPECT_EQ(GrfState.EditSchritt, 9);
        QTest::keyClick(d.PaintBox, Qt::Key_Escape);
        EXPECT_TRUE(GrfState.WkDlgOeffnen);
        QTest::keyClick(d.PaintBox, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return TScriptedDialogRunner::cFormResult;
    });
    const int n = AnzahlEinstellungen(Runner);
    Grafik([&](TGrfDlg& d) -> int {
        EXPECT_FALSE(GrfState.WkDlgOeffnen);
        MausKlick(d.PaintBox, Pix2Vec({150, 150}));
        EXPECT_EQ(AnzahlEinstellungen(Runner), n);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        return mrCancel;
    });
}

// A right click while the area is picked drops the picking and the settings, as their Cancel: no
// popup, the map style changed before "Wählen" is back, later clicks do nothing. "Wasserkarte ..."
// then starts from the settings as they are now, so a change made since (a moved drawing moves
// the map's area) is not overwritten by what a hidden form held.
TEST_F(TGrfDlgTest, RechtsklickBrichtDasWaehlenDesWasserkartenbereichsAb)
{
    OeffneProjekt();
    Runner.MsgAnswers = {mrNo};
    const TWkStil Stil = Wk2DOpt.WkStil;
    Grafik([&](TGrfDlg& d) -> int {
        QWidget* w = d.PaintBox;
        for (const int Ecken : {0, 1}) {
            TcfgWkDlg* Form = nullptr;
            Runner.FormActions.push_back(WaehleBereich(
                Form, [](TcfgWkDlg& f) { (Wk2DOpt.WkStil == msIsoGrf ? f.BlockRB : f.IsoRB)->click(); }));
            d.miCfgWK->trigger();
            EXPECT_NE(Wk2DOpt.WkStil, Stil);
            if (Ecken == 1) MausKlick(w, Pix2Vec({100, 100}));
            EXPECT_EQ(GrfState.EditSchritt, 9 + Ecken);
            const int n = AnzahlEinstellungen(Runner);
            MausKlick(w, Pix2Vec({200, 180}), Qt::RightButton);
            EXPECT_EQ(GrfState.EditSchritt, 0);
            EXPECT_FALSE(GrfState.WkDlgOeffnen);
            EXPECT_FALSE(d.puGrf->isVisible());
            EXPECT_EQ(Wk2DOpt.WkStil, Stil) << Ecken;
            EXPECT_EQ(VersteckteEinstellungen(), nullptr) << Ecken;
            MausKlick(w, Pix2Vec({150, 150}));
            EXPECT_EQ(AnzahlEinstellungen(Runner), n);
            EXPECT_EQ(GrfState.EditSchritt, 0);
            EXPECT_TRUE(d.isVisible());
        }
        EXPECT_FALSE(Wk2DOpt.Teilbereich);

        // The area changed after the dropped picking stays what OK writes.
        Wk2DOpt.Teilbereich = true;
        Wk2DOpt.wkRectA = TVector2(5, 30);
        Wk2DOpt.wkRectB = TVector2(25, 10);
        Runner.FormActions.push_back([](QDialog&) -> int { return mrOk; });
        d.miCfgWK->trigger();
        EXPECT_TRUE(Wk2DOpt.Teilbereich);
        EXPECT_EQ(Wk2DOpt.wkRectA.x, 5);
        EXPECT_EQ(Wk2DOpt.wkRectA.y, 30);
        EXPECT_EQ(Wk2DOpt.wkRectB.x, 25);
        EXPECT_EQ(Wk2DOpt.wkRectB.y, 10);
        EXPECT_EQ(VersteckteEinstellungen(), nullptr);
        return mrCancel;
    });
}

// A tool chosen while the area is picked ends the picking as Esc does: the next press in the
// drawing brings the same settings back.
TEST_F(TGrfDlgTest, WerkzeugBeendetDasWaehlenDesWasserkartenbereichs)
{
    OeffneProjekt();
    Runner.MsgAnswers = {mrNo};
    Grafik([&](TGrfDlg& d) -> int {
        TcfgWkDlg* Form = nullptr;
        Runner.FormActions.push_back(WaehleBereich(Form));
        d.miCfgWK->trigger();
        MausKlick(d.PaintBox, Pix2Vec({100, 100}));
        EXPECT_EQ(GrfState.EditSchritt, 10);
        d.TBHlLine->click();
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_TRUE(GrfState.WkDlgOeffnen);
        const int n = AnzahlEinstellungen(Runner);
        Runner.FormActions.push_back([&](QDialog& f) -> int {
            EXPECT_EQ(&f, Form);
            EXPECT_TRUE(Form && Form->EscSetArea);
            return mrCancel;
        });
        MausKlick(d.PaintBox, Pix2Vec({150, 150}));
        EXPECT_EQ(AnzahlEinstellungen(Runner), n + 1);
        EXPECT_FALSE(GrfState.WkDlgOeffnen);
        EXPECT_EQ(VersteckteEinstellungen(), nullptr);
        return mrCancel;
    });
}

// "Wasserkarte ..." while the area is picked: the picking ends and the same settings come back;
// after their Cancel the clicks in the drawing pick nothing and open nothing.
TEST_F(TGrfDlgTest, EinstellungenAusDemMenueBeendenDasWaehlen)
{
    OeffneProjekt();
    Runner.MsgAnswers = {mrNo};
    Grafik([&](TGrfDlg& d) -> int {
        QWidget* w = d.PaintBox;
        TcfgWkDlg* Form = nullptr;
        Runner.FormActions.push_back(WaehleBereich(Form));
        d.miCfgWK->trigger();
        MausKlick(w, Pix2Vec({100, 100}));
        EXPECT_EQ(GrfState.EditSchritt, 10);
        Runner.FormActions.push_back([&](QDialog& f) -> int {
            EXPECT_EQ(&f, Form);
            EXPECT_EQ(GrfState.EditSchritt, 0);
            return mrCancel;
        });
        d.miCfgWK->trigger();
        EXPECT_EQ(GrfState.EditSchritt, 0);
        const int n = AnzahlEinstellungen(Runner);
        MausKlick(w, Pix2Vec({300, 250}));
        MausKlick(w, Pix2Vec({350, 300}));
        EXPECT_EQ(AnzahlEinstellungen(Runner), n);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_FALSE(Wk2DOpt.Teilbereich);
        EXPECT_EQ(VersteckteEinstellungen(), nullptr);
        return mrCancel;
    });
}

// The area is picked only in the plan view: over the section the settings offer neither
// "Teilbereich" nor "Wählen", whether they are the form kept hidden by a dropped picking or a new
// one for a map that already has its area. Clicks in the section pick nothing.
TEST_F(TGrfDlgTest, ImSchnittWirdKeinWasserkartenbereichGewaehlt)
{
    OeffneProjekt();
    Runner.MsgAnswers = {mrNo};
    Grafik([&](TGrfDlg& d) -> int {
        QWidget* w = d.PaintBox;
        const auto ImSchnitt = [&](TcfgWkDlg* Erwartet) {
            d.SBSchnitt->click();
            EXPECT_TRUE(GrfState.istSchnitt());
            TcfgWkDlg* Form = nullptr;
            Runner.FormActions.push_back([&](QDialog& f) -> int {
                Form = dynamic_cast<TcfgWkDlg*>(&f);
                if (!Form) return mrCancel;
                EXPECT_FALSE(Form->wkTeilBerRB->isEnabled());
                EXPECT_FALSE(Form->SelTeilBerBtn->isEnabled());
                return mrCancel;
            });
            d.miCfgWK->trigger();
            EXPECT_NE(Form, nullptr);
            if (Erwartet) {
                EXPECT_EQ(Form, Erwartet);
            }
            EXPECT_EQ(GrfState.EditSchritt, 0);
            const int n = AnzahlEinstellungen(Runner);
            MausKlick(w, Pix2Vec({100, 100}));
            MausKlick(w, Pix2Vec({300, 250}));
            EXPECT_EQ(AnzahlEinstellungen(Runner), n);
            d.SBSchnitt->click();
            EXPECT_TRUE(GrfState.istAufsicht());
        };
        // The form left hidden by Esc, waiting for the next press.
        TcfgWkDlg* Form = nullptr;
        Runner.FormActions.push_back(WaehleBereich(Form));
        d.miCfgWK->trigger();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(GrfState.WkDlgOeffnen);
        EXPECT_EQ(VersteckteEinstellungen(), Form);
        ImSchnitt(Form);
        EXPECT_FALSE(Wk2DOpt.Teilbereich);

        // A map with its area: a new form over the section.
        Runner.FormActions.push_back(WaehleBereich(Form));
        d.miCfgWK->trigger();
        Runner.FormActions.push_back([](QDialog&) -> int { return mrOk; });
        MausKlick(w, Pix2Vec({100, 100}));
        MausKlick(w, Pix2Vec({300, 250}));
        EXPECT_TRUE(Wk2DOpt.Teilbereich);
        const TVector2 A = Wk2DOpt.wkRectA, B = Wk2DOpt.wkRectB;
        ImSchnitt(nullptr);
        EXPECT_TRUE(Wk2DOpt.Teilbereich);
        EXPECT_EQ(Wk2DOpt.wkRectA, A);
        EXPECT_EQ(Wk2DOpt.wkRectB, B);
        return mrCancel;
    });
}
