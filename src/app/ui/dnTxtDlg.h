// dnTxtDlg: the editor of the two free texts of a project: the preliminary remarks, which the
// reports print first and which can be replaced by the standard remarks of the print texts, and
// the notes. The memo's font size is kept in the settings.
#pragma once

#include "dnResDlg.h"

#include <string>
#include <vector>

class QPlainTextEdit;
class QStatusBar;

enum TTxtArt { txtVBem, txtNotiz };

// Help contexts of the two kinds.
inline constexpr int cVBemHelpCtx = 201;
inline constexpr int cNotizHelpCtx = 204;

class TTxtDlg : public TDnDialog {
    Q_OBJECT
  public:
    // FTxt takes a copy of Txt; the memo font gets the size of the settings.
    TTxtDlg(TTxtArt Art, const std::vector<std::string>& Txt, QWidget* parent = nullptr);

    TTxtArt FTxtArt;
    std::vector<std::string> FTxt;
    // The text was replaced by the standard text or deleted through the toolbar.
    bool FChanged = false;

    QPlainTextEdit* Memo = nullptr;
    QAction* TBStndTxt = nullptr;
    QAction* TBDelText = nullptr;
    QAction* TBHilfe = nullptr;
    QStatusBar* StatusBar = nullptr;

    // True when the counts of lines differ or any line differs (exact comparison).
    static bool TextGeaendert(const std::vector<std::string>& Lst, const std::vector<std::string>& Ref);
    // The memo shows the lines of FTxt (the binding table's row of the memo).
    void ZeigeText();
    // FTxt takes the memo's lines; shown and taken back unchanged, every list of lines stays
    // exactly as it was. Closing with OK does it through the table.
    void HoleText();
    int HelpCtx() const { return FTxtArt == txtVBem ? cVBemHelpCtx : cNotizHelpCtx; }
    int MemoFontSize() const;
    // TBExit asks whether to save a changed text; the standard text and the deletion ask first.
    void TBClick(QAction* Sender) override;
    // The cursor (the notes: at the end of the first line) and the focus.
    void FormActivate() override;

  protected:
    // Ctrl+S works as TBApply, Ctrl+plus / Ctrl+minus change the memo's font size; Escape (the
    // base) works as TBExit with its question.
    bool FormKeyDown(QKeyEvent* e) override;

  private:
    void SetMemoFontSize(int size);
};

// Edit the preliminary remarks / the notes. True when the dialog was closed with OK and the text
// differs; then List holds the new lines, else it stays unchanged. The memo's font size goes into
// the settings in every case.
bool VBemEditieren(std::vector<std::string>& List);
bool EditNotizen(std::vector<std::string>& List);
