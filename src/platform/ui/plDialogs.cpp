/*
 * Sends the program's modal questions (messages, file, colour, font, folder and print choices,
 * whole forms, help) through one replaceable runner. The Qt runner shows real dialogs; the
 * scripted one records each request and answers it from a queue. The dialog objects and ExecModal
 * fetch the runner at each call, so one installed by SetDialogRunner or a TDialogRunnerGuard takes
 * effect with the next question. The checks on a chosen file sit above the runner, in
 * TPlFileDialog::Execute, and so hold for both. The current runner and the help file name are
 * shared by the whole program.
 */
#include "plDialogs.h"

#include "plQtCanvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

// QDialog::Rejected is 0, so a dialog dismissed without a button code counts as cancelled; other
// codes pass unchanged.
int ModalResultOf(int dialogCode)
{
    return dialogCode == QDialog::Rejected ? mrCancel : dialogCode;
}

// ---------------------------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------------------------

namespace {

// Sets both the order of the buttons from left to right and the default one, which is the first
// present that isn't mbHelp. A button kind that isn't listed here would not be shown.
const TMsgDlgBtn cButtonOrder[] = {mbYes,    mbNo,  mbOK,      mbCancel,   mbAbort, mbRetry,
                                   mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp,  mbClose};

} // namespace

QString MsgDlgCaption(TMsgDlgType t)
{
    switch (t) {
    case mtWarning:
        return QStringLiteral("Warnung");
    case mtError:
        return QStringLiteral("Fehler");
    case mtInformation:
        return QStringLiteral("Information");
    case mtConfirmation:
        return QStringLiteral("Bestätigen");
    default:
        return QApplication::applicationName();
    }
}

QString MsgDlgButtonText(TMsgDlgBtn b)
{
    switch (b) {
    case mbYes:
        return QStringLiteral("&Ja");
    case mbNo:
        return QStringLiteral("&Nein");
    case mbOK:
        return QStringLiteral("OK");
    case mbCancel:
        return QStringLiteral("Abbrechen");
    case mbAbort:
        return QStringLiteral("&Abbrechen");
    case mbRetry:
        return QStringLiteral("&Wiederholen");
    case mbIgnore:
        return QStringLiteral("&Ignorieren");
    case mbAll:
        return QStringLiteral("&Alle");
    case mbNoToAll:
        return QStringLiteral("A&lle Nein");
    case mbYesToAll:
        return QStringLiteral("Alle &Ja");
    case mbHelp:
        return QStringLiteral("&Hilfe");
    case mbClose:
        return QStringLiteral("&Schließen");
    }
    return {};
}

// Help has no result of its own, as its button leaves the box open.
int MsgDlgButtonResult(TMsgDlgBtn b)
{
    switch (b) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    case mbNoToAll:
        return mrNoToAll;
    case mbYesToAll:
        return mrYesToAll;
    case mbClose:
        return mrClose;
    case mbHelp:
        return mrNone;
    }
    return mrNone;
}

// Cancel goes before No: Yes, No and Cancel together give mrCancel, Yes and No give mrNo, and a
// set with neither gives mrOk. The scripted runner uses it too when it has no answer queued.
int MsgDlgEscapeResult(TMsgDlgButtons buttons)
{
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    return mrOk;
}

TMsgDlg::TMsgDlg(const TMsgRequest& r, QWidget* parent) : QDialog(parent), FReq(r)
{
    setWindowTitle(r.Caption.isEmpty() ? MsgDlgCaption(r.Type) : r.Caption);
    setObjectName(QStringLiteral("MsgDlg"));

    // SP_CustomBase stands for "no icon": types without a case below get a box with the text
    // alone.
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    switch (r.Type) {
    case mtWarning:
        icon = QStyle::SP_MessageBoxWarning;
        break;
    case mtError:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    case mtInformation:
        icon = QStyle::SP_MessageBoxInformation;
        break;
    case mtConfirmation:
        icon = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        break;
    }

    auto* top = new QHBoxLayout;
    if (icon != QStyle::SP_CustomBase) {
        auto* iconLab = new QLabel(this);
        iconLab->setObjectName(QStringLiteral("Image"));
        iconLab->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
        iconLab->setAlignment(Qt::AlignTop);
        top->addWidget(iconLab);
        top->addSpacing(10);
    }
    auto* text = new QLabel(r.Text, this);
    text->setObjectName(QStringLiteral("Message"));
    // Plain text keeps characters such as "<" in a file name from being read as markup. With
    // wrapping off, lines break only at the newlines in the text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(false);
    top->addWidget(text, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // A request without buttons gets OK alone. reject() and the scripted runner repeat this
    // fallback, so the three must stay in step.
    TMsgDlgButtons buttons = r.Buttons ? r.Buttons : mbOK;
    bool defaultSet = false;
    for (TMsgDlgBtn b : cButtonOrder) {
        if (!(buttons & b)) continue;
        auto* btn = new QPushButton(MsgDlgButtonText(b), this);
        btn->setMinimumWidth(80);
        FButtons.emplace_back(b, btn);
        row->addWidget(btn);
        if (b == mbHelp) {
            // Help doesn't call done(), so the box stays open for the real answer. Without
            // autoDefault the button doesn't become the one Enter presses when it gets the focus.
            connect(btn, &QPushButton::clicked, this, [this] { ZeigeHilfe(FReq.HelpCtx); });
            btn->setAutoDefault(false);
        }
        else {
            const int res = MsgDlgButtonResult(b);
            // The button's result becomes the dialog's result code, which exec() returns. The
            // first such button takes default and focus, so for Yes, No and Help the Enter key
            // means Yes.
            connect(btn, &QPushButton::clicked, this, [this, res] { done(res); });
            if (!defaultSet) {
                btn->setDefault(true);
                btn->setFocus();
                defaultSet = true;
            }
        }
    }

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(16, 16, 16, 12);
    lay->setSpacing(16);
    lay->addLayout(top);
    lay->addLayout(row);
    setSizeGripEnabled(false);
    // Ties the window to the size its contents ask for, so the user can't resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (r.Pos) move(*r.Pos);
}

QAbstractButton* TMsgDlg::Button(TMsgDlgBtn b) const
{
    for (const auto& [kind, btn] : FButtons)
        if (kind == b) return btn;
    return nullptr;
}

// Qt calls this for Escape and for the window's close button. It ends the box with a result that
// fits its buttons instead of the plain 0 of QDialog.
void TMsgDlg::reject()
{
    done(MsgDlgEscapeResult(FReq.Buttons ? FReq.Buttons : mbOK));
}

void TMsgDlg::keyPressEvent(QKeyEvent* e)
{
    // A help context of -1 means no topic; F1 is then left to QDialog like the other keys.
    if (e->key() == Qt::Key_F1 && FReq.HelpCtx != -1) {
        ZeigeHilfe(FReq.HelpCtx);
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Runners
// ---------------------------------------------------------------------------------------------

namespace {

TQtDialogRunner gQtRunner;
// Never null, since SetDialogRunner puts the Qt runner in place of nullptr.
TDialogRunner* gRunner = &gQtRunner;
QString gHelpFile;

// The window the user is working in, so that the dialog opens above it; nullptr when no window of
// the program is active, which gives a dialog without a parent.
QWidget* DialogParent()
{
    return QApplication::activeWindow();
}

QString StripAmp(QString s)
{
    return s.remove(QLatin1Char('&'));
}

} // namespace

TDialogRunner& DialogRunner()
{
    return *gRunner;
}

// The runner isn't owned: the caller must keep it alive until another is set. nullptr brings the
// Qt runner back.
void SetDialogRunner(TDialogRunner* r)
{
    gRunner = r ? r : &gQtRunner;
}

int ExecModal(QDialog& form)
{
    return DialogRunner().ExecForm(form);
}

void SetHelpFile(const QString& fileName)
{
    gHelpFile = fileName;
}

QString HelpFile()
{
    return gHelpFile;
}

namespace {

// Reported through the current runner, so a scripted run finds the message in Messages instead of
// a box on the screen.
void HilfedateiFehlt()
{
    TMsgRequest m;
    m.Type = mtError;
    m.Text = QStringLiteral("Hilfedatei %1 nicht gefunden.").arg(gHelpFile);
    DialogRunner().MessageBox(m);
}

} // namespace

// A help file that is named but absent is reported here, before any runner is asked. With no name
// set the request still reaches the runner, so a scripted one can record it.
void ZeigeHilfe(int helpCtx)
{
    if (!gHelpFile.isEmpty() && !QFileInfo::exists(gHelpFile))
        HilfedateiFehlt();
    else
        DialogRunner().ShowHelp(helpCtx);
}

// FOld is initialised before the body installs r and so holds the previous runner. Guards may be
// nested if they end in reverse order, and r must outlive its guard.
TDialogRunnerGuard::TDialogRunnerGuard(TDialogRunner& r) : FOld(&DialogRunner())
{
    SetDialogRunner(&r);
}

TDialogRunnerGuard::~TDialogRunnerGuard()
{
    SetDialogRunner(FOld);
}

// Turns "description|pattern" pairs into Qt's form: "Alle|*.*" becomes "Alle (*.*)", while "Text
// (*.txt)|*.txt" stays "Text (*.txt)" because the description already ends in its pattern. A last
// part without a partner is dropped, so an empty filter gives an empty list.
QStringList QtNameFilters(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed();
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the last parentheses of an entry.
        if (desc.endsWith(QLatin1Char(')')) && desc.contains(QLatin1Char('(')) &&
            desc.mid(desc.lastIndexOf(QLatin1Char('(')) + 1).chopped(1).simplified() == pattern.simplified())
            out << desc;
        else
            out << desc + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return out;
}

// Clicks the first enabled button below root whose text matches, with "&" ignored on both sides:
// "Ja" finds "&Ja". False means that nothing was clicked.
bool ClickButton(QWidget* root, const QString& text)
{
    if (!root) return false;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (b->isEnabled() && StripAmp(b->text()) == StripAmp(text)) {
            b->click();
            return true;
        }
    }
    return false;
}

int TQtDialogRunner::MessageBox(const TMsgRequest& r)
{
    TMsgDlg dlg(r, DialogParent());
    return ModalResultOf(dlg.exec());
}

bool TQtDialogRunner::FileDialog(TFileRequest& r)
{
    QFileDialog dlg(DialogParent(), r.Title, r.InitialDir);
    dlg.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true); // asked by TPlFileDialog in German
    // Without a desktop (offscreen) only Qt's own dialog can be shown and driven.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = QtNameFilters(r.Filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex counts from 1 and the list from 0, hence the shift here and its reverse
        // after the dialog. An index out of range leaves the choice to Qt.
        if (r.FilterIndex >= 1 && r.FilterIndex <= filters.size())
            dlg.selectNameFilter(filters[r.FilterIndex - 1]);
    }
    if (!r.FileName.isEmpty()) dlg.selectFile(r.FileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    r.FileName = dlg.selectedFiles().first();
    // The position in the list gives the index back: the second filter is stored as 2. If the
    // selected filter isn't in the list, the request keeps its old index.
    const int idx = filters.indexOf(dlg.selectedNameFilter());
    if (idx >= 0) r.FilterIndex = idx + 1;
    return true;
}

bool TQtDialogRunner::ColorDialog(TColor& color)
{
    QColor c = QColorDialog::getColor(ToQColor(color), DialogParent(), QStringLiteral("Farbe"));
    // Cancelling yields an invalid colour; the caller's colour is then left alone.
    if (!c.isValid()) return false;
    color = FromQColor(c);
    return true;
}

bool TQtDialogRunner::FontDialog(TPlFont& font)
{
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, ToQFont(font), DialogParent(), QStringLiteral("Schriftart"));
    if (!ok) return false;
    // Qt's dialog chooses neither colour nor orientation, so both are carried over from the font
    // passed in.
    TPlFont chosen = FromQFont(f, font.Color);
    chosen.Orientation = font.Orientation;
    font = chosen;
    return true;
}

bool TQtDialogRunner::FolderDialog(const QString& caption, QString& folder)
{
    QString dir =
        QFileDialog::getExistingDirectory(DialogParent(), caption, folder, QFileDialog::ShowDirsOnly);
    if (dir.isEmpty()) return false;
    folder = QDir::toNativeSeparators(dir);
    return true;
}

int TQtDialogRunner::ExecForm(QDialog& form)
{
    return ModalResultOf(form.exec());
}

void TQtDialogRunner::ShowHelp(int helpCtx)
{
    // The desktop has no viewer that jumps to a numbered topic: the help opens at its start.
    (void)helpCtx;
    // Checked again because a runner can be called directly and because ZeigeHilfe lets an empty
    // name through.
    if (!gHelpFile.isEmpty() && QFileInfo::exists(gHelpFile))
        QDesktopServices::openUrl(QUrl::fromLocalFile(gHelpFile));
    else
        HilfedateiFehlt();
}

// ---------------------------------------------------------------------------------------------

int TScriptedDialogRunner::MessageBox(const TMsgRequest& r)
{
    // Recorded before the answer is looked up, so a box nobody expected is listed as well. With no
    // answer queued it is treated as if Escape had been pressed, and the run goes on.
    Messages.push_back(r);
    if (MsgAnswers.empty()) return MsgDlgEscapeResult(r.Buttons ? r.Buttons : mbOK);
    int a = MsgAnswers.front();
    MsgAnswers.pop_front();
    return a;
}

bool TScriptedDialogRunner::FileDialog(TFileRequest& r)
{
    FileRequests.push_back(r);
    if (FileAnswers.empty()) return false;
    // An empty optional in the queue plays a user who cancels, just as an empty queue does; the
    // request is then unchanged. A filter index of 0 or less in the answer keeps the one
    // requested.
    std::optional<TFileAnswer> a = FileAnswers.front();
    FileAnswers.pop_front();
    if (!a) return false;
    r.FileName = a->FileName;
    if (a->FilterIndex > 0) r.FilterIndex = a->FilterIndex;
    return true;
}

bool TScriptedDialogRunner::ColorDialog(TColor& color)
{
    ColorRequests.push_back(color);
    if (ColorAnswers.empty()) return false;
    std::optional<TColor> a = ColorAnswers.front();
    ColorAnswers.pop_front();
    if (!a) return false;
    color = *a;
    return true;
}

bool TScriptedDialogRunner::FontDialog(TPlFont& font)
{
    FontRequests.push_back(font);
    if (FontAnswers.empty()) return false;
    std::optional<TPlFont> a = FontAnswers.front();
    FontAnswers.pop_front();
    if (!a) return false;
    // The colour stays the caller's, as with the Qt runner; everything else, the orientation
    // included, comes from the answer.
    TColor keep = font.Color;
    font = *a;
    font.Color = keep;
    return true;
}

bool TScriptedDialogRunner::FolderDialog(const QString& caption, QString& folder)
{
    FolderCaptions.push_back(caption);
    if (FolderAnswers.empty()) return false;
    std::optional<QString> a = FolderAnswers.front();
    FolderAnswers.pop_front();
    if (!a) return false;
    folder = *a;
    return true;
}

// Shows the form without an event loop of its own and lets the queued action drive it. The action
// returns either a result code or cFormResult, which means that the form's own result counts. With
// no action queued the form isn't shown and counts as cancelled.
int TScriptedDialogRunner::ExecForm(QDialog& form)
{
    Forms.push_back(form.windowTitle());
    if (FormActions.empty()) return mrCancel;
    // Taken off the queue before it runs, so that an action which opens a further form gets the
    // next entry and not itself again.
    std::function<int(QDialog&)> action = std::move(FormActions.front());
    FormActions.pop_front();
    // Clears the result of an earlier run; a form that is hidden without setting one then reads as
    // mrCancel.
    form.setResult(0);
    form.show();
    int r = action(form);
    // A code returned while the form is still open goes through done(). If the action has already
    // closed the form, the code is returned as it is.
    if (r != cFormResult && form.isVisible()) {
        // The answer closes the form as its own button would, so that the form's rules of closing
        // (storing and checking its input) run; a form that refuses to close is cancelled.
        form.done(r);
        // From here the form's own result is read, since its closing rules may have refused or
        // changed the code.
        r = cFormResult;
    }
    if (r == cFormResult) {
        // Still visible means that the form was not closed by the action or by done().
        if (form.isVisible()) form.reject();
        r = ModalResultOf(form.result());
    }
    form.hide();
    return r;
}

void TScriptedDialogRunner::ShowHelp(int helpCtx)
{
    HelpRequests.push_back(helpCtx);
}

// The action gets the printer itself and can set it up before it returns whether to print; an
// empty queue cancels.
bool TScriptedDialogRunner::PrintDialog(QPrinter& printer)
{
    ++PrintRequests;
    if (PrintActions.empty()) return false;
    std::function<bool(QPrinter&)> action = std::move(PrintActions.front());
    PrintActions.pop_front();
    return action(printer);
}

// The base answer is that of a user who cancels.
bool TDialogRunner::PrintDialog(QPrinter&)
{
    return false;
}

bool TQtDialogRunner::PrintDialog(QPrinter& printer)
{
    QPrintDialog dlg(&printer, QApplication::activeWindow());
    dlg.setWindowTitle(QStringLiteral("Drucken"));
    return dlg.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------------------------
// Dialog objects
// ---------------------------------------------------------------------------------------------

bool TPlFileDialog::Execute()
{
    // Asks again until the choice passes the checks or the user cancels. The fields are written
    // only at the end, so each new round starts from the original name and filter, and a cancel
    // leaves them as they were.
    for (;;) {
        TFileRequest r;
        r.Save = Save;
        r.Title = Title;
        r.InitialDir = InitialDir;
        r.FileName = FileName;
        r.Filter = Filter;
        r.FilterIndex = FilterIndex;
        if (!DialogRunner().FileDialog(r)) return false;

        QString name = r.FileName;
        // Done before the checks so that they see the final name. With DefaultExt "txt", "messung"
        // becomes "messung.txt"; "messung.dat" stays, and so does "v1.2", whose suffix is "2".
        if (!DefaultExt.isEmpty() && !name.isEmpty() && QFileInfo(name).suffix().isEmpty())
            name += QLatin1Char('.') + DefaultExt;
        const QFileInfo fi(name);

        if ((Options & ofPathMustExist) && !fi.absoluteDir().exists()) {
            TMsgRequest m;
            m.Type = mtWarning;
            m.Text = fi.absolutePath() + QStringLiteral("\nDer Pfad existiert nicht.");
            DialogRunner().MessageBox(m);
            continue;
        }
        // isFile() is also false for a folder, so choosing one is refused like a missing file.
        if ((Options & ofFileMustExist) && !fi.isFile()) {
            TMsgRequest m;
            m.Type = mtWarning;
            m.Text = name + QStringLiteral("\nDatei nicht gefunden.");
            DialogRunner().MessageBox(m);
            continue;
        }
        if (Save && (Options & ofOverwritePrompt) && fi.exists()) {
            TMsgRequest m;
            m.Caption = QStringLiteral("Speichern unter bestätigen");
            m.Type = mtWarning;
            m.Buttons = mbYesNo;
            m.Text =
                fi.fileName() + QStringLiteral(" ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?");
            // Anything but Yes, Escape included, leads back to the file dialog. A scripted run
            // with no answers left gets mrNo here and then a cancelled file dialog, so the loop
            // ends.
            if (DialogRunner().MessageBox(m) != mrYes) continue;
        }
        FileName = name;
        FilterIndex = r.FilterIndex;
        return true;
    }
}

bool TPlColorDialog::Execute()
{
    // Color is passed by reference, and both runners change it only when the choice is accepted.
    return DialogRunner().ColorDialog(Color);
}

bool TPlFontDialog::Execute()
{
    return DialogRunner().FontDialog(Font);
}
