/*
 * Fills a table with the distances from one dimensioning point to the wells and draws the matching
 * lines over the plan, in a window that stays open beside other work. ExecLnTabDlg creates or
 * reuses the window; SetValues fills it, at once when it is visible, otherwise through
 * FormActivate. FWache follows the point itself, so its number may shift while the table is open,
 * and FDpNr is only the fallback. Once FZu is set the window is closing and takes no more values.
 */
#include "grLnTabDlg.h"

#include "grBasis.h"
#include "grLnTab.h"
#include "grObj.h"
#include "plControls.h"
#include "plQStr.h"

#include <QApplication>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

// Becomes null by itself when WA_DeleteOnClose destroys the window, which is how ExecLnTabDlg
// knows to build a new one.
QPointer<TLnTabDlg> LnTabDlg;

TLnTabDlg::TLnTabDlg(QWidget* parent) : TDnDialog(parent), FWache([this] { Schliessen(); })
{
    setObjectName(QStringLiteral("LnTabDlg"));
    setWindowTitle(QStringLiteral("Entfernungen und Logarithmen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    NeueTB(haupt);
    // Only closing: the table changes nothing.
    TBApply->setVisible(false);
    AddTBHelp("TBHilfe", cLnTabHilfe);
    InfoLabel = new QLabel(QStringLiteral("Info:"), this);
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    haupt->addWidget(InfoLabel);
    StrGrid = NeueListe(this, {175, 175, 175, 175}, 2);
    StrGrid->setObjectName(QStringLiteral("StrGrid"));
    StrGrid->SetFixedCols(0);
    haupt->addWidget(StrGrid, 1);
    FuelleGrid(*StrGrid, {{"Brunnen", "  dx (=Entf.)", "  ln(dx)", "  lg(dx)"}});
    GridBreiteAnpassen(*StrGrid);
    setFixedWidth(std::max(714, StrGrid->minimumWidth()));
    StdFormCreate(TGroesse::Frei, TPlatz::Maus);
}

// FZu is set before the queued close runs, so an activation arriving in between finds SetValues
// and FormActivate idle.
void TLnTabDlg::Schliessen()
{
    // Queued: the point may be leaving its list right now.
    FZu = true;
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void TLnTabDlg::SetValues(int DpNr)
{
    if (FZu) return;
    if (DpLst == nullptr || DpLst->GetDimPnt(DpNr) == nullptr) {
        FWache.Setze(nullptr);
        Schliessen();
        return;
    }
    FDpNr = DpNr;
    FWache.Setze(DpLst->GetDimPnt(DpNr));
    const TLnTab t = LnTabWerte(DpNr);
    InfoLabel->setText(Q(t.Info));
    FuelleGrid(*StrGrid, t.Zellen);
    GridHoeheAnpassen(*StrGrid, 12);
    // Drawn on a fresh plan (the lines of a point shown before go), the point highlighted; the
    // repaint also puts the picture on the screen.
    FensterRefresh();
    ZeigeLnTabStern(DpNr);
    if (TPlCanvas* c = Scene().Fenster.Canvas; c != nullptr && GrfState.istAufsicht())
        DpLst->GetDimPnt(DpNr)->DrawHighlighted(*c);
}

void TLnTabDlg::FormActivate()
{
    if (FZu) return;
    // The point keeps its place in the table when points before it go.
    const int i = FWache.IndexIn(DpLst.get());
    // Before the first fill the watch has no point to find, so the number left in FDpNr by
    // ExecLnTabDlg is used.
    SetValues(i >= 0 ? i : FDpNr);
}

void TLnTabDlg::changeEvent(QEvent* e)
{
    TDnDialog::changeEvent(e);
    // Losing activation raises the same event, hence isActiveWindow(). A vanished point has to
    // close the table here, because FormActivate would fall back to FDpNr and show whichever point
    // now has that number.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && Activated()) {
        if (FWache.IndexIn(DpLst.get()) < 0)
            Schliessen();
        else
            FormActivate();
    }
}

void TLnTabDlg::TBClick(QAction* Sender)
{
    if (Sender == TBExit)
        close();
    else
        TDnDialog::TBClick(Sender);
}

void TLnTabDlg::done(int r)
{
    FZu = true;
    // The lines to the wells go with the repaint.
    FensterRefresh();
    TDnDialog::done(r);
}

void ExecLnTabDlg(int DpNr, QWidget* Eltern)
{
    if (DpLst == nullptr || DpLst->GetDimPnt(DpNr) == nullptr) return;
    if (!LnTabDlg) {
        if (Eltern == nullptr)
            Eltern = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()
                                                                  : QApplication::activeWindow();
        LnTabDlg = new TLnTabDlg(Eltern);
        LnTabDlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    LnTabDlg->FDpNr = DpNr;
    if (LnTabDlg->isVisible()) LnTabDlg->SetValues(DpNr);
    if (LnTabDlg->isMinimized()) LnTabDlg->showNormal();
    LnTabDlg->show();
    LnTabDlg->raise();
    LnTabDlg->activateWindow();
}
