/*
 * Turns stored values, source codes and flag bytes into the German texts and colours of an
 * information display. The functions keep no state and can be called in any order. Aquifer type 5
 * is treated apart, because its k values and source codes are read differently from those of types
 * 1 to 4.
 */
#include "hgInfo.h"

#include "cmMathe.h"
#include "cmString.h"

double InfoKWert(const TBSch& B, int GwT, TkInfo Flag)
{
    // For type 5 the well zone's k sits in kWk.k of the record ku, where SchLeseRest puts it, so B
    // must be that record.
    return (GwT == 5 && Flag == kInf_kd) ? B.kWk.k : B.k;
}

std::string InfoKWertText(double k)
{
    if (istBad(k)) return "-";
    if (k == 0) return "0";
    // Both notations are needed: a k of 1E-9 rounds to zero at 8 decimals and stays readable only
    // in exponent form.
    return OhneNullen(FloatToStrF(k, ffFixed, 18, 8)) + "  =  " + FloatToStrExp(k);
}

std::string InfoKBedeutung(int GwT, TkInfo Flag)
{
    const bool ku = Flag == kInf_ku;
    switch (GwT) {
    case 1:
        return "k-Wert für einen freien Leiter.";
    case 2:
    case 3:
        return ku ? "k-Wert der undurchlässigen Schicht für einen gespannten Leiter."
                  : "k-Wert der durchlässigen Schicht für einen gespannten Leiter.";
    case 4:
        return ku ? "k-Wert der weniger durchlässigen Schicht für einen halbgespannten Leiter."
                  : "k-Wert der durchlässigeren Schicht für einen halbgespannten Leiter.";
    case 5:
        return ku ? "k-Wert für die Berechnung der Reichweite bei geschichtetem Boden."
                  : "k-Wert für die Berechnung von sEB bei geschichtetem Boden.";
    default:
        return {};
    }
}

std::string InfoKHerkunft(const TBSch& B, int GwT, TkInfo Flag)
{
    if (istBad(B.k)) return "-";
    // The Terzaghi mark goes before the source code, so a marked mean is not reported as typed.
    if (B.Info == TBSch::infoTerzaghi) return "Mittelwert nach Terzaghi";
    // The same code has different meanings: 1 is the mean for ku of type 5 but an entry for types
    // 1 to 4. Codes are compared whole, so an unlisted one gives "-".
    const int h = B.kWk.Herk;
    if (GwT == 5 && Flag == kInf_ku) {
        if (h == 1) return "Mittelwert nach Terzaghi";
        if (h == 2) return "Eingabe.";
        if (h == 4) return "Nachschlagetabelle.";
        return "-";
    }
    if (GwT == 5) {
        if (h == 16) return "k-Wert der untersten Schicht";
        if (h == 32) return "Mittelwert nach Terzaghi";
        if (h == 64) return "Eingabe.";
        if (h == 128) return "Nachschlagetabelle.";
        return "-";
    }
    if (h == 1) return "Eingabe.";
    if (h == 2) return "Nachschlagetabelle.";
    if (h == 4) return "Nach Hazen berechnet.";
    if (h == 8) return "Nach Beyer berechnet.";
    return "-";
}

std::string InfoZuschlagText(std::uint8_t BrAnlInfo)
{
    // The first matching flag wins when several are set; with none set the text is empty.
    const std::string a = "Der Zuschlag für unvollkommene Brunnen wurde ";
    if (hatFlag(BrAnlInfo, TBrAnl::infoUnvkBreitenoeder)) return a + "nach Breitenöder berechnet.";
    if (hatFlag(BrAnlInfo, TBrAnl::infoUnvkForchheimer)) return a + "nach Forchheimer berechnet.";
    if (hatFlag(BrAnlInfo, TBrAnl::infoUnvkFaustformel))
        return a + "nach einer Faustformel abhängig von T-H und T bestimmt.";
    if (hatFlag(BrAnlInfo, TBrAnl::infoUnvkEingabe)) return a + "eingegeben und ist konstant";
    return {};
}

std::string InfoZuschlagGewText(std::uint8_t BauGrInfo, std::uint8_t Art, int GwT)
{
    if (Art == 8) {
        std::string s = "Der Zuschlag für offene Gewässer wurde ";
        if (hatFlag(BauGrInfo, TBauGr::infoZuOGew)) return s + "eingegeben.";
        s += "berechnet.";
        // The note on the free surface is added only to a calculated value, never to an entered
        // one.
        if (GwT != 1) s += " Die Herleitung setzt die freie Oberfläche voraus.";
        return s;
    }
    if (Art == 16)
        return std::string("Die Reduktion durch Spundwände wurde ") +
               (hatFlag(BauGrInfo, TBauGr::infoZuSpW) ? "eingegeben." : "berechnet.");
    return {};
}

std::string InfoAbstandWert(double d)
{
    if (istBad(d)) return "d = ";
    return "d = " + FloatToStrF(d, ffFixed, 10, 2) + " m";
}

std::string InfoAbstandText(double d, const std::string& Text)
{
    // A defined distance without a text returns the empty text; the message needs both to be
    // missing.
    if (istBad(d) && Text.empty()) return "Der Abstand ist nicht definiert.";
    return Text;
}

std::string InfoStatusText(int State)
{
    // Any state other than 1 and -1 is neutral, here and in InfoStatusFarbe, so sign and colour
    // agree.
    if (State == 1) return "✓";
    if (State == -1) return "✗";
    return "―";
}

TColor InfoStatusFarbe(int State)
{
    if (State == 1) return cInfoOkFarbe;
    if (State == -1) return cInfoFehlerFarbe;
    return clWindowText;
}

TInfoZeit InfoZeit(double Tag)
{
    // An undefined time stands for the steady state and has no value part. Times below one day are
    // shown in hours: 0.5 gives 12, while 1 stays in days.
    if (istBad(Tag)) return {"Absenkung: Beharrungszustand", {}, false};
    if (Tag < 1) return {"h = ", FloatToStr(Tag * 24), true};
    return {"d = ", FloatToStr(Tag), true};
}
