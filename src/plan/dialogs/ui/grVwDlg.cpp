/*
 * Sets pre-dimensioned values beside those of the graphic in a table of nine rows and hands the
 * groups the user ticks to UebernehmeVordim. The constructor creates the widgets and then calls
 * Fuelle once, which writes the texts, locks rows that have nothing to take over and presets the
 * boxes. FuelleZeile compares the displayed texts, not the numbers behind them. On Apply, TBClick
 * turns the boxes into a TAbgleichWahl and closes. ZeigeVwDlg wraps this in one modal run and sets
 * Verteilen beforehand, because TBClick passes it on.
 */
#include "grVwDlg.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "plDialogs.h"
#include "plQStr.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QColor cRot(255, 111, 111);      // $6F6FFF
const QColor cGesperrt(224, 224, 224); // $E0E0E0
const QColor cKopf(0x3C, 0x3C, 0x3C);  // $3C3C3C

// An undefined value becomes an empty text. TBClick relies on this: a ticked group whose first
// column is empty is not taken over.
QString Zahl(double x, int Nk)
{
    return istBad(x) ? QString() : Q(FloatToStrDec(x, Nk));
}

// A depth shown in the project's height system.
QString Hoehe(double z)
{
    // Undefined depths bypass FilterNN, so they stay undefined and come out as an empty text
    // instead of a converted number.
    return Zahl(istBad(z) ? z : Prj.FilterNN(z), 2);
}

// Depth of the first object only, so callers check TiefeGleich first. An empty list, or a first
// entry that is no TGraphicPnt, gives cUndef.
double ErsteTiefe(const TGraphicLst& L)
{
    const auto* p = L.Count() > 0 ? dynamic_cast<const TGraphicPnt*>(L.Get(0)) : nullptr;
    return p ? p->P1.z : cUndef;
}

} // namespace

// All rows and boxes must exist before Fuelle runs, since it writes to each group without null
// checks. The three flags decide which groups can be ticked at all.
TVwDlg::TVwDlg(bool aTiefen, bool aBrMasse, bool aRwArt)
    : FTiefen(aTiefen), FBrMasse(aBrMasse), FRwArt(aRwArt)
{
    setObjectName(QStringLiteral("VwDlg"));
    setWindowTitle(QStringLiteral("Datenabgleich"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cVwDlgHelpCtx);
    auto* satz =
        new QLabel(QStringLiteral("Einige Werte sind von den in der Grafik vorhandenen verschieden."), this);
    satz->setContentsMargins(8, 6, 8, 2);
    main->addWidget(satz);
    auto* g = new QGridLayout();
    g->setContentsMargins(8, 4, 8, 4);
    main->addLayout(g);
    int col = 1;
    for (const char* k : {"Eingangswerte", "In der Grafik vhd.", "Übernehmen?"}) {
        auto* l = new QLabel(QString::fromUtf8(k), this);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cKopf);
        l->setPalette(p);
        g->addWidget(l, 0, col++);
    }
    int zeile = 1;
    // Returns the grid row it has just used, so that box can put the tick box on the same line.
    // Row 0 holds the headings: tSohle lands in row 1, cSohle in row 2 without a box, hAbs in row
    // 3.
    auto neu = [&](TZeile& z, const char* name, const char* text) {
        z.Lab = new QLabel(QString::fromUtf8(text), this);
        z.Lab->setObjectName(QLatin1String(name) + QStringLiteral("Lab"));
        z.Vdim = new QLineEdit(this);
        z.Vdim->setObjectName(QLatin1String(name) + QStringLiteral("VdimFld"));
        z.Grf = new QLineEdit(this);
        z.Grf->setObjectName(QLatin1String(name) + QStringLiteral("GrfFld"));
        for (QLineEdit* e : {z.Vdim, z.Grf}) {
            e->setReadOnly(true);
            e->setFixedWidth(110);
            e->setAlignment(Qt::AlignRight);
        }
        g->addWidget(z.Lab, zeile, 0);
        g->addWidget(z.Vdim, zeile, 1);
        g->addWidget(z.Grf, zeile, 2);
        return zeile++;
    };
    auto box = [&](const char* name, int r) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QLatin1String(name));
        g->addWidget(c, r, 3);
        return c;
    };
    tSohleChk = box("tSohleChk", neu(tSohle, "tSohle", "Sohle unter RwSp."));
    neu(cSohle, "cSohle", "Sicherheitszuschlag");
    hAbsChk = box("hAbsChk", neu(hAbs, "hAbs", "Absenktiefe"));
    // The next three rows get no box of their own; they belong to the group of BrChk and are
    // locked together with it when FBrMasse is false.
    BrChk = box("BrChk", neu(dBr, "dBr", "Brunnendurchmesser"));
    neu(dFil, "dFil", "Filterdurchmesser");
    neu(hTa, "hTa", "Eintauchiefe");
    neu(FilLen, "FilLen", "Filterlänge");
    AbstBrGrChk = box("AbstBrGrChk", neu(dBrGr, "dBrGr", "Abstand Brunnen - Grube"));
    RwChk = box("RwChk", neu(Rw, "Rw", "Reichweitenformel"));
    auto* unten = new QHBoxLayout();
    unten->setContentsMargins(8, 4, 8, 8);
    ohneAbglChk = new QCheckBox(QStringLiteral("Unterschiede bei diesem Projekt ignorieren"), this);
    ohneAbglChk->setObjectName(QStringLiteral("ohneAbglChk"));
    unten->addWidget(ohneAbglChk);
    unten->addStretch(1);
    InfoBtn = new QToolButton(this);
    InfoBtn->setObjectName(QStringLiteral("InfoBtn"));
    InfoBtn->setToolTip(QStringLiteral("In die Grafik übernehmen"));
    InfoBtn->setAutoRaise(true);
    if (ResDlg) InfoBtn->setIcon(ResDlg->myImageLst->Icon(54));
    unten->addWidget(InfoBtn);
    main->addLayout(unten);
    Fuelle();
    StdFormCreate(TGroesse::Fest);
}

// Equality is judged after rounding: 3.001 and 3.004 shown with two decimals are both "3.00", so
// the row counts as equal and is locked. Two undefined values are equal too, as both texts are
// empty. If only one is undefined, the row is marked red.
void TVwDlg::FuelleZeile(TZeile& Z, const QString& A, const QString& B)
{
    Z.Vdim->setText(A);
    Z.Grf->setText(B);
    const bool gleich = A == B;
    for (QLineEdit* e : {Z.Vdim, Z.Grf}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Text, gleich ? palette().color(QPalette::WindowText) : cRot);
        e->setPalette(p);
    }
    if (gleich) Sperre(Z);
}

// Disables the row but leaves its texts and its tick box alone; callers that lock a whole group
// must also reset the box.
void TVwDlg::Sperre(TZeile& Z)
{
    Z.Lab->setEnabled(false);
    Z.Vdim->setEnabled(false);
    Z.Grf->setEnabled(false);
}

// Works from general to special: the type of installation t fills the rows first, then the flags
// lock groups again. Later steps override earlier ones, so their order matters.
void TVwDlg::Fuelle()
{
    const int t = Prj.Opt.BrT;
    const TBrAnl& a = Prj.BrAnl;
    const TBauGr& b = Prj.BauGr;
    if (Prj.Opt.mitNN) {
        tSohle.Lab->setText(QStringLiteral("Sohlentiefe"));
        hTa.Lab->setText(t == 4 ? QStringLiteral("Schlitztiefe") : QStringLiteral("Brunnentiefe"));
    }
    // Depths.
    if (!FTiefen) {
        for (TZeile* z : {&tSohle, &hAbs})
            Sperre(*z);
        Sperre(cSohle);
        for (QCheckBox* c : {tSohleChk, hAbsChk}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    }
    else {
        // A single number can stand for the pit bottom only if all depths agree; otherwise the row
        // stays empty and locked, and the empty text keeps it out of the takeover.
        if (GrLst->Count() > 0 && GrLst->TiefeGleich()) {
            FuelleZeile(tSohle, Hoehe(b.tSohle), Hoehe(ErsteTiefe(*GrLst)));
            tSohleChk->setChecked(tSohle.Vdim->text() != tSohle.Grf->text());
        }
        else
            Sperre(tSohle);
        // Shown for information: this row is neither compared nor coloured and has no box.
        cSohle.Vdim->setText(Zahl(b.cSohle, 2));
        cSohle.Grf->setText(Zahl(DpLst->cSohle, 2));
        // With t == 4 the graphic's side is the list's AbsBem, so no points are needed. In the
        // other cases the points must exist and share one depth.
        if (t == 4)
            FuelleZeile(hAbs, Hoehe(b.hAbs), Hoehe(DpLst->AbsBem));
        else if (DpLst->Count() > 0 && DpLst->TiefeGleich())
            FuelleZeile(hAbs, Hoehe(b.hAbs), Hoehe(ErsteTiefe(*DpLst)));
        else
            Sperre(hAbs);
        // If the row was just locked, both texts are empty and equal, so the box ends up unticked.
        hAbsChk->setChecked(hAbs.Vdim->text() != hAbs.Grf->text());
    }
    // Measures of the installation.
    if (t == 1 || t == 2 || t == 7 || t == 3) {
        const TBrPnt* br = nullptr;
        // For t == 3 the first entry need not carry a filter, so the list is searched for one that
        // does; br stays null if there is none, and the measures then remain empty.
        if (t == 3) {
            if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get())) br = sp->FindeErstenFilter();
        }
        else if (BrLst->Count() > 0)
            br = dynamic_cast<const TBrPnt*>(BrLst->Get(0));
        if (br) {
            FuelleZeile(dBr, Zahl(a.dBr, 3), Zahl(br->dBr, 3));
            if (!istBad(a.dFil))
                FuelleZeile(dFil, Zahl(a.dFil, 3), Zahl(br->dFil, 3));
            else
                Sperre(dFil);
            FuelleZeile(hTa, Hoehe(a.hTa), Hoehe(br->P1.z));
            if (t == 3) {
                // The dash keeps an undefined filter length visible. Two undefined lengths both
                // read "-", count as equal and lock the row.
                auto fl = [](double x) { return istBad(x) ? QStringLiteral("-") : Zahl(x, 2); };
                FuelleZeile(FilLen, fl(a.FilLen), fl(br->FilLen));
            }
        }
        if (t != 3) Sperre(FilLen);
        // The distance is compared with the graphic's option dBrGrGrf, not with an object. Its box
        // is never preset as ticked, so taking the distance over needs the user's own click.
        if (t != 7 && (br || t != 3))
            FuelleZeile(dBrGr, Zahl(a.dBrGr, 2), Zahl(GrfOpt.dBrGrGrf, 2));
        else {
            Sperre(dBrGr);
            AbstBrGrChk->setEnabled(false);
        }
        BrChk->setChecked(t != 3);
    }
    else if (t == 4) {
        dBr.Lab->setText(QStringLiteral("Schlitzbreite"));
        dBr.Lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (const auto* s = BrLst->Count() > 0 ? dynamic_cast<const TSiLine*>(BrLst->Get(0)) : nullptr) {
            // The width is compared with two decimals here, but dBr above with three: 0.301 and
            // 0.304 differ there and are equal here.
            FuelleZeile(dBr, Zahl(Prj.SiAnl.BrS, 2), Zahl(s->BrS, 2));
            FuelleZeile(hTa, Hoehe(Prj.SiAnl.hTa), Hoehe(s->P1.z));
        }
        BrChk->setChecked(true);
        for (TZeile* z : {&dFil, &FilLen, &dBrGr})
            Sperre(*z);
        AbstBrGrChk->setChecked(false);
        AbstBrGrChk->setEnabled(false);
    }
    // Has to follow the branches above, because they tick BrChk. For t 1 and 2 the distance is
    // locked along with the measures; for t 3 it stays available.
    if (!FBrMasse) {
        for (TZeile* z : {&dBr, &dFil, &hTa, &FilLen})
            Sperre(*z);
        BrChk->setChecked(false);
        BrChk->setEnabled(false);
        if (t == 1 || t == 2) {
            Sperre(dBrGr);
            AbstBrGrChk->setChecked(false);
            AbstBrGrChk->setEnabled(false);
        }
    }
    // Radius of influence.
    RwChk->setChecked(FRwArt);
    // FRwArt already says that the formulas differ, so both texts are coloured red without
    // comparing them.
    if (FRwArt) {
        Rw.Vdim->setText(Q(RwArtStr(b.RwArt, b.mitWeber, false)));
        Rw.Grf->setText(Q(RwArtStr(DpLst->RwBemArt, DpLst->mitWeber, false)));
        for (QLineEdit* e : {Rw.Vdim, Rw.Grf}) {
            QPalette p = e->palette();
            p.setColor(QPalette::Text, cRot);
            e->setPalette(p);
        }
    }
    else {
        Sperre(Rw);
        RwChk->setEnabled(false);
    }
    // Runs last so that it catches each field disabled by any step above, whichever path locked
    // it.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->isEnabled()) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, cGesperrt);
            e->setPalette(p);
            e->setAutoFillBackground(true);
        }
}

void TVwDlg::TBClick(QAction* Sender)
{
    if (Sender != TBApply) {
        TDnDialog::TBClick(Sender);
        return;
    }
    // The ignore switch wins over ticked groups: no selection is built, and mrCancel makes
    // ZeigeVwDlg return false.
    if (ohneAbglChk->isChecked()) {
        // Marked changed, so that the switch reaches the project file.
        GrfOpt.mitAbgleich = false;
        GrfState.SetChanged();
        done(mrCancel);
        return;
    }
    TAbgleichWahl w;
    // A box applies only where its row holds a value.
    w.tSohle = tSohleChk->isChecked() && tSohleChk->isEnabled() && !tSohle.Vdim->text().isEmpty();
    w.hAbs = hAbsChk->isChecked() && hAbsChk->isEnabled() && !hAbs.Vdim->text().isEmpty();
    w.Br = BrChk->isChecked() && BrChk->isEnabled() && !dBr.Vdim->text().isEmpty();
    // Needs no text check: the box is enabled only with FRwArt, and then Fuelle has filled the
    // row.
    w.Rw = RwChk->isChecked() && RwChk->isEnabled();
    w.AbstBrGr = AbstBrGrChk->isChecked() && AbstBrGrChk->isEnabled() && !dBrGr.Vdim->text().isEmpty();
    UebernehmeVordim(w, Verteilen);
    done(mrOk);
}

bool ZeigeVwDlg(bool FTiefen, bool FBrMasse, bool FRwArt, std::function<void()> Verteilen)
{
    TVwDlg d(FTiefen, FBrMasse, FRwArt);
    d.Verteilen = std::move(Verteilen);
    return ExecModal(d) == mrOk;
}
