// The address book and its editor, the order data, the paths dialog and the about box through the
// dialog runner, on a settings object of their own: what is read, shown, moved and written back,
// what the caller gets, and the texts.
#include "dnAboutDlg.h"
#include "dnAdrDlg.h"
#include "dnAuftragDlg.h"
#include "dnPfadeDlg.h"

#include "dnDlgTestHilfe.h"

#include "cmString.h"
#include "cmVCLBase.h"
#include "dnIniFile.h"
#include "dnResDlgTxt.h"
#include "lexBasis.h"
#include "tsGlobale.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

// Stands in as the receiver for opened links, so a test can check addresses without a browser or
// mail program starting. Being a Q_OBJECT class in a source file, it needs the moc output included
// at the end of this file.
class TAdrUrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> Urls;
  public slots:
    // setUrlHandler finds this slot by the string "Open" and passes one QUrl. A rename here also
    // has to be made in those strings, since the compiler doesn't check them.
    void Open(const QUrl& url) { Urls << url; }
};

namespace {

// googletest builds a new fixture object per test, so each test has its own temporary folder and
// its own scripted runner. Tests queue the actions for a form first and then call the function
// that opens it. Expectations inside the queued functions therefore run while the dialog is open,
// and those after the call check what was written and returned.
class DnAdrDlg : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        ResetAlleGlobale();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // folder to write to.
        ASSERT_TRUE(FTmp.isValid());
        // The closing "/" is part of the value because the tests build paths by plain
        // concatenation, such as FDir + "Dnv.ini".
        FDir = FTmp.path().toStdString() + "/";
        // Points the user's registry branch at a file in the temporary folder, so that settings
        // kept there end with the test.
        SetRegistryFile(HKEY_CURRENT_USER, FDir + "registry.ini");
    }
    void TearDown() override { ResetAlleGlobale(); }

    // Queues what is to happen in the next form. When a button opens a second form, its function
    // must be queued from inside the first one, before the click, because the click returns only
    // after the second form has closed.
    void Form(std::function<int(QDialog&)> f) { FRunner.FormActions.push_back(std::move(f)); }
    // Gives the address section as "key=value" strings in the order the settings return them, so
    // one comparison covers the keys, the values and their order.
    std::vector<std::string> Adressen() const
    {
        std::vector<std::string> r;
        for (const std::string& k : CfgIni.ReadSection(cIniSecAdressen))
            r.push_back(k + "=" + CfgIni.ReadString(cIniSecAdressen, k, ""));
        return r;
    }
    // Creates the missing parent folders and a file of one byte. The temporary stream is closed at
    // the end of its statement, so the file is complete on return.
    void Datei(const std::string& fn)
    {
        std::filesystem::create_directories(std::filesystem::path(fn).parent_path());
        std::ofstream(fn) << "x";
    }

    QTemporaryDir FTmp;
    std::string FDir;
    // Must be declared before FGuard, which is initialised with it. Members are destroyed in
    // reverse order, so the guard goes first and never outlives its runner.
    TScriptedDialogRunner FRunner;
    TDialogRunnerGuard FGuard{FRunner};
};

// Drags a grid row with the left button; row 0 is the header, so row 1 is the first entry. The
// events go to the viewport, which is where a Qt item view gets its mouse input. The move still
// reports the left button as held, while the release reports none, as Qt does for a real release.
void Ziehe(TPlStringGrid* g, int von, int nach)
{
    QWidget* v = g->viewport();
    Maus(v, QEvent::MouseButtonPress, ZeilenMitte(g, von), Qt::LeftButton);
    Maus(v, QEvent::MouseMove, ZeilenMitte(g, nach), Qt::LeftButton);
    Maus(v, QEvent::MouseButtonRelease, ZeilenMitte(g, nach), Qt::NoButton);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Address book
// ---------------------------------------------------------------------------------------------

TEST_F(DnAdrDlg, BuchLiestNummernUndBehaeltFremdeSchluessel)
{
    // Keys "0", "1" (empty) and "5": two entries, the second empty; the value under "5", which the
    // book never reads (three lines: keys 0 to 2), stays under its key when the book is saved.
    CfgIni.WriteString(cIniSecAdressen, "0", "Muster Bau GmbH||Hauptstr. 1|12345 Neustadt|0123 4567|");
    // An empty value still counts as an entry. It is written back in full form as "|||||", five
    // separators between six empty fields.
    CfgIni.WriteString(cIniSecAdressen, "1", "");
    CfgIni.WriteString(cIniSecAdressen, "5", "Tiefbau Nord|Abt. 2|Kai 5|20457 Hamburg||");
    Form([](QDialog& d) {
        // The runner hands over a plain QDialog and the cast is unchecked, so the queued function
        // has to match the form that opens next.
        auto& s = static_cast<TSelAdrDlg&>(d);
        EXPECT_EQ(s.windowTitle().toStdString(), "Adressen");
        EXPECT_EQ(s.FAdrLst.size(), 2u);
        EXPECT_EQ(s.StrGrid->Cell(0, 0).toStdString(), "Firma");
        EXPECT_EQ(s.StrGrid->Cell(1, 0).toStdString(), "Ort");
        EXPECT_EQ(s.StrGrid->Cell(0, 1).toStdString(), "Muster Bau GmbH");
        EXPECT_EQ(s.StrGrid->Cell(1, 1).toStdString(), "12345 Neustadt");
        EXPECT_EQ(s.StrGrid->Cell(0, 2).toStdString(), "");
        // The first entry is current and there are two entries; the header row isn't counted.
        EXPECT_EQ(s.StBar->PanelText(0).toStdString(), "Zeile: 1 | 2");
        EXPECT_FALSE(SaveScreenshot(&s, QStringLiteral("dnSelAdrDlg")).isEmpty());
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    // Holds the same fields as the entry under key "0". The result tells whether the chosen
    // address differs from the one passed in, not whether OK was pressed, hence false here. The
    // book is saved all the same, as the changed value under key "1" shows.
    TAdrRec a;
    a.Init();
    a.Name1 = "Muster Bau GmbH";
    a.Strasse = "Hauptstr. 1";
    a.Ort = "12345 Neustadt";
    a.Telefon = "0123 4567";
    EXPECT_FALSE(ExecSelAdrDlg(a, true)) << "the same address confirmed";
    EXPECT_EQ(Adressen(),
              (std::vector<std::string>{"0=Muster Bau GmbH||Hauptstr. 1|12345 Neustadt|0123 4567|", "1=|||||",
                                        "5=Tiefbau Nord|Abt. 2|Kai 5|20457 Hamburg||"}));
}

TEST_F(DnAdrDlg, BuchZiehenLoeschenNeuUndAbbrechen)
{
    TAdrArr l(3);
    for (int i = 0; i < 3; ++i) {
        l[static_cast<std::size_t>(i)].Name1 = "Firma " + std::to_string(i + 1);
        l[static_cast<std::size_t>(i)].Ort = "Ort " + std::to_string(i + 1);
    }
    SchreibeAdressen(l);
    // Taken after the book is written and before any dialog opens, so it is the state that Cancel
    // has to leave untouched.
    const auto vorher = Adressen();

    // Dragging row 3 onto row 1 exchanges entries 1 and 3; Cancel writes nothing.
    Form([](QDialog& d) {
        auto& s = static_cast<TSelAdrDlg&>(d);
        Ziehe(s.StrGrid, 3, 1);
        EXPECT_EQ(s.StrGrid->Cell(0, 1).toStdString(), "Firma 3");
        EXPECT_EQ(s.StrGrid->Cell(0, 2).toStdString(), "Firma 2");
        EXPECT_EQ(s.StrGrid->Cell(0, 3).toStdString(), "Firma 1");
        QTest::keyClick(&s, Qt::Key_Escape);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(VerwalteAdressen());
    EXPECT_EQ(Adressen(), vorher);

    // The drag, a new entry after row 2 (it becomes entry 3), and OK in maintenance writes.
    Form([this](QDialog& d) {
        auto& s = static_cast<TSelAdrDlg&>(d);
        Ziehe(s.StrGrid, 3, 1);
        // The new entry goes in after the current row. With the order 3, 2, 1 after the drag and
        // row 2 current, the list becomes Firma 3, Firma 2, Neubau, Firma 1, and the new row 3 is
        // selected.
        s.StrGrid->setCurrentCell(2, 0);
        Form([](QDialog& e) {
            auto& ed = static_cast<TEdAdrDlg&>(e);
            // Typed key by key so that the field's own input handling takes part. The "|"
            // separates the fields of a stored address and must not get into one, so "Neu|bau"
            // arrives as "Neubau".
            QTest::keyClicks(ed.Name1Fld, QStringLiteral("Neu|bau"));
            ed.OrtFld->setText(QStringLiteral("Neustadt"));
            ed.TBClick(ed.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        s.TBClick(s.TBNeu);
        EXPECT_EQ(s.StrGrid->Cell(0, 3).toStdString(), "Neubau");
        EXPECT_EQ(s.StrGrid->currentRow(), 3);
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(VerwalteAdressen()) << "the selected new entry differs from the empty address";
    // Keys follow the position in the list, so the entries after the new one move up by one key:
    // Firma 1 is now under "3".
    EXPECT_EQ(Adressen(), (std::vector<std::string>{"0=Firma 3|||Ort 3||", "1=Firma 2|||Ort 2||",
                                                    "2=Neubau|||Neustadt||", "3=Firma 1|||Ort 1||"}));

    // Deleting every entry (No first) leaves one empty row; the editor then works as "Neu".
    Form([this](QDialog& d) {
        auto& s = static_cast<TSelAdrDlg&>(d);
        // The book holds four entries at this point. The first answer, No, keeps all of them, and
        // the four times Yes then remove one each, which is why the loop runs five times on row 1.
        FRunner.MsgAnswers = {mrNo, mrYes, mrYes, mrYes, mrYes};
        for (int i = 0; i < 5; ++i) {
            s.StrGrid->setCurrentCell(1, 0);
            s.TBClick(s.TBDel);
        }
        EXPECT_TRUE(s.FAdrLst.empty());
        // The header and one blank row remain although the list itself is empty, so a row in the
        // grid doesn't guarantee an entry behind it.
        EXPECT_EQ(s.StrGrid->RowCount(), 2);
        EXPECT_EQ(s.StrGrid->Cell(0, 1).toStdString(), "");
        Form([](QDialog& e) {
            auto& ed = static_cast<TEdAdrDlg&>(e);
            EXPECT_EQ(ed.Name1Fld->text().toStdString(), "");
            QTest::keyClick(&ed, Qt::Key_Escape);
            return TScriptedDialogRunner::cFormResult;
        });
        s.TBClick(s.TBEdit);
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    VerwalteAdressen();
    // One question per click on delete; editing in the empty book and closing it with OK ask
    // nothing.
    EXPECT_EQ(FRunner.Messages.size(), 5u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), "Aktuellen Eintrag löschen?");
    // Saving the empty list also has to remove the old keys "0" to "3", otherwise the deleted
    // addresses would come back on the next reading.
    EXPECT_TRUE(Adressen().empty());
}

TEST_F(DnAdrDlg, EditorVerweigertLeereFirmaUndStrich)
{
    TAdrRec a;
    a.Init();
    a.Name1 = "Alt";
    // Not touched in the editor below, to show that a field left alone comes back unchanged.
    a.Link1 = "info@alt.example";
    Form([this](QDialog& d) {
        auto& ed = static_cast<TEdAdrDlg&>(d);
        EXPECT_EQ(ed.windowTitle().toStdString(), "Adresse");
        // The refused OK leaves the same dialog open, so the rest of this function goes on with it
        // and ends with a second, valid OK.
        ed.Name1Fld->clear();
        ed.TBClick(ed.TBApply);
        EXPECT_TRUE(ed.isVisible()) << "an empty first line keeps the editor open";
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        EXPECT_EQ(
            FRunner.Messages.at(0).Text.toStdString(),
            "Die Eingaben sind nicht vollständig oder nicht konsistent!\nBitte überprüfen Sie die Werte in "
            "diesem Dialog.");
        // A pasted "|" is dropped, as a typed one.
        QApplication::clipboard()->setText(QStringLiteral("A|B"));
        ed.Name1Fld->setFocus();
        ed.Name1Fld->paste();
        QTest::keyClicks(ed.TelFld, QStringLiteral("01|2"));
        EXPECT_FALSE(SaveScreenshot(&ed, QStringLiteral("dnEdAdrDlg")).isEmpty());
        ed.TBClick(ed.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecEdAdrDlg(a));
    EXPECT_EQ(a.Name1, "AB");
    EXPECT_EQ(a.Telefon, "012");
    EXPECT_EQ(a.Link1, "info@alt.example");
}

// ---------------------------------------------------------------------------------------------
// Order data
// ---------------------------------------------------------------------------------------------

TEST_F(DnAdrDlg, AuftragsdatenAenderungUndNachschlagen)
{
    TAuftr au;
    au.Init();
    au.Autor = "Weiß";
    au.Erstellt = "01.02.24";
    au.Editiert = "03.04.24";
    au.BauHerr = {"Muster Bau GmbH", "alt 2", "alt 3", "alt 4"};

    // OK without a change: false, the change date stays; the dates cannot be typed into.
    Form([](QDialog& d) {
        auto& s = static_cast<TAuftragDlg&>(d);
        EXPECT_EQ(s.windowTitle().toStdString(), "Angaben zum Auftrag");
        EXPECT_TRUE(s.Date1Fld->isReadOnly());
        EXPECT_EQ(s.Date2Fld->text().toStdString(), "03.04.24");
        EXPECT_FALSE(SaveScreenshot(&s, QStringLiteral("dnAuftragDlg")).isEmpty());
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_FALSE(ExecAuftragDlg(au));
    EXPECT_EQ(au.Editiert, "03.04.24");

    // The look-up replaces all four client lines (an empty Name2 empties line 2); a line typed in
    // another group stays; a changed author returns true with today's date.
    TAdrArr buch(2);
    // The matching address is deliberately the second entry, so that the selection of row 2 can't
    // be mistaken for a default of row 1.
    buch[0].Name1 = "Erste AG";
    buch[1].Name1 = "Muster Bau GmbH";
    buch[1].Strasse = "Hauptstr. 1";
    buch[1].Ort = "12345 Neustadt";
    SchreibeAdressen(buch);
    Form([this](QDialog& d) {
        auto& s = static_cast<TAuftragDlg&>(d);
        s.PrjFld[0]->setText(QStringLiteral("Baugrube Hafen"));
        // Differs from the stored client line on purpose. The book must still open on the entry
        // that matches the stored line, and the look-up then replaces this typed text.
        s.BauherrFld[0]->setText(QStringLiteral("getippt"));
        Form([](QDialog& e) {
            auto& b = static_cast<TSelAdrDlg&>(e);
            EXPECT_EQ(b.StrGrid->currentRow(), 2) << "selected by the line the project holds";
            b.TBClick(b.TBApply);
            return TScriptedDialogRunner::cFormResult;
        });
        s.SelAdrBtn1->click();
        EXPECT_EQ(s.BauherrFld[0]->text().toStdString(), "Muster Bau GmbH");
        EXPECT_EQ(s.BauherrFld[1]->text().toStdString(), "");
        EXPECT_EQ(s.BauherrFld[2]->text().toStdString(), "Hauptstr. 1");
        EXPECT_EQ(s.BauherrFld[3]->text().toStdString(), "12345 Neustadt");
        EXPECT_EQ(s.PrjFld[0]->text().toStdString(), "Baugrube Hafen");
        s.AutorFld->setText(QStringLiteral("Weiss"));
        s.TBClick(s.TBApply);
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(ExecAuftragDlg(au));
    EXPECT_EQ(au.Autor, "Weiss");
    EXPECT_EQ(au.Editiert, HeuteStr());
    EXPECT_EQ(au.Erstellt, "01.02.24");
    EXPECT_EQ(au.BauVorh[0], "Baugrube Hafen");
    EXPECT_EQ(au.BauHerr,
              (std::array<std::string, 4>{"Muster Bau GmbH", "", "Hauptstr. 1", "12345 Neustadt"}));
}

// ---------------------------------------------------------------------------------------------
// Paths and about
// ---------------------------------------------------------------------------------------------

TEST_F(DnAdrDlg, PfadeFloxSuchen)
{
    OeffneCfgIni(FDir + "Dnv.ini");
    // The unusual letter case of the ending checks that the program is recognised by name whatever
    // its case, and that FloxExePfad returns the name as it is on disk.
    const std::string flox = FDir + "Flox/flox.EXE", anderes = FDir + "Flox/notepad.exe";
    Datei(flox);
    Datei(anderes);
    // Queues one run of the paths dialog that picks the file fn and closes with OK or Esc. The
    // inner function runs after this one has returned, so it keeps its own copies of fn and ende.
    auto waehle = [this](const std::string& fn, int ende) {
        Form([this, fn, ende](QDialog& d) {
            auto& p = static_cast<TPfadeDlg&>(d);
            // Holds for all three runs, because neither the refused program nor the run left with
            // Esc writes a path.
            EXPECT_EQ(p.FloxFld->text().toStdString(), "nicht installiert oder nicht gefunden");
            EXPECT_EQ(p.FloxDirBtn->toolTip().toStdString(), "Pfad zu Flox suchen");
            EXPECT_EQ(p.ProjekteFld->text().toStdString(), "Bitte in der Konfiguration einstellen");
            EXPECT_EQ(p.ProjekteFld->palette().color(QPalette::Text), QColor(0xFF, 0x6F, 0x6F));
            // The field shows a hint instead of a path, and that hint must not be passed on as a
            // start folder.
            EXPECT_TRUE(p.OrdnerVon(p.PrjDirBtn).isEmpty());
            // The answer has to be waiting before the click, which asks for the file at once.
            FRunner.FileAnswers.push_back(TScriptedDialogRunner::TFileAnswer{QString::fromStdString(fn)});
            p.FloxDirBtn->click();
            if (ende == mrOk) {
                p.TBClick(p.TBApply);
            }
            else {
                // The picture with fixed paths in place of the temporary ones (Esc writes nothing).
                p.ProgrammFld->setText(QStringLiteral("/opt/drenova/drenova"));
                p.ProgrammIniFld->setText(
                    QStringLiteral("/home/nutzer/.config/Ostrel-Software/Drenova/Dnv.ini"));
                p.FloxFld->setText(QStringLiteral("/opt/flox/Flox.exe"));
                EXPECT_FALSE(SaveScreenshot(&p, QStringLiteral("dnPfadeDlg")).isEmpty());
                QTest::keyClick(&p, Qt::Key_Escape);
            }
            return TScriptedDialogRunner::cFormResult;
        });
    };
    // Another program: refused, nothing written.
    waehle(anderes, mrOk);
    // True means closed with OK, even though the chosen program was refused and nothing was saved.
    EXPECT_TRUE(ExecPfadeDlg());
    ASSERT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(FRunner.Messages[0].Text.toStdString(), "Das gewählte Programm ist nicht Flox!");
    EXPECT_EQ(FRunner.FileRequests.back().Filter.toStdString(), "Programme|*.exe");
    // The default "-" tells a missing key from one stored with an empty value.
    EXPECT_EQ(CfgIni.ReadString(cIniSecOptionen, "Flox", "-"), "-");
    // The right one, then Esc: nothing written.
    waehle(flox, mrCancel);
    EXPECT_FALSE(ExecPfadeDlg());
    EXPECT_EQ(CfgIni.ReadString(cIniSecOptionen, "Flox", "-"), "-");
    // The right one in other letter cases, then OK: the folder with its delimiter, and found.
    waehle(flox, mrOk);
    EXPECT_TRUE(ExecPfadeDlg());
    // Still the one message from the refused program, so the right one was accepted without
    // another.
    EXPECT_EQ(FRunner.Messages.size(), 1u);
    EXPECT_EQ(CfgIni.ReadString(cIniSecOptionen, "Flox", ""), FDir + "Flox/");
    EXPECT_EQ(FloxExePfad(), flox);
}

TEST_F(DnAdrDlg, UeberDrenova)
{
    // Two receivers, one per scheme, so that a mail link opened as a web address, or the reverse,
    // shows up in the counts.
    TAdrUrlCatcher mails, web;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &mails, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &web, "Open");
    TAboutDlg d;
    EXPECT_EQ(d.windowTitle().toStdString(), "Über Drenova");
    EXPECT_EQ(d.PrgLab1->text().toStdString(), "Drenova");
    EXPECT_EQ(d.PrgLab2->text().toStdString(), "Berechnung von Grundwasserabsenkungen");
    EXPECT_EQ(d.VersionLab->text().toStdString(), "Version 5.3 - 64-Bit - 30.09.26");
    EXPECT_EQ(d.HinweisLab->text().toStdString(), "Anfragen bitte nur per Mail  an:");
    EXPECT_TRUE(d.MailLink->text().endsWith(QStringLiteral(".example")));
    d.show();
    EXPECT_FALSE(SaveScreenshot(&d, QStringLiteral("dnAboutDlg")).isEmpty());
    for (QLabel* l : {d.MailLink, d.WebLink}) {
        const QPoint p = l->rect().center();
        // The labels react to the release alone, so no press is sent. sendEvent delivers at once,
        // and both lists are filled when the loop ends.
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), QPointF(l->mapToGlobal(p)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    }
    ASSERT_EQ(mails.Urls.size(), 1);
    EXPECT_EQ(mails.Urls[0].toString(),
              QStringLiteral("mailto:") + MakerMail() + QStringLiteral("?subject=Drenova"));
    ASSERT_EQ(web.Urls.size(), 1);
    EXPECT_EQ(web.Urls[0].toString(), MakerWeb());
    // URL handlers apply to the whole process, so they are taken back for the tests that follow.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

#include "dnAdrDlg_test.moc"
