/*
 * Gives the dialogs their shared images, style, life cycle, message boxes and list grid behaviour.
 * One TResDlg holds the image lists and is reached through the global ResDlg; buttons carry just
 * an image index, so their icons can be exchanged when the resolution changes. A form derived from
 * TDnDialog calls NeueTB, adds its controls and ends with StdFormCreate; the first show then loads
 * the bound fields, and done stores and checks them before it lets mrOk close the form. The
 * message box functions come together in ShowMsg, which hands one request to DialogRunner.
 */
#include "dnResDlg.h"

#include "cmFormPosQt.h"
#include "cmMathe.h"
#include "cmString.h"
#include "cmVCL.h"
#include "dnResIcons.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSlider>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

TResDlg* ResDlg = nullptr;

TResDlg::TResDlg(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("ResDlg"));
    // The order of adding fixes the index that buttons refer to. The 24 pixel list is longer by
    // two, so an index has an image in both lists only below 56.
    for (int i = 0; i < cImageLst16Count; ++i)
        ImageLst16.Add(DlgIcon(i, 16));
    for (int i = 0; i < cImageLst24Count; ++i)
        ImageLst24.Add(DlgIcon(i, 24));
    for (int i = 0; i < cGrfImageLstCount; ++i) {
        grfImageLst16.Add(GrfIcon(i, 16));
        grfImageLst24.Add(GrfIcon(i, 24));
    }

    OpenDlg.DefaultExt = QStringLiteral("dnp");
    OpenDlg.Options = ofHideReadOnly | ofFileMustExist | ofEnableSizing;
    SaveDlg.Filter = QStringLiteral("Drenova-Projekt|*.dnp|Flox-Projekt|*.flx");
    SaveDlg.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofEnableSizing;

    // The desktop sounds its own bell; pitch and length of a tone cannot be chosen.
    SetTonFunc([](int, int) { QApplication::beep(); });
    TQtCanvas::InstallBitmapCanvas();
    setMyImageLst();
    ResDlg = this;
}

TResDlg::~TResDlg()
{
    // If a newer instance has taken over the global, an older one that is destroyed later leaves
    // it and the tone function alone.
    if (ResDlg == this) {
        ResDlg = nullptr;
        SetTonFunc(nullptr);
    }
}

void TResDlg::setMyImageLst()
{
    // 120 still counts as small: 96 PPI scaled by 125 % is 120 and takes the 16 pixel lists, 144
    // takes the 24 pixel lists.
    if (ScreenPPI <= 120) {
        myImageLst = &ImageLst16;
        grfImgLst = &grfImageLst16;
    }
    else {
        myImageLst = &ImageLst24;
        grfImgLst = &grfImageLst24;
    }
}

void TResDlg::setMyImageLst(const QWidget* hndl)
{
    // ScreenPPI is shared by all callers; a null window keeps the value measured last and just
    // repeats the selection.
    if (hndl) ScreenPPI = MonitorPPI(hndl);
    setMyImageLst();
}

void TResDlg::setTBImageLst(QToolBar* tb)
{
    if (!tb) return;
    // An undocked toolbar is a window of its own, so the form is found through the parent. The
    // selection must come before the icon size and icons below, which read myImageLst.
    setMyImageLst(tb->parentWidget() ? tb->parentWidget()->window() : tb->window());
    tb->setIconSize(QSize(myImageLst->Width(), myImageLst->Height()));
    for (QAction* a : tb->actions()) {
        bool ok = false;
        // ok tells a missing property from the valid index 0; a button without an index keeps its
        // icon.
        const int idx = a->property(cImageIndexProp).toInt(&ok);
        if (ok) a->setIcon(myImageLst->Icon(idx));
    }
    // This loop serves tool buttons placed on the toolbar as widgets. The buttons Qt makes for the
    // actions lack the property and take their icon from the action.
    for (QToolButton* b : tb->findChildren<QToolButton*>()) {
        bool ok = false;
        const int idx = b->property(cImageIndexProp).toInt(&ok);
        if (ok) b->setIcon(myImageLst->Icon(idx));
    }
}

// ---------------------------------------------------------------------------------------------

TDnDialog::TDnDialog(QWidget* parent) : QDialog(parent), Controller(new TOvcController(this)) {}

TDnDialog::~TDnDialog()
{
    // When QDialog's destructor hides a form that is still visible, hideEvent of this class is no
    // longer reached, so the filter is removed here.
    qApp->removeEventFilter(this);
}

// Has to run before AddTBButton, AddTBHelp and AddTBTransparenz, which use TB without testing it.
void TDnDialog::NeueTB(QBoxLayout* layout)
{
    TB = new QToolBar(this);
    TB->setObjectName(QStringLiteral("TB"));
    TB->setToolButtonStyle(Qt::ToolButtonIconOnly);
    TBApply = AddTBButton("TBApply", 15);
    TBExit = AddTBButton("TBExit", 9);
    layout->addWidget(TB);
}

QAction* TDnDialog::AddTBButton(const char* name, int image, const QString& hint)
{
    QAction* a = TB->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setProperty(cImageIndexProp, image);
    if (!hint.isEmpty()) a->setToolTip(hint);
    // The call goes through the virtual TBClick, so a form handles its own buttons by overriding
    // that one method and passing the rest to the base.
    connect(a, &QAction::triggered, this, [this, a] { TBClick(a); });
    return a;
}

QAction* TDnDialog::AddTBHelp(const char* name, int helpCtx)
{
    // One help button is remembered per form; after a second call the earlier button no longer
    // opens anything in the base TBClick.
    FHelpBtn = AddTBButton(name, 16, QStringLiteral("Hilfe"));
    FHelpCtx = helpCtx;
    return FHelpBtn;
}

QSlider* TDnDialog::AddTBTransparenz()
{
    auto* t = new QSlider(Qt::Horizontal, TB);
    t->setObjectName(QStringLiteral("TrackBar"));
    t->setRange(0, 90);
    t->setSingleStep(2);
    t->setToolTip(QStringLiteral("Transparenz einstellen"));
    t->setMaximumWidth(90);
    TB->addWidget(t);
    // Position 50 gives 127.5, cut to 127, so the opacity is 128/255 or about 0.5. The end
    // position 90 gives 26/255, about 0.1, so the form stays visible.
    connect(t, &QSlider::valueChanged, this,
            [this](int v) { setWindowOpacity((255 - Trunc(v * 255.0 / 100)) / 255.0); });
    return t;
}

// Call it after the last button is added: hints and images go to the buttons that exist now.
// TGroesse::Fest works only when the form already has a layout.
void TDnDialog::StdFormCreate(TGroesse Groesse, TPlatz Platz)
{
    SetDlgStyle(this);
    SetTBHints(TB);
    if (ResDlg) ResDlg->setTBImageLst(TB);
    if (Groesse == TGroesse::Fest && layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    FPlatz = Platz;
}

bool TDnDialog::EingabenOk()
{
    // A result other than zero means that an entry field failed its check. The order matters:
    // nothing is stored from fields out of range, and PruefeEingaben runs last because it compares
    // values already stored. When it fails, the record copies have been written all the same.
    if (Controller->ValidateEntryFields()) return false;
    return Felder.SpeichernUndPruefen() && PruefeEingaben();
}

bool TDnDialog::FormKeyDown(QKeyEvent* e)
{
    // Escape together with a modifier is left to the controls. Going through TBClick gives a
    // form's override the same say as a click on the button.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        TBClick(TBExit);
        return true;
    }
    return false;
}

// The filter sits on the application, so events of other windows pass here too, and the type tests
// must come before the casts. Returning true keeps the key from the control. A key that a control
// ignores travels up through its parents and passes here again, so FormKeyDown can see one press
// several times.
bool TDnDialog::eventFilter(QObject* o, QEvent* e)
{
    // The form previews the keys of its controls (not those of another window, such as a message
    // box it opened).
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == this &&
        FormKeyDown(static_cast<QKeyEvent*>(e)))
        return true;
    return QDialog::eventFilter(o, e);
}

void TDnDialog::done(int r)
{
    // Returning without calling the base keeps the form open. QDialog::accept also arrives here
    // with the value of mrOk and is checked in the same way.
    if (r == mrOk && !EingabenOk()) return;
    QDialog::done(r);
}

void TDnDialog::TBClick(QAction* Sender)
{
    // Without this test a null Sender would match a button that was never created, such as
    // FHelpBtn in a form without help.
    if (!Sender) return;
    if (Sender == TBApply)
        done(mrOk);
    else if (Sender == TBExit)
        done(mrCancel);
    else if (Sender == FHelpBtn)
        ZeigeHilfe(FHelpCtx);
}

void TDnDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event also comes when a minimised window is restored. The filter is renewed each
    // time, while the part after FActivated runs once, so that a later show does not load over
    // what the user has typed.
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    if (FActivated) return;
    FActivated = true;
    if (FPlatz == TPlatz::Maus) PlaceDlg(this);
    // FormActivate comes after loading, so it finds the fields filled and may change them.
    Felder.Laden();
    FormActivate();
}

void TDnDialog::hideEvent(QHideEvent* e)
{
    // A hidden form previews no keys; the next showEvent installs the filter again.
    qApp->removeEventFilter(this);
    QDialog::hideEvent(e);
}

bool TDnDialog::event(QEvent* e)
{
    // Moved to a monitor of another resolution: the toolbar takes the images of that size.
    if (e->type() == QEvent::ScreenChangeInternal && ResDlg) {
        // The toolbar goes first, because this call measures the new monitor and selects the list
        // that the next line reads through myImageLst.
        ResDlg->setTBImageLst(TB);
        SetSpeedBtnImages(this, *ResDlg->myImageLst);
        update();
    }
    return QDialog::event(e);
}

QToolButton* BildKnopf(QWidget* parent, const char* name, const QString& hint, int bild)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // Without focus of its own, a click on the button leaves the keyboard in the entry field being
    // edited.
    b->setFocusPolicy(Qt::NoFocus);
    b->setProperty(cImageIndexProp, bild);
    return b;
}

void SetSpeedBtnImages(QWidget* form, const TPlImageList& list)
{
    for (QToolButton* b : form->findChildren<QToolButton*>()) {
        // Buttons directly on a toolbar belong to setTBImageLst.
        if (qobject_cast<QToolBar*>(b->parentWidget())) continue;
        bool ok = false;
        const int idx = b->property(cImageIndexProp).toInt(&ok);
        if (!ok) continue;
        b->setIcon(list.Icon(idx));
        b->setIconSize(QSize(list.Width(), list.Height()));
    }
}

// ---------------------------------------------------------------------------------------------

void SetDlgStyle(QWidget* form)
{
    if (!form) return;
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, Qt::white);
    form->setPalette(pal);
    form->setAutoFillBackground(true);

    QFont f;
    f.setFamilies({QStringLiteral("Segoe UI")});
    f.setPointSize(DlgFontSize);
    form->setFont(f);

    for (QObject* o : form->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Qt sets WA_SetFont on a widget that was given a font explicitly; the others have already
        // followed the form's font set above.
        if (!w || !w->testAttribute(Qt::WA_SetFont)) continue;
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QTextEdit*>(w) &&
            !qobject_cast<QPlainTextEdit*>(w))
            continue;
        // Starts from the widget's own font so that bold or italic survives the new size and
        // family.
        QFont cf = w->font();
        cf.setPointSize(DlgFontSize);
        cf.setFamilies({QStringLiteral("Segoe UI")});
        w->setFont(cf);
    }
}

void SetTBHints(QToolBar* tb)
{
    if (!tb) return;
    for (QAction* a : tb->actions()) {
        const std::string hint = TBHintOf(S(a->objectName()));
        // An empty hint means the name is not listed; a tool tip set by AddTBButton then stays.
        if (!hint.empty()) a->setToolTip(Q(hint));
    }
    for (QToolButton* b : tb->findChildren<QToolButton*>()) {
        const std::string hint = TBHintOf(S(b->objectName()));
        if (!hint.empty()) b->setToolTip(Q(hint));
    }
}

void PlaceDlg(QWidget* form)
{
    PlaceForm(form);
}

void KeepOnPrimaryMonitor(QWidget* form)
{
    if (!form) return;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    // The frame's corner counts, not the whole window: on a primary monitor of 1920x1080 at (0,
    // 0), a corner at (1920, 50) is already outside, one at (1919, 50) is not.
    if (!primary->geometry().contains(form->frameGeometry().topLeft())) form->move(100, 100);
}

std::string MonitorSizeStr(const QRect& rect)
{
    int w = 0, h = 0;
    MonitorSizeOfRect(rect, w, h);
    return std::to_string(w) + "x" + std::to_string(h);
}

TPlStringGrid* NeueListe(QWidget* parent, std::initializer_list<int> Breiten, int Zeilen)
{
    auto* g = new TPlStringGrid(parent);
    g->setObjectName(QStringLiteral("StrGrid"));
    // The widths also fix the number of columns: {80, 120, 60} makes three.
    g->SetColCount(static_cast<int>(Breiten.size()));
    g->SetRowCount(Zeilen);
    g->SetFixedRows(1);
    g->SetFixedCols(0);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setWordWrap(false);
    int i = 0;
    for (int b : Breiten)
        g->setColumnWidth(i++, b);
    g->OnDrawCell = [](TPlStringGrid& grid, TPlCanvas& c, int col, int row, const TPlRect& r,
                       TGridDrawState st) { DrawGridCell(grid, c, col, row, r, st); };
    return g;
}

void GridMoveRow(TPlStringGrid* grid, int fromIndex, int toIndex)
{
    if (grid) grid->MoveRow(fromIndex, toIndex);
}

// Keeps its state between calls, so one object serves one grid. A press notes the row and the
// point but is passed on, so the grid still selects; movement turns it into a drag, and the
// release ends it.
bool TZeilenZiehen::Ereignis(QTableWidget* Grid, QEvent* e, const std::function<void(int, int)>& Ablegen)
{
    // Only mouse events are read as such (the viewport also gets paint, resize and other events).
    const auto* m = dynamic_cast<QMouseEvent*>(e);
    if (Grid == nullptr || m == nullptr) return false;
    const QPoint P = m->position().toPoint();
    auto zelle = [Grid, P](int& row) {
        // rowAt and columnAt answer -1 beyond the last row or column, so empty space counts as no
        // cell.
        row = Grid->rowAt(P.y());
        return row >= 0 && Grid->columnAt(P.x()) >= 0;
    };
    int row = -1;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        FQuelle = zelle(row) ? row : -1;
        FStart = P;
        FZieht = false;
        return false;
    case QEvent::MouseMove:
        // FQuelle is -1 after a press on empty space and 0 on the header row; neither can be
        // dragged. The distance adds both directions: 2 pixels right and 2 down make 4 and start a
        // drag, 3 to the right do not.
        if (!(m->buttons() & Qt::LeftButton) || FQuelle <= 0 || (P - FStart).manhattanLength() < 4)
            return false;
        FZieht = true;
        return true;
    case QEvent::MouseButtonRelease:
        if (!FZieht) return false;
        FZieht = false;
        // A release outside the cells drops nothing but is still consumed. The target may be the
        // header row 0 or the source row itself, so Ablegen has to deal with both.
        if (zelle(row)) Ablegen(FQuelle, row);
        return true;
    default:
        return false;
    }
}

void SimulateRightClick()
{
    const QPoint gp = QCursor::pos();
    QWidget* w = QApplication::widgetAt(gp);
    if (!w) return;
    const QPoint lp = w->mapFromGlobal(gp);
    QMouseEvent press(QEvent::MouseButtonPress, lp, gp, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, lp, gp, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    // Qt derives the context menu event from real mouse input, not from events sent by code, so it
    // is sent separately.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, lp, gp);
    QApplication::sendEvent(w, &menu);
}

// ---------------------------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------------------------

namespace {

int ShowMsg(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, int helpCtx,
            std::optional<QPoint> pos = std::nullopt)
{
    TMsgRequest r;
    r.Type = type;
    r.Text = text;
    // A help context adds the Help button to those asked for: mbYesNo with context 145 shows Yes,
    // No and Help.
    r.Buttons = buttons | (helpCtx != -1 ? mbHelp : 0u);
    r.HelpCtx = helpCtx;
    if (pos) {
        QPoint p = *pos;
        // Works on a copy, which MsgPos turns from the wanted point into the corner of the box.
        MsgPos(p);
        r.Pos = p;
    }
    return DialogRunner().MessageBox(r);
}

TPlRect ToPlRect(const QRect& r)
{
    // QRect::right() is left + width - 1, while this edge is exclusive: left 0 and width 1920 give
    // 1920, not 1919.
    return TPlRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

TMsgDlgButtons MsgButtons(int helpCtx)
{
    return helpCtx != -1 ? (mbOK | mbHelp) : mbOK;
}

int InfoMsg(const QString& text, int helpCtx)
{
    return ShowMsg(mtInformation, text, mbOK, helpCtx);
}

int ErrorMsg(const QString& text, int helpCtx)
{
    return ShowMsg(mtError, text, mbOK, helpCtx);
}

int YesNoMsg(const QString& text, int helpCtx)
{
    return ShowMsg(mtConfirmation, text, mbYesNo, helpCtx);
}

int AskMsg(const QString& text, TMsgDlgButtons buttons, int helpCtx)
{
    // Help depends on helpCtx alone, so the caller's bit is removed first. If mbHelp was all that
    // was asked for, nothing remains and the box shows Yes and No.
    buttons &= ~static_cast<TMsgDlgButtons>(mbHelp);
    return ShowMsg(mtConfirmation, text, buttons ? buttons : mbYesNo, helpCtx);
}

int InfoMsgAt(const QString& text, QPoint point, int helpCtx)
{
    return ShowMsg(mtInformation, text, mbOK, helpCtx, point);
}

int ErrorMsgAt(const QString& text, QPoint point, int helpCtx)
{
    return ShowMsg(mtError, text, mbOK, helpCtx, point);
}

int YesNoMsgAt(const QString& text, QPoint point, int helpCtx)
{
    return ShowMsg(mtConfirmation, text, mbYesNo, helpCtx, point);
}

void MsgPos(QPoint& point)
{
    QWidget* active = QApplication::activeWindow();
    QScreen* primary = QGuiApplication::primaryScreen();
    // Without an active window or a primary screen the point stays as it was given.
    if (!active || !primary) return;
    const QRect screenWork = primary->availableGeometry();
    const TPlPoint p = MsgPosCalc(TPlPoint{point.x(), point.y()}, true, screenWork.width(),
                                  screenWork.height(), ToPlRect(MonitorWorkArea(active)));
    point = QPoint(p.X, p.Y);
}

// ---------------------------------------------------------------------------------------------
// Texts and labels
// ---------------------------------------------------------------------------------------------

void ShowPrjStatus(TPlStatusBar* bar, int what, int gwT, int brT, bool mitNN, bool mitEE,
                   const std::string& fileName)
{
    if (!bar) return;
    // Panel 4 is not among the panels written here, so its text stays whatever what is.
    for (int panel : {0, 1, 2, 3, 5})
        if (PrjStatusWrites(what, panel))
            bar->SetPanelText(panel, Q(PrjStatusText(panel, gwT, brT, mitNN, mitEE, fileName)));
}

QLineEdit* OhneStrichFeld(QWidget* parent, const char* name)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    QObject::connect(f, &QLineEdit::textChanged, f, [f](const QString& t) {
        if (!t.contains(QLatin1Char('|'))) return;
        // Counted before setText, which moves the cursor to the end. With "a|b|c" and the cursor
        // at 4, two separators lie to its left, so it goes to 2, behind "ab".
        const int pos =
            f->cursorPosition() - static_cast<int>(t.left(f->cursorPosition()).count(QLatin1Char('|')));
        QString s = t;
        s.remove(QLatin1Char('|'));
        // This raises textChanged once more; the nested call finds no separator and returns at
        // once.
        f->setText(s);
        f->setCursorPosition(pos);
    });
    return f;
}

void SetQLabel(QLabel* label, bool plus)
{
    if (label) label->setText(plus ? QStringLiteral("Q\u207A") : QStringLiteral("Q"));
}

void ShowFontOnLabel(QLabel* label, const QString& text, const std::string& fontName, int style, int size,
                     TColor color)
{
    if (!label) return;
    QFont f = label->font();
    f.setFamilies({Q(fontName)});
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    // Qt accepts only point sizes above 0, so a size that rounds to 0 is shown as 1.
    f.setPointSize(std::max(1, static_cast<int>(Round(size * FontFaktor))));
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(pal);
    label->setText(text + QStringLiteral(": ") + Q(fontName));
}

void LabelFontToFont(const QLabel* label, TPlFont& font)
{
    // A null label leaves font untouched; otherwise just the four members below are replaced.
    if (!label) return;
    const TPlFont f = FromQFont(label->font(), FromQColor(label->palette().color(QPalette::WindowText)));
    font.Name = f.Name;
    font.Style = f.Style;
    font.Size = f.Size;
    font.Color = f.Color;
}

void GetLabelFont(const QLabel* label, std::string& name, int& style, int& size, TColor& color)
{
    // With a null label the results are the values of a new TPlFont, so the caller's own values
    // are overwritten in either case.
    TPlFont f;
    LabelFontToFont(label, f);
    name = f.Name;
    style = f.Style;
    size = f.Size;
    color = f.Color;
}

void DrawGridCell(TPlStringGrid& grid, TPlCanvas& canvas, int aCol, int aRow, const TPlRect& rect,
                  TGridDrawState state)
{
    DrawGridCellOn(canvas, S(grid.Cell(aCol, aRow)), aRow, rect, state);
}

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

void SaveBitmapAs(const TPlBitmap& bmp, TPlFileDialog& saveDialog, const QString& initialDir,
                  const QString& fileName)
{
    saveDialog.InitialDir = initialDir;
    saveDialog.Filter = QStringLiteral("JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp");
    saveDialog.FileName = fileName;
    if (!saveDialog.Execute()) return;

    const int kind = saveDialog.FilterIndex;
    // The filter index counts from 1 in the order of the filter text: 1 is JPEG, 2 is Bitmap. Any
    // other value saves nothing.
    if (kind != 1 && kind != 2) return;
    const std::string chosen = S(saveDialog.FileName);
    // The chosen kind wins over a typed extension: "plan.bmp" with JPEG selected is saved as
    // "plan.jpg".
    const std::string target = ChangeExt(chosen, kind == 1 ? "jpg" : "bmp");

    // The dialog asked about the name as typed; a different file that the kind's extension
    // would replace is asked about as well.
    if (target != chosen && (saveDialog.Options & ofOverwritePrompt) && FileOk(target)) {
        TMsgRequest m;
        m.Caption = QStringLiteral("Speichern unter bestätigen");
        m.Type = mtWarning;
        m.Buttons = mbYesNo;
        m.Text = Q(FileNameOf(target)) +
                 QStringLiteral(" ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?");
        // Any answer but Yes, closing the box included, ends without saving.
        if (DialogRunner().MessageBox(m) != mrYes) return;
    }
    if (kind == 1)
        SaveAsJpg(bmp, target, 100);
    else
        SaveAsBmp(bmp, target);
}
