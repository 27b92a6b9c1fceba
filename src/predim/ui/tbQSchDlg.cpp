/*
 * Shows the inflow of each soil layer and lets the user change the layer's groundwater type and
 * the flow unit. The dialog calculates on its own copies of the project parts, and ExecQSchDlg
 * writes them back only after OK with a change. The constructor builds the first row, and
 * FormActivate adds the remaining rows and the totals once the number of layers is known. Every
 * change then runs QSchBerechne followed by ZeigeAlles, since the fields read their values from
 * the copies only when they are redrawn.
 */
#include "tbQSchDlg.h"

#include "dnEdit.h"
#include "dnMathe.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>

namespace {

// Row 0 holds the headings.
constexpr int cErsteZeile = 1; // grid row of layer 1

} // namespace

// FQStd keeps the unit at opening, so that done can tell whether it was really changed.
TQSchDlg::TQSchDlg(const TPrj& P, QWidget* parent)
    : TNebenDlg(parent), FOpt(P.Opt), FGwL(P.GwL), FBauGr(P.BauGr), FBrAnl(P.BrAnl), FQStd(P.Opt.qStd)
{
    Aufbau(QStringLiteral("Schichtenweiser Wasserandrang"), "QSchDlg", cQSchHelpCtx);
    int spalte = 0;
    for (const char* t : {"Dicke", "k-Wert", "Typ"})
        Gitter->addWidget(new QLabel(QString::fromUtf8(t), this), 0, spalte++);
    qStdLab = new QLabel(QStringLiteral("Q (m³/h)"), this);
    qStdLab->setObjectName(QStringLiteral("qStdLab"));
    qStdLab->setToolTip(QStringLiteral("Klicken um Maßeinheit umzuschalten"));
    qRwLab = new QLabel(QStringLiteral("Reichweite"), this);
    qRwLab->setObjectName(QStringLiteral("qRwLab"));
    Gitter->addWidget(qStdLab, 0, 3);
    Gitter->addWidget(qRwLab, 0, 4);
    BeiKlick(qStdLab, [this] { qStdLabClick(); });
    NeueZeile(1);
    StdFormCreate(TGroesse::Fest);
}

// Adds the widgets of layer i, counted from 1 as in the widget arrays. The layer data count from
// 0, hence j = i - 1 in the display functions.
void TQSchDlg::NeueZeile(int i)
{
    const int r = cErsteZeile + i - 1;
    auto feld = [this, r, i](const char* n, int col) {
        auto* f = new TOvcPictureField(this);
        f->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(n)).arg(i));
        f->SetPictureMask(QStringLiteral("####.##"));
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setMaximumWidth(100);
        f->SetReadOnly(true);
        f->SetTabStop(false);
        Gitter->addWidget(f, r, col);
        return f;
    };
    qm[i] = feld("qm", 0);
    qk[i] = new TOvcSimpleField(this);
    qk[i]->setObjectName(QStringLiteral("qk%1").arg(i));
    qk[i]->SetDecimalPlaces(8);
    qk[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    qk[i]->setMaximumWidth(110);
    qk[i]->SetReadOnly(true);
    qk[i]->SetTabStop(false);
    Gitter->addWidget(qk[i], r, 1);
    ty[i] = new QComboBox(this);
    ty[i]->setObjectName(QStringLiteral("ty%1").arg(i));
    ty[i]->addItems({QStringLiteral("frei"), QStringLiteral("gespannt"), QStringLiteral("Übergang"),
                     QStringLiteral("halbgesp.")});
    ty[i]->setProperty(cTagProp, i);
    // The activated signal fires for a user's choice only, so Zeige can set the boxes without
    // starting a calculation.
    connect(ty[i], &QComboBox::activated, this, [this, i](int index) { GwTCloseUp(i, index); });
    Gitter->addWidget(ty[i], r, 2);
    q[i] = feld("q", 3);
    qRw[i] = feld("qRw", 4);
    const std::size_t j = static_cast<std::size_t>(i - 1);
    // The function is kept and run at each redraw, so it must read the member and not a value
    // copied now.
    Felder.Anzeige(qm[i], [this, j] { return FGwL.ku.BSchArr[j].m; });
    Felder.Anzeige(qk[i], [this, j] { return FGwL.ku.BSchArr[j].k; });
    Felder.Anzeige(q[i], [this, j] { return FBauGr.QSchArr[j]; });
    Felder.Anzeige(qRw[i], [this, j] { return FBauGr.RwSchArr[j]; });
}

void TQSchDlg::SetzeQMasken()
{
    // Flows per second are small: 0.36 m³/h is 0.0001 m³/s and would vanish with two decimals, so
    // that unit gets six.
    const QString m = FOpt.qStd ? QStringLiteral("####.##") : QStringLiteral("##.######");
    for (int i = 1; i <= SchichtZahl; ++i)
        q[i]->SetPictureMask(m);
    qGesFld->SetPictureMask(m);
    qKMittelFld->SetPictureMask(m);
    qStdLab->setText(FOpt.qStd ? QStringLiteral("Q (m³/h)") : QStringLiteral("Q (m³/s)"));
}

void TQSchDlg::FormActivate()
{
    setUpdatesEnabled(false);
    // Keeps the types at opening for the comparison in done; the index counts from 1 here too.
    for (int i = 1; i <= 6; ++i)
        FGwT[static_cast<std::size_t>(i)] = FGwL.ku.BSchArr[static_cast<std::size_t>(i - 1)].GwT;
    // At least one layer, because the constructor has already built row 1.
    SchichtZahl = std::max(1, SchichtAnzahl(FGwL.ku));
    for (int i = 2; i <= SchichtZahl; ++i)
        NeueZeile(i);
    // Leaves one grid row free below the layers: with 3 layers they take rows 1 to 3, the totals
    // stand in row 5 and the flow with the mean k in row 6.
    const int r = cErsteZeile + SchichtZahl + 1;
    qmSum = new TOvcPictureField(this);
    qmSum->setObjectName(QStringLiteral("qmSum"));
    qkTerz = new TOvcSimpleField(this);
    qkTerz->setObjectName(QStringLiteral("qkTerz"));
    qkTerz->SetDecimalPlaces(8);
    SummeLab = new QLabel(QStringLiteral("Summe"), this);
    qGesFld = new TOvcPictureField(this);
    qGesFld->setObjectName(QStringLiteral("qGesFld"));
    qKMittelFld = new TOvcPictureField(this);
    qKMittelFld->setObjectName(QStringLiteral("qKMittelFld"));
    kMittelLab = new QLabel(QStringLiteral("Q mit k-Mittel"), this);
    kumFehlerLab = new QLabel(QStringLiteral("Σ ≠ T"), this);
    kumFehlerLab->setObjectName(QStringLiteral("kumFehlerLab"));
    Faerbe(kumFehlerLab, cNebenRot);
    kumFehlerLab->hide();
    qmSum->SetPictureMask(QStringLiteral("####.##"));
    for (TOvcBaseEntryField* f :
         {static_cast<TOvcBaseEntryField*>(qmSum), static_cast<TOvcBaseEntryField*>(qkTerz),
          static_cast<TOvcBaseEntryField*>(qGesFld), static_cast<TOvcBaseEntryField*>(qKMittelFld)}) {
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setMaximumWidth(110);
        f->SetReadOnly(true);
        f->SetTabStop(false);
    }
    qGesFld->SetPictureMask(QStringLiteral("#####.##"));
    qKMittelFld->SetPictureMask(QStringLiteral("#####.##"));
    for (QWidget* w : {static_cast<QWidget*>(SummeLab), static_cast<QWidget*>(kMittelLab),
                       static_cast<QWidget*>(qGesFld), static_cast<QWidget*>(qKMittelFld)})
        Faerbe(w, cNebenGrau);
    Gitter->addWidget(qmSum, r, 0);
    Gitter->addWidget(qkTerz, r, 1);
    Gitter->addWidget(SummeLab, r, 2);
    Gitter->addWidget(qGesFld, r, 3);
    Gitter->addWidget(kumFehlerLab, r, 4);
    Gitter->addWidget(kMittelLab, r + 1, 2);
    Gitter->addWidget(qKMittelFld, r + 1, 3);
    Felder.Anzeige(qmSum, [this] { return FGwL.ku.m; });
    Felder.Anzeige(qkTerz, [this] { return FGwL.ku.k; });
    Felder.Anzeige(qGesFld, [this] { return FBauGr.QSchGes; });
    Felder.Anzeige(qKMittelFld, [this] { return FBauGr.QSchMw; });
    for (int i = 1; i <= SchichtZahl; ++i)
        SetSFExpMask(qk[i], FOpt.mitEE);
    SetSFExpMask(qkTerz, FOpt.mitEE);
    // Needs the rows and total fields created above, and comes before ZeigeAlles so that the
    // values meet the right masks.
    SetzeQMasken();
    QSchBerechne(FBauGr, FGwL, FBrAnl, FOpt.qStd);
    ZeigeAlles();
    setUpdatesEnabled(true);
    // The layout has to take in the added rows before adjustSize can find the new size.
    layout()->activate();
    adjustSize();
}

void TQSchDlg::Zeige()
{
    for (int i = 1; i <= SchichtZahl; ++i) {
        const int t = FGwL.ku.BSchArr[static_cast<std::size_t>(i - 1)].GwT;
        // Types 1 to 4 map to entries 0 to 3; any other value leaves the box without a selection.
        ty[i]->setCurrentIndex(t >= 1 && t <= 4 ? t - 1 : -1);
    }
    const bool falsch = QSchSummeFalsch(FGwL);
    kumFehlerLab->setVisible(falsch);
    // The thickness total turns red when it fails the check. The colour is touched only if both
    // thicknesses are defined, as there is nothing to compare otherwise.
    if (notBad2(FGwL.TSt, FGwL.ku.m)) Faerbe(qmSum, falsch ? cNebenRot : cNebenNormal);
}

void TQSchDlg::GwTCloseUp(int i, int index)
{
    // A refused type shows the message, puts the box on "frei" and returns without a new
    // calculation.
    if (!QSchTypWaehlen(FGwL, i, index)) {
        ErrorMsg(Q(cQSchUebergangText));
        ty[i]->setCurrentIndex(0);
        return;
    }
    QSchBerechne(FBauGr, FGwL, FBrAnl, FOpt.qStd);
    ZeigeAlles();
}

void TQSchDlg::qStdLabClick()
{
    // The unit is switched first, because the masks, the heading and the calculation after it all
    // read FOpt.qStd.
    BrAnlQEinheitWechseln(FOpt.qStd, FBrAnl, FBauGr);
    SetzeQMasken();
    QSchBerechne(FBauGr, FGwL, FBrAnl, FOpt.qStd);
    ZeigeAlles();
}

void TQSchDlg::done(int r)
{
    // Compares end state with start state, so switching the unit twice or restoring a type counts
    // as no change.
    FChanged = FOpt.qStd != FQStd;
    for (int i = 1; i <= SchichtZahl; ++i)
        if (FGwL.ku.BSchArr[static_cast<std::size_t>(i - 1)].GwT != FGwT[static_cast<std::size_t>(i)])
            FChanged = true;
    TNebenDlg::done(r);
}

bool ExecQSchDlg(TPrj& P)
{
    TQSchDlg dlg(P);
    dlg.Controller->MarkAsUninitialized(true);
    // The four parts are copied back together, as the results in FBauGr belong to the types in
    // FGwL and the unit in FOpt.
    if (ExecModal(dlg) != mrOk || !dlg.FChanged) return false;
    P.BauGr = dlg.FBauGr;
    P.GwL = dlg.FGwL;
    P.BrAnl = dlg.FBrAnl;
    P.Opt = dlg.FOpt;
    P.Changed = true;
    return true;
}
