/*
 * Lets the user keep a list of wells and slots in the settings and pick an entry from it.
 * SelectBrTyp shows the entries read from CfgIni; a button there opens the list dialog, which
 * opens the entry dialog for a new or an existing row. Each dialog works on its own copy, and the
 * Exec functions pass it on after OK, so a cancelled list leaves CfgIni as it was. Once the list
 * was confirmed, the choosing dialog reads the entries again.
 */
#include "dnBrDlg.h"

#include "cmString.h"
#include "dnIniFile.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Laenge(double x, int d)
{
    return istBad(x) ? QString() : Q(FloatToStrFix(x, d, false));
}

QTableWidget* NeuesGrid(QWidget* parent, const QStringList& kopf)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(QStringLiteral("Grid"));
    g->setColumnCount(static_cast<int>(kopf.size()));
    g->setHorizontalHeaderLabels(kopf);
    g->verticalHeader()->hide();
    // No editing in the cells, since both list dialogs give the double click a meaning of their
    // own.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setMinimumSize(520, 200);
    return g;
}

bool GleichTolUndef(double a, double b)
{
    // Two undefined sizes are equal, a defined and an undefined one are not. Without this a
    // missing size would enter the subtraction below, where 0.3 and 0.3004 count as equal and 0.3
    // and 0.302 do not.
    if (istBad(a) || istBad(b)) return istBad(a) && istBad(b);
    return std::fabs(a - b) < 0.001;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// One entry

TEdBrDlg::TEdBrDlg(const TBrRec& Br, QWidget* parent) : TDnDialog(parent), FBr(Br)
{
    setObjectName(QStringLiteral("EdBrDlg"));
    setWindowTitle(QStringLiteral("Brunnendaten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 10);
    BrTCB = new QComboBox(this);
    BrTCB->setObjectName(QStringLiteral("BrTCB"));
    // The types must be added in the order 1 to 4, because FormActivate selects type t by the
    // index t - 1.
    for (int t = 1; t <= 4; ++t)
        BrTCB->addItem(Q(BrTNameOf(t)), t);
    g->addWidget(new QLabel(QStringLiteral("Typ"), this), 0, 0);
    g->addWidget(BrTCB, 0, 1, 1, 2);
    // Hands the labels back through lab and einh, so that BrTCBChange can switch them together
    // with their field. The unit of the first field is not kept, as that field stays enabled for
    // all types.
    auto feld = [&](int row, const char* name, const char* text, const char* mask, QLabel*& lab,
                    QLabel** einh) {
        lab = new QLabel(QString::fromUtf8(text), this);
        auto* f = new TOvcPictureField(this);
        f->setObjectName(QLatin1String(name));
        f->SetPictureMask(QLatin1String(mask));
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lab->setBuddy(f);
        auto* e = new QLabel(QStringLiteral("m"), this);
        if (einh) *einh = e;
        g->addWidget(lab, row, 0);
        g->addWidget(f, row, 1);
        g->addWidget(e, row, 2);
        return f;
    };
    DAFld = feld(1, "DAFld", "Brunnendurchmesser", "##.###", DALab, nullptr);
    DIFld = feld(2, "DIFld", "Innendurchmesser", "##.###", DILab, &DIEinh);
    FilLenFld = feld(3, "FilLenFld", "Filterlänge", "##.##", FilLenLab, &FilLenEinh);
    TxtFld = new QLineEdit(this);
    TxtFld->setObjectName(QStringLiteral("TxtFld"));
    TxtFld->setMaxLength(60);
    g->addWidget(new QLabel(QStringLiteral("Beschreibung"), this), 4, 0);
    g->addWidget(TxtFld, 4, 1, 1, 2);
    main->addLayout(g);
    // Connected after the fields were made: adding the first item already changes the index of the
    // box, and BrTCBChange would then use pointers that are not set yet.
    connect(BrTCB, &QComboBox::currentIndexChanged, this, [this] { BrTCBChange(); });
    connect(FilLenFld, &TOvcBaseEntryField::Exited, this, [this] {
        if (FilLenFld->Modified() && !FilLenFld->Uninitialized() && FilLenFld->AsExtended() == 0)
            FilLenFld->SetValueAndState(0, true);
    });
    // With cUndef as default, emptying a field removes the size; without it the record's old value
    // would stay. Pflicht is not set because which sizes are needed depends on the type;
    // PruefeEingaben decides that.
    Felder.Zahl(DAFld, FBr.DA).Vorgabe(cUndef);
    Felder.Zahl(DIFld, FBr.DI).Vorgabe(cUndef);
    Felder.Zahl(FilLenFld, FBr.FilLen).Vorgabe(cUndef);
    StdFormCreate(TGroesse::Fest);
}

int TEdBrDlg::GewaehlterTyp() const
{
    return BrTCB->currentIndex() < 0 ? cAlleBrTypen : BrTCB->currentData().toInt();
}

void TEdBrDlg::FormActivate()
{
    // The description has no row in Felder, so it is shown here and read back in PruefeEingaben.
    TxtFld->setText(Q(FBr.Txt.str()));
    // A record with both a diameter and a text counts as an existing entry, and its type can then
    // no longer be changed.
    FEditRec = notBad(FBr.DA) && !FBr.Txt.empty();
    BrTCB->setEnabled(!FEditRec);
    if (FBr.Typ >= 1 && FBr.Typ <= 4)
        BrTCB->setCurrentIndex(FBr.Typ - 1);
    else
        BrTCB->setCurrentIndex(-1);
    // Called directly because setCurrentIndex sends no signal when the index stays the same. That
    // happens for type 1, as filling the box has already selected index 0.
    BrTCBChange();
}

void TEdBrDlg::BrTCBChange()
{
    const int t = GewaehlterTyp();
    setWindowTitle(t == 4 ? QStringLiteral("Schlitzdaten") : QStringLiteral("Brunnendaten"));
    DALab->setText(t == 4 ? QStringLiteral("Schlitzbreite") : QStringLiteral("Brunnendurchmesser"));
    // A slot (type 4) has a width and no inner diameter; the filter length belongs to type 3
    // alone. Label, field and unit change together.
    for (QWidget* w :
         {static_cast<QWidget*>(DILab), static_cast<QWidget*>(DIFld), static_cast<QWidget*>(DIEinh)})
        w->setEnabled(t != 4);
    for (QWidget* w : {static_cast<QWidget*>(FilLenLab), static_cast<QWidget*>(FilLenFld),
                       static_cast<QWidget*>(FilLenEinh)})
        w->setEnabled(t == 3);
}

bool TEdBrDlg::PruefeEingaben()
{
    const int t = GewaehlterTyp();
    FBr.Typ = static_cast<std::uint8_t>(t);
    // Runs after the rows were stored. A field disabled by a change of type can still hold a
    // number, which is now in FBr; clearing it here keeps a size that does not apply to the type
    // out of the entry.
    if (t == 4) FBr.DI = cUndef;
    if (t != 3) FBr.FilLen = cUndef;
    const std::string txt = TxtFld->text().toStdString();
    // An entry left without a description takes the name of its type.
    FBr.Txt = txt.empty() && t >= 1 && t <= 4 ? BrTNameOf(t) : txt;
    const bool daOk = notBad(FBr.DA) && std::fabs(FBr.DA) > 0.0001;
    // The inner diameter may equal the outer one: with DA = 0.3, DI = 0.3 passes and DI = 0.35 is
    // refused. For a slot it is not looked at.
    const bool diOk = t == 4 || (notBad(FBr.DI) && std::fabs(FBr.DI) > 0.0001 && FBr.DI <= FBr.DA);
    if (!daOk || t < 1 || t > 4) {
        EingabeFehler(DAFld);
        return false;
    }
    if (!diOk) {
        EingabeFehler(DIFld);
        return false;
    }
    return true;
}

bool ExecEdBrDlg(TBrRec& Br)
{
    TEdBrDlg dlg(Br);
    // Stands before ExecModal because the rows load their values at the first show, which comes
    // after this call.
    dlg.Controller->MarkAsUninitialized(true);
    // OK without a change also returns false, which spares the list a refill.
    if (ExecModal(dlg) != mrOk || !MemUngleich(dlg.FBr, Br)) return false;
    Br = dlg.FBr;
    return true;
}

// ---------------------------------------------------------------------------------------------
// The list

TEdBrLstDlg::TEdBrLstDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("EdBrLstDlg"));
    setWindowTitle(QStringLiteral("Brunnendaten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBNeu = AddTBButton("TBNeu", 5, QStringLiteral("Neu"));
    TBEdit = AddTBButton("TBEdit", 6, QStringLiteral("Bearbeiten"));
    TBDel = AddTBButton("TBDel", 7, QStringLiteral("Löschen"));
    AddTBHelp("TBHilfe", cBrDlgHelpCtx);
    Grid = NeuesGrid(this,
                     {QStringLiteral("Ø Außen"), QStringLiteral("Ø Innen"), QStringLiteral("Beschreibung")});
    // Mouse events of a table arrive at its viewport, so the filter for dragging rows is installed
    // there and not on the grid.
    Grid->viewport()->installEventFilter(this);
    main->addWidget(Grid, 1);
    StatusLab = new QLabel(this);
    StatusLab->setObjectName(QStringLiteral("StatusLab"));
    main->addWidget(StatusLab);
    connect(Grid, &QTableWidget::cellClicked, this, [this] {
        StatusLab->setText(QStringLiteral("Zeile: %1 | %2").arg(Grid->currentRow()).arg(FBrArr.size()));
    });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 1) Bearbeiten();
    });
    // Read for all types, because ExecEdBrLstDlg hands this array as a whole to SchreibeBrListe.
    LeseBrListe(FBrArr, cAlleBrTypen, CfgIni);
    FillGrid();
    StdFormCreate(TGroesse::Fest);
}

void TEdBrLstDlg::FillGrid()
{
    // Row 0 stands for the grid's fixed header row of the catalogue; data rows start at 1.
    const int n = static_cast<int>(FBrArr.size());
    // At least two rows: with an empty list the hidden row 0 and one blank row remain. A double
    // click on the blank row reaches Bearbeiten, which then creates the first entry. Three entries
    // give four rows.
    Grid->setRowCount(std::max(n + 1, 2));
    for (int r = 0; r < Grid->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            Grid->setItem(r, c, new QTableWidgetItem());
    Grid->hideRow(0);
    for (int i = 0; i < n; ++i) {
        const TBrRec& b = FBrArr[static_cast<size_t>(i)];
        Grid->item(i + 1, 0)->setText(Laenge(b.DA, 3));
        Grid->item(i + 1, 1)->setText(Laenge(b.DI, 3));
        Grid->item(i + 1, 2)->setText(Q(b.Txt.str()));
    }
    StatusLab->setText(QStringLiteral("Zeile: %1 | %2").arg(Grid->currentRow()).arg(n));
}

int TEdBrLstDlg::AktEintrag() const
{
    const int r = Grid->currentRow();
    // Grid row 1 is entry 0. Row 0, the blank row of an empty list and "no current row" (-1) all
    // give -1.
    return (r >= 1 && r <= static_cast<int>(FBrArr.size())) ? r - 1 : -1;
}

void TEdBrLstDlg::Neu()
{
    TBrRec b;
    b.Init();
    const int i = AktEintrag();
    // A new entry starts with the type of the selected one, or with the project's type when none
    // is selected.
    b.Typ = i >= 0 ? FBrArr[static_cast<size_t>(i)].Typ : Prj.Opt.BrT;
    if (!ExecEdBrDlg(b)) return;
    // After the selected entry; into an empty list as the only entry.
    const auto pos = FBrArr.empty() ? FBrArr.end()
                                    : FBrArr.begin() + std::min<int>(i + 1, static_cast<int>(FBrArr.size()));
    // With three entries and the last one selected (i = 2) the position is 3, the end. With none
    // selected (i = -1) it is 0, the front.
    FBrArr.insert(pos, b);
    FillGrid();
}

void TEdBrLstDlg::Bearbeiten()
{
    const int i = AktEintrag();
    if (FBrArr.empty() || i < 0) {
        // Editing in an empty list means adding its first entry; in a filled list without a
        // selection nothing happens.
        if (FBrArr.empty()) Neu();
        return;
    }
    TBrRec b = FBrArr[static_cast<size_t>(i)];
    if (ExecEdBrDlg(b)) {
        FBrArr[static_cast<size_t>(i)] = b;
        FillGrid();
    }
}

void TEdBrLstDlg::Loeschen()
{
    const int i = AktEintrag();
    if (i < 0) return;
    // Changes the dialog's array only; CfgIni follows when the list is confirmed with OK.
    FBrArr.erase(FBrArr.begin() + i);
    FillGrid();
}

void TEdBrLstDlg::Tausche(int rowA, int rowB)
{
    const int n = static_cast<int>(FBrArr.size());
    // Takes grid rows, not indices. The test rejects the hidden row 0 and rows beyond the last
    // entry, so the subtraction of 1 below stays within the array.
    if (rowA < 1 || rowB < 1 || rowA > n || rowB > n || rowA == rowB) return;
    std::swap(FBrArr[static_cast<size_t>(rowA - 1)], FBrArr[static_cast<size_t>(rowB - 1)]);
    FillGrid();
}

void TEdBrLstDlg::TBClick(QAction* Sender)
{
    if (Sender == TBNeu)
        Neu();
    else if (Sender == TBEdit)
        Bearbeiten();
    else if (Sender == TBDel)
        Loeschen();
    else
        TDnDialog::TBClick(Sender);
}

bool TEdBrLstDlg::eventFilter(QObject* o, QEvent* e)
{
    // The function given here gets the source and target row of a drag and has the two entries
    // change places. FSourceRow holds the source during the swap and is -1 again afterwards. An
    // event reported as handled goes no further.
    if (o == Grid->viewport() && FZiehen.Ereignis(Grid, e, [this](int Quelle, int Ziel) {
            FSourceRow = Quelle;
            if (Ziel >= 1 && Ziel != Quelle) Tausche(Quelle, Ziel);
            FSourceRow = -1;
        }))
        return true;
    return TDnDialog::eventFilter(o, e);
}

bool ExecEdBrLstDlg()
{
    TEdBrLstDlg dlg;
    if (ExecModal(dlg) != mrOk) return false;
    SchreibeBrListe(dlg.FBrArr, CfgIni);
    // Without a file name the list is still handed to CfgIni and the call still returns true; just
    // the writing of the file is left out.
    if (!CfgIni.FileName().empty()) CfgIni.UpdateFile();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Choosing an entry

TSelBrDlg::TSelBrDlg(const TBrRec& Br, int Vorgabe, QWidget* parent)
    : TDnDialog(parent), FBrRec(Br), FVorgabe(Vorgabe)
{
    setObjectName(QStringLiteral("SelBrDlg"));
    setWindowTitle(QStringLiteral("Brunnendaten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBEditList = AddTBButton("TBEditList", 6, QStringLiteral("Brunnen verwalten"));
    AddTBHelp("TBHilfe", cBrDlgHelpCtx);
    QStringList kopf{QStringLiteral("Ø Außen"), QStringLiteral("Ø Innen")};
    // The column for type 3 has to match the same test in FillGrid: both then count four columns
    // instead of three, and the description lands under its heading.
    if (FBrRec.Typ == 3) kopf << QStringLiteral("Filter");
    kopf << QStringLiteral("Beschreibung");
    Grid = NeuesGrid(this, kopf);
    main->addWidget(Grid, 1);
    StatusLab = new QLabel(this);
    StatusLab->setObjectName(QStringLiteral("StatusLab"));
    main->addWidget(StatusLab);
    connect(Grid, &QTableWidget::cellClicked, this,
            [this] { Grid->setSelectionBehavior(QAbstractItemView::SelectRows); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0) done(mrOk);
    });
    StdFormCreate(TGroesse::Fest);
}

void TSelBrDlg::FillGrid()
{
    // Reads the entries anew at each call, limited by FVorgabe. Row and array index are the same
    // here, as this grid has no hidden first row.
    LeseBrListe(FBrArr, FVorgabe, CfgIni);
    const bool filter = FBrRec.Typ == 3;
    Grid->setRowCount(static_cast<int>(FBrArr.size()));
    for (int i = 0; i < static_cast<int>(FBrArr.size()); ++i) {
        const TBrRec& b = FBrArr[static_cast<size_t>(i)];
        QStringList z{Laenge(b.DA, 3), Laenge(b.DI, 3)};
        if (filter) z << Laenge(b.FilLen, 2);
        z << Q(b.Txt.str());
        for (int c = 0; c < z.size(); ++c)
            Grid->setItem(i, c, new QTableWidgetItem(z[c]));
    }
}

void TSelBrDlg::FormActivate()
{
    // Must come first, since the search below runs over the array it fills.
    FillGrid();
    Grid->clearSelection();
    Grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    StatusLab->clear();
    // Without a diameter there is nothing to look for, so the dialog opens with neither a
    // selection nor the message.
    if (istBad(FBrRec.DA)) return;
    for (int i = 0; i < static_cast<int>(FBrArr.size()); ++i) {
        const TBrRec& b = FBrArr[static_cast<size_t>(i)];
        // Compares the three sizes, not the type or the text; the first match is selected.
        if (GleichTolUndef(b.DA, FBrRec.DA) && GleichTolUndef(b.DI, FBrRec.DI) &&
            GleichTolUndef(b.FilLen, FBrRec.FilLen)) {
            Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
            Grid->selectRow(i);
            Grid->setCurrentCell(i, 0);
            return;
        }
    }
    StatusLab->setText(QString::fromUtf8(cBrNichtGefunden));
}

void TSelBrDlg::TBClick(QAction* Sender)
{
    if (Sender == TBEditList) {
        // After Cancel nothing was written, so the rows shown are still right.
        if (ExecEdBrLstDlg()) FillGrid();
        return;
    }
    TDnDialog::TBClick(Sender);
}

bool SelectBrTyp(TBrRec& Br, int Vorgabe)
{
    TSelBrDlg dlg(Br, Vorgabe);
    if (ExecModal(dlg) != mrOk) return false;
    const int r = dlg.Grid->currentRow();
    // A grid can have a current cell without a selection, as after the clearSelection in
    // FormActivate. OK then counts as no choice.
    if (r < 0 || r >= static_cast<int>(dlg.FBrArr.size()) || dlg.Grid->selectedItems().isEmpty())
        return false;
    const TBrRec& b = dlg.FBrArr[static_cast<size_t>(r)];
    // The caller's own well (its sizes) confirmed again is no change.
    if (b.Typ == Br.Typ && GleichTolUndef(b.DA, Br.DA) && GleichTolUndef(b.DI, Br.DI) &&
        GleichTolUndef(b.FilLen, Br.FilLen))
        return false;
    // Reached for a real difference only: with Br.DA = 0.3004 and a chosen 0.3, all else equal,
    // the caller keeps its 0.3004. A different description alone does not count either.
    Br = b;
    return true;
}
