/*
 * Lets the user try another well spacing and see at once whether a well can still deliver its
 * share of the discharge. All values live in the working copy W: FormActivate opens it, a new
 * spacing goes into W.BrAbst and is followed by W.Berechne, and the bound fields read the results
 * back. Zeige then adapts masks, units, buttons and the verdict colour. Nothing leaves W until
 * ZeigeSebGrfDlg calls Uebernehmen after OK.
 */
#include "grSebDlg.h"

#include "dnMathe.h"
#include "dnResDlg.h"
#include "grBasis.h"
#include "grObj.h"
#include "ovcEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QLabel* Symbol(TsebGrfDlg* d, QGridLayout* g, int row, const QString& text)
{
    auto* l = new QLabel(text, d);
    g->addWidget(l, row, 3);
    return l;
}

QToolButton* Knopf(TsebGrfDlg* d, QGridLayout* g, int row, const char* name, const QString& hint, int bild)
{
    auto* b = BildKnopf(d, name, hint, bild);
    g->addWidget(b, row, 4);
    return b;
}

} // namespace

TsebGrfDlg::TsebGrfDlg(QWidget* parent) : TNebenDlg(parent)
{
    Aufbau(QStringLiteral("sEB und Brunnenleistung"), "sebGrfDlg", cSebGrfHelpCtx);
    QBemFld = Zeile(0, "QBemFld", QStringLiteral("Wasserandrang"), "####.##", {}, true, &QBemLab, &QEinhLab);
    qErfFld = Zeile(1, "qErfFld", QStringLiteral("Erforderliche Brunnenleistung"), "####.##", {}, true,
                    &qErfLab, &qErfEinhLab);
    BrAbstFld =
        Zeile(2, "BrAbstFld", QStringLiteral("Mittlerer Brunnenabstand"), "####.##", QStringLiteral("m"));
    sEBFld = Zeile(3, "sEBFld", QStringLiteral("Lokale Absenkung"), "####.##", QStringLiteral("m"), true);
    hStrVhdFld = Zeile(4, "hStrVhdFld", QStringLiteral("Vorhandene Filterstrecke: H - s - sEB"), "####.##",
                       QStringLiteral("m"), true);
    hStrErfFld = Zeile(5, "hStrErfFld", QStringLiteral("Erforderliche Filterstrecke"), "####.##",
                       QStringLiteral("m"), true);
    qVhdFld = Zeile(6, "qVhdFld", QStringLiteral("Vorhandene Brunnenleistung"), "####.##", {}, true, &qVhdLab,
                    &qVhdEinhLab);
    QSymLab = Symbol(this, Gitter, 0, QStringLiteral("Q"));
    auto* qErfSym = Symbol(this, Gitter, 1, QStringLiteral("q erf"));
    QDurchNLab = new QLabel(this);
    QDurchNLab->setObjectName(QStringLiteral("QDurchNLab"));
    Gitter->addWidget(QDurchNLab, 1, 4);
    Symbol(this, Gitter, 2, QStringLiteral("2⋅b"));
    Symbol(this, Gitter, 3, QStringLiteral("sEB"));
    Symbol(this, Gitter, 4, QStringLiteral("h' vhd"));
    Symbol(this, Gitter, 5, QStringLiteral("h' erf"));
    auto* qVhdSym = Symbol(this, Gitter, 6, QStringLiteral("q vhd"));
    ResetBrAbstTB = Knopf(this, Gitter, 2, "ResetBrAbstTB", QStringLiteral("2·b berechnen"), 36);
    sEBInfoTB = Knopf(this, Gitter, 3, "sEBInfoTB", QStringLiteral("Hilfe zu diesem Wert"), 20);
    // The two capacity rows in dark grey.
    for (QWidget* w : {static_cast<QWidget*>(qErfLab), static_cast<QWidget*>(qErfSym),
                       static_cast<QWidget*>(qVhdLab), static_cast<QWidget*>(qVhdSym)})
        Faerbe(w, cNebenGrau);
    for (QLabel* l : {QEinhLab, qErfEinhLab, qVhdEinhLab})
        BeiKlick(l, [this] { EinheitUmschalten(); });

    // The three discharge fields share this conversion, so they change unit together while W keeps
    // its own values. The same quantity reads 0.005 in m³/s and 18.00 in m³/h.
    const auto qAnz = [this](const double& q) { return ProStundeWenn(q, W.qProStd); };
    Felder.Anzeige(QBemFld, [this, qAnz] { return DpLst->QBem > 0 ? qAnz(DpLst->QBem) : cUndef; });
    Felder.Anzeige(qErfFld, [this, qAnz] { return qAnz(W.qsEB); });
    Felder.Anzeige(sEBFld, [this] { return W.seb; });
    Felder.Anzeige(hStrVhdFld, [this] { return W.hStrVhd; });
    Felder.Anzeige(hStrErfFld, [this] { return W.hStrErf; });
    Felder.Anzeige(qVhdFld, [this, qAnz] { return qAnz(W.qVhd); });
    Felder.Zahl(BrAbstFld, W.BrAbst);
    // An empty field or 0 means "no spacing of my own" and brings back the spacing of the well
    // list, the same value the reset button sets. W.Berechne must follow each change of W.BrAbst,
    // or sEB and the capacities would belong to the old spacing.
    BeiExit(BrAbstFld, [this](double v) {
        W.BrAbst = istBad(v) || v == 0 ? BrLst->BrAbst : v;
        W.Berechne();
    });
    connect(ResetBrAbstTB, &QToolButton::clicked, this, [this] {
        W.BrAbst = BrLst->BrAbst;
        W.Berechne();
        ZeigeAlles();
    });
    connect(sEBInfoTB, &QToolButton::clicked, this, [this] {
        ErrorMsgAt(QStringLiteral("sEB kann nicht berechnet werden; der Radikand ist negativ!"),
                   sEBInfoTB->mapToGlobal(QPoint(sEBInfoTB->width(), 0)));
    });
    StdFormCreate(TGroesse::Fest);
}

// W.Oeffnen comes first because the display below reads from W. DpLst and BrLst must exist.
// Without a positive QBem there is no discharge to share among the wells, so the required capacity
// and the spacing are disabled.
void TsebGrfDlg::FormActivate()
{
    W.Oeffnen();
    const bool ohneQ = !(DpLst->QBem > 0);
    qErfFld->setEnabled(!ohneQ);
    BrAbstFld->setEnabled(!ohneQ);
    if (!(BrLst->BrZ > 1 && DpLst->QBem < 0)) {
        // The first row: Q* without the surcharge for incomplete wells, Q⁺ with others, else Q.
        const bool ohneUnvk = (DpLst->ZuschlagInfo & TDpLst::zuUnvk) != 0 && !istBad(Prj.BauGr.zuUnvk);
        if (ohneUnvk) {
            QBemLab->setText(QStringLiteral("Wasserandrang ohne Zuschlag unvk."));
            QSymLab->setText(QStringLiteral("Q*"));
        }
        else {
            QBemLab->setText(QStringLiteral("Wasserandrang"));
            SetQLabel(QSymLab, DpLst->ZuschlagInfo != 0 && DpLst->ZuschlagVhd());
        }
        QDurchNLab->setText(QStringLiteral("(%1/%2)").arg(QSymLab->text()).arg(BrLst->BrZ));
    }
    ZeigeAlles();
}

void TsebGrfDlg::EinheitUmschalten()
{
    W.qProStd = !W.qProStd;
    ZeigeAlles();
}

// The mask is set before Laden so that the value is formatted with the digits of the new unit. In
// m³/s six decimals are needed, since 0.005 would lose its meaning with two.
void TsebGrfDlg::Zeige()
{
    const QString maske = W.qProStd ? QStringLiteral("####.##") : QStringLiteral("##.######");
    const QString einh = W.qProStd ? QStringLiteral("m³/h") : QStringLiteral("m³/s");
    for (TOvcPictureField* f : {QBemFld, qErfFld, qVhdFld}) {
        f->SetPictureMask(maske);
        Felder.Laden(f);
    }
    for (QLabel* l : {QEinhLab, qErfEinhLab, qVhdEinhLab})
        l->setText(einh);
    // The exact comparison works because a reset copies BrLst->BrAbst itself; the button shows
    // only while the spacing differs.
    ResetBrAbstTB->setVisible(W.BrAbst != BrLst->BrAbst);
    sEBInfoTB->setVisible(W.SebInfo());
    // The missing value is tested first and stays grey, so that no verdict is shown on a capacity
    // that could not be calculated.
    Faerbe(qVhdFld, istBad(W.qVhd) ? cNebenGrau : (W.LeistungOk() ? cNebenGruen : cNebenRot));
}

// Cancel simply drops the dialog with its W, so nothing has to be undone.
bool ZeigeSebGrfDlg()
{
    TsebGrfDlg dlg;
    if (ExecModal(dlg) != mrOk) return false;
    dlg.W.Uebernehmen();
    return true;
}
