// grGrubeEd: the pit editor's table and its operations on one chain.
#include "grGrubeEd.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grEdObj.h"
#include "grGruben.h"
#include "grObj.h"
#include "grUndo.h"

#include <algorithm>
#include <string>

namespace {

std::string Zahl(double x)
{
    return istBad(x) ? std::string() : FloatToStrFix(x, 2, false);
}

// The list indices of the chain Id, in list order.
std::vector<int> KettenIndizes(const TLineLst& L, std::int32_t Id)
{
    std::vector<int> v;
    for (int i = 0; i < L.Count(); ++i)
        if (const auto* c = dynamic_cast<const TCurveObj*>(L.Get(i)); c != nullptr && c->Id == Id)
            v.push_back(i);
    return v;
}

// One udEdit record of element c under its own class: its points (a circle its radius), colour
// and pen width as they are now.
void MerkeElement(TLineLst& L, TCurveObj& c, std::int32_t Grp)
{
    TUndoRec r;
    r.SetzeMitglied(&c);
    r.P = c.P1;
    if (const auto* k = dynamic_cast<const TCircle*>(&c))
        r.ExtVar = k->R;
    else if (const auto* la = dynamic_cast<const TLineArc*>(&c))
        r.Q = la->P2;
    r.Lst = &L;
    r.grpIdx = Grp;
    r.Action = udEdit;
    r.Stift = c.Stift;
    r.Farbe = c.Farbe;
    UndoStack.Push(r);
}

// Every element of the chain recorded as one group, then changed by f.
template <class F> bool AendereKette(TLineLst& L, std::int32_t Id, F f)
{
    const std::vector<int> Idx = KettenIndizes(L, Id);
    if (Idx.empty()) return false;
    const TUndoGruppe g;
    for (int i : Idx) {
        auto& c = static_cast<TCurveObj&>(*L.Get(i));
        MerkeElement(L, c, g.Nr());
        f(c);
    }
    GrubenManager.SetModified();
    GrfState.SetChanged();
    return true;
}

} // namespace

TGrubeEdTabelle FuelleGrubeEdTabelle(const TLineLst& L, std::int32_t Id)
{
    TGrubeEdTabelle T;
    int Nr = 0;
    for (int i : KettenIndizes(L, Id)) {
        const auto* c = static_cast<const TCurveObj*>(L.Get(i));
        TGrubeEdZeile z;
        z.Index = i;
        std::string n = std::to_string(++Nr);
        z.Zellen[1] = Zahl(c->P1.x);
        z.Zellen[2] = Zahl(c->P1.y);
        z.Zellen[3] = Zahl(Prj.FilterNN(c->P1.z));
        if (const auto* k = dynamic_cast<const TCircle*>(c)) {
            n += " (Kreis)";
            z.Zellen[4] = istBad(k->R) ? std::string() : FloatToStrDec(k->R, 3);
            z.Zellen[7] = Zahl(k->getLength3());
        }
        else if (const auto* la = dynamic_cast<const TLineArc*>(c)) {
            if (dynamic_cast<const TArc*>(c) != nullptr) n += " (Bogen)";
            z.Zellen[4] = Zahl(la->P2.x);
            z.Zellen[5] = Zahl(la->P2.y);
            z.Zellen[6] = Zahl(Prj.FilterNN(la->P2.z));
            z.Zellen[7] = Zahl(la->getLength2());
        }
        z.Zellen[0] = n;
        T.Zeilen.push_back(z);
    }
    // The circle's headers when the chain is a circle; a chain of lines that shares its Id with a
    // circle keeps the line headers.
    if (!T.Zeilen.empty() && std::all_of(T.Zeilen.begin(), T.Zeilen.end(), [&L](const TGrubeEdZeile& z) {
            return dynamic_cast<const TCircle*>(L.Get(z.Index)) != nullptr;
        }))
        T.Kopf = cGrubeEdKreisKopf;
    return T;
}

int GrubeEdIndexZuNr(const TGrubeEdTabelle& T, const std::string& Nr)
{
    const std::string d = DigitsAndComma(Nr);
    for (const TGrubeEdZeile& z : T.Zeilen)
        if (!d.empty() && DigitsAndComma(z.Zellen[0]) == d) return z.Index;
    return -1;
}

bool LoescheGrubeKette(TLineLst& L, std::int32_t Id)
{
    const std::vector<int> Idx = KettenIndizes(L, Id);
    if (Idx.empty()) return false;
    const TUndoGruppe g;
    for (auto it = Idx.rbegin(); it != Idx.rend(); ++it)
        LoescheMitUndo(L, *it, g.Nr());
    GrubenManager.SetModified();
    if (DistLst != nullptr) DistLst->BuildLst();
    GrfState.SetChanged();
    return true;
}

bool SetzeGrubeKetteTiefe(TLineLst& L, std::int32_t Id, double Tiefe)
{
    if (istBad(Tiefe) || !std::isfinite(Tiefe)) return false;
    return AendereKette(L, Id, [Tiefe](TCurveObj& c) {
        c.P1.z = Tiefe;
        if (auto* la = dynamic_cast<TLineArc*>(&c)) la->P2.z = Tiefe;
    });
}

bool SetzeGrubeKetteDarstellung(TLineLst& L, std::int32_t Id, TColor Farbe, std::int32_t Stift)
{
    return AendereKette(L, Id, [Farbe, Stift](TCurveObj& c) {
        c.Farbe = Farbe;
        c.Stift = Stift;
    });
}
