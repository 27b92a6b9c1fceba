/*
 * Edits a copy of a project's order data in a dialog of fixed size and hands it back when it was
 * confirmed with a change. The constructor builds the controls and ties the text edits to the copy
 * through the binding table Felder, so they are loaded and stored without code here. The two dates
 * stand outside that table. The address look-up writes straight into the copy and then reloads the
 * edits concerned. ExecAuftragDlg runs the dialog and compares the copy with the caller's record.
 */
#include "dnAuftragDlg.h"

#include "cmVCLBase.h"
#include "dnAdrDlg.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <span>

TAuftragDlg::TAuftragDlg(const TAuftr& Auftr, QWidget* parent) : TDnDialog(parent), FDaten(Auftr)
{
    setObjectName(QStringLiteral("AuftragDlg"));
    setWindowTitle(QStringLiteral("Angaben zum Auftrag"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cAuftragHelpCtx);

    auto* g = new QGridLayout;
    g->setContentsMargins(12, 8, 12, 12);
    g->setHorizontalSpacing(6);
    main->addLayout(g);
    int row = 0;
    // Makes an edit and its row together. The row keeps a reference to s, a string inside FDaten,
    // so FDaten must not be replaced by another object while the dialog lives.
    auto feld = [&](const char* name, std::string& s, int len, const QString& hint = {}) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QLatin1String(name));
        if (!hint.isEmpty()) f->setToolTip(hint);
        Felder.Text(f, s).Laenge(len);
        return f;
    };
    auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    };

    AbtFld = feld("AbtFld", FDaten.Abt, 5, QStringLiteral("Max. 5 Zeichen"));
    PrjNrFld = feld("PrjNrFld", FDaten.PrjNr, 10, QStringLiteral("Max. 10 Zeichen"));
    label(QStringLiteral("&Kurzbezeichnung"), AbtFld);
    auto* kurz = new QHBoxLayout;
    AbtFld->setFixedWidth(70);
    PrjNrFld->setFixedWidth(120);
    kurz->addWidget(AbtFld);
    kurz->addWidget(PrjNrFld);
    kurz->addStretch(1);
    // Both edits share one grid row, so the row number moves on once, with the layout that holds
    // them.
    g->addLayout(kurz, row++, 1);
    AutorFld = feld("AutorFld", FDaten.Autor, 20, QStringLiteral("Max. 20 Zeichen"));
    label(QStringLiteral("&Sachbearbeiter"), AutorFld);
    g->addWidget(AutorFld, row++, 1);
    // The dates get their text once, here, and have no row in Felder; nothing typed or loaded
    // later can change them or reach FDaten.
    auto datum = [&](const char* name, const QString& text, const std::string& wert) {
        auto* f = new QLineEdit(QString::fromStdString(wert), this);
        f->setObjectName(QLatin1String(name));
        f->setReadOnly(true);
        f->setFocusPolicy(Qt::NoFocus);
        f->setFixedWidth(120);
        label(text, f);
        g->addWidget(f, row++, 1, Qt::AlignLeft);
        return f;
    };
    Date1Fld = datum("Date1Fld", QStringLiteral("&Erstellt"), FDaten.Erstellt);
    Date2Fld = datum("Date2Fld", QStringLiteral("&Geändert"), FDaten.Editiert);

    // Lays out one address block, one grid row per line. felder must be at least as long as
    // zeilen, because the loop runs over zeilen and writes into felder by the same index.
    auto gruppe = [&](const QString& text, const char* name, std::span<std::string> zeilen,
                      std::span<QLineEdit*> felder, QToolButton** btn) {
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // The object name counts from 1: "Bauherr" with i = 0 gives "Bauherr1Fld".
            const QByteArray n = QByteArray(name) + QByteArray::number(static_cast<int>(i) + 1) + "Fld";
            felder[i] = feld(n.constData(), zeilen[i], 60);
            felder[i]->setMinimumWidth(380);
            if (i == 0) label(text, felder[i]);
            g->addWidget(felder[i], row, 1);
            if (i == 0 && btn) {
                *btn = new QToolButton(this);
                (*btn)->setToolTip(QStringLiteral("Nachschlageliste öffnen"));
                (*btn)->setProperty(cImageIndexProp, 28);
                if (ResDlg) (*btn)->setIcon(ResDlg->myImageLst->Icon(28));
                (*btn)->setAutoRaise(true);
                g->addWidget(*btn, row, 2);
            }
            ++row;
        }
    };
    gruppe(QStringLiteral("&Projekt"), "Prj", FDaten.BauVorh, PrjFld, nullptr);
    gruppe(QStringLiteral("&Bauherr"), "Bauherr", FDaten.BauHerr, BauherrFld, &SelAdrBtn1);
    gruppe(QStringLiteral("Ba&uort"), "Bauort", FDaten.BauOrt, BauortFld, nullptr);
    gruppe(QStringLiteral("Au&ftraggeber"), "Auftrag", FDaten.Auftrag, AuftragFld, &SelAdrBtn2);
    SelAdrBtn1->setObjectName(QStringLiteral("SelAdrBtn1"));
    SelAdrBtn2->setObjectName(QStringLiteral("SelAdrBtn2"));
    connect(SelAdrBtn1, &QToolButton::clicked, this, [this] { SelAdrClick(2); });
    connect(SelAdrBtn2, &QToolButton::clicked, this, [this] { SelAdrClick(4); });

    StdFormCreate(TGroesse::Fest);
}

void TAuftragDlg::FormActivate()
{
    AbtFld->setFocus();
}

void TAuftragDlg::ZeigeGruppe(int Group)
{
    std::span<QLineEdit*> f;
    switch (Group) {
    case 1:
        f = PrjFld;
        break;
    case 2:
        f = BauherrFld;
        break;
    case 3:
        f = BauortFld;
        break;
    case 4:
        f = AuftragFld;
        break;
    default:
        return;
    }
    // Felder finds the row by its control and shows the line of FDaten again, replacing what the
    // edit held.
    for (QLineEdit* e : f)
        Felder.Laden(e);
}

void TAuftragDlg::SelAdrClick(int Group)
{
    auto& zeilen = Group == 2 ? FDaten.BauHerr : FDaten.Auftrag;
    // The look-up starts from the first line the project holds, so that the book selects that
    // company.
    TAdrRec a;
    a.Init();
    a.Name1 = zeilen[0];
    if (SelAdresse(a, true)) {
        // All four lines are replaced at once, so no old line stays beneath a new name. The reload
        // covers this group alone; text typed into the other edits and not yet stored survives.
        zeilen = {a.Name1, a.Name2, a.Strasse, a.Ort};
        ZeigeGruppe(Group);
    }
    (Group == 2 ? BauherrFld : AuftragFld)[0]->setFocus();
}

bool ExecAuftragDlg(TAuftr& Auftr)
{
    TAuftragDlg d(Auftr);
    if (ExecModal(d) != mrOk || !Auftr.UnterschiedZu(d.FDaten)) return false;
    Auftr = d.FDaten;
    // Must follow the assignment, which brings along the old date from the copy.
    Auftr.Editiert = HeuteStr();
    return true;
}
