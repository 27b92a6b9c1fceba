/*
 * Keeps the pit ids in owning trees, answers questions about pits from the pit array and these
 * trees, and moves both to and from the project file. Reading fills the array first, then the
 * containment and the neighbour tree; writing uses the same order. The tree questions all go
 * through one full search for an id, whereas outline, depth, area and orientation are reached by
 * array index. Orientation is worked out from the corners on demand and needs the count of
 * construction pits to be set.
 */
#include "grGruben.h"

#include "cmGeo.h"
#include "cmMathe.h"
#include "cmString.h"
#include "dnFile0.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// ---------------------------------------------------------------------------------------------
// TNode
// ---------------------------------------------------------------------------------------------

TNode::~TNode()
{
    // The children go first; after that the node takes itself out of its parent's list, so a child
    // may also be deleted directly.
    Clear();
    LoeseVomParent();
}

void TNode::LoeseVomParent()
{
    if (!FParent) return;
    auto& Geschwister = FParent->FItems;
    const auto it = std::find(Geschwister.begin(), Geschwister.end(), this);
    if (it != Geschwister.end()) Geschwister.erase(it);
    FParent = nullptr;
}

// The new node belongs to this one; the returned pointer is for use only and must not outlive the
// parent's hold on it.
TNode* TNode::Add(std::int32_t AData)
{
    auto* n = new TNode(AData);
    n->FParent = this;
    FItems.push_back(n);
    return n;
}

void TNode::Clear()
{
    Delete(0, Count());
}

void TNode::Delete(int Index, int ACount)
{
    // Compared with Count() - ACount because Index + ACount could overflow. With 3 children and
    // ACount 2, the last valid Index is 1.
    if (Index < 0 || ACount < 0 || Index > Count() - ACount) throw std::out_of_range("TNode.Delete");
    const std::vector<TNode*> Weg(FItems.begin() + Index, FItems.begin() + Index + ACount);
    // The list is shortened before anything is freed, so it does not hold pointers to dead nodes.
    FItems.erase(FItems.begin() + Index, FItems.begin() + Index + ACount);
    // Each removed child loses its parent link, then it is freed with all its descendants;
    // without recursion, since trees read from files may be deep.
    std::vector<TNode*> Offen(Weg);
    while (!Offen.empty()) {
        TNode* k = Offen.back();
        Offen.pop_back();
        // The children move to the work list and k is cut off on both sides before the delete.
        // Otherwise its destructor would free the children a second time or reach into a parent
        // already freed.
        Offen.insert(Offen.end(), k->FItems.begin(), k->FItems.end());
        k->FItems.clear();
        k->FParent = nullptr;
        delete k;
    }
}

void TNode::ForEach(const std::function<void(TNode*)>& AProc, bool Recursive)
{
    // Depth-first pre-order without recursion; every node's child list is copied when its turn
    // comes, so that AProc may change the lists.
    struct TEbene {
        std::vector<TNode*> Kinder;
        std::size_t Pos = 0;
    };
    std::vector<TEbene> Stapel;
    Stapel.push_back({FItems, 0});
    while (!Stapel.empty()) {
        // This reference ends with the push_back below, which may move the stack; nothing reads e
        // after that.
        TEbene& e = Stapel.back();
        if (e.Pos >= e.Kinder.size()) {
            Stapel.pop_back();
            continue;
        }
        TNode* c = e.Kinder[e.Pos++];
        if (!c) continue;
        AProc(c);
        // c is read again after AProc, so a recursive AProc must not free the node it is given.
        // Children that AProc adds to c are still visited, as the list is copied only now.
        if (Recursive) Stapel.push_back({c->FItems, 0});
    }
}

TNode* TNode::Get(int Index) const
{
    if (Index < 0 || Index >= Count()) throw std::out_of_range("TNode.Get");
    return FItems[static_cast<std::size_t>(Index)];
}

int TNode::Index() const
{
    if (!FParent) return -1;
    const auto& g = FParent->FItems;
    const auto it = std::find(g.begin(), g.end(), this);
    return it == g.end() ? -1 : static_cast<int>(it - g.begin());
}

int TNode::Level() const
{
    int l = 0;
    for (const TNode* p = FParent; p; p = p->FParent)
        ++l;
    return l;
}

void TNode::SetParent(TNode* Value)
{
    if (Value == FParent) return;
    // Walking up from Value also catches Value == this. The test comes before the node is
    // detached, so a throw leaves the tree unchanged.
    for (const TNode* p = Value; p; p = p->FParent)
        if (p == this) throw std::invalid_argument("TNode.SetParent: Knoten unter sich selbst");
    LoeseVomParent();
    // With nullptr the node has no owner any more, and the caller must delete it.
    FParent = Value;
    if (Value) Value->FItems.push_back(this);
}

// ---------------------------------------------------------------------------------------------
// TGrubenManager
// ---------------------------------------------------------------------------------------------

TGrubenManager::TGrubenManager() : grTree(std::make_unique<TNode>(-1)), nTree(std::make_unique<TNode>(-1)) {}

void TGrubenManager::Clear()
{
    grTree->Clear();
    nTree->Clear();
    Gruben.clear();
    Baugruben = 0;
    innereGruben = 0;
    Grubenzahl = 0;
}

void TGrubenManager::ClearBoolvar()
{
    for (TGrube& g : Gruben)
        g.boolVar = false;
}

// Id and index can differ, for instance after LeseGruben left out a pit: with the Ids 0, 2 in the
// array, id 2 is beyond the end and the search gives index 1.
int TGrubenManager::IdToArrayIndex(int id) const
{
    if (id >= 0 && id < static_cast<int>(Gruben.size()) && Gruben[static_cast<std::size_t>(id)].Id == id)
        return id;
    for (std::size_t i = 0; i < Gruben.size(); ++i)
        if (Gruben[i].Id == id) return static_cast<int>(i);
    return -1;
}

void TGrubenManager::InitGemeinsam(TGemeinsam& gemeinsam)
{
    for (TTeilungsPunkt& t : gemeinsam)
        t.Init();
}

TRealPolygon TGrubenManager::getGrube(int id) const
{
    if (id < 0 || id >= static_cast<int>(Gruben.size())) return {};
    return Gruben[static_cast<std::size_t>(id)].Grube;
}

double TGrubenManager::getTiefe(int id) const
{
    if (id < 0 || id >= static_cast<int>(Gruben.size())) return cUndef;
    return Gruben[static_cast<std::size_t>(id)].Tiefe;
}

double TGrubenManager::getArea(int idx, bool Betrag) const
{
    if (idx < 0 || idx >= static_cast<int>(Gruben.size())) return 0;
    const TGrube& g = Gruben[static_cast<std::size_t>(idx)];
    double A;
    if (g.Form == grFKreis) {
        // Returned before the absolute value is taken, so that the undefined mark reaches the
        // caller unchanged.
        if (istBad(g.Radius)) return cUndef;
        A = KreisFlaeche(g.Radius);
    }
    else
        A = PolygonFlaeche(g.Grube);
    return Betrag ? std::abs(A) : A;
}

TUmlaufSinn TGrubenManager::getUmlaufSinnByA(double A)
{
    // Example: the corners (0,0), (0,10), (5,10), (5,0) give -50 and so usClock; in reverse order
    // they give +50 and usAgainstClock.
    if (istNull(A)) return usNone;
    return A < 0 ? usClock : usAgainstClock;
}

TUmlaufSinn TGrubenManager::getUmlaufSinn(int idx) const
{
    // Filling Gruben alone is not enough: while Baugruben is 0, every pit reports usNone.
    if (Baugruben == 0 || idx < 0 || idx >= static_cast<int>(Gruben.size())) return usNone;
    if (!istPolygonForm(Gruben[static_cast<std::size_t>(idx)].Form)) return usNone;
    return getUmlaufSinnByA(getArea(idx, false));
}

void TGrubenManager::setUmlaufSinn(int idx, TUmlaufSinn U)
{
    // Any difference reverses the corners, so U should be usClock or usAgainstClock; usNone would
    // turn an oriented polygon round.
    if (U != getUmlaufSinn(idx)) UmlaufsinnAendern(idx);
}

void TGrubenManager::UmlaufsinnAendern(int idx)
{
    if (idx < 0 || idx >= static_cast<int>(Gruben.size())) return;
    TGrube& g = Gruben[static_cast<std::size_t>(idx)];
    // The stored Umlauf and Flaeche keep their values; getUmlaufSinn works from the corners and
    // sees the change at once.
    if (istPolygonForm(g.Form)) std::reverse(g.Grube.begin(), g.Grube.end());
}

void TGrubenManager::setTiefeAbs(double Tiefe)
{
    for (TGrube& g : Gruben)
        g.Tiefe = Tiefe;
}

int TGrubenManager::getPolygonZahl() const
{
    // Counts the n-gons only; the two rectangle forms are not included, although istPolygonForm
    // accepts them.
    return static_cast<int>(
        std::count_if(Gruben.begin(), Gruben.end(), [](const TGrube& g) { return g.Form == grFNEck; }));
}

int TGrubenManager::getKreisZahl() const
{
    return static_cast<int>(
        std::count_if(Gruben.begin(), Gruben.end(), [](const TGrube& g) { return g.Form == grFKreis; }));
}

bool TGrubenManager::BaugrubeVhd() const
{
    return std::any_of(Gruben.begin(), Gruben.end(),
                       [](const TGrube& g) { return istGeschlosseneForm(g.Form); });
}

std::vector<std::int32_t> TGrubenManager::getIds(TGrForm Ignore) const
{
    std::vector<std::int32_t> Ids;
    for (const TGrube& g : Gruben)
        if (g.Form != grFUnbek && g.Form != Ignore) Ids.push_back(g.Id);
    return Ids;
}

// N itself is not compared, only its descendants. The walk does not stop at a hit, so for an id
// that occurs more than once the last node in pre-order is returned.
TNode* TGrubenManager::TreeFindItem(TNode* N, int id)
{
    TNode* Gefunden = nullptr;
    if (!N) return nullptr;
    N->ForEach(
        [&](TNode* k) {
            if (k->Data == id) Gefunden = k;
        },
        true);
    return Gefunden;
}

int TGrubenManager::getLevel(int id) const
{
    const TNode* n = TreeFindItem(grTree.get(), id);
    // The root has level 0, so a pit directly below it has level 1, and -1 stands for an id that
    // is not in the tree.
    return n ? n->Level() : -1;
}

bool TGrubenManager::istInnereGrube(int id) const
{
    // An id that is not in the tree has level -1 and therefore counts as not inside.
    return getLevel(id) > 1;
}

bool TGrubenManager::istTopLevelGrube(int id) const
{
    return getLevel(id) == 1;
}

bool TGrubenManager::istInnereGrubeVon(int childId, int parentId) const
{
    const TNode* n = TreeFindItem(grTree.get(), childId);
    if (!n) return false;
    // Climbs through all ancestors, so indirect containment counts too, but a pit is not inside
    // itself.
    for (const TNode* p = n->Parent(); p; p = p->Parent())
        if (p->Data == parentId) return true;
    return false;
}

int TGrubenManager::getParent(int id) const
{
    if (id == -1) return -1;
    const TNode* n = TreeFindItem(grTree.get(), id);
    if (!n || !n->Parent()) return -1;
    // For a construction pit this is the root's -1, the same result as for an unknown id.
    return n->Parent()->Data;
}

bool TGrubenManager::istNachbarVon(int id1, int id2) const
{
    const TNode* n = TreeFindItem(nTree.get(), id1);
    if (!n) return false;
    // A touching pair is stored in one direction, parent to child, so both sides must be checked:
    // with 1 below 0, the question (1, 0) is answered here and (0, 1) by the children.
    if (n->Parent() && n->Parent()->Data == id2) return true;
    return std::any_of(n->Items().begin(), n->Items().end(), [&](const TNode* c) { return c->Data == id2; });
}

int TGrubenManager::FindeNachbar(int idx) const
{
    if (nTree->Empty()) return -1;
    const TNode* n = TreeFindItem(nTree.get(), idx);
    if (!n) return -1;
    // The root's -1 is no pit; a node directly below the root goes on to its children.
    if (n->Parent() && n->Parent()->Data != -1) return n->Parent()->Data;
    for (const TNode* c : n->Items())
        if (c->Data != -1) return c->Data;
    return -1;
}

// Follows children only, not the parent. The caller puts idx into Nachbarn first, or it could be
// added as its own neighbour. With 1 below 0 and 2 below 1, {0} grows to {0, 1, 2}.
void TGrubenManager::NachbarKetteVon(int idx, std::vector<std::int32_t>& Nachbarn) const
{
    const TNode* n = TreeFindItem(nTree.get(), idx);
    if (!n) return;
    for (const TNode* c : n->Items()) {
        // Only an id not yet in the chain is followed further, so that ids that occur more than
        // once in the tree cannot lead round in a circle.
        if (std::find(Nachbarn.begin(), Nachbarn.end(), c->Data) != Nachbarn.end()) continue;
        Nachbarn.push_back(c->Data);
        NachbarKetteVon(c->Data, Nachbarn);
    }
}

// ---------------------------------------------------------------------------------------------
// Project-file sections
// ---------------------------------------------------------------------------------------------

void SchreibeGruben(TLineList& Lines, std::string_view Name, const TGrubenManager& M)
{
    if (M.LinienArt != laBauGr) return;
    Lines.Add("[" + std::string(Name) + "]");
    auto lesbar = [](const TGrube& g) {
        return std::none_of(g.Grube.begin(), g.Grube.end(),
                            [](const TVector2& P) { return istBad(P.x) || istBad(P.y); });
    };
    // Counted with the same test that skips pits below, because LeseGruben takes this number as
    // its limit of records.
    WriteExt(Lines, "Gruben", static_cast<double>(std::count_if(M.Gruben.begin(), M.Gruben.end(), lesbar)));
    for (const TGrube& g : M.Gruben) {
        if (!lesbar(g)) continue;
        WriteStr(Lines, "Name", "Grube");
        WriteInt(Lines, "  Id", g.Id);
        WriteExt(Lines, "  Punkte", static_cast<double>(g.Grube.size()));
        for (std::size_t i = 0; i < g.Grube.size(); ++i)
            WriteStr(Lines, "  P" + std::to_string(i), g.Grube[i].ToString());
        WriteExt(Lines, "  Tiefe", g.Tiefe);
        if (g.Form == grFKreis) WriteExt(Lines, "  Radius", g.Radius);
        WriteInt(Lines, "  Form", g.Form);
        WriteInt(Lines, "  Umlauf", g.Umlauf);
        if (istGeschlosseneForm(g.Form)) WriteExt(Lines, "  Flaeche", g.Flaeche);
        Lines.Add("end");
    }
    Lines.Add("");
}

void SchreibeGrubenTree(TLineList& Lines, std::string_view Name, const TNode& Tree)
{
    Lines.Add("[" + std::string(Name) + "]");
    // Pre-order without recursion: a node, then its children in their order.
    std::vector<std::pair<const TNode*, int>> Stapel;
    // Pushed in reverse, so that the first child is on top of the stack and is written first. The
    // root itself is not written.
    for (auto it = Tree.Items().rbegin(); it != Tree.Items().rend(); ++it)
        Stapel.push_back({*it, 1});
    while (!Stapel.empty()) {
        const auto [n, Ebene] = Stapel.back();
        Stapel.pop_back();
        // Pit 5 inside 3 inside 0 gives the lines "0", "+3", "++5".
        Lines.Add(std::string(static_cast<std::size_t>(Ebene - 1), '+') + std::to_string(n->Data));
        for (auto it = n->Items().rbegin(); it != n->Items().rend(); ++it)
            Stapel.push_back({*it, Ebene + 1});
    }
}

void SchreibeGrubenDaten(TLineList& Lines, const TGrubenManager& M)
{
    if (M.LinienArt != laBauGr) return;
    Lines.Add("");
    SchreibeGruben(Lines, "Gruben", M);
    SchreibeGrubenTree(Lines, "Gruben-Baum", *M.grTree);
    // The tree writer adds no empty line itself, and LeseGrubenTree stops at one.
    Lines.Add("");
    SchreibeGrubenTree(Lines, "Nachbarn", *M.nTree);
}

int LeseGruben(TLineList& Block, TGrubenManager& M)
{
    int n = ReadInt(Block, "Gruben", 0);
    // Without a count the manager keeps its former pits and LinienArt, so a caller who wants an
    // empty state must clear it beforehand.
    if (n <= 0) return 0;
    // Every pit record has at least one line: a larger count cannot describe more pits, and must
    // not make the program reserve memory for them.
    n = std::min(n, Block.Count());
    // End lines in any letter case and indentation close a record (the key lookups stop at
    // "END").
    for (int i = 0; i < Block.Count(); ++i)
        if (Block[i] != "END" && GrossStr(TrimView(Block[i])) == "END") Block.Put(i, "END");
    M.LinienArt = ReadInt(Block, "LinienArt", 0) == laHilfsL ? laHilfsL : laBauGr;
    M.Gruben.clear();
    int Verworfen = 0;
    for (int i = 0; i < n && !Block.Empty(); ++i) {
        // The pit's own record: its lines up to its "end" line. Each key only from there: a key
        // that one record lacks (Radius, Flaeche) must not be taken from the next one, and no
        // count may announce more corners than the record has lines.
        // A record that begins with its "end" line is that line alone.
        int Ende = Block.Empty() || Block[0] == "END" ? 0 : 1;
        while (Ende < Block.Count() && Block[Ende] != "END")
            ++Ende;
        TGrube g;
        g.Id = ReadIntBlock(Block, "Id", true, -1);
        // Ende is the number of lines before the record's "end", which caps the corner count.
        const int k = std::clamp(ReadIntBlock(Block, "Punkte", true, 0), 0, Ende);
        bool Undefiniert = false;
        for (int j = 0; j < k; ++j) {
            const std::string Key = "P" + std::to_string(j);
            const std::string Text = ReadStrBlock(Block, Key, true, "");
            try {
                g.Grube.emplace_back(Text);
            }
            catch (const EDateiFehler& e) {
                // Thrown anew with the corner's key and text, so that the message names the place;
                // the reason is kept.
                throw EDateiFehler(Key, Text, e.Ursache().Grund);
            }
            const TVector2& P = g.Grube.back();
            if (!Undefiniert && (istBad(P.x) || istBad(P.y))) {
                // A corner without a point: the pit cannot be drawn, computed or written back.
                Undefiniert = true;
                // Logged for the first such corner only. Reading goes on, since the whole record
                // must still be taken off Block.
                LogFehler({.Abschnitt = "Gruben",
                           .Key = Key,
                           .Wert = Text,
                           .Grund = "Eckpunkt ohne Koordinaten, die Grube wird ausgelassen"});
            }
        }
        g.Tiefe = ReadExtBlock(Block, "Tiefe", true, cUndef);
        g.Radius = ReadExtBlock(Block, "Radius", true, cUndef);
        g.Flaeche = ReadExtBlock(Block, "Flaeche", true, cUndef);
        const int f = ReadIntBlock(Block, "Form", true, grFUnbek);
        // Checked before the cast, so that a number outside the enumeration becomes grFUnbek. The
        // test relies on grFRectAP being the lowest and grFUnbek the highest value.
        g.Form = f >= grFRectAP && f <= grFUnbek ? static_cast<TGrForm>(f) : grFUnbek;
        const int u = ReadIntBlock(Block, "Umlauf", true, usNone);
        g.Umlauf = u >= usClock && u <= usNone ? static_cast<TUmlaufSinn>(u) : usNone;
        for (int z = 0; z < Ende; ++z)
            Block.Delete(0);
        if (!Block.Empty()) Block.Delete(0); // the "end" line
        if (Undefiniert)
            ++Verworfen;
        else
            M.Gruben.push_back(std::move(g));
    }
    // The pits read count as current; otherwise users such as TDistLineLst::BuildLst would rebuild
    // them from the lines.
    M.Modified = false;
    return Verworfen;
}

void LeseGrubenTree(TLineList& Block, TNode& Tree)
{
    Tree.Clear();
    if (!Block.Empty()) Block.Delete(0);
    // Levels are measured from Tree, so it need not be a root itself.
    const int Basis = Tree.Level();
    TNode* Letzter = nullptr;
    for (const std::string& Zeile : Block) {
        if (TrimView(Zeile).empty()) break;
        const int a = CountChar(Zeile, U'+');
        std::string Text = Zeile;
        DeleteAll(Text, "+", false);
        std::int32_t id = 0;
        if (!TryStrToInt(TrimView(Text), id))
            throw EValueError({}, Zeile, "'" + Zeile + "' ist keine gültige Grubennummer");
        // The first line goes directly below Tree, however many "+" it has.
        if (!Letzter) {
            Letzter = Tree.Add(id);
            continue;
        }
        // A line with a "+" signs belongs at level a + 1, so its parent is at level a. After "0",
        // "+3", "++5" the line "+4" has l = 3 and a = 1: the climb goes from 3 to 0, and 4 is
        // added there. A line exactly one level too deep is placed directly below Tree instead.
        const int l = Letzter->Level() - Basis;
        if (l == a)
            Letzter = Letzter->Add(id);
        else if (l == a - 1)
            Letzter = Tree.Add(id);
        else if (l > a) {
            // Ends at Tree at the latest, whose relative level is 0 and a is not negative.
            TNode* p = Letzter->Parent();
            while (p->Level() - Basis > a)
                p = p->Parent();
            Letzter = p->Add(id);
        }
        // l < a - 1: a line more than one level too deep is ignored.
    }
}

// A section that is absent leaves its part of M as it was. The counts such as Baugruben are not
// read here, so InitAfterLoad has to follow for the derived values.
int LeseGrubenDaten(const TLineList& Lines, TGrubenManager& M)
{
    TLineList B;
    int Verworfen = 0;
    if (ReadTxtBlock("Gruben", Lines, B)) Verworfen = ImAbschnitt("Gruben", [&] { return LeseGruben(B, M); });
    if (ReadTxtBlock("Gruben-Baum", Lines, B))
        ImAbschnitt("Gruben-Baum", [&] { LeseGrubenTree(B, *M.grTree); });
    if (ReadTxtBlock("Nachbarn", Lines, B)) ImAbschnitt("Nachbarn", [&] { LeseGrubenTree(B, *M.nTree); });
    return Verworfen;
}
