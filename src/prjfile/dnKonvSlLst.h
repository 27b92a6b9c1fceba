// dnKonvSlLst: section lines of project files of version 3.9.2 and older.
//
// Those files keep the section lines of the plan view ([SlLst]) as objects of the class
// "TSlLineLst": each carries the values of one section line, in one form also nested "TSlLine"
// objects with their control points ("TKPnt"). The current form is a "TSlLst" with the keys
// "AktNr" and "Anzahl" whose members are "TSlLine" objects. KonvertiereSlLst rewrites the section
// in the loaded lines before the lists are read; the control points of old section lines are
// dropped (a section line makes its control points again from its spacing). The file itself keeps
// its old form until the project is saved.
#pragma once

class TLineList;

// Converts the [SlLst] section of Lines in place. Nothing changes when Lines has no [SlLst] or the
// section holds no line "Name = TSlLineLst". A section too short for its announced objects throws
// std::out_of_range (the file is damaged).
void KonvertiereSlLst(TLineList& Lines);
