/*
 * Edits a table of six soil layers and has their total and mean k computed. FBSch is the working
 * copy: LeseFelder brings the fields into it, TerzNeuBerechnen derives the results and Zeige
 * writes everything back to the fields. FLastFld holds the table field last entered, and AktZeile
 * turns it into the layer the buttons act on. The apply button reads the fields once more, closes
 * gaps, checks layers and total, and lets TerzAbschluss finish the data before the dialog ends;
 * ExecTerzDlg then copies it to the caller.
 */
#include "hgTerzDlg.h"

#include "cmConfirm.h"
#include "dnEdit.h"
#include "dnMathe.h"
#include "hgSelKDlg.h"
#include "hgTools.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Layers are numbered from 1 to 6 and stored from index 0. The number 0, which AktZeile returns
// for no layer, must be ruled out before the call.
TBSchPrim& Schicht(TBSch& B, int i)
{
    return B.BSchArr[static_cast<std::size_t>(i - 1)];
}

QLabel* Lab(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// Both roles are set because entry fields paint with Text and labels with WindowText.
void Farbe(QWidget* w, TColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, ToQColor(c));
    p.setColor(QPalette::WindowText, ToQColor(c));
    w->setPalette(p);
}

// Together with SetzeWert this maps an empty field to cUndef and a bad number back to an empty
// field, so a missing value is not mistaken for 0.
double Wert(const TOvcBaseEntryField* f)
{
    return f->Uninitialized() ? cUndef : f->AsExtended();
}

void SetzeWert(TOvcBaseEntryField* f, double x)
{
    f->SetValueAndState(x, istBad(x));
}

} // namespace

TTerzDlg::TTerzDlg(const TBSch& BSch, double OkSchNN, double MaxHoehe, double TSt, std::uint8_t Flags,
                   QWidget* parent)
    : TDnDialog(parent), FmitNN(Flags & cTerzMitNN), FUseEE(Flags & cTerzUseEE), FNurSch(Flags & cTerzNurSch),
      FOkSchNN(OkSchNN), FMaxHoehe(MaxHoehe), FTSt(TSt), FBSch(BSch)
{
    setObjectName(QStringLiteral("TerzDlg"));
    setWindowTitle(QStringLiteral("k-Mittelwert nach Terzaghi"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBButton("TBHilfe", 16, QStringLiteral("Hilfe"));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(12, 8, 12, 12);
    auto* g = new QGridLayout;
    FGrid = g;
    g->setHorizontalSpacing(8);
    mLab = Lab(this, "mLab", QStringLiteral("Dicke"));
    kLab = Lab(this, "kLab", QStringLiteral("k-Wert"));
    g->addWidget(mLab, 0, 1);
    g->addWidget(kLab, 0, 2);
    AktLineMarker = Lab(this, "AktLineMarker", QStringLiteral("»"));
    for (int i = 0; i < 6; ++i) {
        auto* m = new TOvcPictureField(this);
        m->setObjectName(QStringLiteral("m%1").arg(i + 1));
        m->SetPictureMask(QStringLiteral("####.##"));
        // Lower edges related to NN may lie below zero, a thickness may not.
        SetFieldRange(m, FmitNN ? -999.99 : 0, 9999.99);
        m->setProperty("Tag", i + 1);
        auto* k = new TOvcSimpleField(this);
        k->setObjectName(QStringLiteral("k%1").arg(i + 1));
        k->SetDecimalPlaces(8);
        SetFieldRange(k, 0, 1);
        k->setProperty("Tag", i + 1);
        FmFld[static_cast<std::size_t>(i)] = m;
        FkFld[static_cast<std::size_t>(i)] = k;
        g->addWidget(m, i + 1, 1);
        g->addWidget(k, i + 1, 2);
        // Both fields of a row report to the same two handlers; each lambda keeps its own copy of
        // the pointer f, so the handler learns which field it was.
        for (TOvcBaseEntryField* f :
             {static_cast<TOvcBaseEntryField*>(m), static_cast<TOvcBaseEntryField*>(k)}) {
            connect(f, &TOvcBaseEntryField::Entered, this, [this, f] { FeldBetreten(f); });
            connect(f, &TOvcBaseEntryField::Exited, this, [this, f] { FeldVerlassen(f); });
        }
    }
    g->addWidget(AktLineMarker, 1, 0);
    SumLab = Lab(this, "SumLab", QStringLiteral("Σ"));
    mSummeFld = new TOvcPictureField(this);
    mSummeFld->setObjectName(QStringLiteral("mSummeFld"));
    mSummeFld->SetPictureMask(QStringLiteral("####.##"));
    SetFieldReadOnly(mSummeFld, true);
    DurchSchnLab = Lab(this, "DurchSchnLab", QStringLiteral("∅"));
    kTerzFld = new TOvcSimpleField(this);
    kTerzFld->setObjectName(QStringLiteral("kTerzFld"));
    kTerzFld->SetDecimalPlaces(8);
    SetFieldReadOnly(kTerzFld, true);
    g->addWidget(SumLab, 7, 0, Qt::AlignRight);
    g->addWidget(mSummeFld, 7, 1);
    g->addWidget(DurchSchnLab, 8, 0, Qt::AlignRight);
    g->addWidget(kTerzFld, 8, 2);
    Label1 = Lab(this, "Label1", QStringLiteral("T"));
    TStFld = new TOvcPictureField(this);
    TStFld->setObjectName(QStringLiteral("TStFld"));
    TStFld->SetPictureMask(QStringLiteral("####.##"));
    SetFieldReadOnly(TStFld, true);
    g->addWidget(Label1, 9, 0, Qt::AlignRight);
    g->addWidget(TStFld, 9, 1);
    for (QLabel* l : {SumLab, DurchSchnLab})
        Farbe(l, cTerzGrau);
    Farbe(mSummeFld, cTerzGrau);
    Farbe(kTerzFld, cTerzGrau);
    body->addLayout(g);

    auto* knoepfe = new QVBoxLayout;
    auto knopf = [this, knoepfe](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        // A click on a button leaves the focus in the table, so it does not by itself end the
        // editing of a field. The handlers that delete and insert rows therefore read the fields
        // first.
        b->setFocusPolicy(Qt::NoFocus);
        knoepfe->addWidget(b);
        return b;
    };
    TabBtn = knopf("TabBtn", QStringLiteral("&Tabelle"));
    BodenartBtn = knopf("BodenartBtn", QStringLiteral("Bo&denart"));
    DelLineBtn = knopf("DelLineBtn", QStringLiteral("Zeile &löschen"));
    InsLineBtn = knopf("InsLineBtn", QStringLiteral("Zeile &einfügen"));
    DelAllBtn = knopf("DelAllBtn", QStringLiteral("&Alles löschen"));
    knoepfe->addStretch(1);
    connect(TabBtn, &QPushButton::clicked, this, &TTerzDlg::TabBtnClick);
    connect(BodenartBtn, &QPushButton::clicked, this, &TTerzDlg::BodenartBtnClick);
    connect(DelLineBtn, &QPushButton::clicked, this, &TTerzDlg::DelLineBtnClick);
    connect(InsLineBtn, &QPushButton::clicked, this, &TTerzDlg::InsLineBtnClick);
    connect(DelAllBtn, &QPushButton::clicked, this, &TTerzDlg::DelAllBtnClick);
    body->addLayout(knoepfe);
    main->addLayout(body);

    StdFormCreate();
}

void TTerzDlg::FormActivate()
{
    Controller->MarkAsUninitialized(true);
    // Has to come before Zeige, which displays what this call has made of FBSch.
    TerzAktiviere(FBSch, FmitNN, FOkSchNN, FIstNN);
    mLab->setText(FmitNN ? QStringLiteral("Uk NN") : QStringLiteral("Dicke"));
    for (TOvcSimpleField* k : FkFld)
        SetSFExpMask(k, FUseEE);
    SetSFExpMask(kTerzFld, FUseEE);
    if (FNurSch) {
        setWindowTitle(QStringLiteral("Schichtung des Bodens"));
        kTerzFld->hide();
        DurchSchnLab->hide();
        // Starts at 1, so only the first layer stays open for input when just the layering is
        // wanted.
        for (int i = 1; i < 6; ++i) {
            FmFld[static_cast<std::size_t>(i)]->setEnabled(false);
            FkFld[static_cast<std::size_t>(i)]->setEnabled(false);
        }
        FHelpCtx = cTerzNurSchHelpCtx;
    }
    Zeige();
    FmFld[0]->setFocus();
}

// Writes the whole working copy to the fields, so anything typed but not yet read by LeseFelder is
// replaced.
void TTerzDlg::Zeige()
{
    for (int i = 0; i < 6; ++i) {
        const TBSchPrim& L = FBSch.BSchArr[static_cast<std::size_t>(i)];
        SetzeWert(FmFld[static_cast<std::size_t>(i)], L.m);
        SetzeWert(FkFld[static_cast<std::size_t>(i)], L.k);
    }
    SetzeWert(mSummeFld, FBSch.m);
    // Red marks a total that does not match the height given by the caller.
    Farbe(mSummeFld, TerzSummeAbweichend(FBSch.m, FMaxHoehe) ? cTerzRot : clWindowText);
    SetzeWert(kTerzFld, FBSch.k);
    // The bottom field shows the caller's T when there is one, otherwise the height as H.
    if (notBad(FTSt)) {
        Label1->setText(QStringLiteral("T"));
        SetzeWert(TStFld, FTSt);
    }
    else {
        Label1->setText(QStringLiteral("H"));
        SetzeWert(TStFld, FMaxHoehe);
    }
}

void TTerzDlg::NeuBerechnen()
{
    TerzNeuBerechnen(FBSch, FmitNN, FOkSchNN, FIstNN);
    Zeige();
}

// Searches both columns for the field last entered: FmFld[4] and FkFld[4] both give layer 5. The
// result is 0 until a table field has been entered.
int TTerzDlg::AktZeile() const
{
    if (!FLastFld) return 0;
    for (int i = 0; i < 6; ++i)
        if (FLastFld == FmFld[static_cast<std::size_t>(i)] || FLastFld == FkFld[static_cast<std::size_t>(i)])
            return i + 1;
    return 0;
}

// Takes over only m and k; the texts and Herk of the layers stay as they are.
void TTerzDlg::LeseFelder()
{
    for (int i = 0; i < 6; ++i) {
        TBSchPrim& L = FBSch.BSchArr[static_cast<std::size_t>(i)];
        L.m = Wert(FmFld[static_cast<std::size_t>(i)]);
        L.k = Wert(FkFld[static_cast<std::size_t>(i)]);
    }
}

// Clears both buttons first, then marks at most one for the current layer. Herk 2 takes
// precedence, so the texts of such a layer do not get a mark of their own.
void TTerzDlg::SetzeMarken()
{
    const int z = AktZeile();
    QIcon leer;
    TabBtn->setIcon(leer);
    BodenartBtn->setIcon(leer);
    if (z == 0 || !ResDlg) return;
    const TBSchPrim& L = Schicht(FBSch, z);
    if (L.Herk == 2)
        TabBtn->setIcon(ResDlg->myImageLst->Icon(15));
    else if (L.TxtVhd())
        BodenartBtn->setIcon(ResDlg->myImageLst->Icon(15));
}

void TTerzDlg::FeldBetreten(TOvcBaseEntryField* f)
{
    FLastFld = f;
    const int z = AktZeile();
    // Adding a widget that is already in the layout moves it. The headings fill grid row 0, so
    // layer number and grid row are the same.
    if (z > 0) FGrid->addWidget(AktLineMarker, z, 0);
    SetzeMarken();
}

void TTerzDlg::FeldVerlassen(TOvcBaseEntryField* f)
{
    if (!f->Modified()) return;
    // Reset at once, so the same input is not handled a second time when the field is left again.
    f->SetModified(false);
    // A k of 0 counts as no entry and empties the field before the values are read.
    for (int i = 0; i < 6; ++i)
        if (f == FkFld[static_cast<std::size_t>(i)] && !f->Uninitialized() && f->AsExtended() == 0)
            f->SetValueAndState(cUndef, true);
    LeseFelder();
    // While the layers do not fit together yet, the values stay in FBSch but the total and mean
    // keep their last state.
    if (!SchichtenOk(FBSch, FIstNN)) return;
    NeuBerechnen();
    // Records that this k was typed in, which also takes the mark off the table button.
    for (int i = 0; i < 6; ++i)
        if (f == FkFld[static_cast<std::size_t>(i)]) Schicht(FBSch, i + 1).Herk = 1;
    SetzeMarken();
}

void TTerzDlg::TabBtnClick()
{
    const int z = AktZeile();
    // With only the layering open for input, the disabled rows are not filled from the catalogue
    // either.
    if (z > 0 && FmFld[static_cast<std::size_t>(z - 1)]->isEnabled()) {
        TBSchPrim& L = Schicht(FBSch, z);
        TBodenRec r;
        r.Beschr = L.Beschr.str();
        r.KrzBez = L.KrzBez.str();
        r.DinK = L.k;
        // The record is a scratch copy, searched by description rather than short name. L refers
        // into FBSch, so the recalculation already uses the new values.
        if (SelectBoden(r, FUseEE, false)) {
            BodenZuBSchPrim(r, L);
            NeuBerechnen();
            SetzeMarken();
        }
    }
    if (FLastFld) FLastFld->setFocus();
}

void TTerzDlg::BodenartBtnClick()
{
    const int z = AktZeile();
    if (z > 0) {
        TBSchPrim& L = Schicht(FBSch, z);
        TBodenRec r;
        r.Beschr = L.Beschr.str();
        r.KrzBez = L.KrzBez.str();
        r.DinK = L.k;
        // Only the texts come back; m and k are untouched, and no recalculation is needed.
        if (ExecEdBodenDlg(r, FUseEE, kselNurTxt)) {
            L.Beschr = r.Beschr.str();
            L.KrzBez = r.KrzBez.str();
            SetzeMarken();
        }
    }
    if (FLastFld) FLastFld->setFocus();
}

void TTerzDlg::DelLineBtnClick()
{
    const int z = AktZeile();
    if (z > 0) {
        LeseFelder();
        SchichtLoeschen(FBSch, z);
        // While a gap remains the rows are only redrawn, and the total keeps its previous value.
        if (ErsteLuecke(FBSch) != 0)
            Zeige();
        else
            NeuBerechnen();
        SetzeMarken();
    }
    if (FLastFld) FLastFld->setFocus();
}

void TTerzDlg::InsLineBtnClick()
{
    const int z = AktZeile();
    if (z == 0) return;
    LeseFelder();
    // When no row could be inserted, the table and the current field stay unchanged.
    if (!SchichtEinfuegen(FBSch, z)) return;
    Zeige();
    FmFld[static_cast<std::size_t>(z - 1)]->setFocus();
    // Set explicitly, because no focus change is reported when this field already had the focus.
    FLastFld = FmFld[static_cast<std::size_t>(z - 1)];
}

void TTerzDlg::DelAllBtnClick()
{
    if (YesNoMsg(Q(cTerzAllesLoeschenText)) != mrYes) return;
    FBSch.Init();
    Zeige();
    FLastFld = FmFld[0];
    FmFld[0]->setFocus();
}

void TTerzDlg::TBClick(QAction* Sender)
{
    if (Sender == TBHilfe) {
        DialogRunner().ShowHelp(FHelpCtx);
        return;
    }
    if (Sender != TBApply) {
        TDnDialog::TBClick(Sender);
        return;
    }
    // A field still being edited counts.
    LeseFelder();
    if (SchichtenOk(FBSch, FIstNN)) TerzNeuBerechnen(FBSch, FmitNN, FOkSchNN, FIstNN);
    // Taken after the recalculation but before the gaps are closed, so going back restores the
    // rows where the user had them.
    const TBSch vorher = FBSch;
    TerzLueckenSchliessen(FBSch);
    Zeige();
    // Runs on the closed-up table that Zeige has just displayed, so the number r matches the
    // visible row. 0 means no faulty layer, and only then is the total compared.
    const int r = FehlerhafteSchicht(FBSch, FIstNN);
    if (r == 0 && TerzSummeAbweichend(FBSch.m, FMaxHoehe)) {
        const int a = ConfirmDlg(Q(TerzSummenText(FMaxHoehe)), QString(), QStringLiteral("Zurück"),
                                 QStringLiteral("Ignorieren"), QString(), -1);
        // Only answer 2 accepts the differing total; any other answer leads back to the table.
        if (a != 2) {
            // Back to the table exactly as it was.
            FBSch = vorher;
            Zeige();
            return;
        }
    }
    else if (r > 0) {
        // Yes returns to the faulty row; any other answer goes on and closes the dialog with the
        // layers as they are.
        if (YesNoMsg(Q(TerzZeileText(r))) == mrYes) {
            FmFld[static_cast<std::size_t>(r - 1)]->setFocus();
            FLastFld = FmFld[static_cast<std::size_t>(r - 1)];
            return;
        }
    }
    TerzAbschluss(FBSch, FNurSch, FOkSchNN, FIstNN);
    done(mrOk);
}

// Returns true only for an OK that changed something; after a cancel or an unchanged OK the
// caller's layers stay as they were. Flags is only read here.
bool ExecTerzDlg(TBSch& BSch, double OkSchNN, double MaxHoehe, double TSt, std::uint8_t& Flags)
{
    TTerzDlg d(BSch, OkSchNN, MaxHoehe, TSt, Flags);
    if (ExecModal(d) != mrOk) return false;
    if (!MemUngleich(d.FBSch, BSch)) return false;
    BSch = d.FBSch;
    return true;
}
