/*
 * Shows three pages of five editable values beside matching result tables and passes every edit to
 * the model M, which does the calculating, sorting and unit switching. The constructor builds the
 * widgets, and FormActivate fills them once M has been activated. After that each user action
 * follows the same path: call M, then redraw the fields or tables that the call can have changed.
 * Pages count from 0 and positions from 1, so position n belongs to field and table row n - 1. The
 * project is written only by ExecTbParamDlg, after OK with a change.
 */
#include "tbParamDlg.h"

#include "dnEdit.h"
#include "hgSchnittDlg.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char* const cSeitenName[] = {"k", "s", "H"};

} // namespace

TtbParamDlg::TtbParamDlg(const TPrj& P, QWidget* parent) : TDnDialog(parent), FPrj(P)
{
    setObjectName(QStringLiteral("tbParamDlg"));
    setWindowTitle(QStringLiteral("Parametervariationen"));
    M.Lade(P);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBReset = AddTBButton("TBReset", 55, QStringLiteral("Parameter zurücksetzen, neu berechnen"));
    TBKonst = AddTBButton("TBKonst", 31);
    TBSchnitt = AddTBButton("TBSchnitt", 30);
    TBDruck = AddTBButton("TBDruck", 4, QStringLiteral("Drucken"));
    AddTBHelp("TBHilfe", cParamHelpCtx);
    KonstMenu = new QMenu(this);
    miEE = KonstMenu->addAction(QStringLiteral("&k-Werte als EE"));
    miQStd = KonstMenu->addAction(QStringLiteral("&Q in m³/h"));
    miEE->setCheckable(true);
    miQStd->setCheckable(true);
    // Reacts to triggered, which only a user action raises. SetzeEE and SetzeQ may therefore set
    // the check marks from code without switching the model again.
    connect(miEE, &QAction::triggered, this, [this] {
        M.WechsleEE();
        SetzeEE();
    });
    connect(miQStd, &QAction::triggered, this, [this] {
        M.WechsleQEinheit();
        SetzeQ();
    });
    DruckMenu = new QMenu(this);
    const char* const druck[] = {"Drucke Alles", "Drucke k", "Drucke s", "Drucke H"};
    for (std::size_t i = 0; i < 4; ++i) {
        miDruck[i] = DruckMenu->addAction(QString::fromUtf8(druck[i]));
        miDruck[i]->setCheckable(true);
        connect(miDruck[i], &QAction::toggled, this, [this, i](bool an) {
            // Clearing the other entries below raises toggled for them with an = false, and this
            // return ends that chain.
            if (!an) return;
            // "Alles" clears the single pages, a single page clears "Alles".
            if (i == 0)
                for (std::size_t j = 1; j < 4; ++j)
                    miDruck[j]->setChecked(false);
            else
                miDruck[0]->setChecked(false);
        });
    }
    miDruck[0]->setChecked(true);
    // Without a registered print function the button stays disabled.
    TBDruck->setEnabled(static_cast<bool>(ParamDruck()));

    auto* oben = new QHBoxLayout;
    oben->setContentsMargins(10, 6, 10, 6);
    ParamPages = new QTabWidget(this);
    ParamPages->setObjectName(QStringLiteral("ParamPages"));
    ResPages = new QTabWidget(this);
    ResPages->setObjectName(QStringLiteral("ResPages"));
    for (int p = 0; p < 3; ++p) {
        auto* seite = new QWidget(ParamPages);
        seite->setObjectName(QStringLiteral("li_TS%1").arg(p + 1));
        auto* g = new QGridLayout(seite);
        for (int i = 0; i < 5; ++i) {
            TOvcBaseEntryField* f = nullptr;
            // The k page needs a field that can show many decimals or an exponent; s and H manage
            // with two decimals. SetzeEE relies on this choice when it casts the fields of the k
            // page.
            if (p == psK) {
                auto* s = new TOvcSimpleField(seite);
                s->SetPictureChar(QLatin1Char('E'));
                s->SetDecimalPlaces(8);
                f = s;
            }
            else {
                auto* pf = new TOvcPictureField(seite);
                pf->SetPictureMask(QStringLiteral("####.##"));
                f = pf;
            }
            f->setObjectName(QStringLiteral("%1%2Fld").arg(QLatin1String(cSeitenName[p])).arg(i + 1));
            f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            f->setMinimumWidth(90);
            f->installEventFilter(this);
            Fld[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] = f;
            g->addWidget(new QLabel(QString::number(i + 1), seite), i + 1, 0);
            g->addWidget(f, i + 1, 1);
            // The lambda turns the loop index into a position: the third field (i = 2) reports
            // position 3.
            connect(f, &TOvcBaseEntryField::Exited, this, [this, p, i] { FeldVerlassen(p, i + 1); });
            // Entering a field marks its result row, so input and result can be read together.
            connect(f, &TOvcBaseEntryField::Entered, this,
                    [this, p, i] { ResGrid[static_cast<std::size_t>(p)]->selectRow(i); });
        }
        auto* sort = new QLabel(QStringLiteral("-"), seite);
        sort->setObjectName(QStringLiteral("SortLab%1").arg(p + 1));
        sort->setCursor(Qt::PointingHandCursor);
        sort->installEventFilter(this);
        if (p == psK) sort->setToolTip(QStringLiteral("Klicken, um zu sortieren"));
        SortLab[static_cast<std::size_t>(p)] = sort;
        g->addWidget(sort, 0, 1);
        g->setRowStretch(6, 1);
        ParamPages->addTab(seite, QString::fromUtf8(cSeitenName[p]));

        // The H table has one column more than the others, which is why the flow column tested in
        // the header click below is 2 there and 1 on the other two pages.
        auto* t = new QTableWidget(5, p == psH ? 5 : 4, ResPages);
        t->setObjectName(QLatin1String(p == psK ? "kResGrid" : (p == psS ? "hAbsResGrid" : "hTaResGrid")));
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->setVisible(false);
        t->horizontalHeader()->setSectionsClickable(true);
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, p](int c) {
            if (c == (p == psH ? 2 : 1)) {
                M.WechsleQEinheit();
                SetzeQ();
            }
        });
        ResGrid[static_cast<std::size_t>(p)] = t;
        auto* rs = new QWidget(ResPages);
        rs->setObjectName(QStringLiteral("re_TS%1").arg(p + 1));
        auto* rl = new QVBoxLayout(rs);
        rl->addWidget(t);
        ResPages->addTab(rs, QString::fromUtf8(cSeitenName[p]));
    }
    // The two tab widgets drive each other. The loop ends by itself, because setting an index that
    // is already current emits no signal. Only this direction refreshes the surcharge row, and a
    // click on a result tab reaches it through ParamPages.
    connect(ParamPages, &QTabWidget::currentChanged, this, [this](int i) {
        ResPages->setCurrentIndex(i);
        ZeigeZuschlag();
    });
    connect(ResPages, &QTabWidget::currentChanged, this, [this](int i) { ParamPages->setCurrentIndex(i); });
    ResPages->setMinimumWidth(420);
    oben->addWidget(ParamPages);
    oben->addWidget(ResPages, 1);
    main->addLayout(oben);

    auto* z = new QHBoxLayout;
    z->setContentsMargins(10, 0, 10, 8);
    zuUnvkLab = new QLabel(QStringLiteral("Zuschlag"), this);
    zuUnvkCB = new QComboBox(this);
    zuUnvkCB->setObjectName(QStringLiteral("zuUnvkCB"));
    for (const char* t : cParamZuschlagText)
        zuUnvkCB->addItem(QString::fromUtf8(t));
    zuPauschalFld = new TOvcPictureField(this);
    zuPauschalFld->setObjectName(QStringLiteral("zuPauschalFld"));
    zuPauschalFld->SetPictureMask(QStringLiteral("###"));
    zuPauschalFld->setMaximumWidth(60);
    zuPauschalLab = new QLabel(QStringLiteral("%"), this);
    z->addWidget(zuUnvkLab);
    z->addWidget(zuUnvkCB);
    z->addWidget(zuPauschalFld);
    z->addWidget(zuPauschalLab);
    z->addStretch(1);
    main->addLayout(z);
    // The activated signal comes only from a user's choice, so ZuschlagGewaehlt can set the index
    // itself without being called again.
    connect(zuUnvkCB, &QComboBox::activated, this, [this](int i) { ZuschlagGewaehlt(i); });
    connect(zuPauschalFld, &TOvcBaseEntryField::Exited, this, [this] {
        if (!zuPauschalFld->Modified()) return;
        // A cleared percentage goes to the model as cUndef, not as 0.
        const bool leer = zuPauschalFld->Uninitialized() || zuPauschalFld->text().trimmed().isEmpty();
        M.ZuschlagEingabe(leer ? cUndef : zuPauschalFld->AsExtended());
        zuPauschalFld->SetModified(false);
        ZeigeTabelle(psH);
    });
    StdFormCreate(TGroesse::Frei);
}

int TtbParamDlg::Seite() const
{
    return ParamPages->currentIndex();
}

void TtbParamDlg::FormActivate()
{
    // Activation can come more than once; a second pass would activate the model again and jump
    // back to the first page.
    if (FAktiviert) return;
    FAktiviert = true;
    M.Aktiviere();
    zuUnvkCB->setCurrentIndex(M.ZuschlagItem());
    // An undefined percentage leaves the field untouched instead of showing a number.
    if (notBad(M.FBrAnl.pUnvkEing)) zuPauschalFld->SetValueAndState(M.FBrAnl.pUnvkEing, false);
    for (int p = 0; p < 3; ++p) {
        ZeigeFelder(p);
        ZeigeTabelle(p);
    }
    SetzeEE();
    miQStd->setChecked(M.FOpt.qStd);
    SetzeQ();
    // With the H page hidden, Seite() should not report it, and the surcharge row then stays
    // hidden as well.
    if (!M.HSeiteSichtbar()) {
        ParamPages->setTabVisible(psH, false);
        ResPages->setTabVisible(psH, false);
    }
    ParamPages->setCurrentIndex(0);
    ZeigeZuschlag();
}

void TtbParamDlg::ZeigeFelder(int p)
{
    const std::size_t s = static_cast<std::size_t>(p);
    for (int i = 0; i < 5; ++i) {
        TOvcBaseEntryField* f = Fld[s][static_cast<std::size_t>(i)];
        const double v = M.AnzeigeWert(p, i);
        // An undefined value is passed as 0 together with the uninitialized state, so the field
        // counts as empty and the 0 as a mere placeholder.
        f->SetValueAndState(notBad(v) ? v : 0, istBad(v));
        // A redraw must not look like typing, otherwise FeldVerlassen and done would feed the
        // displayed value back into the model.
        f->SetModified(false);
        QFont font = f->font();
        // Bold marks the position held in FPrjParamArr, which counts from 1: a 3 makes the field
        // with index 2 bold. It is set on every redraw because sorting can move the values.
        font.setBold(M.FPrjParamArr[s] == i + 1);
        f->setFont(font);
    }
    SortLab[s]->setText(Q(M.SortLabel(p)));
}

void TtbParamDlg::ZeigeTabelle(int p)
{
    QTableWidget* t = ResGrid[static_cast<std::size_t>(p)];
    const auto kopf = M.Kopf(p);
    for (int c = 0; c < static_cast<int>(kopf.size()); ++c)
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(Q(kopf[static_cast<std::size_t>(c)])));
    for (int i = 0; i < 5; ++i) {
        const auto z = M.Zeile(p, i);
        for (int c = 0; c < static_cast<int>(z.size()); ++c) {
            auto* item = new QTableWidgetItem(Q(z[static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table owns its items and deletes the previous one when a cell is set, so
            // repeated redraws do not pile up items.
            t->setItem(i, c, item);
        }
    }
}

void TtbParamDlg::ZeigeZuschlag()
{
    const bool h = Seite() == psH;
    zuUnvkLab->setVisible(h);
    zuUnvkCB->setVisible(h);
    // The percentage field belongs to method 4 alone and appears only while the H page is in
    // front.
    const bool pauschal = h && M.FBrAnl.pUnvkArt == 4;
    zuPauschalFld->setVisible(pauschal);
    zuPauschalLab->setVisible(pauschal);
}

// Hands a modified entry to the model and redraws what depends on it. The model answers with a
// message, empty when the value was accepted, and may move fokus to another position.
void TtbParamDlg::FeldVerlassen(int p, int Pos)
{
    TOvcBaseEntryField* f = Fld[static_cast<std::size_t>(p)][static_cast<std::size_t>(Pos - 1)];
    if (!f->Modified()) return;
    const bool leer = f->Uninitialized() || f->text().trimmed().isEmpty();
    int fokus = Pos;
    const std::string meldung = M.WertVerlassen(p, Pos, leer ? cUndef : f->AsExtended(), fokus);
    // Cleared before the message appears, so a further exit of the same field while the message is
    // open returns at once.
    f->SetModified(false);
    if (!meldung.empty()) {
        ErrorMsg(Q(meldung));
        ZeigeTabelle(p);
        // On s and H the cursor goes back to the refused entry; the k page leaves the focus where
        // it is.
        if (p != psK) f->setFocus();
        return;
    }
    ZeigeFelder(p);
    // While the page is sorted, a new value may change the order, so all three tables are redrawn.
    // Unsorted, its own table is enough.
    if (M.FSortArr[static_cast<std::size_t>(p)] != 0) {
        for (int q = 0; q < 3; ++q)
            ZeigeTabelle(q);
    }
    else {
        ZeigeTabelle(p);
    }
    // The focus follows the position the model returned: with fokus = 4 the field with index 3
    // gets it.
    if (p == psK) Fld[psK][static_cast<std::size_t>(fokus - 1)]->setFocus();
}

void TtbParamDlg::ZuschlagGewaehlt(int Item)
{
    const std::string meldung = M.ZuschlagWahl(Item);
    if (!meldung.empty()) ErrorMsg(Q(meldung));
    // The index is read back from the model, since a refused choice must not remain visible in the
    // box.
    zuUnvkCB->setCurrentIndex(M.ZuschlagItem());
    ZeigeZuschlag();
    // Comes after ZeigeZuschlag, because the field has to be visible before it can take the focus.
    if (M.FBrAnl.pUnvkArt == 4) zuPauschalFld->setFocus();
    ZeigeTabelle(psH);
}

void TtbParamDlg::SetzeEE()
{
    miEE->setChecked(M.FOpt.mitEE);
    // The masks change before ZeigeFelder writes the values, so that the values appear in the new
    // form. The cast holds because the constructor puts only TOvcSimpleField on the k page.
    for (TOvcBaseEntryField* f : Fld[psK])
        SetSFExpMask(static_cast<TOvcSimpleField*>(f), M.FOpt.mitEE);
    ZeigeFelder(psK);
}

// Shared by the menu entry and the header click, so the check mark is set here to stay in step
// when the unit was switched in the table.
void TtbParamDlg::SetzeQ()
{
    miQStd->setChecked(M.FOpt.qStd);
    for (int p = 0; p < 3; ++p)
        ZeigeTabelle(p);
}

TParamDruckWahl TtbParamDlg::DruckWahl() const
{
    TParamDruckWahl w;
    w.Alles = miDruck[0]->isChecked();
    w.k = miDruck[1]->isChecked();
    w.s = miDruck[2]->isChecked();
    w.H = miDruck[3]->isChecked();
    w.Seite = Seite();
    return w;
}

void TtbParamDlg::Drucken()
{
    if (const TParamDruck& f = ParamDruck()) f(M, DruckWahl());
}

void TtbParamDlg::TBClick(QAction* Sender)
{
    if (Sender == TBReset) {
        const int p = Seite();
        // Resets only the page in front; the other two keep their values.
        M.Zuruecksetzen(p);
        ZeigeFelder(p);
        ZeigeTabelle(p);
    }
    else if (Sender == TBKonst)
        KonstMenu->popup(QCursor::pos());
    else if (Sender == TBSchnitt) {
        // The section dialog gets the current state of the model, including edits not yet applied.
        // PrjTmp is initialised first, so nothing from an earlier use remains, and the caller's
        // project is not involved.
        PrjTmp.Init();
        PrjTmp.FN = M.FN;
        PrjTmp.Opt = M.FOpt;
        PrjTmp.GwL = M.FGwL;
        PrjTmp.BauGr = M.FBauGr;
        PrjTmp.BrAnl = M.FBrAnl;
        ExecSchnittDlg(PrjTmp, true);
    }
    else if (Sender == TBDruck)
        Drucken();
    else
        TDnDialog::TBClick(Sender);
}

void TtbParamDlg::done(int r)
{
    // A value still being typed is taken as if its field had been left.
    if (r == mrOk)
        for (int p = 0; p < 3; ++p)
            for (int i = 0; i < 5; ++i)
                if (Fld[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)]->Modified())
                    FeldVerlassen(p, i + 1);
    // Runs after the pending exits, so it sees the values they stored. ExecTbParamDlg reads
    // M.FChanged once the dialog has closed.
    M.istGeaendert();
    QDialog::done(r);
}

bool TtbParamDlg::FormKeyDown(QKeyEvent* e)
{
    // Ctrl+B opens the vertical section just like its button; further modifiers held at the same
    // time make no difference.
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_B) {
        TBClick(TBSchnitt);
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool TtbParamDlg::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease)
        for (int p = 0; p < 3; ++p)
            if (o == SortLab[static_cast<std::size_t>(p)]) {
                // A click on the label above the fields sorts that page. Its fields change order,
                // while all three tables are redrawn because their results may depend on it.
                M.Sortiere(p);
                ZeigeFelder(p);
                for (int q = 0; q < 3; ++q)
                    ZeigeTabelle(q);
                return true;
            }
    return TDnDialog::eventFilter(o, e);
}

bool ExecTbParamDlg(TPrj& P)
{
    TtbParamDlg dlg(P);
    dlg.Controller->MarkAsUninitialized(true);
    // Cancel and an OK without change both leave P as it was and return false.
    if (ExecModal(dlg) != mrOk || !dlg.M.FChanged) return false;
    P.Changed = true;
    dlg.M.HoleFuerPrj(P);
    return true;
}
