// The binding table of the dialogs: what loading shows, what storing writes back (an untouched
// form gives the record back bit for bit), and the checks of OK through a dialog run like the
// user's: the field's range message, the standard message for an empty required field and a
// failed rule, the focus on that field, Cancel and Escape storing nothing.
#include "dnBind.h"

#include "dnDlgTestHilfe.h"
#include "dnQtPrompt.h"

#include "cmMathe.h"
#include "cmString.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Shorthand for the marker of an undefined value, which istBad recognises.
constexpr double U = cUndef;

// A record of every kind of member a form binds.
struct TSatz {
    double k = 1.5e-4;       // exponent field, required
    double Q = 0.0123456;    // stored in m³/s, shown in m³/h
    double Dicke = 0;        // 0 means "not given"
    double Zeit = U;         // an empty field gives the default 30
    double Tiefe = 12.5;     // range 0 .. 100
    std::uint8_t Anzahl = 3; // integer
    // Longer than the typing limit of 10 bound below, so a binding that cuts text set by the
    // program shows up.
    std::string Name = "Brunnen West, ein Name länger als zehn Zeichen";
    // The no-break space and the empty line are the delicate parts: QTextDocument::toPlainText
    // turns a no-break space into a plain one, so storing must read the memo in a way that keeps
    // it.
    std::vector<std::string> Notiz{"Zeile 1", "DIN\u00A04124", "", "Ende"};
    bool mitWeber = true;
    int Typ = 2;
};

// Compares bit patterns because == would accept -0.0 for 0.0 and would reject a NaN compared with
// itself.
bool Gleich(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The constructor creates the widgets first and then ties each to a member of FSatz, so a binding
// never gets a pointer that is not yet set. The caller's record is copied; after the run the
// result is read from FSatz.
class TSatzDlg : public TDnDialog {
  public:
    explicit TSatzDlg(const TSatz& s) : FSatz(s)
    {
        setWindowTitle(QStringLiteral("Testsatz"));
        auto* main = new QVBoxLayout(this);
        NeueTB(main);
        // The object name is more than decoration: the test of the refused OK identifies the
        // focused widget by it. The generic parameter keeps the widget's own type, so the result
        // can be assigned to the typed members.
        auto feld = [&](auto* f, const char* name) {
            f->setObjectName(QLatin1String(name));
            main->addWidget(f);
            return f;
        };
        kFld = feld(new TOvcSimpleField(this), "kFld");
        QFld = feld(new TOvcPictureField(this), "QFld");
        DickeFld = feld(new TOvcPictureField(this), "DickeFld");
        ZeitFld = feld(new TOvcPictureField(this), "ZeitFld");
        TiefeFld = feld(new TOvcPictureField(this), "TiefeFld");
        AnzahlFld = feld(new TOvcPictureField(this), "AnzahlFld");
        NameFld = feld(new QLineEdit(this), "NameFld");
        Memo = feld(new QPlainTextEdit(this), "Memo");
        WeberCB = feld(new QCheckBox(QStringLiteral("Weber"), this), "WeberCB");
        TypPan = feld(new QWidget(this), "TypPan");
        auto* tl = new QVBoxLayout(TypPan);
        for (int tag : {1, 2, 3}) {
            auto* rb = new QRadioButton(QString::number(tag), TypPan);
            // The number stored in Typ is this Tag, not the position of the button.
            rb->setProperty("Tag", tag);
            tl->addWidget(rb);
        }

        Felder.Zahl(kFld, FSatz.k).Exp().Pflicht();
        // The factor applies on the way to the field and is undone on the way back: 0.01 in the
        // record is 36 in the field.
        Felder.Zahl(QFld, FSatz.Q).Maske("####.##").Faktor(3600);
        Felder.Zahl(DickeFld, FSatz.Dicke).Maske("##.##").NullIstLeer();
        Felder.Zahl(ZeitFld, FSatz.Zeit).Maske("###").Vorgabe(30);
        // Tiefe must exceed Dicke unless Dicke is undefined. The rule reads the record and not the
        // field texts, so typed values must have reached FSatz before it runs: with 20 typed for
        // Dicke, 12.5 > 20 fails.
        Felder.Zahl(TiefeFld, FSatz.Tiefe).Maske("###.##").Bereich(0, 100).Regel([this] {
            return FSatz.Tiefe > FSatz.Dicke || istBad(FSatz.Dicke);
        });
        Felder.Ganz(AnzahlFld, FSatz.Anzahl).Maske("iii");
        Felder.Text(NameFld, FSatz.Name).Laenge(10).Pflicht();
        Felder.Zeilen(Memo, FSatz.Notiz);
        Felder.Schalter(WeberCB, FSatz.mitWeber);
        Felder.Auswahl(TypPan, FSatz.Typ).Pflicht();
        StdFormCreate();
    }

    // The bindings write into this copy, so it has to stay in place as long as the dialog is in
    // use.
    TSatz FSatz;
    // The widgets are children of the dialog, which deletes them; these pointers own nothing.
    TOvcSimpleField* kFld;
    TOvcPictureField* QFld;
    TOvcPictureField* DickeFld;
    TOvcPictureField* ZeitFld;
    TOvcPictureField* TiefeFld;
    TOvcPictureField* AnzahlFld;
    QLineEdit* NameFld;
    QPlainTextEdit* Memo;
    QCheckBox* WeberCB;
    QWidget* TypPan;
};

class DnBind : public ::testing::Test {
  protected:
    void SetUp() override
    {
        EnsureDlgApp();
        // The separator outlives the fixture, so the old one is kept for TearDown. The texts
        // expected and typed in these tests use the comma.
        FOldSep = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(FOldSep); }

    // Runs the dialog on s through the program's runner; act fills it in and closes it. The
    // result and the record the dialog holds at the end.
    int Lauf(const TSatz& s, std::function<void(TSatzDlg&)> act, TSatz& danach)
    {
        // The action is queued before ExecModal, which hands it the open dialog. Capturing by
        // reference is fine because the run ends before Lauf returns, and the cast holds because
        // Lauf opens only a TSatzDlg. Returning cFormResult passes on the result the dialog closed
        // with: mrOk after TBApply, mrCancel after TBExit.
        FRunner.FormActions.push_back([&](QDialog& f) {
            act(static_cast<TSatzDlg&>(f));
            return TScriptedDialogRunner::cFormResult;
        });
        TSatzDlg d(s);
        d.Controller->MarkAsUninitialized(true);
        const int r = ExecModal(d);
        // Copied whatever the result was, so that tests of Cancel can see that nothing was stored.
        danach = d.FSatz;
        return r;
    }

    TScriptedDialogRunner FRunner;
    // The guard refers to FRunner and so is declared after it; members are destroyed in reverse
    // order, and the guard goes first. The same holds for the prompt and its guard.
    TDialogRunnerGuard FGuard{FRunner};
    TQtPrompt FPrompt;
    TPromptGuard FPromptGuard{FPrompt};
    char FOldSep = ',';
};

// In a line edit the old text is selected first, so the typed text replaces it. Other widgets get
// the keys at their current cursor position.
void Tippe(QWidget* f, const QString& text)
{
    f->setFocus();
    if (auto* le = qobject_cast<QLineEdit*>(f)) le->selectAll();
    QTest::keyClicks(f, text);
}

TEST_F(DnBind, LoadShowsTheRecord)
{
    TSatzDlg d(TSatz{});
    d.Controller->MarkAsUninitialized(true);
    d.show();
    EXPECT_EQ(d.kFld->text(), "1,5E-4");
    EXPECT_EQ(d.QFld->text(), "44,44"); // 0,0123456 m³/s × 3600
    EXPECT_EQ(d.DickeFld->text(), "");  // 0: not given
    // Loading itself has already turned the 0 in the record into undefined, without OK. The rule
    // on Tiefe depends on this to let a missing Dicke pass.
    EXPECT_TRUE(istBad(d.FSatz.Dicke));
    EXPECT_TRUE(d.ZeitFld->Uninitialized());
    EXPECT_EQ(d.TiefeFld->text(), "12,50");
    EXPECT_EQ(d.AnzahlFld->text(), "3");
    // A text longer than its typing limit is shown in full.
    EXPECT_EQ(d.NameFld->text(), "Brunnen West, ein Name länger als zehn Zeichen");
    // Four entries fill five blocks. Storing must not make a fifth entry of the extra block, which
    // the comparison of Notiz after an untouched OK checks.
    EXPECT_EQ(d.Memo->document()->blockCount(), 5);
    EXPECT_EQ(d.Memo->document()->findBlockByNumber(1).text(), "DIN\u00A04124");
    EXPECT_TRUE(d.WeberCB->isChecked());
    EXPECT_EQ(CheckedTag(d.TypPan), 2);

    // A code without a button shows no selection.
    d.FSatz.Typ = 9;
    // Changing the record does not move the buttons; this reloads the one field from it.
    d.Felder.Laden(d.TypPan);
    EXPECT_EQ(CheckedTag(d.TypPan), -1);
}

TEST_F(DnBind, OkWithoutTypingGivesTheRecordBackExactly)
{
    TSatz s;
    // The field shows about 0.7 for this value. Dividing the shown number by 3600 again could miss
    // the last bits, so an untouched field must leave the member alone.
    s.Q = 0.1 / 3600 * 7; // no exact round trip through the factor
    // Not 0, because NullIstLeer would make that undefined and the bits would differ. It also
    // stays below Tiefe, so the rule holds.
    s.Dicke = 0.3;
    TSatz danach;
    EXPECT_EQ(Lauf(
                  s, [](TSatzDlg& d) { d.TBApply->trigger(); }, danach),
              mrOk);
    EXPECT_TRUE(Gleich(danach.k, s.k));
    EXPECT_TRUE(Gleich(danach.Q, s.Q));
    EXPECT_TRUE(Gleich(danach.Dicke, s.Dicke));
    EXPECT_EQ(danach.Zeit, 30); // empty: the default
    EXPECT_TRUE(Gleich(danach.Tiefe, s.Tiefe));
    EXPECT_EQ(danach.Anzahl, s.Anzahl);
    EXPECT_EQ(danach.Name, s.Name);
    EXPECT_EQ(danach.Notiz, s.Notiz);
    EXPECT_EQ(danach.mitWeber, s.mitWeber);
    EXPECT_EQ(danach.Typ, s.Typ);
    EXPECT_TRUE(FRunner.Messages.empty());
}

TEST_F(DnBind, TypedValuesReachTheRecord)
{
    TSatz danach;
    const int r = Lauf(
        TSatz{},
        [](TSatzDlg& d) {
            Tippe(d.kFld, "2e-5");
            Tippe(d.QFld, "36");
            Tippe(d.DickeFld, "0");
            Tippe(d.ZeitFld, "45");
            Tippe(d.TiefeFld, "7,25");
            Tippe(d.AnzahlFld, "-12");
            Tippe(d.NameFld, "Ost");
            // Set as a whole because Tippe selects the old content only in line edits.
            d.Memo->setPlainText(QStringLiteral("neu"));
            d.WeberCB->setChecked(false);
            // Child 0 of the panel is its layout, so the buttons are children 1 to 3 and index 3
            // is the one with Tag 3.
            static_cast<QRadioButton*>(d.TypPan->children().at(3))->setChecked(true);
            d.TBApply->trigger();
        },
        danach);
    EXPECT_EQ(r, mrOk);
    EXPECT_DOUBLE_EQ(danach.k, 2e-5);
    // 36 / 3600 may be off in the last bit, hence the tolerant comparison; 45 and 7.25 are exact
    // in binary and are compared with ==.
    EXPECT_DOUBLE_EQ(danach.Q, 0.01);
    EXPECT_TRUE(istBad(danach.Dicke)); // a typed 0 is "not given"
    EXPECT_EQ(danach.Zeit, 45);
    EXPECT_EQ(danach.Tiefe, 7.25);
    // The typed -12 lies below the lowest std::uint8_t and is raised to 0 instead of wrapping
    // round to 244.
    EXPECT_EQ(danach.Anzahl, 0); // kept within the member's type
    EXPECT_EQ(danach.Name, "Ost");
    EXPECT_EQ(danach.Notiz, std::vector<std::string>{"neu"});
    EXPECT_FALSE(danach.mitWeber);
    EXPECT_EQ(danach.Typ, 3);
}

TEST_F(DnBind, OkRefusedWithTheMessageAndTheFocusOnTheField)
{
    const QString std = QStringLiteral("Die Eingaben sind nicht vollständig oder nicht konsistent!\n"
                                       "Bitte überprüfen Sie die Werte in diesem Dialog.");
    // Each case spoils one thing in a valid record and names the widget that must get the focus.
    // In "Regel" the typing goes to DickeFld but the focus to TiefeFld, since the rule belongs to
    // the binding of Tiefe.
    struct {
        const char* Name;
        std::function<void(TSatzDlg&)> Eingabe;
        const char* Fokus;
        QString Meldung;
    } cases[] = {
        {"Bereich", [](TSatzDlg& d) { Tippe(d.TiefeFld, "150"); }, "TiefeFld",
         QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs:\n0 ≤ x ≤ 100")},
        {"k leer", [](TSatzDlg& d) { d.kFld->SetUninitialized(true); }, "kFld", std},
        {"Name leer", [](TSatzDlg& d) { d.NameFld->clear(); }, "NameFld", std},
        {"kein Typ",
         [](TSatzDlg& d) {
             // A chosen radio button cannot be cleared by clicking it, so the empty state comes
             // from a code that has no button.
             d.FSatz.Typ = 0;
             d.Felder.Laden(d.TypPan);
         },
         "TypPan", std},
        {"Regel", [](TSatzDlg& d) { Tippe(d.DickeFld, "20"); }, "TiefeFld", std},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The runner collects messages over all runs; without this the count of one below would
        // fail from the second case on.
        FRunner.Messages.clear();
        TSatz danach;
        const TSatz s;
        const int r = Lauf(
            s,
            [&](TSatzDlg& d) {
                c.Eingabe(d);
                d.TBApply->trigger();
                // The dialog stays open with the focus on the field.
                EXPECT_TRUE(d.isVisible());
                QWidget* fokus = d.focusWidget();
                // A failing ASSERT leaves only this lambda, and TBExit is then not triggered.
                ASSERT_NE(fokus, nullptr);
                // The radio buttons have no object name, so a focused button is reported by its
                // panel.
                const QString name = qobject_cast<QRadioButton*>(fokus) ? fokus->parentWidget()->objectName()
                                                                        : fokus->objectName();
                EXPECT_EQ(name, c.Fokus);
                d.TBExit->trigger();
            },
            danach);
        EXPECT_EQ(r, mrCancel);
        ASSERT_EQ(FRunner.Messages.size(), 1u);
        EXPECT_EQ(FRunner.Messages[0].Text, c.Meldung);
        EXPECT_EQ(FRunner.Messages[0].Type, mtError);
        EXPECT_EQ(FRunner.Messages[0].HelpCtx, -1);
    }
}

TEST_F(DnBind, DisabledFieldsAreNotRequired)
{
    TSatz danach;
    const int r = Lauf(
        TSatz{},
        [](TSatzDlg& d) {
            d.kFld->SetUninitialized(true);
            // The field is required and empty, which alone would refuse OK; disabling it is what
            // lets the dialog close.
            d.kFld->setEnabled(false);
            d.TBApply->trigger();
        },
        danach);
    EXPECT_EQ(r, mrOk);
    EXPECT_TRUE(FRunner.Messages.empty());
}

TEST_F(DnBind, CancelAndEscapeStoreNothing)
{
    for (const char* weg : {"TBExit", "Esc im Feld", "Esc im Memo"}) {
        SCOPED_TRACE(weg);
        TSatz danach;
        const TSatz s;
        const int r = Lauf(
            s,
            [&](TSatzDlg& d) {
                // 50 is within the range and differs from the stored 12.5, so a value stored by
                // mistake would be noticed.
                Tippe(d.TiefeFld, "50");
                const std::string w = weg;
                if (w == "TBExit")
                    d.TBExit->trigger();
                else if (w == "Esc im Feld")
                    QTest::keyClick(d.TiefeFld, Qt::Key_Escape);
                else
                    QTest::keyClick(d.Memo, Qt::Key_Escape);
                EXPECT_FALSE(d.isVisible());
            },
            danach);
        EXPECT_EQ(r, mrCancel);
        EXPECT_EQ(danach.Tiefe, s.Tiefe);
    }
}

// QLineEdit's own maximum length also truncates text set by the program, so the limit of the
// binding has to act on typing alone.
TEST_F(DnBind, TypingLimitNeverCutsTheProgramsText)
{
    TSatzDlg d(TSatz{});
    d.show();
    const QString lang = d.NameFld->text();
    // Typing at the end of the longer text is refused; deleting shortens it.
    d.NameFld->setFocus();
    // Moves the cursor without selecting; with a selection the typed x would replace text instead
    // of lengthening it.
    d.NameFld->end(false);
    QTest::keyClicks(d.NameFld, "x");
    EXPECT_EQ(d.NameFld->text(), lang);
    QTest::keyClick(d.NameFld, Qt::Key_Backspace);
    EXPECT_EQ(d.NameFld->text(), lang.chopped(1));
    d.NameFld->clear();
    // Of twelve typed characters the first ten stay.
    QTest::keyClicks(d.NameFld, "123456789012");
    EXPECT_EQ(d.NameFld->text(), "1234567890");
}

// Converting a double outside the range of an integer type is undefined in C++, so the limits must
// be applied before the conversion.
TEST(DnBindBegrenzt, IntegersStayWithinTheirType)
{
    EXPECT_EQ(TBindTabelle::Begrenzt<std::uint8_t>(300), 255);
    EXPECT_EQ(TBindTabelle::Begrenzt<std::uint8_t>(-1), 0);
    EXPECT_EQ(TBindTabelle::Begrenzt<int>(2.5), 2); // halves to even
    EXPECT_EQ(TBindTabelle::Begrenzt<std::int64_t>(1e300), INT64_MAX);
    // NaN fails every ordered comparison, so comparing with the limits does not catch it; it needs
    // its own result.
    EXPECT_EQ(TBindTabelle::Begrenzt<int>(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
