#include "ovcEntry.h"

#include "cmString.h"
#include "ovcFormTest.h"
#include "plPrompt.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TError {
    TOvcBaseEntryField* Field;
    int Code;
    QString Text;
};

// A form with a controller and two picture fields: a "##.##" and b "####.##".
class OvcEntry : public OvcFormTest {
  protected:
    void SetUp() override
    {
        OvcFormTest::SetUp();
        A = new TOvcPictureField(Form.get());
        A->SetPictureMask("##.##");
        B = new TOvcPictureField(Form.get());
        Lay->addWidget(A);
        Lay->addWidget(B);
        Ctrl->OnError = [this](TOvcBaseEntryField* f, int code, const QString& t) {
            Errors.push_back({f, code, t});
        };
    }

    // Gives the field the focus and types over its whole text.
    static void Type(TOvcBaseEntryField* f, const QString& keys)
    {
        f->setFocus(Qt::OtherFocusReason);
        f->selectAll();
        KeyClicks(f, keys);
    }

    // Tab out of f and let a refused exit take the focus back.
    static void Leave(TOvcBaseEntryField* f)
    {
        KeyClick(f, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    TOvcPictureField* A = nullptr;
    TOvcPictureField* B = nullptr;
    std::vector<TError> Errors;
};

} // namespace

TEST_F(OvcEntry, TypingFollowsTheMask)
{
    A->SetRangeLo("0");
    ShowForm();
    struct Case {
        const char* keys;
        const char* shown;
        double value;
    };
    const Case cases[] = {
        {"0,5", "0,5", 0.5}, {"0.5", "0,5", 0.5},    {"123", "12", 12},    {"1,234", "1,23", 1.23},
        {"-1", "1", 1},      {"a1b,x2", "1,2", 1.2}, {"1,,5", "1,5", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        A->SetUninitialized(true);
        Type(A, c.keys);
        EXPECT_EQ(A->text(), c.shown);
        EXPECT_FALSE(A->Uninitialized());
        EXPECT_EQ(A->AsExtended(), c.value);
    }

    // Leaving shows the entry in the mask's own form; the value is what was typed.
    A->SetUninitialized(true);
    QObject ctx;
    int exited = 0;
    QObject::connect(A, &TOvcBaseEntryField::Exited, &ctx, [&] { ++exited; });
    Type(A, "0,5");
    Leave(A);
    EXPECT_TRUE(B->hasFocus());
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(A->text(), "0,50");
    EXPECT_EQ(A->AsExtended(), 0.5);
    EXPECT_EQ(A->AsString(), "0,50");
    EXPECT_TRUE(Errors.empty());
}

TEST_F(OvcEntry, FourPlacesAndTwoDecimals)
{
    B->SetPictureMask("####.##");
    ShowForm();
    Type(B, "12,5");
    EXPECT_EQ(B->AsExtended(), 12.5);
    // The third decimal has no place in the mask: the keystroke is refused.
    B->SetUninitialized(true);
    Type(B, "1234,567");
    EXPECT_EQ(B->text(), "1234,56");
    EXPECT_EQ(B->AsExtended(), 1234.56);
    // A fifth place in front of the separator is refused too.
    B->SetUninitialized(true);
    Type(B, "12345");
    EXPECT_EQ(B->text(), "1234");
}

TEST_F(OvcEntry, NegativeOnlyWhereTheRangeAdmitsIt)
{
    B->SetRangeLo("-1.7E+308");
    ShowForm();
    Type(B, "-12,5");
    EXPECT_EQ(B->AsExtended(), -12.5);
    B->SetRangeLo("0.0001");
    B->SetUninitialized(true);
    Type(B, "-12,5");
    EXPECT_EQ(B->AsExtended(), 12.5);
}

TEST_F(OvcEntry, UninitialisedShowsNothingAndTheFirstEditClearsIt)
{
    ShowForm();
    A->SetAsExtended(3);
    B->SetAsExtended(4);
    EXPECT_EQ(A->text(), "3,00");
    Ctrl->MarkAsUninitialized(true);
    EXPECT_TRUE(A->Uninitialized());
    EXPECT_TRUE(B->Uninitialized());
    EXPECT_EQ(A->text(), "");
    EXPECT_EQ(B->text(), "");
    EXPECT_EQ(A->AsExtended(), 3); // the value stays behind the empty field

    Type(A, "7");
    EXPECT_FALSE(A->Uninitialized());
    EXPECT_EQ(A->text(), "7");
    EXPECT_EQ(A->AsExtended(), 7);

    // Emptied by the user: not given, as one never filled.
    A->selectAll();
    KeyClick(A, Qt::Key_Backspace);
    EXPECT_TRUE(A->Uninitialized());
    EXPECT_EQ(A->text(), "");
    Leave(A);
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(B->hasFocus());

    Ctrl->MarkAsUninitialized(false);
    EXPECT_EQ(B->text(), "4,00");
}

TEST_F(OvcEntry, OutOfRangeIsRefusedOnLeaving)
{
    A->SetRangeLo("2.0000");
    A->SetRangeHi("5.0000");
    ShowForm();
    B->setFocus(Qt::OtherFocusReason);
    QObject ctx;
    int entered = 0, exited = 0;
    QObject::connect(A, &TOvcBaseEntryField::Entered, &ctx, [&] { ++entered; });
    QObject::connect(A, &TOvcBaseEntryField::Exited, &ctx, [&] { ++exited; });
    A->SetUninitialized(true);
    Type(A, "7");
    Leave(A);
    // For the form the field never lost the focus.
    EXPECT_TRUE(A->hasFocus());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 0);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Field, A);
    EXPECT_EQ(Errors[0].Code, cOvcErrRange);
    EXPECT_EQ(Errors[0].Text, "Der Wert liegt außerhalb des zulässigen Bereichs");

    // An incomplete number is refused as well.
    A->selectAll();
    KeyClicks(A, ",");
    Leave(A);
    EXPECT_TRUE(A->hasFocus());
    ASSERT_EQ(Errors.size(), 2u);
    EXPECT_EQ(Errors[1].Code, cOvcErrNumber);

    // Without a handler the prompt says why, with the range.
    Ctrl->OnError = nullptr;
    TScriptedPrompt prompt;
    TPromptGuard guard(prompt);
    A->selectAll();
    KeyClicks(A, "1,5");
    Leave(A);
    EXPECT_TRUE(A->hasFocus());
    ASSERT_EQ(prompt.Shown.size(), 1u);
    EXPECT_EQ(prompt.Shown[0], "Error: Der Wert liegt außerhalb des zulässigen Bereichs:\n2 ≤ x ≤ 5");

    // Corrected, the field lets the focus go.
    A->selectAll();
    KeyClicks(A, "4,5");
    Leave(A);
    EXPECT_TRUE(B->hasFocus());
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(A->AsExtended(), 4.5);
}

TEST_F(OvcEntry, ModifiedAndEverModified)
{
    ShowForm();
    QObject ctx;
    int changed = 0;
    QObject::connect(A, &TOvcBaseEntryField::Changed, &ctx, [&] { ++changed; });
    A->SetAsExtended(1.5);
    EXPECT_FALSE(A->Modified());
    EXPECT_FALSE(A->EverModified());
    EXPECT_EQ(changed, 1);

    Type(A, "2");
    EXPECT_TRUE(A->Modified());
    EXPECT_TRUE(A->EverModified());
    EXPECT_EQ(changed, 2);

    A->SetModified(false);
    A->SetAsExtended(3);
    EXPECT_FALSE(A->Modified());
    EXPECT_TRUE(A->EverModified());

    // A refused key changes nothing.
    A->setCursorPosition(static_cast<int>(A->text().size()));
    KeyClicks(A, "x");
    EXPECT_FALSE(A->Modified());
    EXPECT_EQ(changed, 3);
}

TEST_F(OvcEntry, ReadOnlyTakesNoInput)
{
    ShowForm();
    A->SetAsExtended(1);
    A->SetReadOnly(true);
    Type(A, "5");
    KeyClick(A, Qt::Key_Backspace);
    EXPECT_EQ(A->text(), "1,00");
    EXPECT_FALSE(A->Modified());
}

TEST_F(OvcEntry, ValidateEntryFields)
{
    auto* tabs = new QTabWidget(Form.get());
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    tabs->addTab(page1, "1");
    tabs->addTab(page2, "2");
    auto* c = new TOvcPictureField(page2);
    auto* ro = new TOvcPictureField(Form.get());
    Lay->addWidget(ro);
    Lay->addWidget(tabs);
    ShowForm();

    ro->SetRangeHi("1");
    ro->SetAsExtended(50);
    ro->SetReadOnly(true);
    A->SetRangeHi("10");
    A->SetAsExtended(20);
    A->SetUninitialized(true); // not given: nothing to check
    B->SetAsExtended(3);
    c->SetRangeLo("0.0001");
    c->SetAsExtended(5);
    EXPECT_EQ(Ctrl->ValidateEntryFields(), nullptr);
    EXPECT_TRUE(Errors.empty());

    c->SetAsExtended(0);
    EXPECT_EQ(Ctrl->ValidateEntryFields(), c);
    EXPECT_EQ(tabs->currentIndex(), 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(c->hasFocus());
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0].Field, c);
    EXPECT_EQ(Errors[0].Code, cOvcErrRange);

    // The field that stands first in the form is reported first.
    A->SetUninitialized(false);
    EXPECT_EQ(Ctrl->ValidateEntryFields(), A);

    // A field of a form inside the form belongs to that form's controller.
    auto* inner = new QWidget(Form.get());
    new TOvcController(inner);
    auto* d = new TOvcPictureField(inner);
    EXPECT_EQ(d->Controller()->Form(), inner);
    EXPECT_FALSE(Ctrl->EntryFields().contains(d));
    EXPECT_EQ(Ctrl->EntryFields(), (QList<TOvcBaseEntryField*>{A, B, c, ro}));
}

TEST_F(OvcEntry, ExponentField)
{
    auto* k = new TOvcSimpleField(Form.get());
    Lay->addWidget(k);
    k->SetPictureChar('E');
    k->SetDecimalPlaces(8);
    k->SetMaxLength(12);
    k->SetRangeLo("0");
    k->SetRangeHi("1");
    ShowForm();
    k->SetUninitialized(true);
    Type(k, "1.5e-4");
    EXPECT_EQ(k->text(), "1,5E-4");
    EXPECT_EQ(k->AsExtended(), 1.5e-4);
    Leave(k);
    EXPECT_TRUE(Errors.empty());

    k->SetPictureChar('#');
    EXPECT_EQ(k->text(), "0,00015");
    k->SetAsExtended(2.5e-5);
    k->SetPictureChar('E');
    EXPECT_EQ(k->text(), "2,5E-5");
    EXPECT_EQ(k->AsExtended(), 2.5e-5);
}

TEST_F(OvcEntry, IntegerAndTextFields)
{
    auto* n = new TOvcPictureField(Form.get());
    n->SetDataType(TOvcDataType::Integer);
    n->SetPictureMask("###");
    auto* t = new TOvcPictureField(Form.get());
    t->SetDataType(TOvcDataType::String);
    t->SetMaxLength(5);
    Lay->addWidget(n);
    Lay->addWidget(t);
    ShowForm();

    n->SetAsInteger(0);
    EXPECT_EQ(n->text(), "0");
    n->SetUninitialized(true);
    Type(n, "12,5");
    EXPECT_EQ(n->text(), "125");
    EXPECT_EQ(n->AsInteger(), 125);
    n->SetAsExtended(2.5); // whole numbers only, halves to even
    EXPECT_EQ(n->AsInteger(), 2);

    Type(t, "Brunnen");
    EXPECT_EQ(t->AsString(), "Brunn");
    EXPECT_TRUE(t->Modified());
}

TEST_F(OvcEntry, GroupedDigitsWhileNotTyping)
{
    auto* g = new TOvcPictureField(Form.get());
    g->SetPictureMask("###,###.##");
    Lay->insertWidget(0, g);
    ShowForm();

    g->SetAsExtended(1234.5);
    EXPECT_EQ(g->text(), "1.234,50");
    // Entered with Tab: the digits without grouping, all selected, so typing replaces them.
    A->setFocus(Qt::OtherFocusReason);
    KeyClick(A, Qt::Key_Backtab);
    ASSERT_TRUE(g->hasFocus());
    EXPECT_EQ(g->text(), "1234,50");
    EXPECT_EQ(g->selectedText(), "1234,50");
    KeyClicks(g, "987654.3");
    EXPECT_EQ(g->text(), "987654,3");
    KeyClicks(g, "21"); // one decimal place too many is refused
    EXPECT_EQ(g->text(), "987654,32");
    KeyClick(g, Qt::Key_Tab);
    EXPECT_EQ(g->text(), "987.654,32");
    EXPECT_EQ(g->AsExtended(), 987654.32);
    EXPECT_TRUE(Errors.empty());

    // A value wider than the mask is shown in full; typing cannot make it longer.
    g->SetAsExtended(-12345678.9);
    EXPECT_EQ(g->text(), "-12.345.678,90");
    g->setFocus(Qt::OtherFocusReason);
    g->end(false);
    KeyClicks(g, "1");
    EXPECT_EQ(g->text(), "-12345678,90");
    EXPECT_EQ(g->AsExtended(), -12345678.9);
}

TEST_F(OvcEntry, ProgramTextIsNeverCut)
{
    // Qt's own maximum length would cut a text set by the program; the field keeps it whole and
    // only refuses typing beyond the limit.
    auto* t = new TOvcPictureField(Form.get());
    t->SetDataType(TOvcDataType::String);
    t->SetMaxLength(5);
    Lay->addWidget(t);
    ShowForm();
    t->SetAsString("Brunnen West");
    EXPECT_EQ(t->AsString(), "Brunnen West");
    t->setFocus(Qt::OtherFocusReason);
    t->end(false);
    KeyClicks(t, "x");
    EXPECT_EQ(t->AsString(), "Brunnen West");
    KeyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(t->AsString(), "Brunnen Wes");
    t->SetMaxLength(3);
    EXPECT_EQ(t->AsString(), "Brunnen Wes");
}
