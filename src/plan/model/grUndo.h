// grUndo: the undo stack of the plan view.
//
// Every edit of the plan view that can be undone pushes one or more records onto the scene's
// stack UndoStack. The records of one user action share one group number: the editing code opens
// a TUndoGruppe for the action (it advances UndoGrpNr once) and copies its number into grpIdx of
// each record; one undo step (UndoSchritt) takes back one group.
//
// Ownership. A record either refers to a member of a list (Obj, not owned) or owns its object:
// a copy made for the record (mitCreate), or, for udDel, the object taken out of its list, which
// UndoDel hands back to the list. Owned objects live in Besitz. When an object is freed (a list
// frees a member, a list itself is freed), every record that refers to it without owning it, or
// names it as its list, leaves the stack together with the rest of its group: an undo never
// reaches freed memory. Handing a member to a record (Delete) is no freeing and drops nothing.
#pragma once

#include "cmGeo.h"
#include "cmMathe.h"
#include "grTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TGraphicObj;
class TGraphicPnt;
class TGraphicLst;

struct TUndoRec {
    TGraphicLst* Lst = nullptr; // the list holding the object; nullptr: found from the object's kind
    std::string ObjClass;       // class name of the edited object
    TUndoAction Action = udNone;
    TGraphicPnt* Obj = nullptr; // the object concerned (a member, or Besitz)
    std::int32_t grpIdx = -1;   // group number; -1 stands alone
    bool mitCreate = true;      // Obj is a copy made for the record
    TVector3 P{cUndef, cUndef, cUndef};
    TVector3 Q{cUndef, cUndef, cUndef};
    std::string Txt;
    bool istNN = true;
    double ExtVar = cUndef;
    bool BoolVar = false;
    std::string FontInfo;
    std::int32_t Stift = 1;
    TColor Farbe = 0;
    // What the record owns: Obj when it is the record's copy or a deleted object.
    std::unique_ptr<TGraphicPnt> Besitz;

    TUndoRec();
    ~TUndoRec();
    TUndoRec(TUndoRec&&) noexcept;
    TUndoRec& operator=(TUndoRec&&) noexcept;
    TUndoRec(const TUndoRec&) = delete;
    TUndoRec& operator=(const TUndoRec&) = delete;

    // Every field to its start value; an owned object is freed.
    void Init();
    // Obj := o, owned by the record (a copy made for it); mitCreate true, ObjClass its class.
    void SetzeKopie(std::unique_ptr<TGraphicPnt> o);
    // Obj := the object taken out of its list (udDel), owned until UndoDel returns it.
    void SetzeGeloescht(std::unique_ptr<TGraphicObj> o);
    // Obj := a member of a list, not owned; mitCreate false, ObjClass its class.
    void SetzeMitglied(TGraphicPnt* o);
    bool BesitztObj() const { return Besitz != nullptr; }
};

class TUndoStack {
  public:
    TUndoStack() = default;
    ~TUndoStack();
    TUndoStack(const TUndoStack&) = delete;
    TUndoStack& operator=(const TUndoStack&) = delete;

    // Appends the record (it takes over what the record owns); Rec is reset with Init.
    void Push(TUndoRec& Rec);
    void Push(TUndoRec&& Rec) { Push(Rec); }
    // Moves the top record into Rec and removes it; false (Rec untouched) on an empty stack.
    bool Pop(TUndoRec& Rec);
    // The top record; only for a non-empty stack.
    const TUndoRec& Peek() const { return UndoArr.back(); }
    int Count() const { return static_cast<int>(UndoArr.size()); }
    // Frees every record with what it owns.
    void Clear();
    // Obj is being freed: the records that refer to it without owning it, or name it as their
    // list, leave the stack with their groups.
    void VergissObj(const TGraphicObj* Obj);

    std::vector<TUndoRec> UndoArr; // the last element is the top
};

// Opens the undo group of one user action: UndoGrpNr goes up by one; Nr is the group number the
// action's records carry in grpIdx.
class TUndoGruppe {
  public:
    TUndoGruppe();
    std::int32_t Nr() const { return FNr; }

  private:
    std::int32_t FNr;
};

// Undo operations on the popped record Rec (its list L, the index Index of its object in L).
// Each consumes Rec's group from the stack where the rules say "group".
void UndoDel(TUndoRec& Rec, TGraphicLst& L);
void UndoIns(TUndoRec& Rec, TGraphicLst& L, int Index);
void UndoDrag(TUndoRec& Rec, TGraphicLst& L, int Index);
void UndoEdit(TUndoRec& Rec, TGraphicLst& L, int Index);
void UndoVerschieben(TUndoRec& Rec);
void UndoDrehen(TUndoRec& Rec);

// What one undo step did, for the refresh of the plan-view window.
struct TUndoErgebnis {
    bool Ausgefuehrt = false; // a record was popped
    TUndoAction Action = udNone;
    std::string ObjClass;
    TGraphicLst* Lst = nullptr; // the list concerned (nullptr for none)
    bool GrLstBetroffen() const;
};

// The model half of the window's undo command: pops the top record, finds its list and object,
// undoes the record (with its group) and, when the pit lines were concerned, sorts them, renumbers
// the pits, recognises them anew, renews the wet-border marks when they are shown and rebuilds
// the distance lines. Nothing on an empty stack.
TUndoErgebnis UndoSchritt();
