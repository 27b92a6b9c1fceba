/*
 * Three time fields are bound to the members of Z, which holds the times in the unit shown, while
 * the section-line list holds them in days. The constructor reads the list, FormActivate brings Z
 * into the caller's unit, and after that fields and Z are kept in step by Felder.Speichern and
 * Felder.Laden. Each change of unit has to store, convert and reload in that order. The list
 * itself is written just once, by ExecCfgZeitDlg after OK.
 */
#include "grCfgZeitDlg.h"

#include "grBasis.h"
#include "grFeld.h"
#include "grObj.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TcfgZeitDlg::TcfgZeitDlg(bool InStnd, QWidget* parent) : TDnDialog(parent), FInStnd(InStnd)
{
    setObjectName(QStringLiteral("cfgZeitDlg"));
    setWindowTitle(QStringLiteral("zeitabhängige Schnittlinien"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cCfgZeitHelpCtx);
    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 10);
    main->addLayout(g);

    StartTagFld = NeuesZahlFeld(this, "StartTagFld", 80);
    EndTagFld = NeuesZahlFeld(this, "EndTagFld", 80);
    DeltaFld = NeuesZahlFeld(this, "DeltaFld", 80);
    const auto zeile = [&](int r, const QString& text, TOvcPictureField* f) {
        auto* l = new QLabel(text, this);
        l->setBuddy(f);
        g->addWidget(l, r, 0);
        g->addWidget(f, r, 1);
    };
    zeile(0, QStringLiteral("&Start"), StartTagFld);
    zeile(1, QStringLiteral("&Ende"), EndTagFld);
    zeile(2, QStringLiteral("Schritt&weite"), DeltaFld);
    StdChk = new QCheckBox(QStringLiteral("Zeit in Stunden"), this);
    StdChk->setObjectName(QStringLiteral("StdChk"));
    g->addWidget(StdChk, 3, 0, 1, 2);
    VorlZeitTageLab = new QLabel(QStringLiteral("Vorlaufzeit in Tagen"), this);
    VorlZeitTageLab->setObjectName(QStringLiteral("VorlZeitTageLab"));
    VorlZeitTageFld = NeuesZahlFeld(this, "VorlZeitTageFld", 80);
    VorlZeitTageFld->SetPictureMask(QStringLiteral("###.##"));
    // The lead time is for display: it has no entry in Felder, so nothing is read back from it.
    VorlZeitTageFld->setEnabled(false);
    g->addWidget(VorlZeitTageLab, 4, 0);
    g->addWidget(VorlZeitTageFld, 4, 1);

    // Times never below 0 (a time from a file too long for the mask is kept as it is); an
    // unchanged field keeps the stored time exactly.
    Felder.Zahl(StartTagFld, Z.Start).Maske(QStringLiteral("###.####")).Bereich(0, -cUndef);
    Felder.Zahl(EndTagFld, Z.Ende).Maske(QStringLiteral("###.####")).Bereich(0, -cUndef);
    Felder.Zahl(DeltaFld, Z.Delta).Maske(QStringLiteral("##.####")).Bereich(0, -cUndef);
    for (TOvcPictureField* f : {StartTagFld, EndTagFld, DeltaFld})
        connect(f, &TOvcBaseEntryField::Exited, this, [this] { Felder.Speichern(); });
    connect(StdChk, &QCheckBox::clicked, this, [this] { StdChkClick(); });

    // Z is assigned as a whole after its members were bound; they keep their addresses, so the
    // bindings stay valid. The times arrive in days here whatever FInStnd says.
    Z = TCfgZeit::Lesen(*SlLst, false);
    StdFormCreate(TGroesse::Fest);
}

void TcfgZeitDlg::FormActivate()
{
    const TVorlZeitAnzeige v = VorlZeitAnzeige(GrfVrlZ.VorlZeit);
    SetzeFeld(VorlZeitTageFld, v.Wert);
    VorlZeitTageLab->setText(Q(v.Label));
    {
        const QSignalBlocker still(StdChk);
        StdChk->setChecked(FInStnd);
    }
    // Converts before loading, so a start of 2 days appears as 48 when hours are chosen.
    Z.SetzeStunden(FInStnd);
    Felder.Laden();
}

void TcfgZeitDlg::StdChkClick()
{
    // Stores what was typed in the old unit first. With 1.5 days typed, ticking the box stores
    // 1.5, converts it to 36 and shows 36; without this step the typed number would be lost on
    // reload.
    Felder.Speichern();
    Z.SetzeStunden(StdChk->isChecked());
    Felder.Laden();
}

bool TcfgZeitDlg::PruefeEingaben()
{
    if (Z.Pruefe()) return true;
    // Pruefe may already have swapped start and end in Z, so the fields are reloaded before the
    // message appears.
    Felder.Laden();
    ErrorMsg(Q(cSchrittNullText));
    DeltaFld->setFocus();
    return false;
}

bool ExecCfgZeitDlg(bool& InStnd)
{
    // Has to come before the form is built, because its constructor dereferences SlLst.
    if (!SlLst) return false;
    TcfgZeitDlg dlg(InStnd);
    if (ExecModal(dlg) != mrOk) return false;
    return dlg.Z.Uebernehmen(*SlLst, InStnd);
}
