/*
 * Lets forms change controls silently, find what lies under the mouse, hand files and addresses to
 * the desktop, and turn widgets or bitmaps into pictures. The functions keep no changing state
 * between calls. Names to be opened are first sorted into addresses and local files, and each kind
 * takes its own way to the desktop. Deleting with undo creates the trash folder, moves the file
 * and then checks where it landed, in that order. JPEG output runs from pixels to RGB rows to
 * bytes in memory, and only then to a file.
 */
#include "cmVCL.h"

#include "cmString.h"
#include "plDialogs.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaMethod>
#include <QProcess>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

// ---------------------------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------------------------

void SetCheckBoxQuiet(QCheckBox* box, bool checked)
{
    if (!box) return;
    // Holds back all signals of the box until the scope ends, then restores the blocking state
    // found here, so a caller that already blocks signals stays blocked.
    QSignalBlocker block(box);
    box->setChecked(checked);
}

void SetCheckedQuiet(QRadioButton* button, bool checked)
{
    if (!button) return;
    // Only this button is silenced. Checking it unchecks an auto-exclusive neighbour, and that one
    // still emits its own signals.
    QSignalBlocker block(button);
    button->setChecked(checked);
}

namespace {

// Access to QObject::isSignalConnected through a member pointer of a derived class (the call
// itself is on the public object).
struct TSignalProbe : QObject {
    static bool Connected(const QObject* o, const QMetaMethod& signal)
    {
        // isSignalConnected is protected in QObject. Naming it through the derived class is
        // allowed, and the pointer still has the type of a QObject member, so it can be called on
        // an object of another class.
        auto fn = &TSignalProbe::isSignalConnected;
        return (o->*fn)(signal);
    }
};

} // namespace

void SetSpinQuiet(QSpinBox* spin, int value)
{
    if (!spin) return;
    const bool hasHandler = TSignalProbe::Connected(spin, QMetaMethod::fromSignal(&QSpinBox::valueChanged));
    // This way the spin box writes its own text, so 0 is shown as a number here and not as an
    // empty field.
    if (!hasHandler) {
        spin->setValue(value);
        return;
    }
    QSignalBlocker block(spin);
    spin->setValue(value);
    // This must follow setValue, which writes the text itself. The spin box listens to its line
    // edit, so the edit is blocked too; otherwise the text set here would be read back as input.
    // With 0 the field is empty while value() still returns 0.
    if (QLineEdit* edit = spin->findChild<QLineEdit*>()) {
        QSignalBlocker blockEdit(edit);
        edit->setText(value == 0 ? QString() : QString::number(value));
    }
}

// ---------------------------------------------------------------------------------------------
// Grids and status bars
// ---------------------------------------------------------------------------------------------

void ClearGridCells(TPlStringGrid* grid, bool all)
{
    if (all)
        ClearGridCellsEx(grid, true, true);
    else
        ClearGridCellsEx(grid, false, false);
}

void ClearGridCellsEx(TPlStringGrid* grid, bool inclFixedRows, bool inclFixedCols)
{
    if (!grid) return;
    // With one fixed row and two fixed columns, both flags false start at row 1 and column 2.
    // SetCell takes the column before the row.
    const int r0 = inclFixedRows ? 0 : grid->FixedRows();
    const int c0 = inclFixedCols ? 0 : grid->FixedCols();
    for (int r = r0; r < grid->RowCount(); ++r)
        for (int c = c0; c < grid->ColCount(); ++c)
            grid->SetCell(c, r, QString());
}

bool ScreenPtInControl(QPoint screenPt, const QWidget* control)
{
    // rect() starts at 0,0 in the control's own coordinates, so the screen point is mapped before
    // the test.
    return control && control->rect().contains(control->mapFromGlobal(screenPt));
}

bool PtInFixedRow(const TPlStringGrid* grid, QPoint screenPt)
{
    if (!grid || grid->FixedRows() <= 0) return false;
    const QWidget* vp = grid->viewport();
    const QPoint p = vp->mapFromGlobal(screenPt);
    // rowAt gets only the y coordinate, so without this test a point to the left or right of the
    // grid would count as being in a row.
    if (!vp->rect().contains(p)) return false;
    const int row = grid->rowAt(p.y());
    return row >= 0 && row < grid->FixedRows();
}

bool MouseInFixedRow(const TPlStringGrid* grid)
{
    return PtInFixedRow(grid, QCursor::pos());
}

int PanelAtPoint(const TPlStatusBar* bar, QPoint screenPt)
{
    if (!bar) return -1;
    const QPoint p = bar->mapFromGlobal(screenPt);
    // Panels are tried in index order and the first one containing the point wins.
    for (int i = 0; i < bar->PanelCount(); ++i)
        if (bar->PanelRect(i).contains(p)) return i;
    return -1;
}

int PanelAtMouse(const TPlStatusBar* bar)
{
    return PanelAtPoint(bar, QCursor::pos());
}

// ---------------------------------------------------------------------------------------------
// Button images
// ---------------------------------------------------------------------------------------------

void SetSpeedBtnGlyphBmp(QAbstractButton* button, TPlBitmap& bmp, const TPlImageList& list, int index)
{
    if (!button) return;
    bmp.SetSize(list.Width(), list.Height());
    ClearBitmap(bmp);
    {
        // The canvas lives only in this block, so painting has ended before the bitmap's pixels
        // are read for the icon.
        TQtCanvas c(bmp);
        c.Painter().drawPixmap(0, 0, list.Pixmap(index));
    }
    button->setIcon(QIcon(QPixmap::fromImage(ImageOfBitmap(bmp))));
    // Without this the button would draw the image at the style's default icon size instead of the
    // list's.
    button->setIconSize(QSize(list.Width(), list.Height()));
}

void SetSpeedBtnGlyph(QAbstractButton* button, const TPlImageList& list, int index)
{
    // For callers with no use for the composed picture; SetSpeedBtnGlyphBmp leaves it in the
    // caller's bitmap.
    TPlBitmap bmp;
    SetSpeedBtnGlyphBmp(button, bmp, list, index);
}

// ---------------------------------------------------------------------------------------------
// Desktop
// ---------------------------------------------------------------------------------------------

namespace {

// Decides by prefix alone, ignoring case. A path such as "C:\Daten" matches no prefix and is
// treated as a file, although its start looks like a scheme.
bool LooksLikeUrl(const QString& s)
{
    static const QStringList schemes = {QStringLiteral("http://"), QStringLiteral("https://"),
                                        QStringLiteral("ftp://"),  QStringLiteral("mailto:"),
                                        QStringLiteral("file://"), QStringLiteral("www.")};
    for (const QString& p : schemes)
        if (s.startsWith(p, Qt::CaseInsensitive)) return true;
    return false;
}

QUrl UrlOf(const QString& name)
{
    if (LooksLikeUrl(name)) return QUrl::fromUserInput(name);
    return QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath());
}

} // namespace

bool ExploreDir(QWidget* owner, const QString& dir)
{
    (void)owner;
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(dir).absoluteFilePath()));
}

bool ShellOpen(const QString& fileName, const QStringList& params)
{
    if (fileName.trimmed().isEmpty()) return false;
    // Addresses are sorted out before the existence test, which they would fail as file names.
    if (LooksLikeUrl(fileName)) return QDesktopServices::openUrl(UrlOf(fileName));
    const QFileInfo fi(fileName);
    if (!fi.exists()) return false;
    // isFile is needed because folders usually carry the execute permission too. The empty working
    // folder lets the program inherit the current one; the result tells only that it started, not
    // how it ended.
    if (fi.isFile() && fi.isExecutable())
        return QProcess::startDetached(fi.absoluteFilePath(), params, QString());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

void OpenDoc(const QString& name)
{
    // Unlike ShellOpen this neither tests that the file exists nor starts a program itself; the
    // desktop decides, and its refusal leads to the beep.
    const bool ok = !name.trimmed().isEmpty() && QDesktopServices::openUrl(UrlOf(name.trimmed()));
    if (!ok) QApplication::beep();
}

namespace {

// The user's trash folder of the freedesktop layout: "Trash" in the data folder ($XDG_DATA_HOME,
// else ~/.local/share), with its "files" and "info" folders, created when missing (only the user
// may enter it). Without a data folder the desktop's trash put the file into the working folder.
QString BenutzerPapierkorb()
{
    QString daten = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is ignored like an empty one: "daten" leads to .local/share/Trash in the
    // home folder, not to a folder below the working folder.
    if (daten.isEmpty() || QDir::isRelativePath(daten))
        daten = QDir::homePath() + QStringLiteral("/.local/share");
    const QString trash = QDir::cleanPath(daten + QStringLiteral("/Trash"));
    // Parents come before children. If "files" were created first, mkpath would make "Trash" along
    // with it, and the loop would then skip "Trash" without restricting its permissions. Folders
    // that already exist keep theirs.
    for (const QString& d :
         {daten, trash, trash + QStringLiteral("/files"), trash + QStringLiteral("/info")}) {
        if (QFileInfo::exists(d)) continue;
        if (!QDir().mkpath(d)) return {};
        if (d != daten)
            QFile::setPermissions(d,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return trash;
}

// A trash folder of the layout: the user's own, or one at the top of another volume
// (".Trash-<uid>" or ".Trash/<uid>").
bool IstPapierkorb(const QString& ordner, const QString& benutzer)
{
    const QFileInfo f(ordner);
    // The paths are compared as text, without resolving links. "/mnt/x/.Trash-1000" matches by its
    // own name, "/mnt/x/.Trash/1000" by the name of its parent.
    return f.absoluteFilePath() == QFileInfo(benutzer).absoluteFilePath() ||
           f.fileName().startsWith(".Trash") || f.dir().dirName() == QStringLiteral(".Trash");
}

bool InDenPapierkorb(const QString& fileName)
{
    // Done before the move, so that moveToTrash finds a trash folder in the data folder.
    const QString trash = BenutzerPapierkorb();
    if (trash.isEmpty()) return false;
    QString ziel;
    if (!QFile::moveToTrash(fileName, &ziel)) return false;
    // The file must lie in a trash folder's "files", where the desktop can restore it; anywhere
    // else it goes back where it was, and the move counts as failed.
    const QFileInfo z(ziel);
    // For ".../Trash/files/a.txt" this is ".../Trash/files"; its path() is then ".../Trash", the
    // folder that is tested.
    const QString ordner = z.dir().absolutePath();
    if (z.dir().dirName() == QStringLiteral("files") && IstPapierkorb(QFileInfo(ordner).path(), trash))
        return true;
    // The trash may have given the file another name to avoid a clash, so the info entry is looked
    // up by the name in the trash. Removing it leaves no entry that points to a file no longer
    // there.
    QFile::rename(ziel, fileName);
    QFile::remove(QFileInfo(ordner).path() + QStringLiteral("/info/") + z.fileName() +
                  QStringLiteral(".trashinfo"));
    return false;
}

} // namespace

bool ShellDeleteFile(const QString& fileName, unsigned flags)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName)) return false;
    // Other bits of flags are ignored. Without this flag QFile::remove does the work, and that
    // does not delete folders.
    if (flags & FOF_ALLOWUNDO) return InDenPapierkorb(fileName);
    return QFile::remove(fileName);
}

void SendMail(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty()) return;
    if (QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + a))) return;
    TMsgRequest m;
    m.Type = mtInformation;
    m.Text = QStringLiteral("Es ist kein Programm mit \"mailto:\" verknüpft!");
    DialogRunner().MessageBox(m);
}

bool SelectFolder(const QString& caption, QString& folder, bool newStyle)
{
    (void)newStyle; // the desktop's folder dialog always lets the user type a path
    // The dialog works on a copy that starts with the current folder, so the caller's value
    // changes only after a confirmed, non-empty choice.
    QString chosen = folder;
    if (!DialogRunner().FolderDialog(caption.isEmpty() ? QStringLiteral("Wählen...") : caption, chosen))
        return false;
    if (chosen.isEmpty()) return false;
    folder = chosen;
    return true;
}

std::string GetSpecialFolder(int csidl)
{
    QStandardPaths::StandardLocation loc;
    switch (csidl) {
    case CSIDL_PERSONAL:
        loc = QStandardPaths::DocumentsLocation;
        break;
    case CSIDL_DESKTOPDIRECTORY:
        loc = QStandardPaths::DesktopLocation;
        break;
    case CSIDL_APPDATA:
        // The generic locations carry no application name, so callers get the common folder and
        // add their own subfolder.
        loc = QStandardPaths::GenericConfigLocation;
        break;
    case CSIDL_LOCAL_APPDATA:
        loc = QStandardPaths::GenericDataLocation;
        break;
    case CSIDL_MYPICTURES:
        loc = QStandardPaths::PicturesLocation;
        break;
    case CSIDL_PROFILE:
        loc = QStandardPaths::HomeLocation;
        break;
    default:
        return {};
    }
    QString p = QStandardPaths::writableLocation(loc);
    // The length test keeps a lone "/" from becoming empty. The limit of 260 below counts UTF-16
    // units, before the conversion by S.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return S(p.left(260));
}

std::string EigeneDateienDir()
{
    std::string dir = GetSpecialFolder(CSIDL_PERSONAL);
    // Without a documents folder the home folder takes its place.
    if (dir.empty()) dir = GetSpecialFolder(CSIDL_PROFILE);
    return AddPathDelim(dir);
}

// ---------------------------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------------------------

void PanelToBitmap(QWidget* control, TPlBitmap& bmp)
{
    if (!control) return;
    bmp.SetSize(control->width(), control->height());
    // A control without width or height leaves nothing to paint on.
    if (bmp.Empty()) return;
    TQtCanvas c(bmp);
    // The empty region stands for the whole control.
    control->render(&c.Painter(), QPoint(0, 0), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

namespace {

struct TJpegError {
    // Must stay the first member: libjpeg knows only the address of Mgr, and JpegErrorExit casts
    // it back to the whole struct.
    jpeg_error_mgr Mgr;
    std::jmp_buf Jump;
};

// libjpeg does not expect this function to return, and its default version ends the process. The
// jump leads back to the setjmp in EncodeJpeg, which then returns false.
void JpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<TJpegError*>(cinfo->err);
    std::longjmp(err->Jump, 1);
}

// Encodes rows of RGB bytes; only plain data lives in this frame, so the jump back on an error
// skips no destructor. The caller frees *out with free().
bool EncodeJpeg(const unsigned char* rgb, int w, int h, int quality, unsigned char** out, unsigned long* size)
{
    jpeg_compress_struct cinfo;
    TJpegError err;
    cinfo.err = jpeg_std_error(&err.Mgr);
    err.Mgr.error_exit = JpegErrorExit;
    // The jump target has to be set before the first library call that can report an error.
    if (setjmp(err.Jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they overwrite quality
    // and density, so those are set after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.density_unit = 1; // dots per inch
    cinfo.X_density = 96;
    cinfo.Y_density = 96;
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop. The rows are packed, w * 3
    // bytes each without padding.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(cinfo.next_scanline) * w * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

std::string JpegBytes(const TPlBitmap& bmp, int quality)
{
    if (bmp.Empty()) throw std::runtime_error("Ein leeres Bild kann nicht als JPEG gespeichert werden.");
    // Out-of-range values are pulled in, not refused: 0 becomes 1 and 150 becomes 100.
    quality = std::clamp(quality, 1, 100);
    const int w = bmp.Width();
    const int h = bmp.Height();
    // The product is formed in size_t, since 30000 × 30000 × 3 = 2,700,000,000 would overflow an
    // int.
    std::string rgb(static_cast<std::size_t>(w) * h * 3, '\0');
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = bmp.ScanLine(y);
        char* dst = rgb.data() + static_cast<std::size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            // The pixel 0xFF3366CC gives the bytes 33, 66, CC; the top byte is dropped.
            dst[3 * x] = static_cast<char>((row[x] >> 16) & 0xFF);
            dst[3 * x + 1] = static_cast<char>((row[x] >> 8) & 0xFF);
            dst[3 * x + 2] = static_cast<char>(row[x] & 0xFF);
        }
    }
    // Null and 0 make jpeg_mem_dest allocate the output with malloc, which is why it is released
    // with free.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool ok =
        EncodeJpeg(reinterpret_cast<const unsigned char*>(rgb.data()), w, h, quality, &out, &size);
    std::string bytes;
    if (ok && out) bytes.assign(reinterpret_cast<const char*>(out), size);
    std::free(out);
    if (!ok) throw std::runtime_error("Das Bild konnte nicht als JPEG kodiert werden.");
    return bytes;
}

void SaveAsJpg(const TPlBitmap& bmp, const std::string& fileName, int quality)
{
    // Encoding is finished before the file is touched, so an exception from JpegBytes leaves an
    // existing file as it was.
    const std::string bytes = JpegBytes(bmp, quality);
    std::string error;
    if (!WriteFileAtomic(ChangeExt(fileName, "jpg"), bytes, error)) throw std::runtime_error(error);
}
