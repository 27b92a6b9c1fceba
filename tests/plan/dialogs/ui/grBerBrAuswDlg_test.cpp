// "Förderbrunnen: Auswertungen" through the dialog runner: a result shown as soon as its line is
// complete, 0 empties a field and its result, OK with unchanged results reports no change.
#include "../../model/grRechenTestHilfe.h"

#include "../../ui/grDlgTestHilfe.h"

#include "grAbsenk.h"
#include "grBerBrAuswDlg.h"
#include "ovcEntry.h"
#include "tsFeld.h"

#include <gtest/gtest.h>

namespace {

class GrBerBrAuswDlg : public GrDlgTest<GrRechenTest> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        Prj.Opt.BrT = 1;
        Prj.GwL.GwT = 1;
        Prj.GwL.p = 0.2;
        Brunnen(0, 0, 10);
        DpLst->QBem = DpLst->QBem0 = 0.002;
        // A wet well and a design flow: the program's own check allows the drawdown.
        ASSERT_TRUE(AbsenkungBerechenbar());
        WaehleAbsenkFunktionen();
    }
};

} // namespace

TEST_F(GrBerBrAuswDlg, NullLeertFeldUndErgebnis)
{
    TBerBrAuswRec R;
    R.AbsBrStd = 24; // shown and computed on opening
    Form([](QDialog& f) -> int {
        auto& b = dynamic_cast<TberBrAuswDlg&>(f);
        EXPECT_EQ(b.AbsBrZeitFld->text().trimmed(), QStringLiteral("24,00"));
        EXPECT_FALSE(b.AbsBrFld->text().trimmed().isEmpty());
        Eingabe(b.RwTStdFld, QStringLiteral("24"));
        EXPECT_TRUE(b.RwTFld->text().trimmed().isEmpty()) << "line 3 incomplete";
        Eingabe(b.RwTsRestFld, QStringLiteral("0,1"));
        EXPECT_FALSE(b.RwTFld->text().trimmed().isEmpty());
        Eingabe(b.RwTStdFld, QStringLiteral("0"));
        EXPECT_TRUE(b.RwTStdFld->text().trimmed().isEmpty());
        EXPECT_TRUE(b.RwTFld->text().trimmed().isEmpty());
        EXPECT_EQ(b.A.FBerBrRec.RwTStd, cUndef);
        return mrOk;
    });
    // Only the opening computation changed a result (line 1): the record takes it.
    EXPECT_TRUE(Bearbeiten(R));
    EXPECT_GT(R.AbsBr, 0);
    EXPECT_EQ(R.RwTsR, cUndef);
    EXPECT_EQ(R.RwTsRest, 0.1);

    // Inputs changed, every result as before: OK reports no change and keeps the record.
    const TBerBrAuswRec vorher = R;
    Form([](QDialog& f) -> int {
        auto& b = dynamic_cast<TberBrAuswDlg&>(f);
        Eingabe(b.PumpZEntfFld, QStringLiteral("12"));
        return mrOk;
    });
    EXPECT_FALSE(Bearbeiten(R));
    EXPECT_EQ(R.Felder(), vorher.Felder());
}
