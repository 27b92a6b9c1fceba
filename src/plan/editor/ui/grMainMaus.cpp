// grMain, third part: the tools and the mouse on the paint box, the right click, the keys, the
// status bar with its owner-drawn panels, the help mode, transparency and the height system.
#include "grMain.h"

#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grAbsenkBild.h"
#include "grBasis.h"
#include "grEdKlick.h"
#include "grEdObj.h"
#include "grKooSys.h"
#include "grObjInsp.h"
#include "grRandNass.h"
#include "grSiCopy.h"
#include "grStatus.h"
#include "grTools.h"
#include "plControls.h"
#include "plDialogs.h"
#include "plQStr.h"
#include "cmFormPos.h"
#include "cmString.h"
#include "dnResDlg.h"
#include "grCfgWKDlg.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

TPlPoint P2(QPoint q)
{
    return {q.x(), q.y()};
}

// Tools not listed hide the system pointer, and so does tool 0, which also ends in the default
// branch.
Qt::CursorShape CursorVon(int Werkzeug)
{
    switch (Werkzeug) {
    case wzZoomRechteck:
        return Qt::CrossCursor;
    case wzAnsichtSchieben:
        return Qt::SizeAllCursor;
    case wzLineal:
    case wzAbstand:
        return Qt::UpArrowCursor;
    case wzSchlitzeParallel:
    case wzSiKopieren:
    case wzLoeschen:
    case wzZiehen:
    case wzSiLoeschenSchnitt:
    case wzSiZiehenEins:
    case wzSiZiehenAlle:
        return Qt::PointingHandCursor;
    case wzText:
        return Qt::IBeamCursor;
    default:
        return Qt::BlankCursor; // the window's own cross-hair
    }
}

// The well being dragged while it is bound to the distance line; nullptr otherwise.
TBrPnt* GebundenerBrunnen(bool Binden)
{
    // Step 7 is the dragging step this binding applies to. The cast yields nullptr when the active
    // object is no TBrPnt, so callers need only test one pointer.
    if (!Binden || GrfState.EditSchritt != 7 || DistLst == nullptr || DistLst->Count() == 0) return nullptr;
    return dynamic_cast<TBrPnt*>(GrfState.AktObj);
}

// Indexed by panel number, 0 to 11. The topics do not rise evenly with the panels (panel 7 has
// 1107, panel 8 has 1102), so they cannot be computed from the index.
constexpr int cPanelHilfe[12] = {1095, 1096, 1097, 1098, 1099, 1100, 1101, 1107, 1102, 1104, 1103, 1105};

} // namespace

// ---------------------------------------------------------------------------------------------
// Tools
// ---------------------------------------------------------------------------------------------

int TGrfDlg::WerkzeugVon(const QToolButton* Btn) const
{
    // Two buttons may stand for one tool, as with the ruler and the distance tool, so the mapping
    // runs from button to tool and cannot be reversed.
    const std::pair<const QToolButton*, int> t[] = {{SBZoomRect, wzZoomRechteck},
                                                    {SBMoveView, wzAnsichtSchieben},
                                                    {TBLinealStd, wzLineal},
                                                    {TBLinealSL, wzLineal},
                                                    {TBAbstStnd, wzAbstand},
                                                    {TBAbstSl, wzAbstand},
                                                    {TBHlLine, wzHlLinie},
                                                    {TBHlRect, wzHlRechteck},
                                                    {TBHlCircle, wzHlKreis},
                                                    {TBBrPnt, wzBrunnen},
                                                    {TBSpPnt, wzEinzelfilter},
                                                    {TBDimPnt, wzDimPunkt},
                                                    {TBKPnt, wzKontrollpunkt},
                                                    {TBZPnt, wzZeitpunkt},
                                                    {TBSiAdd, wzSchlitz},
                                                    {TBSiLen, wzSchlitzAendern},
                                                    {TBSiParallel, wzSchlitzeParallel},
                                                    {TBSiCopy, wzSiKopieren},
                                                    {TBDel, wzLoeschen},
                                                    {TBDrag, wzZiehen},
                                                    {TBGrLine, wzGrLinie},
                                                    {TBGrRect, wzGrRechteck},
                                                    {TBGrCircle, wzGrKreis},
                                                    {TBText, wzText},
                                                    {TBSlLine, wzSchnittlinie},
                                                    {TBSiCopyCut, wzSiKopierenSchnitt},
                                                    {TBSiDelCut, wzSiLoeschenSchnitt},
                                                    {TBSiDragOneCut, wzSiZiehenEins},
                                                    {TBSiDragAllCut, wzSiZiehenAlle}};
    // TBBrLine is kept out of the table because its tool depends on the project: BrT 1 or 2 gives
    // wzBrLinie, every other value wzSpLinie.
    if (Btn != nullptr && Btn == TBBrLine)
        return Prj.Opt.BrT == 1 || Prj.Opt.BrT == 2 ? wzBrLinie : wzSpLinie;
    for (const auto& [b, id] : t)
        if (b == Btn) return id;
    // 0 means no tool; ToolBtnClick stores it in Werkzeug as it is.
    return 0;
}

// VerbindeWerkzeuge wires the buttons of this list, and ToolBtnClick and LoeseWerkzeug uncheck
// them through it. A new tool button must therefore be entered here as well as in WerkzeugVon;
// otherwise it gets no click handler here and stays pressed beside another tool.
std::vector<QToolButton*> TGrfDlg::Werkzeugknoepfe() const
{
    return {SBZoomRect, SBMoveView, TBLinealStd, TBLinealSL, TBAbstStnd,     TBAbstSl,
            TBHlLine,   TBHlRect,   TBHlCircle,  TBBrPnt,    TBBrLine,       TBSpPnt,
            TBDimPnt,   TBKPnt,     TBZPnt,      TBSiAdd,    TBSiLen,        TBSiParallel,
            TBSiCopy,   TBDel,      TBDrag,      TBGrLine,   TBGrRect,       TBGrCircle,
            TBText,     TBSlLine,   TBSiCopyCut, TBSiDelCut, TBSiDragOneCut, TBSiDragAllCut};
}

// Connects the tool buttons and the popup actions, and hands the editor the callbacks through
// which it opens dialogs. The callbacks capture this window, so they may run only while it exists.
void TGrfDlg::VerbindeWerkzeuge()
{
    // ToolBtnClick reads isChecked to tell on from off. A button that is not checkable reports
    // false, and its tool would be switched off by every click.
    SBZoomRect->setCheckable(true);
    SBMoveView->setCheckable(true);
    for (QToolButton* b : Werkzeugknoepfe())
        Verdrahte(b, [this, b] { ToolBtnClick(b); });
    SetWkBereichAbgebrochen([this] {
        if (FCfgWkDlg) FCfgWkDlg->EscSetArea = true;
    });
    // For a new object: the inspector works directly on o, and the result is read right after
    // InspectObj returns. Only mrOk counts as accepted.
    SetObjektEingabe([this](TGraphicObj& o) {
        TObjInsp& I = ObjInspekt(this);
        I.Kern.udAction = udIns;
        I.Kern.myGrid = nullptr;
        I.InspectObj(&o, false, true);
        return I.Kern.ModalResult == mrOk;
    });
    // The same path for an existing object, with udEdit as the action and the point P handed over
    // before the inspector opens.
    SetObjektBearbeitung([this](TGraphicObj& o, const TVector2& P) {
        TObjInsp& I = ObjInspekt(this);
        I.Kern.udAction = udEdit;
        I.Kern.myGrid = nullptr;
        I.Kern.ActPnt = P;
        I.InspectObj(&o, false, true);
        return I.Kern.ModalResult == mrOk;
    });
    // A rectangle has no object yet, so the inspector gets nullptr and the values are read from
    // its rows 1 to 6. On cancel W stays untouched; an unusable row 6 leaves the pen that the
    // caller put in.
    SetRechteckEingabe([this](TRechteckWerte& W) {
        TObjInsp& I = ObjInspekt(this);
        I.Kern.udAction = udIns;
        I.Kern.myGrid = nullptr;
        I.Kern.ActPnt = W.ActPnt;
        I.InspectObj(nullptr, false, true);
        if (I.Kern.ModalResult != mrOk) return false;
        W.x = I.Kern.Wert(1);
        W.y = I.Kern.Wert(2);
        W.Laenge = I.Kern.Wert(3);
        W.Breite = I.Kern.Wert(4);
        W.Hoehe = I.Kern.Wert(5);
        if (notBad(I.Kern.Wert(6))) W.Stift = static_cast<int>(I.Kern.Wert(6));
        W.Farbe = I.Kern.Farbe;
        return true;
    });
    // The paint box's cursor while a rectangle is drawn (hidden) and afterwards.
    Scene().PaintBoxCursor = [this](int c) {
        // -1 asks for a hidden cursor; any other value brings back the cursor of the current tool,
        // whatever the number is.
        if (c == -1)
            PaintBox->setCursor(Qt::BlankCursor);
        else
            SetzeCursor();
    };
    // All seven actions share one handler, which tells them apart by the pointer captured here.
    for (QAction* a :
         {puBrHier, puSiSchlHier, puBrLineHier, puDPktHier, puKPktHier, puTextHier, puSlLineHier})
        Verdrahte(a, [this, a] { HierKlick(a); });
}

// Reads the current tool, so call it after Werkzeug has been changed.
void TGrfDlg::SetzeCursor()
{
    PaintBox->setCursor(CursorVon(GrfState.Werkzeug));
}

// Runs after the click has already switched the button's check state: checked means take this
// tool, unchecked means put it down.
void TGrfDlg::ToolBtnClick(QToolButton* Sender)
{
    // isVisibleTo asks whether the button would show along with the window, so a button on a
    // hidden panel is ignored.
    if (Sender == nullptr || !Sender->isVisibleTo(this)) return;
    TGrfState& G = GrfState;
    if (FHelpMode) {
        // The click has already switched the button; switching it back keeps the chosen tool
        // unchanged while help is asked for.
        Sender->setChecked(!Sender->isChecked());
        ZeigeHilfeZu(Sender);
        return;
    }
    // A running action ends before another tool takes over (its clicks would go to the new one);
    // so does a distance measurement that holds its first object.
    if (G.EditSchritt != 0) BeendeEditAktion();
    Abstand.Init();
    if (Sender->isChecked()) {
        // Buttons with the same object name as the sender keep their state, so both the pointer
        // and the name are compared.
        for (QToolButton* b : Werkzeugknoepfe())
            if (b != Sender && b->objectName() != Sender->objectName()) b->setChecked(false);
        G.AktButton = Sender;
        // Each view remembers its own last tool button, separately from AktButton.
        if (G.istAufsicht())
            G.ToolBtnAufsicht = Sender;
        else
            G.ToolBtnSchnitt = Sender;
        // The tool is 0 while the status bar replaces the colour grid; the new tool is entered
        // only afterwards.
        G.Werkzeug = 0;
        if (WkFarbeGrid->isVisibleTo(this)) ZeigeStatusleiste(true);
        G.Werkzeug = static_cast<std::uint8_t>(WerkzeugVon(Sender));
    }
    else {
        // Putting the tool down by hand also clears the memory of both views, which LoeseWerkzeug
        // does not do.
        G.AktButton = G.ToolBtnAufsicht = G.ToolBtnSchnitt = nullptr;
        G.Werkzeug = 0;
    }
    // Choosing one of the four line tools opens a new undo group. The test comes after both
    // branches: switching a tool off leaves Werkzeug at 0 and does not raise the number.
    if (G.Werkzeug == wzHlLinie || G.Werkzeug == wzBrLinie || G.Werkzeug == wzSpLinie ||
        G.Werkzeug == wzGrLinie)
        ++UndoGrpNr;
    SetzeCursor();
    // Depends on the new tool, so it must come after Werkzeug is set and before the picture is
    // painted.
    G.FadenkreuzEin = FadenkreuzErlaubt(G.Werkzeug);
    PaintBoxPaint();
}

// Puts the tool down without ending a running action: EditSchritt stays as it is, and
// ToolBtnAufsicht and ToolBtnSchnitt keep their buttons.
void TGrfDlg::LoeseWerkzeug()
{
    for (QToolButton* b : Werkzeugknoepfe())
        b->setChecked(false);
    GrfState.AktButton = nullptr;
    GrfState.Werkzeug = 0;
    Abstand.Init();
    SetzeCursor();
}

// ---------------------------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------------------------

void TGrfDlg::PaintBoxMouseDown(Qt::MouseButton Knopf, QPoint Pix)
{
    TGrfState& G = GrfState;
    if (FHelpMode) {
        // The topic depends on what is on show: 671 in the section, 732 in the plan view of a slot
        // project, 731 in the plan view otherwise. LetzteHilfe keeps the number.
        ZeigeHilfe(LetzteHilfe = G.istSchnitt() ? 671 : (Prj.istSiSchl() ? 732 : 731));
        return;
    }
    // The map is being painted: clicks wait for it.
    if (G.KarteInArbeit() && !G.WaehltWkBereich()) {
        Piep();
        return;
    }
    // A left click without a tool or a running step does nothing here; the right button is handled
    // on release, in PaintBoxMouseUp.
    if (Knopf == Qt::LeftButton && (G.Werkzeug != 0 || G.EditSchritt != 0)) {
        G.MausImBild = true;
        // Takes the cross-hair off at the old MausPix. This must happen before MausPix moves to
        // the click below, or the old cross would remain on the picture.
        if (G.FadenkreuzAn()) ZeichneFadenkreuz();
        // A well bound to the distance line is dropped where the line holds it: neither at the
        // mouse nor snapped onto a pit line that lies within the catch radius.
        bool Neu = true;
        if (const TBrPnt* gebunden = GebundenerBrunnen(puBrBinden->isChecked()))
            BeendeZiehen(gebunden->GetPP1(), false);
        else
            Neu = !GrafikKlick(Pix2Vec(P2(Pix))) || KlickZeichnetNeu();
        if (G.Werkzeug == wzSchlitzeParallel) PaintBox->setCursor(Qt::BlankCursor);
        // The click may have finished the tool and cleared the state; the buttons are then
        // released to match it.
        if (G.Werkzeug == 0 && G.AktButton == nullptr) LoeseWerkzeug();
        G.MausPix = P2(Pix);
        // The distance tool's first object stays marked on the picture: only the cross-hair
        // comes back.
        if (Neu)
            PaintBoxPaint();
        else if (G.FadenkreuzAn()) {
            ZeichneFadenkreuz();
            PaintBox->update();
        }
        SetzeUndoButton();
        ZeigeMausKoordinaten();
    }
}

void TGrfDlg::PaintBoxMouseMove(QPoint Pix)
{
    TGrfState& G = GrfState;
    // A move can arrive before the box knows that the mouse is inside. The enter step draws the
    // cross-hair first, so that the call below has one to take off.
    if (!G.MausImBild) PaintBoxMouseEnter();
    // Remembered from before the move, because the cross-hair state may differ once the move has
    // been handled.
    const bool Kreuz = G.FadenkreuzAn();
    if (Kreuz) ZeichneFadenkreuz();
    // A dragged well bound to the distance line stays on it.
    if (TBrPnt* br = GebundenerBrunnen(puBrBinden->isChecked())) {
        const TVector2 neu = Pix2Vec(P2(Pix)), alt = Pix2Vec(G.MausPix);
        FActDistLineId = DistLst->FindeSegment(neu);
        // When the entry found is no TLineArc, neither the well nor MausPix is changed.
        if (const auto* seg = dynamic_cast<const TLineArc*>(DistLst->Get(FActDistLineId))) {
            // Drawing the visible rubber line again at its old place removes it. It must be done
            // before the well and MausPix change; the second call then draws it at the new place.
            if (GummiSichtbar()) ZeichneGummiLinie(PaintBox->Canvas());
            br->SetPP1(NaechsterPktStrecke(TSegment2(seg->GetPP1(), seg->GetPP2()), alt));
            G.MausPix = P2(Pix);
            ZeichneGummiLinie(PaintBox->Canvas());
        }
    }
    else
        EditorMausBewegung(P2(Pix));
    // A cross-hair that was on before the move is put back. One that was off appears only outside
    // step 2, the step that ends when the left button is released.
    if (G.FadenkreuzAn() && (Kreuz || G.EditSchritt != 2)) ZeichneFadenkreuz();
    PaintBox->update();
    ZeigeMausKoordinaten();
}

void TGrfDlg::PaintBoxMouseUp(Qt::MouseButton Knopf, QPoint Pix)
{
    TGrfState& G = GrfState;
    if (FHelpMode) return;
    // The right button first ends a running action; only a right click without one looks for an
    // object or opens the popup.
    if (Knopf == Qt::RightButton) {
        if (G.EditSchritt == 0)
            RechtsKlick(Pix);
        else {
            BeendeEditAktion();
            PaintBoxPaint();
        }
        ZeigeMausKoordinaten();
        SetzeUndoButton();
        return;
    }
    // Step 2 ends on release and not with a second click. The step is reset before the refresh, so
    // that the refresh and the painting see no running action.
    if (Knopf == Qt::LeftButton && G.EditSchritt == 2) {
        G.EditSchritt = 0;
        Aktualisiere(12);
        if (WkFarbeGrid->isVisibleTo(this) && !G.WkFertig) ZeigeStatusleiste(true);
        PaintBoxPaint();
        ZeigeMausKoordinaten();
    }
}

void TGrfDlg::PaintBoxMouseEnter()
{
    // Set before the cross-hair is asked for; PaintBoxMouseLeave works in reverse and clears the
    // flag only after taking the cross off.
    GrfState.MausImBild = true;
    if (GrfState.FadenkreuzAn()) ZeichneFadenkreuz();
}

void TGrfDlg::PaintBoxMouseLeave()
{
    for (int i = 0; i <= 2; ++i)
        StBar->SetPanelText(i, QString());
    if (GrfState.FadenkreuzAn()) ZeichneFadenkreuz();
    // Panel 2 is drawn from this flag, so the bar is updated only after it has been cleared.
    GrfState.MausImBild = false;
    PaintBox->update();
    StBar->update();
}

void TGrfDlg::RechtsKlick(QPoint Pix)
{
    TGrfState& G = GrfState;
    // Kept in plan coordinates for HierKlick, which runs later, when an entry of the popup is
    // chosen.
    FKlickStelle = Pix2Vec(P2(Pix));
    TGraphicLst* L = nullptr;
    TGraphicObj* O = nullptr;
    // 0 means no object, so the popup opens; 1 sends a single object to the inspector; 2 sends an
    // object of a line list to the pit editor. Cases 1 and 2 repaint even when the dialog is
    // cancelled.
    switch (WaehleObjektAnPunkt(P2(Pix), L, O)) {
    case 0:
        ZeigePopup(Pix);
        return;
    case 1: {
        if (!InspiziereObjekt(this, O)) break;
        const std::string k(O->ClassName());
        // These classes make the graphics be recalculated, while pit lines and circles below renew
        // what is derived from the pit outline. For other classes it is enough to mark the project
        // as changed.
        if (k == "TBrPnt" || k == "TSpPnt" || k == "TSpLine" || k == "TSiLine" || k == "TDimPnt") {
            GrafikNeuBerechnen(true);
            Aktualisiere(4);
        }
        else if (k == "TGrLine" || k == "TGrCircle") {
            GrubenManager.SetModified();
            if (DistLst) DistLst->BuildLst();
            if (G.SiWkGrenze)
                if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) si->ErstelleWkGrenzeSiGesp_Aufsicht();
            if (G.ZeigeNass) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
        }
        G.SetChanged();
        break;
    }
    case 2: {
        auto* Lst = dynamic_cast<TLineLst*>(L);
        if (!GrubeEditor || Lst == nullptr) break;
        // The height of the undo stack before the editor opens marks how far a cancel goes back:
        // with 5 steps before and 8 after, three are undone.
        const int n = UndoStack.Count();
        if (GrubeEditor(*this, *Lst, O)) {
            // Only the pit list feeds the pit manager, the wet edges and the distance line;
            // another line list just marks the project as changed.
            if (Lst == GrLst.get()) {
                GrubenManager.Init(GrLst.get());
                if (G.ZeigeNass) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
                GrubenManager.SetModified();
                if (DistLst) DistLst->BuildLst();
            }
            G.SetChanged();
        }
        else
            // Not applied: every step the editor made is taken back (a step that undoes nothing
            // ends the loop).
            while (UndoStack.Count() > n) {
                const int vorher = UndoStack.Count();
                UndoSchritt();
                if (UndoStack.Count() >= vorher) break;
            }
        SetzeUndoButton();
        break;
    }
    default:
        break;
    }
    PaintBoxPaint();
}

// Places an object at the spot of the last right click by setting the matching tool and passing
// one click to GrafikKlick, as if the mouse had done it.
void TGrfDlg::HierKlick(QAction* Sender)
{
    TGrfState& G = GrfState;
    if (G.AktButton != nullptr) LoeseWerkzeug();
    if (G.EditSchritt != 0) BeendeEditAktion();
    const int brT = Prj.Opt.BrT;
    if (Sender == puBrHier || Sender == puSiSchlHier) {
        G.Werkzeug = brT == 3 ? wzEinzelfilter : (brT == 4 ? wzSchlitz : wzBrunnen);
        GrafikKlick(FKlickStelle);
        // A slot waits for its second point: the tool stays until then.
        if (G.EditSchritt == 0) G.Werkzeug = 0;
    }
    else if (Sender == puBrLineHier) {
        // The tool stays set after this first point, so that PaintBoxMouseDown accepts the
        // following left clicks as further points.
        G.Werkzeug = brT == 3 ? wzSpLinie : wzBrLinie;
        GrafikKlick(FKlickStelle);
    }
    else if (Sender == puSlLineHier) {
        G.Werkzeug = wzSchnittlinie;
        // The start point is set before the click is passed on, so the section line begins at the
        // spot of the right click.
        G.StartPkt = FKlickStelle;
        GrafikKlick(FKlickStelle);
    }
    else {
        G.Werkzeug = Sender == puDPktHier ? wzDimPunkt : (Sender == puKPktHier ? wzKontrollpunkt : wzText);
        GrafikKlick(FKlickStelle);
        // These objects need a single point, so the tool is dropped at once.
        G.Werkzeug = 0;
    }
    PaintBoxPaint();
    SetzeUndoButton();
    SetzeButtons();
}

// ---------------------------------------------------------------------------------------------
// Keys
// ---------------------------------------------------------------------------------------------

bool TGrfDlg::FormKeyDown(QKeyEvent* e)
{
    // Returns true when the key is used up and false when it should go on to the focused control.
    // The order matters: arrows for the cross-hair come first, then Ctrl in the plan view, then
    // the single keys.
    TGrfState& G = GrfState;
    const int k = e->key();
    // Without the keypad flag, arrows on the number pad compare equal to the plain arrow keys
    // below.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    const bool Pfeil = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
    // 1. The cross-hair moves pixel by pixel.
    if (G.FadenkreuzAn() && Pfeil) {
        int d = 0;
        if (m == Qt::NoModifier)
            d = 1;
        else if (m == Qt::ControlModifier)
            d = 5;
        else if (m == (Qt::ControlModifier | Qt::ShiftModifier))
            d = 20;
        // Other combinations, such as Shift alone, leave d at 0: the cross-hair stays put, yet the
        // key is still used up.
        if (d != 0) {
            ZeichneFadenkreuz();
            TPlPoint& p = G.MausPix;
            if (k == Qt::Key_Left) p.X -= d;
            if (k == Qt::Key_Right) p.X += d;
            if (k == Qt::Key_Up) p.Y -= d;
            if (k == Qt::Key_Down) p.Y += d;
            ZeichneFadenkreuz();
            PaintBox->update();
            ZeigeMausKoordinaten();
        }
        return true;
    }
    // 2. Ctrl in the plan view.
    if ((m & Qt::ControlModifier) && G.istAufsicht()) {
        if (k == Qt::Key_Plus)
            SBZoomIn->click();
        else if (k == Qt::Key_Minus)
            SBZoomOut->click();
        else if (k == Qt::Key_B && SBSchnitt->isEnabled())
            SBSchnitt->click();
        return true;
    }
    // 3. The keys; those whose condition fails go on to the focused control.
    bool Genutzt = true;
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int w = G.Werkzeug;
        // These tools have no object that could be entered in a dialog. The >= test also takes in
        // every tool numbered from wzSiKopierenSchnitt upwards.
        const bool ohneDialog = w == wzZoomRechteck || w == wzAnsichtSchieben || w == wzSchlitzeParallel ||
                                w == wzSiKopieren || w == wzLoeschen || w == wzZiehen ||
                                w >= wzSiKopierenSchnitt || G.WaehltWkBereich();
        if (G.KarteInArbeit() || ohneDialog) {
            Piep();
            return true;
        }
        // The tool's new object at the cursor through the object inspector.
        NeuesObjektPerDialog(G.MausImBild ? Pix2Vec(G.MausPix) : TVector2(cUndef, cUndef));
        if (G.EditSchritt != 0 && WkFarbeGrid->isVisibleTo(this) && !G.WkFertig) ZeigeStatusleiste(true);
        PaintBoxPaint();
        SetzeUndoButton();
        break;
    }
    case Qt::Key_Escape:
        if (G.Werkzeug != 0 || G.WaehltWkBereich()) BeendeEditAktion();
        break;
    case Qt::Key_Space:
        if (G.istAufsicht() && G.EditSchritt == 0) {
            LegendeUmschalten();
            return true;
        }
        Genutzt = false;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (G.istSchnitt() && G.EditSchritt == 0) {
            if (k == Qt::Key_PageUp)
                NaechsteSchnittlinie();
            else
                VorigeSchnittlinie();
            if (SlLst->AktSl) TBSlNr->setText(Q(SlLst->AktSl->GetLabelStr()));
            ZeigeSchnittAnsicht();
        }
        else
            Genutzt = false;
        break;
    default: {
        // 0 is left out because digits count from 1: key 1 is index 0 and key 9 is index 8.
        const bool Ziffer = k >= Qt::Key_1 && k <= Qt::Key_9;
        const bool Buchstabe = k >= Qt::Key_A && k <= Qt::Key_Z;
        if (!Ziffer && !Buchstabe) {
            Genutzt = false;
            break;
        }
        if (G.EditSchritt != 0 || SlLst->Count() == 0) return false;
        long n = -1;
        if (Ziffer)
            n = k - Qt::Key_1;
        else {
            // A letter first looks for a section line whose whole label, in capitals, is that one
            // letter; the first match wins.
            const std::string b(1, static_cast<char>('A' + (k - Qt::Key_A)));
            for (int i = 0; i < SlLst->Count() && n < 0; ++i)
                if (GrossStr(SlLst->Get(i)->GetLabelStr()) == b) n = i;
            // Without a matching label the letters continue after the digits: Key_A is 65, so A
            // gives index 9, the tenth line, and B gives 10.
            if (n < 0) n = k - 56;
        }
        // Rejects an index outside the list and the line already on show. In the plan view the
        // active line is accepted, because the key still has to switch to the section.
        if (n < 0 || n >= SlLst->Count() || (n == SlLst->AktSlNr && G.istSchnitt())) return false;
        SlLst->SetSL(n);
        if (G.istAufsicht()) {
            // setChecked does not emit clicked, so the switch to the section is started by calling
            // the handler directly.
            SBSchnitt->setChecked(true);
            SBDarstellungClick();
        }
        else
            ZeigeSchnittAnsicht();
        if (SlLst->AktSl) TBSlNr->setText(Q(SlLst->AktSl->GetLabelStr()));
        break;
    }
    }
    SetzeButtons();
    return Genutzt;
}

void TGrfDlg::FormEscPress(bool AktionLief)
{
    TGrfState& G = GrfState;
    if (AktionLief) {
        // Read before LoeseWerkzeug sets the tool to 0.
        const bool Schieben = G.Werkzeug == wzAnsichtSchieben;
        LoeseWerkzeug();
        G.AktObj = nullptr;
        PaintBox->setCursor(Qt::BlankCursor);
        G.FadenkreuzEin = true;
        if (Schieben && G.MausImBild) ZeichneFadenkreuz();
        // Moves the pointer by one pixel so that a mouse move follows and the box reacts to its
        // new state without waiting for the user.
        if (G.MausImBild) QCursor::setPos(QCursor::pos() + QPoint(1, 0));
        G.Strecke = 0;
        G.FilterPos = 0;
        G.EditSchritt = 0;
        PaintBoxPaint();
        return;
    }
    // With no action to end, Esc does what its menu entry does.
    miEsc->trigger();
}

// Plain Tab switches between plan view and section. While a step is running or without a section
// line it returns false, and Tab keeps its usual meaning.
bool TGrfDlg::FormShortCut(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Tab || e->modifiers() != Qt::NoModifier) return false;
    if (GrfState.EditSchritt != 0 || SlLst->Count() == 0) return false;
    SBDarstellungClick();
    // The button is set from the view actually reached, so it stays right even if the switch did
    // not take place.
    SBSchnitt->setChecked(GrfState.istSchnitt());
    SetzeButtons();
    ZeigeMausKoordinaten();
    return true;
}

void TGrfDlg::ScrollBoxMouseWheel(int Delta, QPoint Pix)
{
    if (KooSys == nullptr || !GrfState.istAufsicht()) return;
    // The plan point under the pointer, taken before the scale changes, is what the zoom has to
    // keep in place.
    const TVector2 W = Pix2Vec(P2(Pix));
    // The wheel remembers no step: Ctrl + wheel back and forth would fill the zoom stack.
    if (Delta < 0)
        Verkleinern(false);
    else if (Delta > 0)
        Vergroessern(false);
    const TVector2 Jetzt = Pix2Vec(P2(Pix));
    // Shifts the view by what the zoom displaced: if the pointer was over x = 10 and is now over x
    // = 12, the shift is -2. The view values are stored only after this.
    MoveKoo(W - Jetzt);
    KooInfo.GetValues(grAufsicht);
    ZeigeMassstab();
    Aktualisiere(12);
    PaintBoxPaint();
}

// ---------------------------------------------------------------------------------------------
// Status bar
// ---------------------------------------------------------------------------------------------

void TGrfDlg::ZeigeMausKoordinaten()
{
    if (FHelpMode) return;
    // An entry without a value leaves its panel as it is. Panels 2 and 5 are skipped, since
    // StBarDrawPanel paints them; they are only asked to update.
    const auto t = MausKoordinatenTexte(GrfState.MausPix);
    for (int i = 0; i < 6; ++i)
        if (t[static_cast<std::size_t>(i)] && i != 2 && i != 5)
            StBar->SetPanelText(i, Q(*t[static_cast<std::size_t>(i)]));
    for (int i : {2, 5})
        if (QLabel* l = StBar->Panel(i)) l->update();
}

void TGrfDlg::ZeigeMassstab()
{
    StBar->SetPanelText(6, Q(MassstabText(Massstab(PaintBox->Canvas()))));
}

void TGrfDlg::ZeigeNNStatus(bool mitNN)
{
    StBar->SetPanelText(8, Q(NNStatusText(mitNN)));
}

void TGrfDlg::StBarDrawPanel(int Panel, QPainter& p, const QRect& r)
{
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    QString t;
    QColor c = palette().windowText().color();
    if (Panel == 2) {
        t = Q(WasserstandText(GrfState.MausPix, GrfState.MausImBild));
        c = Qt::blue;
    }
    else if (Panel == 5)
        t = Q(LaengeText(GrfState.MausPix));
    else if (Panel == 7) {
        if (!Prj.istTiefBr()) return; // slot mode: empty
        p.fillRect(r, palette().window());
        t = Q(ZeitStatusText());
        c = Qt::blue;
    }
    p.setPen(c);
    p.drawText(r.adjusted(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
}

void TGrfDlg::ZeichnePanel(int Index)
{
    // repaint draws at once, whereas update would wait for the event loop.
    if (QLabel* l = StBar->Panel(Index)) l->repaint();
}

void TGrfDlg::StBarClick(int Panel)
{
    if (FHelpMode) {
        // The range test protects the table; a panel number outside 0 to 11 gives topic 0, which
        // opens nothing.
        int h = Panel >= 0 && Panel < 12 ? cPanelHilfe[Panel] : 0;
        if (Panel == 7 && GrfState.istSchnitt()) h = 1106;
        if (h) ZeigeHilfe(LetzteHilfe = h);
        return;
    }
    if (Panel >= 0 && Panel <= 2) {
        // The switch away from the status bar needs a finished map in the plan view; otherwise the
        // click has no effect.
        if (GrfState.WKarte && GrfState.WkFertig && GrfState.istAufsicht()) ZeigeStatusleiste(false);
    }
    else if (Panel == 6) {
        if (miCfgKooSys->isEnabled()) miCfgKooSys->trigger();
    }
    else if (Panel == 7 && Prj.istTiefBr()) {
        if (GrfState.istAufsicht())
            ZeigeCfgWkDlg(1);
        else if (miCfgSlZeit->isEnabled())
            miCfgSlZeit->trigger();
        // Either branch may change what the panel reports, so it is drawn again afterwards.
        ZeichnePanel(7);
    }
    else if (Panel == 8)
        UmschaltenNN();
}

void TGrfDlg::UmschaltenNN()
{
    // If the switch is refused, the message appears and the display keeps its state, since nothing
    // below has run.
    if (!SchalteNNUm()) {
        ErrorMsg(QString::fromUtf8(cOkGUnbekannt));
        return;
    }
    ZeigeNNStatus(Prj.Opt.mitNN);
    SetzeLegende(false);
    // The map is refreshed only when it shows isolines labelled with isoNN.
    if (Wk2DOpt.WkStil == msIsoGrf && Wk2DOpt.WkTxt == isoNN) Aktualisiere(6);
    if (GrfState.istSchnitt()) ZeigeSchnittAnsicht();
    PaintBoxPaint();
}

// ---------------------------------------------------------------------------------------------
// Help mode, transparency, resolution
// ---------------------------------------------------------------------------------------------

bool TGrfDlg::ZeigeHilfeZu(QObject* Ctl)
{
    // The result tells the caller whether the click was taken as a question for help; it is true
    // even if no topic was found.
    if (!FHelpMode || Ctl == nullptr) return false;
    int h = 0;
    // Actions carry their topic in data(), other objects in the property HelpCtx.
    if (auto* a = qobject_cast<QAction*>(Ctl))
        h = a->data().toInt();
    else if (Ctl->property("HelpCtx").isValid())
        h = Ctl->property("HelpCtx").toInt();
    // Entries and buttons without a topic of their own take the window's.
    if (h <= 0) h = property("HelpCtx").toInt();
    if (h > 0) ZeigeHilfe(LetzteHilfe = h);
    return true;
}

void TGrfDlg::SBHelpClick()
{
    FHelpMode = !FHelpMode;
    SBHelp->setChecked(FHelpMode);
    if (FHelpMode) {
        // Disabled buttons receive no clicks, so they are all enabled while help is on.
        // SetzeButtons restores the proper state when the mode ends.
        for (QWidget* Pan :
             {static_cast<QWidget*>(SBHelp->parentWidget()), GrfState.istAufsicht() ? StdPan : SlPan})
            for (QToolButton* b : Pan->findChildren<QToolButton*>())
                b->setEnabled(true);
        setCursor(Qt::WhatsThisCursor);
        // The paint box has a cursor of its own, which hides the one set for the window, so both
        // are changed.
        PaintBox->setCursor(Qt::WhatsThisCursor);
        GrfState.FadenkreuzEin = false;
    }
    else {
        SetzeButtons();
        SetzeCursor();
        unsetCursor();
        GrfState.FadenkreuzEin = FadenkreuzErlaubt(GrfState.Werkzeug);
        SetzeGitterKnoepfe();
    }
    PaintBoxPaint();
}

void TGrfDlg::TrackBarChange(int Pos)
{
    // The slider gives transparency in percent: 0 leaves 255, fully opaque; 50 gives 255 - 127 =
    // 128, an opacity of about 0.5; 100 makes the window invisible.
    const int Alpha = 255 - static_cast<int>(Pos * 255 / 100);
    setWindowOpacity(Alpha / 255.0);
}

void TGrfDlg::FormAfterMonitorDpiChanged()
{
    if (ResDlg) {
        // Must run before the list is chosen, because the next line relies on the ScreenPPI it
        // sets: below 120 the 16 list is taken, from 120 on the 24 list.
        ResDlg->setMyImageLst(this); // ScreenPPI of the window's monitor
        ResDlg->grfImgLst = ScreenPPI < 120 ? &ResDlg->grfImageLst16 : &ResDlg->grfImageLst24;
        // Only buttons with the property Bild take part; it holds the index of their image in the
        // chosen list.
        for (QToolButton* b : findChildren<QToolButton*>())
            if (b->property("Bild").isValid())
                b->setIcon(ResDlg->grfImgLst->Icon(b->property("Bild").toInt()));
    }
    update();
}

void TGrfDlg::resizeEvent(QResizeEvent* e)
{
    // spontaneous is true for events from the window system, so resizing by the program itself
    // does not start FormResize.
    QDialog::resizeEvent(e);
    // The user drags the window's border: the paint box takes the room of its scroll box.
    if (FAktiviert && e->spontaneous()) FormResize();
}

void TGrfDlg::FormResize()
{
    if (PaintBox == nullptr || KooSysAufsicht == nullptr) return;
    const QSize v = ScrollBox->viewport()->size();
    const int w = v.width(), h = v.height();
    // Skips a box too small to draw in, and a size that has not changed, which would only cause
    // needless work.
    if (w < 10 || h < 10 || (w == PaintBox->width() && h == PaintBox->height())) return;
    // Scale and top-left corner stay; the window shows more or less to the right and below.
    TCoordCalc& K = *KooSysAufsicht;
    // A is the lower left and B the upper right corner, both computed with the old scale. They
    // must be taken before the box and the coordinate system receive the new size.
    const TVector2 A(K.FA.x, K.yPix2Coord(h)), B(K.xPix2Coord(w), K.yPix2Coord(0));
    PaintBox->SetzeGroesse(w, h);
    // The scene holds its own pointer to the canvas and its own size, so both are renewed after
    // every change of the box.
    Scene().Fenster.Canvas = &PaintBox->Canvas();
    Scene().Fenster.Breite = w;
    Scene().Fenster.Hoehe = h;
    // Noted before InitKooSys, so that the view shown before the change decides whether the
    // section is set up again.
    const bool Schnitt = GrfState.istSchnitt();
    InitKooSys(w, h, A, B);
    KooInfo.GetValues(grAufsicht);
    if (Schnitt) ZeigeSchnittAnsicht(); // the section fills the new box
    Aktualisiere(15);
    PaintBoxPaint();
}
