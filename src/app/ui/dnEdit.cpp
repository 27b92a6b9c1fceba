/*
 * Carries numbers between entry fields and the variables of a record, with cUndef on one side
 * matching an empty field on the other. The work is done by the routines for TOvcBaseEntryField;
 * the picture and simple forms for floats only forward to them, so a change of the rule belongs
 * there. The rest sets up masks, ranges and the read-only state.
 */
#include "dnEdit.h"

#include "cmMathe.h"
#include "cmString.h"
#include "plQStr.h"

void SetFieldValue(TOvcBaseEntryField* f, double x)
{
    if (!f) return;
    // Value and state in one step: a handler of the field's change never sees an undefined
    // quantity as the 0 behind the empty field.
    f->SetValueAndState(istBad(x) ? 0.0 : x, istBad(x));
}

// An emptied field does not clear x: the old value stays. A caller for whom emptying must count
// uses GetFieldValueDef.
void GetFieldValue(const TOvcBaseEntryField* f, double& x)
{
    if (f && !f->Uninitialized()) x = f->AsExtended();
}

// The default stands in for an empty field only; with a null field x keeps its value.
void GetFieldValueDef(const TOvcBaseEntryField* f, double& x, double def)
{
    if (!f) return;
    x = f->Uninitialized() ? def : f->AsExtended();
}

// Tests x and not the field, so x must already hold the input. x becomes undefined even when f is
// null.
void ClearFieldIfEqual(TOvcBaseEntryField* f, double& x, double value)
{
    if (x != value) return;
    x = cUndef;
    SetFieldValue(f, cUndef);
}

void SetPFValue(TOvcPictureField* Field, double x)
{
    SetFieldValue(Field, x);
}
void GetPFValue(const TOvcPictureField* Field, double& x)
{
    GetFieldValue(Field, x);
}
void GetPFValueDef(const TOvcPictureField* Field, double& x, double Default)
{
    GetFieldValueDef(Field, x, Default);
}

void SetSFValue(TOvcSimpleField* Field, double x)
{
    SetFieldValue(Field, x);
}
void GetSFValue(const TOvcSimpleField* Field, double& x)
{
    GetFieldValue(Field, x);
}
void GetSFValueDef(const TOvcSimpleField* Field, double& x, double Default)
{
    GetFieldValueDef(Field, x, Default);
}

void ClearPFIfEqual(TOvcPictureField* Field, double& x, double Value)
{
    ClearFieldIfEqual(Field, x, Value);
}
void ClearSFIfEqual(TOvcSimpleField* Field, double& x, double Value)
{
    ClearFieldIfEqual(Field, x, Value);
}

void SetPFInt(TOvcPictureField* Field, int n)
{
    // Setting the value clears the uninitialised state; the old value is never shown on the way.
    if (Field) Field->SetAsInteger(n);
}

void GetPFInt(const TOvcPictureField* Field, int& n)
{
    if (Field && !Field->Uninitialized()) n = Field->AsInteger();
}

// A negative Digits counts as 0, so PictMask(-1, 2) gives ".##".
QString PictMask(int Digits, int Decimals)
{
    QString m(std::max(0, Digits), '#');
    if (Decimals > 0) m += '.' + QString(Decimals, '#');
    return m;
}

double MaskMaxValue(const QString& Mask)
{
    return OvcMaskMaxValue(S(Mask));
}

void SetFieldRange(TOvcBaseEntryField* Field, double Lo, double Hi)
{
    if (!Field) return;
    // Limits may come in either order: 10 and 2 become the range 2 to 10. Only the local copies
    // are exchanged.
    if (Hi < Lo) std::swap(Lo, Hi);
    Field->SetRangeLo(Q(FloatToStrWD(Lo, 0, 4)));
    Field->SetRangeHi(Q(FloatToStrWD(Hi, 0, 4)));
}

void SetSFExpMask(TOvcSimpleField* Field, bool Exp)
{
    if (Field) Field->SetPictureChar(Exp ? 'E' : '#');
}

void SetFieldReadOnly(TOvcBaseEntryField* Field, bool ReadOnly)
{
    if (!Field) return;
    Field->SetReadOnly(ReadOnly);
    Field->SetTabStop(!ReadOnly);
}
