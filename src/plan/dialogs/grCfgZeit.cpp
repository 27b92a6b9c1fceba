#include "grCfgZeit.h"

#include "cmMathe.h"
#include "grObj.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double Mal(double x, double f)
{
    return istBad(x) ? x : x * f;
}

// A time in days taken from the dialog: the stored one when both agree up to the rounding of
// the unit switch, so that reopening and OK changes nothing.
bool Anders(double neu, double alt)
{
    if (istBad(neu) || istBad(alt)) return istBad(neu) != istBad(alt);
    return std::fabs(neu - alt) > 1e-9 * std::max(1.0, std::fabs(alt));
}

} // namespace

TCfgZeit TCfgZeit::Lesen(const TSlLst& Sl, bool InStnd)
{
    TCfgZeit z;
    z.Start = Sl.StartTag;
    z.Ende = Sl.EndTag;
    z.Delta = Sl.DeltaTag;
    if (InStnd) z.SetzeStunden(true);
    return z;
}

void TCfgZeit::SetzeStunden(bool Std)
{
    if (Std == InStnd) return;
    const double f = Std ? 24.0 : 1.0 / 24.0;
    Start = Mal(Start, f);
    Ende = Mal(Ende, f);
    Delta = Mal(Delta, f);
    InStnd = Std;
}

bool TCfgZeit::Pruefe()
{
    if (notBad2(Start, Ende) && Start > Ende) std::swap(Start, Ende);
    // A step read as undefined from a file cannot step either.
    if (notBad2(Start, Ende) && std::fabs(Ende - Start) > 0.1 && (Delta == 0 || istBad(Delta))) return false;
    return true;
}

bool TCfgZeit::Uebernehmen(TSlLst& Sl, bool& InStndVorher) const
{
    const double f = InStnd ? 1.0 / 24.0 : 1.0;
    const double s = Mal(Start, f), e = Mal(Ende, f), d = Mal(Delta, f);
    const bool ns = Anders(s, Sl.StartTag), ne = Anders(e, Sl.EndTag), nd = Anders(d, Sl.DeltaTag);
    const bool geaendert = ns || ne || nd || InStnd != InStndVorher;
    if (!geaendert) return false;
    if (ns) Sl.StartTag = s;
    if (ne) Sl.EndTag = e;
    if (nd) Sl.DeltaTag = d;
    InStndVorher = InStnd;
    return true;
}

TVorlZeitAnzeige VorlZeitAnzeige(double VorlZeit)
{
    // An undefined lead time leaves the field empty.
    if (istBad(VorlZeit) || VorlZeit < 999.99) return {VorlZeit, "Vorlaufzeit in Tagen"};
    return {999.99, "Vorlaufzeit in Tagen  >"};
}
