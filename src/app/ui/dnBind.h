// dnBind: the binding table of a dialog. Each row ties one control of the form to one member of
// the record copy the form works on, together with the rules of that input: mask, range, whether
// it may stay empty, a default, a unit factor, a consistency rule. Loading the record into the form,
// storing the form into the record and checking the input all loop over the table, so a dialog
// writes its rules and no per-field plumbing.
//
// A dialog derived from TDnDialog (dnResDlg.h) has the table `Felder`. It fills it in its
// constructor, after the controls exist:
//
//     Felder.Zahl(kFld, FGwL.kd.k).Exp().Bereich(1e-9, 1).Pflicht();
//     Felder.Zahl(TStFld, FGwL.TSt).Maske("###.##").NullIstLeer();
//     Felder.Zahl(QFld, FBauGr.Q).Maske("####.##").Faktor(FQStd ? 3600 : 1);
//     Felder.Ganz(BrZFld, FBrAnl.BrZ).Maske("iii").Bereich(1, 500);
//     Felder.Text(BeschrFld, FEintrag.Beschr).Laenge(60).Pflicht();
//     Felder.Schalter(WeberCB, FBauGr.mitWeber);
//     Felder.Auswahl(GwTPan, FGwL.GwT);     // radio buttons with their code in property "Tag"
//     Felder.Zahl(AbsFld, FBauGr.hAbs).Regel([this] { return FBauGr.hAbs < FGwL.TSt; });
//     Felder.Anzeige(QDavFld, [this] { return ProStundeWenn(FErg.Q, FQStd); });  // read-only
//
// What the dialog base then does with it:
//  - first show: Laden() (every row from the record), then the form's FormActivate();
//  - TBApply: (1) the entry fields' own check of mask and range (ValidateEntryFields: the
//    field's range message, the focus on the field), (2) Speichern() (every row into the record
//    copy), (3) the rows in table order: an empty Pflicht field or a failed Regel gives
//    cEingabenFehler ("Die Eingaben sind nicht vollständig oder nicht konsistent!" and "Bitte
//    überprüfen Sie die Werte in diesem Dialog.") with the focus on that field, (4) the form's own
//    PruefeEingaben() for checks across several values; only then the dialog closes with OK;
//  - TBExit and Escape close with Cancel and store nothing.
// Rows of disabled or hidden controls are neither required nor checked by their rules.
//
// The rules of one float (the undefined value cUndef shows as an empty field):
//  - loading: cUndef empties the field; NullIstLeer also empties it for 0 (and the record's 0
//    becomes cUndef); any other value is shown times the factor.
//  - storing: an empty field keeps the record's value, or gives the Vorgabe when one is set; a
//    field whose value was not changed keeps the record's value bit for bit (no round trip
//    through the factor); otherwise the field's value divided by the factor; NullIstLeer turns a
//    stored 0 into cUndef and empties the field.
// Integers always show their value (0 included); an empty integer field keeps the record's value
// (or gives the Vorgabe). Texts are stored as shown (UTF-8); Laenge limits typing only, a longer
// text from the record is shown and stored in full. An Auswahl row without a selected button
// stores -1 (a code without button is shown as no selection).
#pragma once

#include "ovcEntry.h"

#include <QString>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The message of an incomplete or inconsistent input (error box, no help).
extern const QString cEingabenFehler;

// Name of the dynamic property that holds the code of a radio button (or a label's command).
inline constexpr const char* cTagProp = "Tag";
// The tag of a control; -1 when it has none.
int TagOf(const QObject* o);
// The tag (the code, in the dynamic property "Tag") of the first selected radio button among the
// panel's direct children; -1 when none is selected.
int CheckedTag(const QWidget* Panel);

// Shows cEingabenFehler and puts the focus on the control (its page brought to the front).
void EingabeFehler(QWidget* Feld);

class TBindZeile {
  public:
    enum class TArt { Zahl, Ganz, Text, Zeilen, Schalter, Auswahl };

    // Picture mask of a picture field ("####.##", "iii", "99", "###,###.##"); see ovcMask.h.
    TBindZeile& Maske(const QString& mask);
    // A simple field in exponent form (1,5E-4), or plain numbers.
    TBindZeile& Exp(bool on = true);
    // Decimals of a simple field (0: as many as typed).
    TBindZeile& Stellen(int decimals);
    // Range of the entry field (the limits in either order), checked with the field's own message.
    TBindZeile& Bereich(double lo, double hi);
    // The control must not stay empty (no selection for an Auswahl row) when the dialog closes
    // with OK.
    TBindZeile& Pflicht(bool on = true);
    // An empty field stores this value.
    TBindZeile& Vorgabe(double def);
    // 0 means "not given": shown empty and stored as cUndef.
    TBindZeile& NullIstLeer(bool on = true);
    // Shown value = stored value × factor (m³/s shown in m³/h: 3600). The function form is asked
    // at every load and store, so a unit switch of the form only loads the row again.
    TBindZeile& Faktor(double f);
    TBindZeile& Faktor(std::function<double()> f);
    // Read-only and out of the tab order; a read-only row is never stored.
    TBindZeile& NurLesen(bool on = true);
    // Most characters the user may type into a text (0: no limit).
    TBindZeile& Laenge(int n);
    // A consistency rule, asked after storing (it reads the record copy): false gives
    // cEingabenFehler with the focus on this control. Several rules per row are all asked.
    TBindZeile& Regel(std::function<bool()> ok);

    QWidget* Feld() const { return FFeld; }
    TArt Art() const { return FArt; }

  private:
    friend class TBindTabelle;
    TBindZeile(TArt art, QWidget* feld) : FArt(art), FFeld(feld) {}

    TOvcBaseEntryField* Entry() const;
    double FaktorWert() const { return FFaktor ? FFaktor() : 1.0; }
    void Laden();
    void Speichern();
    bool Leer() const;
    bool Aktiv() const;

    TArt FArt;
    QWidget* FFeld;
    std::function<double()> FGet; // number, integer, selection code, switch (0/1)
    std::function<void(double)> FSet;
    std::function<std::string()> FGetText;
    std::function<void(const std::string&)> FSetText;
    std::function<std::vector<std::string>()> FGetZeilen;
    std::function<void(const std::vector<std::string>&)> FSetZeilen;
    std::function<double()> FFaktor;
    std::vector<std::function<bool()>> FRegeln;
    double FVorgabe = 0;
    bool FMitVorgabe = false;
    bool FPflicht = false;
    bool FNullIstLeer = false;
    bool FNurLesen = false;
    double FGezeigt = 0; // the value shown by the last load (unchanged fields keep the record's)
};

class TBindTabelle {
  public:
    // A float in a picture or simple field.
    TBindZeile& Zahl(TOvcBaseEntryField* Feld, double& x);
    TBindZeile& Zahl(TOvcBaseEntryField* Feld, std::function<double()> get, std::function<void(double)> set);
    // A computed value, shown read-only and never stored.
    TBindZeile& Anzeige(TOvcBaseEntryField* Feld, std::function<double()> get);

    // An integer of any width in a picture field of data type Integer; stored values are kept
    // within the member's type.
    template <std::integral T> TBindZeile& Ganz(TOvcBaseEntryField* Feld, T& n)
    {
        return Ganz(
            Feld, [&n] { return static_cast<double>(n); }, [&n](double v) { n = Begrenzt<T>(v); });
    }
    TBindZeile& Ganz(TOvcBaseEntryField* Feld, std::function<double()> get, std::function<void(double)> set);

    // A text in a line edit (or an entry field of data type String).
    TBindZeile& Text(QLineEdit* Feld, std::string& s);
    TBindZeile& Text(QLineEdit* Feld, std::function<std::string()> get,
                     std::function<void(const std::string&)> set);

    // Lines of text in a memo: shown each ended by a line break, stored as the memo's lines (the
    // empty rest behind the last break dropped), so that unchanged lines come back exactly.
    TBindZeile& Zeilen(QPlainTextEdit* Feld, std::vector<std::string>& z);

    // A switch (check box) and a bool, or any on/off state through get and set.
    TBindZeile& Schalter(QAbstractButton* Feld, bool& on);
    TBindZeile& Schalter(QAbstractButton* Feld, std::function<bool()> get, std::function<void(bool)> set);

    // One of the radio buttons among the panel's direct children, by their "Tag" (the code).
    template <std::integral T> TBindZeile& Auswahl(QWidget* Panel, T& code)
    {
        return Auswahl(
            Panel, [&code] { return static_cast<double>(code); },
            [&code](double v) { code = Begrenzt<T>(v); });
    }
    TBindZeile& Auswahl(QWidget* Panel, std::function<double()> get, std::function<void(double)> set);

    // Record → form: every row, or the row of one control.
    void Laden();
    void Laden(const QWidget* Feld);
    // Form → record: every row that is not read-only.
    void Speichern();
    // The first row (in table order) of an enabled, visible control that is empty although
    // Pflicht, or whose rule fails; nullptr when all pass. Reads the record, so Speichern first.
    TBindZeile* ErsterFehler() const;
    // Speichern, then ErsterFehler; a failing row gets cEingabenFehler and the focus. True when
    // all rows pass.
    bool SpeichernUndPruefen();

    TBindZeile* Zeile(const QWidget* Feld);
    int Anzahl() const { return static_cast<int>(FZeilen.size()); }

    // The value within the range of T (rounded half to even first).
    template <std::integral T> static T Begrenzt(double v)
    {
        const double r = RundeGanz(v);
        if (!(r > static_cast<double>(std::numeric_limits<T>::min())))
            return r == r ? std::numeric_limits<T>::min() : T{};
        if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        return static_cast<T>(r);
    }

  private:
    static double RundeGanz(double v);
    TBindZeile& Neu(TBindZeile::TArt art, QWidget* feld);
    std::deque<TBindZeile> FZeilen;
};
