/*
 * Builds and runs a small dialog that estimates a number of wells from either of two linked
 * inputs, sEB and h'. The model object B does the calculation. Leaving an input passes its value
 * to B, and the result fields read back from B through the getters registered in the constructor.
 * Captions, units and number masks also come from B and are refreshed in Zeige. ExecBrzSebDlg runs
 * the dialog modally and hands back only UserSeb.
 */
#include "tbBrzSebDlg.h"

#include "ovcEntry.h"
#include "plQStr.h"

#include <QGridLayout>
#include <QLabel>

TBrzSebDlg::TBrzSebDlg(const TBrzSeb& aB, QWidget* parent) : TNebenDlg(parent), B(aB)
{
    Aufbau(QStringLiteral("Brunnenzahl aus sEB-Schätzung berechnen"), "BrzSebDlg", cBrzSebHelpCtx);
    sebFld = Zeile(0, "sebFld", QStringLiteral("Schätzwert für sEB"), "###.##", QStringLiteral("m"), false,
                   &sebLab);
    Label1 = new QLabel(QStringLiteral("⇒"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Gitter->addWidget(Label1, 0, 3);
    hStrFld = Zeile(1, "hStrFld", QStringLiteral("h'"), "###.##", QStringLiteral("m"), false, &hStrLab);
    maxhStrLab = new QLabel(this);
    maxhStrLab->setObjectName(QStringLiteral("maxhStrLab"));
    Gitter->addWidget(maxhStrLab, 1, 3);
    qhStrFld = Zeile(2, "qhStrFld", QStringLiteral("Fassungsvermögen q"), "####.##", QString(), true, nullptr,
                     &qLab1);
    QPlusFld =
        Zeile(3, "QPlusFld", QStringLiteral("Wasserandrang Q⁺"), "####.##", QString(), true, nullptr, &qLab2);
    xBrzFld = Zeile(4, "xBrzFld", QStringLiteral("Brunnenzahl (=Q⁺/q)"), "####.##", QString(), true);
    QLabel* iLab = nullptr;
    iBrZFld =
        Zeile(5, "iBrZFld", QStringLiteral("Erforderliche Brunnenzahl"), "######", QString(), true, &iLab);
    for (QLabel* l : {qLab1, qLab2})
        BeiKlick(l, [this] {
            B.EinheitKlick();
            ZeigeAlles();
        });
    // The setters of both inputs are empty because the typed value reaches the model through the
    // BeiExit handlers below.
    Felder.Zahl(
        sebFld, [this] { return B.FBrAnl.UserSeb; }, [](double) {});
    Felder.Zahl(
        hStrFld, [this] { return B.FhStr; }, [](double) {});
    Felder.Anzeige(qhStrFld, [this] { return B.qhStr; });
    Felder.Anzeige(QPlusFld, [this] { return B.QPlus; });
    Felder.Anzeige(xBrzFld, [this] { return B.FBrZ; });
    Felder.Anzeige(iBrZFld, [this] { return B.iBrZ(); });
    BeiExit(sebFld, [this](double v) { B.sebExit(v); });
    BeiExit(hStrFld, [this](double v) { B.hStrExit(v); });
    StdFormCreate(TGroesse::Fest);
}

void TBrzSebDlg::Zeige()
{
    // The mask depends on the current flow unit, so it is set before the value is loaded again.
    for (TOvcPictureField* f : {qhStrFld, QPlusFld}) {
        f->SetPictureMask(Q(B.QMaske()));
        Felder.Laden(f);
    }
    qLab1->setText(Q(B.QEinheit()));
    qLab2->setText(Q(B.QEinheit()));
    Label1->setText(Q(B.Pfeil));
    sebLab->setText(Q(B.sebLab));
    hStrLab->setText(Q(B.hStrLab));
}

void TBrzSebDlg::FormActivate()
{
    B.Aktiviere();
    // Set only on activation, not in Zeige, so later entries leave this text unchanged.
    maxhStrLab->setText(Q(B.MaxhStrText()));
    ZeigeAlles();
    sebFld->setFocus();
}

bool ExecBrzSebDlg(const TGwL& G, const TBauGr& B, TBrAnl& A, bool qStd)
{
    TBrzSebDlg dlg(TBrzSeb(G, B, A, qStd));
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    const TBrzSeb& s = dlg.B;
    // Without typing, or with exactly the same value, A stays untouched and the caller gets false
    // even after OK.
    if (!s.FGetippt || !UngleichExakt(s.FBrAnl.UserSeb, A.UserSeb)) return false;
    A.UserSeb = s.FBrAnl.UserSeb;
    return true;
}
