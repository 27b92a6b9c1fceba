/*
 * Builds one dialog with five stacked pages and brings the page that FInfoArt selects to the
 * front. The constructor creates the widgets of all pages; the Exec functions at the end then fill
 * the public F fields and run the dialog modally, and FormActivate turns those fields into label
 * texts. The F fields therefore have to be set between construction and activation. In mode 5 an
 * event filter makes labels behave like links: a click goes through LinkKlick to one of the two
 * global function objects, with AbsDlgSeite carrying the wanted page.
 */
#include "hgInfoDlg.h"

#include "cmFormPosQt.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

// LinkKlick writes it just before it calls ExecAbsDlgFunc, because that function receives the
// options but no page number.
int AbsDlgSeite = 0;
TExecAbsDlgFunc ExecAbsDlgFunc;
TGrfWndFunc GrfWndRandNassFunc;

namespace {

// Word wrap is switched on for every label made here; callers that need a single line, such as
// wkZeitLab and the left-hand captions of the drawdown page, switch it off again afterwards.
QLabel* Lab(QWidget* parent, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}

// QPalette::setColor without a colour group sets active, inactive and disabled alike, so a label
// that SetzeStatus has disabled shows this colour too, not the usual grey.
void SetzeFarbe(QLabel* l, TColor c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    l->setPalette(p);
}

void SetzeUnterstrichen(QLabel* l, bool an)
{
    QFont f = l->font();
    f.setUnderline(an);
    l->setFont(f);
}

} // namespace

TInfoDlg::TInfoDlg(int InfoArt, QWidget* parent) : TDnDialog(parent), FInfoArt(InfoArt)
{
    setObjectName(QStringLiteral("InfoDlg"));
    setWindowTitle(QStringLiteral("Info..."));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBApply->setVisible(false);
    TBExit->setToolTip(QStringLiteral("Dialog schließen (Esc)"));
    TBHilfe = AddTBHelp("TBHilfe", cInfoHelpCtx);

    Panels = new QStackedWidget(this);
    main->addWidget(Panels, 1);

    // k-value.
    kPan = new QWidget(Panels);
    kPan->setObjectName(QStringLiteral("kPan"));
    auto* kg = new QGridLayout(kPan);
    kg->addWidget(Lab(kPan, "kWertCap", QStringLiteral("k-Wert:")), 0, 0, Qt::AlignTop);
    kWertLab = Lab(kPan, "kWertLab");
    kg->addWidget(kWertLab, 0, 1);
    kg->addWidget(Lab(kPan, "kBedeutungCap", QStringLiteral("Bedeutung:")), 1, 0, Qt::AlignTop);
    kBedeutungLab = Lab(kPan, "kBedeutungLab", QStringLiteral("-"));
    kg->addWidget(kBedeutungLab, 1, 1);
    kg->addWidget(Lab(kPan, "kHerkCap", QStringLiteral("Herkunft:")), 2, 0, Qt::AlignTop);
    kHerkLab = Lab(kPan, "kHerkLab", QStringLiteral("-"));
    kg->addWidget(kHerkLab, 2, 1);
    kg->setColumnStretch(1, 1);

    // Surcharges.
    unvkPan = new QWidget(Panels);
    unvkPan->setObjectName(QStringLiteral("unvkPan"));
    unvkLab = Lab(unvkPan, "unvkLab");
    (new QVBoxLayout(unvkPan))->addWidget(unvkLab);
    zuschlagPan = new QWidget(Panels);
    zuschlagPan->setObjectName(QStringLiteral("zuschlagPan"));
    zuschlagLab = Lab(zuschlagPan, "zuschlagLab");
    (new QVBoxLayout(zuschlagPan))->addWidget(zuschlagLab);

    // Distance.
    AbstPan = new QWidget(Panels);
    AbstPan->setObjectName(QStringLiteral("AbstPan"));
    auto* ag = new QVBoxLayout(AbstPan);
    AbstWertLab = Lab(AbstPan, "AbstWertLab");
    AbstInfoLab = Lab(AbstPan, "AbstInfoLab");
    ag->addWidget(AbstWertLab);
    ag->addWidget(AbstInfoLab);

    // Drawdown state.
    AbsenkPan = new QWidget(Panels);
    AbsenkPan->setObjectName(QStringLiteral("AbsenkPan"));
    auto* sg = new QGridLayout(AbsenkPan);
    wkZeitLab = Lab(AbsenkPan, "wkZeitLab");
    wkZeitLab->setWordWrap(false);
    WkZeitFld = new QLineEdit(AbsenkPan);
    WkZeitFld->setObjectName(QStringLiteral("WkZeitFld"));
    // The field only displays a time: it is read-only, and without a focus policy the Tab key
    // passes it by.
    WkZeitFld->setReadOnly(true);
    WkZeitFld->setFocusPolicy(Qt::NoFocus);
    WkZeitFld->setMaximumWidth(90);
    wkEinhLab = Lab(AbsenkPan, "wkEinhLab");
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(wkZeitLab);
    zeile->addWidget(WkZeitFld);
    zeile->addWidget(wkEinhLab);
    zeile->addStretch(1);
    sg->addLayout(zeile, 0, 0, 1, 2);
    brWStndLab1 = Lab(AbsenkPan, "brWStndLab1", QStringLiteral("Brunnenwasserstände"));
    brWStndLab2 = Lab(AbsenkPan, "brWStndLab2");
    dpLab1 = Lab(AbsenkPan, "dpLab1", QStringLiteral("Absenkung in Dimensionierungspunkten"));
    dpLab2 = Lab(AbsenkPan, "dpLab2");
    grLab1 = Lab(AbsenkPan, "grLab1", QStringLiteral("Absenkung am Grubenrand"));
    grLab2 = Lab(AbsenkPan, "grLab2");
    // LinkKlick copies Tag to AbsDlgSeite. Page 1 is not assigned here, because LinkKlick derives
    // it from 0 for slots. The 3 of grLab1 is never copied, since LinkKlick handles that label
    // before it reads the property.
    brWStndLab1->setProperty("Tag", 0);
    brWStndLab2->setProperty("Tag", 0);
    dpLab1->setProperty("Tag", 2);
    dpLab2->setProperty("Tag", 2);
    grLab1->setProperty("Tag", 3);
    // Row 0 holds the line with the time, so the label pairs take rows 1 to 3. After the loop r is
    // 4, the empty row that gets the stretch and keeps the pairs at the top.
    int r = 1;
    for (auto [a, b] : {std::pair{brWStndLab1, brWStndLab2}, {dpLab1, dpLab2}, {grLab1, grLab2}}) {
        a->setWordWrap(false);
        sg->addWidget(a, r, 0);
        sg->addWidget(b, r, 1);
        // grLab2 gets the filter as well, but istLink returns false for it, so its events go on to
        // the base class like those of a plain label.
        a->installEventFilter(this);
        b->installEventFilter(this);
        ++r;
    }
    sg->setColumnStretch(0, 1);
    sg->setRowStretch(r, 1);

    for (QWidget* p : {kPan, unvkPan, zuschlagPan, AbstPan, AbsenkPan})
        Panels->addWidget(p);

    StdFormCreate(TGroesse::Frei, TPlatz::Selbst);
    TBHilfe->setVisible(FInfoArt == 5);
    setMinimumWidth(420);
    // 50 pixels right of the mouse cursor at its height.
    const QPoint m = QCursor::pos();
    PlaceFormAt(this, m.x() + 50, m.y());
}

// The default branch takes 5 and every number outside 1 to 4. The links are stricter: eventFilter
// asks for exactly 5.
void TInfoDlg::FormActivate()
{
    switch (FInfoArt) {
    case 1:
        setWindowTitle(QStringLiteral("Info zu einem k-Wert"));
        ZeigeK();
        Panels->setCurrentWidget(kPan);
        break;
    case 2:
        setWindowTitle(QStringLiteral("Info zur Bestimmung des Zuschlags"));
        unvkLab->setText(Q(InfoZuschlagText(static_cast<std::uint8_t>(FBrAnlInfo))));
        Panels->setCurrentWidget(unvkPan);
        break;
    case 3:
        setWindowTitle(QStringLiteral("Info zur Bestimmung des Zuschlags"));
        zuschlagLab->setText(Q(InfoZuschlagGewText(FInfo, FzuArt, FGwT)));
        Panels->setCurrentWidget(zuschlagPan);
        break;
    case 4:
        setWindowTitle(QStringLiteral("Info: Abstand"));
        AbstWertLab->setText(Q(InfoAbstandWert(FAbst)));
        AbstInfoLab->setText(Q(InfoAbstandText(FAbst, S(FTxt))));
        Panels->setCurrentWidget(AbstPan);
        break;
    default:
        setWindowTitle(QStringLiteral("Info: Absenkung"));
        ZeigeAbsenkung();
        Panels->setCurrentWidget(AbsenkPan);
        break;
    }
    // Only the page in front takes room.
    for (int i = 0; i < Panels->count(); ++i)
        Panels->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Panels->currentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    adjustSize();
}

void TInfoDlg::ZeigeK()
{
    kWertLab->setText(Q(InfoKWertText(InfoKWert(FkRec, FGwT, FFlag))));
    kBedeutungLab->setText(Q(InfoKBedeutung(FGwT, FFlag)));
    kHerkLab->setText(Q(InfoKHerkunft(FkRec, FGwT, FFlag)));
}

// State 0 greys the caption and disables the sign beside it; text and colour of the sign are still
// set from the state, so both labels are always brought up to date together.
void TInfoDlg::SetzeStatus(QLabel* Lab1, QLabel* Lab2, int State)
{
    Lab1->setEnabled(State != 0);
    Lab2->setEnabled(State != 0);
    Lab2->setText(Q(InfoStatusText(State)));
    SetzeFarbe(Lab2, InfoStatusFarbe(State));
}

// For slots (BrT 4) the time and the dimensioning points are hidden and FDpState is not used; the
// other types show all three states and the time.
void TInfoDlg::ZeigeAbsenkung()
{
    if (FOpt.BrT == 4) {
        brWStndLab1->setText(QStringLiteral("Schlitzwasserstände"));
        SetzeStatus(brWStndLab1, brWStndLab2, FBrState);
        dpLab1->hide();
        dpLab2->hide();
        SetzeStatus(grLab1, grLab2, FGrState);
        wkZeitLab->hide();
        WkZeitFld->hide();
        wkEinhLab->hide();
    }
    else {
        const TInfoZeit z = InfoZeit(FwkTag);
        wkZeitLab->setText(Q(z.Caption));
        WkZeitFld->setVisible(z.MitWert);
        wkEinhLab->setVisible(z.MitWert);
        if (z.MitWert) {
            WkZeitFld->setText(Q(z.Wert));
            // The unit follows from the caption alone: exactly "h = " gives hours, any other
            // caption gives days. A change to the caption text that InfoZeit returns must be
            // repeated here.
            wkEinhLab->setText(z.Caption == "h = " ? QStringLiteral("Stunden") : QStringLiteral("Tage"));
            QPalette p = WkZeitFld->palette();
            p.setColor(QPalette::Text, ToQColor(cInfoZeitFarbe));
            WkZeitFld->setPalette(p);
            WkZeitFld->deselect();
        }
        SetzeStatus(brWStndLab1, brWStndLab2, FBrState);
        SetzeStatus(dpLab1, dpLab2, FDpState);
        SetzeStatus(grLab1, grLab2, FGrState);
    }
    // The hand cursor appears only where a function is installed at this moment, so labels without
    // a target do not look clickable.
    for (QLabel* l : {brWStndLab1, brWStndLab2, dpLab1, dpLab2, grLab1})
        if (istLink(l)) l->setCursor(Qt::PointingHandCursor);
}

// The function objects are tested on each call, so a label becomes a link, or stops being one, as
// soon as its function is installed or removed.
bool TInfoDlg::istLink(QObject* o) const
{
    if (o == grLab1) return static_cast<bool>(GrfWndRandNassFunc);
    if (o == brWStndLab1 || o == brWStndLab2 || o == dpLab1 || o == dpLab2)
        return static_cast<bool>(ExecAbsDlgFunc);
    return false;
}

void TInfoDlg::LinkKlick(QObject* o)
{
    if (o == grLab1) {
        if (GrfWndRandNassFunc) GrfWndRandNassFunc();
        return;
    }
    int tag = o->property("Tag").toInt();
    // Slots use the same label as wells but another result page: with BrT 4 a click on the water
    // levels turns tag 0 into page 1, while with BrT 1 it stays 0. Tag 2 passes unchanged.
    if (tag == 0 && FOpt.BrT == 4) tag = 1;
    AbsDlgSeite = tag;
    if (ExecAbsDlgFunc) ExecAbsDlgFunc(FOpt);
}

// The cast to QLabel holds because istLink is true for five of the labels created here and for
// nothing else. Enter and Leave still reach the base class; a left-button release is consumed.
bool TInfoDlg::eventFilter(QObject* o, QEvent* e)
{
    if (FInfoArt == 5 && istLink(o)) {
        auto* l = static_cast<QLabel*>(o);
        if (e->type() == QEvent::Enter) {
            SetzeFarbe(l, clBlue);
            SetzeUnterstrichen(l, true);
        }
        else if (e->type() == QEvent::Leave) {
            // The text length tells signs from captions, as both kinds share this code. "✓" gets
            // cInfoOkFarbe, any other single character cInfoFehlerFarbe, and a caption such as
            // "Brunnenwasserstände" returns to black.
            const bool zeichen = l->text().size() == 1;
            SetzeFarbe(l, !zeichen                           ? clBlack
                          : l->text() == QStringLiteral("✓") ? cInfoOkFarbe
                                                             : cInfoFehlerFarbe);
            SetzeUnterstrichen(l, false);
        }
        else if (e->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            LinkKlick(o);
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

void ExecInfoDlgK(const TBSch& BSch, int GwT, TkInfo kInfo)
{
    TInfoDlg d(1);
    d.FkRec = BSch;
    d.FGwT = GwT;
    d.FFlag = kInfo;
    ExecModal(d);
}

void ExecInfoDlgZuschlag(std::uint8_t BrAnlInfo)
{
    TInfoDlg d(2);
    d.FBrAnlInfo = BrAnlInfo;
    ExecModal(d);
}

void ExecInfoDlgZuschlagGew(std::uint8_t BauGrInfo, std::uint8_t Art, int GwT)
{
    TInfoDlg d(3);
    d.FInfo = BauGrInfo;
    d.FzuArt = Art;
    d.FGwT = GwT;
    ExecModal(d);
}

void ExecInfoDlgAbstand(double d, const QString& Text)
{
    TInfoDlg dlg(4);
    dlg.FAbst = d;
    dlg.FTxt = Text;
    ExecModal(dlg);
}

// The options are copied into the dialog, and LinkKlick hands this copy to ExecAbsDlgFunc, so the
// result tables see the options as they were when the dialog was opened.
void ExecInfoDlgAbsenkung(const TPrjOpt& Opt, int BrState, int DpState, int GrState, double Tag)
{
    TInfoDlg d(5);
    d.FOpt = Opt;
    d.FBrState = BrState;
    d.FDpState = DpState;
    d.FGrState = GrState;
    d.FwkTag = Tag;
    ExecModal(d);
}
