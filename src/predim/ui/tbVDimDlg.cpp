#include "tbVDimDlg.h"

#include "cmString.h"
#include "dnBrDlg.h"
#include "dnEdit.h"
#include "dnMathe.h"
#include "dnSelRw.h"
#include "hgGeo.h"
#include "hgGeoSchDlg.h"
#include "hgGeoStndDlg.h"
#include "hgSchnittDlg.h"
#include "hgTools.h"
#include "ovcEntry.h"
#include "plControls.h"
#include "plQStr.h"
#include "tbKonst.h"
#include "vdDlg.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QColor Farbe(std::int32_t c)
{
    if (c == cTbNormal) return QColor();
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void Male(QWidget* w, const TtbMarke& m)
{
    QString css;
    if (m.Farbe != cTbNormal) css += QStringLiteral("color: %1;").arg(Farbe(m.Farbe).name());
    if (m.Fett) css += QStringLiteral("font-weight: bold;");
    w->setStyleSheet(css);
}

// The items of "Berechnen" whose windows this version does not have: they stand disabled.
const char* const cBerechnen[] = {
    "Absenkung in der Entfernung x...", "Vorlaufzeit...",         "zeitabhängige Reichweite...",
    "max. Absenkung / Kapazität",       "Q nach Davidenkoff",     "Gesamtwassermenge...",
    "Wassermengen: Schichten...",       "Brunnenzahl aus sEB...", "Parametervariationen..."};
const char* const cBearbeiten[] = {"Reichweite einstellen...",   "Hydrogeologie...",
                                   "Unvk. Brunnen: Forchheimer", "Unvk. Brunnen: Breitenöder",
                                   "Unvk. Brunnen: Faustformel", "Unvk. Brunnen: Eingabe",
                                   "Spundwände && Gewässer ..."};

} // namespace

TtbVDimDlg::TFeld* TtbVDimDlg::Feld(TtbFeld id)
{
    for (TFeld& f : FFelder)
        if (f.Id == id) return &f;
    return nullptr;
}

TtbVDimDlg::TFeld* TtbVDimDlg::FeldVon(const QObject* o)
{
    for (TFeld& f : FFelder)
        if (f.Fld == o) return &f;
    return nullptr;
}

TtbVDimDlg::TtbVDimDlg(const TPrj& P, QWidget* parent) : TDnDialog(parent), FPrj(P)
{
    setObjectName(QStringLiteral("tbVDimDlg"));
    M.Lade(P);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBBearbeiten = AddTBButton("TBBearbeiten", 21, QStringLiteral("Zusätzliche Daten bearbeiten"));
    TBBerechnen = AddTBButton("TBBerechnen", 20, QStringLiteral("Berechnen"));
    TBKonst = AddTBButton("TBKonst", 31);
    TBSelRw = AddTBButton("TBSelRw", 55, QStringLiteral("Reichweite einstellen"));
    TBHydroGeo = AddTBButton("TBHydroGeo", 6, QStringLiteral("hydrogeologische Daten editieren"));
    TBSchnitt = AddTBButton("TBSchnitt", 30);
    TBHilfe = AddTBHelp("TBHilfe", cVDimHelpCtx);
    puBearbeiten = new QMenu(this);
    puBerechnen = new QMenu(this);
    for (const char* t : cBearbeiten) {
        QAction* a = puBearbeiten->addAction(QString::fromUtf8(t));
        FMenu[t] = a;
        connect(a, &QAction::triggered, this, [this, s = std::string(t)] { MenueKlick(s); });
    }
    for (const char* t : cBerechnen) {
        QAction* a = puBerechnen->addAction(QString::fromUtf8(t));
        a->setEnabled(false);
        FMenu[t] = a;
    }
    FMenu["Hydrogeologie..."]->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    FMenu["Spundwände && Gewässer ..."]->setEnabled(false);
    for (const char* t : {"Unvk. Brunnen: Forchheimer", "Unvk. Brunnen: Breitenöder",
                          "Unvk. Brunnen: Faustformel", "Unvk. Brunnen: Eingabe"})
        FMenu[t]->setCheckable(true);

    auto* g = new QGridLayout;
    g->setContentsMargins(10, 6, 10, 6);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    int links = 0, rechts = 0;
    auto neu = [&](TtbFeld id, const char* name, const char* lab, const char* mask, const char* einh,
                   std::function<double&(TtbVDim&)> w, bool ergebnis, bool fluss = false, bool k = false) {
        TFeld f;
        f.Id = id;
        if (k) {
            auto* s = new TOvcSimpleField(this);
            s->SetPictureChar(QLatin1Char('E'));
            s->SetDecimalPlaces(8);
            f.Fld = s;
        }
        else {
            auto* p = new TOvcPictureField(this);
            p->SetPictureMask(QString::fromUtf8(mask));
            f.Fld = p;
        }
        f.Fld->setObjectName(QLatin1String(name));
        f.Fld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f.Fld->setMaximumWidth(100);
        f.Lab = new QLabel(QString::fromUtf8(lab), this);
        f.Lab->setBuddy(f.Fld);
        f.Einh = new QLabel(QString::fromUtf8(einh), this);
        f.Wert = std::move(w);
        f.Ergebnis = ergebnis;
        f.Fluss = fluss;
        if (ergebnis) {
            f.Fld->SetReadOnly(true);
            f.Fld->SetTabStop(false);
            g->addWidget(f.Lab, rechts, 4);
            g->addWidget(f.Fld, rechts, 5);
            g->addWidget(f.Einh, rechts, 6);
            ++rechts;
        }
        else {
            g->addWidget(f.Lab, links, 0);
            g->addWidget(f.Fld, links, 1);
            g->addWidget(f.Einh, links, 2);
            ++links;
        }
        if (fluss) FQEinheiten.push_back(f.Einh);
        f.Fld->installEventFilter(this);
        connect(f.Fld, &TOvcBaseEntryField::Exited, this, [this, id] { FeldVerlassen(id); });
        FFelder.push_back(std::move(f));
    };
    using V = TtbVDim;
    neu(
        TtbFeld::GrL, "GrLFld", "Baugrubenlänge", "###.##", "m", [](V& m) -> double& { return m.FBauGr.GrL; },
        false);
    neu(
        TtbFeld::GrB, "GrBFld", "Baugrubenbreite", "###.##", "m",
        [](V& m) -> double& { return m.FBauGr.GrB; }, false);
    neu(
        TtbFeld::tSohle, "tSohleFld", "Sohle unter Ruhewasserspiegel", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.tSohle; }, false);
    neu(
        TtbFeld::cSohle, "cSohleFld", "Sicherheitszuschlag Sohlentiefe", "#.##", "m",
        [](V& m) -> double& { return m.FBauGr.cSohle; }, false);
    neu(
        TtbFeld::hAbs, "hAbsFld", "Absenktiefe", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.hAbs; }, false);
    neu(
        TtbFeld::dBrGr, "dBrGrFld", "Abst. Brunnen-Grube", "##.##", "m",
        [](V& m) -> double& { return m.FBrAnl.dBrGr; }, false);
    neu(
        TtbFeld::kum, "kumFld", "Mächtigkeit weniger durchlässige Schicht", "####.##", "m",
        [](V& m) -> double& { return m.FGwL.ku.m; }, false);
    neu(
        TtbFeld::kuk, "kukFld", "k-Wert weniger durchlässige Schicht", "", "m/s",
        [](V& m) -> double& { return m.FGwL.ku.k; }, false, false, true);
    neu(
        TtbFeld::kdm, "kdmFld", "Mächtigkeit durchlässige Schicht", "####.##", "m",
        [](V& m) -> double& { return m.FGwL.kd.m; }, false);
    neu(
        TtbFeld::kdk, "kdkFld", "k-Wert durchlässige Schicht", "", "m/s",
        [](V& m) -> double& { return m.FGwL.kd.k; }, false, false, true);
    neu(
        TtbFeld::kSeb, "kSebFld", "k-Wert für seb", "", "m/s",
        [](V& m) -> double& { return m.FGwL.ku.kWk.k; }, false, false, true);
    neu(
        TtbFeld::TSt, "TStFld", "Wasserstauer unter RuheWSp.", "####.##", "m",
        [](V& m) -> double& { return m.FGwL.TSt; }, false);
    neu(
        TtbFeld::hTa, "hTaFld", "Eintauchtiefe", "####.##", "m", [](V& m) -> double& { return m.FBrAnl.hTa; },
        false);
    neu(
        TtbFeld::kein, "mEffFld", "mEff", "##.##", "m", [](V& m) -> double& { return m.FGwL.mEff; }, false);
    Feld(TtbFeld::kein)->Fld->SetReadOnly(true);
    Feld(TtbFeld::kein)->Fld->SetTabStop(false);
    neu(
        TtbFeld::dBr, "dBrFld", "Brunnendurchmesser", "##.###", "m",
        [](V& m) -> double& { return m.FBrAnl.dBr; }, false);
    neu(
        TtbFeld::dFil, "dFilFld", "Filterdurchmesser", "##.###", "m",
        [](V& m) -> double& { return m.FBrAnl.dFil; }, false);
    neu(
        TtbFeld::pu, "puFld", "Unterdruck in bar", "#.####", "bar",
        [](V& m) -> double& { return m.FBrAnl.pu; }, false);
    puMaxLab = new QLabel(this);
    puMaxLab->setObjectName(QStringLiteral("puMaxLab"));
    puMaxLab->setToolTip(QStringLiteral("Nach Kramer aus k bestimmt"));
    g->addWidget(puMaxLab, links - 1, 3);
    neu(
        TtbFeld::dBrWirk, "dBrWirkFld", "Wirksamer Durchmesser", "##.###", "m",
        [](V& m) -> double& { return m.FBrAnl.dBrWi; }, false);
    auto* brzLab = new QLabel(QStringLiteral("Brunnenzahl"), this);
    brzLab->setStyleSheet(QStringLiteral("color: #3c3c3c;"));
    BrZSpin = new QSpinBox(this);
    BrZSpin->setObjectName(QStringLiteral("BrZSpin"));
    BrZSpin->setRange(0, cBrZMax);
    BrZSpin->setMaximumWidth(100);
    BrZSpin->installEventFilter(this);
    g->addWidget(brzLab, links, 0);
    g->addWidget(BrZSpin, links, 1);
    ++links;
    connect(BrZSpin, &QSpinBox::valueChanged, this, [this](int n) { BrZSpinChange(n); });
    neu(
        TtbFeld::BrAbst, "BrAbstFld", "Mittlerer Brunnenabstand", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.BrAbst; }, false);
    neu(
        TtbFeld::zuLeer, "zuLeerFld", "Absenktrichter leeren", "###.##", "%",
        [](V& m) -> double& { return m.FBauGr.zuLeP; }, false);
    neu(
        TtbFeld::zuUnvk, "zuUnvkFld", "Brunnen unvollkommen", "###.##", "%",
        [](V& m) -> double& { return m.FBauGr.zuUnvk; }, false);
    neu(
        TtbFeld::zuVak, "zuVakFld", "Vakuumzuschlag", "###.##", "%",
        [](V& m) -> double& { return m.FBauGr.zuVak; }, false);
    // Results.
    neu(
        TtbFeld::Rw, "RwFld", "Reichweite (Sichardt)", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.mitWeber ? m.FBauGr.RwWb : m.FBauGr.Rw; }, true);
    neu(
        TtbFeld::ErsR, "ErsRFld", "Ersatzradius ARe", "####.##", "m",
        [](V& m) -> double& { return m.FBauGr.ErsR; }, true);
    AreLab2 = new QLabel(QStringLiteral("Eingabe"), this);
    AreLab2->setStyleSheet(QStringLiteral("color: #5c5c5c;"));
    g->addWidget(AreLab2, rechts - 1, 7);
    neu(
        TtbFeld::kein, "VglWertFld", "ln(R/ARe)", "##.##", "", [](V& m) -> double& { return m.FVglWert; },
        true);
    neu(
        TtbFeld::kein, "LambdaFld", "Lambda", "###.##", "m", [](V& m) -> double& { return m.FGwL.Lambda; },
        true);
    ++rechts;
    neu(
        TtbFeld::Q, "QFld", "Wasserandrang Q", "####.##", "m³/h", [](V& m) -> double& { return m.FBauGr.Q; },
        true, true);
    QLab2 = new QLabel(QStringLiteral("Eingabe"), this);
    QLab2->setStyleSheet(QStringLiteral("color: #5c5c5c;"));
    g->addWidget(QLab2, rechts - 1, 7);
    neu(
        TtbFeld::kein, "QPlusFld", "Wasserandrang Q⁺", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBauGr.QPlus; }, true, true);
    neu(
        TtbFeld::kein, "qErfFld", "Fassungsvermögen q erf.", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qErf; }, true, true);
    neu(
        TtbFeld::kein, "sebFld", "lokale Absenkung sEB", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.seb; }, true);
    neu(
        TtbFeld::QLuft, "QLuftFld", "Luftleistung QL", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.QLuft; }, true);
    QLuftLab2 = new QLabel(QStringLiteral("Eingabe"), this);
    QLuftLab2->setStyleSheet(QStringLiteral("color: #5c5c5c;"));
    g->addWidget(QLuftLab2, rechts - 1, 7);
    neu(
        TtbFeld::kein, "QLuftBrFld", "Luftleistung qL", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qLuft1; }, true);
    neu(
        TtbFeld::kein, "hStrVhdFld", "vorh. Filterstrecke h' vhd.", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.hStrVhd; }, true);
    FilterLenLab = new QLabel(this);
    FilterLenLab->setStyleSheet(QStringLiteral("color: #3c3c3c;"));
    g->addWidget(FilterLenLab, rechts - 1, 7);
    neu(
        TtbFeld::kein, "hStrErfFld", "erf. Filterstrecke h' erf.", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.hStrErf; }, true);
    neu(
        TtbFeld::kein, "qVhdFld", "Fassungsvermögen q vhd.", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qVhd; }, true, true);
    neu(
        TtbFeld::kein, "hStrSichFld", "Reserve Filterstrecke", "###.##", "m",
        [](V& m) -> double& { return m.FBrAnl.hStrRes; }, true);
    neu(
        TtbFeld::kein, "qSichFld", "Reserve Fassungsvermögen", "####.##", "m³/h",
        [](V& m) -> double& { return m.FBrAnl.qSich; }, true, true);
    for (QLabel* l : FQEinheiten) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    g->setColumnMinimumWidth(3, 40);
    main->addLayout(g);
    main->addStretch(1);
    StBar = new TPlStatusBar(this);
    StBar->setObjectName(QStringLiteral("StBar"));
    StBar->SetPanelWidths({250, 250, 75, 75, 125, 500});
    StBar->installEventFilter(this);
    main->addWidget(StBar);
    StdFormCreate(TGroesse::Frei);
}

void TtbVDimDlg::SetLayout()
{
    const int GwT = M.FGwL.GwT;
    const bool vak = M.istVakuum();
    auto zeige = [this](TtbFeld id, const char* name, bool on) {
        TFeld* f = id == TtbFeld::kein ? nullptr : Feld(id);
        if (!f)
            for (TFeld& x : FFelder)
                if (x.Fld->objectName() == QLatin1String(name)) f = &x;
        if (!f) return;
        f->Fld->setVisible(on);
        f->Lab->setVisible(on);
        f->Einh->setVisible(on);
    };
    zeige(TtbFeld::kein, "LambdaFld", GwT == 4);
    zeige(TtbFeld::kein, "VglWertFld", GwT != 4);
    zeige(TtbFeld::kein, "mEffFld", GwT >= 2 && GwT <= 4);
    zeige(TtbFeld::kum, "", GwT >= 2 && GwT <= 4);
    zeige(TtbFeld::kuk, "", GwT == 4);
    zeige(TtbFeld::kdm, "", GwT >= 2 && GwT <= 4);
    zeige(TtbFeld::kSeb, "", GwT == 5);
    zeige(TtbFeld::pu, "", vak);
    zeige(TtbFeld::zuVak, "", vak);
    zeige(TtbFeld::QLuft, "", vak);
    zeige(TtbFeld::kein, "QLuftBrFld", vak);
    puMaxLab->setVisible(vak);
    QLuftLab2->setVisible(vak && M.QLuftEingabe());
    Feld(TtbFeld::hAbs)->Fld->setEnabled(M.FGwL.istGesp());
    Feld(TtbFeld::kum)->Fld->setEnabled(!M.FOpt.mitNN);
    Feld(TtbFeld::kdk)
        ->Lab->setText(GwT == 5 ? QStringLiteral("k-Wert für Reichweite")
                                : QStringLiteral("k-Wert durchlässige Schicht"));
    Feld(TtbFeld::dBrWirk)->Fld->SetReadOnly(!M.FBrAnl.getInfo(TBrAnl::infodBrWi));
}

void TtbVDimDlg::ZeigeStatus()
{
    ShowPrjStatus(StBar, 6, M.FGwL.GwT, M.FOpt.BrT, M.FOpt.mitNN, M.FOpt.mitEE, FPrj.FN);
    StBar->SetPanelText(4, M.BrZAuto() ? QStringLiteral("BrZ auto: ✓") : QStringLiteral("BrZ auto: ✗"));
    if (QWidget* p = StBar->findChild<QLabel*>(QStringLiteral("Panel4")))
        p->setStyleSheet(M.BrZAuto() ? QStringLiteral("color: #209020; font-weight: bold;") : QString());
}

void TtbVDimDlg::SetzeQMasken()
{
    for (TFeld& f : FFelder)
        if (f.Fluss) static_cast<TOvcPictureField*>(f.Fld)->SetPictureMask(Q(M.QMaske()));
    for (QLabel* l : FQEinheiten)
        l->setText(Q(M.QEinheit()));
}

void TtbVDimDlg::SetzeHoehenLabels()
{
    const TtbHoehenLabels l = HoehenLabels(M.FGwL.GwT, M.FOpt.mitNN);
    Feld(TtbFeld::tSohle)->Lab->setText(Q(l.tSohle));
    Feld(TtbFeld::hAbs)->Lab->setText(Q(l.hAbs));
    Feld(TtbFeld::hTa)->Lab->setText(Q(l.hTa));
    FMenu["Absenkung in der Entfernung x..."]->setText(Q(l.miAbsX));
}

void TtbVDimDlg::FormActivate()
{
    if (FAktiviert) return;
    FAktiviert = true;
    M.Aktiviere();
    SetLayout();
    ZeigeStatus();
    SetzeHoehenLabels();
    SetzeQMasken();
    for (TtbFeld id : {TtbFeld::kuk, TtbFeld::kdk, TtbFeld::kSeb})
        SetSFExpMask(static_cast<TOvcSimpleField*>(Feld(id)->Fld), M.FOpt.mitEE);
    M.PruefeUnvollk();
    ZeigeWerte(2);
    setWindowTitle(Q(M.Caption()));
}

void TtbVDimDlg::LeseWerte(int mode)
{
    if (mode != 0 && mode != 2) return;
    for (TFeld& f : FFelder) {
        if (f.Ergebnis || f.Id == TtbFeld::kein || !f.Fld->isVisibleTo(this) || !f.Fld->isEnabled()) continue;
        if (f.Id == TtbFeld::BrAbst && !M.FBrAnl.getInfo(TBrAnl::infoBrAbst)) continue;
        if (f.Id == TtbFeld::dBrWirk) continue;
        if (f.Id == TtbFeld::zuUnvk && M.FBrAnl.getUnvkArt() != TBrAnl::infoUnvkEingabe) continue;
        if (f.Id == TtbFeld::zuVak && !f.Fld->Modified()) continue;
        const bool leer = f.Fld->Uninitialized() || f.Fld->text().trimmed().isEmpty();
        double v = leer ? cUndef : f.Fld->AsExtended();
        if ((f.Id == TtbFeld::TSt || f.Id == TtbFeld::hTa) && !M.FOpt.mitNN && notBad(v) && v == 0)
            v = cUndef;
        // An unchanged field keeps the record's value bit for bit.
        if (!f.Fld->EverModified()) continue;
        f.Wert(M) = v;
    }
    M.FBrAnl.BrZ = static_cast<std::uint16_t>(BrZSpin->value());
}

void TtbVDimDlg::ZeigeWerte(int mode)
{
    for (TFeld& f : FFelder) {
        if (!f.Ergebnis && mode != 0 && mode != 2 && f.Id != TtbFeld::BrAbst && f.Id != TtbFeld::hAbs &&
            f.Id != TtbFeld::dBrWirk)
            continue;
        if (f.Fld->hasFocus() && mode == 1 && !f.Ergebnis) continue;
        double x = f.Wert(M);
        if (!std::isfinite(x)) x = cUndef;
        f.Fld->SetValueAndState(notBad(x) ? x : 0, istBad(x));
        f.Fld->SetModified(false);
    }
    {
        const QSignalBlocker b(BrZSpin);
        BrZSpin->setValue(M.FBrAnl.BrZ);
    }
    auto fld = [this](const char* name) { return findChild<TOvcBaseEntryField*>(QLatin1String(name)); };
    Male(fld("hStrSichFld"), M.ReserveMarke());
    Male(fld("qSichFld"), M.ReserveMarke());
    Male(fld("sebFld"), M.SebMarke());
    Male(fld("dFilFld"), {M.dFilFarbe(), false, 0});
    Male(fld("puFld"), {M.puFarbe(), false, 0});
    Male(fld("hTaFld"), {M.mEffFarbe(), false, 0});
    Male(fld("VglWertFld"), M.VglWertMarke());
    static_cast<TOvcPictureField*>(fld("VglWertFld"))->SetPictureMask(Q(M.VglWertMaske()));
    Feld(TtbFeld::ErsR)->Lab->setText(Q(M.AreLab1Text()));
    Feld(TtbFeld::Rw)->Lab->setText(Q(RwArtStr(M.FBauGr.RwArt, M.FBauGr.mitWeber, true)));
    AreLab2->setVisible(M.AReEingabe());
    QLab2->setVisible(M.QEingabe());
    QLuftLab2->setVisible(M.istVakuum() && M.QLuftEingabe());
    FilterLenLab->setText(Q(M.FilterLenText()));
    if (const auto t = PMaxText(M.FGwL.kd.k)) puMaxLab->setText(Q(*t));
    const TtbUnvk u = M.PruefeUnvollk();
    Feld(TtbFeld::zuUnvk)->Fld->setEnabled(u.FeldAktiv);
    Feld(TtbFeld::zuUnvk)
        ->Lab->setStyleSheet(u.FeldAktiv ? QStringLiteral("color: #246adf; font-weight: bold;")
                                         : QStringLiteral("color: #a8c4f2;"));
    FMenu["Unvk. Brunnen: Forchheimer"]->setEnabled(u.Forchheimer);
    FMenu["Unvk. Brunnen: Breitenöder"]->setEnabled(u.Forchheimer);
    FMenu["Unvk. Brunnen: Faustformel"]->setEnabled(u.Faustformel);
    FMenu["Unvk. Brunnen: Eingabe"]->setEnabled(u.Eingabe);
    const std::uint8_t art = M.FBrAnl.getUnvkArt();
    FMenu["Unvk. Brunnen: Forchheimer"]->setChecked(art == 2);
    FMenu["Unvk. Brunnen: Breitenöder"]->setChecked(art == 1);
    FMenu["Unvk. Brunnen: Faustformel"]->setChecked(art == 8);
    FMenu["Unvk. Brunnen: Eingabe"]->setChecked(art == 4);
    ZeigeStatus();
}

void TtbVDimDlg::FeldVerlassen(TtbFeld id)
{
    TFeld* f = Feld(id);
    if (!f) return;
    FLastFld = id;
    if (!f->Fld->Modified() && id != TtbFeld::cSohle) return;
    if (id == TtbFeld::QLuft || id == TtbFeld::ErsR || id == TtbFeld::Q || id == TtbFeld::Rw) {
        f->Fld->SetReadOnly(true);
        f->Fld->SetTabStop(false);
    }
    const bool leer = f->Fld->Uninitialized() || f->Fld->text().trimmed().isEmpty();
    const double wert = leer ? cUndef : f->Fld->AsExtended();
    LeseWerte(0);
    const TtbExit e = M.FeldExit(id, wert);
    if (e.QWechsel) SetzeQMasken();
    ZeigeWerte(2);
    SetLayout();
    if (e.Fokus != TtbFeld::kein) {
        if (e.Fokus == TtbFeld::BrZ)
            BrZSpin->setFocus();
        else if (TFeld* z = Feld(e.Fokus))
            z->Fld->setFocus();
    }
    if (e.BrZBerechnen && M.BrZBerechenbar()) {
        M.BerechneBrZ();
        ZeigeWerte(2);
    }
    if (M.FLockFld) f->Fld->setFocus();
}

void TtbVDimDlg::BrZSpinChange(int n)
{
    LeseWerte(0);
    M.BrZGeaendert(n);
    ZeigeWerte(1);
}

void TtbVDimDlg::Unlock(TtbFeld id)
{
    TFeld* f = Feld(id);
    if (!f) return;
    f->Fld->SetReadOnly(false);
    f->Fld->SetTabStop(true);
    f->Fld->setFocus();
}

QMenu* TtbVDimDlg::Popup(TtbFeld Fokus)
{
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("tbPopUpMen"));
    for (const TtbPopupItem& i : M.Popup(Fokus)) {
        if (!i.Sichtbar) continue;
        QAction* a = m->addAction(Q(i.Text));
        a->setEnabled(i.Aktiv);
        a->setCheckable(i.Haken);
        a->setChecked(i.Haken);
        connect(a, &QAction::triggered, this, [this, t = i.Text, Fokus] { PopupKlick(t, Fokus); });
    }
    return m;
}

void TtbVDimDlg::PopupKlick(const std::string& t, TtbFeld Fokus)
{
    LeseWerte(2);
    if (t == "Ersatzradius eingeben") {
        Unlock(TtbFeld::ErsR);
        return;
    }
    if (t == "Wasserandrang eingeben") {
        Unlock(TtbFeld::Q);
        return;
    }
    if (t == "Luftmenge eingeben") {
        Unlock(TtbFeld::QLuft);
        return;
    }
    if (t == "Vakuumdurchmesser vorgeben") {
        Unlock(TtbFeld::dBrWirk);
        return;
    }
    if (t == "Ersatzradius berechnen: Ersatzkreis") M.ErsRBerechnen(1);
    if (t == "Ersatzradius berechnen: η - Methode") M.ErsRBerechnen(2);
    if (t == "Wasserandrang berechnen") M.QBerechnen();
    if (t == "Brunnenabstand berechnen") M.BrAbstBerechnen();
    if (t == "Luftmenge berechnen") M.QLuftBerechnen();
    if (t == "Nach Kovacs berechnen") M.NachKovacs();
    if (t == "Brunnenzahl berechnen") M.BerechneBrZ();
    if (t == "Brunnenmaße wählen") BrunnenmasseWaehlen();
    if (t == "Neuberechnung") M.Neuberechnung(Cfg.Prj.ErsRArt);
    if (t == "Feld verriegeln" || t == "Feld entriegeln") M.FLockFld = !M.FLockFld;
    if (t == "k-Wert als Mittelwert") M.kAlsMittelwert(Fokus == TtbFeld::kSeb);
    if (t == "k-Wert unterste Schicht") M.kUntersteSchicht();
    if (t == "Zuschlag Forchheimer") M.UnvkMethode(TBrAnl::infoUnvkForchheimer);
    if (t == "Zuschlag Breitenöder") M.UnvkMethode(TBrAnl::infoUnvkBreitenoeder);
    if (t == "Zuschlag Faustformel") M.UnvkMethode(TBrAnl::infoUnvkFaustformel);
    if (t == "Zuschlag Eingabe") Feld(TtbFeld::zuUnvk)->Fld->setFocus();
    if (t == "&Q in m³/s" || t == "&Q in m³/h") {
        M.WechsleQEinheit();
        SetzeQMasken();
    }
    M.Berechne();
    ZeigeWerte(2);
}

void TtbVDimDlg::MenueKlick(const std::string& t)
{
    LeseWerte(2);
    if (t == "Reichweite einstellen...") {
        TBSelRwClick();
        return;
    }
    if (t == "Hydrogeologie...") {
        Hydrogeologie();
        return;
    }
    if (t == "Unvk. Brunnen: Forchheimer") M.UnvkMethode(TBrAnl::infoUnvkForchheimer);
    if (t == "Unvk. Brunnen: Breitenöder") M.UnvkMethode(TBrAnl::infoUnvkBreitenoeder);
    if (t == "Unvk. Brunnen: Faustformel") M.UnvkMethode(TBrAnl::infoUnvkFaustformel);
    if (t == "Unvk. Brunnen: Eingabe") Feld(TtbFeld::zuUnvk)->Fld->setFocus();
    M.Berechne();
    if (M.BrZAuto() && !M.FBrZDoAuto) {
        M.FBrZDoAuto = true;
        M.BerechneBrZ();
        M.FBrZDoAuto = false;
    }
    ZeigeWerte(2);
}

void TtbVDimDlg::FuellePrjTmp()
{
    LeseWerte(2);
    M.AusNN();
    PrjTmp.Init();
    PrjTmp.FN = FPrj.FN;
    PrjTmp.Notizen = FPrj.Notizen;
    PrjTmp.Opt = M.FOpt;
    PrjTmp.GwL = M.FGwL;
    PrjTmp.BauGr = M.FBauGr;
    PrjTmp.BrAnl = M.FBrAnl;
}

void TtbVDimDlg::Hydrogeologie()
{
    FuellePrjTmp();
    // The dialog of the open project's aquifer type, on the copies.
    const bool ok = FPrj.GwL.GwT == 5 ? ExecGeoSchDlg(PrjTmp) : ExecGeoStndDlg(PrjTmp);
    if (ok) {
        M.FGwL = PrjTmp.GwL;
        M.FBauGr = PrjTmp.BauGr;
        M.FBrAnl = PrjTmp.BrAnl;
        M.FChanged = true;
        if (PrjTmp.Opt.mitNN != M.FOpt.mitNN) M.FOpt.mitNN = PrjTmp.Opt.mitNN;
        const bool ee = PrjTmp.Opt.mitEE;
        M.FOpt = PrjTmp.Opt;
        for (TtbFeld id : {TtbFeld::kuk, TtbFeld::kdk, TtbFeld::kSeb})
            SetSFExpMask(static_cast<TOvcSimpleField*>(Feld(id)->Fld), ee);
        M.CalcmEff();
        M.Berechne();
        M.PruefeUnvollk();
    }
    if (M.FOpt.mitNN) M.ZuNN();
    M.CalcmEff();
    SetLayout();
    SetzeHoehenLabels();
    ZeigeWerte(2);
}

void TtbVDimDlg::Schnitt()
{
    FuellePrjTmp();
    ExecSchnittDlg(PrjTmp, true);
    if (M.FOpt.mitNN) M.ZuNN();
}

void TtbVDimDlg::BrunnenmasseWaehlen()
{
    TBrRec r = M.AktBrTyp();
    Feld(TtbFeld::dBr)->Fld->setFocus();
    if (SelectBrTyp(r, M.FOpt.BrT)) M.UebernimmBrTyp(r);
}

void TtbVDimDlg::TBKonstClick()
{
    LeseWerte(2);
    TPrjOpt kopie = M.FOpt;
    M.AusNN();
    const bool ok = ExecTbKonstDlg(M.FBrAnl, M.FBauGr, M.FGwL, kopie);
    if (M.FOpt.mitNN) M.ZuNN();
    if (!ok) return;
    // Any confirmed change counts, also a step of the sEB factor below the change test's tolerance.
    M.FChanged = true;
    if (kopie.mitNN != M.FOpt.mitNN) M.WechsleHoehensystem();
    if (kopie.mitEE != M.FOpt.mitEE) M.WechsleEE();
    if (kopie.qStd != M.FOpt.qStd) M.WechsleQEinheit();
    kopie.mitNN = M.FOpt.mitNN;
    M.FOpt = kopie;
    for (TtbFeld id : {TtbFeld::kuk, TtbFeld::kdk, TtbFeld::kSeb})
        SetSFExpMask(static_cast<TOvcSimpleField*>(Feld(id)->Fld), M.FOpt.mitEE);
    SetzeQMasken();
    SetzeHoehenLabels();
    M.Berechne();
    ZeigeWerte(2);
}

void TtbVDimDlg::TBSelRwClick()
{
    LeseWerte(2);
    TtbVDim t = M;
    t.AusNN();
    TRwRec r;
    r.Init();
    r.cRwSi = t.FBrAnl.cRwSi;
    r.tMinRw = t.FGwL.tMinRw;
    r.RwEing = t.FBauGr.RwEing;
    r.Rw = t.FBauGr.Rw;
    r.RwWb = t.FBauGr.RwWb;
    r.RwArt = t.FBauGr.RwArt;
    r.mitWeber = t.FBauGr.mitWeber;
    r.GwT = t.FGwL.GwT;
    r.BrT = t.FOpt.BrT;
    r.kd = t.FGwL.kd.k;
    r.p = t.FGwL.p;
    r.ErsR = t.FBauGr.ErsR;
    r.hAbs = t.FBauGr.hAbs;
    r.hTa = t.FBrAnl.hTa;
    r.mu = t.FGwL.ku.m;
    if (!ExecSelRwDlg(r)) return;
    RwRecZuPrj(r, M.FBauGr, M.FGwL);
    M.FBrAnl.cRwSi = r.cRwSi;
    M.FChanged = true;
    M.Berechne();
    if (M.BrZAuto()) M.BerechneBrZ();
    ZeigeWerte(2);
}

void TtbVDimDlg::TBClick(QAction* Sender)
{
    if (Sender == TBBearbeiten)
        puBearbeiten->popup(QCursor::pos());
    else if (Sender == TBBerechnen)
        puBerechnen->popup(QCursor::pos());
    else if (Sender == TBKonst)
        TBKonstClick();
    else if (Sender == TBSelRw)
        TBSelRwClick();
    else if (Sender == TBHydroGeo)
        Hydrogeologie();
    else if (Sender == TBSchnitt)
        Schnitt();
    else
        TDnDialog::TBClick(Sender);
}

void TtbVDimDlg::done(int r)
{
    if (r == mrOk && Controller->ValidateEntryFields()) return;
    LeseWerte(2);
    M.VorSchliessen(FPrj);
    const int ergebnis = VDimSchliessErgebnis(r, M.FChanged);
    if (ergebnis < 0) {
        M.ZurueckZurAnzeige();
        ZeigeWerte(2);
        return;
    }
    M.FEndetMitCancel = ergebnis != mrOk;
    QDialog::done(ergebnis);
}

bool TtbVDimDlg::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // The unlocked result fields are locked again first, one per Escape.
        for (TtbFeld id : {TtbFeld::Rw, TtbFeld::ErsR, TtbFeld::Q, TtbFeld::QLuft}) {
            TFeld* f = Feld(id);
            if (f && !f->Fld->isReadOnly()) {
                f->Fld->SetReadOnly(true);
                f->Fld->SetTabStop(false);
                return true;
            }
        }
    }
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_H) {
        Hydrogeologie();
        return true;
    }
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_B) {
        Schnitt();
        return true;
    }
    if (e->modifiers() & Qt::ControlModifier && e->key() == Qt::Key_N) {
        LeseWerte(2);
        if (M.WechsleHoehensystem()) {
            SetzeHoehenLabels();
            SetLayout();
            ZeigeWerte(2);
        }
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool TtbVDimDlg::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::ContextMenu) {
        TtbFeld fokus = TtbFeld::kein;
        if (o == BrZSpin)
            fokus = TtbFeld::BrZ;
        else if (TFeld* f = FeldVon(o))
            fokus = f->Id;
        if (fokus != TtbFeld::kein || FeldVon(o)) {
            QMenu* m = Popup(fokus);
            m->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        for (QLabel* l : FQEinheiten)
            if (o == l) {
                LeseWerte(2);
                M.WechsleQEinheit();
                SetzeQMasken();
                ZeigeWerte(2);
                return true;
            }
        if (o == StBar) {
            const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
            if (StBar->PanelRect(2).contains(p)) {
                LeseWerte(2);
                if (M.WechsleHoehensystem()) {
                    SetzeHoehenLabels();
                    SetLayout();
                }
                ZeigeWerte(2);
            }
            if (StBar->PanelRect(3).contains(p)) {
                M.WechsleEE();
                for (TtbFeld id : {TtbFeld::kuk, TtbFeld::kdk, TtbFeld::kSeb})
                    SetSFExpMask(static_cast<TOvcSimpleField*>(Feld(id)->Fld), M.FOpt.mitEE);
                ZeigeWerte(2);
            }
        }
    }
    return TDnDialog::eventFilter(o, e);
}

bool ExecTbVDimDlg(TPrj& P)
{
    TtbVDimDlg dlg(P);
    dlg.Controller->MarkAsUninitialized(true);
    PrjOrg = P;
    if (ExecModal(dlg) != mrOk || !dlg.M.FChanged) return false;
    P.Changed = true;
    P.Opt = dlg.M.FOpt;
    P.GwL = dlg.M.FGwL;
    P.BauGr = dlg.M.FBauGr;
    P.BrAnl = dlg.M.FBrAnl;
    return true;
}
