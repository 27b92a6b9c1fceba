// grImport: reading a coordinate list (a plain text file written outside the program) into the
// plan view: a pit outline from the sections "[Baugrube]" and wellpoint strings with their
// filters from the sections "[Spülfilter]".
//
// The file is read tolerantly: comments (";" lines, "//", "{ }", "/* */" and "(* *)", the last two
// also over several lines), either decimal separator, any letter case. Heights are NN heights
// unless a line "[Ruhewasserspiegel]" declares them depths below the rest water level.
//
// The whole file is read into new lists first. Only when every section was read do the new lists
// replace the pit lines and/or the wellpoints of the plan view, in one step; an import that ends
// with a message (a number that cannot be read, a line where a section header is expected, too
// many filters) leaves the plan view exactly as it was.
#pragma once

#include "cmMathe.h"
#include "grObj.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Most filters one import may create (a tiny spacing along long strings would otherwise fill the
// memory).
inline constexpr std::int32_t cMaxImportFilter = 100000;
// Largest coordinate or height an import accepts, m.
inline constexpr double cMaxImportWert = 1e9;

// An import that must stop: its message; nothing is changed.
class EKooImport : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TKooImport {
  public:
    std::string FN;                  // name of the file being read
    bool istNN = true;               // the file's heights are NN heights (no marker line)
    double SpAbst = cUndef;          // filter spacing, kept from one wellpoint section to the next
    std::string errMsg1;             // "Bitte überprüfen Sie das Format der Daten in: " + FN
    std::string sectBauGr;           // "BAUGRUBE"
    std::string sectVLanz;           // "SPÜLFILTER"
    std::string sectRuWSp;           // "RUHEWASSERSPIEGEL"
    std::vector<std::string> KooLst; // body lines of the section being processed
    std::vector<std::string> SrcLst; // the file's lines; after Bereinige the cleaned ones

    // What the import builds; it replaces the plan view's lists only at the end (Uebernimm).
    std::unique_ptr<TLineLst> NeuGrLst;
    std::unique_ptr<TBrLst> NeuBrLst;
    bool mitBauGr = false;       // a pit section was read
    bool mitSpuelfilter = false; // a wellpoint section was read
    double BrTiefe = cUndef;     // installation depth for the strings (GrfOpt.BrTiefe at the end)

    explicit TKooImport(const std::string& AFN);

    // Format steps: every line trimmed, comments removed, separators to the process decimal
    // separator, upper case; empty lines dropped. SrcLst holds the file's lines before and the
    // cleaned lines after.
    void Bereinige();
    // The three checks against the project (sections present, type "Spülfilter" for wellpoints,
    // the height system); a message for each that fails. Removes the marker line.
    bool Pruefe();
    // Index of the first line that holds "[" + name + "]" anywhere; false when none.
    bool FindeAbschnitt(const std::string& Name, int& Index) const;
    // Reads every section into the new lists. False when the import must stop (the message was
    // shown).
    bool LeseAbschnitte();
    // The body of the section at the top of SrcLst into KooLst.
    void LeseAbschnitt(std::size_t Kopf);
    void ErzeugeBaugrube();
    void ErzeugeSpuelfilter();
    // A pit point: false when the line has fewer than two parts. An empty x or y keeps the
    // previous value; the first point of a section needs both (ErsterPunkt). zCarry is the depth
    // a line without z takes: the last z read (NN heights converted), at first the default pit
    // depth, which is a depth already.
    bool LeseGrPunkt(const std::string& Line, double& x, double& y, double& z, double& zCarry,
                     bool ErsterPunkt);
    // A wellpoint point: false when the line has fewer than two parts or x or y is empty.
    bool LeseSpPunkt(const std::string& Line, double& x, double& y, double& z);
    void NeueGrLinie(const TVector3& P1, const TVector3& P2);
    void NeuerFilterstrang(double x1, double y1, double x2, double y2, double D, double& pos,
                           std::int32_t& nr);
    // The new lists into the plan view (pit manager, distance lines, installation depth, view).
    void Uebernimm();
    // The water map's partial area off; the plan window over the pit lines, widened.
    static void SetzeAnsicht();

  private:
    // The section body lines of the section starting at Kopf end before this index.
    std::size_t FKopf = 0;
    std::int32_t FFilter = 0; // filters created so far

    double Zahl(const std::string& s) const;
    double NNUmrechnung(double z) const;
};

// Imports the file FN. True when afterwards the pit lines or the wellpoints hold objects that the
// file brought; false when the file was refused or nothing was created (the plan view unchanged).
bool ImportiereKooListe(const std::string& FN);
