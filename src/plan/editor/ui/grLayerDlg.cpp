/*
 * Shows and hides object kinds and their numbers in the plan, which is repainted after each
 * choice. Wahl holds the rules for which boxes are on and free; the handlers pass it the caller's
 * live arrays, then ZeigeWahl copies its state to the check boxes. FLayer and FNumber keep the
 * values from the opening, which serve to restore them on Cancel and to detect a change on OK.
 */
#include "grLayerDlg.h"

#include "cmVCL.h"
#include "dnTypes.h"
#include "grBasis.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// A label that acts on a click.
class TKlickLabel : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // An unset OnClick is allowed and makes the click do nothing; calling an empty
        // std::function would throw.
        if (e->button() == Qt::LeftButton && OnClick) OnClick();
    }
};

} // namespace

// The numbers come first here, while the methods of Wahl take the layers first. Both arrays have
// the same type, so the compiler does not notice a swap.
TLayerDlg::TLayerDlg(TLayerArr& Nummern, TLayerArr& Layer)
    : FNumber(Nummern), FLayer(Layer), FNummernRef(Nummern), FLayerRef(Layer)
{
    setObjectName(QStringLiteral("LayerDlg"));
    setWindowTitle(QStringLiteral("Zeigen & Verbergen"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBGr = AddTBButton("TBGr", 39, QStringLiteral("Nur Baugrube"));
    TBGrBr = AddTBButton("TBGrBr", 29, QStringLiteral("Nur Baugrube und Brunnen zeigen"));
    TBAlles = AddTBButton("TBAlles", 5, QStringLiteral("Alle auswählen"));
    AddTBHelp("TBHilfe", cLayerHelpCtx);

    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(12, 8, 12, 12);
    g->setHorizontalSpacing(24);
    ObjLab = new QLabel(QStringLiteral("Objekt"), box);
    ObjLab->setObjectName(QStringLiteral("ObjLab"));
    auto* nr = new TKlickLabel(QStringLiteral("Nummer"), box);
    nr->setObjectName(QStringLiteral("NrLab"));
    nr->setCursor(Qt::PointingHandCursor);
    nr->setToolTip(QStringLiteral("Alle Nummern zeigen"));
    nr->OnClick = [this] { NrLabClick(); };
    NrLab = nr;
    g->addWidget(ObjLab, 0, 0);
    g->addWidget(NrLab, 0, 1, Qt::AlignHCenter);

    struct TDef {
        QCheckBox** Chk;
        const char* Name;
        const char* Text;
    };
    // The order is that of TLayerBox and cLayerBoxen, because one index serves all three. Number
    // boxes have no text, as they stand in the row of their object.
    const TDef Defs[lbAnzahl] = {
        {&GrChk, "GrChk", "&Baugrube"},
        {&BrChk, "BrChk", "&Brunnen"},
        {&AbstLinieChk, "AbstLinieChk", "&Abstandslinie Brunnen"},
        {&DpChk, "DpChk", "&Dimensionierungspunkte"},
        {&KpChk, "KpChk", "&Kontroll-Punkte"},
        {&ZpChk, "ZpChk", "&zeitabhängige Punkte"},
        {&SlChk, "SlChk", "&Schnittlinien"},
        {&HlChk, "HlChk", "Hilfs&linien"},
        {&TxtChk, "TxtChk", "&Texte"},
        {&BrNrChk, "BrNrChk", ""},
        {&DpNrChk, "DpNrChk", ""},
        {&KpNrChk, "KpNrChk", ""},
        {&ZpNrChk, "ZpNrChk", ""},
        {&SlNrChk, "SlNrChk", ""},
    };
    for (int i = 0; i < lbAnzahl; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(Defs[i].Text), box);
        c->setObjectName(QLatin1String(Defs[i].Name));
        c->setProperty(cTagProp, cLayerBoxen[i].Tag);
        *Defs[i].Chk = c;
        FBoxen[i] = c;
        // clicked comes only from the user, not from setChecked, so refreshing the boxes in
        // ZeigeWahl does not lead back here.
        connect(c, &QCheckBox::clicked, this, [this, i] { BoxClick(i); });
        // Row 0 holds the headings, so box 0 stands in row 1. A number box goes to column 1 beside
        // its partner: partner 1 means row 2.
        if (i < lbBrNr)
            g->addWidget(c, i + 1, 0);
        else
            g->addWidget(c, LayerBoxZu(static_cast<TLayerBox>(i)) + 1, 1, Qt::AlignHCenter);
    }
    main->addWidget(box);
    StdFormCreate(TGroesse::Fest);
}

void TLayerDlg::FormActivate()
{
    const bool Brunnen = Prj.istTiefBr();
    BrChk->setText(Brunnen ? QStringLiteral("Brunnen") : QStringLiteral("Sickerschlitze"));
    // Wahl must take over the arrays before ZeigeWahl can show anything.
    Wahl.Aktiviere(FLayerRef, FNummernRef, Brunnen);
    ZeigeWahl();
}

void TLayerDlg::ZeigeWahl()
{
    for (int i = 0; i < lbAnzahl; ++i) {
        FBoxen[i]->setEnabled(Wahl.Frei[i]);
        SetCheckBoxQuiet(FBoxen[i], Wahl.An[i]);
    }
}

// One click can change or lock other boxes too, so all are refreshed and not just this one.
void TLayerDlg::BoxClick(int Box)
{
    const auto b = static_cast<TLayerBox>(Box);
    const bool an = FBoxen[Box]->isChecked();
    if (cLayerBoxen[Box].Nummer)
        Wahl.NrClick(b, an, FLayerRef, FNummernRef);
    else
        Wahl.LayerClick(b, an, FLayerRef);
    ZeigeWahl();
    FensterRefresh();
}

void TLayerDlg::NrLabClick()
{
    Wahl.NrLabClick(FLayerRef, FNummernRef);
    ZeigeWahl();
    FensterRefresh();
}

void TLayerDlg::TBClick(QAction* Sender)
{
    if (Sender == TBGr)
        Wahl.NurBaugrube(FLayerRef, FNummernRef);
    else if (Sender == TBGrBr)
        Wahl.NurBaugrubeUndBrunnen(FLayerRef, FNummernRef);
    else if (Sender == TBAlles)
        Wahl.AlleAuswaehlen(FLayerRef, FNummernRef);
    else {
        // Other buttons change no layer, so the refresh below is skipped.
        TDnDialog::TBClick(Sender);
        return;
    }
    ZeigeWahl();
    FensterRefresh();
}

bool ZeigeLayerDlg(TLayerArr& Nummern, TLayerArr& Layer)
{
    TLayerDlg dlg(Nummern, Layer);
    if (ExecModal(dlg) == mrOk) {
        // The final state is written first, because the comparison with the opening values needs
        // it.
        dlg.Wahl.SchreibeAlle(Layer, Nummern);
        return LayerGeaendert(dlg.FLayer, dlg.FNumber, Layer, Nummern);
    }
    // Clicks have already written to the caller's arrays, so Cancel must copy the old values back
    // and repaint.
    Layer = dlg.FLayer;
    Nummern = dlg.FNumber;
    FensterRefresh();
    return false;
}
