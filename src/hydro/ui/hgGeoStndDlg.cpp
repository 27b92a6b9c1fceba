/*
 * Edits the permeable layer K.GwL.kd and its cover K.GwL.ku in one form, hiding or locking fields
 * by aquifer type. The focus steers the work: EnterFld remembers the field and enables the buttons
 * that fit it, and AufKu derives from it the layer that the catalogue and the description act on.
 * Leaving a soil field hands its value to a rule function on K, and the form is then shown again
 * with the marks for where k came from. The look-up dialogs get copies or records, so the layers
 * change only on confirmation.
 */
#include "hgGeoStndDlg.h"

#include "dnEdit.h"
#include "hgInfoDlg.h"
#include "hgSelKDlg.h"
#include "hgTerzDlg.h"
#include "hgTools.h"
#include "hgToolsQt.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An empty icon doubles as "no mark", which is also the result while ResDlg is missing.
QIcon Marke()
{
    return ResDlg ? ResDlg->myImageLst->Icon(15) : QIcon();
}

} // namespace

TGeoStndDlg::TGeoStndDlg(TPrj& P, QWidget* parent) : TGeoDlg(P, parent)
{
    setObjectName(QStringLiteral("GeoStndDlg"));
    auto* lay = new QVBoxLayout(FKoerper);
    lay->setContentsMargins(0, 0, 0, 0);
    BodenBox = new QGroupBox(QStringLiteral(" 2. Boden"), FKoerper);
    BodenBox->setObjectName(QStringLiteral("BodenBox"));
    auto* h = new QHBoxLayout(BodenBox);
    auto* g = new QGridLayout;
    kukLab = new QLabel(QStringLiteral("k-Wert weniger durchlässige Schicht"), BodenBox);
    kumLab = new QLabel(QStringLiteral("Mächtigkeit weniger durchlässige Schicht"), BodenBox);
    kdkLab = new QLabel(QStringLiteral("k-Wert durchlässige Schicht"), BodenBox);
    kdmLab = new QLabel(QStringLiteral("Mächtigkeit durchlässige Schicht"), BodenBox);
    kukLab->setObjectName(QStringLiteral("kukLab"));
    kumLab->setObjectName(QStringLiteral("kumLab"));
    kdkLab->setObjectName(QStringLiteral("kdkLab"));
    kdmLab->setObjectName(QStringLiteral("kdmLab"));
    kukFld = GeokFeld(BodenBox, QStringLiteral("kukFld"));
    kumFld = GeoMFeld(BodenBox, QStringLiteral("kumFld"));
    kdkFld = GeokFeld(BodenBox, QStringLiteral("kdkFld"));
    kdmFld = GeoMFeld(BodenBox, QStringLiteral("kdmFld"));
    auto info = [this](const char* name) {
        auto* b = new QToolButton(BodenBox);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QStringLiteral("Infos über den k-Wert anzeigen"));
        b->setText(QStringLiteral("i"));
        // Without focus the button does not pull the user out of a field being edited. The field
        // is then not left by the click, which is why kInfoBtnClick reads the form itself.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    kuInfoBtn = info("kuInfoBtn");
    kdInfoBtn = info("kdInfoBtn");
    QLabel* lang[] = {kukLab, kumLab, kdkLab, kdmLab};
    const char* kurz[] = {"k'", "m'", "k", "m"};
    QWidget* felder[] = {kukFld, kumFld, kdkFld, kdmFld};
    // The three arrays run in parallel, one grid row per index. FormActivate finds the short
    // labels by the names set here, kurz0 to kurz3, so a change of order has to be made there too.
    for (int i = 0; i < 4; ++i) {
        g->addWidget(lang[i], i, 0);
        auto* k = new QLabel(QLatin1String(kurz[i]), BodenBox);
        k->setObjectName(QStringLiteral("kurz%1").arg(i));
        g->addWidget(k, i, 1);
        g->addWidget(felder[i], i, 2);
    }
    g->addWidget(kuInfoBtn, 0, 3);
    g->addWidget(kdInfoBtn, 2, 3);
    pLab1->setParent(BodenBox);
    pLab2->setParent(BodenBox);
    pFld->setParent(BodenBox);
    TBPLst->setParent(BodenBox);
    g->addWidget(pLab1, 4, 0);
    g->addWidget(pLab2, 4, 1);
    g->addWidget(pFld, 4, 2);
    g->addWidget(TBPLst, 4, 3);
    h->addLayout(g, 1);
    auto* knoepfe = new QVBoxLayout;
    auto knopf = [this, knoepfe](const char* name, const QString& text) {
        return GeoKnopf(BodenBox, knoepfe, name, text);
    };
    TabelleBtn = knopf("TabelleBtn", QStringLiteral("Tabelle"));
    BodenArtBtn = knopf("BodenArtBtn", QStringLiteral("Bodenart"));
    TerzBtn = knopf("TerzBtn", QStringLiteral("Terzaghi"));
    OffsetBtn = knopf("OffsetBtn", QStringLiteral("Offset"));
    knoepfe->addStretch(1);
    h->addLayout(knoepfe);
    lay->addWidget(BodenBox);

    connect(TabelleBtn, &QPushButton::clicked, this, &TGeoStndDlg::TabelleBtnClick);
    connect(BodenArtBtn, &QPushButton::clicked, this, &TGeoStndDlg::BodenArtBtnClick);
    connect(TerzBtn, &QPushButton::clicked, this, [this] { TerzBtnClick(false); });
    connect(OffsetBtn, &QPushButton::clicked, this, [this] { TerzBtnClick(true); });
    connect(kuInfoBtn, &QToolButton::clicked, this, [this] { kInfoBtnClick(true); });
    connect(kdInfoBtn, &QToolButton::clicked, this, [this] { kInfoBtnClick(false); });

    BindeHoehen();
    // A locked k' shows 0 but must not lose its stored value, so reading is blocked together with
    // showing. With ku.k = 1e-6 and type 2 the field gets 0, and LeseFelder leaves the 1e-6 alone.
    Felder.Zahl(
        kukFld, [this] { return kukFld->isEnabled() ? K.GwL.ku.k : 0.0; },
        [this](double v) {
            if (kukFld->isEnabled()) K.GwL.ku.k = v;
        });
    Felder.Zahl(kumFld, K.GwL.ku.m);
    Felder.Zahl(kdkFld, K.GwL.kd.k);
    Felder.Zahl(kdmFld, K.GwL.kd.m);
    // The level fields and pFld are included so that entering them switches the soil buttons off
    // again.
    for (QWidget* f :
         {static_cast<QWidget*>(OkGFld), static_cast<QWidget*>(TSpFld), static_cast<QWidget*>(TStFld),
          static_cast<QWidget*>(kukFld), static_cast<QWidget*>(kumFld), static_cast<QWidget*>(kdkFld),
          static_cast<QWidget*>(kdmFld), static_cast<QWidget*>(pFld)}) {
        auto* e = static_cast<TOvcBaseEntryField*>(f);
        connect(e, &TOvcBaseEntryField::Entered, this, [this, f] { EnterFld(f); });
    }
    // Only the four soil fields share FldExit; the levels have their own handlers, TStVerlassen
    // and TSpVerlassen.
    for (QWidget* f : {static_cast<QWidget*>(kukFld), static_cast<QWidget*>(kumFld),
                       static_cast<QWidget*>(kdkFld), static_cast<QWidget*>(kdmFld)})
        connect(static_cast<TOvcBaseEntryField*>(f), &TOvcBaseEntryField::Exited, this,
                [this, f] { FldExit(f); });

    if (K.GwL.GwT != 1) SetPMask(pFld, K.GwL.GwT);
    StdFormCreate(TGroesse::Frei);
}

void TGeoStndDlg::FormActivate()
{
    if (FAktiviert) return;
    const int t = K.GwL.GwT;
    OffsetBtn->setVisible(t == 4);
    // Type 1 has no cover, so k' and m' disappear along with their labels. The thickness of the
    // permeable layer goes too, while its k stays visible for every type.
    const bool mitDecke = t >= 2 && t <= 4;
    for (QWidget* w :
         {static_cast<QWidget*>(kukLab), static_cast<QWidget*>(kukFld), static_cast<QWidget*>(kumLab),
          static_cast<QWidget*>(kumFld), static_cast<QWidget*>(kdmLab), static_cast<QWidget*>(kdmFld),
          static_cast<QWidget*>(kuInfoBtn), BodenBox->findChild<QWidget*>(QStringLiteral("kurz0")),
          BodenBox->findChild<QWidget*>(QStringLiteral("kurz1")),
          BodenBox->findChild<QWidget*>(QStringLiteral("kurz3"))})
        if (w) w->setVisible(mitDecke);
    // Only type 4 lets the user enter k'. The binding of kukFld relies on this state to decide
    // whether the value counts.
    kukFld->setEnabled(t == 4);
    kumFld->setEnabled(!K.Opt.mitNN);
    TGeoDlg::FormActivate();
}

void TGeoStndDlg::SetzeLabels()
{
    SetSchichtLabels(TSpLab, TStLab, kumLab, kukLab, kdmLab, kdkLab, K.GwL.GwT, LabelsNN());
}

void TGeoStndDlg::SetzeEE()
{
    SetSFExpMask(kukFld, K.Opt.mitEE);
    SetSFExpMask(kdkFld, K.Opt.mitEE);
    ShowPrjStatus(StBar, 3, K.GwL.GwT, K.Opt.BrT, K.zeigtNN(), K.Opt.mitEE, FPrj.FN);
}

void TGeoStndDlg::LeseFelder()
{
    // The bound values must be in K before StdMStrichAbleiten works on them.
    TGeoDlg::LeseFelder();
    StdMStrichAbleiten(K);
}

// Marks follow every redisplay, so handlers that end here need not set them separately.
void TGeoStndDlg::ZeigeFelder()
{
    TGeoDlg::ZeigeFelder();
    SetzeMarken();
}

bool TGeoStndDlg::SchalteHoehensystem(bool NN)
{
    // If the base class refuses the switch, locks and buttons stay as they are.
    if (!TGeoDlg::SchalteHoehensystem(NN)) return false;
    if (istGespTyp(K.GwL.GwT)) kumFld->setEnabled(!NN);
    // Entering the same k field once more sets its buttons and marks anew after the switch.
    if (FLastFld == kukFld || FLastFld == kdkFld) EnterFld(FLastFld);
    return true;
}

bool TGeoStndDlg::AufKu() const
{
    return FLastFld == kukFld || FLastFld == kumFld;
}

// This mark depends on ku alone, whichever layer the focus is on.
void TGeoStndDlg::SetzeOffsetMarke()
{
    OffsetBtn->setIcon(K.GwL.ku.GetInfo(TBSch::infoOffset) ? Marke() : QIcon());
}

void TGeoStndDlg::SetzeHerkunftMarke(const TBSchPrim& kWk, int Info)
{
    for (QPushButton* b : {TerzBtn, TabelleBtn, BodenArtBtn})
        b->setIcon(QIcon());
    // Info = -1 means "leave the flags out of it". The explicit test is needed because -1 has all
    // bits set and would otherwise pass as a Terzaghi mean. The order ranks the origins: Terzaghi,
    // then catalogue, then description, with at most one mark.
    if (Info != -1 && (Info & TBSch::infoTerzaghi) && TerzBtn->isEnabled())
        TerzBtn->setIcon(Marke());
    else if (kWk.Herk == 2 && TabelleBtn->isEnabled())
        TabelleBtn->setIcon(Marke());
    else if (kWk.TxtVhd() && BodenArtBtn->isEnabled())
        BodenArtBtn->setIcon(Marke());
}

void TGeoStndDlg::SetzeMarken()
{
    // Before any field has been entered there is no current layer to mark.
    if (!FLastFld) return;
    const TBSch& B = AufKu() ? K.GwL.ku : K.GwL.kd;
    SetzeHerkunftMarke(B.kWk, B.Info);
    SetzeOffsetMarke();
}

void TGeoStndDlg::EnterFld(QWidget* f)
{
    FLastFld = f;
    // Everything is switched off first, so a field outside the two k values needs no case of its
    // own.
    for (QPushButton* b : {TabelleBtn, BodenArtBtn, TerzBtn}) {
        b->setEnabled(false);
        b->setIcon(QIcon());
    }
    OffsetBtn->setEnabled(K.GwL.GwT == 4 && f == kumFld);
    if (f == kukFld || f == kdkFld) {
        const TBSch& B = f == kukFld ? K.GwL.ku : K.GwL.kd;
        for (QPushButton* b : {TabelleBtn, BodenArtBtn, TerzBtn})
            b->setEnabled(true);
        // A Terzaghi mean stands for several layers, so a single soil description does not apply
        // to it.
        if (B.GetInfo(TBSch::infoTerzaghi)) BodenArtBtn->setEnabled(false);
        // The Terzaghi run started by this button works on kd, so it is not offered for k'.
        if (f == kukFld) TerzBtn->setEnabled(false);
    }
    // Has to come after the enabling above, since marks are set on enabled buttons only.
    if (f == kukFld || f == kumFld || f == kdkFld || f == kdmFld) SetzeMarken();
}

void TGeoStndDlg::FldExit(QWidget* f)
{
    auto* e = static_cast<TOvcBaseEntryField*>(f);
    if (!e->Modified()) return;
    e->SetModified(false);
    const double v = e->Uninitialized() ? cUndef : e->AsExtended();
    if (f == kukFld)
        StdSoilVerlassen(K, TStdFeld::kuk, v);
    else if (f == kdkFld)
        StdSoilVerlassen(K, TStdFeld::kdk, istBad(v) ? K.GwL.kd.k : v);
    else if (f == kumFld)
        StdSoilVerlassen(K, TStdFeld::kum, v);
    else
        StdSoilVerlassen(K, TStdFeld::kdm, v);
    ZeigeFelder();
    // The section is redrawn for a thickness only, not for a k value.
    if (f == kumFld || f == kdmFld) SchnittAuffrischen();
}

// A refused value empties the field and brings the focus back. The redisplay follows in both
// cases, so the form shows what StdTStVerlassen left in K.
void TGeoStndDlg::TStVerlassen()
{
    if (!StdTStVerlassen(K, FeldWert(TStFld))) {
        TStFld->SetValueAndState(cUndef, true);
        TStFld->setFocus();
    }
    ZeigeFelder();
    SchnittAuffrischen();
}

void TGeoStndDlg::TSpVerlassen()
{
    if (!TSpFld->Modified()) return;
    TSpFld->SetModified(false);
    StdTSpVerlassen(K, FeldWert(TSpFld));
    ZeigeFelder();
    SchnittAuffrischen();
}

void TGeoStndDlg::TabelleBtnClick()
{
    TBSch& B = AufKu() ? K.GwL.ku : K.GwL.kd;
    auto* kFld = AufKu() ? kukFld : kdkFld;
    // The form is not read here, so k comes straight from the field, or from the layer if the
    // field is empty.
    TBodenRec r = BodenVon(B.kWk, kFld->Uninitialized() ? B.k : kFld->AsExtended());
    if (SelectBoden(r, K.Opt.mitEE, false)) {
        BodenZuBSch(r, B, true);
        Felder.Laden(kFld);
        // The new k comes from the catalogue, so -1 keeps the Terzaghi flag from claiming the
        // mark.
        SetzeHerkunftMarke(B.kWk, -1);
        FChanged = true;
    }
    if (FLastFld) FLastFld->setFocus();
    ZeigeVerfOk();
}

void TGeoStndDlg::BodenArtBtnClick()
{
    TBSch& B = AufKu() ? K.GwL.ku : K.GwL.kd;
    TBodenRec r = BodenVon(B.kWk, B.k);
    if (ExecEdBodenDlg(r, K.Opt.mitEE, kselNurTxt)) {
        // Only the texts go back into the layer; its k is not touched.
        B.kWk.Beschr = r.Beschr.str();
        B.kWk.KrzBez = r.KrzBez.str();
        SetzeHerkunftMarke(B.kWk, -1);
        FChanged = true;
    }
    if (FLastFld) FLastFld->setFocus();
}

void TGeoStndDlg::kInfoBtnClick(bool ku)
{
    LeseFelder();
    ExecInfoDlgK(ku ? K.GwL.ku : K.GwL.kd, K.GwL.GwT, ku ? kInf_ku : kInf_kd);
    // For types 2 and 3 k' is locked and cannot take the focus, which then stays where it is.
    if (ku && kukFld->isEnabled()) kukFld->setFocus();
    if (!ku) kdkFld->setFocus();
}

void TGeoStndDlg::TerzBtnClick(bool Offset)
{
    LeseFelder();
    TGwL& G = K.GwL;
    // A copy, so cancelling the Terzaghi dialog leaves both layers as they were.
    TBSch FBSch = Offset ? G.ku : G.kd;
    double top = cUndef, dicke = cUndef;
    const int t = G.GwT;
    // Keeps undefined values out of the subtraction: if either side is missing, the difference is
    // undefined as well.
    auto diff = [](double a, double b) { return notBad2(a, b) ? a - b : cUndef; };
    if (K.zeigtNN()) {
        if (Offset) {
            top = G.TSp;
            dicke = diff(G.TSp, G.kd.m);
        }
        else if (t == 1) {
            top = G.TSp;
            // With a free aquifer the layer reaches from TSp down to TSt: 50 and 30 give a
            // thickness of 20.
            dicke = diff(G.TSp, G.TSt);
        }
        else {
            // In NN form kd.m is a height, the top of the permeable layer. With kd.m = 45 and TSt
            // = 30 the thickness is 15.
            top = G.kd.m;
            dicke = diff(G.kd.m, G.TSt);
        }
        if (istBad(top)) ErrorMsg(QStringLiteral("Der Wert für die Schichtoberkante muss bekannt sein!"));
    }
    else if (t == 1) {
        // Without a TSt the depth hTa stands in, taken from BrAnl or SiAnl depending on istTiefBr.
        dicke = notBad(G.TSt) ? G.TSt : (K.istTiefBr() ? K.BrAnl.hTa : K.SiAnl.hTa);
    }
    else {
        dicke = G.kd.m;
    }
    if (Offset) dicke = cUndef;
    std::uint8_t flags = 0;
    if (K.Opt.mitEE) flags |= cTerzUseEE;
    if (K.zeigtNN()) flags |= cTerzMitNN;
    if (Offset) flags |= cTerzNurSch;
    if (ExecTerzDlg(FBSch, top, dicke, G.TSt, flags)) {
        FChanged = true;
        const bool mDef = notNullDef(FBSch.m);
        if (!Offset) {
            G.kd.BSchArr = FBSch.BSchArr;
            if (notNullDef(FBSch.k)) G.kd.k = FBSch.k;
            // The dialog delivers a thickness, which must not overwrite the height that kd.m holds
            // in NN form.
            if (!K.zeigtNN()) G.kd.m = FBSch.m;
            if (mDef) {
                G.kd.SetInfo(TBSch::infoTerzaghi);
                // Resetting Herk drops an earlier catalogue origin, since this k is now a mean.
                G.kd.kWk.Herk = 0;
            }
            else {
                G.kd.ClearInfo(TBSch::infoTerzaghi);
            }
            ZeigeFelder();
        }
        else {
            G.ku.BSchArr = FBSch.BSchArr;
            // One given thickness is enough to count as an offset, be it that of the first layer
            // or the total. The k and m of ku itself are not written, so refreshing the mark will
            // do.
            if (notNullDef(FBSch.BSchArr[0].m) || mDef)
                G.ku.SetInfo(TBSch::infoOffset);
            else
                G.ku.ClearInfo(TBSch::infoOffset);
            SetzeOffsetMarke();
        }
    }
    if (FLastFld) FLastFld->setFocus();
}

// An empty text means that the check found nothing, and no question appears. True means that the
// user wants to correct the value.
bool TGeoStndDlg::Frage(const std::string& Fehler)
{
    if (Fehler.empty()) return false;
    return YesNoMsg(Q(Fehler + cKorrigierenText)) == mrYes;
}

// The levels are checked before the soil, and each Yes leads to the matching place. A No to the
// first question still lets the second check run.
bool TGeoStndDlg::PruefeBoden()
{
    if (Frage(StdPruefe(K, 1))) {
        OkGFld->setFocus();
        return false;
    }
    if (K.GwL.GwT >= 1 && K.GwL.GwT <= 4 && Frage(StdPruefe(K, 2))) {
        BodenBox->setFocus();
        return false;
    }
    return true;
}

bool ExecGeoStndDlg(TPrj& P)
{
    return ExecGeoDlg<TGeoStndDlg>(P);
}
