// hgGeoStndDlg: the dialog "Hydrogeologie" for aquifer types 1 to 4 (free, confined, transition,
// semi-confined): levels, k and thickness of the permeable layer and of the cover, the storage
// coefficient, with the look-ups for k (catalogue, soil description, Terzaghi mean, offset layers)
// and the information buttons. The rules are hgGeo's; the frame is hgGeoDlg's.
#pragma once

#include "hgGeoDlg.h"

class QPushButton;
class TOvcSimpleField;

class TGeoStndDlg : public TGeoDlg {
    Q_OBJECT
  public:
    TGeoStndDlg(TPrj& P, QWidget* parent = nullptr);

    QGroupBox* BodenBox = nullptr;
    QLabel *kukLab = nullptr, *kumLab = nullptr, *kdkLab = nullptr, *kdmLab = nullptr;
    TOvcSimpleField *kukFld = nullptr, *kdkFld = nullptr;
    TOvcPictureField *kumFld = nullptr, *kdmFld = nullptr;
    QToolButton *kuInfoBtn = nullptr, *kdInfoBtn = nullptr;
    QPushButton *TerzBtn = nullptr, *OffsetBtn = nullptr, *TabelleBtn = nullptr, *BodenArtBtn = nullptr;

    void TabelleBtnClick();
    void BodenArtBtnClick();
    void TerzBtnClick(bool Offset);
    void kInfoBtnClick(bool ku);

  protected:
    void FormActivate() override;
    void LeseFelder() override;
    void ZeigeFelder() override;
    void SetzeLabels() override;
    void SetzeEE() override;
    bool PruefeBoden() override;
    double VerfK() const override { return K.GwL.kd.k; }
    void TStVerlassen() override;
    void TSpVerlassen() override;
    bool SchalteHoehensystem(bool NN) override;

  private:
    void EnterFld(QWidget* f);
    void FldExit(QWidget* f);
    // The layer the k buttons act on: ku for k' and m', kd otherwise.
    bool AufKu() const;
    void SetzeOffsetMarke();
    void SetzeHerkunftMarke(const TBSchPrim& kWk, int Info);
    void SetzeMarken();
    bool Frage(const std::string& Fehler);
};

// Runs the dialog on the project. True when the user applied a change: the project's options
// and records then hold the dialog's values (the caller marks the project changed).
bool ExecGeoStndDlg(TPrj& P);
