/*
 * Edits the control points of section lines directly on the lines and keeps table and drawing in
 * step. Spacing and count both end in ErzeugeKPnts, after which ZeigeSchnittNeu refills the form,
 * rebuilds the section objects and repaints. Because the lines change at once, ExecSlKpDlg takes a
 * snapshot into Merker before the dialog runs, and done restores it on Cancel. FSlNr counts from
 * 0, while the spin box shows FSlNr + 1.
 */
#include "grSlKpDlg.h"

#include "dnEdit.h"
#include "grBasis.h"
#include "grCfgWKDlg.h"
#include "grErgebnisGrid.h"
#include "grFeld.h"
#include "grObj.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Null whenever the plan view is not the one shown, so a caller that draws on the plan has to test
// the result.
TPlCanvas* PlanCanvas()
{
    return GrfState.istAufsicht() ? Scene().Fenster.Canvas : nullptr;
}

bool SlLayerAn()
{
    return GrfOpt.Layer[lySlLinie];
}

} // namespace

TSlKpDlg::TSlKpDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("SlKpDlg"));
    setWindowTitle(QStringLiteral("Absenkung entlang von Schnittlinien"));
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    NeueTB(haupt);
    TBDruck = AddTBButton("TBDruck", 4);
    AddTBHelp("TBHilfe", cSlKpHilfe);

    Pan = new QWidget(this);
    Pan->setObjectName(QStringLiteral("Pan"));
    auto* g = new QGridLayout(Pan);
    SlNrSpin = new QSpinBox(Pan);
    SlNrSpin->setObjectName(QStringLiteral("SlNrSpin"));
    // Wider than the valid numbers on purpose: a step below 1 or past the last line must reach
    // SlNrSpinChange, which maps it back with SlNrImKreis.
    SlNrSpin->setRange(-1, 1000);
    auto* sl = new QLabel(QStringLiteral("&Schnittlinie"), Pan);
    sl->setBuddy(SlNrSpin);
    g->addWidget(sl, 0, 0);
    g->addWidget(SlNrSpin, 0, 1);
    LenFld = ZahlFeldImGitter(Pan, g, 1, 0, "LenFld", QStringLiteral("Länge"), QStringLiteral("####.#"));
    LenFld->setEnabled(false);
    auto* kl = new QLabel(QStringLiteral("Kontrollpunkte"), Pan);
    g->addWidget(kl, 0, 2);
    DelKPntsBtn = BildKnopf(Pan, "DelKPntsBtn", QStringLiteral("Kontrollpunkte löschen"), 18);
    g->addWidget(DelKPntsBtn, 0, 3);
    KpntAbstFld =
        ZahlFeldImGitter(Pan, g, 1, 2, "KpntAbstFld", QStringLiteral("Abstand"), QStringLiteral("iii.ii"));
    SetFieldRange(KpntAbstFld, 0, 999.99);
    KpntAnzFld =
        ZahlFeldImGitter(Pan, g, 2, 2, "KpntAnzFld", QStringLiteral("Anzahl"), QStringLiteral("iiiiii"));
    ZeigeKpntsChk = new QCheckBox(QStringLiteral("Zeige im Schnitt"), Pan);
    ZeigeKpntsChk->setObjectName(QStringLiteral("ZeigeKpntsChk"));
    g->addWidget(ZeigeKpntsChk, 2, 0, 1, 2);
    haupt->addWidget(Pan);

    StrGrid = NeueListe(this, {70, 131, 131, 150, 150, 150}, 2);
    StrGrid->setObjectName(QStringLiteral("StrGrid"));
    StrGrid->SetFixedCols(0);
    StrGrid->setFocusPolicy(Qt::NoFocus);
    haupt->addWidget(StrGrid, 1);

    connect(KpntAbstFld, &TOvcBaseEntryField::Exited, this, [this] { KpntAbstFldExit(); });
    connect(KpntAnzFld, &TOvcBaseEntryField::Exited, this, [this] { KpntAnzFldExit(); });
    connect(DelKPntsBtn, &QToolButton::clicked, this, [this] { DelKPntsBtnClick(); });
    connect(ZeigeKpntsChk, &QCheckBox::clicked, this, [this] { ZeigeKpntsChkClick(); });
    connect(StrGrid, &QTableWidget::cellClicked, this, [this] { StrGridClick(); });
    FuelleGrid(*StrGrid, {SlKpKopf()});
    GridBreiteAnpassen(*StrGrid);
    if (ResDlg) SetSpeedBtnImages(this, *ResDlg->myImageLst);
    StdFormCreate(TGroesse::Frei, TPlatz::Selbst);
}

// Looked up anew on each call, since FSlNr changes with the spin box; null when the list or the
// line does not exist.
TSlLine* TSlKpDlg::Linie() const
{
    return SlLst != nullptr ? SlLst->GetSlLine(FSlNr) : nullptr;
}

void TSlKpDlg::FormActivate()
{
    if (GrfState.istAufsicht() && Scene().Fenster.Canvas != nullptr && GrLst != nullptr && GrLst->NichtLeer())
        PlatziereNebenRechteck(this, GrLst->GetAreaRect());
    else
        PlaceDlg(this);
    {
        const QSignalBlocker b(SlNrSpin);
        if (FSlNr == -1) {
            FSlNr = static_cast<int>(SlLst->AktSlNr);
            SlNrSpin->setValue(FSlNr + 1);
            if (TSlLine* l = Linie(); l != nullptr && l->KPntAbst == 0) KpntAbstFld->setFocus();
        }
        else {
            SlNrSpin->setValue(FSlNr + 1);
            SlNrSpin->setEnabled(false);
        }
    }
    FuelleSlGrid();
    // Connected only after the first fill, so setting the start value triggers no change of line.
    // The flag prevents a second connection, which would run SlNrSpinChange twice per step.
    if (!FSpinVerbunden) {
        connect(SlNrSpin, &QSpinBox::valueChanged, this, [this] { SlNrSpinChange(); });
        FSpinVerbunden = true;
    }
}

// Everything shown comes from one SlKpAnzeige of the current line, so call this after changing
// FSlNr or the points. The highlight is drawn after the refresh because the repaint would erase
// it.
void TSlKpDlg::FuelleSlGrid()
{
    const TSlKpAnzeige a = SlKpAnzeige(FSlNr);
    SetzeFeld(KpntAbstFld, a.Abst);
    SetPFInt(KpntAnzFld, a.Anzahl);
    // The number is shown, not typed. If it still counted as modified, KpntAnzFldExit would create
    // the points anew from it.
    KpntAnzFld->SetModified(false);
    ZeigeKpntsChk->setChecked(a.ZeigeKPnts);
    SetzeFeld(LenFld, a.Laenge);
    FuelleGrid(*StrGrid, a.Zellen);
    DelKPntsBtn->setEnabled(a.Anzahl > 0);
    if (SlLayerAn()) {
        FensterRefresh();
        if (TPlCanvas* c = PlanCanvas(); c != nullptr && Linie() != nullptr) Linie()->DrawHighlighted(*c);
    }
}

// An empty text is a number still being typed and is left alone. The signal blocker keeps the
// corrected value from calling this method again.
void TSlKpDlg::SlNrSpinChange()
{
    if (SlNrSpin->text().trimmed().isEmpty() || SlLst == nullptr) return;
    int n = SlNrSpin->value();
    {
        const QSignalBlocker b(SlNrSpin);
        n = SlNrImKreis(n, SlLst->Count());
        SlNrSpin->setValue(n);
    }
    if (n - 1 == FSlNr) return;
    FSlNr = n - 1;
    FuelleSlGrid();
    if (GrfState.istSchnitt()) FensterNachricht(fcAktSchnitt, FSlNr);
}

// The Modified mark is cleared first, so that the call from done does not repeat an entry already
// handled. An empty or unreadable spacing counts as 0, which removes the points just as the delete
// button does.
void TSlKpDlg::KpntAbstFldExit()
{
    if (!KpntAbstFld->Modified()) return;
    KpntAbstFld->SetModified(false);
    TSlLine* l = Linie();
    if (l == nullptr) return;
    double v = FeldZahl(KpntAbstFld);
    if (istBad(v)) v = 0;
    l->ErzeugeKPnts(v);
    if (v == 0) SetzeFeld(KpntAbstFld, cUndef);
    ZeigeSchnittNeu();
}

void TSlKpDlg::KpntAnzFldExit()
{
    if (!KpntAnzFld->Modified()) return;
    KpntAnzFld->SetModified(false);
    TSlLine* l = Linie();
    if (l == nullptr) return;
    int n = 0;
    GetPFInt(KpntAnzFld, n);
    // The points are created by spacing only, so the count is converted using the length of the
    // line. An unreadable count leaves n at its start value 0.
    l->ErzeugeKPnts(KpAbstAusAnzahl(n, l->getLength2()));
    ZeigeSchnittNeu();
}

void TSlKpDlg::DelKPntsBtnClick()
{
    TSlLine* l = Linie();
    if (l == nullptr) return;
    const QPoint p = QCursor::pos() + QPoint(15, 10);
    if (YesNoMsgAt(QStringLiteral("Kontrollpunkte auf der Linie löschen?"), p) != mrYes) return;
    l->ErzeugeKPnts(0);
    FuelleSlGrid();
}

// Works on the active section AktSl, not on Linie(), because these objects belong to the section
// view. Without them there is nothing to rebuild.
void TSlKpDlg::SchnittObjekteNeu()
{
    if (SlLst == nullptr || SlLst->AktSl == nullptr || !SchnittHorLst || !SchnittVertLst || DpLst == nullptr)
        return;
    SlLst->AktSl->InitSchnittLinien(*SchnittHorLst, *SchnittVertLst, DpLst->AbsBem);
}

// Expects the points to be created already. The section objects are rebuilt before the drawing
// step, which would otherwise show the old control-point lines.
void TSlKpDlg::ZeigeSchnittNeu()
{
    FuelleSlGrid();
    SchnittObjekteNeu();
    ZeigeLinieOderSchnitt();
}

void TSlKpDlg::ZeigeLinieOderSchnitt()
{
    FensterRefresh();
    TPlCanvas* c = Scene().Fenster.Canvas;
    if (c == nullptr) return;
    // The plan keeps the line highlighted; the section draws its control-point lines.
    if (GrfState.istAufsicht()) {
        if (TSlLine* l = Linie(); l != nullptr && SlLayerAn()) l->DrawHighlighted(*c);
    }
    else if (SlLst->AktSl != nullptr && SlLst->AktSl->ZeigeKPnts && SchnittVertLst)
        SchnittVertLst->Draw(*c);
}

void TSlKpDlg::ZeigeKpntsChkClick()
{
    TSlLine* l = Linie();
    if (l == nullptr) return;
    // The choice is stored on the line even when its layer is off; only the drawing is skipped
    // then.
    l->ZeigeKPnts = ZeigeKpntsChk->isChecked();
    if (!SlLayerAn()) return;
    if (GrfState.istSchnitt()) SchnittObjekteNeu();
    ZeigeLinieOderSchnitt();
}

void TSlKpDlg::StrGridClick()
{
    if (GrfState.istSchnitt()) return;
    FensterRefresh();
    TSlLine* l = Linie();
    TPlCanvas* c = PlanCanvas();
    if (l == nullptr || c == nullptr) return;
    // Row 0 is the header, so row 1 belongs to control point 0 and row 3 to point 2. The refresh
    // above has already removed the mark of the point clicked before.
    if (TGraphicObj* k = l->KPntLst->Get(StrGrid->currentRow() - 1)) k->DrawEx(*c, Cfg.Farben.Highlight, 3);
}

void TSlKpDlg::DruckeSl()
{
    DruckeGrid(*StrGrid, "Absenkung entlang von Schnittlinie " + S(SlNrSpin->text()), false);
}

void TSlKpDlg::TBClick(QAction* Sender)
{
    if (Sender == TBDruck)
        DruckeSl();
    else
        TDnDialog::TBClick(Sender);
}

void TSlKpDlg::done(int r)
{
    // If both fields hold a pending entry, the spacing wins: its handler refills the form through
    // FuelleSlGrid, which clears the Modified mark of the count, and the second call then does
    // nothing.
    if (r == mrOk) {
        // A value still being typed counts.
        KpntAbstFldExit();
        KpntAnzFldExit();
    }
    else {
        // What was typed is dropped: the fields' exits must not act when the form hides.
        KpntAbstFld->SetModified(false);
        KpntAnzFld->SetModified(false);
        if (SlKpGeaendert(Merker, FSlNr)) SlKpZurueck(Merker);
    }
    TDnDialog::done(r);
}

bool ExecSlKpDlg(int SlNr)
{
    if (SlLst == nullptr) return false;
    const int nr = SlNr == -1 ? static_cast<int>(SlLst->AktSlNr) : SlNr;
    if (SlLst->GetSlLine(nr) == nullptr) return false;
    TSlKpDlg dlg(QApplication::activeWindow());
    // The original SlNr is passed on, not nr, so that FormActivate can still see -1 and leave the
    // spin box enabled.
    dlg.FSlNr = SlNr;
    dlg.Merker = MerkeKPnts();
    // The comparison uses dlg.FSlNr because the user may have moved to another line meanwhile. The
    // refresh afterwards removes the highlight, whatever the result.
    const bool ok = ExecModal(dlg) == mrOk && SlKpGeaendert(dlg.Merker, dlg.FSlNr);
    FensterRefresh();
    return ok;
}
