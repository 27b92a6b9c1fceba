// grBerBrAuswDlg: "Förderbrunnen: Auswertungen", four questions about the transient drawdown of
// the single pumping well, each answered as soon as its inputs are entered. The rules are those of
// TBerBrAusw (grBerBrAusw).
#pragma once

#include "grBerBrAusw.h"
#include "tbNebenDlg.h"

inline constexpr int cBerBrAuswHilfe = 471;

class TberBrAuswDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TberBrAuswDlg(const TBerBrAuswRec& Rec, QWidget* parent = nullptr);

    TBerBrAusw A;
    // Inputs in the order of TBerBrFeld, then the four results.
    TOvcPictureField *AbsBrZeitFld = nullptr, *AbsInXEntfFld = nullptr, *AbsInXZeitFld = nullptr,
                     *RwTStdFld = nullptr, *RwTsRestFld = nullptr, *PumpZEntfFld = nullptr,
                     *PumpZAbsFld = nullptr;
    TOvcPictureField *AbsBrFld = nullptr, *AbsInXFld = nullptr, *RwTFld = nullptr, *PumpZFld = nullptr;

    void FormActivate() override;
};

// Runs the form on the record: true when OK ended it and a result changed (the record then takes
// the form's); otherwise the record stays as it was.
bool Bearbeiten(TBerBrAuswRec& Rec);
