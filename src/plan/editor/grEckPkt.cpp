// grEckPkt: the corner-point table of the pit lines.
#include "grEckPkt.h"

#include "cmMathe.h"
#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grGruben.h"
#include "grObj.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

// An undefined value becomes an empty cell, so the internal marker number never shows up in the
// table.
std::string Zahl(double x)
{
    return istBad(x) ? std::string() : FloatToStrFix(x, 2, false);
}

// z passes through Prj.FilterNN here, and LesePunkt sends the typed z through the same call on the
// way back. The two must stay paired, or an unchanged table would write other heights. The r cell
// stays empty; the circle branch of FuelleEckPktTabelle fills it afterwards.
TEckPktZeile Zeile(int Nr, const TVector3& P, std::int32_t Id)
{
    return {std::to_string(Nr),      Zahl(P.x),     Zahl(P.y),
            Zahl(Prj.FilterNN(P.z)), std::string(), std::to_string(Id)};
}

// The form of the pit a line belongs to; grFUnbek when there is none.
TGrForm FormVon(std::int32_t Id)
{
    const int k = GrubenManager.IdToArrayIndex(Id);
    if (k < 0 || k >= static_cast<int>(GrubenManager.Gruben.size())) return grFUnbek;
    return GrubenManager.Gruben[static_cast<std::size_t>(k)].Form;
}

// The empty string counts as blank too; a tab does not, because only the space character is
// skipped.
bool Leer(const std::string& s)
{
    return s.find_first_not_of(' ') == std::string::npos;
}

// The point of a row; false when a coordinate does not read.
bool LesePunkt(const TEckPktZeile& Z, TVector3& P)
{
    double x = 0, y = 0, z = 0;
    if (!LeseEckPktZahl(Z[epX], x) || !LeseEckPktZahl(Z[epY], y) || !LeseEckPktZahl(Z[epZ], z)) return false;
    z = Prj.FilterNN(z);
    // The height conversion can give an undefined value even for a readable number. The row then
    // counts as unreadable, and P is still untouched.
    if (istBad(z)) return false;
    P = TVector3(x, y, z);
    return true;
}

} // namespace

bool LeseEckPktZahl(const std::string& s, double& v)
{
    // The number is parsed into a local first, so v keeps its old value on failure.
    double w = 0;
    if (!TryStrToFloat(s, w) || !std::isfinite(w) || istBad(w)) return false;
    v = w;
    return true;
}

TEckPktTabelle FuelleEckPktTabelle(const TLineLst& L, std::int32_t FilterId)
{
    TEckPktTabelle T;
    int Nr = 0;
    for (int i = 0; i < L.Count(); ++i) {
        const auto* c = dynamic_cast<const TCurveObj*>(L.Get(i));
        if (c == nullptr || (FilterId != -1 && c->Id != FilterId)) continue;
        // The form comes from the pit manager and not from the line itself. A line whose Id it
        // does not know gets grFUnbek and adds no row.
        const TGrForm f = FormVon(c->Id);
        if (const auto* k = dynamic_cast<const TCircle*>(c)) {
            if (f != grFKreis) continue;
            TEckPktZeile z = Zeile(++Nr, k->P1, k->Id);
            z[epNr] += cKreisMarke;
            z[epR] = Zahl(k->R);
            T.push_back(z);
            continue;
        }
        const auto* l = dynamic_cast<const TLineArc*>(c);
        if (l == nullptr) continue;
        switch (f) {
        case grFRectAP:
        case grFNEck:
        case grFRectS:
            T.push_back(Zeile(++Nr, l->P1, l->Id));
            break;
        case grFPolyLine: {
            const TLineArc* Letzte = l;
            int j = i;
            // The run takes the lines that follow each other with the same Id, so the lines of a
            // polyline must be adjacent in L. Three lines give four rows: three P1 and the last
            // P2.
            for (; j < L.Count(); ++j) {
                const auto* m = dynamic_cast<const TLineArc*>(L.Get(j));
                if (m == nullptr || m->Id != l->Id) break;
                T.push_back(Zeile(++Nr, m->P1, m->Id));
                Letzte = m;
            }
            T.push_back(Zeile(++Nr, Letzte->P2, Letzte->Id));
            // The outer loop adds one, so it goes on at j, the first object behind the run: a run
            // from 2 to 4 leaves j = 5 and sets i = 4.
            i = j - 1;
            break;
        }
        case grFStrecke:
            T.push_back(Zeile(++Nr, l->P1, l->Id));
            T.push_back(Zeile(++Nr, l->P2, l->Id));
            break;
        default:
            break;
        }
    }
    return T;
}

TEckPktTabelle EckPktEingabeZeilen(int n, bool Kreis, const std::string& Tiefe)
{
    TEckPktTabelle T;
    // A circle gets its one row whatever n says, even for n = 0.
    if (Kreis) n = 1;
    for (int i = 1; i <= n; ++i) {
        TEckPktZeile z{};
        z[epNr] = std::to_string(i) + (Kreis ? cKreisMarke : std::string());
        z[epZ] = Tiefe;
        T.push_back(z);
    }
    return T;
}

bool PruefeEckPktTabelle(const TEckPktTabelle& T, int& Zeile, int& Spalte)
{
    for (std::size_t i = 0; i < T.size(); ++i) {
        const TEckPktZeile& Z = T[i];
        // 0 can stand for "no failure" because column 0, epNr, is not checked.
        int Fehler = 0;
        double v = 0;
        // The loop does not stop at the first failure: with x and z both unreadable, Spalte
        // becomes 3. The r cell is looked at only when x, y and z have passed.
        for (int s : {epX, epY, epZ})
            if (!LeseEckPktZahl(Z[static_cast<std::size_t>(s)], v)) Fehler = s;
        if (Fehler == 0 && !Leer(Z[epR]) && !LeseEckPktZahl(Z[epR], v)) Fehler = epR;
        if (Fehler != 0) {
            Zeile = static_cast<int>(i) + 1;
            Spalte = Fehler;
            return false;
        }
    }
    return true;
}

bool SchreibeNeueGrube(const TEckPktTabelle& T, TLineLst& L)
{
    if (T.empty()) return false;
    std::vector<TVector3> P(T.size());
    for (std::size_t i = 0; i < T.size(); ++i)
        if (!LesePunkt(T[i], P[i])) return false;
    // The lines of the new pit share this Id, one above the largest in the list, so they cannot
    // mix with an existing pit.
    const std::int32_t Id = L.getMaxId() + 1;
    if (T.size() == 1) {
        double r = 0;
        if (!LeseEckPktZahl(T[0][epR], r) || !(r > 0)) return false;
        auto k = std::make_unique<TGrCircle>();
        k->Init(P[0], r);
        k->Id = Id;
        L.Add(std::move(k));
        return true;
    }
    const auto Linie = [&](const TVector3& A, const TVector3& B) {
        auto l = std::make_unique<TGrLine>();
        l->Init(A, B);
        l->Id = Id;
        L.Add(std::move(l));
    };
    for (std::size_t i = 0; i + 1 < P.size(); ++i)
        Linie(P[i], P[i + 1]);
    // Four different corners give three lines and this closing one. If a fifth row repeats the
    // first corner, the loop has already closed the outline and nothing is added.
    if (!PktGleich3Tol(P.front(), P.back(), 0.01)) Linie(P.back(), P.front());
    return true;
}

bool SchreibeEckPktTabelle(const TEckPktTabelle& T, TLineLst& L, std::int32_t FilterId)
{
    // First every row is read and every change collected; then the changes are written.
    std::vector<std::function<void()>> Aenderungen;
    std::size_t r = 0;
    // A row with a blank pit cell ends the reading; the rows before it are still written.
    while (r < T.size() && !Leer(T[r][epGrube])) {
        std::int32_t Id = 0;
        if (!TryStrToInt(T[r][epGrube], Id)) return false;
        if (FilterId != -1 && Id != FilterId) break;
        std::size_t k = 0; // rows of the pit from r on
        // Row r matches itself, so k is at least 1 and P[0] exists below.
        while (r + k < T.size() && T[r + k][epGrube] == T[r][epGrube])
            ++k;
        std::vector<TVector3> P(k);
        for (std::size_t j = 0; j < k; ++j)
            if (!LesePunkt(T[r + j], P[j])) return false;
        // Row j belongs to line j in list order, the order in which FuelleEckPktTabelle made the
        // rows. Sorting the table or the list in between would move the wrong lines.
        std::vector<TLineArc*> Linien;
        TCircle* Kreis = nullptr;
        for (int i = 0; i < L.Count(); ++i) {
            auto* c = dynamic_cast<TCurveObj*>(L.Get(i));
            if (c == nullptr || c->Id != Id) continue;
            if (auto* l = dynamic_cast<TLineArc*>(c))
                Linien.push_back(l);
            else if (Kreis == nullptr)
                Kreis = dynamic_cast<TCircle*>(c);
        }
        const TGrForm f = FormVon(Id);
        std::size_t Benutzt = 1;
        if (f == grFRectAP || f == grFNEck || f == grFPolyLine || f == grFRectS) {
            const bool Geschlossen = f != grFPolyLine;
            // The closures hold copies of the points, because P ends with this pass of the loop.
            // The line pointers stay good since L neither gains nor loses objects before they run.
            for (std::size_t j = 0; j + 1 < k && j < Linien.size(); ++j)
                Aenderungen.push_back([l = Linien[j], A = P[j], B = P[j + 1]] { l->Init(A, B); });
            if (Geschlossen && k >= 1 && k - 1 < Linien.size())
                Aenderungen.push_back([l = Linien[k - 1], A = P[k - 1], B = P[0]] { l->Init(A, B); });
            Benutzt = k;
        }
        else if (f == grFStrecke && k >= 2 && !Linien.empty()) {
            Aenderungen.push_back([l = Linien[0], A = P[0], B = P[1]] { l->Init(A, B); });
            Benutzt = 2;
        }
        else if (f == grFKreis && Kreis != nullptr) {
            double rr = 0;
            if (!LeseEckPktZahl(T[r][epR], rr) || !(rr > 0)) return false;
            Aenderungen.push_back([Kreis, M = P[0], rr] { Kreis->Init(M, rr); });
        }
        // At least one row is consumed, so a pit of unknown form is skipped row by row and the
        // loop still ends.
        r += std::max<std::size_t>(Benutzt, 1);
    }
    // Only from here on are lines changed; each "return false" lies above this point.
    for (const auto& a : Aenderungen)
        a();
    return true;
}
