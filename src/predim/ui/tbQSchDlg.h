// tbQSchDlg: "Schichtenweiser Wasserandrang": the inflow of each used soil layer with its own
// thickness, k-value, radius and aquifer type, their sum, the Terzaghi mean k and the inflow
// computed with it (QSchBerechne). The type of each layer may be changed, and the flow unit.
#pragma once

#include "tbNebenDlg.h"
#include "tbZusatz.h"

#include <array>

class QComboBox;
class TOvcSimpleField;

inline constexpr int cQSchHelpCtx = 405;

class TQSchDlg : public TNebenDlg {
    Q_OBJECT
  public:
    explicit TQSchDlg(const TPrj& P, QWidget* parent = nullptr);

    TPrjOpt FOpt;
    std::array<int, 7> FGwT{};
    TGwL FGwL;
    TBauGr FBauGr;
    TBrAnl FBrAnl;
    bool FQStd = false;
    bool FChanged = false;
    int SchichtZahl = 0;

    // The rows, index 1 to 6 (0 unused).
    std::array<TOvcPictureField*, 7> qm{}, qRw{}, q{};
    std::array<TOvcSimpleField*, 7> qk{};
    std::array<QComboBox*, 7> ty{};
    TOvcPictureField *qmSum = nullptr, *qGesFld = nullptr, *qKMittelFld = nullptr;
    TOvcSimpleField* qkTerz = nullptr;
    QLabel *qStdLab = nullptr, *qRwLab = nullptr, *SummeLab = nullptr, *kMittelLab = nullptr,
           *kumFehlerLab = nullptr;

    void FormActivate() override;
    void done(int r) override;
    // A type chosen in row i.
    void GwTCloseUp(int i, int index);
    void qStdLabClick();

  protected:
    void Zeige() override;

  private:
    void NeueZeile(int i);
    void SetzeQMasken();
};

// The dialog on the project record (the deep-well dialog's scratch copy, depths). True when OK
// follows a change of a layer type or of the flow unit: then the project's pit, aquifer, well
// record and options are the dialog's and the project is marked changed.
bool ExecQSchDlg(TPrj& P);
