/*
 * Runs the modal editor window for the plan of a project, with a plan view, a vertical section and
 * a water map behind the drawing. ExecGrfDlg builds the window, and its result decides whether the
 * edited globals stay or the snapshot taken at the first activation is read back. While the window
 * lives it is hooked into Scene() and GrfState, through which the model asks for repaints and
 * updates; the destructor takes those hooks out. Keys arrive through an application-wide filter,
 * mouse events through eventFilter, and model requests through Nachricht and WMUpdate. All of them
 * end in PaintBoxPaint, which draws into a backbuffer. The map is computed in small steps by an
 * idle timer that Aktualisiere starts.
 */
#include "grMain.h"

#include "grDelObjDlg.h"
#include "grEckPktEdDlg.h"
#include "grMoveGrfDlg.h"
#include "grSiCopyDlg.h"

#include "cmConfirm.h"
#include "cmFormPosQt.h"
#include "dnFileDnv.h"
#include "dnIniFile.h"
#include "dnResDlg.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grAbsenk.h"
#include "grCfgWKDlg.h"
#include "grWk3dDlg.h"
#include "grEdObj.h"
#include "grRandNass.h"
#include "dnMathe.h"
#include "hgSchnittDlg.h"
#include "grAbgleich.h"
#include "grAutoGrafik.h"
#include "grObjInsp.h"
#include "grAbsenkBild.h"
#include "grBasis.h"
#include "grEdKlick.h"
#include "grStatus.h"
#include "grKooSys.h"
#include "grMenueBef.h"
#include "grTools.h"
#include "grZeichne.h"
#include "rep1.h"
#include "repBilder.h"
#include "plControls.h"
#include "plDialogs.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QBoxLayout>
#include <QStyleOptionMenuItem>
#include <QProxyStyle>
#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSlider>
#include <QTimer>
#include <QWindow>
#include <QToolButton>

#include <cmath>

// Set by ExecGrfDlg and cleared by the window's destructor. It does not own the window; the guard
// object in ExecGrfDlg does.
TGrfDlg* GrfDlg = nullptr;

namespace {

// A request of the model queued to the window.
class TNachrichtEvent : public QEvent {
  public:
    static QEvent::Type Typ()
    {
        // registerEventType hands out a new number at each call, so the number is fetched once and
        // kept. With a fresh one per call, customEvent would not recognise the events that were
        // posted.
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    // Once posted, the event belongs to Qt's queue, which deletes it after delivery. Param is a
    // bare integer: if it stands for an object, that object must still exist when the event is
    // delivered.
    TNachrichtEvent(int aCode, std::intptr_t aParam) : QEvent(Typ()), Code(aCode), Param(aParam) {}
    int Code;
    std::intptr_t Param;
};

constexpr int cRuler = 24; // thickness of the rulers in pixels

// Shows the window every key before its controls (the application's filter). A key the window
// does not use goes on to the control it was sent to and, when that control ignores it too, up
// through the control's parents; the filter sees it again at each of them, but the window has
// looked at it already.
class TTastenVorschau : public QObject {
  public:
    // With the window as parent the filter is destroyed along with it, and Qt then drops it from
    // the application. No explicit removal is needed.
    explicit TTastenVorschau(TGrfDlg* Dlg) : QObject(Dlg), FDlg(Dlg) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(o);
        // A child dialog is a window of its own, so w->window() differs from FDlg there and its
        // keys pass through untouched.
        if (w == nullptr || w->window() != FDlg) return false;
        // Not while a dialog of the window is open over it.
        if (QWidget* m = QApplication::activeModalWidget(); m != nullptr && m != FDlg) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const TGesehen g{k, k->key(), k->modifiers(), k->timestamp()};
        // When a control ignores a key, Qt offers the same event to its parent and the filter runs
        // again. Example: the slider ignores a key, so its panel and then the window get it; both
        // are ancestors of FEmpfaenger and g is unchanged, so Taste is not called a second or
        // third time. The receiver is not updated here, which keeps the test valid for the whole
        // way up.
        if (g == FGesehen && FEmpfaenger && w != FEmpfaenger && w->isAncestorOf(FEmpfaenger)) return false;
        FGesehen = g;
        FEmpfaenger = w;
        return FDlg->Taste(k);
    }

  private:
    TGrfDlg* FDlg;
    // The key press the window looked at last, and the control it was sent to.
    struct TGesehen {
        // Serves only for comparison and is never dereferenced, since the event is gone after
        // delivery. A later press may reuse the address, which is why key, modifiers and time are
        // compared too.
        const QKeyEvent* Ereignis = nullptr;
        int Taste = 0;
        Qt::KeyboardModifiers Umschalter;
        quint64 Zeit = 0;
        bool operator==(const TGesehen&) const = default;
    };
    TGesehen FGesehen;
    // Becomes null when the control is destroyed, so the ancestor test in eventFilter fails
    // instead of reaching a dead widget.
    QPointer<QWidget> FEmpfaenger;
};

// A TColor holds red in its lowest byte, the reverse of the usual RGB hex order. Example:
// 0x00FF8000 gives red 0, green 128, blue 255.
QColor Farbe(TColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Paint box and rulers
// ---------------------------------------------------------------------------------------------

TGrfPaintBox::TGrfPaintBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox"));
    // Qt does not erase the background before painting, so paintEvent has to cover each exposed
    // pixel itself. The backbuffer does that because it has the widget's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking Qt sends move events only while a button is held, but the position has to
    // be followed with no button pressed as well.
    setMouseTracking(true);
}

TGrfPaintBox::~TGrfPaintBox() = default;

// The canvas draws on FBild, so it is dropped before the bitmap is replaced and built anew
// afterwards. An address of the canvas taken earlier is invalid after this call. Sizes below 1 are
// raised to 1, so 0 x 0 gives a bitmap of 1 x 1. The old picture is lost; the caller has to paint
// again.
void TGrfPaintBox::SetzeGroesse(int w, int h)
{
    FCanvas.reset();
    FBild = TPlBitmap(std::max(w, 1), std::max(h, 1));
    FBild.Fill(static_cast<TColor>(Cfg.Farben.Hintergrund));
    FCanvas = std::make_unique<TQtCanvas>(FBild);
    setFixedSize(FBild.Width(), FBild.Height());
}

// Needs an earlier SetzeGroesse: the constructor creates no canvas, and the pointer is
// dereferenced without a test.
TPlCanvas& TGrfPaintBox::Canvas()
{
    return *FCanvas;
}

void TGrfPaintBox::paintEvent(QPaintEvent* e)
{
    // Only the part to be shown, straight from the backbuffer.
    QPainter p(this);
    // Bitmap and widget share one coordinate system because SetzeGroesse fixes the widget to the
    // bitmap's size, so the exposed rectangle serves as both source and target. Code that draws on
    // Canvas() must call update() afterwards, or the change stays in the backbuffer.
    p.drawImage(e->rect().topLeft(), ImageOverBitmap(FBild), e->rect());
}

// The vertical ruler is cRuler + 16 = 40 pixels wide, the horizontal one 24 high. The corner piece
// built in the window's constructor uses the same two sizes and must change with them.
TGrfAchse::TGrfAchse(bool Horizontal, QWidget* parent) : QWidget(parent), FHorizontal(Horizontal)
{
    setObjectName(Horizontal ? QStringLiteral("xAchsePB") : QStringLiteral("yAchsePB"));
    if (Horizontal)
        setFixedHeight(cRuler);
    else
        setFixedWidth(cRuler + 16);
}

void TGrfAchse::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Farbe(static_cast<TColor>(Cfg.Farben.Hintergrund)));
    // The coordinate system is set up in FormActivate, which may run after the first paint. Until
    // then the ruler shows just its background.
    if (!KooSys) return;
    TQtCanvas c(p);
    c.Font.Size = Schrift;
    if (FHorizontal)
        ZeichneXAchse(c, width(), height(), Versatz, Abstand);
    else
        ZeichneYAchse(c, width(), height(), Versatz, Abstand);
}

// ---------------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------------

namespace {

// The window's own menu bar: each caption drawn without its hot-key marker, 4 pixels in from the
// left; the selected entry on a light blue.
class TMenueLeistenStil : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement Element, const QStyleOption* Opt, QPainter* p,
                     const QWidget* w) const override
    {
        const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(Opt);
        // The cast yields null for an option of another type. Such calls, and elements other than
        // menu bar entries, go to the base style unchanged.
        if (Element != CE_MenuBarItem || m == nullptr) {
            QProxyStyle::drawControl(Element, Opt, p, w);
            return;
        }
        p->save();
        const bool gewaehlt = (m->state & (State_Selected | State_Sunken)) != 0;
        p->fillRect(m->rect, gewaehlt ? QColor(cMenueGewaehlt) : m->palette.window().color());
        // The colour group follows the enabled flag, so a disabled caption still appears greyed
        // although the base style does not draw it.
        p->setPen(m->palette.color((m->state & State_Enabled) ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
        p->drawText(m->rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextHideMnemonic,
                    m->text);
        p->restore();
    }
};

} // namespace

// The order of the steps matters. Menu, buttons and tools are created first, because the event
// filters, the focus loop and the wiring reach them by pointer. The paint box gets its size before
// its canvas is handed to the model. Project data is not evaluated for the drawing here; that is
// left to FormActivate, once the window is on the screen.
TGrfDlg::TGrfDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GrfDlg"));
    setWindowTitle(QStringLiteral("Graphische Dimensionierung"));
    SetDlgStyle(this);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    grfMen = new QMenuBar(this);
    grfMen->setObjectName(QStringLiteral("grfMen"));
    {
        auto* Stil = new TMenueLeistenStil(); // follows the application's style
        // setStyle does not take ownership, so the menu bar is made the parent and deletes the
        // style.
        Stil->setParent(grfMen);
        grfMen->setStyle(Stil);
    }
    haupt->setMenuBar(grfMen);
    ErzeugeMenue();

    MousePan = new QWidget(this);
    MousePan->setObjectName(QStringLiteral("MousePan"));
    ErzeugeKnoepfe(MousePan);
    haupt->addWidget(MousePan);

    // The drawing area: the horizontal ruler above, the vertical one to the left.
    auto* mainPan = new QWidget(this);
    mainPan->setObjectName(QStringLiteral("MainPan"));
    auto* g = new QGridLayout(mainPan);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    auto* fillPan = new QWidget(mainPan);
    fillPan->setObjectName(QStringLiteral("FillPan"));
    fillPan->setFixedSize(cRuler + 16, cRuler);
    xAchsePB = new TGrfAchse(true, mainPan);
    yAchsePB = new TGrfAchse(false, mainPan);
    ScrollBox = new QScrollArea(mainPan);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    PaintBox = new TGrfPaintBox();
    ScrollBox->setWidget(PaintBox);
    ErzeugeWerkzeuge(mainPan);
    // The tool panels of both views lie in the same grid cell, column 0 over both rows.
    // SBDarstellungClick hides one before it shows the other.
    g->addWidget(StdPan, 0, 0, 2, 1);
    g->addWidget(SlPan, 0, 0, 2, 1);
    g->addWidget(fillPan, 0, 1);
    g->addWidget(xAchsePB, 0, 2);
    g->addWidget(yAchsePB, 1, 1);
    g->addWidget(ScrollBox, 1, 2);
    haupt->addWidget(mainPan, 1);
    for (QWidget* w :
         {static_cast<QWidget*>(mainPan), static_cast<QWidget*>(fillPan), static_cast<QWidget*>(ScrollBox)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Farbe(static_cast<TColor>(Cfg.Farben.Hintergrund)));
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    // The rulers lie outside the scroll area and do not move with it. They get the scroll position
    // as an offset and draw their scale shifted by it.
    connect(ScrollBox->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        xAchsePB->Versatz = v;
        xAchsePB->update();
    });
    connect(ScrollBox->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        yAchsePB->Versatz = v;
        yAchsePB->update();
    });

    WkFarbeGrid = new TWkLegende(this);
    haupt->addWidget(WkFarbeGrid);
    // A click on the legend opens the water-map settings on their second page, see ZeigeCfgWkDlg.
    connect(WkFarbeGrid, &TWkLegende::Geklickt, this, [this] { ZeigeCfgWkDlg(2); });
    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    // Twelve panels, addressed elsewhere by their index from 0 to 11: ZeigeStatus writes 9, 10 and
    // 11, the event filter has 2, 5 and 7 painted by hand. A panel inserted in between shifts all
    // of these numbers.
    StBar->SetPanelWidths({151, 151, 151, 100, 100, 100, 100, 175, 75, 200, 250, 403});
    for (int i = 0; i < StBar->PanelCount(); ++i) {
        QLabel* l = StBar->Panel(i);
        l->installEventFilter(this);
        if (i == 6 || i == 8) l->setAlignment(Qt::AlignCenter);
    }
    haupt->addWidget(StBar);
    TaskBar = new QProgressBar(this);
    TaskBar->setObjectName(QStringLiteral("TaskBar"));
    TaskBar->setRange(0, 100);
    TaskBar->setMaximumWidth(150);
    TaskBar->setValue(0);
    StBar->addPermanentWidget(TaskBar);

    puGrf = new QMenu(this);
    puGrf->setObjectName(QStringLiteral("puGrf"));
    // The tag tells puGrfClick what was chosen: a negative one is a section line, -2 being the
    // second line with index 1. Entries with tag 0 are told apart by their pointer.
    auto eintrag = [this](const char* name, const char* text, int tag) {
        QAction* a = puGrf->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        a->setData(tag);
        connect(a, &QAction::triggered, this, [this, a] { puGrfClick(a); });
        return a;
    };
    puAufsicht = eintrag("puAufsicht", "Aufsicht", 0);
    puLayer = eintrag("puLayer", "Zeigen && Verbergen", 0);
    puGrf->addSeparator();
    puCfgWk = eintrag("puCfgWk", "Wasserkarte einstellen", 0);
    puZeigeWk = eintrag("puZeigeWk", "Wasserkarte einblenden", 0);
    puWkFarbGrid = eintrag("puWkFarbGrid", "Legende ausblenden", 0);
    puGrf->addSeparator();
    puBrBinden = eintrag("puBrBinden", "Brunnen an Abstandslinie binden", 0);
    puBrBinden->setCheckable(true);
    puBrHier = eintrag("puBrHier", "Brunnen hier erstellen", 0);
    puSiSchlHier = eintrag("puSiSchlHier", "Sickerschlitz hier beginnen", 0);
    puBrLineHier = eintrag("puBrLineHier", "Spülfilterlinie hier beginnen", 0);
    puDPktHier = eintrag("puDPktHier", "Dim. Punkt hier erstellen", 0);
    puKPktHier = eintrag("puKPktHier", "Kontrollpunkt hier erstellen", 0);
    puTextHier = eintrag("puTextHier", "Beschriftung hier einfügen", 0);
    puGrf->addSeparator();
    puSlLineHier = eintrag("puSlLineHier", "Schnittlinie hier beginnen", 0);
    puSl1 = eintrag("puSl1", "Schnittline 1 zeigen", -1);
    puSl2 = eintrag("puSl2", "Schnittline 2 zeigen", -2);
    puSl3 = eintrag("puSl3", "Schnittline 3 zeigen", -3);
    puSLMehr = puGrf->addMenu(QStringLiteral("Weitere Schnittlinien..."));
    puSLMehr->setObjectName(QStringLiteral("puSLMehr"));
    puGrf->addSeparator();
    puCfgKooSys = eintrag("puCfgKooSys", "Koordinatensystem einstellen", 0);
    // Entries whose dialogs or editing steps are wired later.
    for (QAction* a : {puLayer, puBrHier, puSiSchlHier, puBrLineHier, puDPktHier, puKPktHier, puTextHier,
                       puSlLineHier, puCfgKooSys}) {
        FOffen.insert(a);
        a->setEnabled(false);
    }
    PaintBox->installEventFilter(this);
    ScrollBox->viewport()->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(TrackBar), StdPan, SlPan, MousePan})
        w->installEventFilter(this);
    // The window sees every key first. The keys it does not use go to the drawing, which uses
    // none, or to a control the user chose (the slider), never to a button: like speed buttons
    // the buttons take no keyboard focus (a Space would press them).
    qApp->installEventFilter(new TTastenVorschau(this));
    // Reaches only the buttons that exist at this point. A tool button created later has to give
    // up the focus itself.
    for (QToolButton* b : findChildren<QToolButton*>())
        b->setFocusPolicy(Qt::NoFocus);
    PaintBox->setFocusPolicy(Qt::StrongFocus);
    connect(SBSchnitt, &QToolButton::clicked, this, [this] { SBDarstellungClick(); });
    SBSchnitt->setCheckable(true);

    // Idle painting of the map: a timer of 0 ms runs while the picture is unfinished.
    FIdle = new QTimer(this);
    // At 0 ms Qt fires the timer whenever the event loop has nothing else waiting, so input is
    // still handled between two steps of the map. The timer stops itself when AppIdle returns
    // false, and Aktualisiere with flag 4 starts it again.
    FIdle->setInterval(0);
    connect(FIdle, &QTimer::timeout, this, [this] {
        if (!AppIdle()) FIdle->stop();
    });

    // Bounds of the last session, else at (100, 100) in the size of the stored plan window.
    if (LoadFormPos(this, &CfgIni, MonitorSizeStr(frameGeometry()), "Grafik"))
        KeepOnPrimaryMonitor(this);
    else {
        resize(1100, 800);
        PlaceFormAt(this, 100, 100);
    }

    const TPrjOpt& o = Prj.Opt;
    // done() compares these values with the project's options to notice edits that did not set the
    // change flag of the graphic.
    FOptMitNN = o.mitNN;
    FOptQStd = o.qStd;
    FOptTInStd = o.tInStd;
    FOptDlgTrans = o.dlgTrans;
    FOptGrfTrans = o.grfTrans;
    // Answering "No" on closing puts this value back into Prj.Changed, so a project that was
    // unsaved before the window opened stays marked as such.
    FPrjChangedVorher = Prj.Changed;

    // The paint box in the size that belongs to the stored plan window.
    const int w = KooInfo.kooW > 0 ? KooInfo.kooW : 801, h = KooInfo.kooH > 0 ? KooInfo.kooH : 601;
    // Must come before anything takes the canvas. Without a stored size the box is 801 x 601.
    PaintBox->SetzeGroesse(w, h);
    GrfState.PaintBox = PaintBox;
    GrfState.TBAmpel = TBAmpel;
    // The lambda holds this window, so the destructor has to clear it before the window is gone.
    Scene().AmpelKnopf = [this](int Bild, const std::string& Hinweis, int Tag) {
        if (ResDlg) TBAmpel->setIcon(ResDlg->myImageLst->Icon(Bild));
        TBAmpel->setToolTip(Q(Hinweis));
        TBAmpel->setProperty("Tag", Tag);
    };
    // The commands of this window; the others are wired by their own units (Verdrahte).
    const auto speichern = [this] {
        SpeichereProjekt();
        NachBefehl(false, false);
    };
    Verdrahte(SBSave, speichern);
    Verdrahte(miSavePrj, speichern);
    // A project without a file name has no target to save to. Button and menu entry are therefore
    // switched off again after the wiring and entered in FOffen.
    const bool mitName = !Prj.FN.empty();
    if (!mitName) {
        FOffen.insert(SBSave);
        FOffen.insert(miSavePrj);
        SBSave->setEnabled(false);
        miSavePrj->setEnabled(false);
    }
    Verdrahte(miApply, [this] { Schliessen(mrOk); });
    Verdrahte(miEsc, [this] { Schliessen(mrCancel); });
    Verdrahte(miRepaint, [this] { NachBefehl(false, true); });
    // "Grafik drucken": the current view as a report; the project's window takes its corners.
    const auto drucken = [this] {
        KooInfo.GetValues(GrfState.Ansicht);
        repAusfuehren([] { DruckeLageplan(); });
        NachBefehl(false, false);
    };
    Verdrahte(miDruck, drucken);
    Verdrahte(SBDruck, drucken);
    Verdrahte(miErstGrafik, [this] {
        // An empty drawing is filled at once. Otherwise LoescheAlles runs first, and the new
        // graphic is created only if it returns true.
        if (!GrafikNichtLeer() || LoescheAlles()) ErstelleGrafik();
        NachBefehl(false, false);
    });
    Verdrahte(miDelAll, [this] {
        LoescheAlles();
        NachBefehl(false, false);
    });
    Verdrahte(miDelObj, [this] { NachBefehl(ExecDelObjDlg(), true); });
    Verdrahte(miGrafikVersch, [this] {
        // Seite selects the action: with 0, x and y are the shift; otherwise x, y and z are handed
        // to DreheGrafik. The same vector goes onto the undo stack together with the matching
        // action, so move and rotate must keep both places in step.
        TVector3 V(cUndef, cUndef, cUndef);
        std::uint8_t Seite = 0;
        if (ExecMoveGrfDlg(V, true, Seite)) {
            if (Seite == 0)
                VerschiebeGrafik(TVector2(V.x, V.y));
            else
                DreheGrafik(TVector2(V.x, V.y), V.z);
            TUndoRec r;
            r.Action = Seite == 0 ? udVerschieben : udDrehen;
            r.P = V;
            UndoStack.Push(r);
            GrfState.SetChanged();
        }
        NachBefehl(true, true);
    });
    Verdrahte(miEckPunktEd, [this] { NachBefehl(ExecEckPktEdDlg(*GrLst), true); });
    Verdrahte(SBUndo, [this] {
        UndoSchritt();
        NachBefehl(false, true);
    });
    Verdrahte(SBNotizen, [this] {
        NotizenClick();
        NachBefehl(false, false);
    });
    Verdrahte(miBrBlink, [this] { BrBlinkenUmschalten(); });
    VerbindeWerkzeuge();
    VerbindeSiCopy(*this);
    SBHelp->setCheckable(true);
    Verdrahte(SBHelp, [this] { SBHelpClick(); });
    // Replaces the range of 0 to 100 given in ErzeugeKnoepfe. It is set before the connect below,
    // so adjusting the range cannot run TrackBarChange.
    TrackBar->setRange(0, 95);
    TrackBar->setSingleStep(2);
    TrackBar->setPageStep(2);
    connect(TrackBar, &QSlider::valueChanged, this, [this](int v) { TrackBarChange(v); });
    Verdrahte(TBSchnitt, [this] {
        ZeigeBodenschnitt();
        NachBefehl(false, false);
    });
    const auto wasserkarte = [this] {
        ZeigeCfgWkDlg(-1);
        StBar->update();
        NachBefehl(false, false);
    };
    Verdrahte(miCfgWK, wasserkarte);
    Verdrahte(puCfgWk, wasserkarte);
    Verdrahte(puWkFarbGrid, [this] { LegendeUmschalten(); });
    Verdrahte(miWk3D, [this] {
        if (ZeigeWk3dDlg(Prj.GwL.TSp, Prj.BauGr.tSohle, Prj.GwL.TSt, Prj.FN)) GrfState.SetChanged();
        NachBefehl(false, false);
    });
    VerdrahteMenueBefehle(*this);
    BlinkTimer = new QTimer(this);
    BlinkTimer->setObjectName(QStringLiteral("BlinkTimer"));
    // Only created here; FormActivate starts or stops it according to GrfState.BrBlinken.
    BlinkTimer->setInterval(500);
    connect(BlinkTimer, &QTimer::timeout, this, [this] { BlinkTimerTimer(); });
    // Taken after SetzeGroesse, which creates the canvas. If the box is resized later, this
    // pointer and the two sizes below have to be set again.
    Scene().Fenster.Canvas = &PaintBox->Canvas();
    Scene().Fenster.Breite = w;
    Scene().Fenster.Hoehe = h;
    Scene().Fenster.Refresh = [this] { PaintBoxPaint(); };
    Scene().Fenster.Nachricht = [this](TFensterCode Code, std::intptr_t Param, bool Senden) {
        Nachricht(Code, Param, Senden);
    };
}

// The timer and the hooks go first, so the model cannot call into a window that is being taken
// apart. The button pointers in GrfState must be cleared too: the child widgets are deleted by the
// Qt base class after this body, while GrfState lives on. Tool and editing step return to their
// idle values for the next window.
TGrfDlg::~TGrfDlg()
{
    FIdle->stop();
    Scene().Fenster = {};
    Scene().AmpelKnopf = nullptr;
    Scene().PaintBoxCursor = nullptr;
    SetObjektEingabe(nullptr);
    SetRechteckEingabe(nullptr);
    SetObjektBearbeitung(nullptr);
    SetWkBereichAbgebrochen(nullptr);
    // This bitmap is not destroyed with the window. Its canvas is released and its picture wiped,
    // so the next window does not start with the old map.
    if (AbsenkBitmap) {
        AbsenkBitmap->ReleaseCanvas();
        AbsenkBitmap->Fill(clWhite);
    }
    GrfState.PaintBox = nullptr;
    GrfState.AktButton = nullptr;
    GrfState.ToolBtnAufsicht = nullptr;
    GrfState.ToolBtnSchnitt = nullptr;
    GrfState.TBAmpel = nullptr;
    GrfState.EditSchritt = 0;
    GrfState.Werkzeug = 0;
    GrfState.FadenkreuzEin = true;
    // The water-map settings that waited for the next press go with the window.
    GrfState.WkDlgOeffnen = false;
    // Clears the pointer only if it still means this window, so a different one registered
    // meanwhile would be kept.
    if (GrfDlg == this) GrfDlg = nullptr;
}

void TGrfDlg::ErzeugeKnoepfe(QWidget* Zeile)
{
    auto* l = new QHBoxLayout(Zeile);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(1);
    // Appends each button to the end of the layout, so the order of the calls below is the order
    // on the screen. Buttons start disabled, and a new one stays dead until something enables it.
    auto knopf = [&](const char* name, const char* hinweis, const char* text) {
        auto* b = new QToolButton(Zeile);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QString::fromUtf8(hinweis));
        b->setText(QString::fromUtf8(text));
        b->setAutoRaise(true);
        b->setEnabled(false); // enabled where wired below
        l->addWidget(b);
        return b;
    };
    SBSave = knopf("SBSave", "Projekt speichern", "💾");
    SBExpGrf = knopf("SBExpGrf", "Als Grafik speichern", "Bild");
    SBDruck = knopf("SBDruck", "Vorschau zeigen, drucken", "Druck");
    SBZoomIn = knopf("SBZoomIn", "Vergrößern", "+");
    SBZoomOut = knopf("SBZoomOut", "Verkleinern", "−");
    SBZoomRect = knopf("SBZoomRect", "Auschnitt vergrößern", "▭");
    SBZoomBack = knopf("SBZoomBack", "Zoom Undo", "↶");
    SBMoveView = knopf("SBMoveView", "Grafik im Fenster verschieben", "✥");
    SBSchnitt = knopf("SBSchnitt", "Schnittlinie anzeigen", "Schnitt");
    SBZentrieren = knopf("SBZentrieren", "Grafik zentrieren", "⊕");
    SBZeigeAlles = knopf("SBZeigeAlles", "Ansicht zurücksetzen", "⌂");
    SBPktGitter = knopf("SBPktGitter", "Punktgitter anzeigen", "⁙");
    SBLinGitter = knopf("SBLinGitter", "Liniengitter anzeigen", "#");
    SBHelp = knopf("SBHelp", "Was ist das? ", "?");
    SBUndo = knopf("SBUndo", "Einen Schritt zurück...", "⟲");
    UndoLab = new QLabel(QStringLiteral("0"), Zeile);
    UndoLab->setObjectName(QStringLiteral("UndoLab"));
    l->addWidget(UndoLab);
    SBNotizen = knopf("SBNotizen", "Notizblock", "Notizen");
    SBKonst = knopf("SBKonst", "Optionen & Konstanten", "Optionen");
    TBSchnitt = knopf("TBSchnitt", "vertikalen Schnittt zeigen", "Boden");
    l->addStretch(1);
    TrackBar = new QSlider(Qt::Horizontal, Zeile);
    TrackBar->setObjectName(QStringLiteral("TrackBar"));
    TrackBar->setToolTip(QStringLiteral("Transparenz einstellen"));
    TrackBar->setRange(0, 100);
    TrackBar->setFixedWidth(80);
    l->addWidget(TrackBar);
    SBApply = knopf("SBApply", "Speichern und schließen", "Speichern und schließen");
    SBEsc = knopf("SBEsc", "Schließen ohne zu speichern", "Schließen");

    // Connected directly rather than through Verdrahte, because ZoomClick needs the sender to tell
    // the three apart. It therefore checks the help mode itself.
    for (QToolButton* b : {SBZoomIn, SBZoomOut, SBZoomBack}) {
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, [this, b] { ZoomClick(b); });
    }
    SBApply->setEnabled(true);
    SBEsc->setEnabled(true);
    Verdrahte(SBApply, [this] { Schliessen(mrOk); });
    Verdrahte(SBEsc, [this] { Schliessen(mrCancel); });
    TrackBar->setEnabled(true);
    // Commands built in their own units.
    for (QToolButton* b : {SBExpGrf, SBDruck, SBZoomRect, SBMoveView, SBZentrieren, SBZeigeAlles, SBPktGitter,
                           SBLinGitter, SBHelp, SBKonst})
        FOffen.insert(b);
    SBPktGitter->setCheckable(true);
    SBLinGitter->setCheckable(true);
    // The images come from ResDlg. Without it the buttons keep the texts given above and stay
    // usable.
    if (ResDlg) {
        const std::pair<QToolButton*, int> grf[] = {{SBSchnitt, 35},    {SBZoomIn, 36},   {SBZoomOut, 37},
                                                    {SBZoomRect, 38},   {SBZoomBack, 39}, {SBUndo, 47},
                                                    {SBZentrieren, 41}, {SBMoveView, 42}, {SBPktGitter, 43},
                                                    {SBLinGitter, 44},  {SBHelp, 51},     {SBZeigeAlles, 66}};
        for (const auto& [b, i] : grf)
            b->setIcon(ResDlg->grfImgLst->Icon(i));
        const std::pair<QToolButton*, int> my[] = {{SBApply, 15},   {SBEsc, 9},     {SBSave, 8},
                                                   {SBExpGrf, 53},  {SBDruck, 4},   {SBKonst, 22},
                                                   {SBNotizen, 10}, {TBSchnitt, 30}};
        for (const auto& [b, i] : my)
            b->setIcon(ResDlg->myImageLst->Icon(i));
        // Runs after the icons are set: a button that received one shows only the icon, one with
        // an empty icon keeps its text. The two closing buttons are left out and keep their style.
        for (QToolButton* b : Zeile->findChildren<QToolButton*>())
            if (!b->icon().isNull() && b != SBApply && b != SBEsc)
                b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// May run several times, since hiding and showing again sends the event anew. The unique
// connection keeps the screen handler from being attached twice; this works because the slot is a
// member function, not a lambda.
void TGrfDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Moved to a monitor of another resolution: the images are chosen anew.
    if (QWindow* w = windowHandle())
        connect(w, &QWindow::screenChanged, this, &TGrfDlg::FormAfterMonitorDpiChanged, Qt::UniqueConnection);
    // The first activation runs once the window is on the screen; the keys start at the drawing.
    if (!FAktiviert) PaintBox->setFocus();
    // The timer fires from the event loop after showing is done. FAktiviert is tested again
    // inside, because a child dialog may have run FormActivate through ExecKind in the meantime.
    if (!FAktiviert)
        QTimer::singleShot(0, this, [this] {
            if (!FAktiviert) FormActivate();
        });
}

// Runs a child dialog and then the same refresh as an activation, so tools, status and map follow
// whatever was changed in it. Callers that evaluate the result do so after FormActivate has
// already run.
int TGrfDlg::ExecKind(QDialog& Kind)
{
    const int r = ExecModal(Kind);
    FormActivate();
    return r;
}

// Brings window, tools and map in step with the project, after the first showing and again after
// each child dialog. The coordinate system comes first because the drawing depends on it; then the
// project data is checked and adjusted, then everything is recomputed and painted. The local
// geaendert gathers the real changes on the way and becomes the change flag near the end.
void TGrfDlg::FormActivate()
{
    const bool ersteAktivierung = !FAktiviert;
    FAktiviert = true;
    const bool grafikDa = GrafikNichtLeer();
    WaehleAbsenkFunktionen();
    // The three switches are remembered because the comparison with the project's data below turns
    // them off for a while. They return from here if the drawdown can be computed.
    tmpZeigeWk = GrfState.WKarte;
    tmpZeigeNass = GrfState.ZeigeNass;
    tmpZeigeGrenze = GrfState.SiWkGrenze;
    InitKooSys(PaintBox->width(), PaintBox->height(), KooInfo.PntA, KooInfo.PntB);
    // The snapshot of the opening state, and the change flag, once: later activations (after a
    // child window) must neither take over its edits into the snapshot nor forget them.
    if (ersteAktivierung) {
        tmpKooInfo = KooInfo;
        SchreibeGrafikInListe(tmpGrfStrLst);
        GrfState.Geaendert = false;
    }
    // The refreshes below mark the graphic changed; only real changes of the checks count.
    bool geaendert = GrfState.Geaendert;
    PasseToolsAn();
    const bool brunnen = Prj.istTiefBr();
    const int hilfe = brunnen ? 731 : 732;
    setProperty("HelpCtx", hilfe);
    PaintBox->setProperty("HelpCtx", hilfe);
    miDimDlg->setData(brunnen ? 721 : 727);
    miVorschlag->setData(brunnen ? 716 : 717);
    if (brunnen && TBBrLine->isVisibleTo(StdPan)) {
        if (Prj.Opt.BrT != 3) TBBrLine->setToolTip(QStringLiteral("Linie mit Tiefbrunnen"));
        TBBrLine->setProperty("HelpCtx", 1038);
    }
    SetzeNotizenBild();
    const bool vordim = VordimGrafikMoeglich();
    Schalte(miErstGrafik, vordim);
    if (ResDlg) SBSchnitt->setIcon(ResDlg->grfImgLst->Icon(35));

    // The well list of another installation type is replaced by an empty one of this type.
    bool hatteObjekte = false;
    if (PruefeBrLstKlasse(hatteObjekte)) {
        if (GrfState.WKarte) SetzeWKarte(false);
        ErrorMsg(QStringLiteral("Der Brunnentyp wurde geändert!"), 1112);
        SetzeStartwerte();
        geaendert = true;
    }
    if (brunnen) {
        miBrBlink->setChecked(GrfState.BrBlinken);
        if (GrfState.BrBlinken)
            BlinkTimer->start();
        else
            BlinkTimer->stop();
    }
    ::SetzeWkGrenzen();
    // An empty plan is offered the automatic graphic at each activation.
    if (!FuerDruck && !grafikDa && miErstGrafik->isEnabled() &&
        AskMsg(QStringLiteral("Soll Drenova mit den Angaben der Vordimensionierung eine Grafik erstellen?"),
               mbYesNo, 1014) == mrYes)
        ErstelleGrafik();

    // Pit data.
    if (GrLst->Count() > 0 && GrLst->Count() < 75) {
        if (GrubenManager.Grubenzahl > 0)
            GrubenManager.InitAfterLoad(GrLst.get());
        else {
            GrubenManager.Init(GrLst.get());
            Prj.Changed = true;
        }
    }
    // Pits are handled for 1 to 74 lines. With 74 the manager is initialised above; with 75 that
    // block is skipped and the error flag is set here. An error already reported is kept.
    if (!GrubenManager.PolygonFehler) GrubenManager.PolygonFehler = GrLst->Count() > 74;
    // Distance lines of the wells.
    if (brunnen) {
        // Distance lines need a usable distance. An undefined one, or one of at most 0.01 in
        // either direction such as 0.005, switches their layer off.
        if (istBad(GrfOpt.dBrGrGrf) || std::abs(GrfOpt.dBrGrGrf) <= 0.01) GrfOpt.Layer[lyDistLine] = false;
        if (DistLst->Count() == 0) DistLst->BuildLst();
    }

    // The transition between free and confined needs fully penetrating wells.
    if (grafikDa && BrLst->Count() > 0 && BrLst->istUnvollK() && Prj.GwL.GwT == 3) {
        ErrorMsg(QStringLiteral(
            "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich."));
        Prj.GwL.GwT = 2;
        // Sends the changed groundwater type to status panel 9, which WMUpdate rewrites for this
        // parameter.
        FensterNachricht(fcStatusZeile, 9);
    }
    if (!Prj.BauGr.ZuschlagVhd()) DpLst->ZuschlagInfo = 0;
    // With an empty plan the project's values are simply taken over. With objects present both
    // sides may hold different values, so they are compared and the differences are settled in
    // Datenabgleich.
    if (!grafikDa) {
        DpLst->AbsBem = GrfOpt.DpTiefe;
        DpLst->cSohle = Prj.BauGr.cSohle;
        DpLst->RwBemArt = Prj.BauGr.RwArt;
        DpLst->mitWeber = Prj.BauGr.mitWeber;
        DpLst->mitWeyrauch = Prj.BauGr.mitWeyrauch;
    }
    else {
        bool tiefen = false, masse = false, rwArt = false;
        if (PruefeDatenabgleich(tiefen, masse, rwArt)) {
            // Off during the comparison, so a repaint in between does not bring up the map with
            // values that are still changing.
            GrfState.WKarte = false;
            GrfState.ZeigeNass = false;
            GrfState.SiWkGrenze = false;
            // The flag is cleared to see whether Datenabgleich sets it, and put back afterwards. A
            // change found this way is kept in geaendert, which is written to the flag at the end.
            const bool vorher = GrfState.Geaendert;
            GrfState.Geaendert = false;
            // Applied values, and the switch that turns the comparison off, are changes.
            if (Datenabgleich(tiefen, masse, rwArt) || GrfState.Geaendert) geaendert = true;
            GrfState.Geaendert = vorher;
        }
        AbsenkungBerechenbar();
        if (GrfState.AbsBerechenbar) {
            GrfState.WKarte = tmpZeigeWk;
            GrfState.ZeigeNass = tmpZeigeNass;
            GrfState.SiWkGrenze = tmpZeigeGrenze;
        }
        else {
            // The remembered values are cleared along with the switches. done() compares the two,
            // and would otherwise take this automatic switching off for a change by the user.
            GrfState.WKarte = GrfState.ZeigeNass = GrfState.SiWkGrenze = false;
            tmpZeigeWk = tmpZeigeNass = tmpZeigeGrenze = false;
        }
    }
    WkFarbeGrid->ColCount = WkRLst.Count();
    GrafikNeuBerechnen(true);
    AbsenkungBerechenbar();
    // 15 sets all four flag bits, so the map's area, its levels and its picture are all renewed.
    if (!FuerDruck) Aktualisiere(15);
    if (GrfState.WKarte && GrfState.AbsBerechenbar) SetzeWKarte(true);
    TBKpntStd->setChecked(KontrollpunkteSichtbar());
    if (GrfState.WkLegende) {
        TBWkFarbGrid->setChecked(true);
        SetzeLegende(false);
        ZeigeStatusleiste(false);
    }
    // Either branch switches one of the two displays off, so after this at most one of them is on.
    if (UnvollkSchlitzeMitGrube())
        GrfState.ZeigeNass = false;
    else
        GrfState.SiWkGrenze = false;
    if (GrfState.SiWkGrenze) {
        TBWkGrenzeStd->setChecked(true);
        TBWkGrenzeClick(TBWkGrenzeStd);
    }
    if (GrfState.ZeigeNass) {
        TBRandNass->setChecked(true);
        TBRandNassClick();
    }
    ZeigeStatus();
    SetzeButtons();
    AktualisiereAmpel();
    // Aktualisiere calls SetChanged for any flag, so the flag is overwritten here with what the
    // checks really found.
    GrfState.Geaendert = geaendert;
    // Without a computable drawdown no map can be shown, so the crosshair does not stay hidden.
    if (!GrfState.FadenkreuzEin && !GrfState.AbsBerechenbar) GrfState.FadenkreuzEin = true;
    PaintBoxPaint();
    SetzeZoomBack();
}

// Flags is a sum of bits: 8 renews the map's area, 1 recomputes the levels if they were computed
// before, 4 starts the picture and the idle timer. Bit 2 is not tested here but is kept in
// LetzteFlags. So 12 means area and picture, and 7 leaves the area as it is. The order is fixed:
// the picture is started last, on the new area and levels. Any value but 0 also marks the graphic
// changed.
void TGrfDlg::Aktualisiere(int Flags)
{
    LetzteFlags = Flags;
    if (Flags & 8) BerechneWkBereich();
    if ((Flags & 1) && WkRLst.istBerechnet(3)) {
        WkRLst.wkAbsBem = DpLst->AbsBem;
        // The deepest level must lie below the target drawdown. Example: with AbsBem 6, wkMaxTiefe
        // 5 and BrTiefe 10 the limit becomes 10; with wkMaxTiefe 8 it stays at 8.
        if (istBad(WkRLst.wkMaxTiefe) || DpLst->AbsBem >= WkRLst.wkMaxTiefe)
            WkRLst.wkMaxTiefe = GrfOpt.BrTiefe;
        WkRLst.Calculate();
    }
    if (Flags & 4) {
        StarteAbsenkBild();
        FIdle->start();
    }
    if (Flags) GrfState.SetChanged();
}

void TGrfDlg::BerechneWkBereich()
{
    ::BerechneWkBereich(PaintBox->width(), PaintBox->height());
}

void TGrfDlg::SetzeWKarte(bool An)
{
    TBWk->setChecked(An);
    TBWkClick();
}

// The button is the request, GrfState.WKarte the result. If the drawdown cannot be computed the
// button is released first, so both end up off.
void TGrfDlg::TBWkClick()
{
    AbsenkungBerechenbar();
    if (!GrfState.AbsBerechenbar) TBWk->setChecked(false);
    GrfState.WKarte = TBWk->isChecked();
    PaintBoxPaint();
    if (!GrfState.WKarte && GrfState.Werkzeug != 2 && GrfState.Werkzeug != 19) GrfState.FadenkreuzEin = true;
}

// Does one step of the map per call and returns true while more remain. The first tests stop the
// timer when there is nothing to compute: no wells, dry wells only, or no positive pumping rate
// except for type 4. The negated comparison also catches a rate that is not a number.
bool TGrfDlg::AppIdle()
{
    if (BrLst->Count() == 0) return false;
    const int brT = Prj.Opt.BrT;
    // The static casts rely on the list having the class that belongs to BrT. FormActivate ensures
    // this with PruefeBrLstKlasse before the timer matters.
    if ((brT == 1 || brT == 2) && static_cast<const TTBrLst&>(*BrLst).AlleBrunnenTrocken()) return false;
    if (brT == 3 && static_cast<const TSpBrLst&>(*BrLst).AlleBrunnenTrocken()) return false;
    if (brT != 4 && !(DpLst->QBem > 0)) return false;
    if (GrfState.WkFertig || !Scene().AbsenkStep) {
        TaskBar->setValue(0);
        return false;
    }
    const int p = Scene().AbsenkStep();
    // At 100 the bar returns to 0 instead of staying full, so an empty bar means that nothing is
    // running.
    TaskBar->setValue(p >= 100 ? 0 : p);
    // The computation goes on in a section or during an editing step as well; only the display
    // waits. While it runs just the partial map is copied to the canvas, and the last step calls
    // PaintBoxPaint, which puts the objects on top.
    if (GrfState.WKarte && GrfState.istAufsicht() && GrfState.EditSchritt == 0) {
        if (GrfState.WkFertig) {
            TaskBar->setValue(0);
            PaintBoxPaint();
        }
        else {
            ZeichneAbsenkBild(PaintBox->Canvas());
            PaintBox->update();
        }
    }
    return !GrfState.WkFertig;
}

void TGrfDlg::ZeigeStatus()
{
    StBar->SetPanelText(9, QStringLiteral(" ") + Q(GwTKurzNameOf(Prj.GwL.GwT)));
    StBar->SetPanelText(10, QStringLiteral(" ") + Q(BrTNameOf(Prj.Opt.BrT)));
    std::string fn = Prj.FN;
    const auto p = fn.find_last_of("/\\");
    // Accepts both kinds of path separator and cuts behind the last one: "p/q\r.x" becomes "r.x".
    // A name without a separator stays whole.
    if (p != std::string::npos) fn.erase(0, p + 1);
    StBar->SetPanelText(11, QStringLiteral(" ") + Q(fn));
    ZeigeNNStatus(Prj.Opt.mitNN);
    ZeigeMassstab();
    ZeichnePanel(7);
}

// Large coordinates have longer labels, so they get a smaller font and wider spacing. At a maximum
// of 999 it is size 8 and spacing 10, from 1000 on size 7 and spacing 20.
void TGrfDlg::AchsePaint()
{
    const bool gross = KooSys && KooSys->getMaxKoo() >= 1000;
    for (TGrfAchse* a : {xAchsePB, yAchsePB}) {
        a->Schrift = gross ? 7 : 8;
        a->Abstand = gross ? 20 : 10;
        a->update();
    }
}

// Paints the whole picture into the backbuffer and then asks Qt to show it. What is drawn later
// covers what came before: background, map, grid, objects, section, rubber band, crosshair. The
// order of the calls is therefore the order of the layers.
void TGrfDlg::PaintBoxPaint()
{
    AchsePaint();
    TPlCanvas& c = PaintBox->Canvas();
    const bool aufsicht = GrfState.istAufsicht();
    // While the map is being built only its partial picture shows; objects follow at its end.
    if (aufsicht && GrfState.WKarte && !GrfState.WkFertig) {
        ZeichneAbsenkBild(c);
        if (GrfState.FadenkreuzAn()) ZeichneFadenkreuz();
        PaintBox->update();
        return;
    }
    c.Brush = {static_cast<TColor>(Cfg.Farben.Hintergrund), bsSolid, nullptr};
    c.FillRect({0, 0, PaintBox->width(), PaintBox->height()});
    if (aufsicht && GrfState.WKarte && GrfState.EditSchritt != 2) ZeichneAbsenkBild(c);
    if (aufsicht && GrfState.ZeigeGitter) ZeichneGitter(c);
    if (aufsicht && GrfState.ZeigeNass && !GrfState.AbsBerechenbar) GrfState.ZeigeNass = false;
    ZeichneGrafik(c);
    if (!aufsicht && GrfState.AbsBerechenbar && SlLst->AktSl) SlLst->AktSl->ZeichneSchnittlinie(c);
    // Set anew because the drawing calls above share this canvas and may have left another brush
    // for the rubber band and the crosshair.
    c.Brush = {static_cast<TColor>(Cfg.Farben.Hintergrund), bsSolid, nullptr};
    // The rubber band of the running action stays on the picture (a dragged object is drawn by
    // the graphic itself).
    if (GummiSichtbar() && GrfState.EditSchritt != 7 && GrfState.EditSchritt != 8) ZeichneGummiLinie(c);
    if (GrfState.FadenkreuzAn()) ZeichneFadenkreuz();
    PaintBox->update();
}

// In help mode the click is used up by the help topic and nothing is zoomed. After a zoom the map
// needs a new area and a new picture, which is flag value 12. The repaint at the end shows the
// objects at the new scale without waiting for the next timer step.
void TGrfDlg::ZoomClick(QToolButton* Sender)
{
    if (ZeigeHilfeZu(Sender)) return;
    if (Sender == SBZoomIn)
        Vergroessern(true);
    else if (Sender == SBZoomOut)
        Verkleinern(true);
    else if (Sender == SBZoomBack)
        KooSys->ZoomBack();
    ZeigeMassstab();
    SetzeZoomBack();
    Aktualisiere(12);
    PaintBoxPaint();
}

void TGrfDlg::Verkleinern(bool Merken)
{
    ZoomeHeraus(PaintBox->Canvas(), Merken);
}

void TGrfDlg::Vergroessern(bool Merken)
{
    ZoomeHinein(PaintBox->Canvas(), Merken);
}

// Has to be called after each step that adds to or takes from the zoom history, because the button
// does not follow it by itself.
void TGrfDlg::SetzeZoomBack()
{
    const bool an = KooSys && KooSys->CanZoomBack();
    SBZoomBack->setEnabled(an);
    if (ResDlg) SBZoomBack->setIcon(ResDlg->grfImgLst->Icon(an ? 39 : 40));
}

// Decides how the window ends. A result other than mrOk with open changes brings up the question;
// "Yes" merely turns the result into mrOk, so that ExecGrfDlg keeps the edited data, and no file
// is written here. "Cancel" returns before the base class is called, so the window stays open. The
// window position has been stored by then in either case.
void TGrfDlg::done(int r)
{
    SaveFormPos(this, &CfgIni, MonitorSizeStr(frameGeometry()), "Grafik");
    const TPrjOpt& o = Prj.Opt;
    // An already set flag is left alone. Otherwise it is derived from the options and display
    // switches, which can differ without an edit of the drawing.
    if (!GrfState.Geaendert)
        GrfState.Geaendert = FOptMitNN != o.mitNN || FOptQStd != o.qStd || FOptTInStd != o.tInStd ||
                             FOptDlgTrans != o.dlgTrans || FOptGrfTrans != TrackBar->value() ||
                             tmpZeigeWk != GrfState.WKarte || tmpZeigeNass != GrfState.ZeigeNass ||
                             (Prj.Opt.BrT == 4 && tmpZeigeGrenze != GrfState.SiWkGrenze);
    if (r != mrOk && (GrfState.Geaendert || Prj.Changed)) {
        switch (AskMsg(QStringLiteral("Projekt wurde geändert! Soll gespeichert werden?"), mbYesNoCancel)) {
        case mrYes:
            r = mrOk;
            break;
        case mrNo:
            // The caller puts the snapshot back; the project is as changed as it was before.
            GrfState.Geaendert = false;
            Prj.Changed = FPrjChangedVorher;
            break;
        default:
            return; // stays open
        }
    }
    // The view goes back to the plan first, because the corners are read for the plan view below.
    // SBDarstellungClick toggles, so it may only be called while the section is showing.
    if (GrfState.istSchnitt()) {
        SBSchnitt->setChecked(false);
        SBDarstellungClick();
    }
    // With any other result ExecGrfDlg overwrites KooInfo from the snapshot, so the corners need
    // not be read.
    if (r == mrOk) KooInfo.GetValues(grAufsicht);
    if (WkGrenzeLst) WkGrenzeLst->Clear();
    if (WkGrenzeLstSchnitt) WkGrenzeLstSchnitt->Clear();
    if (RandNassLst) RandNassLst->Clear();
    // The undo steps end with the window. (When "Abbrechen" keeps it open they stay: the
    // drawing they belong to is still there.)
    UndoStack.Clear();
    QDialog::done(r);
}

// Returns true only if the window ended with OK and something changed. Otherwise drawing and view
// are read back from the window's snapshot, which is why the window must still exist at that
// point.
bool ExecGrfDlg()
{
    struct TAufraeumen {
        std::unique_ptr<TGrfDlg> Dlg;
        ~TAufraeumen()
        {
            Dlg.reset();
            // Cleared after the window's destructor has run. The return value below is evaluated
            // before the guard is destroyed, so the caller still gets the real flag.
            GrfState.Geaendert = false;
        }
    } a;
    a.Dlg = std::make_unique<TGrfDlg>();
    GrfDlg = a.Dlg.get();
    if (ExecModal(*a.Dlg) == mrOk) {
        Prj.Opt.grfTrans = a.Dlg->TrackBar->value();
        return GrfState.Geaendert;
    }
    LeseGrafikAusListe(a.Dlg->tmpGrfStrLst);
    KooInfo = a.Dlg->tmpKooInfo;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Plan view and section
// ---------------------------------------------------------------------------------------------

void TGrfDlg::SBDarstellungClick()
{
    // The click has already toggled the checkable button. Its state is set back to the view shown,
    // since in help mode the view does not change.
    if (FHelpMode) {
        SBSchnitt->setChecked(GrfState.istSchnitt());
        ZeigeHilfeZu(SBSchnitt);
        return;
    }
    TGrfState& G = GrfState;
    // A running action belongs to the old view and is ended before the tools are read and the view
    // is switched.
    if (G.EditSchritt != 0) BeendeEditAktion();
    auto* Aufsicht = static_cast<QToolButton*>(G.ToolBtnAufsicht);
    auto* Schnitt = static_cast<QToolButton*>(G.ToolBtnSchnitt);
    for (QToolButton* b : Werkzeugknoepfe())
        b->setChecked(false);
    G.AktButton = nullptr;
    G.Werkzeug = 0;
    // The panel of the view shown takes the left column.
    if (GrfState.istSchnitt()) {
        GrfState.Ansicht = grAufsicht;
        SlPan->hide();
        StdPan->show();
        ZeigeAufsicht();
        SBSchnitt->setToolTip(QStringLiteral("Schnittlinie anzeigen"));
    }
    else {
        GrfState.Ansicht = grSchnitt;
        StdPan->hide();
        SlPan->show();
        ZeigeSchnittAnsicht();
        SBSchnitt->setToolTip(QStringLiteral("Lageplan bearbeiten - Aufsicht"));
    }
    SBSchnitt->setChecked(GrfState.istSchnitt());
    // The tool goes over to the view: a measuring, distance, delete or drag tool to its
    // counterpart, a plan tool back to the plan view.
    const std::pair<QToolButton*, QToolButton*> Paare[] = {
        {TBDel, TBSiDelCut}, {TBAbstStnd, TBAbstSl}, {TBDrag, TBSiDragOneCut}, {TBLinealStd, TBLinealSL}};
    QToolButton* Neu = nullptr;
    if (G.istAufsicht()) {
        // Coming back to the plan, the former plan tool is the default, but a section tool with a
        // partner wins. Example: with TBAbstSl active in the section TBAbstStnd is chosen here;
        // with no partner found it stays Aufsicht.
        G.ToolBtnAufsicht = Aufsicht;
        Neu = Aufsicht;
        if (Schnitt != nullptr)
            for (const auto& [a, s] : Paare)
                if (s == Schnitt) Neu = a;
    }
    else {
        // In the section only a paired tool is carried over: TBLinealStd becomes TBLinealSL. TBDel
        // is carried over only for a project with slits. The plan tool itself stays remembered for
        // the way back.
        G.ToolBtnSchnitt = nullptr;
        G.ToolBtnAufsicht = Aufsicht;
        for (const auto& [a, s] : Paare)
            if (a == Aufsicht && (a != TBDel || Prj.istSiSchl())) Neu = s;
    }
    SetzeButtons();
    // The tool is started only if its button can be used in the new view, so SetzeButtons must
    // have run before. Otherwise no tool is active and just the cursor is set.
    if (Neu != nullptr && Neu->isVisibleTo(this) && Neu->isEnabled()) {
        Neu->setChecked(true);
        ToolBtnClick(Neu);
        if (G.istAufsicht()) G.ToolBtnAufsicht = Neu;
    }
    else
        SetzeCursor();
}

// Drops the cut objects of the section and restores the plan's coordinates before painting. The
// section lists are built again by ZeigeSchnittAnsicht, so nothing is lost by clearing them.
void TGrfDlg::ZeigeAufsicht()
{
    for (TGraphicLst* l : {SchnittHorLst.get(), SchnittVertLst.get(), SchnittBrLst.get(), SchnittGrLst.get(),
                           SchnittHlLst.get()})
        if (l) l->Clear();
    SetAufsichtKoo();
    TBZeige_ku->hide();
    // The section's button mirrors the one of the plan, so both show the same state at the next
    // switch.
    TBWkGrenzeSl->setVisible(TBWkGrenzeStd->isVisibleTo(StdPan));
    TBWkGrenzeSl->setChecked(TBWkGrenzeStd->isChecked());
    GrfState.Ansicht = grAufsicht;
    ZeigeStatus();
    if (BrLst->Count() > 0 && BrLst->istUnvollK() && Prj.GwL.GwT == 3) {
        ErrorMsg(QStringLiteral(
            "Der Übergang zwischen frei und gespannt ist nur bei vollkommenen Absenkanlagen möglich."));
        Prj.GwL.GwT = 2;
        FensterNachricht(fcStatusZeile, 9);
        WaehleAbsenkFunktionen();
        if (GrfState.WKarte) Aktualisiere(4);
    }
    PaintBoxPaint();
    if (GrfState.WkLegende) ZeigeStatusleiste(false);
}

// Builds the section along the active line from scratch. It runs at the switch of the view and
// again whenever another line becomes active, so the lists are cleared first; otherwise the cuts
// of the previous line would remain.
void TGrfDlg::ZeigeSchnittAnsicht()
{
    GrfState.FadenkreuzEin = true;
    GrfState.AktButton = nullptr;
    TBZeige_ku->setVisible(Prj.GwL.istGesp());
    TBZeige_ku->setChecked(GrfState.ZeigeUndurchl);
    TSlLine* sl = SlLst->AktSl;
    // Without an active line the first one is tried. If there is none, sl stays null, no cuts are
    // made and the lists stay empty.
    if (!sl) {
        SlLst->SetSL(0);
        sl = SlLst->AktSl;
    }
    for (TGraphicLst* l : {SchnittHorLst.get(), SchnittVertLst.get(), SchnittBrLst.get(), SchnittGrLst.get(),
                           SchnittHlLst.get()})
        l->Clear();
    if (sl) {
        sl->InitSchnittLinien(*SchnittHorLst, *SchnittVertLst, DpLst->AbsBem);
        if (HlLst->Count() > 0) {
            // The pit manager works on one kind of line at a time. It is switched to the auxiliary
            // lines for their cut and set back to the pit lines below, before GrLst is cut.
            if (GrubenManager.getLinienArt() != laHilfsL) GrubenManager.Init(HlLst.get());
            if (GrfOpt.Layer[lyHlLinie]) HlLst->SchneideMitSchnittlinie(*sl, *SchnittHlLst, "THlLine");
        }
        if (GrubenManager.getLinienArt() == laHilfsL) GrubenManager.Init(GrLst.get());
        if (GrfOpt.Layer[lyBauGr]) GrLst->SchneideMitSchnittlinie(*sl, *SchnittGrLst, "TGrLine");
        if (GrfOpt.Layer[lyBrPnt]) BrLst->SchneideMitSchnittlinie(*sl, *SchnittBrLst);
        SetSchnittBereich();
        // The section's horizontal axis starts at 0 and ends at the length of the line; the
        // vertical one runs between the two stored limits. SetSchnittBereich has to come first.
        SetSchnittKoo(TVector2(0, Prj.FilterNN(KooInfo.Sl_unten)),
                      TVector2(sl->getLength2(), Prj.FilterNN(KooInfo.Sl_oben)));
        TBSlNr->setText(Q(sl->GetLabelStr()));
    }
    if (Wk2DOpt.istWkZeit() && !TBSlZeit->isChecked()) {
        // The section follows the map's point in time; no change of the graphic.
        const bool geaendert = GrfState.Geaendert;
        TBSlZeit->setChecked(true);
        TBSlZeitClick();
        GrfState.Geaendert = geaendert;
    }
    GrfState.Ansicht = grSchnitt;
    ZeigeStatus();
    if (Prj.istSiSchl())
        if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) si->ErstelleWkGrenzeSiGesp_Schnitt();
    PaintBoxPaint();
}

// Returns true only for "Schließen". "Aufsicht" switches to the plan view and keeps the window
// open, as does any other answer.
bool TGrfDlg::FrageSchliessen()
{
    switch (ConfirmDlgPos(
        QStringLiteral("Fenster schließen?"), QStringLiteral("Oder möchten Sie in die Aufsicht umschalten?"),
        QStringLiteral("Schließen"), QStringLiteral("Aufsicht"), QStringLiteral("Abbrechen"), true, -1)) {
    case 1:
        return true;
    case 2:
        puGrfClick(puAufsicht);
        return false;
    default:
        return false;
    }
}

// Closing from the section asks this question first; done() may then ask about saving as well.
void TGrfDlg::Schliessen(int Ergebnis)
{
    if (GrfState.istSchnitt() && !FrageSchliessen()) return;
    done(Ergebnis);
}

// Goes round: with three lines and index 2 active the next one is 0. VorigeSchnittlinie does the
// reverse, from 0 to 2.
void TGrfDlg::NaechsteSchnittlinie()
{
    if (SlLst->Count() == 0) return;
    SlLst->SetSL(SlLst->AktSlNr + 1 < SlLst->Count() ? SlLst->AktSlNr + 1 : 0);
}

void TGrfDlg::VorigeSchnittlinie()
{
    if (SlLst->Count() == 0) return;
    SlLst->SetSL(SlLst->AktSlNr > 0 ? SlLst->AktSlNr - 1 : SlLst->Count() - 1);
}

// With a single line there is nothing to switch to, so the change flag is not set either.
void TGrfDlg::TBSlUpDownBtnChanging(bool Hoch)
{
    if (SlLst->Count() <= 1) return;
    if (Hoch)
        NaechsteSchnittlinie();
    else
        VorigeSchnittlinie();
    if (SlLst->AktSl) TBSlNr->setText(Q(SlLst->AktSl->GetLabelStr()));
    if (GrfState.istSchnitt()) ZeigeSchnittAnsicht();
    SetzeButtons();
    GrfState.SetChanged();
}

// True means the key is used up and does not reach the control it was sent to. Esc is used up in
// any case, so QDialog's own handling, which would close the window past Schliessen, does not see
// it.
bool TGrfDlg::Taste(QKeyEvent* k)
{
    if (FormShortCut(k)) return true;
    // Esc as a character follows its key-down, which may have ended the action already (picking
    // the map's area runs without a tool): the state before the key decides whether this Esc
    // ends the action or closes the window.
    const bool AktionLief = GrfState.Werkzeug != 0 || GrfState.EditSchritt != 0;
    const bool Genutzt = FormKeyDown(k);
    if (k->key() != Qt::Key_Escape) return Genutzt;
    FormEscPress(AktionLief);
    return true;
}

// One filter for the paint box, the scroll area, the status panels and the tool panels; o tells
// them apart. Returning true ends the handling, and what is not handled goes on to the base class.
bool TGrfDlg::eventFilter(QObject* o, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (o == ScrollBox->viewport() && t == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        if (!(w->modifiers() & Qt::ControlModifier)) return QDialog::eventFilter(o, e);
        // The position is given relative to the visible part and is converted to the paint box, so
        // scrolled pixels are counted. Without Ctrl the wheel scrolls as usual.
        ScrollBoxMouseWheel(w->angleDelta().y(),
                            PaintBox->mapFrom(ScrollBox->viewport(), w->position().toPoint()));
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(o); l != nullptr && l->parent() == StBar) {
        int Nr = -1;
        for (int i = 0; i < StBar->PanelCount(); ++i)
            if (StBar->Panel(i) == l) Nr = i;
        // These panels are painted in two passes, first by the label and then by StBarDrawPanel.
        // Calling event directly passes by the installed filters, so the paint does not come back
        // here in a loop. The cast to QObject is needed because the override in the label is
        // protected.
        if (t == QEvent::Paint && (Nr == 2 || Nr == 5 || Nr == 7)) {
            // The panel draws its frame (it holds no text), the window what stands inside.
            static_cast<QObject*>(l)->event(e);
            QPainter p(l);
            StBarDrawPanel(Nr, p, l->contentsRect());
            return true;
        }
        if (t == QEvent::Enter) l->setCursor(HandPanel(Nr) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (t == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            StBarClick(Nr);
            return true;
        }
        return QDialog::eventFilter(o, e);
    }
    // In help mode entering the track bar or clicking a tool panel shows its help topic.
    if (o == TrackBar && t == QEvent::Enter) ZeigeHilfeZu(TrackBar);
    if ((o == StdPan || o == SlPan || o == MousePan) && t == QEvent::MouseButtonRelease && ZeigeHilfeZu(o))
        return true;
    if (o != PaintBox) return QDialog::eventFilter(o, e);
    switch (t) {
    case QEvent::Enter:
        PaintBoxMouseEnter();
        break;
    case QEvent::Leave:
        PaintBoxMouseLeave();
        break;
    case QEvent::MouseMove:
        PaintBoxMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
        return true;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint q = m->position().toPoint();
        // Picking the partial area of the water map: two corners, then the settings again.
        if (GrfState.WaehltWkBereich() && m->button() == Qt::LeftButton && !FHelpMode) {
            const TVector2 p = Pix2Vec(TPlPoint{q.x(), q.y()});
            // Step 9 waits for the first corner, step 10 for the second. ZeigeCfgWkDlg sets 9 when
            // the dialog asks for the area.
            if (GrfState.EditSchritt == 9) {
                // The rectangle follows the mouse from here.
                GrfState.StartPkt = p;
                GrfState.EditSchritt = 10;
                GrfState.MausPix = TPlPoint{q.x(), q.y()};
                PaintBoxPaint();
                return true;
            }
            GrfState.EditSchritt = 0;
            // The settings take the area as its left-top and right-bottom corner, whichever
            // corners were picked and in whichever order.
            TRealRect r;
            r.Init(GrfState.StartPkt, p);
            r.Normalize();
            if (FCfgWkDlg) FCfgWkDlg->WkSetAreaRect(r.LeftTop(), r.RightBottom());
            GrfState.WkDlgOeffnen = true;
            PaintBoxPaint();
        }
        else
            PaintBoxMouseDown(m->button(), q);
        // Served by the second corner above and by any other press that finds the request set.
        // ZeigeCfgWkDlg clears it, so the dialog opens once per request.
        if (GrfState.WkDlgOeffnen) ZeigeCfgWkDlg(1);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton && GrfState.WaehltWkBereich() && !FHelpMode) {
            // A right click drops the picking and the settings with it, as their Cancel would: a
            // form left hidden would later write back what it held then, over changes made since
            // (a moved drawing moves the map's area).
            GrfState.WkDlgOeffnen = false;
            GrfState.EditSchritt = 0;
            if (FCfgWkDlg) {
                FCfgWkDlg->done(mrCancel);
                FCfgWkDlg.reset();
            }
            BeendeEditAktion();
            PaintBoxPaint();
            ZeigeMausKoordinaten();
            return true;
        }
        PaintBoxMouseUp(m->button(), m->position().toPoint());
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

// puGrfPopup runs first, because the entries depend on the current view and project. popup()
// returns at once; the choice arrives later in puGrfClick.
void TGrfDlg::ZeigePopup(QPoint P)
{
    puGrfPopup();
    puGrf->popup(PaintBox->mapToGlobal(P + QPoint(5, 5)));
}

// Starts with all entries visible and then hides what does not fit, so nothing remains hidden from
// the last time. Types 1 to 3 offer the well entries, type 4 the slit. The entries for section
// lines are decided last, in ErstelleSlMenu.
void TGrfDlg::puGrfPopup()
{
    for (QAction* a : puGrf->actions())
        a->setVisible(true);
    const int brT = Prj.Opt.BrT;
    const bool brunnen = brT >= 1 && brT <= 3;
    puBrBinden->setVisible(brT == 1 || brT == 2);
    puBrHier->setVisible(brunnen);
    puBrLineHier->setVisible(brunnen);
    puDPktHier->setVisible(brunnen);
    puSiSchlHier->setVisible(brT == 4);
    if (brT == 1 || brT == 2) puBrLineHier->setText(QStringLiteral("Brunnenlinie hier beginnen"));
    if (brT == 3) puBrHier->setText(QStringLiteral("Einzelfilter hier setzen"));
    if (GrfState.istSchnitt()) {
        for (QAction* a : {puBrHier, puSiSchlHier, puKPktHier, puDPktHier, puTextHier, puSlLineHier,
                           puZeigeWk, puCfgWk, puBrBinden, puBrLineHier, puCfgKooSys, puLayer, puWkFarbGrid})
            a->setVisible(false);
    }
    else {
        puAufsicht->setVisible(false);
        puZeigeWk->setEnabled(brunnen ? GrfState.AbsBerechenbar : BrLst->Count() > 0);
        puZeigeWk->setText(TBWk->isChecked() ? QStringLiteral("Wasserkarte ausblenden")
                                             : QStringLiteral("Wasserkarte zeigen"));
    }
    if (puWkFarbGrid->isVisible())
        puWkFarbGrid->setText(GrfState.WkLegende ? QStringLiteral("Legende ausblenden")
                                                 : QStringLiteral("Legende zeigen"));
    ErstelleSlMenu();
}

void TGrfDlg::ErstelleSlMenu()
{
    QAction* mehr = puSLMehr->menuAction();
    if (!GrfOpt.Layer[lySlLinie]) {
        for (QAction* a : {puSl1, puSl2, puSl3, mehr})
            a->setVisible(false);
        return;
    }
    const int n = SlLst->Count();
    puSl1->setVisible(n >= 1);
    puSl2->setVisible(n >= 2);
    puSl3->setVisible(n >= 3);
    mehr->setVisible(n >= 4);
    if (GrfState.istAufsicht()) {
        puSLMehr->clear();
        for (int i = 3; i < n; ++i) {
            QAction* a = puSLMehr->addAction(QStringLiteral("Schnittlinie %1 zeigen").arg(i + 1));
            a->setData(-(i + 1));
            connect(a, &QAction::triggered, this, [this, a] { puGrfClick(a); });
        }
        return;
    }
    // In the section the submenu made in the plan view is reused and only the active line is
    // hidden. With line index 4 active that is weitere[1]. If the number of entries no longer
    // matches the lines, the submenu is emptied.
    if (puSLMehr->actions().size() != n - 3) puSLMehr->clear();
    const auto akt = SlLst->AktSlNr;
    if (akt == 0) puSl1->setVisible(false);
    if (akt == 1) puSl2->setVisible(false);
    if (akt == 2) puSl3->setVisible(false);
    const QList<QAction*> weitere = puSLMehr->actions();
    for (QAction* a : weitere)
        a->setVisible(true);
    // With four lines and the fourth active the submenu's only entry would be hidden, so the whole
    // submenu goes.
    if (n == 4 && akt == 3)
        mehr->setVisible(false);
    else if (akt >= 3 && akt - 3 < weitere.size())
        weitere[static_cast<int>(akt - 3)]->setVisible(false);
}

void TGrfDlg::puGrfClick(QAction* Sender)
{
    // An entry of the popup drops the tool.
    if (auto* b = static_cast<QToolButton*>(GrfState.AktButton)) {
        b->setChecked(false);
        ToolBtnClick(b);
    }
    const int tag = Sender->data().toInt();
    // The tag holds the negative line number: -2 selects index 1. From the plan the view is
    // switched first, still with the old line, and the section is then built again for the chosen
    // one.
    if (tag < 0) {
        if (GrfState.istAufsicht()) SBDarstellungClick();
        SlLst->SetSL(-tag - 1);
        if (SlLst->AktSl) TBSlNr->setText(Q(SlLst->AktSl->GetLabelStr()));
        ZeigeSchnittAnsicht();
    }
    else if (Sender == puAufsicht) {
        if (GrfState.istSchnitt()) SBDarstellungClick();
    }
    else if (Sender == puZeigeWk)
        SetzeWKarte(!TBWk->isChecked());
    SetzeButtons();
}

// ---------------------------------------------------------------------------------------------
// Requests of the model
// ---------------------------------------------------------------------------------------------

void TGrfDlg::Nachricht(int Code, std::intptr_t Param, bool Senden)
{
    // Sent requests act before this call returns. Queued ones run later from the event loop, after
    // the caller has finished its own changes.
    if (Senden)
        WMUpdate(Code, Param);
    else
        QCoreApplication::postEvent(this, new TNachrichtEvent(Code, Param));
}

void TGrfDlg::customEvent(QEvent* e)
{
    if (e->type() == TNachrichtEvent::Typ()) {
        const auto* n = static_cast<TNachrichtEvent*>(e);
        WMUpdate(n->Code, n->Param);
        return;
    }
    QDialog::customEvent(e);
}

// Refreshes the buttons for each code, even an unknown one, and then handles the request. It may
// be reached in the middle of model code through a sent request as well as from the event queue.
void TGrfDlg::WMUpdate(int Code, std::intptr_t Param)
{
    SetzeButtons();
    switch (Code) {
    case fcNeuZeichnen:
        PaintBoxPaint();
        break;
    case fcMausZumKreuz:
        // The stored position counts from the paint box's corner, while the cursor is set in
        // screen coordinates.
        QCursor::setPos(PaintBox->mapToGlobal(QPoint(GrfState.MausPix.X, GrfState.MausPix.Y)));
        break;
    case fcZoomZurueck:
        SetzeZoomBack();
        break;
    case fcAktSchnitt:
        SlLst->SetAktSlNr(Param);
        if (SlLst->AktSl) TBSlNr->setText(Q(SlLst->AktSl->GetLabelStr()));
        TBSlNr->setChecked(true);
        if (GrfState.istSchnitt()) ZeigeSchnittAnsicht();
        break;
    case fcStatusZeile:
        if (Param == 3) StBar->SetPanelText(3, QString());
        if (Param == 9) StBar->SetPanelText(9, QStringLiteral(" ") + Q(GwTKurzNameOf(Prj.GwL.GwT)));
        break;
    case 3:
        TBRandNass->setChecked(!TBRandNass->isChecked());
        GrfState.ZeigeNass = TBRandNass->isChecked();
        PaintBoxPaint();
        break;
    case fcLinieWeiter:
        // The well line written back by the object inspector, from its start to its second point.
        if (ObjInsp)
            if (const auto* l = dynamic_cast<const TLineArc*>(ObjInsp->Kern.inspObj)) {
                SetzeBrunnenAufLinie(l->GetPP2());
                Aktualisiere(4);
            }
        break;
    case fcZentrieren:
        Zentrieren(true);
        break;
    case fcNeuBerechnen:
        // GrafikNeuBerechnen(true) renews the traffic light as well.
        GrafikNeuBerechnen(true);
        // A positive parameter is taken as the flag bits for Aktualisiere; anything else means 7,
        // which leaves the map's area alone.
        Aktualisiere(Param > 0 ? static_cast<int>(Param) : 7);
        PasseToolsAn();
        if (GrfState.ZeigeNass) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
        AbsenkungBerechenbar();
        SetzeButtons();
        if (GrfState.AbsBerechenbar && GrfState.WKarte)
            SetzeWKarte(true); // repaints
        else
            PaintBoxPaint();
        break;
    case fcSchlitzParallel:
        if (auto* si = dynamic_cast<TSiBrLst*>(BrLst.get())) si->RichteSchlitzParallel(Param);
        break;
    case fcKPntKnopf:
        TBKpntStd->setChecked(KontrollpunkteSichtbar());
        break;
    case fcVerteileBr:
        VerteileBrunnen(BrLst->Count());
        break;
    case fcSpuelfilter:
        ErneuereSpuelfilter();
        break;
    default:
        break; // 2 and unknown codes: the common steps only
    }
}

// ---------------------------------------------------------------------------------------------
// Commands of the window
// ---------------------------------------------------------------------------------------------

void TGrfDlg::ErstelleGrafik()
{
    ErstelleGrafikAusVordim();
    WkRLst.wkMaxTiefe = GrfOpt.BrTiefe;
    ::SetzeWkGrenzen();
    SetzeLegende(false);
    AbsenkungBerechenbar();
    // The click below toggles the map. Released first, the button is certain to be turned on by
    // it, provided that the drawdown can be computed. puGrfClick also drops an active tool.
    TBWk->setChecked(false);
    puGrfClick(puZeigeWk);
    PasseToolsAn();
    SetzeButtons();
    Prj.Changed = true;
    // The inspector's kind list follows the new objects (it is filled only when the drawing was
    // changed since the window opened, which a save clears).
    if (ObjInsp) {
        ObjInsp->Kern.ErstelleObjCB();
        if (ObjInsp->isVisible()) ObjInsp->Anzeigen();
    }
    NachBefehl(false, true);
}

void TGrfDlg::Zentrieren(bool Aktualisieren)
{
    TRealRect r;
    // Without data there is no centre to move to, and neither view nor tool is changed.
    if (!DatenBereich(r)) return;
    const TVector2 mitteFenster = 0.5 * (KooSys->FA + KooSys->FB);
    const TVector2 mitteDaten(0.5 * (r.Left + r.Right), 0.5 * (r.Top + r.Bottom));
    // The view moves by the distance between the two centres. Example: a window from (0, 0) to
    // (100, 80) and data from (60, 20) to (100, 60) have the centres (50, 40) and (80, 40), so d
    // is (30, 0). Shifts of up to 0.01 in both axes are ignored and cause no recomputation.
    const TVector2 d = mitteDaten - mitteFenster;
    if (std::abs(d.x) > 0.01 || std::abs(d.y) > 0.01) {
        MoveKoo(d);
        KooInfo.GetValues(grAufsicht);
        if (Aktualisieren) Aktualisiere(4);
        if (WkFarbeGrid->isVisibleTo(this)) ZeigeStatusleiste(true);
    }
    GrfState.Werkzeug = 0;
    SBZentrieren->setChecked(false);
    GrfState.FadenkreuzEin = true;
    PaintBoxPaint();
}

bool TGrfDlg::SpeichereProjekt(const std::string& Datei)
{
    // Name, snapshot and change flag only after the file was written.
    const std::string fn = Datei.empty() ? Prj.FN : Datei;
    // A missing name or a failed write returns before anything is touched, so the changes stay
    // marked as unsaved. After a successful write the snapshot is renewed, and a later Cancel goes
    // back to the saved state instead of the one at opening.
    if (fn.empty() || !SpeicherePrjDatei(fn)) return false;
    tmpKooInfo = KooInfo;
    SchreibeGrafikInListe(tmpGrfStrLst);
    GrfState.Geaendert = false;
    FPrjChangedVorher = Prj.Changed;
    tmpZeigeWk = GrfState.WKarte;
    tmpZeigeNass = GrfState.ZeigeNass;
    tmpZeigeGrenze = GrfState.SiWkGrenze;
    return true;
}

// Fills a separate project for the section dialog, from the global one and the current drawing. P
// is reset first, so nothing from an earlier use remains, and the plan's own depths then replace
// the copied ones.
void TGrfDlg::FuelleBodenschnittPrj(TPrj& P)
{
    P = TPrj{};
    P.FN = Prj.FN;
    P.Opt = Prj.Opt;
    P.GwL = Prj.GwL;
    P.BauGr = Prj.BauGr;
    P.BrAnl = Prj.BrAnl;
    P.SiAnl = Prj.SiAnl;
    P.BauGr.hAbs = DpLst->AbsBem;
    P.BauGr.tSohle = GrfOpt.GrTiefe;
    // Without wells or slits the copied depths and filter lengths have no object behind them and
    // are marked undefined. This return also protects the division by the number of wells below.
    if (BrLst->Count() == 0) {
        P.BrAnl.hTa = cUndef;
        P.BrAnl.seb = cUndef;
        P.SiAnl.hTa = cUndef;
        P.SiAnl.hStrVhd = cUndef;
        return;
    }
    const int t = Prj.Opt.BrT;
    if (t != 4) {
        P.BrAnl.hTa = GrfOpt.BrTiefe;
        const TBrPnt* erster = nullptr;
        if (const auto* tb = dynamic_cast<const TTBrLst*>(BrLst.get())) {
            P.BrAnl.seb = t == 7 ? 0 : tb->BrAbstsEB;
            erster = tb->GetBrPnt(0);
        }
        else if (const auto* sp = dynamic_cast<const TSpBrLst*>(BrLst.get())) {
            P.BrAnl.seb = sp->sEB;
            erster = sp->FindeErstenFilter();
        }
        P.BrAnl.hStrErf = hStrErfSichardt(DpLst->QBem / BrLst->Count(), Prj.BrAnl.dBrWi, Prj.GwL.get_kd());
        const double abs = erster ? erster->Absenk : cUndef;
        // The available filter length is the depth minus the drawdown at the first well, the
        // reserve what is left above the required length. Example: depth 12, drawdown 7.5 and
        // required 3 give 4.5 and 1.5. An undefined input makes the results that depend on it
        // undefined instead of a wrong number.
        P.BrAnl.hStrVhd = istBad(abs) || istBad(P.BrAnl.hTa) ? cUndef : P.BrAnl.hTa - abs;
        P.BrAnl.hStrRes =
            istBad(P.BrAnl.hStrVhd) || istBad(P.BrAnl.hStrErf) ? cUndef : P.BrAnl.hStrVhd - P.BrAnl.hStrErf;
    }
    else if (const auto* s = dynamic_cast<const TSiLine*>(BrLst->Get(0))) {
        P.SiAnl.t0 = s->t0;
        P.SiAnl.hTa = s->P1.z;
        P.SiAnl.hStrVhd = istBad(s->Absenk) ? cUndef : P.SiAnl.hTa - s->Absenk;
    }
}

// The dialog gets a local copy that is dropped afterwards, so nothing returns to the project
// through it.
void TGrfDlg::ZeigeBodenschnitt()
{
    TPrj p;
    FuelleBodenschnittPrj(p);
    ExecSchnittDlg(p, true);
}

// Seite 1 and 2 choose the first and second page, -1 leaves the page as it is. The form is
// destroyed after OK or Cancel, but kept when it asks for an area, because eventFilter writes the
// picked rectangle into it and opens it again.
bool TGrfDlg::ZeigeCfgWkDlg(int Seite)
{
    // Opened from the menu, the legend or the status bar while its area is being picked: the
    // picking ends, the form comes back as it was.
    if (GrfState.WaehltWkBereich()) {
        GrfState.EditSchritt = 0;
        PaintBoxPaint();
    }
    // A form hidden while its area is picked (or after Esc, a tool or a view switch ended the
    // picking) comes back with what was entered in it; its Cancel restores what it started from.
    if (!FCfgWkDlg) FCfgWkDlg = std::make_unique<TcfgWkDlg>(BrLst->getMaxTiefe(), GrfState.istAufsicht());
    GrfState.WkDlgOeffnen = false;
    FCfgWkDlg->SetzeAnsicht(GrfState.istAufsicht());
    if (Seite == 1) FCfgWkDlg->SetzeSeite(0);
    if (Seite == 2) FCfgWkDlg->SetzeSeite(1);
    const int r = ExecKind(*FCfgWkDlg);
    if (r == mrOk) {
        if (FCfgWkDlg->wkChanged()) {
            SetzeLegende(WkFarbeGrid->isVisibleTo(this));
            if (WkFarbeGrid->isVisibleTo(this) && !GrfState.WkFertig) ZeigeStatusleiste(true);
            StBar->update();
            GrfState.FadenkreuzEin = true;
            // The drawdown function must match the mode before anything is recomputed, since the
            // calls below use it.
            AbsenkFunc = Wk2DOpt.WkBeharr ? AbsenkFuncStat : TWkFunc(AbsKarteZeit);
            GrafikNeuBerechnen(true);
            Aktualisiere(12);
            if (GrfState.ZeigeNass) GrubenRandNass(true, *GrLst, DpLst->AbsBem);
            // With a map for a point in time the sections show the same day: start and end are
            // equal and the step is 0. In the steady state they are not time-dependent.
            if (Wk2DOpt.WkBeharr)
                SlLst->SlZeitlich = false;
            else {
                SlLst->SlZeitlich = true;
                SlLst->StartTag = SlLst->EndTag = Wk2DOpt.WkTag;
                SlLst->DeltaTag = 0;
            }
            PaintBoxPaint();
            GrfState.SetChanged();
        }
        FCfgWkDlg.reset();
    }
    else if (r == cWkBereichWaehlen) {
        // The area is picked in the plan view; the next click after it shows the dialog again.
        GrfState.EditSchritt = 9;
        GrfState.FadenkreuzEin = true;
        PaintBox->setCursor(Qt::ArrowCursor);
    }
    else {
        GrfState.FadenkreuzEin = true;
        FCfgWkDlg.reset();
    }
    return true;
}
