/*
 * Checks the dialog layer from two sides. The real Qt boxes are operated from inside their modal
 * loop by a callback passed to OnModal, which has to be set up before the blocking call. The
 * scripted runner shows no box, takes its answers from queues and records the requests it gets. A
 * TDialogRunnerGuard makes a runner the one DialogRunner() returns for the rest of the test, so
 * the runner is declared before its guard and outlives it.
 */
#include "plDialogs.h"

#include "plUiTestHelp.h"
#include "tsBild.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class PlDialogs : public ::testing::Test {
  protected:
    // Qt needs an application object before the first widget is built, so it is made before the
    // tests of this suite run.
    static void SetUpTestSuite() { EnsureQtApp(); }
};

// The real boxes, with help requests kept instead of opening a viewer.
class THelpRecorder : public TQtDialogRunner {
  public:
    // Contexts in the order of the requests, repeats included, so that a test can count the calls
    // as well as check their values.
    std::vector<int> Help;
    void ShowHelp(int ctx) override { Help.push_back(ctx); }
};

// Returns void because ASSERT_TRUE needs it; a failed open leaves only this helper, not the
// calling test. The destructor of QFile closes the file, so the byte is on disk on return.
void WriteFile(const QString& fn)
{
    QFile f(fn);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST_F(PlDialogs, RealMessageBoxesReturnTheModalResults)
{
    struct Case {
        const char* what;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        const char* action; // button text, "Esc" or "Close"
        QStringList shown;
        int result;
    };
    // Escape and the close box give the mildest answer the buttons allow: mrOk with OK alone, mrNo
    // with Yes/No, mrCancel as soon as there is a Cancel button.
    const Case cases[] = {
        {"OK", mtInformation, mbOK, "OK", {"OK"}, mrOk},
        {"OK by Escape", mtError, mbOK, "Esc", {"OK"}, mrOk},
        {"Yes", mtConfirmation, mbYesNo, "&Ja", {"&Ja", "&Nein"}, mrYes},
        {"No", mtConfirmation, mbYesNo, "&Nein", {"&Ja", "&Nein"}, mrNo},
        {"Yes/No by Escape", mtConfirmation, mbYesNo, "Esc", {"&Ja", "&Nein"}, mrNo},
        {"Cancel", mtConfirmation, mbYesNoCancel, "Abbrechen", {"&Ja", "&Nein", "Abbrechen"}, mrCancel},
        {"Yes/No/Cancel by Escape", mtWarning, mbYesNoCancel, "Esc", {"&Ja", "&Nein", "Abbrechen"}, mrCancel},
        {"close box", mtConfirmation, mbYesNoCancel, "Close", {"&Ja", "&Nein", "Abbrechen"}, mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TMsgRequest r;
        r.Type = c.type;
        r.Buttons = c.buttons;
        r.Text = QStringLiteral("Projekt wurde geändert! Soll gespeichert werden?");
        QStringList shown;
        QString title, text;
        // Set up before MessageBox, which blocks until the box closes. The callback copies texts
        // and title into locals, as the checks run after the box has ended.
        OnModal([&](QWidget* w) {
            shown = ButtonTexts(w);
            title = w->windowTitle();
            // Without such a label the text stays empty and the comparison below fails, instead of
            // a null pointer being followed.
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Message"))) text = l->text();
            const QString a = QString::fromUtf8(c.action);
            if (a == QLatin1String("Esc"))
                KeyClick(w, Qt::Key_Escape);
            else if (a == QLatin1String("Close"))
                w->close();
            else
                ClickButton(w, a);
        });
        EXPECT_EQ(DialogRunner().MessageBox(r), c.result);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(title, MsgDlgCaption(c.type));
        EXPECT_EQ(text, r.Text);
    }
    // The loop compares titles only with MsgDlgCaption itself; the wording is pinned here.
    EXPECT_EQ(MsgDlgCaption(mtConfirmation), QStringLiteral("Bestätigen"));
    EXPECT_EQ(MsgDlgCaption(mtError), QStringLiteral("Fehler"));
    EXPECT_EQ(MsgDlgCaption(mtWarning), QStringLiteral("Warnung"));
    EXPECT_EQ(MsgDlgCaption(mtInformation), QStringLiteral("Information"));
}

TEST_F(PlDialogs, HelpButtonOpensHelpAndKeepsTheBoxOpen)
{
    THelpRecorder rec;
    TDialogRunnerGuard guard(rec);
    TMsgRequest r;
    r.Type = mtConfirmation;
    r.Buttons = mbYesNo | mbHelp;
    r.HelpCtx = 1014;
    r.Pos = QPoint(40, 50);
    QStringList shown;
    bool stillOpen = false;
    QPoint pos;
    OnModal([&](QWidget* w) {
        shown = ButtonTexts(w);
        pos = w->pos();
        // The caption is given without the mnemonic ampersand that the button text carries, while
        // the table above passes it along; ClickButton has to accept both.
        ClickButton(w, QStringLiteral("Hilfe"));
        KeyClick(w, Qt::Key_F1);
        // Read after both help requests and before "Nein" ends the box, otherwise it would say
        // nothing about help keeping it open.
        stillOpen = w->isVisible();
        ClickButton(w, QStringLiteral("Nein"));
    });
    EXPECT_EQ(DialogRunner().MessageBox(r), mrNo);
    EXPECT_EQ(shown, (QStringList{"&Ja", "&Nein", "&Hilfe"}));
    EXPECT_TRUE(stillOpen);
    // One entry from the button and one from F1, both with the HelpCtx of the request.
    EXPECT_EQ(rec.Help, (std::vector<int>{1014, 1014}));
    EXPECT_EQ(pos, QPoint(40, 50));
}

// A help file that is set but missing: "Hilfe" and F1 in a box say so, and open nothing.
TEST_F(PlDialogs, MissingHelpFileIsReportedOnEveryHelpPath)
{
    // Keeps only error boxes and passes other types on to the real dialog. The error arises while
    // the confirmation is still open, so a real error box would start a second modal loop inside
    // the callback.
    class TFehlerRecorder : public THelpRecorder {
      public:
        QStringList Fehler;
        int MessageBox(const TMsgRequest& r) override
        {
            if (r.Type != mtError) return TQtDialogRunner::MessageBox(r);
            Fehler << r.Text;
            return mrOk;
        }
    } rec;
    TDialogRunnerGuard guard(rec);
    // The help file outlives the test as a global setting, so the old value is put back before the
    // checks.
    const QString alt = HelpFile();
    SetHelpFile(QStringLiteral("/nirgends/Dnv.chm"));
    TMsgRequest r;
    r.Type = mtConfirmation;
    r.Buttons = mbYesNo | mbHelp;
    r.HelpCtx = 1014;
    OnModal([&](QWidget* w) {
        ClickButton(w, QStringLiteral("Hilfe"));
        KeyClick(w, Qt::Key_F1);
        ClickButton(w, QStringLiteral("Nein"));
    });
    EXPECT_EQ(DialogRunner().MessageBox(r), mrNo);
    ZeigeHilfe(7);
    SetHelpFile(alt);
    // Three reports: the button, F1 and the direct call of ZeigeHilfe. The empty Help list below
    // shows that no request got as far as ShowHelp.
    EXPECT_EQ(rec.Fehler, QStringList(3, QStringLiteral("Hilfedatei /nirgends/Dnv.chm nicht gefunden.")));
    EXPECT_TRUE(rec.Help.empty());
}

TEST_F(PlDialogs, ScriptedRunnerAnswersAndRecords)
{
    TScriptedDialogRunner s;
    TDialogRunnerGuard guard(s);
    s.MsgAnswers = {mrYes};
    TMsgRequest r;
    r.Text = "Frage";
    r.Buttons = mbYesNoCancel;
    EXPECT_EQ(DialogRunner().MessageBox(r), mrYes);
    EXPECT_EQ(DialogRunner().MessageBox(r), mrCancel); // queue empty: what Escape gives
    r.Buttons = mbYesNo;
    EXPECT_EQ(DialogRunner().MessageBox(r), mrNo);
    ASSERT_EQ(s.Messages.size(), 3u);
    EXPECT_EQ(s.Messages[0].Text, QStringLiteral("Frage"));

    TColor c = clRed;
    // A colour stands for OK, nullopt for Cancel. The first run starts from clRed and stores
    // clBlue, so the second request carries clBlue, and its cancel leaves that colour alone.
    s.ColorAnswers = {std::optional<TColor>(clBlue), std::nullopt};
    TPlColorDialog cd;
    cd.Color = c;
    EXPECT_TRUE(cd.Execute());
    EXPECT_EQ(cd.Color, clBlue);
    EXPECT_FALSE(cd.Execute());
    EXPECT_EQ(cd.Color, clBlue);
    EXPECT_EQ(s.ColorRequests, (std::vector<TColor>{clRed, clBlue}));

    TPlFontDialog fd;
    fd.Font.Color = clMaroon;
    TPlFont chosen;
    chosen.Name = "Arial";
    chosen.Size = 14;
    chosen.Color = clLime;
    s.FontAnswers = {chosen};
    EXPECT_TRUE(fd.Execute());
    EXPECT_EQ(fd.Font.Name, "Arial");
    EXPECT_EQ(fd.Font.Size, 14);
    EXPECT_EQ(fd.Font.Color, clMaroon); // the colour is not the font dialog's

    // Forms: the action drives the shown form.
    QDialog form;
    form.setWindowTitle(QStringLiteral("Auftragsdaten"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.done(mrOk); });
    // cFormResult leaves the result to the form: here the click runs done(mrOk), so ExecModal
    // gives mrOk. Any other value returned by an action is itself the answer, as mrNo in the
    // third.
    s.FormActions.push_back([](QDialog& d) {
        ClickButton(&d, QStringLiteral("OK"));
        return TScriptedDialogRunner::cFormResult;
    });
    s.FormActions.push_back([](QDialog&) { return TScriptedDialogRunner::cFormResult; }); // left open
    s.FormActions.push_back([](QDialog&) { return mrNo; });
    EXPECT_EQ(ExecModal(form), mrOk);
    EXPECT_EQ(ExecModal(form), mrCancel);
    EXPECT_EQ(ExecModal(form), mrNo);
    EXPECT_EQ(ExecModal(form), mrCancel); // no action left
    EXPECT_FALSE(form.isVisible());
    // The run without an action is recorded too, hence four titles for three actions.
    EXPECT_EQ(s.Forms.size(), 4u);
    EXPECT_EQ(s.Forms[0], QStringLiteral("Auftragsdaten"));
}

TEST_F(PlDialogs, ScriptedAnswerClosesTheFormThroughItsOwnRules)
{
    // A form that refuses OK while its input is incomplete: an answer given by a script goes
    // through the same done() as the form's own button.
    class TForm : public QDialog {
      public:
        bool Vollstaendig = false;
        int OkVersuche = 0;
        void done(int r) override
        {
            // The comma expression counts each attempt with mrOk before testing the input.
            // Returning without QDialog::done keeps the form open; other results pass uncounted.
            if (r == mrOk && (++OkVersuche, !Vollstaendig)) return;
            QDialog::done(r);
        }
    };
    TScriptedDialogRunner s;
    TDialogRunnerGuard g(s);
    TForm form;
    s.FormActions.push_back([](QDialog&) { return mrOk; });
    s.FormActions.push_back([](QDialog& d) {
        // The cast holds because the script is run with this TForm only. The flag stays set for
        // the runs after it.
        static_cast<TForm&>(d).Vollstaendig = true;
        return mrOk;
    });
    s.FormActions.push_back([](QDialog&) { return mrYes; });
    EXPECT_EQ(ExecModal(form), mrCancel); // refused: the form stays open and is cancelled
    EXPECT_EQ(ExecModal(form), mrOk);
    // The refused and the accepted mrOk; the mrYes that follows does not add to it.
    EXPECT_EQ(form.OkVersuche, 2);
    EXPECT_EQ(ExecModal(form), mrYes);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PlDialogs, NameFilters)
{
    struct Case {
        const char* in;
        QStringList out;
    };
    // Label and pattern alternate between the bars. A pattern already in the label is not added
    // again, semicolons become the spaces Qt expects, and a label without a pattern gives no
    // filter.
    const Case cases[] = {
        {"JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp", {"JPEG (*.jpg)", "Bitmap (*.bmp)"}},
        {"Drenova-Projekt|*.dnp|Flox-Projekt|*.flx", {"Drenova-Projekt (*.dnp)", "Flox-Projekt (*.flx)"}},
        {"Texte|*.txt;*.csv", {"Texte (*.txt *.csv)"}},
        {"", {}},
        {"ohne Muster", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(QtNameFilters(QString::fromUtf8(c.in)), c.out);
    }
}

TEST_F(PlDialogs, FileDialogExtensionOverwriteAndExistence)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("alt.dnp"));
    WriteFile(existing);

    TScriptedDialogRunner s;
    TDialogRunnerGuard guard(s);
    TPlFileDialog save(true);
    save.DefaultExt = QStringLiteral("dnp");
    save.Options = ofOverwritePrompt | ofPathMustExist;
    save.Filter = QStringLiteral("Drenova-Projekt|*.dnp|Flox-Projekt|*.flx");

    // "alt" becomes "alt.dnp", which exists: the user refuses, then picks a new name in filter 2.
    s.FileAnswers = {TScriptedDialogRunner::TFileAnswer{dir.filePath(QStringLiteral("alt")), 0},
                     TScriptedDialogRunner::TFileAnswer{dir.filePath(QStringLiteral("neu.flx")), 2}};
    // A single refusal: the dialog has to ask for a file again, which makes two file requests but
    // only one message, since "neu.flx" does not exist yet.
    s.MsgAnswers = {mrNo};
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, dir.filePath(QStringLiteral("neu.flx")));
    EXPECT_EQ(save.FilterIndex, 2);
    ASSERT_EQ(s.Messages.size(), 1u);
    EXPECT_EQ(s.Messages[0].Text,
              QStringLiteral("alt.dnp ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"));
    EXPECT_EQ(s.Messages[0].Buttons, mbYesNo);
    ASSERT_EQ(s.FileRequests.size(), 2u);
    EXPECT_TRUE(s.FileRequests[0].Save);

    // Confirmed overwrite.
    s.FileAnswers = {TScriptedDialogRunner::TFileAnswer{existing, 0}};
    s.MsgAnswers = {mrYes};
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, existing);

    // A missing folder is refused, then Cancel.
    s.FileAnswers = {TScriptedDialogRunner::TFileAnswer{dir.filePath(QStringLiteral("fehlt/x.dnp")), 0}};
    const QString before = save.FileName;
    EXPECT_FALSE(save.Execute());
    // A cancelled run must not leave the refused path behind; the name is still that of the
    // confirmed overwrite.
    EXPECT_EQ(save.FileName, before);

    TPlFileDialog open(false);
    open.Options = ofFileMustExist;
    s.FileAnswers = {TScriptedDialogRunner::TFileAnswer{dir.filePath(QStringLiteral("fehlt.dnp")), 0},
                     TScriptedDialogRunner::TFileAnswer{existing, 0}};
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, existing);
    // The first answer names no existing file, so the message comes and the dialog asks again; the
    // second answer is then accepted.
    EXPECT_TRUE(s.Messages.back().Text.endsWith(QStringLiteral("Datei nicht gefunden.")));
}

TEST_F(PlDialogs, RealFileDialogReturnsNameAndFilter)
{
    QTemporaryDir dir;
    TFileRequest r;
    r.Save = true;
    r.InitialDir = dir.path();
    r.Filter = QStringLiteral("JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp");
    // Filters count from 1: the request starts on JPEG, and choosing Bitmap in the dialog has to
    // come back as 2.
    r.FilterIndex = 1;
    const QString target = dir.filePath(QStringLiteral("bild.bmp"));
    OnModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        fd->selectNameFilter(QStringLiteral("Bitmap (*.bmp)"));
        // Type the name as a user would: the dialog's own directory listing loads in the
        // background and may still reset a name chosen by selectFile.
        auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(target);
        // Called by name because accept is protected in QFileDialog, and queued so that it runs
        // only after this callback has returned to the event loop.
        QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
    });
    TQtDialogRunner real;
    ASSERT_TRUE(real.FileDialog(r));
    EXPECT_EQ(QFileInfo(r.FileName).fileName(), QStringLiteral("bild.bmp"));
    EXPECT_EQ(r.FilterIndex, 2);
}

TEST_F(PlDialogs, MessageBoxScreenshot)
{
    TMsgRequest r;
    r.Type = mtConfirmation;
    r.Buttons = mbYesNoCancel | mbHelp;
    r.HelpCtx = 1;
    r.Text = QStringLiteral("Projekt wurde geändert! Soll gespeichert werden?");
    TMsgDlg dlg(r);
    dlg.show();
    // The box is shown without a modal loop, so pending layout and paint events are handled here
    // before the picture is taken.
    QCoreApplication::processEvents();
    EXPECT_BILD(Bildschirmfoto(&dlg), QStringLiteral("MsgDlg"));
    EXPECT_EQ(dlg.Button(mbCancel)->text(), QStringLiteral("Abbrechen"));
    // A button that was not requested is reported as null, so callers have to check before using
    // it.
    EXPECT_EQ(dlg.Button(mbOK), nullptr);
    dlg.hide();
}
