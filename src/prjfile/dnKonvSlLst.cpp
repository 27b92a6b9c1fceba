#include "dnKonvSlLst.h"

#include "cmString.h"
#include "dnFile0.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using TZeilen = std::vector<std::string>;

bool Enthaelt(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

// The text of a line before its first "=" (empty for a line without one), upper-cased.
std::string KeyRohGross(std::string_view line)
{
    const size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string() : GrossStr(line.substr(0, eq));
}

const std::string& At(const TZeilen& v, size_t i)
{
    return v.at(i);
}

bool HatKPnt(const TZeilen& T)
{
    for (const std::string& s : T)
        if (Enthaelt(s, "TKPnt")) return true;
    return false;
}

// An old object that nests section lines: the nested objects' lines keep their own keys, the
// outer ones are indented as keys of the new section line.
void RegelA(const TZeilen& T, TZeilen& N)
{
    const bool kp = HatKPnt(T);
    N.push_back("Name = TSlLine");
    const int last = static_cast<int>(T.size()) - 2;
    for (int i = 1; i <= last;) {
        const std::string& line = T[static_cast<size_t>(i)];
        if (Enthaelt(line, "TSlLine")) {
            N.push_back(Trim(line));
            N.push_back(At(T, 1));
            N.push_back(At(T, 2));
            N.push_back(At(T, 3));
            ++i;
            continue;
        }
        const size_t endPos = line.find("end");
        if (endPos != std::string::npos && endPos >= 1)
            N.push_back(Trim(line));
        else
            N.push_back("  " + Trim(line));
        i = (!kp && i == 3) ? 6 : i + 1;
    }
    N.push_back("end");
}

// An old object that holds one section line: its values become the keys of a new section line.
void RegelB(const TZeilen& T, TZeilen& N)
{
    const bool kp = HatKPnt(T);
    N.push_back("Name = TSlLine");
    const int last = static_cast<int>(T.size()) - 2;
    for (int i = 0; i <= last;) {
        const std::string& line = T[static_cast<size_t>(i)];
        if (Enthaelt(line, "TSlLine")) { // also "TSlLineLst"
            ++i;
            continue;
        }
        N.push_back("  " + Trim(line));
        i = (!kp && i == 3) ? 6 : i + 1;
    }
    N.push_back("end");
}

} // namespace

void KonvertiereSlLst(TLineList& Lines)
{
    const int kopf = Lines.IndexOf("[SlLst]");
    if (kopf < 0) return;
    const int count = Lines.Count();

    // The section runs to the next section header, the same boundary the section reader uses;
    // without a following header it ends before the last line of the file.
    int grenze = -1;
    for (int j = kopf + 1; j < count; ++j)
        if (IsSectionHeader(Lines[j])) {
            grenze = j;
            break;
        }
    const int sEnde = grenze >= 0 ? grenze : count - 1;
    TZeilen S;
    for (int j = kopf; j < sEnde; ++j)
        S.push_back(Lines[j]);

    int n = 0;
    for (const std::string& s : S)
        if (s == "Name = TSlLineLst") ++n;
    if (n == 0) return;

    // List head: the old keys, "AktNr" added where it is missing, and the new member count.
    bool hatAktNr = false;
    for (const std::string& s : S)
        if (KeyRohGross(s) == "AKTNR ") hatAktNr = true;
    TZeilen N;
    if (!hatAktNr)
        N = {At(S, 0), At(S, 1), "AktNr = 0", At(S, 2), At(S, 3), At(S, 4)};
    else
        N = {At(S, 0), At(S, 1), At(S, 2), At(S, 3), At(S, 4), At(S, 5)};
    N.push_back("Anzahl = ");

    size_t p = 7;
    for (int k = 0; k < n; ++k) {
        TZeilen T{At(S, p)};
        size_t q = p + 1;
        while (q < S.size() && S[q] != "end")
            T.push_back(S[q++]);
        p = q + 1;

        if (KeyRohGross(T[0]) == "NAME ") T.erase(T.begin());

        int verschachtelt = 0;
        for (size_t i = 1; i < T.size(); ++i)
            if (Enthaelt(T[i], "TSlLine")) ++verschachtelt;
        if (verschachtelt > 1) {
            // The control points (seven lines each) are dropped and their count set to 0.
            size_t erster = T.size();
            size_t c = 0;
            for (size_t i = 0; i < T.size(); ++i)
                if (Enthaelt(T[i], "TKPnt")) {
                    if (erster == T.size()) erster = i;
                    ++c;
                }
            if (c > 0) {
                if (erster == 0 || erster + 7 * c > T.size())
                    throw EDateiFehler(TDateiFehler{
                        .Abschnitt = "SlLst", .Grund = "Kontrollpunkte der Schnittlinie unvollständig"});
                T[erster - 1] = "  Anzahl = 0";
                T.erase(T.begin() + static_cast<std::ptrdiff_t>(erster),
                        T.begin() + static_cast<std::ptrdiff_t>(erster + 7 * c));
            }
            RegelA(T, N);
        }
        else {
            RegelB(T, N);
        }
    }

    int neu = 0;
    for (const std::string& s : N)
        if (s == "Name = TSlLine") ++neu;
    N[6] = "Anzahl = " + std::to_string(neu);

    // The old section's lines give way to the new ones; the line before the boundary (normally
    // the blank line before the next section) stays.
    const int bis = grenze >= 0 ? grenze : count; // boundary
    const int behalten = bis - 1 > kopf ? bis - 1 : kopf + 1;
    TLineList neuLines;
    for (int j = 0; j <= kopf; ++j)
        neuLines.Add(Lines[j]);
    for (size_t i = 1; i < N.size(); ++i)
        neuLines.Add(N[i]);
    for (int j = behalten; j < count; ++j)
        neuLines.Add(Lines[j]);
    Lines = std::move(neuLines);
}
