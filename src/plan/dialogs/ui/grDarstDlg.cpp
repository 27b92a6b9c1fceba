/*
 * Edits a colour and a pen width on copies and hands them back only after OK. The colour lives in
 * the button itself, which Farbe reads back, while the width lives in FStift, bound to its field
 * through Felder. The colour dialog and the standard button change just the controls, so Cancel
 * needs no undo.
 */
#include "grDarstDlg.h"

#include "cmClrBtn.h"
#include "grDarst.h"
#include "ovcEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int cDarstHelpCtx = 1016;

} // namespace

TDarstDlg::TDarstDlg(const std::string& LstName, TColor Farbe, std::int32_t Stift)
    : FLstName(LstName), FStift(Stift)
{
    setWindowTitle(QStringLiteral("Darstellung"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBReset = AddTBButton("TBReset", 19, QStringLiteral("Standard wieder herstellen"));
    AddTBHelp("TBHilfe", cDarstHelpCtx);

    auto* P = new QWidget(this);
    auto* g = new QGridLayout(P);
    ClrBtn = new TColorButton(P);
    ClrBtn->setObjectName(QStringLiteral("ClrBtn"));
    ClrBtn->setFixedWidth(60);
    penWFld = new TOvcPictureField(P);
    penWFld->setObjectName(QStringLiteral("penWFld"));
    g->addWidget(new QLabel(QStringLiteral("Farbe"), P), 0, 0);
    g->addWidget(ClrBtn, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Strichstärke"), P), 1, 0);
    g->addWidget(penWFld, 1, 1);
    main->addWidget(P);

    SetzeFarbe(Farbe);
    connect(ClrBtn, &QPushButton::clicked, this, [this] { ClrBtnClick(); });
    // FStift already holds the caller's width when it is bound. The width is mandatory and must
    // lie between 1 and 32767, so zero is refused.
    Felder.Ganz(penWFld, FStift).Maske(QStringLiteral("ii")).Bereich(1, 32767).Pflicht();
    StdFormCreate(TGroesse::Fest);
}

void TDarstDlg::SetzeFarbe(TColor c)
{
    // Sets both colours alike, so the button shows the chosen colour under the mouse too.
    ClrBtn->SetBackColor(c);
    ClrBtn->SetHoverColor(c);
}

TColor TDarstDlg::Farbe() const
{
    return ClrBtn->BackColor();
}

void TDarstDlg::ClrBtnClick()
{
    TColor c = ClrBtn->BackColor();
    // The colour dialog works on the local copy; if it is cancelled, the button keeps its colour.
    if (DialogRunner().ColorDialog(c)) SetzeFarbe(c);
}

void TDarstDlg::StandardBtnClick()
{
    TColor c = Farbe();
    std::int32_t s = 0;
    // If no standard is found for the list, both controls stay as they are rather than receiving
    // the placeholder width 0.
    if (!DarstStandard(FLstName, c, s)) return;
    SetzeFarbe(c);
    penWFld->SetAsInteger(s);
}

void TDarstDlg::TBClick(QAction* Sender)
{
    if (Sender == TBReset)
        StandardBtnClick();
    else
        TDnDialog::TBClick(Sender);
}

bool ExecDarstDlg(const std::string& LstName, TColor& Farbe, std::int32_t& Stift)
{
    TDarstDlg dlg(LstName, Farbe, Stift);
    if (ExecModal(dlg) != mrOk) return false;
    Farbe = dlg.Farbe();
    Stift = dlg.FStift;
    return true;
}
