/*
 * Carries numbers between variables and entry fields and checks the shown text, the undefined
 * state and the value read back. Most checks run on a picture field and a simple field side by
 * side, because the PF and SF functions have to agree. The state of the field decides what reading
 * does: an untouched field returns its exact value, an empty one leaves the variable alone or
 * gives the default. The loops reuse the same fields, so each call must also replace what the case
 * before has left.
 */
#include "dnEdit.h"

#include "../../platform/ui/ovcFormTest.h"
#include "cmMathe.h"
#include "cmString.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A form with a "####.##" picture field P, a simple field S (8 decimals) and its controller.
class DnEdit : public OvcFormTest {
  protected:
    // The base class goes first, since it supplies Form, Lay and Ctrl used here. The fields are
    // marked as uninitialised at the end, when all three exist; the test of the defaults starts
    // from that state.
    void SetUp() override
    {
        OvcFormTest::SetUp();
        P = new TOvcPictureField(Form.get());
        P->SetPictureMask("####.##");
        S = new TOvcSimpleField(Form.get());
        S->SetDecimalPlaces(8);
        S->SetMaxLength(12);
        // Qt's tab order follows the order of creation, so Tab from P would reach S before this
        // field; the read-only test relies on it.
        Other = new TOvcPictureField(Form.get());
        Lay->addWidget(P);
        Lay->addWidget(S);
        Lay->addWidget(Other);
        Ctrl->MarkAsUninitialized(true);
    }

    TOvcPictureField* P = nullptr;
    TOvcSimpleField* S = nullptr;
    TOvcPictureField* Other = nullptr;
};

} // namespace

TEST_F(DnEdit, UndefinedShowsEmptyAndReadsBackUnchanged)
{
    struct Case {
        double x;
        const char* pictureText;
        const char* simpleText;
    };
    const Case cases[] = {
        {cUndef, "", ""},
        {0, "0,00", "0"},
        {12.5, "12,50", "12,5"},
        {-3.25, "-3,25", "-3,25"},
        // A value finer than the mask shows rounded but reads back exactly while untouched.
        {0.123456, "0,12", "0,123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictureText);
        SetPFValue(P, c.x);
        SetSFValue(S, c.x);
        EXPECT_EQ(P->text(), c.pictureText);
        EXPECT_EQ(S->text(), c.simpleText);
        EXPECT_EQ(P->Uninitialized(), istBad(c.x));
        EXPECT_EQ(S->Uninitialized(), istBad(c.x));

        // Both start with the expected value, so an undefined field may leave them alone. A reader
        // that went back to the text would turn 0.123456 into 0.12 and fail.
        double xp = c.x, xs = c.x;
        GetPFValue(P, xp);
        GetSFValue(S, xs);
        EXPECT_EQ(std::bit_cast<uint64_t>(xp), std::bit_cast<uint64_t>(c.x));
        EXPECT_EQ(std::bit_cast<uint64_t>(xs), std::bit_cast<uint64_t>(c.x));
    }

    // An empty field leaves the caller's variable alone, whatever it holds.
    SetPFValue(P, cUndef);
    double x = 7;
    GetPFValue(P, x);
    EXPECT_EQ(x, 7);
}

TEST_F(DnEdit, DefaultForAnUntouchedEmptyField)
{
    // Nothing has been set yet, so the fields are empty from SetUp; the 5 shows that the default
    // really replaces the old value.
    double x = 5;
    GetPFValueDef(P, x, 0.2);
    EXPECT_EQ(x, 0.2);
    x = 5;
    GetSFValueDef(S, x, cUndef);
    // The default may itself be undefined. The marker equals itself, unlike NaN, so a plain
    // comparison works.
    EXPECT_EQ(x, cUndef);

    SetPFValue(P, 3000);
    x = 5;
    GetPFValueDef(P, x, 0.2);
    EXPECT_EQ(x, 3000);
}

TEST_F(DnEdit, UserEntriesReachTheRecord)
{
    // The keys and the change of focus need a visible form.
    ShowForm();
    double x = cUndef;
    SetPFValue(P, x);
    P->setFocus();
    KeyClicks(P, "0,5");
    // Leaving the field ends the entry before its value is read.
    KeyClick(P, Qt::Key_Tab);
    GetPFValue(P, x);
    EXPECT_EQ(x, 0.5);

    // Emptied by the user: not given, the record keeps its value; a default applies.
    P->setFocus();
    P->selectAll();
    KeyClick(P, Qt::Key_Delete);
    KeyClick(P, Qt::Key_Tab);
    x = 8;
    GetPFValue(P, x);
    EXPECT_EQ(x, 8);
    GetPFValueDef(P, x, 0.2);
    EXPECT_EQ(x, 0.2);
}

TEST_F(DnEdit, ClearIfEqual)
{
    struct Case {
        double x;
        bool cleared;
    };
    // The comparison is exact: 1e-12 stays although P shows it as 0,00, while -0.0 is cleared
    // because it equals 0.
    const Case cases[] = {{0, true}, {1e-12, false}, {-0.0, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        double xp = c.x, xs = c.x;
        SetPFValue(P, c.x);
        SetSFValue(S, c.x);
        // Clears the variable along with the field; otherwise the record would keep a 0 that the
        // form shows as empty.
        ClearPFIfEqual(P, xp, 0);
        ClearSFIfEqual(S, xs, 0);
        EXPECT_EQ(istBad(xp), c.cleared);
        EXPECT_EQ(istBad(xs), c.cleared);
        EXPECT_EQ(P->Uninitialized(), c.cleared);
        EXPECT_EQ(S->Uninitialized(), c.cleared);
        EXPECT_EQ(P->text().isEmpty(), c.cleared);
        if (!c.cleared) {
            EXPECT_EQ(xp, c.x);
        }
    }
}

TEST_F(DnEdit, Integers)
{
    P->SetDataType(TOvcDataType::Integer);
    P->SetPictureMask("###");
    SetPFInt(P, 0);
    // An integer 0 is a value like others and is shown; only SetUninitialized makes the field
    // empty.
    EXPECT_FALSE(P->Uninitialized());
    EXPECT_EQ(P->text(), "0");
    int n = 9;
    GetPFInt(P, n);
    EXPECT_EQ(n, 0);
    SetPFInt(P, 42);
    GetPFInt(P, n);
    EXPECT_EQ(n, 42);

    P->SetUninitialized(true);
    n = 9;
    GetPFInt(P, n);
    EXPECT_EQ(n, 9);
}

TEST_F(DnEdit, MasksAndRanges)
{
    EXPECT_EQ(PictMask(3, 2), "###.##");
    EXPECT_EQ(PictMask(4, 0), "####");
    EXPECT_EQ(PictMask(1, 5), "#.#####");

    // The point in a mask marks the decimal place whatever the separator is, so the largest value
    // must not depend on the setting.
    for (char sep : {',', '.'}) {
        SetDecimalSeparator(sep);
        EXPECT_EQ(MaskMaxValue("###"), 999);
        EXPECT_EQ(MaskMaxValue("##.#"), 99.9);
        EXPECT_EQ(MaskMaxValue("####.##"), 9999.99);
        EXPECT_EQ(MaskMaxValue(PictMask(3, 2)), 999.99);
    }
    SetDecimalSeparator(',');

    // The bounds are given the wrong way round and are expected in order: 2 below, 5 above.
    SetFieldRange(P, 5, 2);
    EXPECT_EQ(P->RangeLo(), "2.0000");
    EXPECT_EQ(P->RangeHi(), "5.0000");
    SetFieldRange(S, -999.99, 9999.99);
    EXPECT_EQ(S->RangeLo(), "-999.9900");
    EXPECT_EQ(S->RangeHi(), "9999.9900");
    // The bounds are kept with four decimals, so 0.00005 is rounded up to 0.0001.
    SetFieldRange(P, 0.00005, 1);
    EXPECT_EQ(P->RangeLo(), "0.0001");

    // The range set here is the one the field checks.
    SetFieldRange(P, 5, 2);
    SetPFValue(P, 7);
    EXPECT_EQ(P->ErrorCode(), cOvcErrRange);
    // The upper bound itself is allowed; the 7 before it is not.
    SetPFValue(P, 5);
    EXPECT_EQ(P->ErrorCode(), 0);
}

TEST_F(DnEdit, ExponentMaskAndReadOnly)
{
    SetSFValue(S, 0.00015);
    EXPECT_EQ(S->text(), "0,00015");
    // Changing the mask rewrites the shown text at once, without setting the value again, and the
    // way back gives the old text.
    SetSFExpMask(S, true);
    EXPECT_EQ(S->PictureChar(), 'E');
    EXPECT_EQ(S->text(), "1,5E-4");
    SetSFExpMask(S, false);
    EXPECT_EQ(S->PictureChar(), '#');
    EXPECT_EQ(S->text(), "0,00015");

    SetFieldReadOnly(P, true);
    EXPECT_TRUE(P->ReadOnly());
    // Read-only also takes the field out of the tab order, and lifting it must restore both.
    EXPECT_FALSE(P->TabStop());
    SetFieldReadOnly(P, false);
    EXPECT_FALSE(P->ReadOnly());
    EXPECT_TRUE(P->TabStop());

    // A read-only field is passed over by Tab.
    SetFieldReadOnly(S, true);
    ShowForm();
    P->setFocus();
    KeyClick(P, Qt::Key_Tab);
    EXPECT_TRUE(Other->hasFocus());
}

TEST_F(DnEdit, ChangedAnnouncesOnlyTheFinalState)
{
    // A handler of Changed (field rules, buttons that follow a value) must never see an undefined
    // quantity as 0, nor an integer field's stale value before the new one. Each announcement is
    // recorded as the text shown, "U:" in front while the field is uninitialised.
    std::vector<QString> seen;
    // Ends the connections when it is destroyed. It is declared after seen and so goes first, and
    // no handler can write into a list that no longer exists.
    QObject ctx;
    for (TOvcBaseEntryField* f : {static_cast<TOvcBaseEntryField*>(P), static_cast<TOvcBaseEntryField*>(S)})
        QObject::connect(f, &TOvcBaseEntryField::Changed, &ctx, [&seen, f] {
            seen.push_back((f->Uninitialized() ? QStringLiteral("U:") : QString()) + f->text());
        });

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<QString> expected;
    };
    double x = 0;
    // The order matters: each case starts from the fields as the one before left them. The third
    // expects no announcement because the second has already emptied P.
    const Case cases[] = {
        {"value into an empty field", [&] { SetPFValue(P, 5); }, {"5,00"}},
        {"undefined into a filled field", [&] { SetPFValue(P, cUndef); }, {"U:"}},
        {"undefined into an empty field", [&] { SetPFValue(P, cUndef); }, {}},
        {"simple field filled and emptied",
         [&] {
             SetSFValue(S, 2);
             SetSFValue(S, cUndef);
         },
         {"2", "U:"}},
        {"cleared because equal",
         [&] {
             // Setting the 0 is an announcement of its own; clearing must then add exactly one
             // more, already empty.
             SetPFValue(P, 0);
             x = 0;
             ClearPFIfEqual(P, x, 0);
         },
         {"0,00", "U:"}},
        {"integer into an empty field",
         [&] {
             P->SetDataType(TOvcDataType::Integer);
             P->SetPictureMask("###");
             SetPFInt(P, 37);
             P->SetUninitialized(true);
             // Drops the announcements of the preparation. The field is empty but had held 37, and
             // only the new 4 may be announced.
             seen.clear();
             SetPFInt(P, 4);
         },
         {"4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        c.act();
        EXPECT_EQ(seen, c.expected);
    }
}
