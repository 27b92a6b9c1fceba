/*
 * Shows one check box per object kind and empties the lists of the ticked kinds. A box can be
 * ticked only while its list holds objects, and the delete button wakes with the first tick.
 * TBClick hands that button to TBDelClick, which gathers the ticks into one bit set for
 * LoescheAlleObjekte and then readies the boxes for another round. FChanged collects the outcome
 * over all rounds, and ExecDelObjDlg returns it after closing.
 */
#include "grDelObjDlg.h"

#include "grDelObj.h"
#include "plQStr.h"

#include <QAction>
#include <QCheckBox>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int cDelObjHelpCtx = 613;

} // namespace

TDelObjDlg::TDelObjDlg()
{
    setWindowTitle(QStringLiteral("Lösche alle..."));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBApply->setVisible(false); // the dialog deletes with its own button and ends with TBExit
    TBDel = AddTBButton("TBDel", 18, QStringLiteral("Objekte löschen"));
    AddTBHelp("TBHilfe", cDelObjHelpCtx);

    auto* box = new QWidget(this);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(12, 8, 12, 12);
    const std::pair<QCheckBox**, QString> Boxen[] = {
        {&GrChk, QStringLiteral("Bau&grubenlinien")},
        {&BrChk, Q(BrunnenArtText())},
        {&DpChk, QStringLiteral("&Dimensionierungs-Punkte")},
        {&KpChk, QStringLiteral("&Kontroll-Punkte")},
        {&ZpChk, QStringLiteral("&zeitabhängige Punkte")},
        {&SlChk, QStringLiteral("&Schnittlinien")},
        {&HlChk, QStringLiteral("Hilfs&linien")},
        {&TxtChk, QStringLiteral("&Texte")},
    };
    // Paired with Boxen by position through i, so a new or moved box needs the same place in both
    // arrays.
    const char* Namen[] = {"GrChk", "BrChk", "DpChk", "KpChk", "ZpChk", "SlChk", "HlChk", "TxtChk"};
    int i = 0;
    for (const auto& [Chk, Text] : Boxen) {
        *Chk = new QCheckBox(Text, box);
        (*Chk)->setObjectName(QString::fromLatin1(Namen[i++]));
        (*Chk)->setProperty("Tag", 1);
        connect(*Chk, &QCheckBox::clicked, this, [this] { OnClickChk(); });
        col->addWidget(*Chk);
    }
    main->addWidget(box);
    TBDel->setEnabled(false);
    StdFormCreate(TGroesse::Fest);
}

void TDelObjDlg::SetzeFreigabe()
{
    GrChk->setEnabled(ArtNichtLeer(loGruben));
    BrChk->setEnabled(ArtNichtLeer(loBrunnen));
    DpChk->setEnabled(ArtNichtLeer(loDimPnt));
    KpChk->setEnabled(ArtNichtLeer(loKPnt));
    ZpChk->setEnabled(ArtNichtLeer(loZPnt));
    SlChk->setEnabled(ArtNichtLeer(loSchnitt));
    HlChk->setEnabled(ArtNichtLeer(loHilfslinien));
    TxtChk->setEnabled(ArtNichtLeer(loTexte));
}

void TDelObjDlg::OnClickChk()
{
    bool an = false;
    for (const QCheckBox* c : {GrChk, BrChk, DpChk, KpChk, ZpChk, SlChk, HlChk, TxtChk})
        an = an || c->isChecked();
    TBDel->setEnabled(an);
}

void TDelObjDlg::TBDelClick()
{
    const std::pair<QCheckBox*, TLoeschArt> Arten[] = {
        {GrChk, loGruben}, {BrChk, loBrunnen}, {DpChk, loDimPnt},      {KpChk, loKPnt},
        {ZpChk, loZPnt},   {SlChk, loSchnitt}, {HlChk, loHilfslinien}, {TxtChk, loTexte},
    };
    std::uint32_t Set = 0;
    // One bit per ticked kind: GrChk and TxtChk alone give loGruben | loTexte, so both go in a
    // single call.
    for (const auto& [c, a] : Arten)
        if (c->isChecked()) Set |= a;
    // Set but never cleared here, so a later round that deletes nothing can't hide an earlier
    // deletion from the caller.
    if (LoescheAlleObjekte(Set)) FChanged = true;
    for (const auto& [c, a] : Arten)
        c->setChecked(false);
    // Without this the boxes of the lists just emptied would stay open for ticking.
    SetzeFreigabe();
}

void TDelObjDlg::TBClick(QAction* Sender)
{
    if (Sender == TBDel)
        TBDelClick();
    else
        TDnDialog::TBClick(Sender);
}

bool ExecDelObjDlg()
{
    TDelObjDlg dlg;
    ExecModal(dlg);
    return dlg.FChanged;
}
