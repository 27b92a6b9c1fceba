// cmVCL: desktop helpers that need Qt: setting controls without their change signals, string
// grids and status bars under the mouse, button images, the desktop's "open" and trash, mail,
// the folder dialog, the user's folders, pictures of widgets and JPEG files.
//
// The Windows shell's services are mapped to the desktop: "open" and "explore" go through
// QDesktopServices (programs are started with QProcess, arguments as a list and never through a
// shell), deleting with undo moves the file to the desktop's trash.
#pragma once

#include "cmVCLBase.h"
#include "plCanvas.h"
#include "plControls.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <string>

class QAbstractButton;
class QCheckBox;
class QRadioButton;
class QSpinBox;
class QWidget;

// ---------------------------------------------------------------------------------------------
// Controls without their change signals
// ---------------------------------------------------------------------------------------------

void SetCheckBoxQuiet(QCheckBox* box, bool checked);
void SetCheckedQuiet(QRadioButton* button, bool checked);
// Without a receiver of valueChanged only the value is set; otherwise the value is set with the
// signals blocked and the text shows the number, or nothing for 0.
void SetSpinQuiet(QSpinBox* spin, int value);

// ---------------------------------------------------------------------------------------------
// Grids and status bars
// ---------------------------------------------------------------------------------------------

// All cells empty (all), or only those outside the fixed rows and columns.
void ClearGridCells(TPlStringGrid* grid, bool all);
// Empties from row 0 (inclFixedRows) or the first non-fixed row and from column 0 (inclFixedCols)
// or the first non-fixed column to the last row and column.
void ClearGridCellsEx(TPlStringGrid* grid, bool inclFixedRows, bool inclFixedCols);
// True when the screen point lies in the control's inside.
bool ScreenPtInControl(QPoint screenPt, const QWidget* control);
// True when the grid has fixed rows and the screen point (the mouse: MouseInFixedRow) is over one.
bool PtInFixedRow(const TPlStringGrid* grid, QPoint screenPt);
bool MouseInFixedRow(const TPlStringGrid* grid);
// Index of the panel under the screen point (the mouse: PanelAtMouse); -1 when none.
int PanelAtPoint(const TPlStatusBar* bar, QPoint screenPt);
int PanelAtMouse(const TPlStatusBar* bar);

// ---------------------------------------------------------------------------------------------
// Button images
// ---------------------------------------------------------------------------------------------

// The bitmap is made white, receives image index of the list and becomes the button's image.
void SetSpeedBtnGlyphBmp(QAbstractButton* button, TPlBitmap& bmp, const TPlImageList& list, int index);
void SetSpeedBtnGlyph(QAbstractButton* button, const TPlImageList& list, int index);

// ---------------------------------------------------------------------------------------------
// Desktop: open, explore, trash, mail, folders
// ---------------------------------------------------------------------------------------------

// Flag of ShellDeleteFile: move to the trash instead of deleting for good.
inline constexpr unsigned FOF_ALLOWUNDO = 0x40;

// Opens the folder in the desktop's file manager; false when it is no folder or nothing opened it.
bool ExploreDir(QWidget* owner, const QString& dir);
// "Open": a program is started with the parameters as its arguments; a document or web address
// is opened with the desktop's program for it (parameters do not apply). True when it started.
bool ShellOpen(const QString& fileName, const QStringList& params);
// Opens a document or web address; a failure only beeps.
void OpenDoc(const QString& name);
// Moves the file to the trash (flags with FOF_ALLOWUNDO) or deletes it; true on success. The
// user's trash folder ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash) is created when missing;
// a file that cannot be moved into a trash folder stays where it was (false).
bool ShellDeleteFile(const QString& fileName, unsigned flags);
// Starts a mail to the address with the desktop's mail program; nothing for an empty address.
void SendMail(const QString& address);
// The folder dialog; an empty caption becomes "Wählen...". True with folder set when one was
// chosen; folder stays as it was otherwise.
bool SelectFolder(const QString& caption, QString& folder, bool newStyle);

// Windows folder numbers that GetSpecialFolder knows.
inline constexpr int CSIDL_PERSONAL = 0x05;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x10;
inline constexpr int CSIDL_APPDATA = 0x1A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x1C;
inline constexpr int CSIDL_MYPICTURES = 0x27;
inline constexpr int CSIDL_PROFILE = 0x28;
// The desktop's folder of that kind, without trailing delimiter; empty for an unknown number.
std::string GetSpecialFolder(int csidl);
// The user's documents folder with a trailing delimiter.
std::string EigeneDateienDir();

// ---------------------------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------------------------

// The bitmap takes the control's size and a picture of it with its children.
void PanelToBitmap(QWidget* control, TPlBitmap& bmp);
// The bitmap as JPEG file bytes of the quality (1 to 100).
std::string JpegBytes(const TPlBitmap& bmp, int quality);
// Writes the bitmap as JPEG under the file name with the extension "jpg"; a failed write raises
// std::runtime_error.
void SaveAsJpg(const TPlBitmap& bmp, const std::string& fileName, int quality);
