/*
 * Builds a form with four rows of inputs and results around a TBerBrAusw object, which holds its
 * own copy of the record. Leaving an input passes its value to A.FeldExit, and the result fields
 * read their numbers back from that copy through getters. FormActivate computes once so that the
 * form opens with results, and Bearbeiten copies the record back only after OK with a changed
 * result.
 */
#include "grBerBrAuswDlg.h"

#include "ovcEntry.h"

#include <QGridLayout>
#include <QLabel>

TberBrAuswDlg::TberBrAuswDlg(const TBerBrAuswRec& Rec, QWidget* parent) : TNebenDlg(parent)
{
    A.FBerBrRec = Rec;
    Aufbau(QStringLiteral("Förderbrunnen: Auswertungen"), "berBrAuswDlg", cBerBrAuswHilfe);
    const auto text = [this](int row, int col, const char* t) {
        Gitter->addWidget(new QLabel(QString::fromUtf8(t), this), row, col);
    };
    // Result fields are read-only, grey and out of the tab order, so the Tab key runs through the
    // inputs alone.
    const auto feld = [this](int row, int col, const char* name, const char* maske, bool ergebnis) {
        auto* f = new TOvcPictureField(this);
        f->setObjectName(QString::fromLatin1(name));
        f->SetPictureMask(QString::fromLatin1(maske));
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setMinimumWidth(80);
        f->setMaximumWidth(110);
        f->SetRangeLo(QStringLiteral("0"));
        if (ergebnis) {
            f->SetReadOnly(true);
            f->SetTabStop(false);
            Faerbe(f, cNebenGrau);
        }
        Gitter->addWidget(f, row, col);
        return f;
    };
    text(0, 0, "Absenkung im Brunnen nach ");
    AbsBrZeitFld = feld(0, 1, "AbsBrZeitFld", "##.##", false);
    text(0, 2, "Stunden");
    AbsBrFld = feld(0, 5, "AbsBrFld", "###.###", true);
    text(0, 6, "m");
    text(1, 0, "Absenkung in der Entfernung");
    AbsInXEntfFld = feld(1, 1, "AbsInXEntfFld", "###.##", false);
    text(1, 2, "m nach");
    AbsInXZeitFld = feld(1, 3, "AbsInXZeitFld", "##.##", false);
    text(1, 4, "Stunden");
    AbsInXFld = feld(1, 5, "AbsInXFld", "###.###", true);
    text(1, 6, "m");
    text(2, 0, "Entfernung, in der nach ");
    RwTStdFld = feld(2, 1, "RwTStdFld", "##.##", false);
    text(2, 2, "Stunden die Absenkung ");
    RwTsRestFld = feld(2, 3, "RwTsRestFld", "###.###", false);
    text(2, 4, "m beträgt");
    RwTFld = feld(2, 5, "RwTFld", "###.###", true);
    text(2, 6, "m");
    text(3, 0, "Pumpzeit, so dass in");
    PumpZEntfFld = feld(3, 1, "PumpZEntfFld", "###.##", false);
    text(3, 2, "m Entfernung die Absenkung");
    PumpZAbsFld = feld(3, 3, "PumpZAbsFld", "###.###", false);
    text(3, 4, "m beträgt");
    PumpZFld = feld(3, 5, "PumpZFld", "###.###", true);
    text(3, 6, "h");

    // The order must be that of TBerBrFeld, because the loop casts the index to it: index 2 is
    // AbsInXZeitFld and must be the third enumerator.
    TOvcPictureField* eingaben[bfAnzahl] = {AbsBrZeitFld, AbsInXEntfFld, AbsInXZeitFld, RwTStdFld,
                                            RwTsRestFld,  PumpZEntfFld,  PumpZAbsFld};
    for (int i = 0; i < bfAnzahl; ++i) {
        const auto f = static_cast<TBerBrFeld>(i);
        // The field exits write the record; OK stores nothing more.
        Felder.Zahl(
            eingaben[i], [this, f] { return A.Wert(f); }, [](double) {});
        BeiExit(eingaben[i], [this, f](double v) { A.FeldExit(f, v); });
    }
    // R refers to the member, not to a copy, so the getters still read current results after the
    // constructor has ended.
    const TBerBrAuswRec& R = A.FBerBrRec;
    Felder.Anzeige(AbsBrFld, [&R] { return R.AbsBr; });
    Felder.Anzeige(AbsInXFld, [&R] { return R.AbsInX; });
    Felder.Anzeige(RwTFld, [&R] { return R.RwTsR; });
    Felder.Anzeige(PumpZFld, [&R] { return R.Pumpzeit; });
    StdFormCreate(TGroesse::Fest);
}

void TberBrAuswDlg::FormActivate()
{
    A.BerechneAlle();
    ZeigeAlles();
}

bool Bearbeiten(TBerBrAuswRec& Rec)
{
    TberBrAuswDlg dlg(Rec);
    // Changed inputs that leave the results as they were count as no change: Rec keeps its old
    // inputs too.
    if (ExecModal(dlg) != mrOk || !dlg.A.ErgebnisseAnders(Rec)) return false;
    Rec = dlg.A.FBerBrRec;
    return true;
}
