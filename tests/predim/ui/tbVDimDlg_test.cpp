// The deep-well pre-dimensioning window: data flow, flow unit, closing with its question, the
// height switch without a ground level, the inner diameter from the catalogue.
#include "tbVDimDlg.h"

#include "../../app/ui/dnDlgTestHilfe.h"
#include "../tbBeispiel.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnBrListe.h"
#include "dnIniFile.h"
#include "hgGeo.h"
#include "hgGeoStndDlg.h"
#include "ovcEntry.h"

#include <QKeyEvent>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <set>

#include <gtest/gtest.h>
#include "tsFeld.h"

namespace {

std::string Text(TtbVDimDlg& d, const char* name)
{
    return d.findChild<TOvcBaseEntryField*>(QLatin1String(name))->text().toStdString();
}

// The project as a first run of the dialog left it: results stored.
TPrj Gespeichert(TPrj P)
{
    // The steps build on each other: load the records, calculate, then copy the results into P,
    // the function's own copy. Without this first run the dialog could find new results and count
    // them as a change.
    TtbVDim m;
    m.Lade(P);
    m.Aktiviere();
    m.HoleFuerPrj(P.Opt, P.GwL, P.BauGr, P.BrAnl);
    return P;
}

class TbVDimDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(FOldSep); }
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    TScriptedDialogRunner FRunner;
    // Has to stand after FRunner, which it refers to: members are built in this order and
    // destroyed in reverse.
    TDialogRunnerGuard FGuard{FRunner};
    char FOldSep = ',';
};

} // namespace

TEST_F(TbVDimDlg, OkWithoutChangeLeavesTheProject)
{
    TPrj P = Gespeichert(tbBeispiel());
    P.Changed = false;
    const TPrj vorher = P;
    Form([](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Vordimensionierung Tiefbrunnen");
        EXPECT_EQ(Text(d, "hStrSichFld"), "3,80");
        EXPECT_EQ(Text(d, "RwFld"), "105,00");
        SaveScreenshot(&d, QStringLiteral("tbVDim"));
        return mrOk;
    });
    EXPECT_FALSE(ExecTbVDimDlg(P));
    EXPECT_FALSE(P.Changed);
    // The record is compared with its calculated values included, so the calculation on opening
    // has to reproduce the stored results.
    EXPECT_FALSE(MemUngleich(P.BrAnl, vorher.BrAnl));
}

// The rows of a column: the tops of the visible fields left (x below the right column) or right.
std::vector<int> Zeilen(TtbVDimDlg& d, bool rechts)
{
    // The border lies 50 pixels left of the R field. mapTo gives window coordinates, since
    // positions relative to different parents could not be compared.
    const int grenze = d.findChild<QWidget*>(QStringLiteral("RwFld"))->mapTo(&d, QPoint()).x() - 50;
    // The set sorts the tops and merges equal ones, so two fields side by side count as one row,
    // provided their tops match to the pixel.
    std::set<int> y;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (!dynamic_cast<TOvcBaseEntryField*>(w) && w != d.BrZSpin) continue;
        if (!w->isVisible()) continue;
        const QPoint p = w->mapTo(&d, QPoint());
        if ((p.x() >= grenze) == rechts) y.insert(p.y());
    }
    return {y.begin(), y.end()};
}

TEST_F(TbVDimDlg, RowsPerAquiferAndInstallationType)
{
    struct Fall {
        int GwT, BrT;
        const char* Bild;
        std::vector<const char*> Felder; // the left fields from the k-rows to the well diameter
        // Left, 11 common rows are added to the listed ones: 11 + 4 = 15, 11 + 6 = 17, 11 + 5 =
        // 16. The vacuum case has one more, 11 + 8 + 1 = 20, and two more than the others on the
        // right.
        int Links, Rechts;               // rows of the columns
    } faelle[] = {
        {1, 1, nullptr, {"kdkFld", "TStFld", "hTaFld", "dBrFld"}, 15, 12},
        {2, 1, "tbVDimGwT2", {"kumFld", "kdmFld", "kdkFld", "TStFld", "hTaFld", "dBrFld"}, 17, 12},
        {4,
         2,
         "tbVDimGwT4Vak",
         {"kumFld", "kukFld", "kdmFld", "kdkFld", "TStFld", "hTaFld", "dBrFld", "puFld"},
         20,
         14},
        {5, 3, "tbVDimGwT5Sp", {"kdkFld", "kSebFld", "TStFld", "hTaFld", "dBrFld"}, 16, 12},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.GwT * 10 + c.BrT);
        TPrj P = Gespeichert(tbBeispiel(c.GwT, c.BrT));
        Form([&c](QDialog& f) {
            auto& d = static_cast<TtbVDimDlg&>(f);
            const std::vector<int> l = Zeilen(d, false), r = Zeilen(d, true);
            EXPECT_EQ(static_cast<int>(l.size()), c.Links);
            EXPECT_EQ(static_cast<int>(r.size()), c.Rechts);
            // One pitch everywhere: 1.3 field heights, and 4 pixels more below the well distance.
            const int h = d.Feld(TtbFeld::GrL)->Fld->height();
            // Taken from the real field height, so the check follows font and scaling: a height of
            // 20 gives 26, a height of 21 gives 27 from 27,3.
            const int p = static_cast<int>(Round(1.3 * h));
            for (std::size_t i = 1; i < l.size(); ++i)
                EXPECT_EQ(l[i] - l[i - 1], i == 6 ? p + 4 : p) << "left row " << i;
            // Right: the rows of ln(R/ARe) and, without vacuum, of the air flows stay empty.
            EXPECT_EQ(r[0], l[0]);
            EXPECT_EQ(r[3] - r[2], 2 * p);
            // The type's rows in their order, right below the well distance.
            for (std::size_t i = 0; i < c.Felder.size(); ++i) {
                QWidget* w = d.findChild<QWidget*>(QLatin1String(c.Felder[i]));
                // Six rows stand above in each case, so entry 0 belongs to l[6], where the 4 extra
                // pixels come in. For type 5, kSebFld is entry 1 and must lie at l[7].
                EXPECT_EQ(w->mapTo(&d, QPoint()).y(), l[6 + i]) << c.Felder[i];
            }
            // Buttons beside their rows.
            auto zeile = [&d](const char* name) {
                QWidget* w = d.findChild<QWidget*>(QLatin1String(name));
                // Centres are compared, because buttons and fields can differ in height.
                return w->mapTo(&d, QPoint(0, w->height() / 2)).y();
            };
            const char* kErste = c.GwT == 5 ? "kdkFld" : "kukFld";
            const char* kZweite = c.GwT == 5 ? "kSebFld" : "kdkFld";
            EXPECT_NEAR(zeile("TBkdLst"), zeile(kZweite), 1);
            EXPECT_NEAR(zeile("TBkdInfo"), zeile(kZweite), 1);
            EXPECT_EQ(d.TBkuLst->isVisible(), c.GwT == 5 || c.GwT == 4);
            if (d.TBkuLst->isVisible()) {
                EXPECT_NEAR(zeile("TBkuLst"), zeile(kErste), 1);
            }
            EXPECT_NEAR(zeile("TBBrLst"), zeile("dBrFld"), 1);
            EXPECT_NEAR(zeile("dFilFld"), zeile("dBrFld"), 1);
            EXPECT_EQ(d.TBQSch->isVisible(), c.GwT == 5);
            EXPECT_NEAR(zeile("VerfOkPan"), zeile("qSichFld") + p, 2) << d.VerfOkPan->height();
            if (c.Bild) SaveScreenshot(&d, QLatin1String(c.Bild));
            return mrCancel;
        });
        ExecTbVDimDlg(P);
    }
}

TEST_F(TbVDimDlg, EnteredFlowShownPerHourAndStoredPerSecond)
{
    TPrj P = tbBeispiel();
    P.Opt.qStd = true;
    P.BauGr.Q = 0.01;
    P.BauGr.QPlus = 0.01;
    // Marks the flow as entered. It has to be set before Gespeichert calculates, or the model
    // could replace 0,01 m³/s by its own flow. The window then shows 0,01 · 3600 = 36,00 m³/h.
    P.BauGr.setInfo(TBauGr::infoQEing);
    P = Gespeichert(P);
    Form([](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        EXPECT_EQ(Text(d, "QFld"), "36,00");
        EXPECT_EQ(Text(d, "QPlusFld"), "36,00");
        // A change is needed for OK to write back at all; Q must then return as 0,01 and not as
        // the 36 shown.
        d.BrZSpin->setValue(5);
        return mrOk;
    });
    EXPECT_TRUE(ExecTbVDimDlg(P));
    EXPECT_TRUE(P.Changed);
    EXPECT_DOUBLE_EQ(P.BauGr.Q, 0.01);
    EXPECT_EQ(P.BrAnl.BrZ, 5);
}

TEST_F(TbVDimDlg, CancelAfterAChangeAsks)
{
    struct Fall {
        int Antwort;
        bool Ergebnis;
        bool BleibtOffen;
    } faelle[] = {{mrYes, true, false}, {mrNo, false, false}, {mrCancel, false, true}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.Antwort);
        TPrj P = Gespeichert(tbBeispiel());
        P.Opt.qStd = true;
        FRunner.MsgAnswers = {c.Antwort};
        FRunner.Messages.clear();
        bool offen = false;
        std::string qNachher;
        Form([&](QDialog& f) {
            auto& d = static_cast<TtbVDimDlg&>(f);
            d.BrZSpin->setValue(7);
            // Called from inside the action, so the question comes while the window can still be
            // examined. Answered with Cancel, it stays open and the fields must be unchanged.
            d.done(mrCancel);
            offen = d.isVisible();
            qNachher = Text(d, "QFld");
            return offen ? mrCancel : TScriptedDialogRunner::cFormResult;
        });
        // Closing with mrCancel asks a second time and takes this mrNo, so the project keeps its 6
        // wells. The other two cases do not reach it.
        FRunner.MsgAnswers.push_back(mrNo); // the forced close of a dialog left open
        EXPECT_EQ(ExecTbVDimDlg(P), c.Ergebnis);
        ASSERT_FALSE(FRunner.Messages.empty());
        EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), cGeaendertText);
        EXPECT_EQ(offen, c.BleibtOffen);
        if (c.BleibtOffen) {
            EXPECT_EQ(qNachher, "26,79"); // still per hour
        }
        EXPECT_EQ(P.BrAnl.BrZ, c.Ergebnis ? 7 : 6);
    }
}

TEST_F(TbVDimDlg, LargeFlowSwitchesToPerSecond)
{
    TPrj P = Gespeichert(tbBeispiel());
    P.Opt.qStd = true;
    Form([](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        d.Unlock(TtbFeld::Q);
        // Still fits the field in m³/h, so the unit must not switch yet.
        Eingabe(d.Feld(TtbFeld::Q)->Fld, QStringLiteral("9999,99"));
        EXPECT_TRUE(d.M.FOpt.qStd);
        d.Unlock(TtbFeld::Q);
        Eingabe(d.Feld(TtbFeld::Q)->Fld, QStringLiteral("0"));
        // Back to the computed flow; then a flow above the mask: shown per second.
        d.M.FeldExit(TtbFeld::Q, 10000);
        EXPECT_FALSE(d.M.FOpt.qStd);
        return mrCancel;
    });
    FRunner.MsgAnswers = {mrNo};
    ExecTbVDimDlg(P);
}

TEST_F(TbVDimDlg, HeightsWithoutGroundLevelChangeNothing)
{
    TPrj P = Gespeichert(tbBeispiel());
    // Heights are counted from the ground level, so without OkG there is nothing to convert with.
    // The switch has to refuse with a message and leave the shown depth and mitNN alone.
    P.GwL.OkG = cUndef;
    Form([](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        const std::string vorher = Text(d, "TStFld");
        QKeyEvent e(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
        QApplication::sendEvent(&d, &e);
        EXPECT_EQ(Text(d, "TStFld"), vorher);
        EXPECT_FALSE(d.M.FOpt.mitNN);
        return mrOk;
    });
    // This fixture has no scripted prompt, so the test installs its own, and does so before the
    // dialog runs.
    TScriptedPrompt pr;
    TPromptGuard g(pr);
    EXPECT_FALSE(ExecTbVDimDlg(P));
    ASSERT_EQ(pr.Shown.size(), 1u);
    EXPECT_EQ(pr.Shown[0], std::string("Error: ") + cOkGFehltText);
}

TEST_F(TbVDimDlg, InnerDiameterFromTheCatalogueElseHalf)
{
    TBrRec r;
    r.Init();
    r.Typ = 1;
    r.DA = 0.7;
    r.DI = 0.35;
    SchreibeBrListe({r}, CfgIni);
    TPrj P = Gespeichert(tbBeispiel());
    Form([](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        // The catalogue written above holds just the outer diameter 0,7. Nothing matches the 0,6
        // of the example, so the emptied field gets 0,6 / 2 = 0,300.
        Eingabe(d.Feld(TtbFeld::dFil)->Fld, QString());
        EXPECT_EQ(Text(d, "dFilFld"), "0,300"); // half the outer 0,6
        Eingabe(d.Feld(TtbFeld::dFil)->Fld, QString());
        Eingabe(d.Feld(TtbFeld::dFil)->Fld, QStringLiteral("0"));
        // Set in the model directly, because emptying the field would bring the substitute value
        // back at once. The inner diameter has to be undefined when the new outer one is entered,
        // so that it is filled in again.
        d.M.FBrAnl.dFil = cUndef;
        d.ZeigeWerte(2);
        Eingabe(d.Feld(TtbFeld::dBr)->Fld, QStringLiteral("0,7"));
        EXPECT_EQ(Text(d, "dFilFld"), "0,350");
        return mrOk;
    });
    EXPECT_TRUE(ExecTbVDimDlg(P));
    EXPECT_EQ(P.BrAnl.dBr, 0.7);
    EXPECT_EQ(P.BrAnl.dFil, 0.35);
}

TEST_F(TbVDimDlg, HydrogeologyAndSectionOnCopies)
{
    TPrj P = Gespeichert(tbBeispiel());
    P.Opt.mitNN = true;
    Form([this](QDialog& f) {
        auto& d = static_cast<TtbVDimDlg&>(f);
        EXPECT_TRUE(d.M.FIstNN);
        // The standard dialog shows heights as well; its OK takes a new aquiclude back.
        Form([](QDialog& g) {
            auto* s = dynamic_cast<TGeoStndDlg*>(&g);
            EXPECT_TRUE(s);
            if (!s) return mrCancel;
            // TSt is a depth of 10 below the level 100 - 2 = 98, shown here as the height 88. The
            // new height 86 therefore has to reach the project as the depth 98 - 86 = 12.
            EXPECT_DOUBLE_EQ(s->K.GwL.TSt, 100 - 2 - 10);
            s->K.GwL.TSt = 100 - 2 - 12;
            // Set by hand, because K was written directly and not through a field of the dialog.
            s->FChanged = true;
            return mrOk;
        });
        QKeyEvent h(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier);
        QApplication::sendEvent(&d, &h);
        EXPECT_TRUE(d.M.FIstNN);
        EXPECT_DOUBLE_EQ(d.M.FGwL.TSt, 100 - 2 - 12); // a height again
        Form([](QDialog& g) {
            EXPECT_EQ(g.windowTitle().toStdString(), "Vertikaler Schnitt");
            return mrCancel;
        });
        QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
        QApplication::sendEvent(&d, &b);
        // The cancelled section must not leave the window's records converted to depths.
        EXPECT_TRUE(d.M.FIstNN);
        return mrOk;
    });
    EXPECT_TRUE(ExecTbVDimDlg(P));
    EXPECT_DOUBLE_EQ(P.GwL.TSt, 12);
    // The window itself, the standard dialog and the section.
    EXPECT_EQ(FRunner.Forms.size(), 3u);
}
