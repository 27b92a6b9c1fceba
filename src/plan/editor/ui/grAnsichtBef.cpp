#include "grAnsichtBef.h"

#include "dnTypes.h"
#include "grAchsen.h"
#include "grAchsenDlg.h"
#include "grBasis.h"
#include "grKooSys.h"
#include "grLayerDlg.h"
#include "grMain.h"
#include "plControls.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Clicks on the rulers and the corner panel, and the double click on the window's free area, lead
// to AchseClick (status panel 6 reaches it through the window's own panel click).
class TAchseKlicks : public QObject {
  public:
    explicit TAchseKlicks(TGrfDlg& D) : QObject(&D), FD(D)
    {
        FFillPan = D.findChild<QWidget*>(QStringLiteral("FillPan"));
        FMainPan = D.findChild<QWidget*>(QStringLiteral("MainPan"));
        for (QWidget* w : {static_cast<QWidget*>(D.xAchsePB), static_cast<QWidget*>(D.yAchsePB), FFillPan,
                           static_cast<QWidget*>(&D)})
            if (w) w->installEventFilter(this);
        for (QWidget* w : {static_cast<QWidget*>(D.xAchsePB), static_cast<QWidget*>(D.yAchsePB), FFillPan})
            if (w) w->setCursor(Qt::PointingHandCursor);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton) return false;
            if (o == FD.xAchsePB) return Klick(TAchseQuelle::XAchse);
            if (o == FD.yAchsePB || (FFillPan && o == FFillPan)) return Klick(TAchseQuelle::Sonst);
        }
        if (e->type() == QEvent::MouseButtonDblClick && o == &FD) {
            // Only the window's free area: the drawing and the controls keep their double click.
            const auto* m = static_cast<QMouseEvent*>(e);
            QWidget* w = FD.childAt(m->position().toPoint());
            if (w == nullptr || w == FMainPan || w == FFillPan || w == FD.ScrollBox->viewport())
                return Klick(TAchseQuelle::Sonst);
        }
        return false;
    }

  private:
    bool Klick(TAchseQuelle Q)
    {
        // In help mode the rulers and the free area show the topic of "Koordinatensystem...".
        if (FD.ZeigeHilfeZu(FD.miCfgKooSys)) return true;
        AchseClick(FD, Q);
        return true;
    }
    TGrfDlg& FD;
    QWidget* FFillPan = nullptr;
    QWidget* FMainPan = nullptr;
};

} // namespace

void LayerBefehl(TGrfDlg& D)
{
    const bool geaendert = ZeigeLayerDlg(GrfOpt.Nummern, GrfOpt.Layer);
    if (geaendert) GrfState.SetChanged();
    D.NachBefehl(geaendert, false);
}

void AchseClick(TGrfDlg& D, TAchseQuelle Quelle)
{
    if (GrfState.istAufsicht()) {
        if (!ExecAchsenDlg()) return;
        KooInfo.GetValues(GrfState.Ansicht);
        GrfState.SetChanged();
        D.SetzeGitterKnoepfe();
        D.Aktualisiere(4);
        if (GrfState.WkLegende) {
            D.SetzeLegende(false);
            // While the map is still being painted its legend gives way to the status bar.
            D.ZeigeStatusleiste(!GrfState.WkFertig);
        }
        D.SetzeButtons();
        D.ZeigeMassstab();
        D.ZeigeNNStatus(Prj.Opt.mitNN);
        D.PaintBoxPaint();
        return;
    }
    if (Quelle == TAchseQuelle::XAchse || KooSys == nullptr) return;
    double Unten = KooSys->FA.y, Oben = KooSys->FB.y;
    if (!ExecZAchseDlg(Unten, Oben, SchnittUnten(Prj.GwL.TSt), SchnittOben(Prj.GwL.TSp))) return;
    ZAchseAnwenden(Unten, Oben, *KooSys, KooInfo, Prj);
    GrfState.SetChanged();
    D.SetzeButtons();
    D.PaintBoxPaint();
}

void VerdrahteAnsichtBefehle(TGrfDlg& D)
{
    D.Verdrahte(D.miLayer, [&D] { LayerBefehl(D); });
    D.Verdrahte(D.puLayer, [&D] { LayerBefehl(D); });
    D.Verdrahte(D.miCfgKooSys, [&D] { AchseClick(D, TAchseQuelle::Menue); });
    D.Verdrahte(D.puCfgKooSys, [&D] { AchseClick(D, TAchseQuelle::Menue); });
    new TAchseKlicks(D);
}
