/*
 * Shows one chain, the elements of a list that share an Id, as a table and edits it as a whole.
 * FormActivate reads the chain into FTabelle and the grid, whose row 0 is the header, so element r
 * stands in row r + 1. Each command changes the list through a chain function, sets FChanged on
 * success and then refills the grid, redraws the plan or closes. FChanged decides whether TBApply
 * reports OK, and each way out passes through done.
 */
#include "grGrubeEdDlg.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grDarstDlg.h"
#include "grEdObj.h"
#include "grGetExtDlg.h"
#include "grGruben.h"
#include "grMoveGrfDlg.h"
#include "grObj.h"
#include "plQStr.h"

#include <algorithm>
#include <cmath>

#include <QHeaderView>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int cGrubeEdHelpCtx = 1015;
constexpr int cTiefeHelpCtx = 1017;
// The grid's sizes were laid out on a screen of high resolution; on the dialog's screen they take
// this share.
constexpr double cEntwurf = 0.6;

// Rounds to the nearest pixel: 42 becomes 25 (25.2), 123 becomes 74 (73.8).
int Entwurf(int px)
{
    return static_cast<int>(std::lround(px * cEntwurf));
}

} // namespace

// Only references to the list and the element are kept, so both must outlive the dialog. The rows
// are filled later, in FormActivate.
TGrubeEdDlg::TGrubeEdDlg(TLineLst& Lst, TCurveObj& Obj) : FObj(Obj), FLst(Lst)
{
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBDel = AddTBButton("TBDel", 18, QStringLiteral("Grube löschen"));
    TBVerschieben = AddTBButton("TBVerschieben", 11, QStringLiteral("Grube verschieben/drehen"));
    TBTiefe = AddTBButton("TBTiefe", 6, QStringLiteral("Tiefe ändern"));
    TBDarstellung = AddTBButton("TBDarstellung", 21, QStringLiteral("Darstellung anpassen"));
    AddTBHelp("TBHilfe", cGrubeEdHelpCtx);

    StrGrid = NeueListe(this,
                        {Entwurf(110), Entwurf(140), Entwurf(140), Entwurf(110), Entwurf(140), Entwurf(140),
                         Entwurf(123), Entwurf(123)},
                        2);
    StrGrid->verticalHeader()->setDefaultSectionSize(Entwurf(42));
    StrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    main->addWidget(StrGrid, 1);
    connect(StrGrid, &QTableWidget::cellClicked, this, [this] { StrGridClick(); });

    UndoCount = UndoStack.Count();
    // Wide enough for every column, high enough for the chain's rows (at most ten of them), before
    // the form is placed at the mouse.
    int b = StrGrid->verticalScrollBar()->sizeHint().width() + 2 * StrGrid->frameWidth();
    for (int c = 0; c < cGrubeEdSpalten; ++c)
        b += StrGrid->columnWidth(c);
    // Two rows more than the elements, for the header and one spare: a chain of 4 gets 6 rows, one
    // of 25 gets 12 and scrolls.
    const int n = std::min(Lst.CountId(Obj.Id), 10) + 2;
    resize(b, TB->sizeHint().height() + n * StrGrid->verticalHeader()->defaultSectionSize() +
                  2 * StrGrid->frameWidth());
    StdFormCreate();
    TBApply->setToolTip(QStringLiteral("Speichern und schließen"));
    TBExit->setToolTip(QStringLiteral("Schließen ohne zu speichern"));
}

// Compares addresses, not contents: the question is whether the editor works on the global list
// itself.
bool TGrubeEdDlg::istHlLst() const
{
    return &FLst == HlLst.get();
}

void TGrubeEdDlg::FillGrid()
{
    // A move numbers the chains anew; the element the editor was opened on is still one of them.
    FId = FObj.Id;
    FTabelle = FuelleGrubeEdTabelle(FLst, FId);
    StrGrid->clearContents();
    // Never fewer than 2 rows, so that row 1 exists even for an empty chain; FormActivate and the
    // clamp in NeuFuellen rely on it.
    StrGrid->SetRowCount(std::max<int>(2, static_cast<int>(FTabelle.Zeilen.size()) + 1));
    for (int c = 0; c < cGrubeEdSpalten; ++c)
        StrGrid->SetCell(c, 0, Q(FTabelle.Kopf[static_cast<std::size_t>(c)]));
    for (std::size_t r = 0; r < FTabelle.Zeilen.size(); ++r)
        for (int c = 0; c < cGrubeEdSpalten; ++c)
            StrGrid->SetCell(c, static_cast<int>(r) + 1,
                             Q(FTabelle.Zeilen[r].Zellen[static_cast<std::size_t>(c)]));
    StrGrid->setFocus();
}

void TGrubeEdDlg::NeuFuellen()
{
    // Taken before the refill, which may change the row count. In a grid of 4 rows a former row 6
    // becomes 3, and no current row (-1) becomes 1.
    const int r = StrGrid->currentRow();
    FillGrid();
    StrGrid->setCurrentCell(std::clamp(r, 1, StrGrid->RowCount() - 1), 0);
    StrGridClick();
}

void TGrubeEdDlg::FormActivate()
{
    // Setting the pit manager up numbers the auxiliary chains anew: the Id is taken after it.
    if (istHlLst()) GrubenManager.Init(HlLst.get());
    FillGrid();
    setWindowTitle((istHlLst() ? QStringLiteral("Hilfslinien") : QStringLiteral("Baugrube")) +
                   QStringLiteral(" bearbeiten"));
    StrGrid->setCurrentCell(1, 0);
    StrGridClick();
}

void TGrubeEdDlg::StrGridClick()
{
    const int r = StrGrid->currentRow();
    if (r < 1) return;
    // The row gives only the number shown in column 0; the element's index in FLst has to be
    // looked up from it.
    const int i = GrubeEdIndexZuNr(FTabelle, StrGrid->Cell(0, r).toStdString());
    // The repaint comes first, because it wipes the previous highlight and would wipe the new one
    // too.
    FensterRefresh();
    TPlCanvas* Can = Scene().Fenster.Canvas;
    TGraphicObj* o = FLst.Get(i);
    if (Can != nullptr && KooSys != nullptr && o != nullptr) o->DrawHighlighted(*Can);
}

void TGrubeEdDlg::TBDelClick()
{
    if (YesNoMsg(QStringLiteral("Grube löschen?")) != mrYes) return;
    if (!LoescheGrubeKette(FLst, FId)) return;
    // Emptied by hand instead of through NeuFuellen, which would read the Id from FObj, an element
    // of the chain just deleted.
    FTabelle.Zeilen.clear();
    StrGrid->clearContents();
    StrGrid->SetRowCount(2);
    FChanged = true;
    done(mrOk);
}

void TGrubeEdDlg::TBVerschiebenClick()
{
    TVector3 V(cUndef, cUndef, cUndef);
    MoveGrfSeite = 0;
    std::uint8_t Seite = 0;
    if (!ExecMoveGrfDlg(V, false, Seite)) return;
    // A cancelled dialog or a failed move returns before FChanged is set, so TBApply still counts
    // the chain as unchanged.
    if (!VerschiebeGrube(Seite == 1, FLst, V, FId)) return;
    FChanged = true;
    NeuFuellen();
}

void TGrubeEdDlg::TBTiefeClick()
{
    double z = cUndef;
    if (!FTabelle.Zeilen.empty()) {
        // The depth offered is the text in column 3 of the first element; if it is not a number, z
        // stays undefined.
        double v = 0;
        if (TryStrToFloat(FTabelle.Zeilen.front().Zellen[3], v)) z = v;
    }
    if (!GetExtWert(z, "Neue Tiefe", cTiefeHelpCtx)) return;
    // Shown and typed in the project's height system, stored as a depth.
    if (!SetzeGrubeKetteTiefe(FLst, FId, Prj.FilterNN(z))) return;
    FChanged = true;
    NeuFuellen();
}

void TGrubeEdDlg::TBDarstellungClick()
{
    // The dialog starts from the element the editor was opened on, but the choice is then applied
    // to the whole chain.
    TColor Farbe = FObj.Farbe;
    std::int32_t Stift = FObj.Stift;
    // A cancelled dialog changes nothing and leaves the graphic unchanged.
    if (!ExecDarstDlg(istHlLst() ? "HlLst" : "GrLst", Farbe, Stift)) return;
    if (!SetzeGrubeKetteDarstellung(FLst, FId, Farbe, Stift)) return;
    FChanged = true;
    // Only the plan is drawn again; the table's contents stay as they are.
    StrGridClick();
}

void TGrubeEdDlg::TBClick(QAction* Sender)
{
    if (Sender == TBApply)
        // Nothing changed: the caller has nothing to rebuild.
        done(FChanged ? mrOk : mrCancel);
    else if (Sender == TBDel)
        TBDelClick();
    else if (Sender == TBVerschieben)
        TBVerschiebenClick();
    else if (Sender == TBTiefe)
        TBTiefeClick();
    else if (Sender == TBDarstellung)
        TBDarstellungClick();
    else
        TDnDialog::TBClick(Sender);
}

void TGrubeEdDlg::done(int r)
{
    // FormActivate pointed the pit manager at the auxiliary lines; it is set back to the pit lines
    // here, so that this happens on cancelling too.
    if (istHlLst()) GrubenManager.Init(GrLst.get());
    // Removes the highlight of the current row from the plan.
    FensterRefresh();
    TDnDialog::done(r);
}

bool ExecGrubeEdDlg(TLineLst& Lst, TCurveObj& Obj)
{
    TGrubeEdDlg dlg(Lst, Obj);
    return ExecModal(dlg) == mrOk;
}

bool ExecGrubeEdDlg(TGrfDlg&, TLineLst& Lst, TGraphicObj* Linie)
{
    // A null Linie or an object of another kind yields null, and the function returns false
    // without opening a dialog.
    auto* c = dynamic_cast<TCurveObj*>(Linie);
    return c != nullptr && ExecGrubeEdDlg(Lst, *c);
}
