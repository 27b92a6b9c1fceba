/*
 * Runs two modal dialogs on addresses: the list of the book and the editor of one entry.
 * TSelAdrDlg reads the book into its own FAdrLst when it is created; adding, editing, deleting and
 * exchanging change that list, and ZeigeListe then redraws the grid from it. Grid row r shows
 * entry r - 1, because row 0 holds the headings. Only TBClick on TBApply in maintenance writes the
 * list back. ExecSelAdrDlg sets FVerwalten between creating the dialog and running it, and copies
 * the selected entry to the caller afterwards.
 */
#include "dnAdrDlg.h"

#include "plQStr.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// ---------------------------------------------------------------------------------------------
// The address editor
// ---------------------------------------------------------------------------------------------

TEdAdrDlg::TEdAdrDlg(const TAdrRec& Adr, QWidget* parent) : TDnDialog(parent), FAdresse(Adr)
{
    setObjectName(QStringLiteral("EdAdrDlg"));
    setWindowTitle(QStringLiteral("Adresse"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cEdAdrHelpCtx);

    auto* form = new QGridLayout;
    form->setContentsMargins(12, 8, 12, 12);
    int row = 0;
    // Adds one form row and moves the row counter on, so the order of the calls is the order on
    // screen. Without b the field spans both field columns. The buddy makes the letter marked with
    // & in the caption jump to field a.
    auto zeile = [&](const QString& label, QLineEdit* a, QLineEdit* b) {
        auto* l = new QLabel(label, this);
        l->setBuddy(a);
        form->addWidget(l, row, 0);
        form->addWidget(a, row, 1, 1, b ? 1 : 2);
        if (b) form->addWidget(b, row, 2);
        ++row;
    };
    Name1Fld = OhneStrichFeld(this, "Name1Fld");
    Name1Fld->setMinimumWidth(320);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(2, 1);
    Name2Fld = OhneStrichFeld(this, "Name2Fld");
    StrFld = OhneStrichFeld(this, "StrFld");
    OrtFld = OhneStrichFeld(this, "OrtFld");
    TelFld = OhneStrichFeld(this, "TelFld");
    FaxFld = OhneStrichFeld(this, "FaxFld");
    zeile(QStringLiteral("&Firma"), Name1Fld, nullptr);
    zeile(QString(), Name2Fld, nullptr);
    zeile(QStringLiteral("&Straße"), StrFld, nullptr);
    zeile(QStringLiteral("&Plz. / Ort"), OrtFld, nullptr);
    zeile(QStringLiteral("&Tel. / Fax"), TelFld, FaxFld);
    main->addLayout(form);

    // An empty first line refuses OK with the standard message of incomplete input.
    Felder.Text(Name1Fld, FAdresse.Name1).Laenge(60).Pflicht();
    // The fields are tied to FAdresse, the dialog's own copy, which ExecEdAdrDlg compares and
    // hands back; the caller's record is not touched while the dialog is open.
    Felder.Text(Name2Fld, FAdresse.Name2).Laenge(60);
    Felder.Text(StrFld, FAdresse.Strasse).Laenge(60);
    Felder.Text(OrtFld, FAdresse.Ort).Laenge(60);
    Felder.Text(TelFld, FAdresse.Telefon).Laenge(30);
    Felder.Text(FaxFld, FAdresse.Telefax).Laenge(30);
    StdFormCreate(TGroesse::Fest);
    // The captions measured in the dialog font, so that the widest one shows whole.
    for (QLabel* l : findChildren<QLabel*>())
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(l->text()).remove(QLatin1Char('&'))) +
                           4);
}

void TEdAdrDlg::FormActivate()
{
    Name1Fld->setFocus();
}

bool ExecEdAdrDlg(TAdrRec& Adr)
{
    TEdAdrDlg d(Adr);
    // Adr is still the old record here, so OK without a change counts as no edit and returns
    // false, just like cancelling.
    if (ExecModal(d) != mrOk || !d.FAdresse.UnterschiedZu(Adr, true)) return false;
    Adr = d.FAdresse;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The address book
// ---------------------------------------------------------------------------------------------

TSelAdrDlg::TSelAdrDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("SelAdrDlg"));
    setWindowTitle(QStringLiteral("Adressen"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBEdit = AddTBButton("TBEdit", 11, QStringLiteral("Bearbeiten"));
    TBNeu = AddTBButton("TBNeu", 7, QStringLiteral("Neu"));
    TBDel = AddTBButton("TBDel", 18, QStringLiteral("Löschen"));
    TBHilfe = AddTBHelp("TBHilfe", cSelAdrHelpCtx);

    StrGrid = NeueListe(this, {260, 200}, 2);
    // The bar is shown even for a short list, because the fixed window width below includes it.
    StrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A table receives its mouse events in the viewport, so a filter on StrGrid itself would miss
    // them.
    StrGrid->viewport()->installEventFilter(this);
    connect(StrGrid, &QTableWidget::currentCellChanged, this, [this] { ZeigeStatus(); });
    main->addWidget(StrGrid, 1);

    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({200});
    main->addWidget(StBar);

    StdFormCreate();
    StrGrid->verticalHeader()->setDefaultSectionSize(StrGrid->fontMetrics().height() + 12);
    // Both columns (260 + 200), the scroll bar, the frame on both sides and 4 pixels to spare; a
    // changed column width in NeueListe must be changed here too.
    resize(260 + 200 + StrGrid->verticalScrollBar()->sizeHint().width() + 2 * StrGrid->frameWidth() + 4, 360);
    FWidth = width();
    StrGrid->SetCell(0, 0, QStringLiteral("Firma"));
    StrGrid->SetCell(1, 0, QStringLiteral("Ort"));
    LeseAdressen(FAdrLst);
    ZeigeListe();
}

void TSelAdrDlg::FormActivate()
{
    // The width stays as created; the height follows the user.
    setMinimumWidth(FWidth);
    // Equal minimum and maximum lock the width, while the height stays free.
    setMaximumWidth(FWidth);
}

int TSelAdrDlg::Eintrag() const
{
    // Row 3 is entry 2. With no row selected (-1) the index is -2, and the blank row of an empty
    // book gives 0 with size 0; both end as -1.
    const int i = StrGrid->currentRow() - 1;
    return i >= 0 && i < static_cast<int>(FAdrLst.size()) ? i : -1;
}

void TSelAdrDlg::ZeigeListe()
{
    // Remembered before the row count changes, since shrinking the grid can move the selection.
    const int row = StrGrid->currentRow();
    // Blanks the old cells first, so that the one row kept for an empty book does not go on
    // showing a deleted entry.
    for (int r = 1; r < StrGrid->RowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            StrGrid->SetCell(c, r, QString());
    // Headings plus entries, but at least 2: an empty book gives 2 rows, five entries give 6.
    StrGrid->SetRowCount(std::max(2, static_cast<int>(FAdrLst.size()) + 1));
    for (std::size_t i = 0; i < FAdrLst.size(); ++i) {
        StrGrid->SetCell(0, static_cast<int>(i) + 1, Q(FAdrLst[i].Name1));
        StrGrid->SetCell(1, static_cast<int>(i) + 1, Q(FAdrLst[i].Ort));
    }
    // Keeps the selected row where possible. After deleting the last of three entries, row 3 is
    // clamped to row 2; no selection (-1) becomes row 1.
    StrGrid->setCurrentCell(std::clamp(row, 1, StrGrid->RowCount() - 1), 0);
    // Called directly because the grid sends no signal when the current cell stays the same,
    // although the number of entries may have changed.
    ZeigeStatus();
}

void TSelAdrDlg::ZeigeStatus()
{
    StBar->SetPanelText(0, QStringLiteral("Zeile: %1 | %2").arg(StrGrid->currentRow()).arg(FAdrLst.size()));
}

void TSelAdrDlg::Tausche(int A, int B)
{
    std::swap(FAdrLst[static_cast<std::size_t>(A)], FAdrLst[static_cast<std::size_t>(B)]);
}

// Index is set only on a match. With several entries of the same name the first one wins.
bool TSelAdrDlg::SucheAdresse(const TAdrRec& Adr, int& Index) const
{
    for (std::size_t i = 0; i < FAdrLst.size(); ++i)
        if (FAdrLst[i].Name1 == Adr.Name1) {
            Index = static_cast<int>(i);
            return true;
        }
    return false;
}

void TSelAdrDlg::TBClick(QAction* Sender)
{
    if (Sender == TBApply) {
        // Without FVerwalten the list is not written; the dialog then only delivers the selected
        // entry.
        if (FVerwalten) SchreibeAdressen(FAdrLst);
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

void TSelAdrDlg::TBNeuClick()
{
    TAdrRec a;
    a.Init();
    if (!ExecEdAdrDlg(a)) return;
    int neu = 0;
    // Inserts behind the selected entry: with row 2 (entry 1) selected, the new one becomes entry
    // 2 in row 3. An empty book starts at 0; without a selection the new entry goes behind the
    // first.
    if (!FAdrLst.empty()) neu = std::max(Eintrag(), 0) + 1;
    FAdrLst.insert(FAdrLst.begin() + neu, a);
    StrGrid->setCurrentCell(neu + 1, 0);
    ZeigeListe();
    // Needed a second time: for an entry added at the end, row neu + 1 did not exist until
    // ZeigeListe enlarged the grid.
    StrGrid->setCurrentCell(neu + 1, 0);
}

void TSelAdrDlg::TBEditClick()
{
    const int i = Eintrag();
    // In an empty book editing means adding the first entry; in a filled one without a selection
    // nothing happens.
    if (FAdrLst.empty() || i < 0) {
        if (FAdrLst.empty()) TBNeuClick();
        return;
    }
    // The editor gets the list element by reference and changes it in place, so only the grid has
    // to follow.
    if (ExecEdAdrDlg(FAdrLst[static_cast<std::size_t>(i)])) ZeigeListe();
}

void TSelAdrDlg::TBDelClick()
{
    const int i = Eintrag();
    if (FAdrLst.empty() || i < 0) return;
    if (YesNoMsg(QStringLiteral("Aktuellen Eintrag löschen?")) != mrYes) return;
    // The row number stays, so the entry after the deleted one becomes the selected one;
    // ZeigeListe handles the end of the list.
    FAdrLst.erase(FAdrLst.begin() + i);
    ZeigeListe();
}

void TSelAdrDlg::Ablegen(int Ziel)
{
    const int n = static_cast<int>(FAdrLst.size());
    // Both rows must hold an entry, which rules out the heading and the blank row of an empty
    // book. Dropping a row on itself does nothing.
    if (Ziel < 1 || FSourceRow < 1 || Ziel == FSourceRow || Ziel > n || FSourceRow > n) return;
    // An exchange, not a move: dragging row 1 onto row 4 swaps entries 0 and 3 and leaves rows 2
    // and 3 alone.
    Tausche(FSourceRow - 1, Ziel - 1);
    // Set before the redraw, which keeps the current row, so the selection follows the dragged
    // entry.
    StrGrid->setCurrentCell(Ziel, 0);
    ZeigeListe();
}

bool TSelAdrDlg::eventFilter(QObject* o, QEvent* e)
{
    if (o == StrGrid->viewport()) {
        // Dragging gets each viewport event first; what it consumes never reaches the double-click
        // below.
        if (FZiehen.Ereignis(StrGrid, e, [this](int Quelle, int Ziel) {
                FSourceRow = Quelle;
                Ablegen(Ziel);
            }))
            return true;
        if (e->type() == QEvent::MouseButtonDblClick) {
            int col = 0, row = -1;
            const auto* m = static_cast<QMouseEvent*>(e);
            // A double-click on the headings or outside the cells is swallowed, so it neither
            // confirms nor edits.
            if (!StrGrid->MouseToCell(m->position().toPoint(), col, row) || row < 1) return true;
            // When choosing, a double-click on a row confirms it at once; in maintenance it opens
            // the editor.
            if (!FVerwalten) {
                done(mrOk);
                return true;
            }
            TBEditClick();
            if (isVisible() && StrGrid->rect().contains(StrGrid->mapFromGlobal(QCursor::pos())))
                SimulateRightClick();
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

bool ExecSelAdrDlg(TAdrRec& Adr, bool Verwalten)
{
    TSelAdrDlg d;
    d.FVerwalten = Verwalten;
    int i = -1;
    // Selects the entry with the caller's company name. Without a match the selection made by the
    // constructor is cleared, so that confirming without choosing a row returns no entry.
    if (d.SucheAdresse(Adr, i))
        d.StrGrid->setCurrentCell(i + 1, 0);
    else
        d.StrGrid->setCurrentCell(-1, -1);
    if (Verwalten) d.StrGrid->setFocus();
    if (ExecModal(d) != mrOk) return false;
    // In maintenance the book has already been written at this point, so false here means only
    // that Adr stays unchanged, not that nothing was saved.
    const int e = d.Eintrag();
    if (d.FAdrLst.empty() || e < 0) return false;
    // A reference into the list of d, valid because the copy to Adr is made before d goes out of
    // scope.
    const TAdrRec& a = d.FAdrLst[static_cast<std::size_t>(e)];
    if (!a.UnterschiedZu(Adr, Verwalten)) return false;
    Adr = a;
    return true;
}

bool SelAdresse(TAdrRec& Adr, bool Verwalten)
{
    return ExecSelAdrDlg(Adr, Verwalten);
}

// Starts from an initialised record that is dropped afterwards. The result tells whether the row
// selected at the end differs from it, not whether the book was changed.
bool VerwalteAdressen()
{
    TAdrRec a;
    a.Init();
    return ExecSelAdrDlg(a, true);
}
