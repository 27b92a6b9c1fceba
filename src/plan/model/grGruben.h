// grGruben: the pit manager's data and the tree node of its containment and neighbour trees, with
// the project-file sections [Gruben], [Gruben-Baum] and [Nachbarn].
//
// The pit manager turns the pit-outline lines into pits ("Gruben"): one TGrube per connected run
// of lines with its outline, depth, form, orientation and area. Two trees of pit ids describe
// which pit lies inside which (grTree: the root's children are the construction pits, their
// children the pits directly inside them) and which pits touch (nTree: a node's children are the
// pits touching it; an id may occur more than once). Both roots hold -1.
//
// File form of the pit array ([Gruben]): "Gruben" with the pit count, then per pit a record
//   Name = Grube
//     Id = 3
//     Punkte = 4
//     P0 = (0,00 | 0,00)          corners with two decimals
//     ...
//     Tiefe = 4,5
//     Radius = ...                circles only
//     Form = 0
//     Umlauf = 1
//     Flaeche = 50                closed forms only
//   end
// and a tree ([Gruben-Baum], [Nachbarn]) as one line per node below the root in depth-first
// pre-order: (level - 1) times "+" and the pit id.
#pragma once

#include "cmGeo.h"
#include "grTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TLineList;
class TLineLst;

// Form sets of the pits: polygons (axis-parallel and oblique rectangles, n-gons); closed pits
// (the polygons and circles); outlines that take part in containment (the polygons and open
// polylines).
inline bool istPolygonForm(TGrForm f)
{
    return f == grFRectAP || f == grFNEck || f == grFRectS;
}
inline bool istGeschlosseneForm(TGrForm f)
{
    return istPolygonForm(f) || f == grFKreis;
}
inline bool istUmrissForm(TGrForm f)
{
    return istPolygonForm(f) || f == grFPolyLine;
}

// A tree node holding a pit id. A node owns its children.
class TNode {
  public:
    std::int32_t Data = 0;

    explicit TNode(std::int32_t AData) : Data(AData) {}
    // Frees the children, then leaves the parent's children.
    ~TNode();
    TNode(const TNode&) = delete;
    TNode& operator=(const TNode&) = delete;

    // A new last child holding AData.
    TNode* Add(std::int32_t AData);
    // Frees all children (and their children).
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }
    // Frees ACount children from Index on (each first loses its parent link) and removes them;
    // a range outside the children throws std::out_of_range.
    void Delete(int Index, int ACount);
    // Calls AProc for every child (over a copy of the child list taken at the start), with
    // Recursive for every descendant in depth-first pre-order.
    void ForEach(const std::function<void(TNode*)>& AProc, bool Recursive);
    // The child at Index; std::out_of_range outside.
    TNode* Get(int Index) const;
    // Position among the parent's children; -1 for a root.
    int Index() const;
    const std::vector<TNode*>& Items() const { return FItems; }
    // 0 for a root, else the parent's level + 1.
    int Level() const;
    TNode* Parent() const { return FParent; }
    // Moves the node under Value as its last child (nullptr: it becomes a root); nothing when
    // Value is the current parent.
    void SetParent(TNode* Value);

  private:
    void LoeseVomParent();

    std::vector<TNode*> FItems;
    TNode* FParent = nullptr;
};

class TGrubenManager {
  public:
    TLineLst* myLineLst = nullptr;  // the line list the pits come from; not owned
    std::unique_ptr<TNode> grTree;  // containment tree (root Data -1)
    std::unique_ptr<TNode> nTree;   // neighbour tree (root Data -1)
    TGrubenArr Gruben;              // one entry per pit id
    TLinienArt LinienArt = laBauGr; // pit outlines or auxiliary lines
    std::int32_t Baugruben = 0;     // closed outlines not inside another pit
    std::int32_t innereGruben = 0;  // closed pits inside another pit
    std::int32_t Grubenzahl = 0;    // Baugruben + innereGruben
    bool PolygonFehler = false;     // pit array overflow or unresolved nesting (sticky)
    bool Modified = true;           // the pit data must be rebuilt before use

    TGrubenManager();

    // Rebuilds the pits of LineLst: numbering, outlines, forms, counts and, unless PolygonFehler
    // is set, the containment and neighbour trees.
    void Init(TLineLst* LineLst);
    // After the pit array and the trees were read from the project file: the derived values.
    void InitAfterLoad(TLineLst* Lst);
    // laHilfsL when the manager works on the auxiliary lines HlLst.
    TLinienArt getLinienArt() const;
    // A new or opened project: no pits, PolygonFehler cleared, to be rebuilt.
    void NeuesProjekt();

    // Pit recognition.
    void ErmittleGruben();
    void ErmittleGrubenForm();
    void getUmlaufSinnUndFlaeche();
    int zaehleGruben(std::int32_t& BauGr, std::int32_t& innereGr);
    // Empties the outline (and the depth) of every pit lying inside another one.
    void LoescheInnereGruben();
    static bool istRechteck(const TRealPolygon& Poly);
    bool istRechteck(int id) const;
    bool RectIstAchsenParallel(int id) const;
    bool istKreisPrim(int id) const;
    void getLinienZahl(int& Strecken, int& Boegen, int& Kreise) const;

    // Containment and point location.
    bool GrubeInGrube(int Gr1, int Gr2) const;
    static bool PolyInPolygon(const TRealPolygon& PinQ, const TRealPolygon& Q);
    bool PunktInGrube(const TVector2& Pnt, int id) const;
    // Array index of the smallest pit containing Pnt; -1.
    int FindeGrube(const TVector2& Pnt) const;

    // Neighbourhood, overlap and the points they share.
    bool PolygoneBenachbart(int idx1, int idx2, TGemeinsam& gemeinsam) const;
    bool PolygoneBenachbart(int idx1, int idx2) const;
    bool PolygonSchnitt(int idx1, int idx2, TPolySchnitt& Schnitt) const;
    void TeilungspunkteEinfuegen(const std::vector<std::int32_t>& N);
    void SchnittpunkteEinfuegen(const std::vector<std::int32_t>& N);
    // Removes the middle points of runs on axis-parallel sides (within 0.1).
    static TRealPolygon BereinigePolygon(const TRealPolygon& Poly);

    // Trees and the joint outline of touching pits.
    void BuildGrubenTree();
    void BuildNachbarTree();
    void SchnittKetteVon(int idx, std::vector<std::int32_t>& Nachbarn) const;
    TRealPolygon ErmitteleUmriss(int idx1, const std::vector<std::int32_t>& Nachbarn) const;

    // Empties both trees (the roots stay) and the pit array; zeroes the three counts.
    void Clear();
    void SetModified() { Modified = true; }
    void ClearBoolvar();
    // id itself when it is a valid index whose entry has that Id; else the first index whose Id
    // is id; -1.
    int IdToArrayIndex(int id) const;
    static void InitGemeinsam(TGemeinsam& gemeinsam);

    // Outline and depth of pit id (array index); empty / undefined out of range.
    TRealPolygon getGrube(int id) const;
    double getTiefe(int id) const;
    // pi r² for a circle, else the shoelace area of the outline (positive counter-clockwise);
    // with Betrag its absolute value.
    double getArea(int idx, bool Betrag) const;
    static TUmlaufSinn getUmlaufSinnByA(double A);
    TUmlaufSinn getUmlaufSinn(int idx) const;
    void setUmlaufSinn(int idx, TUmlaufSinn U);
    // Reverses the corners of a polygon pit (the lines are not touched).
    void UmlaufsinnAendern(int idx);
    void setTiefeAbs(double Tiefe);
    int getPolygonZahl() const;
    int getKreisZahl() const;
    bool BaugrubeVhd() const;
    bool hatInnereGruben() const { return innereGruben > 0; }
    // Ids of all pits in array order without those of form grFUnbek and of form Ignore.
    std::vector<std::int32_t> getIds(TGrForm Ignore) const;

    // Tree queries.
    static TNode* TreeFindItem(TNode* N, int id);
    int getLevel(int id) const;
    bool istInnereGrube(int id) const;
    bool istTopLevelGrube(int id) const;
    bool istInnereGrubeVon(int childId, int parentId) const;
    bool istParentVon(int parentId, int childId) const { return istInnereGrubeVon(childId, parentId); }
    int getParent(int id) const;
    bool istNachbarVon(int id1, int id2) const;
    int FindeNachbar(int idx) const;
    void NachbarKetteVon(int idx, std::vector<std::int32_t>& Nachbarn) const;
};

extern TGrubenManager& GrubenManager; // a member of the scene (grBasis)

// ---------------------------------------------------------------------------------------------
// Project-file sections
// ---------------------------------------------------------------------------------------------

// Appends the pit array as section [Name] followed by an empty line; nothing unless the manager
// works on the pit-outline lines (LinienArt laBauGr). A pit with a corner that holds no point is
// not written (the reader could not take it back).
void SchreibeGruben(TLineList& Lines, std::string_view Name, const TGrubenManager& M);
// Appends the tree as section [Name] (no empty line after it).
void SchreibeGrubenTree(TLineList& Lines, std::string_view Name, const TNode& Tree);
// The three pit sections as the project file stores them: an empty line, [Gruben],
// [Gruben-Baum], an empty line, [Nachbarn]; nothing for auxiliary lines.
void SchreibeGrubenDaten(TLineList& Lines, const TGrubenManager& M);

// Reads the pit array from Block (the [Gruben] section, header included); the lines of each pit
// record are removed from Block as they are read. Keys are taken from the pit's own record only,
// and no count reaches beyond it. A pit with a corner that holds no point (no key, no "|", an
// undefined coordinate) is left out and logged: it could be neither used nor written back. A
// corner whose coordinate is no number, or a count that is no integer, throws. Result: the number
// of pits left out.
int LeseGruben(TLineList& Block, TGrubenManager& M);
// Rebuilds Tree from Block (the tree section, header included) up to its first empty line. A line
// that is no id throws.
void LeseGrubenTree(TLineList& Block, TNode& Tree);
// The three pit sections of the file's lines, each only when present; the pits left out.
int LeseGrubenDaten(const TLineList& Lines, TGrubenManager& M);
