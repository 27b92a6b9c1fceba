/*
 * Runs a table of six soil layers that edits the entries of K.GwL.ku.BSchArr. Thickness and k
 * reach K through the Felder bindings, while LeseTypen and ZeigeTypen carry the type boxes over.
 * Entering a field stores its row, column and widget, and the row buttons act on that stored
 * place. The usual round is fields into K, a rule function on K, then K back into the fields;
 * showing overwrites whatever has been typed but not yet read.
 */
#include "hgGeoSchDlg.h"

#include "cmConfirm.h"
#include "dnEdit.h"
#include "dnMathe.h"
#include "hgSelKDlg.h"
#include "hgTools.h"
#include "hgToolsQt.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr TColor cDunkelGrau = 0x003C3C3C;

void Grau(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, ToQColor(cDunkelGrau));
    w->setPalette(p);
}

// Without ResDlg the icon is empty, so a button simply stays unmarked.
QIcon Marke()
{
    return ResDlg ? ResDlg->myImageLst->Icon(15) : QIcon();
}

// Rows count from 1, the array from 0: row 1 is entry 0 and row 6 entry 5. There is no range
// check, and r = 0 would wrap to a huge index, so callers test the row first.
TBSchPrim& Schicht(TGwL& G, int r)
{
    return G.ku.BSchArr[static_cast<std::size_t>(r - 1)];
}

} // namespace

TGeoSchDlg::TGeoSchDlg(TPrj& P, QWidget* parent) : TGeoDlg(P, parent)
{
    setObjectName(QStringLiteral("GeoSchDlg"));
    auto* lay = new QVBoxLayout(FKoerper);
    lay->setContentsMargins(0, 0, 0, 0);
    SchBox = new QGroupBox(QStringLiteral("2. Schichten"), FKoerper);
    SchBox->setObjectName(QStringLiteral("SchBox"));
    auto* h = new QHBoxLayout(SchBox);
    auto* g = new QGridLayout;
    FGrid = g;
    qmLab = new QLabel(QStringLiteral("Dicke"), SchBox);
    qkLab = new QLabel(QStringLiteral("k-Wert"), SchBox);
    qTypLab = new QLabel(QStringLiteral("Typ"), SchBox);
    qmLab->setObjectName(QStringLiteral("qmLab"));
    qkLab->setObjectName(QStringLiteral("qkLab"));
    qTypLab->setObjectName(QStringLiteral("qTypLab"));
    g->addWidget(qmLab, 0, 1);
    g->addWidget(qkLab, 0, 2);
    g->addWidget(qTypLab, 0, 3);
    AktLineTB = new QLabel(QStringLiteral("»"), SchBox);
    AktLineTB->setObjectName(QStringLiteral("AktLineTB"));
    AktLineTB->setVisible(false);
    g->addWidget(AktLineTB, 1, 0);
    for (int r = 1; r <= 6; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        auto* m = GeoMFeld(SchBox, QStringLiteral("m%1").arg(r), false);
        // The tag packs the place in the table as 10 * row + column, so the k field of row 3 has
        // tag 32. EnterFld and FldExit take it apart with / 10 and % 10, which works as long as
        // the column stays below 10.
        m->setProperty(cTagProp, 10 * r + 1);
        auto* k = GeokFeld(SchBox, QStringLiteral("k%1").arg(r));
        k->setProperty(cTagProp, 10 * r + 2);
        auto* t = new QComboBox(SchBox);
        t->setObjectName(QStringLiteral("ty%1").arg(r));
        t->addItems({QStringLiteral("frei"), QStringLiteral("gespannt"), QStringLiteral("Überg. gesp.-frei"),
                     QStringLiteral("halbgespannt")});
        t->setProperty(cTagProp, 10 * r + 3);
        mFld[i] = m;
        kFld[i] = k;
        tyFld[i] = t;
        g->addWidget(m, r, 1);
        g->addWidget(k, r, 2);
        g->addWidget(t, r, 3);
        for (TOvcBaseEntryField* f :
             {static_cast<TOvcBaseEntryField*>(m), static_cast<TOvcBaseEntryField*>(k)}) {
            connect(f, &TOvcBaseEntryField::Entered, this, [this, f] { EnterFld(f); });
            connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { FldExit(f); });
        }
        // Row 1 reacts when its list closes, the others on every change of their selection.
        if (r == 1)
            connect(t, &QComboBox::activated, this, [this] { LeseTypen(); });
        else
            connect(t, &QComboBox::currentIndexChanged, this, [this] {
                // This signal also fires when the program changes the selection, so nothing is
                // written back to K until the dialog is active.
                if (FAktiviert) LeseTypen();
            });
    }
    mSumFld = new TOvcPictureField(SchBox);
    mSumFld->setObjectName(QStringLiteral("mSumFld"));
    mSumFld->SetPictureMask(QStringLiteral("####.##"));
    // Tags 111 and 112 split into row 11, columns 1 and 2. That lies outside rows 1 to 6, so the
    // sum line can never pass for a soil layer.
    mSumFld->setProperty(cTagProp, 111);
    kTerzFld = new TOvcSimpleField(SchBox);
    kTerzFld->setObjectName(QStringLiteral("kTerzFld"));
    kTerzFld->SetDecimalPlaces(8);
    kTerzFld->setProperty(cTagProp, 112);
    for (TOvcBaseEntryField* f :
         {static_cast<TOvcBaseEntryField*>(mSumFld), static_cast<TOvcBaseEntryField*>(kTerzFld)}) {
        f->SetTabStop(false);
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grau(f);
    }
    g->addWidget(new QLabel(QStringLiteral("Σ"), SchBox), 7, 0, Qt::AlignRight);
    g->addWidget(mSumFld, 7, 1);
    g->addWidget(kTerzFld, 7, 2);
    // These four widgets already exist in the base dialog and are only moved into this box, to
    // stand below the table.
    pLab1->setParent(SchBox);
    pLab2->setParent(SchBox);
    pFld->setParent(SchBox);
    TBPLst->setParent(SchBox);
    auto* prow = new QHBoxLayout;
    prow->addWidget(pLab1);
    prow->addWidget(pLab2);
    prow->addWidget(pFld);
    prow->addWidget(TBPLst);
    g->addLayout(prow, 8, 0, 1, 4);
    h->addLayout(g, 1);

    auto* knoepfe = new QVBoxLayout;
    auto knopf = [this, knoepfe](const char* name, const QString& text) {
        return GeoKnopf(this, knoepfe, name, text);
    };
    DelLineBtn = knopf("DelLineBtn", QStringLiteral("Zeile löschen"));
    InsLineBtn = knopf("InsLineBtn", QStringLiteral("Zeile einfg."));
    DelAllBtn = knopf("DelAllBtn", QStringLiteral("Alles löschen"));
    knoepfe->addSpacing(12);
    TabelleBtn = knopf("TabelleBtn", QStringLiteral("Tabelle"));
    BodenArtBtn = knopf("BodenArtBtn", QStringLiteral("Bodenart"));
    knoepfe->addStretch(1);
    h->addLayout(knoepfe);
    lay->addWidget(SchBox);
    connect(DelLineBtn, &QPushButton::clicked, this, &TGeoSchDlg::DelLineBtnClick);
    connect(InsLineBtn, &QPushButton::clicked, this, &TGeoSchDlg::EinfuegenBtnClick);
    connect(DelAllBtn, &QPushButton::clicked, this, &TGeoSchDlg::DelAllBtnClick);
    connect(TabelleBtn, &QPushButton::clicked, this, &TGeoSchDlg::TabelleBtnClick);
    connect(BodenArtBtn, &QPushButton::clicked, this, &TGeoSchDlg::BodenArtBtnClick);

    BindeHoehen();
    for (int r = 1; r <= 6; ++r) {
        // L has to be a reference: the bindings must be given the members of K, not those of a
        // local copy.
        TBSchPrim& L = Schicht(K.GwL, r);
        Felder.Zahl(mFld[static_cast<std::size_t>(r - 1)], L.m);
        Felder.Zahl(kFld[static_cast<std::size_t>(r - 1)], L.k);
    }
    // Both results are read from K whenever they are loaded, so after a recalculation they need
    // Felder.Laden or a full redisplay to show the new values.
    Felder.Anzeige(mSumFld, [this] { return K.GwL.ku.m; });
    Felder.Anzeige(kTerzFld, [this] { return K.GwL.ku.k; });
    SetPMask(pFld, K.GwL.GwT);
    StdFormCreate(TGroesse::Frei);
}

void TGeoSchDlg::FormActivate()
{
    if (FAktiviert) return;
    // The types must be shown before the loop below, which judges each box by its current index.
    ZeigeTypen();
    // A box without a type can be reached with the Tab key, one that has a type only by mouse.
    // This is settled once, at the first activation, and does not follow later choices.
    for (QComboBox* t : tyFld)
        t->setFocusPolicy(t->currentIndex() < 0 ? Qt::StrongFocus : Qt::ClickFocus);
    TGeoDlg::FormActivate();
}

void TGeoSchDlg::SetzeLabels()
{
    SetSchichtLabels(TSpLab, TStLab, nullptr, nullptr, nullptr, nullptr, 5, LabelsNN());
    // The same column holds a thickness or, in NN form, the height of the layer's bottom, so its
    // heading changes with the form.
    qmLab->setText(LabelsNN() ? QStringLiteral("Uk NN") : QStringLiteral("Dicke"));
}

void TGeoSchDlg::SetzeEE()
{
    for (TOvcSimpleField* k : kFld)
        SetSFExpMask(k, K.Opt.mitEE);
    SetSFExpMask(kTerzFld, K.Opt.mitEE);
    ShowPrjStatus(StBar, 3, K.GwL.GwT, K.Opt.BrT, K.zeigtNN(), K.Opt.mitEE, FPrj.FN);
}

// The bound numbers have to be in K before SchLeseRest works on it. The types come last, so the
// boxes have the final say on GwT in all six rows.
void TGeoSchDlg::LeseFelder()
{
    TGeoDlg::LeseFelder();
    SchLeseRest(K);
    LeseTypen();
}

void TGeoSchDlg::ZeigeFelder()
{
    TGeoDlg::ZeigeFelder();
    ZeigeTypen();
}

// Index 0 to 3 becomes type 1 to 4, so "halbgespannt" at index 3 is stored as 4. An empty box has
// index -1 and is stored as 6, which ZeigeTypen turns back into an empty box.
void TGeoSchDlg::LeseTypen()
{
    for (int r = 1; r <= 6; ++r) {
        const int i = tyFld[static_cast<std::size_t>(r - 1)]->currentIndex();
        Schicht(K.GwL, r).GwT = static_cast<std::uint8_t>(i < 0 ? 6 : i + 1);
    }
}

void TGeoSchDlg::ZeigeTypen()
{
    for (int r = 1; r <= 6; ++r) {
        QComboBox* t = tyFld[static_cast<std::size_t>(r - 1)];
        const int gwt = Schicht(K.GwL, r).GwT;
        // Without the blocker, setting row 2 would call LeseTypen, which reads all six boxes and
        // would overwrite the types of rows 3 to 6 in K with their old selections before they were
        // shown.
        const QSignalBlocker b(t);
        t->setCurrentIndex(gwt >= 1 && gwt <= 4 ? gwt - 1 : -1);
    }
}

// At most one button gets the mark, and Herk == 2 wins over an existing description. EnterFld
// enables both buttons only in the k column, so no mark appears while a thickness or a type is
// current.
void TGeoSchDlg::SetzeHerkunftMarke()
{
    TabelleBtn->setIcon(QIcon());
    BodenArtBtn->setIcon(QIcon());
    if (FLastRow < 1 || FLastRow > 6) return;
    const TBSchPrim& L = Schicht(K.GwL, FLastRow);
    if (L.Herk == 2 && TabelleBtn->isEnabled())
        TabelleBtn->setIcon(Marke());
    else if (L.TxtVhd() && BodenArtBtn->isEnabled())
        BodenArtBtn->setIcon(Marke());
}

void TGeoSchDlg::EnterFld(QWidget* f)
{
    const int tag = TagOf(f);
    // A widget without a usable tag leaves the stored row and field as they were.
    if (tag < 0) return;
    FLastFld = f;
    FLastRow = tag / 10;
    FLastCol = tag % 10;
    const bool kFeld = FLastCol == 2 && FLastRow >= 1 && FLastRow <= 6;
    for (QPushButton* b : {TabelleBtn, BodenArtBtn}) {
        // The enabled state must be set before SetzeHerkunftMarke runs, because that marks enabled
        // buttons only.
        b->setEnabled(kFeld);
        b->setIcon(QIcon());
    }
    const bool zeile = FLastRow >= 1 && FLastRow <= 6;
    if (zeile) {
        // Qt takes a widget out of its old cell when it is added again, so the single marker label
        // moves to the current row.
        FGrid->addWidget(AktLineTB, FLastRow, 0);
        SetzeHerkunftMarke();
    }
    AktLineTB->setVisible(zeile);
    for (QPushButton* b : {DelLineBtn, InsLineBtn, DelAllBtn})
        b->setEnabled(zeile);
}

// The type boxes are plain combo boxes without the Entered signal of the entry fields, so their
// focus is caught here. Nothing is swallowed: the base filter still gets the event.
bool TGeoSchDlg::eventFilter(QObject* o, QEvent* e)
{
    // A type box entered: its row becomes the current one.
    if (e->type() == QEvent::FocusIn)
        for (QComboBox* t : tyFld)
            if (o == t) EnterFld(t);
    return TGeoDlg::eventFilter(o, e);
}

void TGeoSchDlg::FldExit(TOvcBaseEntryField* f)
{
    if (!f->Modified() || FLastRow == 0) return;
    // Clearing the flag at once makes a second exit without a new entry do nothing.
    f->SetModified(false);
    const int tag = TagOf(f);
    const int r = tag / 10, c = tag % 10;
    if (r < 1 || r > 6) return;
    // A typed 0 counts as "no value" for k and for a thickness, and both field and layer become
    // undefined. In NN form 0 is a possible height, so it stays in the thickness column: 0 in m2
    // is then kept, 0 in k2 is not.
    if (!f->Uninitialized() && f->AsExtended() == 0 && (c == 2 || !K.zeigtNN())) {
        f->SetValueAndState(cUndef, true);
        (c == 2 ? Schicht(K.GwL, r).k : Schicht(K.GwL, r).m) = cUndef;
    }
    // The whole form is read, not just this field, because SchFeldVerlassen works on K.
    LeseFelder();
    if (SchFeldVerlassen(K, r, c == 2)) {
        Felder.Laden(mSumFld);
        Felder.Laden(kTerzFld);
        ZeigeVerfOk();
    }
    SetzeHerkunftMarke();
    SchnittAuffrischen();
}

// Works on K alone and then redisplays everything, so a caller with typed values still in the
// fields must run LeseFelder first.
void TGeoSchDlg::BerechneSumme()
{
    SchBerechneSumme(K);
    SetzeHerkunftMarke();
    ZeigeFelder();
}

void TGeoSchDlg::ZurueckZumFeld()
{
    if (FLastFld) FLastFld->setFocus();
}

void TGeoSchDlg::EinfuegenBtnClick()
{
    LeseFelder();
    if (GwLSchichtEinfuegen(K.GwL, K.BauGr, FLastRow)) ZeigeFelder();
    ZurueckZumFeld();
}

void TGeoSchDlg::DelLineBtnClick()
{
    LeseFelder();
    GwLSchichtLoeschen(K.GwL, K.BauGr, FLastRow);
    // While the table has a gap the layers are only shown again; sum and mean are computed once
    // the rows are free of gaps.
    if (ErsteLuecke(K.GwL.ku) > 0)
        ZeigeFelder();
    else
        BerechneSumme();
    ZurueckZumFeld();
}

void TGeoSchDlg::DelAllBtnClick()
{
    // Cancel and No both leave the layers untouched.
    if (AskMsg(Q(cAllesLoeschenText), mbYesNoCancel) != mrYes) return;
    K.GwL.ku.Init();
    BerechneSumme();
    FLastFld = mFld[0];
    mFld[0]->setFocus();
}

void TGeoSchDlg::TabelleBtnClick()
{
    if (FLastRow >= 1 && FLastRow <= 6) {
        LeseFelder();
        TBSchPrim& L = Schicht(K.GwL, FLastRow);
        // The catalogue works on this record, so the layer changes only when the choice is
        // confirmed. LeseFelder above makes sure that L.k is the value on screen.
        TBodenRec r = BodenVon(L, L.k);
        if (SelectBoden(r, K.Opt.mitEE, false)) {
            BodenZuBSchPrim(r, L);
            BerechneSumme();
            FChanged = true;
        }
    }
    ZurueckZumFeld();
}

void TGeoSchDlg::BodenArtBtnClick()
{
    if (FLastRow >= 1 && FLastRow <= 6) {
        LeseFelder();
        TBSchPrim& L = Schicht(K.GwL, FLastRow);
        TBodenRec r = BodenVon(L, L.k);
        if (ExecEdBodenDlg(r, K.Opt.mitEE, kselNurTxt)) {
            // Only the two texts are taken over. As k stays as it is, no new sum is needed, just
            // the mark.
            L.Beschr = r.Beschr.str();
            L.KrzBez = r.KrzBez.str();
            FChanged = true;
            SetzeHerkunftMarke();
        }
    }
    ZurueckZumFeld();
}

// An empty or invalid value sends the user back to the field and skips the redisplay. A warning is
// reported, but then goes the same way as Ok.
void TGeoSchDlg::TStVerlassen()
{
    const double alt = K.GwL.TSt;
    switch (SchTStVerlassen(K, FeldWert(TStFld), alt)) {
    case TSchTSt::Leer:
        TStFld->setFocus();
        return;
    case TSchTSt::Ungueltig:
        TStFld->SetValueAndState(cUndef, true);
        TStFld->setFocus();
        return;
    case TSchTSt::Warnung:
        ErrorMsg(Q(cSchichthoehenText));
        break;
    case TSchTSt::Ok:
        break;
    }
    ZeigeFelder();
    SchnittAuffrischen();
}

void TGeoSchDlg::TSpVerlassen()
{
    if (!TSpFld->Modified()) return;
    TSpFld->SetModified(false);
    SchTSpVerlassen(K, FeldWert(TSpFld));
    ZeigeFelder();
    if (!K.zeigtNN()) TStFld->setFocus();
    SchnittAuffrischen();
}

bool TGeoSchDlg::HoehensystemMoeglich()
{
    if (SchichtenOk(K.GwL.ku, K.IstNN)) return true;
    ErrorMsg(Q(cKannNichtUmschaltenText));
    return false;
}

// Gaps are closed before the base class switches, so that it meets consecutive rows. If
// GeoOkGFehlt reports true, the table is left as it is.
bool TGeoSchDlg::SchalteHoehensystem(bool NN)
{
    LeseFelder();
    if (!GeoOkGFehlt(K) && ErsteLuecke(K.GwL.ku) > 0) {
        SchichtLueckenEntfernen(K.GwL, K.BauGr);
        ZeigeFelder();
    }
    return TGeoDlg::SchalteHoehensystem(NN);
}

// True lets the dialog go on. Answering Yes means "let me correct it": the focus moves to the
// place in question and the result is false.
bool TGeoSchDlg::PruefeBoden()
{
    if (istBad(K.GwL.TSp) || K.GwL.TSp < 0) {
        if (YesNoMsg(Q(cNichtKonsistentText)) == mrYes) {
            OkGFld->setFocus();
            return false;
        }
    }
    const int n = SchFehlerZeile(K);
    if (n > 0) {
        if (YesNoMsg(Q(SchZeileText(n))) == mrYes) {
            SchBox->setFocus();
            return false;
        }
        // Whoever accepts a faulty row is not asked about the sum as well.
        return true;
    }
    if (SchSummeUngleichT(K)) {
        TConfirmDlg dlg(this);
        dlg.Setup(Q(cSummeTText), QString(), QStringLiteral("Zurück"), QStringLiteral("T anpassen"),
                  QStringLiteral("Ignorieren"), false, -1);
        ExecModal(dlg);
        switch (dlg.Result()) {
        case 2:
            // With layers adding up to 12.5 and TSt at 12, this choice sets TSt to 12.5. Closing
            // the question without choosing 2 or 3 counts as going back.
            K.GwL.TSt = K.GwL.ku.m;
            break;
        case 3:
            break;
        default:
            SchBox->setFocus();
            return false;
        }
    }
    return true;
}

bool ExecGeoSchDlg(TPrj& P)
{
    return ExecGeoDlg<TGeoSchDlg>(P);
}
