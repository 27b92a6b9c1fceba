// Helpers of the report tests: a clean frame with fixed settings and a clock, and the texts of
// the page operations.
#pragma once

#include "cmString.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grTypes.h"
#include "rep0.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

class TRepTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        SetDecimalSeparator(',');
        ResetCfgGlobals();
        ResetPrjGlobals();
        ResetRepGlobals();
        ResetScene();
        Cfg.Druck.PrintFontName = "Segoe UI";
        Cfg.Druck.PrintFontSize = 10;
        Cfg.Druck.Zeilenabst = 1.0;
        SetRepUhr([] {
            std::tm t{};
            t.tm_year = 2026 - 1900;
            t.tm_mon = 11;
            t.tm_mday = 16;
            t.tm_hour = 14;
            t.tm_min = 5;
            t.tm_sec = 9;
            return t;
        });
    }
    void TearDown() override
    {
        ResetRepGlobals();
        SetRepUhr(nullptr);
        SetRepAusgabe(nullptr);
    }
};

// The texts of a page in drawing order.
inline std::vector<std::string> Texte(const TGdiSeite& s)
{
    std::vector<std::string> r;
    for (const auto& op : s.Ops)
        if (op.Art == TGdiOpArt::Text) r.push_back(op.Text);
    return r;
}

// The rows of a page: texts on one height joined by "|", in x order.
inline std::vector<std::string> Zeilen(const TGdiSeite& s)
{
    std::vector<std::string> r;
    std::vector<const TGdiOp*> ops;
    for (const auto& op : s.Ops)
        if (op.Art == TGdiOpArt::Text && !op.Text.empty()) ops.push_back(&op);
    std::stable_sort(ops.begin(), ops.end(), [](const TGdiOp* a, const TGdiOp* b) {
        if (std::abs(a->Y - b->Y) > 0.01) return a->Y < b->Y;
        return a->X < b->X;
    });
    double y = -1;
    for (const TGdiOp* op : ops) {
        if (r.empty() || std::abs(op->Y - y) > 0.01)
            r.push_back(op->Text);
        else
            r.back() += "|" + op->Text;
        y = op->Y;
    }
    return r;
}

// All rows of all pages.
inline std::vector<std::string> AlleZeilen()
{
    std::vector<std::string> r;
    for (const auto& s : RepPages->Pages())
        for (auto& z : Zeilen(s))
            r.push_back(z);
    return r;
}

// Every line of s (split at "\n").
inline std::vector<std::string> LinesOf(const std::string& s)
{
    std::vector<std::string> r;
    std::size_t a = 0;
    while (a < s.size()) {
        const std::size_t e = s.find('\n', a);
        r.push_back(s.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 1;
    }
    return r;
}

inline bool Enthaelt(const std::vector<std::string>& l, const std::string& z)
{
    return std::find(l.begin(), l.end(), z) != l.end();
}

// The lines that begin with a chapter number ("1  ..." or "4.1  ...") in order.
inline std::vector<std::string> Ueberschriften(const std::vector<std::string>& l)
{
    std::vector<std::string> r;
    for (const std::string& z : l) {
        const auto p = z.find("  ");
        if (p == std::string::npos || p == 0) continue;
        if (z.find_first_not_of("0123456789.") == p) r.push_back(z);
    }
    return r;
}

inline const TGdiOp* FindeText(const TGdiSeite& s, const std::string& text)
{
    for (const auto& op : s.Ops)
        if (op.Art == TGdiOpArt::Text && op.Text == text) return &op;
    return nullptr;
}

inline const char* cBerichtPfad = "/home/planer/Projekte/Baugrube Nord/Abschnitt 2/Brunnen.dnp";

// The two-page report of the acceptance check: info "Abt 4711", file name on, time off, an
// address line; a title, two chapters with value and text rows.
inline void ZweiSeitenBericht()
{
    Cfg.Druck.printFN = true;
    Cfg.Druck.printTime = false;
    Cfg.Druck.PrintFontSize = 10;
    Cfg.User.AdrZeile = "Ingenieurbüro Muster, Hauptstraße 1, 12345 Musterstadt";
    DruckInfo.SetValues(cBerichtPfad, "Abt 4711", "");
    repBeginDoc(true);
    RepPages->Caption = repPrjFN();
    repDruckeTitel(0);
    repKapitel("Allgemeines");
    repStdSpalten();
    for (int i = 0; i < 70; ++i)
        repWertZeile("Wert " + std::to_string(i), "Q⁺", "=", i * 1.25, "m³/h");
    repKapitel("Hydrogeologie");
    for (int i = 0; i < 20; ++i)
        repTextZeile("Zeile " + std::to_string(i));
    repEndDoc();
}
