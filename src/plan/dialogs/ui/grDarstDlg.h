// grDarstDlg: "Darstellung", the colour and pen width of one pit or chain of auxiliary lines,
// with the settings' standard look of its list a button away.
#pragma once

#include "dnResDlg.h"

#include <cstdint>
#include <string>

class TColorButton;
class TOvcPictureField;

class TDarstDlg : public TDnDialog {
    Q_OBJECT
  public:
    TDarstDlg(const std::string& LstName, TColor Farbe, std::int32_t Stift);

    TColorButton* ClrBtn = nullptr;
    TOvcPictureField* penWFld = nullptr;
    QAction* TBReset = nullptr;

    std::string FLstName;
    std::int32_t FStift;

    // The colour dialog on the button's colour; confirmed, the button shows the choice.
    void ClrBtnClick();
    // The settings' colour and pen width of FLstName into the button and the field.
    void StandardBtnClick();
    void TBClick(QAction* Sender) override;
    TColor Farbe() const;

  private:
    void SetzeFarbe(TColor c);
};

// The dialog on Farbe and Stift of the list LstName ("GrLst" or "HlLst"); OK: both take the
// dialog's values and the result is true; Cancel: false, both unchanged.
bool ExecDarstDlg(const std::string& LstName, TColor& Farbe, std::int32_t& Stift);
