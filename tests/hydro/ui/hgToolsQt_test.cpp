// The widget helpers of the hydrogeology toolbox on real controls.
#include "hgToolsQt.h"

#include "../../app/ui/dnDlgTestHilfe.h"

#include "cmString.h"
#include "ovcEntry.h"
#include "plQtCanvas.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

TEST(HgToolsQt, BeschriftungenMaskeVorgabeUndFarbe)
{
    EnsureDlgApp();
    SetDecimalSeparator(',');
    // kuk and kdk start with a text so that a label the call leaves alone can be told from one it
    // fills: with type 2, kuk is replaced and kdk keeps "kd.k".
    QLabel tsp, tst, kum, kuk(QStringLiteral("bleibt")), kdm, kdk(QStringLiteral("kd.k"));
    SetSchichtLabels(&tsp, &tst, &kum, &kuk, &kdm, &kdk, 2, true);
    EXPECT_EQ(tsp.text().toStdString(), "Tiefe Ruhewasserspiegel (NN)");
    EXPECT_EQ(tst.text().toStdString(), "Tiefe Wasserstauer (NN)");
    EXPECT_EQ(kum.text().toStdString(), "Ok undurchlässige Schicht (NN)");
    EXPECT_EQ(kuk.text().toStdString(), "k-Wert undurchlässige Schicht");
    EXPECT_EQ(kdm.text().toStdString(), "Ok durchlässige Schicht (NN)");
    EXPECT_EQ(kdk.text().toStdString(), "kd.k");
    // The first call has rewritten kuk, so a new label is needed to see that type 4 leaves it
    // untouched; the null pointers show that labels may be left out.
    QLabel kuk4(QStringLiteral("bleibt"));
    SetSchichtLabels(nullptr, nullptr, &kum, &kuk4, nullptr, nullptr, 4, false);
    EXPECT_EQ(kum.text().toStdString(), "Mächtigkeit weniger durchl. Schicht");
    EXPECT_EQ(kuk4.text().toStdString(), "bleibt");

    QLabel p(QStringLiteral("alt"));
    SetPMaxLabel(cUndef, &p);
    EXPECT_EQ(p.text().toStdString(), "alt");
    SetPMaxLabel(1e-4, &p);
    EXPECT_EQ(p.text().toStdString(), "≤ 0,43");
    SetPMaxLabel(1e-4, nullptr);

    // Cfg is global, so it is reset before the constant is set and again afterwards, or 0.0015
    // would reach later tests.
    ResetCfgGlobals();
    Cfg.Konst.cpGesp = 0.0015;
    TOvcPictureField f;
    EXPECT_DOUBLE_EQ(SetStdP(&f, 3), 0.0015);
    EXPECT_EQ(f.PictureMask().toStdString(), "#.#####");
    EXPECT_EQ(f.text().toStdString(), "0,00150");
    SetPMask(&f, 1);
    EXPECT_EQ(f.PictureMask().toStdString(), "#.####");
    ResetCfgGlobals();

    QComboBox box;
    // One old entry shows that filling replaces the list: "alt" must not remain in first place.
    box.addItem(QStringLiteral("alt"));
    FillNNArtItems(&box);
    ASSERT_EQ(box.count(), 5);
    EXPECT_EQ(box.itemText(0).toStdString(), "m NHN (DHHN2016)");
    EXPECT_EQ(box.itemText(1).toStdString(), "m NHN (DHHN92)");
    EXPECT_EQ(box.itemText(4).toStdString(), "m DB_REF");

    TOvcPictureField wert, zweit;
    wert.show();
    // With -2 both fields turn red; the last call below, with 3, must then bring zweit back to the
    // window colour.
    ShowWertFarbig(-2, &wert, &zweit, true);
    EXPECT_EQ(FromQColor(zweit.palette().color(QPalette::Text)), cWertRot);
    EXPECT_EQ(FromQColor(wert.palette().color(QPalette::Text)), cWertRot);
    EXPECT_DOUBLE_EQ(wert.AsExtended(), -2);
    ShowWertFarbig(cUndef, &wert, &zweit, true);
    EXPECT_TRUE(wert.Uninitialized());
    ShowWertFarbig(3, &wert, &zweit, false);
    EXPECT_EQ(FromQColor(zweit.palette().color(QPalette::Text)), ColorToRGB(clWindowText));
}
