// grCfgZeitDlg: "zeitabhängige Schnittlinien", the start, end and step of the times for which the
// section view draws the lowered water level, in days or hours, beside the lead time of the
// graphic. The rules are those of TCfgZeit (grCfgZeit).
#pragma once

#include "dnResDlg.h"
#include "grCfgZeit.h"

class QCheckBox;
class QLabel;
class TOvcPictureField;

inline constexpr int cCfgZeitHelpCtx = 706;

class TcfgZeitDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TcfgZeitDlg(bool InStnd, QWidget* parent = nullptr);

    // The three times in the unit shown (FStartTag, FEndTag, FDeltaTag) and the unit chosen.
    TCfgZeit Z;
    bool FInStnd = false;

    QAction* TBHilfe = nullptr;
    TOvcPictureField *StartTagFld = nullptr, *EndTagFld = nullptr, *DeltaFld = nullptr,
                     *VorlZeitTageFld = nullptr;
    QLabel* VorlZeitTageLab = nullptr;
    QCheckBox* StdChk = nullptr;

    void StdChkClick();

  protected:
    void FormActivate() override;
    // OK: a start after the end is swapped; a zero step over a span is refused.
    bool PruefeEingaben() override;
};

// Runs the dialog on the section-line list's times; InStnd is the project option "times in
// hours". True when OK changed a time or the unit (then stored in days, InStnd the unit).
bool ExecCfgZeitDlg(bool& InStnd);
