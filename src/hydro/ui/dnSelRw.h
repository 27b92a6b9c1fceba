// dnSelRw: the dialog "Reichweite einstellen": the method of the radius of influence (Sichardt,
// Kussakin, minimal radius, constant), optionally corrected after Weber, with the radius each
// method gives for the current data and the parameters of the methods (factor, time, storage
// coefficient, constant radius). It works on a TRwRec that the caller fills and copies back
// (RwRecZuPrj). Deep wells, slots, the main window, the compact input and the graphic
// dimensioning share it; it stands below all of them.
#pragma once

#include "dnResDlg.h"
#include "dnTypes.h"

#include <array>

class QCheckBox;
class QRadioButton;
class TOvcPictureField;

inline constexpr int cSelRwHelpCtx = 208;
inline constexpr const char* cRwFehltText = "Die Reichweite wurde nicht eingegeben.";

// The radii of the four methods and Weber's for a radius record (all undefined where a method
// cannot give one): Sichardt C s sqrt(k); Kussakin 575 s sqrt(H' k); the minimal radius
// 1.5 sqrt(k H' t / p) with H' = H for a free aquifer and H - m' (when positive) for types 2 to
// 4; neither for type 5. Weber sqrt(R² + ARe²) of the Sichardt (method 1) or Kussakin (2) radius.
struct TRwKandidaten {
    double Si = cUndef, Kus = cUndef, Min = cUndef, Eing = cUndef, Wb = cUndef;
};
TRwKandidaten RwKandidaten(const TRwRec& r, bool mitMin);

class TSelRwDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TSelRwDlg(const TRwRec& Rec, QWidget* parent = nullptr);

    TRwRec FRwRec;
    TRwKandidaten FK;
    bool WbIstBad = false;

    std::array<QRadioButton*, 4> RwArtBtn{};
    TOvcPictureField* RwSiFld = nullptr;
    TOvcPictureField* RwKusFld = nullptr;
    TOvcPictureField* RwMinRwFld = nullptr;
    TOvcPictureField* RwKonstFld = nullptr;
    QCheckBox* WeberChk = nullptr;
    TOvcPictureField* RwWbFld = nullptr;
    TOvcPictureField* cRwFld = nullptr;
    TOvcPictureField* tMinRwFld = nullptr;
    TOvcPictureField* pFld = nullptr;
    TOvcPictureField* ErsRFld = nullptr;

    void FormActivate() override;
    bool PruefeEingaben() override;
    // A click on method item (0..3).
    void MethodeGewaehlt(int item);
    // Exit of one of the four entry fields.
    void FeldExit(TOvcPictureField* f);
    // The candidates computed and shown.
    void Kandidaten();
};

// True when the dialog was closed with OK and the record differs in any field; then Rec holds it.
bool ExecSelRwDlg(TRwRec& Rec);
