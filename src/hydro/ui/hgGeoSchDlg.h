// hgGeoSchDlg: the dialog "Hydrogeologie" for an aquifer of type 5 (inflow layer by layer): the
// levels and a table of up to six soil layers from the rest water level down, each with its
// thickness (in NN form the NN height of its bottom), k and own aquifer type; below the table the
// summed thickness and the Terzaghi mean. The rules are hgGeo's; the frame is hgGeoDlg's.
#pragma once

#include "hgGeoDlg.h"

#include <array>

class QComboBox;
class QGridLayout;
class QPushButton;
class TOvcSimpleField;

class TGeoSchDlg : public TGeoDlg {
    Q_OBJECT
  public:
    TGeoSchDlg(TPrj& P, QWidget* parent = nullptr);

    int FLastRow = 0;
    int FLastCol = 0;
    QGroupBox* SchBox = nullptr;
    QLabel *qmLab = nullptr, *qkLab = nullptr, *qTypLab = nullptr, *AktLineTB = nullptr;
    std::array<TOvcPictureField*, 6> mFld{};
    std::array<TOvcSimpleField*, 6> kFld{};
    std::array<QComboBox*, 6> tyFld{};
    TOvcPictureField* mSumFld = nullptr;
    TOvcSimpleField* kTerzFld = nullptr;
    QPushButton *DelLineBtn = nullptr, *InsLineBtn = nullptr, *DelAllBtn = nullptr, *TabelleBtn = nullptr,
                *BodenArtBtn = nullptr;

    void EnterFld(QWidget* f);
    void TabelleBtnClick();
    void BodenArtBtnClick();
    void DelLineBtnClick();
    void EinfuegenBtnClick();
    void DelAllBtnClick();
    void LeseTypen();
    void ZeigeTypen();
    void BerechneSumme();

  protected:
    void FormActivate() override;
    void LeseFelder() override;
    void ZeigeFelder() override;
    void SetzeLabels() override;
    void SetzeEE() override;
    bool PruefeBoden() override;
    double VerfK() const override { return K.GwL.ku.k; }
    void TStVerlassen() override;
    void TSpVerlassen() override;
    bool SchalteHoehensystem(bool NN) override;
    bool HoehensystemMoeglich() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void FldExit(TOvcBaseEntryField* f);
    void SetzeHerkunftMarke();
    void ZurueckZumFeld();
    QGridLayout* FGrid = nullptr;
};

// Runs the dialog on the project (aquifer type 5). True when the user applied a change.
bool ExecGeoSchDlg(TPrj& P);
