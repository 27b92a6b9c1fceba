// dnEdHstLstDlg: the dialog "Projektliste verwalten": the recent-projects list as a table, with
// the entries whose file no longer exists in red, and buttons to delete the selected entry, every
// missing one or all. It edits the list in place and puts it back on Cancel (dnEdHstLst.h).
#pragma once

#include "cmHstLst.h"
#include "dnResDlg.h"

#include <string>
#include <vector>

class QPushButton;

// Help context of the dialog.
inline constexpr int cEdHstLstHelpCtx = 212;
// Text colour of the rows of missing files ($6F6FFF).
inline constexpr int cHstFehltFarbe = 0x6F6FFF;

class TEdHstLstDlg : public TDnDialog {
    Q_OBJECT
  public:
    // FSaveLst takes a copy of the entries of HstLst, which the dialog then edits.
    TEdHstLstDlg(TRecentList& HstLst, const std::string& FN, QWidget* parent = nullptr);

    std::vector<std::string> FSaveLst;
    TRecentList* myHstLst;
    std::string FFN;
    int widthVorh = 0;

    TPlStringGrid* StrGrid = nullptr;
    QAction* TBHelp = nullptr;
    QWidget* BottomPan = nullptr;
    QPushButton* DelZeileBtn = nullptr;
    QPushButton* DelFehlerBtn = nullptr;
    QPushButton* DelAllesBtn = nullptr;

    // Fills the grid from the list: row 0 the headings, row i entry i - 1.
    void ZeigeListe();
    // The table, the first entry selected and the height for the entries (once, at the first show).
    void FormActivate() override;
    void DelZeileBtnClick();
    void DelFehlerBtnClick();
    void DelAllesBtnClick();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// Runs the dialog on the list. OK: true, the list keeps the deletions (the caller rebuilds its
// menu items). Otherwise false, and the list holds its entries as before, matching its menu.
bool ExecEdHstLstDlg(TRecentList& HstLst, const std::string& FN);
