// grObj: the objects of the plan view and the lists that own them, with their storage in the
// project file.
//
// Every object of the plan view (pit lines, auxiliary lines, wells, wellpoints, slots,
// dimensioning, control and time points, section and distance lines) descends from TGraphicObj,
// and so do the lists that own them. Objects are stored as blocks of "key = value" lines:
//
//   Name = TTBrLst          header: class name, 2 x (Level - 1) blanks in front
//   BrAbst = 10             own keys of a list, no indentation
//   Anzahl = 2              member count of a list, 2 x (Level - 1) blanks
//   Name = TBrPnt           each member through SchreibeObj at the same level
//     P1x = 0               keys of a leaf object, 2 x Level blanks
//     ...
//   end                     closing line of a leaf object, 2 x (Level - 1) blanks
//
// The reader (LeseObj) creates an object by its class name through a registry of factories and
// lets it read itself. It expects the closing lines normalised to exactly "END", as the project
// file's section reader hands them over. A leaf object searches its keys only down to its own
// "END" line, a list only down to its "Anzahl" line, so that a key missing from one block is
// never taken from the next.
//
// Drawing, hit testing and the recalculation are added to these classes by the plan-view
// window and the recalculation; the classes keep the corresponding operations virtual.
#pragma once

#include "cmGeo.h"
#include "dnFile0.h"
#include "grTypes.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class TGraphicObj;
class TGraphicLst;
class TLineArc;
class TBrPnt;
class TSpPnt;
class TSlLine;

// Clears every pointer of the scene that refers to Obj: the object being edited (GrfState.AktObj),
// the active section line (SlLst->AktSl) and the entries of the hit list. Run when an object
// leaves a list and when it is freed.
void VergissObj(const TGraphicObj* Obj);

// A list was handed an object of a class it does not hold. A program error: the caller made the
// object for the wrong list.
class EListenTyp : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Pixel offset of a label from its object's anchor point that objects start with.
inline constexpr TPlPoint StdLabelPos{6, 6};

// ---------------------------------------------------------------------------------------------
// Root of the plan objects
// ---------------------------------------------------------------------------------------------

class TGraphicObj {
  public:
    TGraphicObj() = default;
    // Clears every pointer of the scene that refers to the object (VergissObj).
    virtual ~TGraphicObj();
    TGraphicObj(const TGraphicObj&) = delete;
    TGraphicObj& operator=(const TGraphicObj&) = delete;

    // Name under which the class is registered and stored.
    virtual std::string_view ClassName() const { return "TGraphicObj"; }
    // Copies this object's data into Obj, an object of the same class; nothing for nullptr.
    virtual void CopyData(TGraphicObj* Obj) const;
    // Appends the object's key lines (see the file head); true when written.
    virtual bool WriteFile(TLineList& StrLst, std::uint8_t Level);
    // Reads the object's keys from the top of StrLst and removes its lines; true when read.
    virtual bool ReadFile(TLineList& StrLst);
    // Objects inside this one that its last ReadFile could not read and left out (lists and the
    // objects that own a list); 0 for a leaf.
    virtual int NichtGelesen() const { return 0; }
    // Draws the object in its own colour and pen width.
    virtual void Draw(TPlCanvas& Can);
    // Draws it in Clr with pen width penWidth; -1 keeps the canvas's colour or width. The pen is 1
    // wide afterwards.
    virtual void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth);
    // Draws it marked as selected.
    virtual void DrawHighlighted(TPlCanvas& Can);
    // Whether the pixel point Pnt hits the object, or its label (catch radius GrfOpt.Fangradius).
    virtual bool IsClicked(TPlPoint Pnt) const;
    virtual bool IsLabelClicked(TPlPoint Pnt) const;
    // Moves by Delta (world), adds Delta to every depth, sets the depth (lists only), rotates
    // about DrehZ by DrehW degrees counter-clockwise.
    virtual void Verschiebe(const TVector2& Delta);
    virtual void SetzeTiefeRelativ(double Delta);
    virtual void SetzeTiefe(double zValue);
    virtual void Drehe(const TVector2& DrehZ, double DrehW);
    // The label becomes the decimal text of Index; Index goes up by one.
    virtual void SetNumbers(std::int32_t& Index);
    // Recomputes the derived values (drawdowns, required lengths, inflows).
    virtual void Update() {}

    virtual std::string GetLabelStr() const { return FLabelStr; }
    virtual void SetLabelStr(const std::string& s) { FLabelStr = s; }
    virtual TPlPoint GetLabelPos() const { return FLabelPos; }
    virtual void SetLabelPos(TPlPoint Pnt) { FLabelPos = Pnt; }

  protected:
    std::string FLabelStr;
    TPlPoint FLabelPos = StdLabelPos;
};

// A plan object with one point: x and y in metres, z a depth below the rest water level.
class TGraphicPnt : public TGraphicObj {
  public:
    TVector3 P1{0, 0, 0};

    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Init(const TVector3& Pnt1) { P1 = Pnt1; }
    void Init2D(const TVector2& Pnt1) { Init(TVector3(Pnt1.x, Pnt1.y, P1.z)); }
    TVector2 GetPP1() const { return TVector2(P1.x, P1.y); }
    void SetPP1(const TVector2& Pnt1);

    // Within the catch radius of the pixel of P1.
    bool IsClicked(TPlPoint Pnt) const override;
    void Verschiebe(const TVector2& Delta) override;
    void SetzeTiefeRelativ(double Delta) override;
    void Drehe(const TVector2& DrehZ, double DrehW) override;

  protected:
    // The number label at the label offset from P1, when the numbers of layer ly are on and the
    // object is not the one being edited.
    void ZeichneLabel(TPlCanvas& Can, TLayer ly) const;
    // The label's text box, widened by the catch radius, holds the pixel point Pnt.
    bool LabelGeklickt(TPlPoint Pnt) const;
};

// Euclidean distance of two pixel points.
double PixAbstand(TPlPoint A, TPlPoint B);

// ---------------------------------------------------------------------------------------------
// Curves: lines and circles
// ---------------------------------------------------------------------------------------------

class TCurveObj : public TGraphicPnt {
  public:
    std::int32_t Id = 0;    // group number; for pit lines the pit, -1 for none
    std::int32_t Farbe = 0; // colour $00BBGGRR
    std::int32_t Stift = 0; // pen width, pixels

    // Length along the curve with and without the change of depth, and the point at distance d
    // from its start.
    virtual double getLength3() const = 0;
    virtual double getLength2() const = 0;
    virtual TVector3 GetPos(double d) const = 0;
    // Appends to Arr one point (x along SlLine from its P1, depth, Id, LstIdx) for every
    // crossing of the curve with the segment P1-P2 of the section line SlLine.
    virtual void BestimmeSchnitte(TSchnittArr& Arr, const TLineArc& SlLine, std::int32_t LstIdx) const = 0;
};

class TLineArc : public TCurveObj {
  public:
    TVector3 P2{0, 0, 0};
    bool Turned = false;

    TLineArc();
    void CopyData(TGraphicObj* Obj) const override;

    virtual void Init(const TVector3& Pnt1, const TVector3& Pnt2);
    void Init2D(const TVector2& Pnt1, const TVector2& Pnt2);
    TVector2 GetPP2() const { return TVector2(P2.x, P2.y); }
    void SetPP2(const TVector2& Pnt2);
    // Exchanges the end points and inverts Turned.
    void Turn();
    // P1 lies to the right of P2 (from the points, not from Turned).
    bool IsTurned() const { return P1.x > P2.x; }
};

// Straight segment from P1 to P2.
class TLine : public TLineArc {
  public:
    std::string_view ClassName() const override { return "TLine"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Draw(TPlCanvas& Can) override;
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    // With an arrow head at P2 in the highlight colour, 2 pixels wider.
    void DrawHighlighted(TPlCanvas& Can) override;
    // The line with a filled arrow head at P2 (15 pixels, 50 degrees).
    void DrawWithArrow(TPlCanvas& Can, TColor Clr, int penWidth);
    // The foot of the click on the segment lies closer than the catch radius plus half the pen.
    bool IsClicked(TPlPoint Pnt) const override;
    void Verschiebe(const TVector2& Delta) override;
    void SetzeTiefeRelativ(double Delta) override;
    void Drehe(const TVector2& DrehZ, double DrehW) override;

    double getLength3() const override;
    double getLength2() const override;
    TVector3 GetPos(double d) const override;
    void BestimmeSchnitte(TSchnittArr& Arr, const TLineArc& SlLine, std::int32_t LstIdx) const override;
};

// Auxiliary construction line.
class THlLine : public TLine {
  public:
    THlLine();
    std::string_view ClassName() const override { return "THlLine"; }
};

// Line of a pit outline.
class TGrLine : public TLine {
  public:
    TGrLine();
    std::string_view ClassName() const override { return "TGrLine"; }
};

// Segment of the offset line around the pits on which wells are placed.
class TDistLine : public TLine {
  public:
    TDistLine();
    std::string_view ClassName() const override { return "TDistLine"; }
};

// Reference line of the vertical section with a text at its start (never stored with the
// project, but readable like any line).
class TTxtLinie : public TLine {
  public:
    TTxtPos TxtPos = tpUnterLinie;

    std::string_view ClassName() const override { return "TTxtLinie"; }
    // From Pnt1 to Pnt2 (depths kept) with the text LabelText, no label offset, colour and pen.
    void Init(const TVector2& Pnt1, const TVector2& Pnt2, const std::string& LabelText, TColor Col, int penW);
    using TLine::Init;
    void Draw(TPlCanvas& Can) override;
    // The line, and its text at P1 below the line (offset by the label position) or above it.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
};

// Bar of a well in the vertical section: P1 its top, P2 its foot, x the distance along the section
// line. Never stored.
class TCutBrLine : public TLine {
  public:
    TBrPnt* BrPtr = nullptr; // the well it stands for (not owned); nullptr for a wellpoint string

    std::string_view ClassName() const override { return "TCutBrLine"; }
    void Draw(TPlCanvas& Can) override;
    // Deep wells: the label, the well above and below its water level; other kinds a plain line.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
};

// Quarter of the axis-parallel ellipse with centre M that joins P1 and P2; M is one of the two
// other corners of the rectangle spanned by P1 and P2. M is not stored: it is derived from the end
// points and the orientation of the plan coordinate system. Colour, pen and Id are not stored
// either: an arc reads back with those of its class.
class TArc : public TLineArc {
  public:
    TVector2 M{0, 0};

    std::string_view ClassName() const override { return "TArc"; }
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Init(const TVector3& Pnt1, const TVector3& Pnt2) override;
    void Draw(TPlCanvas& Can) override;
    // The elliptic arc, drawn the same whether the arc is turned or not.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    // In the arc's quadrant: near the ellipse point on the ray from M through the click; else
    // near one of the end points.
    bool IsClicked(TPlPoint Pnt) const override;
    void Verschiebe(const TVector2& Delta) override;
    void SetzeTiefeRelativ(double Delta) override;
    // Rotates the end points and derives M and Turned anew: the arc stays axis-parallel.
    void Drehe(const TVector2& DrehZ, double DrehW) override;
    double getLength3() const override;
    double getLength2() const override;
    TVector3 GetPos(double d) const override;
    void BestimmeSchnitte(TSchnittArr& Arr, const TLineArc& SlLine, std::int32_t LstIdx) const override;
};

class THlArc : public TArc {
  public:
    THlArc();
    std::string_view ClassName() const override { return "THlArc"; }
    void Draw(TPlCanvas& Can) override; // in the settings' auxiliary-line colour and pen
};

class TGrArc : public TArc {
  public:
    TGrArc();
    std::string_view ClassName() const override { return "TGrArc"; }
    void Draw(TPlCanvas& Can) override; // in the settings' pit-line colour and pen
};

// Circle with centre P1 and radius R.
class TCircle : public TCurveObj {
  public:
    double R = 0;

    std::string_view ClassName() const override { return "TCircle"; }
    // Copies the centre and the label like every point, and also the radius, Id, colour and pen,
    // so that a copy made for undo is the same circle.
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Init(const TVector3& Pnt1, double Radius);
    void Init2D(const TVector2& Pnt1, double Radius);
    void Draw(TPlCanvas& Can) override;
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    // Wider, in the highlight colour, with a dot at the centre.
    void DrawHighlighted(TPlCanvas& Can) override;
    // Near the circle point on the ray from the centre through the click.
    bool IsClicked(TPlPoint Pnt) const override;
    double getLength3() const override;
    double getLength2() const override;
    TVector3 GetPos(double d) const override;
    void BestimmeSchnitte(TSchnittArr& Arr, const TLineArc& SlLine, std::int32_t LstIdx) const override;
};

class THlCircle : public TCircle {
  public:
    THlCircle();
    std::string_view ClassName() const override { return "THlCircle"; }
};

class TGrCircle : public TCircle {
  public:
    TGrCircle();
    std::string_view ClassName() const override { return "TGrCircle"; }
};

// ---------------------------------------------------------------------------------------------
// Drawdown points: wells, wellpoints, dimensioning, control and time points
// ---------------------------------------------------------------------------------------------

// A point that carries the steady drawdown at its position and the drawdown at the day of the
// drawdown map. Not stored on its own: its descendants close the block.
class TAbsPnt : public TGraphicPnt {
  public:
    double Absenk = cUndef;  // steady drawdown, m
    double AbsZeit = cUndef; // drawdown at the map's day, m

    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Init(const TVector3& Pnt1, const std::string& LabelText);
    void Init2D(const TVector2& Pnt1, const std::string& LabelText);

    // BerechneAbsenkung.
    void Update() override;
    // Absenk from the steady water-level function, AbsZeit from the time function at the map's
    // day when the map shows a point in time; both undefined without wells, or in a well project
    // without a positive design flow.
    void BerechneAbsenkung();
    // The number label (its text box widened by the catch radius) holds the pixel point Pnt.
    bool IsLabelClicked(TPlPoint Pnt) const override;
    void DrawHighlighted(TPlCanvas& Can) override;
};

// A well; P1.z is its installation depth.
class TBrPnt : public TAbsPnt {
  public:
    double FilErf = cUndef; // filter length needed for the well's share of the design flow, m
    double FilLen = cUndef; // filter length, m
    double dBr = cUndef;    // well diameter, m
    double dFil = cUndef;   // filter diameter, m

    TBrPnt();
    std::string_view ClassName() const override { return "TBrPnt"; }
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Draw(TPlCanvas& Can) override;
    // Circle and cross: fixed pixel sizes in a well project, else the well's diameter.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    // Well project: within the catch radius of its pixel; else within its radius (+ 0.01 m).
    bool IsClicked(TPlPoint Pnt) const override;
    // Required filter length from the well's share of the design flow, drawdown, and for a
    // single well the drawdown capped by the largest one a well can produce.
    void Update() override;
    // The lowered water leaves the well its required filter length.
    bool WStndOk() const;
};

// A single wellpoint filter; stored like a well.
class TSpPnt : public TBrPnt {
  public:
    std::string_view ClassName() const override { return "TSpPnt"; }
    void Draw(TPlCanvas& Can) override;
    // A small filled circle.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    // The well's check, and a filter length (when given) no shorter than the required one.
    bool WStndOk() const;
};

// A dimensioning point; P1.z is the drawdown required there.
class TDimPnt : public TAbsPnt {
  public:
    double ErsR = cUndef; // substitute radius of the wells seen from the point, m
    double Rw = cUndef;   // radius of influence at the point, m
    double Q = 0;         // inflow that lowers the water there to P1.z, m³/s

    TDimPnt();
    std::string_view ClassName() const override { return "TDimPnt"; }
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Draw(TPlCanvas& Can) override;
    // A diagonal cross.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    // BerechneQ, then the drawdown (BerechneAbsenkung).
    void Update() override;
    // Substitute radius of the wells, radius of influence and inflow at the point; with no wells,
    // for slots or at depth 0 all undefined and Q 0 (false: the drawdown is not computed either).
    // Reads the scene, writes only the point.
    bool BerechneQ();
    // The computed drawdown reaches the point's depth (two decimals).
    bool WStndOk() const;
};

// A control point; P1.z is its control value (undefined when none).
class TKPnt : public TAbsPnt {
  public:
    bool ZeigeAbsenk = false; // shows its drawdown instead of its label

    TKPnt();
    std::string_view ClassName() const override { return "TKPnt"; }
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Draw(TPlCanvas& Can) override;
    // An upright cross, and below it the label or the drawdown text.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    void Update() override;
    // "↓2,50" or "97,50 NN" (level projects) from the drawdown shown; "" when it is undefined.
    std::string AbsenkText() const;
};

// A time point with its drawdown over the days of the time-point list.
class TZPnt : public TAbsPnt {
  public:
    // The recalculation never holds more values than this; a stored count above it is damage.
    static constexpr int MaxWerte = 200;

    std::vector<double> AbsenkArr;

    std::string_view ClassName() const override { return "TZPnt"; }
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    // False (block consumed) when the stored count is above MaxWerte.
    bool ReadFile(TLineList& StrLst) override;

    void Draw(TPlCanvas& Can) override;
    // A clock.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    // The drawdown over the days of the time-point list, at most MaxWerte values.
    void Update() override;
};

// Free text in its own font; the text is the label.
class TTextPnt : public TGraphicPnt {
  public:
    std::string FontName;
    std::int32_t FontSize = 0;  // points
    std::uint8_t FontStyle = 0; // TFontStyleBit bits
    TColor FontColor = 0;

    TTextPnt();
    std::string_view ClassName() const override { return "TTextPnt"; }
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    // A font text that cannot be split throws EFontStrError to the caller.
    bool ReadFile(TLineList& StrLst) override;

    void Init(const TVector3& Pnt1, const std::string& LabelText);
    void Init2D(const TVector2& Pnt1, const std::string& LabelText);

    void Draw(TPlCanvas& Can) override;
    // The text in its font, left edge at the point, centred vertically on it; a frame instead
    // while it is being dragged.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    // The text's box on the plan view's canvas, widened by the catch radius.
    bool IsClicked(TPlPoint Pnt) const override;
};

// ---------------------------------------------------------------------------------------------
// Lines with data of their own: slots, section lines, wellpoint strings
// ---------------------------------------------------------------------------------------------

// An infiltration slot along its axis P1-P2, both ends at the slot depth.
class TSiLine : public TLine {
  public:
    double BrS = cUndef;    // slot width, m
    double SiStr = cUndef;  // seepage length in the slot, m (not stored)
    double C1 = cUndef;     // Chapman coefficient C1
    double C2 = cUndef;     // Chapman coefficient C2
    double lB = cUndef;     // Barron length, m
    double Lambda = cUndef; // lambda of the confined two-sided formula
    double t0 = cUndef;     // water level in the slot above the aquiclude, m
    double h0 = cUndef;     // wetted height in the slot, m (not stored)
    double Q = cUndef;      // inflow, m³/s
    double QPlus = cUndef;  // inflow with the partial-penetration surcharge, m³/s
    double Absenk = cUndef; // drawdown in the middle of the slot, m

    TSiLine();
    std::string_view ClassName() const override { return "TSiLine"; }
    void CopyData(TGraphicObj* Obj) const override;
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;

    void Init(const TVector3& Pnt1, const TVector3& Pnt2, const std::string& LabelText);
    void Init(const TVector3& Pnt1, const TVector3& Pnt2) override { TLineArc::Init(Pnt1, Pnt2); }
    // Init with the current depths of both ends.
    void Init2D(const TVector2& Pnt1, const TVector2& Pnt2, const std::string& LabelText);

    void Draw(TPlCanvas& Can) override;
    // The slot as a rectangle of its width along the axis, hatched with the well brush (solid in
    // the highlight colour), and its label at P1.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    // Within the catch radius of the slot's rectangle; a slot of no length is never hit.
    bool IsClicked(TPlPoint Pnt) const override;
    bool IsLabelClicked(TPlPoint Pnt) const override;

    // Incomplete by depth: Update_Unvollkommen, else Update_Vollkommen (a transition aquifer
    // becomes confined first when the list holds incomplete slots).
    void Update() override;
    void Update_Vollkommen();
    void Update_Unvollkommen();
    // Seepage length SiStr (Chapman) from t0, the design drawdown and radius.
    void BerechneSiStr(bool Unvollk, double AbsBem, double RwBem);
    // The drawdown in the middle is defined and not below the slot.
    bool WStndOk() const;
    // Plan distance from Pnt to the slot axis.
    double AbstandVon(const TVector2& Pnt) const;
    // Turns the slot about its midpoint into the slot list's direction SiVector (length and depths
    // kept) and pushes the record that undoes it (group UndoGrpNr). Nothing outside a slot list.
    void ParallelAusrichten();
};

// Bar of a slot in the vertical section: hatched above the slot's water level, solid below.
// Never stored.
class TCutSiLine : public TSiLine {
  public:
    TSiLine* SiPtr = nullptr; // the slot it stands for (not owned)

    std::string_view ClassName() const override { return "TCutSiLine"; }
    // At distance x along the section, from the rest water level down to the level y; the slot's
    // label and width.
    void Init(double x, double y, TSiLine* PtrToSi);
    using TSiLine::Init;
    void Draw(TPlCanvas& Can) override;
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
};

// A section line with its optional row of control points (these are not stored: they are
// generated again from the spacing when the line is read).
class TSlLine : public TLine {
  public:
    bool ZeigeKPnts = false;
    double KPntAbst = 0; // spacing of the control points, m; 0 for none
    std::unique_ptr<TGraphicLst> KPntLst;

    TSlLine();
    ~TSlLine() override;
    std::string_view ClassName() const override { return "TSlLine"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    int NichtGelesen() const override;
    void Update() override;

    void Draw(TPlCanvas& Can) override;
    // The line, its label beyond both ends, and its control points.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    void Verschiebe(const TVector2& Delta) override;
    void Drehe(const TVector2& DrehZ, double DrehW) override;

    // Control points every Abst metres from P1, labelled 1, 2, ...; Abst 0 hides them.
    void ErzeugeKPnts(double Abst);
    // P1 becomes the west end (the lower one of a line running north), Turned false.
    void Ausrichten();
    // Section view: the lowered water level along the line, steady or for the days of SlLst.
    void ZeichneSchnittlinie(TPlCanvas& Can);
    // Section view: the horizontal reference lines (ground, water, impermeable layer, design
    // drawdown, installation depth, aquiclude) into HorLst and one vertical line per control point
    // into VertLst.
    void InitSchnittLinien(TGraphicLst& HorLst, TGraphicLst& VertLst, double AbsBem);
};

// Caption of the installation depth: "Brunnentiefe ", "Spülfiltertiefe ", "Schlitztiefe ".
std::string BrunnenTiefeText();

// A wellpoint string: a line carrying its own filters at the spacing SpFDist. Its filter list
// takes single filters (TSpPnt) only.
class TSpLine : public TLine {
  public:
    double SpFDist = cUndef; // filter spacing along the string, m
    std::unique_ptr<TGraphicLst> SpFPntLst;

    TSpLine();
    ~TSpLine() override;
    std::string_view ClassName() const override { return "TSpLine"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    int NichtGelesen() const override;
    // Every filter's Update.
    void Update() override;

    void Draw(TPlCanvas& Can) override;
    // The line, then its filters.
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void DrawHighlighted(TPlCanvas& Can) override;
    void Verschiebe(const TVector2& Delta) override;
    void SetzeTiefeRelativ(double Delta) override;
    void Drehe(const TVector2& DrehZ, double DrehW) override;
    // Numbers the filters; the string itself carries no number.
    void SetNumbers(std::int32_t& Index) override;

    int FilterZahl() const;
    // Filter j; nullptr out of range.
    TSpPnt* GetFilter(int j) const;
    // Places the filters from xPos (distance of the first from P1) every SpFDist metres,
    // numbered from Index, up to the filter number SpFZMax; the ends take the installation depth.
    // xPos returns the remainder for the next string of a chain (xPos - length), Index the next
    // number. A spacing that is not positive places none and leaves xPos and Index as they were.
    void ErzeugeFilter(double& xPos, std::int32_t& Index, std::int32_t SpFZMax);
    // The first filter within the catch radius of the pixel point Pnt; nullptr when none.
    TSpPnt* GetClickedFilter(TPlPoint Pnt) const;
};

// ---------------------------------------------------------------------------------------------
// Object lists
// ---------------------------------------------------------------------------------------------

// Owning, ordered list of plan objects; itself a plan object. It never holds a null entry.
class TGraphicLst : public TGraphicObj {
  public:
    TGraphicLst() = default;
    ~TGraphicLst() override; // frees the members from the last to the first

    std::string_view ClassName() const override { return "TGraphicLst"; }
    // "Anzahl" and every member through SchreibeObj at the same level.
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    // "Anzahl", then that many members through LeseObj, each handed to the virtual Insert. A
    // member that cannot be read (unknown class, a value that is no number, no "END" line, or a
    // class the list does not take) is left out: its lines are removed down to its "END" line (or
    // up to the next object's "Name" line) and reading goes on with the next member. True: the
    // list's own keys were read; the members left out are counted by NichtGelesen (members that
    // the count announces but the lines do not hold count as one).
    bool ReadFile(TLineList& StrLst) override;
    // Members left out by the last ReadFile, with those left out inside the members.
    int NichtGelesen() const override;
    // Every member's Update.
    void Update() override;
    // Whole-list operations: each member's operation, in list order.
    void Draw(TPlCanvas& Can) override;
    void DrawEx(TPlCanvas& Can, TColor Clr, int penWidth) override;
    void Verschiebe(const TVector2& Delta) override;
    void SetzeTiefeRelativ(double Delta) override;
    void Drehe(const TVector2& DrehZ, double DrehW) override;
    // Some member is hit.
    bool IsClicked(TPlPoint Pnt) const override;
    // The depth (z of P1) of every member set to zValue directly.
    void SetzeTiefe(double zValue) override;
    // Each member labelled with Index, which goes up by one per member (numbering goes on from
    // list to list). A text list keeps its labels.
    void SetNumbers(std::int32_t& Index) override;

    // Resets the list's own values; run at the end of Clear.
    virtual void Init() {}
    // Whether the list holds objects of obj's class. Add, Insert and InsertAt refuse any other
    // object with EListenTyp (the object is then freed with the exception); the reader drops it.
    virtual bool Akzeptiert(const TGraphicObj& obj) const;
    // Appends obj and runs its Update. nullptr: nothing.
    virtual void Add(std::unique_ptr<TGraphicObj> obj);
    // Appends obj without Update (reader, undo).
    virtual void Insert(std::unique_ptr<TGraphicObj> obj);
    // Inserts obj before position Index (appends for Index >= Count, first for Index < 0).
    virtual void InsertAt(std::unique_ptr<TGraphicObj> obj, int Index);
    // Takes the member at Index out of the list and hands it to the caller; nullptr out of range.
    // Every pointer of the scene to it is cleared.
    virtual std::unique_ptr<TGraphicObj> Delete(int Index);
    // Frees the member at Index (through the virtual Delete).
    void DeleteAndFree(int Index);
    // Frees every member in list order, then Init.
    virtual void Clear();
    // True for an empty list, else when every member's depth lies within 0.01 of the first's.
    virtual bool TiefeGleich() const;

    // The first member, in list order, hit by the pixel point Pnt, with its index; nullptr and -1
    // when none. Flag chooses the kind of member in lists of several kinds (wellpoints: 1 any,
    // 2 strings, 3 single filters, 4 the filter of a string); other lists do not read it.
    virtual TGraphicObj* GetClickedObj(TPlPoint Pnt, int Flag, int& LstIdx) const;
    // The first member whose number label is hit: a nested list is searched itself (its inner
    // index goes to GrfState.LabelLstIdx), drawdown points and slots by their label; LstIdx the
    // index in this list. nullptr (LstIdx -1) when none.
    TGraphicObj* GetClickedLabelObj(TPlPoint Pnt, int& LstIdx) const;
    // Index of the first curve with that Id; -1.
    int IdToLstIndex(std::int32_t Id) const;
    // Every member's label offset back to StdLabelPos.
    void ResetLabelPos();
    // Exchanges the members at i and j; nothing when either is out of range. No member enters or
    // leaves the list (counts and pointers to the members stay valid).
    void Tausche(int i, int j);
    // World rectangle around the members (end points of lines and arcs, the square around a
    // circle, P1 of other points); (0, 0, 0, 0) for an empty list.
    TRealRect GetAreaRect() const;
    // Frames the world rectangle R on the plan window's canvas in Clr, 2 pixels wide.
    static void zeigeAreaRect(const TRealRect& R, TColor Clr);
    // Index of the first member whose P1 lies within Eps of Pnt; -1.
    int FindePunktObj(const TVector2& Pnt, double Eps) const;
    // Index of the first circle with its centre within Eps of M and the radius R exactly; -1.
    int FindeKreis(const TVector2& M, double R, double Eps) const;

    int Count() const { return static_cast<int>(List.size()); }
    // Member at Index; nullptr out of range.
    TGraphicObj* Get(int Index) const;
    bool istLeer() const { return List.empty(); }
    bool NichtLeer() const { return !List.empty(); }

  protected:
    // The member at Index as a T; nullptr out of range or for another class.
    template <class T> T* GetAs(int Index) const { return dynamic_cast<T*>(Get(Index)); }
    // Count hook: obj has entered the list (Richtung +1, already in place) or left it (-1, out).
    virtual void Gezaehlt(const TGraphicObj& obj, int Richtung);
    // Throws EListenTyp unless the list accepts obj.
    void PruefeTyp(const TGraphicObj& obj) const;
    // The one way into the list: type check, insertion before Index, count hook.
    TGraphicObj* Aufnehmen(std::unique_ptr<TGraphicObj> obj, int Index);

    std::vector<std::unique_ptr<TGraphicObj>> List;

  private:
    int FNichtGelesen = 0;
};

// List of curves grouped by their Id (pit lines, auxiliary lines).
class TLineLst : public TGraphicLst {
  public:
    std::string_view ClassName() const override { return "TLineLst"; }
    // Curves (lines, arcs, circles and their kinds).
    bool Akzeptiert(const TGraphicObj& obj) const override;

    // Index of the first straight line with that Id that matches Pnt: with istEndpunkt its P1
    // within 0.01 of Pnt, otherwise Pnt within 0.02 of the line with its foot on it; -1.
    int GetLineArc(const TVector2& Pnt, std::int32_t Id, bool istEndpunkt) const;
    // Both end points of line or arc i; false (points untouched) for another member.
    bool getP1P2(int i, TVector3& P1, TVector3& P2) const;
    // The largest Id of the members; -1 for an empty list.
    std::int32_t getMaxId() const;
    // Members with that Id.
    int CountId(std::int32_t Id) const;

    // Chain geometry (grLineLst.cpp). Pits are runs of consecutive, head-to-tail connected lines
    // and arcs; every circle is a pit of its own.

    // End-point snap: the last line or arc whose P1 (else P2) lies within the snap radius
    // (pixels) of Pnt gives Anschluss; true (with a high beep) when one did.
    bool CatchLineArcPnt(const TVector2& Pnt, TVector3& Anschluss) const;
    // Orders the lines and arcs head to tail (exact coincidence of end points), turning a line
    // whose P2 meets the chain; other members keep their places.
    void Sort();
    // Sum of the three-dimensional or plan lengths of the curves.
    double getLength3() const;
    double getLength2() const;
    // The point at distance d along the chain (3D lengths), d wrapped into the chain; an
    // undefined point for a chain of length 0.
    TVector3 GetPos(double d) const;
    // Bounding rectangle of the pit Id (-1: of all members); see the pit manager for circles.
    using TGraphicLst::GetAreaRect;
    TRealRect GetAreaRect(std::int32_t Id) const;
    // More than two members carry Id.
    bool istStreckenZug(std::int32_t Id) const;
    // The first member with Id is a circle, or a later member ends within 0.01 of its start.
    bool istGeschlossen(std::int32_t Id) const;
    // The indices of the connected run that starts at iStart (tolerance 0.01).
    void FindeZyklus(int iStart, std::vector<int>& Punkte) const;
    // Numbers the runs 0, 1, 2, ... in list order.
    void FindeTeilgruben();
    // All lines, arcs and circles at one depth (exact).
    bool TiefeGleich() const override;
    void SetzeTiefe(double zValue) override;
    // Index of the segment of lst nearest to P (with mitFangradius closer than the snap radius);
    // -1 when none.
    static int NaechstesSegment(const TVector2& P, const TLineLst& lst, bool mitFangradius);

    // Section profile of the pits along SlLine into Lst, in section coordinates, drawn with
    // lines of the class LineClass ("TGrLine" or "THlLine").
    void SchneideMitSchnittlinie(const TLineArc& SlLine, TGraphicLst& Lst, std::string_view LineClass) const;
};

// The distance lines around the pits.
class TDistLineLst : public TLineLst {
  public:
    std::string_view ClassName() const override { return "TDistLineLst"; }

    // Rebuilds the list from the pit lines at the well distance of the graphic options.
    void BuildLst();
    // Rebuilds the list around the pits of LineLst (the pit lines) at Distance.
    void BuildLst(const TLineLst& LineLst, double Distance);
    // The construction proper on the working copy LineLst.
    void BuildLstNew(TLineLst& LineLst, double Distance);
    // Index of the member nearest to myPos; -1 for an empty list.
    int FindeSegment(const TVector2& myPos) const;
    // Moves every well onto its nearest distance line.
    void BrunnenMitNehmen() const;
};

// Common base of the three well lists. The water-level functions, the drawing, the section view
// and the checks reach the wells of any installation type through its virtual operations.
class TBrLst : public TGraphicLst {
  public:
    std::int32_t BrZ = 0;    // wells counted by add, insert and delete (wellpoints: filters)
    double BrAbst = 0;       // mean well spacing, m
    double QGesamt = cUndef; // total discharge, m³/s
    double mEff;             // effective aquifer thickness at the wells, m

    TBrLst();
    void Clear() override;

    // Mean of ln(distance) from Pnt to the wells (each distance at least GrfOpt.WkdMinAbst): the
    // inner loop of the water-level functions. Undefined in the base.
    virtual double GetLnMittel(const TVector2& Pnt) const;
    // Mean plan distance from Pnt to the wells. Undefined in the base.
    virtual double GetSummeD(const TVector2& Pnt) const;
    // Depth that stands for the wells: the installation depth of the list.
    virtual double getMaxTiefe() const { return cUndef; }
    // Draws highlighted every well whose water-level check fails.
    virtual void DrawBlink(TPlCanvas& Can);
    // Water-level check of the whole installation; false in the base.
    virtual bool WStndOk() const { return false; }
    // The section view's bars of the wells that SlLine cuts, into Lst (emptied first).
    virtual void SchneideMitSchnittlinie(const TSlLine& SlLine, TGraphicLst& Lst) const;
    // Sets the smallest distance of the water-level functions from a well (the well radius).
    virtual void setWkdMinAbst();
    // Mean well spacing; undefined in the base.
    virtual double BerechneBrAbst();
    // The wells reach the aquiclude (fully penetrating) / end above it.
    virtual bool istVollK() const;
    virtual bool istUnvollK() const;
    // Length of the well lines; undefined in the base.
    virtual double getLength3() const { return cUndef; }

    TBrPnt* GetBrPnt(int Index) const { return GetAs<TBrPnt>(Index); }
    TSiLine* GetSiSchl(int Index) const { return GetAs<TSiLine>(Index); }
    // Wellpoints: element i when it is a single filter (j ignored), else filter j of the string at
    // i; nullptr out of range and in other lists.
    TSpPnt* SpFPnts(int i, int j) const;

  protected:
    // BrZ follows every object in and out.
    void Gezaehlt(const TGraphicObj& obj, int Richtung) override;
};

// Deep wells (installation types 1, 2 and 7): TBrPnt members.
class TTBrLst : public TBrLst {
  public:
    double BrAbstsEB = 0; // spacing stored for the single-well check, m
    double sEB = 0;       // additional drawdown at the single well, m

    std::string_view ClassName() const override { return "TTBrLst"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    // Wells (TBrPnt and its kinds); each counts one in BrZ.
    bool Akzeptiert(const TGraphicObj& obj) const override;
    // Effective thickness, spacing, sEB, the partial-penetration surcharge off for fully
    // penetrating wells, then every well.
    void Update() override;

    double GetLnMittel(const TVector2& Pnt) const override;
    double GetSummeD(const TVector2& Pnt) const override;
    double getMaxTiefe() const override;
    void DrawBlink(TPlCanvas& Can) override;
    // Every well's check holds; false for an empty list.
    bool WStndOk() const override;
    // Each well cut as a circle of the well radius at the installation depth of the options.
    void SchneideMitSchnittlinie(const TSlLine& SlLine, TGraphicLst& Lst) const override;
    void setWkdMinAbst() override;
    // Closed chain in list order (space distances, last back to first) / number of wells;
    // undefined for fewer than two.
    double BerechneBrAbst() override;

    // No well has water above its depth (0.01); true for an empty list.
    bool AlleBrunnenTrocken() const;
    // Lines from the pixel point Pnt to every well on the plan view's canvas.
    void ZeigeBrunnenStern(TPlPoint Pnt) const;
};

// Wellpoints (installation type 3): single filters (TSpPnt) and strings (TSpLine). BrZ counts
// the filters.
class TSpBrLst : public TBrLst {
  public:
    std::int32_t SpFZMax = 2147483647; // highest filter number filter generation may reach
    double BrAbstsEB = 0;              // spacing stored for the single-filter check, m
    double sEB = 0;                    // additional drawdown at the single filter, m

    std::string_view ClassName() const override { return "TSpBrLst"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    // Single filters (TSpPnt) and strings (TSpLine); BrZ counts their filters.
    bool Akzeptiert(const TGraphicObj& obj) const override;
    void SetzeTiefe(double zValue) override;
    // Numbers the filters in list order across the strings.
    void SetNumbers(std::int32_t& Index) override;
    // Spacing, sEB, then every element.
    void Update() override;
    TGraphicObj* GetClickedObj(TPlPoint Pnt, int Flag, int& LstIdx) const override;

    double GetLnMittel(const TVector2& Pnt) const override;
    double GetSummeD(const TVector2& Pnt) const override;
    double getMaxTiefe() const override;
    void DrawBlink(TPlCanvas& Can) override;
    // Every filter's check holds; true for an empty list.
    bool WStndOk() const override;
    // The strings' crossings with the section line as bars (single filters are not cut).
    void SchneideMitSchnittlinie(const TSlLine& SlLine, TGraphicLst& Lst) const override;
    void setWkdMinAbst() override;
    // Only single filters: their closed chain; else the spacing of the first string; undefined
    // for at most one filter.
    double BerechneBrAbst() override;
    // Plan length of the strings.
    double getLength3() const override;

    bool NurEinzelfilter() const { return EinzelfilterZahl() == BrZ; }
    bool AlleBrunnenTrocken() const;
    void ZeigeBrunnenStern(TPlPoint Pnt) const;

    bool istFilterstrang(int i) const { return GetAs<TSpLine>(i) != nullptr; }
    bool istEinzelfilter(int i) const { return GetAs<TSpPnt>(i) != nullptr; }
    // Filters of the string at i; -1 when element i is no string.
    int FilterAufStrang(int i) const;
    int FilterstrangZahl() const;
    int EinzelfilterZahl() const;
    // Counts BrZ anew from the elements.
    void BerechneBrZ();
    // The first filter of the list (single or on a string); nullptr when none.
    TSpPnt* FindeErstenFilter() const;

  protected:
    void Gezaehlt(const TGraphicObj& obj, int Richtung) override;

  private:
    int FilterVon(const TGraphicObj* obj) const;
    // Fn(filter) for every filter in list order, single or on a string, until Fn gives false.
    template <class F> void JederFilter(F&& Fn) const;
};

// Infiltration slots (installation type 4): TSiLine members.
class TSiBrLst : public TBrLst {
  public:
    bool SiParallel = false; // the slots are kept parallel to SiVector
    TVector2 SiVector{1, 0}; // common slot direction
    std::uint8_t Zustr;      // inflow mode of the slot system
    double FaktZustr;        // inflow factor

    TSiBrLst();
    std::string_view ClassName() const override { return "TSiBrLst"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    // Slots (TSiLine). A new slot counts one in BrZ and the spacing is worked out with it in
    // place (before Add runs its Update).
    bool Akzeptiert(const TGraphicObj& obj) const override;

    double getMaxTiefe() const override;
    void setWkdMinAbst() override;
    void SetzeTiefe(double zValue) override;
    // The spacing, then every slot.
    void Update() override;
    bool istVollK() const override;
    bool istUnvollK() const override;
    // True for an empty list; false at the first slot whose check fails.
    bool WStndOk() const override;
    double getLength3() const override;
    // Each slot's crossings with the section line as bars.
    void SchneideMitSchnittlinie(const TSlLine& SlLine, TGraphicLst& Lst) const override;

    // P2 of a slot being drawn from P1, made parallel to SiVector while SiParallel is set.
    TVector2 BerechneParallelVector(const TVector2& P1, const TVector2& P2) const;
    // SiVector := the unit vector of Richtung; asks the window to turn every slot parallel.
    void MacheSchlitzeParallel(const TVector2& Richtung);
    // The window's answer to one such request: the slot Schlitz turned parallel when it is still a
    // member of the list (a slot that left the list meanwhile is not touched).
    void RichteSchlitzParallel(std::intptr_t Schlitz);
    bool sindParallel() const;
    // Sums of the slots' defined non-negative Q / QPlus; a sum of 0 is undefined.
    double getQGesamt() const;
    double getQPlusGesamt() const;
    double getTiefeMittel() const;
    // Sorted across the slot direction (stable bubble sort).
    void Sortieren();
    // The border of the slots' effective area around the pits, plan and section.
    void ErstelleWkGrenzeSiGesp_Aufsicht();
    void ErstelleWkGrenzeSiGesp_Schnitt();

    // Slot spacing: distance of the two outermost slots across the slot direction, divided by
    // BrZ - 1; stored in BrAbst. Undefined (BrAbst kept) for at most one slot.
    double BerechneBrAbst() override;
    // The pair of slots whose midpoints lie farthest apart; false (-1, -1) when there is none.
    bool findeRandSchlitze(int& i1, int& i2) const;

  protected:
    void Gezaehlt(const TGraphicObj& obj, int Richtung) override;
};

// Additional drawdown at the single well for the spacing BrAbst (undefined: the list's spacing)
// from the design flow shared by the wells of the scene's list: 0 for at most one well,
// undefined without a positive design flow or for layer-wise inflow.
double BerechneSEB(double BrAbst);

// Dimensioning points and the design values of the graphic dimensioning.
class TDpLst : public TGraphicLst {
  public:
    double QBem0;
    double QBem;
    TQBemArt QBemArt;
    double QMax;
    std::int32_t QMaxNr;
    double QMittel;
    double QEing;
    std::int32_t QPktNr;
    double AbsBem;
    TAbsBemArt AbsBemArt;
    double AbsMax;
    double AbsMittel;
    double AbsEing;
    double cSohle = 0;
    double RwBem;
    std::uint8_t RwBemArt;
    double RwBemWb;
    double RwEing;
    bool mitWeber;
    double RwBemLn;
    double AReBem;
    TAReBemArt AReBemArt;
    double AReEing;
    std::int32_t ARePktNr;
    bool mitWeyrauch;
    std::uint8_t ZuschlagInfo;
    TRandBed RandBed;

    // Bits of ZuschlagInfo: the surcharges of the pit record applied to the design flow.
    static constexpr std::uint8_t zuLeP = 1;
    static constexpr std::uint8_t zuUnvk = 2;
    static constexpr std::uint8_t zuVak = 4;
    static constexpr std::uint8_t zuOGew = 8;
    static constexpr std::uint8_t zuSpW = 16;

    TDpLst();
    std::string_view ClassName() const override { return "TDpLst"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    void Init() override;
    bool Akzeptiert(const TGraphicObj& obj) const override; // TDimPnt
    // DeletePnt, the point out, then NeuBerechnung.
    std::unique_ptr<TGraphicObj> Delete(int Index) override;
    // Every point, then the governing point again in the colour MaxDimPkt.
    void Draw(TPlCanvas& Can) override;

    // Keeps the point indices QPktNr, QMaxNr and ARePktNr on their points when point Index goes;
    // an index that would name no point any more becomes -1.
    void DeletePnt(int Index);
    // Frees all points and keeps the design values.
    void LeereListe();
    TDimPnt* GetDimPnt(int Index) const { return GetAs<TDimPnt>(Index); }
    // Points whose Q is defined and not 0.
    int AnzahlDpOk() const;
    // Design drawdown, radius, substitute radius and flow from the points (nothing for slots).
    void NeuBerechnung();
    // RwBem (and RwBemWb, RwBemLn) from the design drawdown, the wells' depth and the aquifer.
    void BerechneRwBem();
    // Design substitute radius by method Art; 0 comes back undefined.
    double getAReBem(TAReBemArt Art);
    // Design radius of influence: the entered one for method 4, with the Weber correction when
    // it is switched on; ln of it.
    double getRwBem() const;
    double getRwBemLN() const;
    // Every point's check holds; true for an empty list.
    bool WStndOk() const;
    // QWert with the surcharges chosen in ZuschlagInfo / with all five of the pit record.
    double PlusZuschlag(double QWert) const;
    double PlusZuschlagAlle(double QWert) const;
    // The pit record has a surcharge and some is chosen.
    bool ZuschlagVhd() const;
    bool ohneZuschlaege() const { return !ZuschlagVhd(); }
};

// The search for the governing dimensioning point: probes the inflow every few centimetres
// along the pit outline and puts a dimensioning point where it is largest.
class TSucheMaxDPnt : public TDimPnt {
  public:
    TLineLst* myGrLst = nullptr;
    TDpLst* myDpLst = nullptr;
    bool ZeigePunkt = false; // draw the probes (outlines up to 1500 m)

    TSucheMaxDPnt(TLineLst* GrLinien, TDpLst* DimPunkte);
    std::string_view ClassName() const override { return "TSucheMaxDPnt"; }
    // Probes every 0.025 m (0.05 m from 300 m on); the point within 0.5 m of the best position
    // moves there, else a new point is added; QMaxNr names it. Probes run on the worker pool
    // (drawn ones on the calling thread), the result is that of the sequential order. Can may be
    // nullptr (nothing drawn).
    void SucheMaxDimPnt(TPlCanvas* Can);
};

// Control points.
class TKpLst : public TGraphicLst {
  public:
    std::string_view ClassName() const override { return "TKpLst"; }
    bool Akzeptiert(const TGraphicObj& obj) const override; // TKPnt
    TKPnt* GetKPnt(int Index) const { return GetAs<TKPnt>(Index); }
    // Some control point has a control value.
    bool HatKontrollwerte() const;
};

// Time points and the time stepping of their drawdown curves.
class TZpLst : public TGraphicLst {
  public:
    double StartTag;
    double EndTag;
    double DeltaTag;
    bool bisAbsenk;
    double MaxAbsenk;

    TZpLst();
    std::string_view ClassName() const override { return "TZpLst"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    void Init() override;
    bool Akzeptiert(const TGraphicObj& obj) const override; // TZPnt
    TZPnt* GetZPnt(int Index) const { return GetAs<TZPnt>(Index); }
    int getMaxAbsArrLen() const;
    // Value j of the drawdown curve of time point i; cUndef when either is out of range.
    double GetAbsZeit(int i, int j) const;
    // The lead time of the graphic dimensioning into GrfVrlZ, then every time point's curve.
    void Update() override;
};

// Texts; a text object's label is its text.
class TTxtLst : public TGraphicLst {
  public:
    std::string_view ClassName() const override { return "TTxtLst"; }
    // Texts are not numbered: the labels stay, Index does not move.
    void SetNumbers(std::int32_t&) override {}
    bool Akzeptiert(const TGraphicObj& obj) const override; // TTextPnt
    TTextPnt* GetTxtPnt(int Index) const { return GetAs<TTextPnt>(Index); }
};

// Section lines, the active one and the time stepping of time-dependent sections.
class TSlLst : public TGraphicLst {
  public:
    std::int64_t AktSlNr;
    TSlLine* AktSl;
    double StartTag;
    double EndTag;
    double DeltaTag;
    bool SlZeitlich;

    TSlLst();
    ~TSlLst() override;
    std::string_view ClassName() const override { return "TSlLst"; }
    bool WriteFile(TLineList& StrLst, std::uint8_t Level) override;
    bool ReadFile(TLineList& StrLst) override;
    void Init() override;
    bool Akzeptiert(const TGraphicObj& obj) const override; // TSlLine
    // A section line is named by its position: count + 1.
    void Add(std::unique_ptr<TGraphicObj> obj) override;
    // The line now at Index becomes the active one.
    std::unique_ptr<TGraphicObj> Delete(int Index) override;
    void Clear() override;

    // Active line Index, clamped into the list; none for an empty list.
    void SetAktSlNr(std::int64_t Index);
    // As SetAktSlNr, but nothing for an empty list.
    void SetSL(std::int64_t Index);
    TSlLine* GetSlLine(int Index) const { return GetAs<TSlLine>(Index); }
    // Control point j of section line i; nullptr when either is out of range.
    TKPnt* GetKpnt(int i, int j) const;
};

// ---------------------------------------------------------------------------------------------
// Storage, class registry
// ---------------------------------------------------------------------------------------------

// Writes one object block at Level (1 for the outermost object of a section); the result of the
// object's WriteFile, false for nullptr.
bool SchreibeObj(TLineList& StrLst, TGraphicObj* Obj, std::uint8_t Level);

// Reads one object block: the class named by the first "Name" line, created through the
// registry, reads itself. Unknown or missing class name: false, no line removed, Obj untouched.
// Otherwise the top line (the section header or the object's own "Name" line) is removed and the
// new object reads its lines; on success it goes to Obj, on failure it is freed and Obj stays
// untouched. A value that is no number throws EValueError to the caller.
bool LeseObj(TLineList& StrLst, std::unique_ptr<TGraphicObj>& Obj);

// Display name of the object's kind ("Brunnen", "Baugrubenlinie", ...); empty for nullptr and for
// kinds without one.
std::string GetObjTypName(const TGraphicObj* Obj);
// The list of the scene that holds objects of Obj's kind; nullptr for none.
TGraphicLst* GetObjLst(const TGraphicObj* Obj);
// Index of the first member of Lst that equals Obj, -1 when none (or for nullptr). Points and
// circles: same class and P1 within 0.01 (circles also the same radius, drawdown points with
// mitLabel also the same label); texts: same class and place; lines and arcs: same class and both
// ends within 0.01, either way round (section lines only in their direction), with mitLabel also
// the same label.
int FindeGleichesObj(const TGraphicPnt* Obj, const TGraphicLst* Lst, bool mitLabel);

// Reads one object block as the list that replaces List: true when an object of class T (or a
// descendant) was read; otherwise List stays as it was.
template <class T> bool LeseListe(TLineList& StrLst, std::unique_ptr<T>& List)
{
    std::unique_ptr<TGraphicObj> obj;
    if (!LeseObj(StrLst, obj) || dynamic_cast<T*>(obj.get()) == nullptr) return false;
    List.reset(static_cast<T*>(obj.release()));
    return true;
}

// Removes the top line and every further line down to and including the next "END" line (a top
// line that is itself "END" ends the object alone); stops when the list runs empty, and before a
// line that begins the next object ("Name" key), so that a block without its "END" line never
// takes the following object with it.
void UeberspringeObjekt(TLineList& StrLst);
// Removes the lines down to and including the first "Anzahl" line (all lines when none).
void UeberspringeBisAnzahl(TLineList& StrLst);

using TGraphicFactory = std::unique_ptr<TGraphicObj> (*)();

// Registers the storable plan-view classes under their class names; repeated calls change
// nothing. The classes register themselves when the module is initialised (before main), so
// every program and test that links the plan-view model knows them; after EntferneGrafikKlassen
// this puts them back.
void RegistriereGrafikKlassen();
// Empties the registry and the hit list ObjArr (program end).
void EntferneGrafikKlassen();
// The registry as the program's own registration left it: classes registered by others since
// are gone, removed ones are back; nothing is registered that RegistriereGrafikKlassen has not
// registered before (an empty registry stays empty).
void ResetGrafikKlassen();
void RegistriereGrafikKlasse(std::string_view Name, TGraphicFactory Factory);
// The factory of a registered class; nullptr when the name is unknown.
TGraphicFactory FindeGrafikKlasse(std::string_view Name);
