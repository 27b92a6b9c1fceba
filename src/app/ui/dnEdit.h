// dnEdit: the binding between the entry fields of the input dialogs and the records.
//
// One rule carries the undefined value into the dialogs: a quantity without a value (cUndef) is
// shown as an empty (uninitialised) field, and an empty field leaves the quantity as it was, or
// gives a default where the caller asks for one. Inputs for which 0 means "not given" are emptied
// with ClearPFIfEqual / ClearSFIfEqual and the value 0, so that they show and store as undefined.
// A null field is ignored by every routine.
//
// A dialog does not call these field by field: its binding table (dnBind.h) does. They stay for
// the rules of a dialog that set or read one field on their own.
#pragma once

#include "ovcEntry.h"

#include <QString>

// Floats in any entry field (the picture and simple forms below are the same).
void SetFieldValue(TOvcBaseEntryField* Field, double x);
void GetFieldValue(const TOvcBaseEntryField* Field, double& x);
void GetFieldValueDef(const TOvcBaseEntryField* Field, double& x, double Default);
void ClearFieldIfEqual(TOvcBaseEntryField* Field, double& x, double Value);

// Floats in picture fields.
void SetPFValue(TOvcPictureField* Field, double x);
void GetPFValue(const TOvcPictureField* Field, double& x);
void GetPFValueDef(const TOvcPictureField* Field, double& x, double Default);

// Floats in simple fields.
void SetSFValue(TOvcSimpleField* Field, double x);
void GetSFValue(const TOvcSimpleField* Field, double& x);
void GetSFValueDef(const TOvcSimpleField* Field, double& x, double Default);

// When x equals Value exactly, x becomes undefined and the field empty; otherwise nothing.
void ClearPFIfEqual(TOvcPictureField* Field, double& x, double Value);
void ClearSFIfEqual(TOvcSimpleField* Field, double& x, double Value);

// Integers in picture fields (an integer field shows every value, 0 included).
void SetPFInt(TOvcPictureField* Field, int n);
void GetPFInt(const TOvcPictureField* Field, int& n);

// "#" Digits times, then, for Decimals above 0, "." and "#" Decimals times: PictMask(3, 2) is
// "###.##".
QString PictMask(int Digits, int Decimals);
// The largest number a numeric picture mask can hold: "####.##" gives 9999.99.
double MaskMaxValue(const QString& Mask);

// Orders the limits and sets the range texts with four decimals and a point ("2.0000").
void SetFieldRange(TOvcBaseEntryField* Field, double Lo, double Hi);
// Picture character "E" (numbers with an exponent) or "#" (plain numbers).
void SetSFExpMask(TOvcSimpleField* Field, bool Exp);
// Read-only and out of the tab order, or editable and a tab stop.
void SetFieldReadOnly(TOvcBaseEntryField* Field, bool ReadOnly);
