/*
 * Lays out and runs the modal form that shows a daily and a total volume of water for a given
 * hourly inflow. The form works on its own copy G of the record: the getters and setters bound in
 * the constructor carry values between G and the fields, and the exit handlers pass a typed value
 * on to G. ExecQGesDlg fills that copy from the caller's variables and hands it to QGesUebernehmen
 * after OK.
 */
#include "dnQGesDlg.h"

#include "ovcEntry.h"

#include <QGridLayout>
#include <QLabel>

TQGesDlg::TQGesDlg(const TQGes& aG, QWidget* parent) : TNebenDlg(parent), G(aG)
{
    Aufbau(QStringLiteral("Gesamtwassermenge"), "QGesDlg", cQGesHelpCtx);
    QProStdFld = Zeile(0, "QProStdFld", QStringLiteral("Wassermenge pro Stunde"), "###,###.##",
                       QStringLiteral("m³/h"), true);
    QLab2 = new QLabel(this);
    QLab2->setObjectName(QStringLiteral("QLab2"));
    Gitter->addWidget(QLab2, 0, 3);
    tBetriebFld = Zeile(1, "tBetriebFld", QStringLiteral("tägliche Betriebszeit"), "##.#",
                        QStringLiteral("Stunden"), false, &tBetriebLab, &tBetriebEinh);
    tQGesFld = Zeile(2, "tQGesFld", QStringLiteral("Laufzeit"), "###.####", QStringLiteral("Tage"));
    QProTagFld = Zeile(3, "QProTagFld", QStringLiteral("Wassermenge pro Tag"), "###,###,###,###",
                       QStringLiteral("m³"), true);
    QGesFld = Zeile(4, "QGesFld", QStringLiteral("Gesamtwassermenge"), "###,###,###,###",
                    QStringLiteral("m³"), true);

    // The inflow and the two volumes are bound with a getter alone, so nothing on the form can
    // write them back into G.
    Felder.Anzeige(QProStdFld, [this] { return G.FQProStd; });
    Felder.Zahl(
        tBetriebFld, [this] { return G.FStdProTag; }, [this](double v) { G.FStdProTag = v; });
    Felder.Zahl(
        tQGesFld, [this] { return G.FtQGes; }, [this](double v) { G.FtQGes = v; });
    Felder.Anzeige(QProTagFld, [this] { return G.FQProTag; });
    Felder.Anzeige(QGesFld, [this] { return G.FQGesamt; });
    BeiExit(tQGesFld, [this](double v) { G.tQGesExit(v); });
    BeiExit(tBetriebFld, [this](double v) { G.tBetriebExit(v); });
    StdFormCreate(TGroesse::Fest);
}

void TQGesDlg::FormActivate()
{
    G.Aktiviere();
    // For every type but 7 the hours field is disabled along with its label and unit. The focus
    // then has to start on the running time, because a disabled widget cannot take it.
    const bool eingabe = G.BrT == 7;
    for (QWidget* w : {static_cast<QWidget*>(tBetriebFld), static_cast<QWidget*>(tBetriebLab),
                       static_cast<QWidget*>(tBetriebEinh)})
        w->setEnabled(eingabe);
    SetQLabel(QLab2, G.FistQPlus);
    ZeigeAlles();
    (eingabe ? tBetriebFld : tQGesFld)->setFocus();
}

bool ExecQGesDlg(double Q, double& StdProTag, double& tQGes, double& QGesamt, bool qStd, bool istQPlus,
                 int BrT)
{
    TQGes g;
    g.FQ = Q;
    g.FStdProTag = StdProTag;
    g.FtQGes = tQGes;
    g.FQStd = qStd;
    g.FistQPlus = istQPlus;
    // Only a negative BrT means the open project's type; 0 is passed on as it stands.
    g.BrT = BrT < 0 ? Prj.Opt.BrT : BrT;
    TQGesDlg dlg(g);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    return QGesUebernehmen(dlg.G, StdProTag, tQGes, QGesamt);
}
