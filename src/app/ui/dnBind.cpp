/*
 * Moves values between the controls of a dialog and the record it edits, and checks them by rules.
 * A row holds a control, its kind and a getter and setter; the table's factory methods fill these
 * in and return the row, so that masks, ranges and other rules can be chained to it. Laden carries
 * the record into the controls and Speichern carries it back. The rules read the record, not the
 * controls, and therefore need a Speichern before them.
 */
#include "dnBind.h"

#include "cmMathe.h"
#include "dnEdit.h"
#include "dnResDlg.h"
#include "plQStr.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>

const QString cEingabenFehler = QStringLiteral("Die Eingaben sind nicht vollständig oder nicht konsistent!\n"
                                               "Bitte überprüfen Sie die Werte in diesem Dialog.");

namespace {

// Null gives an empty list, so callers need no test of their own. Buttons nested deeper than the
// panel itself are left out.
QList<QRadioButton*> Knoepfe(const QWidget* panel)
{
    return panel ? panel->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)
                 : QList<QRadioButton*>();
}

// The control that takes the focus for a row: the row's control, for a panel of radio buttons
// the selected or else the first enabled button.
QWidget* FokusZiel(QWidget* feld)
{
    const QList<QRadioButton*> rbs = Knoepfe(feld);
    if (rbs.isEmpty()) return feld;
    for (QRadioButton* rb : rbs)
        if (rb->isChecked()) return rb;
    for (QRadioButton* rb : rbs)
        if (rb->isEnabled()) return rb;
    return feld;
}

} // namespace

int TagOf(const QObject* o)
{
    // ok stays false for a null object and becomes false for a missing or non-numeric property.
    // That keeps a real tag 0 apart from "no tag", which is -1.
    bool ok = false;
    const int t = o ? o->property(cTagProp).toInt(&ok) : 0;
    return ok ? t : -1;
}

int CheckedTag(const QWidget* Panel)
{
    for (const QRadioButton* rb : Knoepfe(Panel))
        if (rb->isChecked()) return TagOf(rb);
    return -1;
}

void EingabeFehler(QWidget* Feld)
{
    ErrorMsg(cEingabenFehler);
    QWidget* ziel = FokusZiel(Feld);
    if (!ziel) return;
    // The page comes to the front before the focus is set, so the user sees the control that the
    // message was about. Selecting the text of a line edit lets the next key replace the wrong
    // value.
    BringToFront(ziel);
    ziel->setFocus(Qt::OtherFocusReason);
    if (auto* le = qobject_cast<QLineEdit*>(ziel)) le->selectAll();
}

// ---------------------------------------------------------------------------------------------
// TBindZeile
// ---------------------------------------------------------------------------------------------

TOvcBaseEntryField* TBindZeile::Entry() const
{
    // Null when the control is missing or is no entry field. The setters below test for this and
    // then do nothing.
    return qobject_cast<TOvcBaseEntryField*>(FFeld);
}

TBindZeile& TBindZeile::Maske(const QString& mask)
{
    if (auto* p = qobject_cast<TOvcPictureField*>(FFeld)) p->SetPictureMask(mask);
    return *this;
}

TBindZeile& TBindZeile::Exp(bool on)
{
    if (auto* s = qobject_cast<TOvcSimpleField*>(FFeld)) SetSFExpMask(s, on);
    return *this;
}

TBindZeile& TBindZeile::Stellen(int decimals)
{
    if (TOvcBaseEntryField* e = Entry()) e->SetDecimalPlaces(decimals);
    return *this;
}

TBindZeile& TBindZeile::Bereich(double lo, double hi)
{
    SetFieldRange(Entry(), lo, hi);
    return *this;
}

TBindZeile& TBindZeile::Pflicht(bool on)
{
    FPflicht = on;
    return *this;
}

TBindZeile& TBindZeile::Vorgabe(double def)
{
    FVorgabe = def;
    // A flag of its own, because no number could mean "no default": even cUndef is a valid one and
    // makes an emptied field store "undefined".
    FMitVorgabe = true;
    return *this;
}

TBindZeile& TBindZeile::NullIstLeer(bool on)
{
    FNullIstLeer = on;
    return *this;
}

TBindZeile& TBindZeile::Faktor(double f)
{
    // The constant is wrapped as a function, so that FaktorWert has one way to get the factor.
    FFaktor = [f] { return f; };
    return *this;
}

TBindZeile& TBindZeile::Faktor(std::function<double()> f)
{
    FFaktor = std::move(f);
    return *this;
}

TBindZeile& TBindZeile::NurLesen(bool on)
{
    FNurLesen = on;
    // Entry fields are asked first: they can be line edits too and would otherwise be caught by
    // the next branch. Controls without a read-only state, such as check boxes and panels, are
    // disabled instead, which also takes their rows out of the checks through Aktiv.
    if (TOvcBaseEntryField* e = Entry())
        SetFieldReadOnly(e, on);
    else if (auto* le = qobject_cast<QLineEdit*>(FFeld))
        le->setReadOnly(on);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(FFeld))
        pe->setReadOnly(on);
    else if (FFeld)
        FFeld->setEnabled(!on);
    return *this;
}

TBindZeile& TBindZeile::Laenge(int n)
{
    if (TOvcBaseEntryField* e = Entry())
        e->SetMaxLength(n);
    else if (auto* le = qobject_cast<QLineEdit*>(FFeld))
        SetTypingLimit(le, n);
    return *this;
}

TBindZeile& TBindZeile::Regel(std::function<bool()> ok)
{
    // The function is kept and called at each check, so what it captures must live as long as the
    // row.
    FRegeln.push_back(std::move(ok));
    return *this;
}

bool TBindZeile::Aktiv() const
{
    // isHidden is true for a control that was itself hidden, not for one whose tab page is merely
    // in the background. Inputs on other pages are therefore still checked. isEnabled also turns
    // false when a parent is disabled.
    return FFeld && FFeld->isEnabled() && !FFeld->isHidden();
}

bool TBindZeile::Leer() const
{
    // Blanks alone count as empty in a line edit but not in a memo. A switch is never empty, so
    // Pflicht has no effect on it.
    switch (FArt) {
    case TArt::Zahl:
    case TArt::Ganz:
        return Entry() && Entry()->Uninitialized();
    case TArt::Text:
        return static_cast<QLineEdit*>(FFeld)->text().trimmed().isEmpty();
    case TArt::Zeilen:
        return static_cast<QPlainTextEdit*>(FFeld)->document()->isEmpty();
    case TArt::Schalter:
        return false;
    case TArt::Auswahl:
        return CheckedTag(FFeld) < 0;
    }
    return false;
}

void TBindZeile::Laden()
{
    switch (FArt) {
    case TArt::Zahl: {
        double x = FGet();
        // Loading can write to the record here: a 0 becomes cUndef at once, so that record and
        // empty field agree before anything is typed. A display row has no FSet, hence the test.
        if (FNullIstLeer && x == 0 && !istBad(x)) {
            x = cUndef;
            if (FSet) FSet(x);
        }
        // The shown value is kept for the comparison in Speichern. With factor 3600 a stored 0.002
        // is shown as 7.2 and 7.2 is remembered. cUndef is not multiplied, as the product might no
        // longer count as undefined.
        FGezeigt = istBad(x) ? cUndef : x * FaktorWert();
        SetFieldValue(Entry(), FGezeigt);
        break;
    }
    case TArt::Ganz:
        FGezeigt = FGet();
        if (TOvcBaseEntryField* e = Entry()) e->SetAsInteger(static_cast<int>(FGezeigt));
        break;
    case TArt::Text:
        if (auto* e = Entry())
            e->SetAsString(Q(FGetText()));
        else
            static_cast<QLineEdit*>(FFeld)->setText(Q(FGetText()));
        break;
    case TArt::Zeilen: {
        QString t;
        // The break after the last line lets Speichern tell no lines from one empty line: {} gives
        // an empty text, {""} gives a single break.
        for (const std::string& z : FGetZeilen())
            t += Q(z) + QLatin1Char('\n');
        static_cast<QPlainTextEdit*>(FFeld)->setPlainText(t);
        break;
    }
    case TArt::Schalter:
        static_cast<QAbstractButton*>(FFeld)->setChecked(FGet() != 0);
        break;
    case TArt::Auswahl: {
        const int code = static_cast<int>(FGet());
        bool gefunden = false;
        for (QRadioButton* rb : Knoepfe(FFeld))
            if (TagOf(rb) == code) {
                rb->setChecked(true);
                gefunden = true;
            }
        // Without this a code that has no button would leave the selection of an earlier load
        // standing, and Speichern would store that one.
        if (!gefunden)
            for (QRadioButton* rb : Knoepfe(FFeld)) {
                // Auto-exclusive buttons cannot be unchecked directly.
                const bool ex = rb->autoExclusive();
                rb->setAutoExclusive(false);
                rb->setChecked(false);
                rb->setAutoExclusive(ex);
            }
        break;
    }
    }
}

void TBindZeile::Speichern()
{
    // A row has the setter of its own kind at most, so it can be stored as soon as one of the
    // three is there.
    if (FNurLesen || (!FSet && !FSetText && !FSetZeilen)) return;
    switch (FArt) {
    case TArt::Zahl: {
        TOvcBaseEntryField* e = Entry();
        if (!e) return;
        // x starts as the record's value and keeps it when the field is empty without a default or
        // still holds the shown number. If 7.2 was shown with factor 3600 and 9 is typed, 9 / 3600
        // = 0.0025 is stored. The factor is asked anew here, so after a unit switch the row must
        // be loaded again before it is stored. A factor of 0 stores the field's value undivided.
        double x = FGet();
        if (e->Uninitialized()) {
            if (FMitVorgabe) x = FVorgabe;
        }
        else if (e->AsExtended() != FGezeigt || istBad(x)) {
            const double f = FaktorWert();
            x = f != 0 ? e->AsExtended() / f : e->AsExtended();
        }
        // Before FSet, so that the cUndef put in place of a 0 is what reaches the record.
        if (FNullIstLeer) ClearFieldIfEqual(e, x, 0);
        FSet(x);
        break;
    }
    case TArt::Ganz: {
        TOvcBaseEntryField* e = Entry();
        if (!e) return;
        if (!e->Uninitialized())
            FSet(e->AsInteger());
        else if (FMitVorgabe)
            FSet(FVorgabe);
        break;
    }
    case TArt::Text:
        FSetText(S(static_cast<QLineEdit*>(FFeld)->text()));
        break;
    case TArt::Zeilen: {
        // The raw text, not toPlainText(): that one turns every non-breaking space into a plain
        // blank, so a text with "DIN\u00A04124" would come back changed although nobody touched
        // it. Only the separators of paragraphs and of lines within a paragraph (Shift+Return)
        // become line breaks.
        QString t = static_cast<QPlainTextEdit*>(FFeld)->document()->toRawText();
        for (QChar& c : t)
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xFDD0 ||
                c.unicode() == 0xFDD1)
                c = QLatin1Char('\n');
        QStringList z = t.split(QLatin1Char('\n'));
        // Drops the empty piece behind the last break: "a\nb\n" splits into "a", "b" and "" and
        // comes back as two lines. An empty memo gives one empty piece and so no lines. If the
        // user removed the last break, the last piece has text and stays.
        if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
        std::vector<std::string> zeilen;
        zeilen.reserve(static_cast<size_t>(z.size()));
        for (const QString& s : z)
            zeilen.push_back(S(s));
        FSetZeilen(zeilen);
        break;
    }
    case TArt::Schalter:
        FSet(static_cast<QAbstractButton*>(FFeld)->isChecked() ? 1 : 0);
        break;
    case TArt::Auswahl:
        FSet(CheckedTag(FFeld));
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// TBindTabelle
// ---------------------------------------------------------------------------------------------

double TBindTabelle::RundeGanz(double v)
{
    // Lets the template Begrenzt round without the header having to include cmMathe.h.
    return static_cast<double>(Round(v));
}

TBindZeile& TBindTabelle::Neu(TBindZeile::TArt art, QWidget* feld)
{
    // FZeilen is a deque because appending to it leaves references to earlier rows valid. A caller
    // may keep the returned row while further rows are added.
    FZeilen.push_back(TBindZeile(art, feld));
    return FZeilen.back();
}

TBindZeile& TBindTabelle::Zahl(TOvcBaseEntryField* Feld, double& x)
{
    // x is captured by reference and must outlive the table; normally it is a member of the
    // dialog's record copy.
    return Zahl(
        Feld, [&x] { return x; }, [&x](double v) { x = v; });
}

TBindZeile& TBindTabelle::Zahl(TOvcBaseEntryField* Feld, std::function<double()> get,
                               std::function<void(double)> set)
{
    TBindZeile& z = Neu(TBindZeile::TArt::Zahl, Feld);
    z.FGet = std::move(get);
    z.FSet = std::move(set);
    return z;
}

TBindZeile& TBindTabelle::Anzeige(TOvcBaseEntryField* Feld, std::function<double()> get)
{
    // The empty setter and NurLesen each keep Speichern from storing the row. get runs at each
    // load, so a new result shows after Laden.
    return Zahl(Feld, std::move(get), nullptr).NurLesen();
}

TBindZeile& TBindTabelle::Ganz(TOvcBaseEntryField* Feld, std::function<double()> get,
                               std::function<void(double)> set)
{
    // Set before the row is returned, so a mask or range chained to the call already meets an
    // integer field.
    if (Feld) Feld->SetDataType(TOvcDataType::Integer);
    TBindZeile& z = Neu(TBindZeile::TArt::Ganz, Feld);
    z.FGet = std::move(get);
    z.FSet = std::move(set);
    return z;
}

TBindZeile& TBindTabelle::Text(QLineEdit* Feld, std::string& s)
{
    return Text(
        Feld, [&s] { return s; }, [&s](const std::string& v) { s = v; });
}

TBindZeile& TBindTabelle::Text(QLineEdit* Feld, std::function<std::string()> get,
                               std::function<void(const std::string&)> set)
{
    if (auto* e = qobject_cast<TOvcBaseEntryField*>(Feld)) e->SetDataType(TOvcDataType::String);
    TBindZeile& z = Neu(TBindZeile::TArt::Text, Feld);
    z.FGetText = std::move(get);
    z.FSetText = std::move(set);
    return z;
}

TBindZeile& TBindTabelle::Zeilen(QPlainTextEdit* Feld, std::vector<std::string>& z)
{
    TBindZeile& r = Neu(TBindZeile::TArt::Zeilen, Feld);
    r.FGetZeilen = [&z] { return z; };
    r.FSetZeilen = [&z](const std::vector<std::string>& v) { z = v; };
    return r;
}

TBindZeile& TBindTabelle::Schalter(QAbstractButton* Feld, bool& on)
{
    return Schalter(
        Feld, [&on] { return on; }, [&on](bool v) { on = v; });
}

TBindZeile& TBindTabelle::Schalter(QAbstractButton* Feld, std::function<bool()> get,
                                   std::function<void(bool)> set)
{
    TBindZeile& z = Neu(TBindZeile::TArt::Schalter, Feld);
    z.FGet = [get = std::move(get)] { return get() ? 1.0 : 0.0; };
    // An empty set must leave FSet empty. Wrapped regardless, it would pass the test in Speichern
    // and then throw when called.
    if (set) z.FSet = [set = std::move(set)](double v) { set(v != 0); };
    return z;
}

TBindZeile& TBindTabelle::Auswahl(QWidget* Panel, std::function<double()> get,
                                  std::function<void(double)> set)
{
    TBindZeile& z = Neu(TBindZeile::TArt::Auswahl, Panel);
    z.FGet = std::move(get);
    z.FSet = std::move(set);
    return z;
}

void TBindTabelle::Laden()
{
    for (TBindZeile& z : FZeilen)
        z.Laden();
}

void TBindTabelle::Laden(const QWidget* Feld)
{
    if (TBindZeile* z = Zeile(Feld)) z->Laden();
}

void TBindTabelle::Speichern()
{
    for (TBindZeile& z : FZeilen)
        z.Speichern();
}

TBindZeile* TBindTabelle::ErsterFehler() const
{
    for (const TBindZeile& z : FZeilen) {
        if (!z.Aktiv()) continue;
        // Pflicht comes before the rules of the same row, so these can count on a required input
        // being there.
        if (z.FPflicht && z.Leer()) return const_cast<TBindZeile*>(&z);
        for (const auto& regel : z.FRegeln)
            if (!regel()) return const_cast<TBindZeile*>(&z);
    }
    return nullptr;
}

bool TBindTabelle::SpeichernUndPruefen()
{
    // The record copy is overwritten before the check and keeps the rejected values if it fails.
    // Dialogs therefore bind a copy and not the caller's record.
    Speichern();
    if (TBindZeile* z = ErsterFehler()) {
        EingabeFehler(z->Feld());
        return false;
    }
    return true;
}

TBindZeile* TBindTabelle::Zeile(const QWidget* Feld)
{
    // If a control is bound twice, the row added first is found.
    for (TBindZeile& z : FZeilen)
        if (z.Feld() == Feld) return &z;
    return nullptr;
}
