/*
 * Two dialogs share one way of handing over records: each works on its own copy, and the caller's
 * record changes only after a confirm that brought a difference. The catalogue opens the entry
 * editor to create or change entries, and the editor in its text mode opens the catalogue to pick
 * a description and short name. Grid row r shows FkArr[r - 1], because row 0 holds the headings,
 * and the handlers convert between the two. Handlers that change the list set FEditMode and redraw
 * with ZeigeListe; the apply button writes the list only while that flag is set.
 */
#include "hgSelKDlg.h"
#include "hgSelPDlg.h"

#include "dnEdit.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------------
// Soil entry editor
// ---------------------------------------------------------------------------------------------

TEdBodenDlg::TEdBodenDlg(const TBodenRec& Rec, bool UseEE, TSelKResult Art, QWidget* parent)
    : TDnDialog(parent), FBRec(Rec), DlgArt(Art), FUseEE(UseEE)
{
    setObjectName(QStringLiteral("EdBodenDlg"));
    setWindowTitle(QStringLiteral("Bodenbeschreibung "));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBDelAll = AddTBButton("TBDelAll", 19, QStringLiteral("Alles löschen"));
    TBHilfe = AddTBHelp("TBHilfe", cEdBodenHelpCtx);

    auto* form = new QFormLayout;
    form->setContentsMargins(12, 8, 12, 12);
    BeschrFld = OhneStrichFeld(this, "BeschrFld");
    BeschrFld->setMinimumWidth(300);
    TBSelBoden = new QToolButton(this);
    TBSelBoden->setObjectName(QStringLiteral("TBSelBoden"));
    TBSelBoden->setToolTip(QStringLiteral("Nachschlageliste öffnen"));
    if (ResDlg) TBSelBoden->setIcon(ResDlg->myImageLst->Icon(28));
    connect(TBSelBoden, &QToolButton::clicked, this, &TEdBodenDlg::TBSelBodenClick);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(BeschrFld, 1);
    zeile->addWidget(TBSelBoden);
    auto* bl = new QLabel(QStringLiteral("&Bodenart"), this);
    bl->setBuddy(BeschrFld);
    form->addRow(bl, zeile);
    KrzlFld = OhneStrichFeld(this, "KrzlFld");
    auto* kl = new QLabel(QStringLiteral("&Kürzel"), this);
    kl->setBuddy(KrzlFld);
    form->addRow(kl, KrzlFld);
    KFld = new TOvcSimpleField(this);
    KFld->setObjectName(QStringLiteral("KFld"));
    auto* wl = new QLabel(QStringLiteral("k-&Wert"), this);
    wl->setBuddy(KFld);
    form->addRow(wl, KFld);
    main->addLayout(form);

    // The whole entry needs a description and a k above 0; texts alone may be anything.
    const bool alles = DlgArt == kselAlles;
    // The getters and setters go through this->FBRec, so code may replace the record's contents
    // and then call Felder.Laden to refresh the fields. Input passes through OhneStrich before it
    // reaches the record.
    Felder
        .Text(
            BeschrFld, [this] { return FBRec.Beschr.str(); },
            [this](const std::string& t) { FBRec.Beschr = OhneStrich(t); })
        .Laenge(40)
        .Pflicht(alles);
    Felder
        .Text(
            KrzlFld, [this] { return FBRec.KrzBez.str(); },
            [this](const std::string& t) { FBRec.KrzBez = OhneStrich(t); })
        .Laenge(10);
    // Outside the whole-entry mode the rule passes at once, so a layer without a usable k can
    // still have its texts edited. In that mode EdBodenGueltig judges the complete record.
    Felder.Zahl(KFld, FBRec.DinK)
        .Exp(FUseEE)
        .Stellen(8)
        .Bereich(0, 1)
        .Laenge(12)
        .Pflicht(alles)
        .Regel([this, alles] { return !alles || EdBodenGueltig(FBRec, kselAlles); });

    StdFormCreate();
}

// Sets the fields up for the mode: a whole entry has an editable k and no lookup, while in text
// mode k is shown but locked.
void TEdBodenDlg::FormActivate()
{
    if (DlgArt == kselAlles) {
        TBDelAll->setVisible(false);
        TBSelBoden->setVisible(false);
        KFld->setEnabled(true);
        KFld->SetTabStop(true);
        setWindowTitle(QStringLiteral("Standard k-Werte"));
        // The help button then opens the topic of the whole entry.
        TBHilfe->disconnect();
        // A Qt signal calls every connected slot, so the old connections have to go first. This
        // also keeps repeated activations from piling up help calls.
        connect(TBHilfe, &QAction::triggered, this, [] { ZeigeHilfe(cEdBodenAllesHelpCtx); });
    }
    else {
        KFld->setEnabled(false);
        KFld->SetTabStop(false);
    }
    BeschrFld->setFocus();
}

// Stores the typed text first, because Laden at the end would otherwise overwrite it with the
// older record. The catalogue is searched by short name and fills a copy; only the two texts are
// taken from it, so the k of this record stays as it was.
void TEdBodenDlg::TBSelBodenClick()
{
    Felder.Speichern();
    TBodenRec r = FBRec;
    if (!SelectBoden(r, FUseEE, true)) return;
    FBRec.Beschr = r.Beschr;
    FBRec.KrzBez = r.KrzBez;
    Felder.Laden();
}

void TEdBodenDlg::TBClick(QAction* Sender)
{
    if (Sender == TBDelAll) {
        FBRec.Init();
        Felder.Laden();
        return;
    }
    TDnDialog::TBClick(Sender);
}

// An OK without a change counts like a cancel. For the catalogue this means that confirming an
// untouched new record adds no entry and does not set FEditMode.
bool ExecEdBodenDlg(TBodenRec& Rec, bool UseEE, TSelKResult DlgArt)
{
    TEdBodenDlg d(Rec, UseEE, DlgArt);
    if (ExecModal(d) != mrOk) return false;
    if (!MemUngleich(d.FBRec, Rec)) return false;
    Rec = d.FBRec;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Catalogue
// ---------------------------------------------------------------------------------------------

TSelKDlg::TSelKDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("SelKDlg"));
    setWindowTitle(QStringLiteral("k-Werte und Bodenarten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBEdit = AddTBButton("TBEdit", 11, QStringLiteral("Bearbeiten"));
    TBNeu = AddTBButton("TBNeu", 7, QStringLiteral("Neu"));
    TBDel = AddTBButton("TBDel", 18, QStringLiteral("Löschen"));
    TBHilfe = AddTBHelp("TBHilfe", cSelKHelpCtx);

    StrGrid = NeueListe(this, {380, 159, 140, 114}, 2);
    StrGrid->SetCell(0, 0, QStringLiteral("Bezeichnung"));
    StrGrid->SetCell(1, 0, QStringLiteral("Kürzel"));
    StrGrid->SetCell(2, 0, QStringLiteral("k-Wert"));
    // In a Qt scroll area the mouse events arrive at the viewport, which is the object eventFilter
    // tests for.
    StrGrid->viewport()->installEventFilter(this);
    StrGrid->installEventFilter(this);
    connect(StrGrid, &QTableWidget::cellClicked, this, [this] { StrGridClick(); });
    // Covers moves with the keyboard too, which cellClicked does not report.
    connect(StrGrid, &QTableWidget::currentCellChanged, this, [this] { StrGridClick(); });
    main->addWidget(StrGrid, 1);
    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({0});
    main->addWidget(StBar);

    StdFormCreate();
    StrGrid->verticalHeader()->setDefaultSectionSize(42);
    // The column widths add up to 793; with a frame of 1 the result is 793 + 2 + 20 = 815. Minimum
    // and maximum are both set to it, so only the height can be changed.
    const int w = 380 + 159 + 140 + 114 + 2 * StrGrid->frameWidth() + 20;
    setMinimumWidth(w);
    setMaximumWidth(w);
    resize(w, 420);
    LeseKWerte();
    ZeigeListe();
}

// Appends to FkArr without clearing it, so a second call would double the entries. The leading ::
// is needed to reach the free function, which this method hides.
void TSelKDlg::LeseKWerte()
{
    TkArr neu;
    ::LeseKWerte(neu);
    FkArr.insert(FkArr.end(), neu.begin(), neu.end());
}

// Qt reports -1 when no cell is current; this becomes 0, and callers that subtract 1 then get -1
// and reject it.
int TSelKDlg::Zeile() const
{
    return std::max(0, StrGrid->currentRow());
}

// Rebuilds the grid from FkArr and keeps the selected row number where it still exists. An empty
// list keeps one blank row, so the clamp below has a valid range.
void TSelKDlg::ZeigeListe()
{
    const int alt = StrGrid->currentRow();
    // Without the block the status bar would be updated from a half-filled grid; the call of
    // StrGridClick at the end makes up for the suppressed signals.
    const QSignalBlocker block(StrGrid);
    StrGrid->SetRowCount(1 + std::max<int>(1, static_cast<int>(FkArr.size())));
    // When the last entry has gone, the loop below does not run and row 1 would still show it.
    for (int c = 0; c < 4; ++c)
        StrGrid->SetCell(c, 1, QString());
    for (std::size_t i = 0; i < FkArr.size(); ++i) {
        const auto z = KWertZellen(FkArr[i]);
        for (int c = 0; c < 4; ++c)
            StrGrid->SetCell(c, static_cast<int>(i) + 1, Q(z[static_cast<std::size_t>(c)]));
    }
    // Example: with row 3 of three entries deleted, three rows remain including the heading, and
    // the selection moves to row 2.
    StrGrid->setCurrentCell(std::clamp(alt, 1, StrGrid->RowCount() - 1), 0);
    StrGrid->viewport()->update();
    StrGridClick();
}

void TSelKDlg::StrGridClick()
{
    StBar->SetPanelText(0, Q(SelKStatusText(Zeile(), static_cast<int>(FkArr.size()))));
}

void TSelKDlg::TBClick(QAction* Sender)
{
    if (Sender == TBApply) {
        // In selection mode an unchanged list is not written; maintenance mode starts with the
        // flag set and so writes on every confirm.
        if (FEditMode) SchreibeKWerte(FkArr);
        done(mrOk);
    }
    else if (Sender == TBNeu)
        TBNeuClick();
    else if (Sender == TBEdit)
        TBEditClick();
    else if (Sender == TBDel)
        TBDelClick();
    else
        TDnDialog::TBClick(Sender);
}

void TSelKDlg::TBNeuClick()
{
    TBodenRec r;
    r.Init();
    if (!ExecEdBodenDlg(r, true, kselAlles)) return;
    FEditMode = true;
    if (FkArr.empty())
        FkArr.push_back(r);
    else {
        // The grid row counts from 1, so used as an index it points behind the selected entry.
        // With row 2 of three selected, the new entry gets index 2 and appears in row 3. The upper
        // limit, the list size, is still a valid insert position.
        const int i = std::clamp(Zeile(), 0, static_cast<int>(FkArr.size()));
        FkArr.insert(FkArr.begin() + i, r);
        StrGrid->setCurrentCell(i + 1, 0);
    }
    ZeigeListe();
}

// On an empty list editing means creating the first entry. Otherwise a copy is edited, and the
// list is touched only when the editor reports a change.
void TSelKDlg::TBEditClick()
{
    if (FkArr.empty()) {
        TBNeuClick();
        return;
    }
    const int i = Zeile() - 1;
    if (i < 0 || i >= static_cast<int>(FkArr.size())) return;
    TBodenRec r = FkArr[static_cast<std::size_t>(i)];
    if (!ExecEdBodenDlg(r, true, kselAlles)) return;
    FkArr[static_cast<std::size_t>(i)] = r;
    FEditMode = true;
    ZeigeListe();
}

void TSelKDlg::TBDelClick()
{
    if (FkArr.empty()) return;
    const int i = Zeile() - 1;
    if (i < 0 || i >= static_cast<int>(FkArr.size())) return;
    if (YesNoMsg(QStringLiteral("Aktuellen Eintrag löschen?")) != mrYes) return;
    FkArr.erase(FkArr.begin() + i);
    FEditMode = true;
    // The row number is kept, so the entry that followed the deleted one is selected next, if
    // there was one.
    ZeigeListe();
}

// Picks the entry in selection mode and edits it in maintenance mode. Once the list has been
// changed in selection mode the flag is set, and a double click edits from then on.
void TSelKDlg::StrGridDblClick()
{
    if (!FEditMode) {
        done(mrOk);
        return;
    }
    if (Zeile() < 1) return;
    TBEditClick();
}

void TSelKDlg::StrGridDragDrop(int Ziel)
{
    // Heading rows and a drop on the source row are ignored; the next test rejects the blank row
    // of an empty list.
    if (Ziel < 1 || FSourceRow < 1 || Ziel == FSourceRow) return;
    if (Ziel > static_cast<int>(FkArr.size()) || FSourceRow > static_cast<int>(FkArr.size())) return;
    GridMoveRow(StrGrid, FSourceRow, Ziel);
    // Rows become indices here: dragging row 4 to row 2 exchanges entries 3 and 1. ZeigeListe then
    // refills the grid from the list, so the list decides what is shown.
    Tausche(FkArr, FSourceRow - 1, Ziel - 1);
    FEditMode = true;
    StrGrid->setCurrentCell(Ziel, 0);
    ZeigeListe();
}

bool TSelKDlg::eventFilter(QObject* o, QEvent* e)
{
    if (o == StrGrid->viewport()) {
        // Dragging sees each viewport event first, and an event it consumes goes no further. The
        // callback has to store the source row before the drop handler reads it.
        if (FZiehen.Ereignis(StrGrid, e, [this](int Quelle, int Ziel) {
                FSourceRow = Quelle;
                StrGridDragDrop(Ziel);
            }))
            return true;
        if (e->type() == QEvent::MouseButtonDblClick) {
            StrGridDblClick();
            // The double click may have closed the dialog, and then nothing more may be sent to
            // the grid.
            if (isVisible() && StrGrid->rect().contains(StrGrid->mapFromGlobal(QCursor::pos())))
                SimulateRightClick();
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

bool ExecSelKDlg(TBodenRec& BRec, bool Verwalten, bool NachKrzBez)
{
    TSelKDlg d;
    if (Verwalten) {
        d.FEditMode = true;
        d.StrGrid->setFocus();
    }
    else {
        d.FEditMode = false;
        // The index found is one below its grid row. Without a match the row set by ZeigeListe
        // stays selected.
        const int i = SucheEintrag(d.FkArr, BRec, NachKrzBez);
        if (i >= 0) d.StrGrid->setCurrentCell(i + 1, 0);
    }
    if (ExecModal(d) != mrOk) return false;
    const int r = d.Zeile() - 1;
    // Also covers an empty catalogue, where the blank row gives index 0 with no entry behind it.
    if (r < 0 || r >= static_cast<int>(d.FkArr.size())) return false;
    const TBodenRec& e = d.FkArr[static_cast<std::size_t>(r)];
    if (!BodenUngleich(e, BRec)) return false;
    BRec = e;
    return true;
}

bool SelectBoden(TBodenRec& BRec, bool UseEE, bool NachKrzBez)
{
    (void)UseEE;
    return ExecSelKDlg(BRec, false, NachKrzBez);
}

// The picked entry is dropped with the local record. The result tells only whether the confirmed
// entry differs from an empty one; a false does not mean that the list was left unwritten.
bool ExecSelKDlgVerwalten()
{
    TBodenRec r;
    r.Init();
    return ExecSelKDlg(r, true, false);
}
