// vdDlg: what the deep-well and the slot pre-dimensioning windows share.
#pragma once

#include "dnResDlg.h"
#include "hgGeo.h"
#include "plQStr.h"

// The close of a pre-dimensioning window after its change test: a changed project that is not
// being confirmed asks "Projekt wurde geändert! Soll gespeichert werden?" (Yes confirms, No
// cancels). The result the window closes with, or -1 when it stays open (Cancel).
inline int VDimSchliessErgebnis(int r, bool geaendert)
{
    if (r == mrOk || !geaendert) return r;
    const int a = AskMsg(Q(cGeaendertText), mbYesNoCancel);
    if (a == mrYes) return mrOk;
    if (a == mrNo) return r;
    return -1;
}
