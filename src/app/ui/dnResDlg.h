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

#include "dnBind.h"
#include "dnResDlgTxt.h"
#include "plControls.h"
#include "plDialogs.h"

#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class QAction;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QTableWidget;
class QToolBar;
class QToolButton;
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
// The speed buttons of the form (tool buttons outside its toolbar with an image index) take the
// images of the list; the dialogs call it when they move to a monitor of another resolution.
void SetSpeedBtnImages(QWidget* form, const TPlImageList& list);
// A flat speed button without focus, with its name, hint and image index (SetSpeedBtnImages
// gives it the image).
QToolButton* BildKnopf(QWidget* parent, const char* name, const QString& hint, int bild);
// Next to the mouse cursor, inside the work area.
void PlaceDlg(QWidget* form);
// A window whose top-left corner lies outside the primary monitor moves to (100, 100).
void KeepOnPrimaryMonitor(QWidget* form);
// "1920x1080": size of the monitor nearest to the rectangle (the settings section of window
// bounds).
std::string MonitorSizeStr(const QRect& rect);
// A list grid of the given column widths and rows: one fixed header row, whole rows selected, the
// common cell painter.
TPlStringGrid* NeueListe(QWidget* parent, std::initializer_list<int> Breiten, int Zeilen);
// Moves a row of a list grid.
void GridMoveRow(TPlStringGrid* grid, int fromIndex, int toIndex);

// Dragging a data row of a list grid (or any table) onto another: press on a row, move at least 4
// pixels with the left button, release on the target row. Feed it the events of the grid's
// viewport; it answers true for the events it consumed (the selection stays while a row is dragged)
// and calls Ablegen(Quelle, Ziel) with both rows on the drop. A click without that movement is no
// drag.
class TZeilenZiehen {
  public:
    bool Ereignis(QTableWidget* Grid, QEvent* e, const std::function<void(int, int)>& Ablegen);

  private:
    int FQuelle = -1;
    QPoint FStart;
    bool FZieht = false;
};
// A right mouse click (press and release) at the cursor position, on the widget there.
void SimulateRightClick();

// The base of every dialog with a toolbar; a new dialog writes its rules, not its plumbing.
//
//   class TMyDlg : public TDnDialog {
//       TMyDlg(const TGwL& GwL) : FGwL(GwL)
//       {
//           auto* main = new QVBoxLayout(this);
//           main->setContentsMargins(0, 0, 0, 0);
//           NeueTB(main);                           // TB with TBApply and TBExit
//           AddTBHelp("TBHilfe", cMyHelpCtx);
//           ... controls (entry fields belong to the form's Controller) ...
//           Felder.Zahl(kFld, FGwL.kd.k).Exp().Pflicht();   // the binding table (dnBind.h)
//           StdFormCreate();                        // style, hints, images, placement rule
//       }
//       bool PruefeEingaben() override;             // checks across fields (optional)
//       TGwL FGwL;                                  // the copy the form works on
//   };
//   bool ExecMyDlg(TGwL& GwL)
//   {
//       TMyDlg dlg(GwL);
//       if (ExecModal(dlg) != mrOk || !dlg.FGwL.UnterschiedZu(GwL)) return false;
//       GwL = dlg.FGwL;
//       return true;
//   }
//
// What the base does:
//  - first show: placed next to the mouse (unless TPlatz::Selbst), Felder.Laden(), then
//    FormActivate();
//  - closing with OK (TBApply, or done(mrOk) from anywhere): EingabenOk() (entry fields' range
//    check, Felder stored and checked, PruefeEingaben), else the form stays open; TBExit closes
//    with mrCancel; the help button opens the help context;
//  - the form sees every key before its controls (FormKeyDown); Escape works as TBExit;
//  - the toolbar images follow the form to a monitor of another resolution.
class TDnDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TDnDialog(QWidget* parent = nullptr);
    ~TDnDialog() override;

    QToolBar* TB = nullptr;
    QAction* TBApply = nullptr;
    QAction* TBExit = nullptr;
    // The entry-field controller of the form.
    TOvcController* Controller = nullptr;
    // The binding table: which control shows which member of the record copies, and its rules.
    TBindTabelle Felder;

    // Every toolbar button ends here: TBApply closes with mrOk when EingabenOk(), TBExit with
    // mrCancel, the help button shows the form's help.
    virtual void TBClick(QAction* Sender);
    // Closing with mrOk (TBApply, Ctrl+S, a script) only when EingabenOk(); every other result
    // closes at once.
    void done(int r) override;
    // What the form does when it is shown the first time (after Felder.Laden()).
    virtual void FormActivate() {}
    // The form's own checks of several values after the table was stored and checked; a failure
    // shows its message (EingabeFehler for the standard one) and returns false.
    virtual bool PruefeEingaben() { return true; }
    // The entry fields' range check, the table stored into the record copies and checked, then
    // PruefeEingaben. False (the message shown, the focus on the field) when the dialog must stay.
    bool EingabenOk();
    int HelpCtx() const { return FHelpCtx; }

  protected:
    // Creates TB with TBApply and TBExit as the next widget of the layout.
    void NeueTB(QBoxLayout* layout);
    // A button of TB with its name and image index; a hint that is not empty becomes its tool tip.
    QAction* AddTBButton(const char* name, int image, const QString& hint = {});
    // The help button (hint "Hilfe") and the help context it opens.
    QAction* AddTBHelp(const char* name, int helpCtx);
    // The transparency slider "TrackBar" of TB (0 to 90, step 2): the form is alpha-blended with
    // 255 - trunc(position * 255 / 100) while it moves.
    QSlider* AddTBTransparenz();
    // Size of the form: as the user drags it, or fixed to the size of its layout.
    enum class TGroesse { Frei, Fest };
    // Where the form opens: next to the mouse (PlaceDlg, done when it is first shown, so that it
    // counts with the form's final size), or placed by the form itself (or, when it does not, by
    // Qt, centred on its parent window).
    enum class TPlatz { Maus, Selbst };
    // Once the form is built: dialog style, the standard hints of the toolbar and its images, the
    // size rule and the placement rule.
    void StdFormCreate(TGroesse Groesse = TGroesse::Frei, TPlatz Platz = TPlatz::Maus);
    // The form has been shown (FormActivate has run).
    bool Activated() const { return FActivated; }
    // A key before the form's controls see it; true when it was used. The base: Escape works as
    // TBExit.
    virtual bool FormKeyDown(QKeyEvent* e);

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QAction* FHelpBtn = nullptr;
    int FHelpCtx = -1;
    bool FActivated = false;
    TPlatz FPlatz = TPlatz::Maus;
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
// A text field that never holds "|" (the separator of the catalogue entries in the settings
// file): typed or pasted, it is dropped.
QLineEdit* OhneStrichFeld(QWidget* parent, const char* name);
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
