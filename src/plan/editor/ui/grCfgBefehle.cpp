#include "grCfgBefehle.h"

#include "dnTypes.h"
#include "grAbsenk.h"
#include "grBasis.h"
#include "grCfgTBDlg.h"
#include "grCfgZeitDlg.h"
#include "grEdObj.h"
#include "grMain.h"
#include "grObj.h"
#include "grTiefenDlg.h"
#include "plControls.h"

#include <QAction>
#include <QToolButton>

void SlZeitBefehl(TGrfDlg& D)
{
    if (!ExecCfgZeitDlg(Prj.Opt.tInStd)) return;
    // The times and the unit belong to the project: a change is kept with the graphic.
    GrfState.SetChanged();
    if (GrfState.istSchnitt() && !D.TBSlZeit->isChecked()) {
        D.TBSlZeit->setChecked(true);
        D.TBSlZeitClick();
    }
    D.PaintBoxPaint();
    D.StBar->update();
    D.NachBefehl(false, false);
}

void BrAnlageBefehl(TGrfDlg& D)
{
    const double alt = GrfOpt.dBrGrGrf;
    if (!ExecCfgTBDlg()) return;
    const bool anders = Verschieden(alt, GrfOpt.dBrGrGrf);
    if (anders || DistLst->Count() == 0) DistLst->BuildLst();
    if (GrfOpt.BrAnLinieAnpassen) {
        if (Prj.Opt.BrT == 3) {
            // Without filters or distance lines there is nothing to spread, and no spacing to
            // take from them (a spacing of 0 would be kept).
            const double L = DistLst->getLength2();
            if (BrLst->BrZ > 0 && L > 0) {
                GrfOpt.BrAbstAufLinie = L / BrLst->BrZ;
                VerteileBrunnen(BrLst->BrZ);
            }
        }
        else
            DistLst->BrunnenMitNehmen();
    }
    GrafikNeuBerechnen(true);
    D.Aktualisiere(4);
    GrfState.SetChanged();
    D.NachBefehl(true, true);
}

void TiefenBefehl(TGrfDlg& D)
{
    if (!ExecTiefenDlg()) return;
    GrfState.SetChanged();
    GrafikNeuBerechnen(true);
    D.Aktualisiere(7);
    // The section's objects of the active line anew.
    if (GrfState.istSchnitt()) D.ZeigeSchnittAnsicht();
    if (Prj.Opt.BrT == 4 && BrLst->Count() > 0 && BrLst->TiefeGleich()) {
        BrLst->mEff = Prj.GwL.get_mEff(BrLst->getMaxTiefe());
        BrLst->Update();
        WaehleAbsenkFunktionen();
    }
    GrafikNeuBerechnen(true);
    D.Aktualisiere(4);
    D.SetzeButtons();
    if (D.WkFarbeGrid->isVisibleTo(&D) && !GrfState.WkFertig) D.ZeigeStatusleiste(true);
    D.NachBefehl(false, true);
}

void VerdrahteCfgBefehle(TGrfDlg& D)
{
    D.Verdrahte(D.miCfgSlZeit, [&D] { SlZeitBefehl(D); });
    D.Verdrahte(D.miCfgBrAnl, [&D] { BrAnlageBefehl(D); });
    D.Verdrahte(D.micfgTiefen, [&D] { TiefenBefehl(D); });
}
