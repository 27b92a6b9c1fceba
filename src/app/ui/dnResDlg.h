// dnResDlg: what makes every dialog look and behave alike: the shared image lists of the
// toolbars and the graphic window, the common colour, font, open and save dialogs, the dialog
// font and background, the standard toolbar hints, placement next to the mouse, the message boxes
// with an optional help button, the project status bar, font samples on labels, the painting of
// list grids and the export of pictures.
//
// Toolbar buttons are QActions (or tool buttons) named like their Delphi counterparts ("TBApply",
// "TBExit", ...); the image of a button is the index in its dynamic property "ImageIndex", and
// setTBImageLst gives each such button the image of the list in use.
#pragma once

#include "dnResDlgTxt.h"
#include "plControls.h"
#include "plDialogs.h"

#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>

class QAction;
class QBoxLayout;
class QLabel;
class QToolBar;
class QWidget;

// Name of the dynamic property that holds a toolbar button's image index.
inline constexpr const char* cImageIndexProp = "ImageIndex";

// Sizes of the image lists.
inline constexpr int cImageLst16Count = 56;
inline constexpr int cImageLst24Count = 58;
inline constexpr int cGrfImageLstCount = 67;

class TResDlg : public QObject {
    Q_OBJECT
  public:
    // Draws the image lists and makes this the global ResDlg.
    explicit TResDlg(QObject* owner = nullptr);
    ~TResDlg() override;

    TPlImageList ImageLst16{16, 16};
    TPlImageList ImageLst24{24, 24};
    TPlImageList grfImageLst16{16, 16};
    TPlImageList grfImageLst24{24, 24};
    TPlColorDialog ColorDlg;
    TPlFontDialog FontDlg;
    TPlFileDialog OpenDlg{false};
    TPlFileDialog SaveDlg{true};

    // The lists in use for dialog toolbars and for the graphic window's tools.
    TPlImageList* myImageLst = &ImageLst24;
    TPlImageList* grfImgLst = &grfImageLst24;

    // ScreenPPI up to 120 selects the 16 pixel lists, above the 24 pixel lists.
    void setMyImageLst();
    // ScreenPPI from the monitor nearest to the window, then the selection.
    void setMyImageLst(const QWidget* hndl);
    // Measures the monitor of the toolbar's window and gives its buttons the images of myImageLst.
    void setTBImageLst(QToolBar* tb);
};

extern TResDlg* ResDlg;

// ---------------------------------------------------------------------------------------------
// Dialog set-up
// ---------------------------------------------------------------------------------------------

// White background and the font "Segoe UI" at DlgFontSize; direct children of the form that are
// labels, entry fields or text edits with a font of their own take size and name of it (their
// colour and style stay). Children that inherit the form's font follow it anyway.
void SetDlgStyle(QWidget* form);
// The standard hints on the toolbar's buttons whose names are listed (TBHintOf).
void SetTBHints(QToolBar* tb);
// Next to the mouse cursor, inside the work area.
void PlaceDlg(QWidget* form);
// A window whose top-left corner lies outside the primary monitor moves to (100, 100).
void KeepOnPrimaryMonitor(QWidget* form);
// "1920x1080": size of the monitor nearest to the rectangle (the settings section of window
// bounds).
std::string MonitorSizeStr(const QRect& rect);
// Moves a row of a list grid.
void GridMoveRow(TPlStringGrid* grid, int fromIndex, int toIndex);
// A right mouse click (press and release) at the cursor position, on the widget there.
void SimulateRightClick();

// The frame of the dialogs with a toolbar: the toolbar TB on top with "TBApply" (close with OK),
// "TBExit" (close with Cancel) and a help button, the dialog look, FormActivate once at the first
// show, and toolbar images that follow the form to a monitor of another resolution.
class TDnDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TDnDialog(QWidget* parent = nullptr);

    QToolBar* TB = nullptr;
    QAction* TBApply = nullptr;
    QAction* TBExit = nullptr;

    // Every toolbar button ends here: TBApply closes with mrOk, TBExit with mrCancel, the help
    // button shows the form's help.
    virtual void TBClick(QAction* Sender);
    // What the form does when it is shown the first time.
    virtual void FormActivate() {}

  protected:
    // Creates TB with TBApply and TBExit as the next widget of the layout.
    void NeueTB(QBoxLayout* layout);
    // A button of TB with its name and image index; a hint that is not empty becomes its tool tip.
    QAction* AddTBButton(const char* name, int image, const QString& hint = {});
    // The help button (hint "Hilfe") and the help context it opens.
    QAction* AddTBHelp(const char* name, int helpCtx);
    // Dialog style, the standard hints of the toolbar and its images (once the form is built).
    void StdFormCreate();
    // The form has been shown (FormActivate has run).
    bool Activated() const { return FActivated; }

    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

  private:
    QAction* FHelpBtn = nullptr;
    int FHelpCtx = -1;
    bool FActivated = false;
};

// ---------------------------------------------------------------------------------------------
// Message boxes: help context -1 means none, otherwise a Help button is added. Results: OK 1,
// Cancel 2, Yes 6, No 7.
// ---------------------------------------------------------------------------------------------

TMsgDlgButtons MsgButtons(int helpCtx);
int InfoMsg(const QString& text, int helpCtx = -1);
int ErrorMsg(const QString& text, int helpCtx = -1);
int YesNoMsg(const QString& text, int helpCtx = -1);
// The caller's buttons (none: Yes and No).
int AskMsg(const QString& text, TMsgDlgButtons buttons, int helpCtx = -1);
// The same boxes with their top-left corner at MsgPos of the screen point.
int InfoMsgAt(const QString& text, QPoint point, int helpCtx = -1);
int ErrorMsgAt(const QString& text, QPoint point, int helpCtx = -1);
int YesNoMsgAt(const QString& text, QPoint point, int helpCtx = -1);
// Where a box asked for at point opens (see MsgPosCalc).
void MsgPos(QPoint& point);

// ---------------------------------------------------------------------------------------------
// Texts and labels
// ---------------------------------------------------------------------------------------------

// Project state into the status bar's panels: what 0 to 3 and 5 one panel, 6 all five, 4 none.
void ShowPrjStatus(TPlStatusBar* bar, int what, int gwT, int brT, bool mitNN, bool mitEE,
                   const std::string& fileName);
// "Q⁺" or "Q".
void SetQLabel(QLabel* label, bool plus);
// The label shows text + ": " + the font name in that font (size scaled by FontFaktor) and colour.
void ShowFontOnLabel(QLabel* label, const QString& text, const std::string& fontName, int style, int size,
                     TColor color);
void LabelFontToFont(const QLabel* label, TPlFont& font);
void GetLabelFont(const QLabel* label, std::string& name, int& style, int& size, TColor& color);
// The cell painter of all list grids (grid.OnDrawCell = DrawGridCell).
void DrawGridCell(TPlStringGrid& grid, TPlCanvas& canvas, int aCol, int aRow, const TPlRect& rect,
                  TGridDrawState state);

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

// Asks for a file name with the filter "JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp" and saves the
// picture as JPEG (quality 100) or Windows bitmap, with the extension of the chosen kind. Cancel
// saves nothing. Write errors raise std::runtime_error.
void SaveBitmapAs(const TPlBitmap& bmp, TPlFileDialog& saveDialog, const QString& initialDir,
                  const QString& fileName);
