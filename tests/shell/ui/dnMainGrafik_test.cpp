// The plan view's scene after the program's own start and the user's opening of a project: the
// objects read from the file draw, are picked by a click and are found again, and deleting the
// object being edited leaves no pointer to it.
#include "dnMainTestHilfe.h"

#include "grBasis.h"
#include "grTools.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST_F(TMainTest, GeoeffnetesProjektZeichnenUndPicken)
{
    SchreibeIni();
    Starte();
    const std::string fn = Projekte + "alle_klassen_tiefbrunnen.dnp";
    fs::copy_file(fs::path(DRN_TEST_DATA) / "dnp" / "alle_klassen_tiefbrunnen.dnp", fn);
    Oeffne(fn);
    ASSERT_EQ(Prj.FN, fn);
    ASSERT_GE(GrLst->Count(), 4);

    // The plan window around the pit and the auxiliary lines, widened, on 600 x 400 pixels.
    TRealRect r = GrLst->GetAreaRect();
    ErweitereRect(r);
    const double hoehe = r.getWidth() * 400 / 600, mitteY = 0.5 * (r.Top + r.Bottom);
    InitKooSys(600, 400, TVector2(r.Left, mitteY - hoehe / 2), TVector2(r.Right, mitteY + hoehe / 2));
    GrfOpt.Fangradius = 8;
    TPlBitmap bmp(600, 400);
    {
        TQtCanvas c(bmp);
        Scene().Fenster = {&c, 600, 400, nullptr, nullptr, nullptr};
        GrfState.GitterArt = gtLinien;
        GrfState.Gitter_dx = 10;
        ZeichneGitter(c);
        for (TGraphicLst* l : {static_cast<TGraphicLst*>(HlLst.get()), static_cast<TGraphicLst*>(GrLst.get()),
                               static_cast<TGraphicLst*>(DistLst.get())})
            l->Draw(c);
        GrLst->Get(0)->DrawHighlighted(c);
        TGraphicLst::zeigeAreaRect(GrLst->GetAreaRect(), clRed);
        Scene().Fenster = {};
    }
    const QString bild = QDir(QString::fromUtf8(DRN_BUILD_DIR "/screenshots")).absolutePath();
    QDir().mkpath(bild);
    ASSERT_TRUE(ImageOfBitmap(bmp).save(bild + QStringLiteral("/plan_geoeffnet.png")));

    // The pit's first line: drawn (highlighted) and picked by a click on its middle.
    auto* erste = dynamic_cast<TGrLine*>(GrLst->Get(0));
    ASSERT_NE(erste, nullptr);
    const TPlPoint mitte = Vec2Pix(0.5 * (erste->GetPP1() + erste->GetPP2()));
    EXPECT_EQ(bmp.Pixel(mitte.X, mitte.Y), HighlightFarbe(erste->Farbe));
    int idx = -1;
    EXPECT_EQ(GrLst->GetClickedObj({mitte.X, mitte.Y + 3}, false, idx), erste);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(GetObjTypName(erste), "Baugrubenlinie");
    EXPECT_EQ(GetObjLst(erste), GrLst.get());

    // A copy (as undo keeps one) finds its original again.
    TGrLine kopie;
    erste->CopyData(&kopie);
    EXPECT_EQ(FindeGleichesObj(&kopie, GrLst.get(), false), 0);

    // The object being edited is deleted: no pointer to it remains.
    GrfState.AktObj = erste;
    ObjInfoHinzufuegen({erste, "TGrLine", 0, erste->Id, false, "Baugrubenlinie"});
    const int vorher = GrLst->Count();
    GrLst->DeleteAndFree(0);
    EXPECT_EQ(GrLst->Count(), vorher - 1);
    EXPECT_EQ(GrfState.AktObj, nullptr);
    EXPECT_TRUE(ObjArr.empty());
    EXPECT_EQ(FindeGleichesObj(&kopie, GrLst.get(), false), -1);
    EXPECT_TRUE(Meldungen().empty());
}
