// plDialogs: every modal dialog of the program goes through one runner: message boxes, the file,
// colour, font and folder dialogs, the help viewer and the modal execution of any form. The
// default runner shows the real Qt dialogs; tests install a TScriptedDialogRunner, which answers
// from queues and keeps what was asked, so that every dialog can be driven without a screen.
//
// Forms end with done(mrOk), done(mrCancel) or another modal result of plPrompt.h; reject()
// (Escape, the close box) counts as mrCancel.
#pragma once

#include "plCanvas.h"
#include "plPrompt.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QPrinter;

// Modal results beyond those of plPrompt.h.
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrClose = 8;
inline constexpr int mrAll = 12;
inline constexpr int mrNoToAll = 13;
inline constexpr int mrYesToAll = 14;

// The modal result of a finished QDialog: Rejected (0) gives mrCancel, other codes stay.
int ModalResultOf(int dialogCode);

// ---------------------------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------------------------

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
    mbClose = 1u << 11
};
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

struct TMsgRequest {
    QString Caption; // empty: the caption of the kind ("Information", "Fehler", ...)
    QString Text;
    TMsgDlgType Type = mtInformation;
    TMsgDlgButtons Buttons = mbOK;
    int HelpCtx = -1;          // -1: no help
    std::optional<QPoint> Pos; // top-left corner in screen pixels; none: centred
};

// Caption of a box of the kind: "Warnung", "Fehler", "Information", "Bestätigen"; mtCustom the
// application's name.
QString MsgDlgCaption(TMsgDlgType t);
// Button text ("&Ja", "&Nein", "OK", "Abbrechen", "&Hilfe", ...) and modal result of one button.
QString MsgDlgButtonText(TMsgDlgBtn b);
int MsgDlgButtonResult(TMsgDlgBtn b);
// What Escape and the close box give: Cancel when the box has it, else No, else OK.
int MsgDlgEscapeResult(TMsgDlgButtons buttons);

// The message box itself: icon, text and the German buttons in the Windows order (Yes, No, OK,
// Cancel, Abort, Retry, Ignore, All, No to all, Yes to all, Help, Close). The help button and F1
// open the help topic and leave the box open.
class TMsgDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TMsgDlg(const TMsgRequest& r, QWidget* parent = nullptr);
    // The button for one of the box's buttons (nullptr when it has none).
    QAbstractButton* Button(TMsgDlgBtn b) const;
    // Escape and the close box: the result of MsgDlgEscapeResult.
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    TMsgRequest FReq;
    std::vector<std::pair<TMsgDlgBtn, QAbstractButton*>> FButtons;
};

// ---------------------------------------------------------------------------------------------
// File, colour, font and folder dialogs
// ---------------------------------------------------------------------------------------------

struct TFileRequest {
    bool Save = false;
    QString Title;
    QString InitialDir;
    QString FileName;
    // Pairs of description and pattern, separated by "|": "JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp";
    // several patterns of one entry separated by ";".
    QString Filter;
    int FilterIndex = 1; // 1-based
};

// The name filters of a "description|pattern|..." text as Qt's file dialog takes them.
QStringList QtNameFilters(const QString& filter);

class TDialogRunner {
  public:
    virtual ~TDialogRunner() = default;
    // Shows the box and returns the modal result of the button pressed.
    virtual int MessageBox(const TMsgRequest& r) = 0;
    // True on OK, with r.FileName and r.FilterIndex set to the user's choice.
    virtual bool FileDialog(TFileRequest& r) = 0;
    virtual bool ColorDialog(TColor& color) = 0;
    // Name, size and style; the colour stays as it is.
    virtual bool FontDialog(TPlFont& font) = 0;
    // True when a folder was chosen, then put in folder.
    virtual bool FolderDialog(const QString& caption, QString& folder) = 0;
    // Runs the form modally and returns its modal result.
    virtual int ExecForm(QDialog& form) = 0;
    // Opens the help at a help context.
    virtual void ShowHelp(int helpCtx) = 0;
    // The system print dialog on the printer; true when the user chose to print (the printer
    // then holds the choice). Without an override nothing is printed.
    virtual bool PrintDialog(QPrinter& printer);
};

// The runner in force (the Qt one unless another was installed).
TDialogRunner& DialogRunner();
// Installs a runner (not owned); nullptr restores the Qt runner.
void SetDialogRunner(TDialogRunner* r);
// Runs a form modally through the runner in force.
int ExecModal(QDialog& form);

// The help file that help requests open (the desktop's viewer shows it; help contexts cannot
// point into it).
void SetHelpFile(const QString& fileName);
QString HelpFile();
// Help at topic helpCtx through the dialog runner; when a help file is set but missing, the error
// "Hilfedatei <file> nicht gefunden." instead. Every help path of the program ("?" buttons, F1,
// the help menu) goes through here.
void ZeigeHilfe(int helpCtx);

class TQtDialogRunner : public TDialogRunner {
  public:
    int MessageBox(const TMsgRequest& r) override;
    bool FileDialog(TFileRequest& r) override;
    bool ColorDialog(TColor& color) override;
    bool FontDialog(TPlFont& font) override;
    bool FolderDialog(const QString& caption, QString& folder) override;
    int ExecForm(QDialog& form) override;
    void ShowHelp(int helpCtx) override;
    bool PrintDialog(QPrinter& printer) override;
};

// A runner for tests: answers from its queues and keeps every request in order.
class TScriptedDialogRunner : public TDialogRunner {
  public:
    // Result of a form action that takes the result the form closed itself with (done/reject);
    // a form still open is rejected.
    static constexpr int cFormResult = -1;

    std::deque<int> MsgAnswers; // empty: what Escape would give
    std::vector<TMsgRequest> Messages;

    struct TFileAnswer {
        QString FileName;
        int FilterIndex = 0; // 0: as requested
    };
    std::deque<std::optional<TFileAnswer>> FileAnswers; // nullopt or empty: Cancel
    std::vector<TFileRequest> FileRequests;

    std::deque<std::optional<TColor>> ColorAnswers;
    std::vector<TColor> ColorRequests;
    std::deque<std::optional<TPlFont>> FontAnswers;
    std::vector<TPlFont> FontRequests;
    std::deque<std::optional<QString>> FolderAnswers;
    std::vector<QString> FolderCaptions;

    // Each form run takes the next action: the form is shown (not modally), the action may fill
    // it in and press its buttons, and returns the modal result or cFormResult. A result given
    // for a form still open closes it through done(result), as its own button would (a form that
    // refuses to close is cancelled). Empty: mrCancel.
    std::deque<std::function<int(QDialog&)>> FormActions;
    std::vector<QString> Forms; // window titles of the forms run

    std::vector<int> HelpRequests;

    // Each print dialog takes the next action, which may set up the printer (e.g. PDF output
    // into a file) and returns true to print. Empty: Cancel.
    std::deque<std::function<bool(QPrinter&)>> PrintActions;
    int PrintRequests = 0;

    int MessageBox(const TMsgRequest& r) override;
    bool FileDialog(TFileRequest& r) override;
    bool ColorDialog(TColor& color) override;
    bool FontDialog(TPlFont& font) override;
    bool FolderDialog(const QString& caption, QString& folder) override;
    int ExecForm(QDialog& form) override;
    void ShowHelp(int helpCtx) override;
    bool PrintDialog(QPrinter& printer) override;
};

// Installs a runner for the lifetime of the guard.
class TDialogRunnerGuard {
  public:
    explicit TDialogRunnerGuard(TDialogRunner& r);
    ~TDialogRunnerGuard();
    TDialogRunnerGuard(const TDialogRunnerGuard&) = delete;
    TDialogRunnerGuard& operator=(const TDialogRunnerGuard&) = delete;

  private:
    TDialogRunner* FOld;
};

// Clicks the first enabled button below root whose text, without "&", is text; false when none.
bool ClickButton(QWidget* root, const QString& text);

// ---------------------------------------------------------------------------------------------
// The common dialogs as objects with properties, as the forms keep them
// ---------------------------------------------------------------------------------------------

enum TFileDlgOption : unsigned {
    ofOverwritePrompt = 1u << 0, // asks before an existing file is replaced
    ofFileMustExist = 1u << 1,
    ofPathMustExist = 1u << 2,
    ofHideReadOnly = 1u << 3,
    ofEnableSizing = 1u << 4
};

class TPlFileDialog {
  public:
    explicit TPlFileDialog(bool save) : Save(save) {}
    bool Save;
    QString Title;
    QString InitialDir;
    QString FileName;
    QString Filter;
    int FilterIndex = 1;
    QString DefaultExt; // without ".": appended to a chosen name without extension
    unsigned Options = 0;

    // Shows the dialog through the runner; on OK FileName and FilterIndex hold the choice. A
    // missing file or folder that the options require, and a refused overwrite, ask again.
    bool Execute();
};

class TPlColorDialog {
  public:
    TColor Color = clBlack;
    bool Execute();
};

class TPlFontDialog {
  public:
    TPlFont Font;
    bool Execute();
};
