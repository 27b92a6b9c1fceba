/*
 * Builds and runs a dialog with two groups of radio buttons, one for the well type and one for the
 * type of the groundwater surface. Each button carries its code as a tag. A click passes that code
 * to FRegeln, and ZeigeRegeln then carries the resulting permissions back to the buttons.
 * ExecSelGwTBrTDlg shows the dialog and returns the choice to the caller.
 */
#include "dnSelGwTBrTDlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The panel belongs to parent and always gets a QVBoxLayout; AddRB and the casts in the
// constructor rely on that.
QWidget* NeuesPanel(QWidget* parent, const char* name, const QString& titel)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(p);
    auto* lab = new QLabel(titel, p);
    QFont f = lab->font();
    f.setBold(true);
    lab->setFont(f);
    l->addWidget(lab);
    return p;
}

} // namespace

TSelGwTBrTDlg::TSelGwTBrTDlg(std::uint8_t BrT, std::uint8_t GwT, std::uint8_t PrjArt, QWidget* parent)
    : TDnDialog(parent), FGwT(GwT), FBrT(BrT), FPrjArt(PrjArt)
{
    setObjectName(QStringLiteral("SelGwTBrTDlg"));
    setWindowTitle(QStringLiteral("Brunnen und Oberfläche wählen"));

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cSelGwTBrTHelpCtx);

    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(8, 4, 8, 8);
    BrTPan = NeuesPanel(this, "BrTPan", QStringLiteral("Brunnen"));
    TiefBrRB = AddRB(BrTPan, "TiefBrRB", QStringLiteral("&Tiefbrunnen"), 1);
    VTiefBrRB = AddRB(BrTPan, "VTiefBrRB", QStringLiteral("&Vakuumtiefbrunnen"), 2);
    VlanzRB = AddRB(BrTPan, "VlanzRB", QStringLiteral("&Spülfilter"), 3);
    SiSchlRB = AddRB(BrTPan, "SiSchlRB", QStringLiteral("S&ickerschlitze"), 4);
    BerBrRB = AddRB(BrTPan, "BerBrRB", QStringLiteral("&Förderbrunnen"), 7);
    gwaGwTPan = NeuesPanel(this, "gwaGwTPan", QStringLiteral("Oberfläche"));
    freiRB = AddRB(gwaGwTPan, "freiRB", QStringLiteral("&frei"), 1);
    gespRB = AddRB(gwaGwTPan, "gespRB", QStringLiteral("&gespannt"), 2);
    gespFreiRB = AddRB(gwaGwTPan, "gespFreiRB", QStringLiteral("Überga&ng: gesp.-frei"), 3);
    haGespRB = AddRB(gwaGwTPan, "haGespRB", QStringLiteral("ha&lbgespannt"), 4);
    ZuStrSchRB = AddRB(gwaGwTPan, "ZuStrSchRB", QStringLiteral("schichtenw. Zuströmung"), 5);
    // The stretch goes in after the last button and takes up spare height, which keeps the shorter
    // group at the top of its panel.
    static_cast<QVBoxLayout*>(BrTPan->layout())->addStretch();
    static_cast<QVBoxLayout*>(gwaGwTPan->layout())->addStretch();
    panels->addWidget(BrTPan);
    panels->addWidget(gwaGwTPan);
    main->addLayout(panels);

    // Has to run after all AddRB calls, because findChildren sees only the buttons that exist by
    // then. The clicked signal comes from clicks, not from setChecked, so a selection made that
    // way does not reach the rules here.
    for (QRadioButton* rb : BrTPan->findChildren<QRadioButton*>())
        connect(rb, &QRadioButton::clicked, this, [this, rb] { BrTClick(rb); });
    for (QRadioButton* rb : gwaGwTPan->findChildren<QRadioButton*>())
        connect(rb, &QRadioButton::clicked, this, [this, rb] { gwTClick(rb); });

    // Binding: the two groups show the opening types. For another project kind the dialog shows
    // and takes nothing.
    if (FPrjArt == 0) {
        FWahlGwT = FGwT;
        FWahlBrT = FBrT == 7 ? -1 : FBrT;
        Felder.Auswahl(gwaGwTPan, FWahlGwT);
        Felder.Auswahl(BrTPan, FWahlBrT);
    }

    // FormCreate
    ZeigeRegeln(); // the pumping well is never offered
    StdFormCreate(TGroesse::Fest);
}

// Buttons with the same parent exclude each other, so the panel also forms the group. Tag is the
// code that the rules know and ButtonOfTag looks for.
QRadioButton* TSelGwTBrTDlg::AddRB(QWidget* Panel, const char* Name, const QString& Caption, int Tag)
{
    auto* rb = new QRadioButton(Caption, Panel);
    rb->setObjectName(QString::fromLatin1(Name));
    rb->setProperty(cTagProp, Tag);
    Panel->layout()->addWidget(rb);
    return rb;
}

// The title label is among the children too; the cast yields null for it and it is skipped.
QRadioButton* TSelGwTBrTDlg::ButtonOfTag(const QWidget* Panel, int Tag) const
{
    for (QObject* o : Panel->children()) {
        auto* rb = qobject_cast<QRadioButton*>(o);
        if (rb && TagOf(rb) == Tag) return rb;
    }
    return nullptr;
}

// Codes without a button are passed over. Only the enabled state is set here; which button is
// selected stays as it was.
void TSelGwTBrTDlg::ZeigeRegeln()
{
    for (int b : cSelBrTCodes)
        if (QRadioButton* rb = ButtonOfTag(BrTPan, b)) rb->setEnabled(FRegeln.BrTEnabled(b));
    for (int g : cSelGwTCodes)
        if (QRadioButton* rb = ButtonOfTag(gwaGwTPan, g)) rb->setEnabled(FRegeln.GwTEnabled(g));
}

void TSelGwTBrTDlg::FormActivate()
{
    if (FPrjArt != 0) return;
    // Selected from the program, the buttons act as a user's click would (the rules follow the
    // opening choice), also when an earlier rule has just switched them off.
    FRegeln.Activate(FBrT, FGwT, FPrjArt);
    ZeigeRegeln();
}

void TSelGwTBrTDlg::BrTClick(QRadioButton* Sender)
{
    // The rules must take in the click before the buttons are refreshed. Both groups are
    // refreshed, since the rules are about combinations.
    FRegeln.BrTClick(TagOf(Sender));
    ZeigeRegeln();
}

void TSelGwTBrTDlg::gwTClick(QRadioButton* Sender)
{
    FRegeln.gwTClick(TagOf(Sender));
    ZeigeRegeln();
}

bool ExecSelGwTBrTDlg(std::uint8_t& BrT, std::uint8_t& GwT, std::uint8_t PrjArt)
{
    TSelGwTBrTDlg dlg(BrT, GwT, PrjArt);
    if (ExecModal(dlg) != mrOk || PrjArt != 0) return false;
    // The dialog keeps its own copies of the opening types, so writing to BrT and GwT does not
    // disturb the values they are compared with.
    return SelGwTBrTErgebnis(dlg.FWahlBrT, dlg.FWahlGwT, dlg.FBrT, dlg.FGwT, BrT, GwT);
}
