// dnPfadeDlg: the dialog "Pfade": where the program keeps its files (the program, the settings,
// the print texts, the projects, the sibling program Flox), each with a button that opens its
// folder; the sibling program's executable can be located by hand, which stores its folder in
// the settings.
#pragma once

#include "dnResDlg.h"

class QLineEdit;
class QToolButton;

inline constexpr int cPfadeHelpCtx = 145;
// Font colour of an entry whose file or folder does not exist (light red).
inline constexpr TColor cPfadFehltFarbe = 0x6F6FFF;

class TPfadeDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TPfadeDlg(QWidget* parent = nullptr);

    bool FloxOk = false;
    bool SaveIni = false;
    QLineEdit* ProgrammFld = nullptr;
    QLineEdit* ProgrammIniFld = nullptr;
    QLineEdit* DruckTxtFld = nullptr;
    QLineEdit* ProjekteFld = nullptr;
    QLineEdit* FloxFld = nullptr;
    QToolButton* ExeDirBtn = nullptr;
    QToolButton* IniDirBtn = nullptr;
    QToolButton* DruckTxtDirBtn = nullptr;
    QToolButton* PrjDirBtn = nullptr;
    QToolButton* FloxDirBtn = nullptr;
    QAction* TBHilfe = nullptr;

    // The folder that the button's entry names (empty: nothing to open).
    QString OrdnerVon(const QToolButton* Btn) const;
    void ShowDirBtnClick(QToolButton* Btn);
    void FloxDirBtnClick();
    void FormActivate() override;
};

// Font colour of the field: window text when Ok, else light red.
void FaerbePfadFeld(QLineEdit* Fld, bool Ok);

// True when closed with OK; a picked executable of the sibling program is then stored as the
// folder (with trailing delimiter) under [Optionen] "Flox" of the settings (in memory).
bool ExecPfadeDlg();
