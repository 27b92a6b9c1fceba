/*
 * Fills the callbacks of the inspector's kernel, so that the inspector can open, page and close
 * the result views without calling them directly.
 */
#include "grErgebnisInsp.h"

#include "grLnTabDlg.h"
#include "grObj.h"
#include "grObjInsp.h"
#include "grSlKpDlg.h"
#include "grWStndZpDlg.h"

#include <QPointer>
#include <QTimer>

void VerbindeErgebnisAnsichten(TObjInsp& I)
{
    TObjInspKern& K = I.Kern;
    K.ExecLnTabDlg = [&I](int DpNr) {
        if (I.Kern.ModalResult != mrCancel) {
            ExecLnTabDlg(DpNr, &I);
            return;
        }
        // The inspector closes first (single pumping wells): the table opens beside the window
        // once it has gone.
        QPointer<QWidget> fenster = I.parentWidget();
        // The zero timer fires from the event loop, after the current handler has returned; if the
        // window is destroyed before that, the QPointer is null and nothing opens.
        QTimer::singleShot(0, [DpNr, fenster] {
            if (fenster) ExecLnTabDlg(DpNr, fenster);
        });
    };
    K.ExecSlKpDlg = [](int SlNr) { return ExecSlKpDlg(SlNr); };
    K.ExecWStndZpDlg = [](int PktNr) { return ExecWStndZpDlg(PktNr); };
    K.SchliesseErgebnisAnsichten = [] {
        if (WStndZpDlg) WStndZpDlg->close();
        if (LnTabDlg) LnTabDlg->close();
    };
    // A null Obj or another kind fails both casts; a view that is not open stays closed.
    K.ErgebnisAnsichtFolgt = [](const TGraphicObj* Obj, int Index) {
        if (dynamic_cast<const TZPnt*>(Obj) != nullptr && WStndZpDlg)
            WStndZpDlg->SetzePktNr(Index);
        else if (dynamic_cast<const TDimPnt*>(Obj) != nullptr && LnTabDlg)
            LnTabDlg->SetValues(Index);
    };
}
