/*
 * Shows the drawdown over time for one point or for all points of ZpLst, and lets the user change
 * the time span, the step and the target drawdown. Entries go straight into ZpLst when a field is
 * left, and BerechneNeu then recomputes and refills the table, so the dialog works on live data.
 * FAlt, taken before the dialog is shown, is what Cancel goes back to. ExecWStndZpDlg runs it
 * modally for all points (PktNr -1) or keeps one non-modal view for a single point. That view can
 * outlive its point, so PunktDa has to be asked before FPktNr is used.
 */
#include "grWStndZpDlg.h"

#include "dnEdit.h"
#include "grBasis.h"
#include "grFeld.h"
#include "grObj.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

// A QPointer turns null by itself when the dialog is deleted, so the non-modal view can free
// itself on closing without leaving a dangling pointer here.
QPointer<TWStndZpDlg> WStndZpDlg;

namespace {

constexpr int cSpaltenBreite = 114;
constexpr int cZeilenHoehe = 42;
constexpr TColor cHellBlau = 15325129; // RGB(201, 215, 233)

// An empty style sheet removes the colour again and gives the field back its normal look.
void Hintergrund(QWidget* w, bool hell)
{
    w->setStyleSheet(hell ? QStringLiteral("background-color: %1;").arg(ToQColor(cHellBlau).name())
                          : QString());
}

} // namespace

TWStndZpDlg::TWStndZpDlg(QWidget* parent)
    : TDnDialog(parent), FWache([this] {
          // The shown point is gone: the view closes and leaves the list alone.
          FErledigt = true;
          // Queued, so that closing runs from the event loop and not in the middle of the removal
          // that triggered this callback.
          QMetaObject::invokeMethod(
              this, [this] { close(); }, Qt::QueuedConnection);
      })
{
    setObjectName(QStringLiteral("WStndZpDlg"));
    setWindowTitle(QStringLiteral("Absenkung in zeitabhängigen Punkten"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    NeueTB(haupt);
    TBDruck = AddTBButton("TBDruck", 4);
    AddTBHelp("TBHilfe", cWStndZpHilfe);

    auto* g = new QGridLayout;
    haupt->addLayout(g);
    StartTagFld =
        ZahlFeldImGitter(this, g, 0, 0, "StartTagFld", QStringLiteral("&Start"), QStringLiteral("###.##"));
    EndTagFld =
        ZahlFeldImGitter(this, g, 1, 0, "EndTagFld", QStringLiteral("&Ende"), QStringLiteral("###.##"));
    DeltaTagFld =
        ZahlFeldImGitter(this, g, 2, 0, "DeltaTagFld", QStringLiteral("Δ Zeit"), QStringLiteral("###.##"));
    // The limits apply to the number as displayed: with hours switched on, 999.99 stands for about
    // 41.7 days.
    SetFieldRange(StartTagFld, 0, 999.99);
    SetFieldRange(EndTagFld, 0, 999.99);
    bisAbsenkChk = new QCheckBox(QStringLiteral("&bis Absenk."), this);
    bisAbsenkChk->setObjectName(QStringLiteral("bisAbsenkChk"));
    g->addWidget(bisAbsenkChk, 1, 2);
    MaxAbsenkFld = ZahlFeldImGitter(this, g, 1, 2, "MaxAbsenkFld", {}, QStringLiteral("####.##"));
    VorlZeitTageFld = ZahlFeldImGitter(this, g, 0, 2, "VorlZeitTageFld", QStringLiteral("Vorlaufzeit"),
                                       QStringLiteral("###.##"));
    VorlZeitTageFld->SetReadOnly(true);
    VorlZeitTageFld->SetTabStop(false);
    VorlZWarnLab = new QLabel(QStringLiteral(">"), this);
    VorlZWarnLab->setObjectName(QStringLiteral("VorlZWarnLab"));
    VorlZWarnLab->hide();
    g->addWidget(VorlZWarnLab, 0, 4);
    StdChk = new QCheckBox(QStringLiteral("Zeit in Stunden"), this);
    StdChk->setObjectName(QStringLiteral("StdChk"));
    g->addWidget(StdChk, 2, 2, 1, 2);
    g->setColumnStretch(5, 1);

    StrGrid = NeueListe(this, {cSpaltenBreite, cSpaltenBreite}, 2);
    StrGrid->setObjectName(QStringLiteral("StrGrid"));
    StrGrid->SetFixedCols(1);
    StrGrid->horizontalHeader()->setDefaultSectionSize(cSpaltenBreite);
    StrGrid->verticalHeader()->setMinimumSectionSize(1);
    StrGrid->verticalHeader()->setDefaultSectionSize(cZeilenHoehe);
    haupt->addWidget(StrGrid, 1);
    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    haupt->addWidget(StBar);

    for (TOvcPictureField* f : {StartTagFld, EndTagFld, DeltaTagFld, MaxAbsenkFld})
        connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { FldExit(f); });
    // Uses clicked, which setChecked does not emit; filling the dialog from code therefore starts
    // no recomputation.
    connect(bisAbsenkChk, &QCheckBox::clicked, this, [this] { bisAbsenkChkClick(); });
    connect(StdChk, &QCheckBox::clicked, this, [this] { StdChkClick(); });
    // The grid reports clicks on every cell, the fixed ones included; those go their own way.
    connect(StrGrid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (r < StrGrid->FixedRows() || c < StrGrid->FixedCols())
            StrGridFixedCellClick(c, r);
        else
            StrGridClick(r, c);
    });
    StdFormCreate(TGroesse::Frei, TPlatz::Maus);
}

// A negative number means all points: nothing is watched then. Otherwise the point itself is
// watched, because its number can change.
void TWStndZpDlg::Beobachte(int PktNr)
{
    FPktNr = PktNr;
    FWache.Setze(PktNr < 0 || ZpLst == nullptr ? nullptr : ZpLst->GetZPnt(PktNr));
}

// Also brings FPktNr up to date. If point 3 is shown and point 1 is deleted, the watched point is
// found at index 2 and FPktNr becomes 2. If it is no longer in the list, the view closes itself
// and the caller must stop.
bool TWStndZpDlg::PunktDa()
{
    if (!FModal && FErledigt) return false;
    if (FPktNr < 0) return true;
    const int i = FWache.IndexIn(ZpLst.get());
    if (i < 0) {
        FErledigt = true;
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        return false;
    }
    FPktNr = i;
    return true;
}

// Switches an open view to another point. Beobachte has to come before FuelleZpGrid, which reads
// FPktNr. FAlt is kept, so Cancel still goes back to the values from when the view was opened.
void TWStndZpDlg::SetzePktNr(int PktNr)
{
    if (ZpLst == nullptr || ZpLst->GetZPnt(PktNr) == nullptr) {
        Beobachte(-1);
        FErledigt = true;
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    Beobachte(PktNr);
    StrGrid->clearContents();
    FuelleZpGrid();
}

// Runs on showing and, for the non-modal view, on each later activation, so it must cope with a
// list that has changed in the meantime.
void TWStndZpDlg::FormActivate()
{
    if (ZpLst == nullptr || !PunktDa()) return;
    VorlZeitTageFld->SetPictureMask(QStringLiteral("###.####"));
    FDeltaNk = 3;
    // One column for the time plus one per point: three points give 4 columns, a single point
    // gives 2.
    const int spalten = FPktNr < 0 ? ZpLst->Count() + 1 : 2;
    StBar->SetPanelWidths(std::vector<int>(static_cast<std::size_t>(spalten), cSpaltenBreite));
    {
        const QSignalBlocker b(StdChk);
        StdChk->setChecked(FInStd);
    }
    ZeigeZeiten();
    // Without a usable target the design drawdown of the dimensioning points serves as the
    // default; 0 counts as not set.
    if (istBad(ZpLst->MaxAbsenk) || ZpLst->MaxAbsenk == 0) ZpLst->MaxAbsenk = DpLst->AbsBem;
    SetzeFeld(MaxAbsenkFld, Prj.FilterNN(ZpLst->MaxAbsenk));
    StrGrid->SetColCount(spalten);
    // Six columns ask for 68 + 6 * 114 = 752 pixels, limited to half the available screen width;
    // 800 stands in for that half when no screen is known.
    if (spalten > 5) {
        const int halb = screen() != nullptr ? screen()->availableGeometry().width() / 2 : 800;
        resize(std::min(static_cast<int>(Round(0.6 * cSpaltenBreite)) + spalten * cSpaltenBreite, halb),
               height());
    }
    ZeigeVorlZeit();
    {
        const QSignalBlocker b(bisAbsenkChk);
        bisAbsenkChk->setChecked(ZpLst->bisAbsenk);
    }
    SetzeFeldZustand();
    if (!ZpLst->bisAbsenk) BerechneNeu();
    // Needed even after BerechneNeu, which returns without filling the table if a field is invalid
    // and is not called at all with bisAbsenk.
    FuelleZpGrid();
}

// Keeps exactly one of the two end conditions editable: the target drawdown when the box is
// ticked, otherwise the end time. The locked one is tinted.
void TWStndZpDlg::SetzeFeldZustand()
{
    const bool an = bisAbsenkChk->isChecked();
    EndTagFld->SetReadOnly(an);
    Hintergrund(EndTagFld, an);
    MaxAbsenkFld->SetReadOnly(!an);
    Hintergrund(MaxAbsenkFld, !an);
}

// ZpLst always holds days; hours exist only in the fields. 1.5 days appear as 36 with FInStd set,
// and LeseZeiten divides by the same factor.
void TWStndZpDlg::ZeigeZeiten()
{
    const double f = FInStd ? 24 : 1;
    SetzeFeld(StartTagFld, ZpLst->StartTag * f);
    SetzeFeld(EndTagFld, ZpLst->EndTag * f);
    SetzeFeld(DeltaTagFld, ZpLst->DeltaTag * f);
}

// An empty or unreadable field leaves the stored value as it was.
void TWStndZpDlg::LeseZeiten()
{
    const double f = FInStd ? 24 : 1;
    if (const double v = FeldZahl(StartTagFld); notBad(v)) ZpLst->StartTag = v / f;
    if (const double v = FeldZahl(EndTagFld); notBad(v)) ZpLst->EndTag = v / f;
    if (const double v = FeldZahl(DeltaTagFld); notBad(v)) ZpLst->DeltaTag = v / f;
}

// Does nothing unless the user changed the field, and clears that mark first, so the repeated call
// from done does not apply and recompute the same entry twice.
void TWStndZpDlg::FldExit(TOvcPictureField* Sender)
{
    if (ZpLst == nullptr || !Sender->Modified()) return;
    Sender->SetModified(false);
    const double f = FInStd ? 24 : 1;
    const double v = FeldZahl(Sender);
    if (Sender == StartTagFld || Sender == EndTagFld) {
        if (notBad(v)) (Sender == StartTagFld ? ZpLst->StartTag : ZpLst->EndTag) = v / f;
        ZeigeZeiten();
    }
    else if (Sender == DeltaTagFld) {
        // ZpDelta works on the number in the displayed unit; an adjusted step is written back to
        // the field before it is converted to days.
        const double d = ZpDelta(v);
        if (d != v) SetzeFeld(DeltaTagFld, d);
        ZpLst->DeltaTag = d / f;
    }
    else if (Sender == MaxAbsenkFld) {
        // FilterNN serves both for showing and for reading this depth, so the code relies on it
        // being its own inverse.
        if (notBad(v)) ZpLst->MaxAbsenk = Prj.FilterNN(v);
        if (!ZpMaxAbsenkOk(ZpLst->MaxAbsenk)) ErrorMsg(Q(cZpMaxAbsenkFehler));
    }
    if (ZpTauscheStartEnde()) ZeigeZeiten();
    BerechneNeu();
}

void TWStndZpDlg::ZeigeVorlZeit()
{
    bool gross = false;
    SetzeFeld(VorlZeitTageFld, ZpVorlZeitFeld(gross));
    VorlZWarnLab->setVisible(gross);
}

// With any invalid field nothing is computed, and the table keeps its present content.
void TWStndZpDlg::BerechneNeu()
{
    if (Controller->ValidateEntryFields() != nullptr) return;
    ZpBerechneNeu();
    // The recomputation gives the lead time anew: the field shows the one the table heads with.
    ZeigeVorlZeit();
    FuelleZpGrid();
}

void TWStndZpDlg::bisAbsenkChkClick()
{
    SetzeFeldZustand();
    if (ZpLst == nullptr) return;
    ZpLst->bisAbsenk = bisAbsenkChk->isChecked();
    // Emptied before recomputing: if BerechneNeu stops at an invalid field, no figures of the
    // other mode stay in the table.
    StrGrid->clearContents();
    BerechneNeu();
}

// Changes only the unit. FInStd must be set before ZeigeZeiten, which takes its factor from it.
void TWStndZpDlg::StdChkClick()
{
    FInStd = StdChk->isChecked();
    Prj.Opt.tInStd = FInStd;
    if (ZpLst == nullptr) return;
    ZeigeZeiten();
    BerechneNeu();
}

void TWStndZpDlg::FuelleZpGrid()
{
    if (ZpLst == nullptr || !PunktDa()) return;
    FuelleGrid(*StrGrid, ZpTabelle(FPktNr, FInStd, FDeltaNk));
    const std::vector<std::string> s = ZpStatus(FPktNr);
    if (StBar->PanelCount() < static_cast<int>(s.size()))
        StBar->SetPanelWidths(std::vector<int>(s.size(), cSpaltenBreite));
    for (std::size_t i = 0; i < s.size(); ++i)
        StBar->SetPanelText(static_cast<int>(i), Q(s[i]));
}

void TWStndZpDlg::StrGridClick(int Row, int Col)
{
    (void)Row;
    // The time column holds no point.
    if (ZpLst == nullptr || Col < StrGrid->FixedCols() || !PunktDa()) return;
    // When all points are shown, column 1 belongs to point 0 because the time comes first; with a
    // single point the column does not matter.
    TZPnt* p = ZpLst->GetZPnt(FPktNr < 0 ? Col - 1 : FPktNr);
    if (p == nullptr) return;
    // The redraw wipes the highlight of the previous click before the new one is drawn. It is
    // drawn only in the plan view.
    FensterRefresh();
    if (TPlCanvas* c = Scene().Fenster.Canvas; c != nullptr && GrfState.istAufsicht())
        p->DrawEx(*c, Cfg.Farben.Highlight, 3);
}

// Takes column before row, the reverse of StrGridClick. A click on a time selects its row, one on
// a point's heading highlights that point, and the corner does nothing.
void TWStndZpDlg::StrGridFixedCellClick(int ACol, int ARow)
{
    if (ACol < StrGrid->FixedCols()) {
        if (ARow >= StrGrid->FixedRows()) StrGrid->selectRow(ARow);
        return;
    }
    StrGridClick(ARow, ACol);
}

bool TWStndZpDlg::ZpGeaendert() const
{
    return !(ZpParameter() == FAlt);
}

// Reads the fields once more after OK. The non-modal view calls it from done, the modal one from
// ExecWStndZpDlg while the widgets still exist.
void TWStndZpDlg::UebernehmeWerte()
{
    LeseZeiten();
    ZpLst->bisAbsenk = bisAbsenkChk->isChecked();
    if (const double v = FeldZahl(MaxAbsenkFld); notBad(v)) ZpLst->MaxAbsenk = Prj.FilterNN(v);
    Prj.Opt.tInStd = StdChk->isChecked();
}

// Entries have already reached ZpLst and its results, so restoring the parameters alone is not
// enough; the results must be recomputed from them.
void TWStndZpDlg::Zurueck()
{
    if (ZpLst == nullptr || !ZpGeaendert()) return;
    SetzeZpParameter(FAlt);
    ZpBerechneNeu();
}

void TWStndZpDlg::TBClick(QAction* Sender)
{
    if (Sender == TBDruck) {
        DruckeGrid(*StrGrid, "Absenkung in zeitabhängigen Punkten", true);
        return;
    }
    TDnDialog::TBClick(Sender);
}

// FErledigt lets the takeover or the restoring happen once only and skips both when the point is
// gone. A modal OK merely applies pending entries here; the rest is left to ExecWStndZpDlg.
void TWStndZpDlg::done(int r)
{
    if (!FErledigt && ZpLst != nullptr) {
        if (r == mrOk) {
            // A value still being typed counts.
            for (TOvcPictureField* f : {StartTagFld, EndTagFld, DeltaTagFld, MaxAbsenkFld})
                FldExit(f);
            if (!FModal && ZpGeaendert()) {
                UebernehmeWerte();
                GrfState.SetChanged();
            }
        }
        else {
            // Clears the marks so that a field losing focus during closing does not write its
            // discarded entry into ZpLst.
            for (TOvcPictureField* f : {StartTagFld, EndTagFld, DeltaTagFld, MaxAbsenkFld})
                f->SetModified(false);
            Zurueck();
        }
    }
    FErledigt = true;
    FensterRefresh();
    TDnDialog::done(r);
}

void TWStndZpDlg::changeEvent(QEvent* e)
{
    TDnDialog::changeEvent(e);
    // The non-modal view is filled anew whenever it becomes the active window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && Activated() && !FModal && !FErledigt)
        FormActivate();
}

// Returns true only for a modal run closed with OK and changed values. The non-modal view returns
// false at once and marks the graphic as changed itself in done.
bool ExecWStndZpDlg(int PktNr)
{
    if (ZpLst == nullptr) return false;
    if (PktNr == -1 && WStndZpDlg) {
        // The non-modal view ends as its close box ends it; the modal one starts afresh.
        WStndZpDlg->done(mrCancel);
        delete WStndZpDlg.data();
    }
    if (PktNr != -1 && ZpLst->GetZPnt(PktNr) == nullptr) return false;
    if (PktNr != -1 && WStndZpDlg) {
        WStndZpDlg->SetzePktNr(PktNr);
        if (WStndZpDlg->isMinimized()) WStndZpDlg->showNormal();
        WStndZpDlg->raise();
        WStndZpDlg->activateWindow();
        return false;
    }
    QWidget* parent = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()
                                                                   : QApplication::activeWindow();
    auto* d = new TWStndZpDlg(parent);
    WStndZpDlg = d;
    // FAlt, unit, mode and point must be set before showing, because FormActivate already reads
    // them and may recompute.
    d->FAlt = ZpParameter();
    d->FInStd = Prj.Opt.tInStd;
    d->FModal = PktNr == -1;
    d->Beobachte(PktNr);
    if (d->FModal) {
        const bool ok = ExecModal(*d) == mrOk && d->ZpGeaendert();
        if (ok) d->UebernehmeWerte();
        delete d;
        return ok;
    }
    // From here on the view owns itself: closing deletes it, and WStndZpDlg becomes null.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setModal(false);
    d->show();
    d->raise();
    d->activateWindow();
    return false;
}
