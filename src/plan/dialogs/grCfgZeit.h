// grCfgZeit: the rules of "zeitabhängige Schnittlinien" without the form: the three times of the
// time-dependent section view (start, end, step) in days or hours, the check on OK and what OK
// stores in the section-line list. The form (ui/grCfgZeitDlg) shows these values.
#pragma once

#include <string>

class TSlLst;

// The three times in the unit shown (days, or hours while InStnd) and the unit.
struct TCfgZeit {
    double Start = 0, Ende = 0, Delta = 0;
    bool InStnd = false;

    // The stored times (days) of Sl shown in hours when InStnd.
    static TCfgZeit Lesen(const TSlLst& Sl, bool InStnd);
    // Switches the unit: times 24 into hours, divided by 24 back into days (undefined stays).
    void SetzeStunden(bool Std);
    // The check of OK: a start after the end is swapped with it; over a span of more than 0.1
    // a step of 0 (or an undefined one) is refused. True when the dialog may close.
    bool Pruefe();
    // OK: the times in days differ from those of Sl, or the unit from InStndVorher. Then the
    // changed times are stored in days (an unchanged one keeps its stored value exactly) and
    // InStndVorher takes the unit. True when it counted as changed.
    bool Uebernehmen(TSlLst& Sl, bool& InStndVorher) const;
};

// The message of a zero step over a time span.
inline const std::string cSchrittNullText = "Die Schrittweite kann nicht 0 sein!";

// The lead time shown beside the times: itself below 999.99 days (undefined: an empty field),
// else 999.99 with the label "Vorlaufzeit in Tagen" followed by "  >".
struct TVorlZeitAnzeige {
    double Wert;
    std::string Label;
};
TVorlZeitAnzeige VorlZeitAnzeige(double VorlZeit);
