/*
 * Three modal dialogs in which a pit's surcharge for open water and its reduction for sheet piles
 * are typed or calculated. The main dialog works on its own copies of the records; its calculation
 * buttons open an inner dialog on those copies, and ExecZuschlagDlg() hands them back only after
 * OK and a detected change. Each inner dialog holds a calculation record (S or O) that its input
 * handlers update and recalculate and its display fields read. That record's Aktiviere() must run
 * before the first display. FIstNN tracks whether the main dialog's records currently hold heights
 * or depths.
 */
#include "tbZuschlagDlg.h"

#include "dnResDlg.h"
#include "hgInfoDlg.h"
#include "hgTools.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------------
// TZuschlagDlg
// ---------------------------------------------------------------------------------------------

TZuschlagDlg::TZuschlagDlg(const TBauGr& B, const TGwL& G, const TBrAnl& A, const TPrjOpt& O, QWidget* parent)
    : TNebenDlg(parent), FBauGr(B), FGwL(G), FBrAnl(A), FOpt(O), FIstNN(O.mitNN)
{
    Aufbau(QStringLiteral("Zu- und Abschläge"), "ZuschlagDlg", cZuschlagHelpCtx);
    zuOGewFld =
        Zeile(0, "zuOGewFld", QStringLiteral("Offene Gewässer in der Nähe"), "###.##", QStringLiteral("%"));
    zuSpWFld = Zeile(1, "zuSpWFld", QStringLiteral("Spundwände"), "####.##", QStringLiteral("%"));
    TBCalcZuOGew = BildKnopf(this, "TBCalcZuOGew", QStringLiteral("Zuschlag berechnen"), 20);
    TBCalcZuSpW = BildKnopf(this, "TBCalcZuSpW", QStringLiteral("Zuschlag berechnen"), 20);
    TBZuGewInfo = BildKnopf(this, "TBZuGewInfo", QStringLiteral("Infos über den Zuschlag anzeigen"), 40);
    TBZuSpwInfo = BildKnopf(this, "TBZuSpwInfo", QStringLiteral("Infos über den Zuschlag anzeigen"), 40);
    Gitter->addWidget(TBCalcZuOGew, 0, 3);
    Gitter->addWidget(TBZuGewInfo, 0, 4);
    Gitter->addWidget(TBCalcZuSpW, 1, 3);
    Gitter->addWidget(TBZuSpwInfo, 1, 4);
    TBZuGewInfo->hide();
    TBZuSpwInfo->hide();
    connect(TBCalcZuSpW, &QToolButton::clicked, this, [this] { CalcZuSpW(); });
    connect(TBCalcZuOGew, &QToolButton::clicked, this, [this] { CalcZuOGew(); });
    connect(TBZuSpwInfo, &QToolButton::clicked, this,
            [this] { ExecInfoDlgZuschlagGew(FBauGr.Info, 16, FGwL.GwT); });
    connect(TBZuGewInfo, &QToolButton::clicked, this,
            [this] { ExecInfoDlgZuschlagGew(FBauGr.Info, 8, FGwL.GwT); });

    // The second function, which takes a number, does nothing here: a typed percentage reaches
    // FBauGr through the BeiExit() handlers below, which pass it to ZuSpWEingabe() or
    // ZuOGewEingabe().
    Felder.Zahl(
        zuOGewFld, [this] { return FBauGr.zuOGew; }, [](double) {});
    Felder.Zahl(
        zuSpWFld, [this] { return FBauGr.zuSpW; }, [](double) {});
    BeiExit(zuSpWFld, [this](double v) { ZuSpWEingabe(FBauGr, v); });
    BeiExit(zuOGewFld, [this](double v) { ZuOGewEingabe(FBauGr, v); });
    StdFormCreate(TGroesse::Fest);
}

void TZuschlagDlg::Zeige()
{
    // An info button shows only while its percentage is defined, so emptying a field also takes
    // its button away.
    TBZuSpwInfo->setVisible(notBad(FBauGr.zuSpW));
    TBZuGewInfo->setVisible(notBad(FBauGr.zuOGew));
}

void TZuschlagDlg::FormActivate()
{
    // The open-water calculation needs both radii, and a zero ErsR counts as missing. The
    // sheet-pile button stays enabled instead and reports its missing input when clicked.
    TBCalcZuOGew->setEnabled(notBad2(FBauGr.Rw, FBauGr.ErsR) && FBauGr.ErsR != 0);
    ZeigeAlles();
}

void TZuschlagDlg::CalcZuSpW()
{
    if (istBad(FGwL.TSt)) {
        ErrorMsg(Q(cSpwTStFehltText));
        return;
    }
    // tSpW and zuSpW are passed by reference and written only when the call returns true, so
    // Cancel leaves FBauGr as it was. The levels go in as they stand; the last argument tells the
    // dialog whether they are heights.
    if (ExecSpwDlg(FGwL.TSp, FBrAnl.hTa, FGwL.TSt, FBauGr.tSpW, FBauGr.zuSpW, FOpt.mitNN && FIstNN)) {
        FChanged = true;
        FBauGr.clearInfo(TBauGr::infoZuSpW);
    }
    ZeigeAlles();
}

void TZuschlagDlg::CalcZuOGew()
{
    // The inner dialog takes hTa as a depth, so records held as heights are converted first, and
    // mEff is then taken anew from the converted hTa.
    if (FOpt.mitNN && FIstNN) {
        BrAnlAusNN(FGwL, FBauGr, FBrAnl, FIstNN);
        FGwL.mEff = FGwL.get_mEff(FBrAnl.hTa, FIstNN);
    }
    if (ExecOGewDlg(FBauGr, FGwL.kd.k, FBrAnl.hTa, FBauGr.GetRw())) {
        FChanged = true;
        FBauGr.clearInfo(TBauGr::infoZuOGew);
    }
    // This stands outside the OK branch because the records were converted before the dialog
    // opened: Cancel must bring the heights back too. mEff is computed while hTa is still in the
    // form FIstNN describes, then the records are converted.
    if (FOpt.mitNN) {
        FGwL.mEff = FGwL.get_mEff(FBrAnl.hTa, FIstNN);
        BrAnlZuNN(FGwL, FBauGr, FBrAnl, FIstNN);
    }
    ZeigeAlles();
}

bool ExecZuschlagDlg(TBauGr& B, TGwL& G, TBrAnl& A, const TPrjOpt& O)
{
    TZuschlagDlg dlg(B, G, A, O);
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    // FChanged makes a confirmed inner calculation count even if the comparisons find no
    // difference. Values accepted in an inner dialog live only in the copies until here, so Cancel
    // in the main dialog drops them as well.
    const bool changed = dlg.FChanged || GwLGeaendert(G, dlg.FGwL) || BauGrGeaendert(B, dlg.FBauGr) ||
                         BrAnlGeaendert(A, dlg.FBrAnl) || MemUngleich(O, dlg.FOpt);
    if (!changed) return false;
    B = dlg.FBauGr;
    G = dlg.FGwL;
    A = dlg.FBrAnl;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TSpwDlg
// ---------------------------------------------------------------------------------------------

TSpwDlg::TSpwDlg(const TSpw& aS, QWidget* parent) : TNebenDlg(parent), S(aS)
{
    Aufbau(QStringLiteral("Reduktion von Q durch Spundwände"), "SpwDlg", cZuSpWHelpCtx);
    tSpWFld = Zeile(0, "tSpWFld", QStringLiteral("&Eintauchtiefe der Spundwand"), "####.##",
                    QStringLiteral("m"), false, &tSpWLab, &mNN1);
    TStFld = Zeile(1, "TStFld", QStringLiteral("&Tiefe Stauer"), "####.##", QStringLiteral("m"), true,
                   nullptr, &mNN2);
    tSpWStdFld = new TOvcPictureField(this);
    TStStdFld = new TOvcPictureField(this);
    // These two grey columns repeat toe and aquiclude as depths below the water table beside the
    // heights. They are pure output, hence read-only and skipped by the Tab key.
    for (auto [f, n, r] : {std::tuple{tSpWStdFld, "tSpWStdFld", 0}, std::tuple{TStStdFld, "TStStdFld", 1}}) {
        f->setObjectName(QLatin1String(n));
        f->SetPictureMask(QStringLiteral("####.##"));
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        f->setMaximumWidth(90);
        f->SetReadOnly(true);
        f->SetTabStop(false);
        Faerbe(f, cNebenGrau);
        Gitter->addWidget(f, r, 3);
    }
    tTFld = Zeile(2, "tTFld", QStringLiteral("Ein&bindeverhältnis "), "#.###", QStringLiteral("t/T"), true);
    zuSpwFld = Zeile(3, "zuSpwFld", QStringLiteral("Reduktion des Wasserandrangs"), "####.##",
                     QStringLiteral("%"), true);
    Felder.Zahl(
        tSpWFld, [this] { return S.FSpWT; }, [](double) {});
    Felder.Anzeige(TStFld, [this] { return S.FTSt; });
    Felder.Anzeige(tSpWStdFld, [this] { return S.FSpWT_Stnd; });
    Felder.Anzeige(TStStdFld, [this] { return S.FTSt_Stnd; });
    Felder.Anzeige(tTFld, [this] { return S.FtT; });
    Felder.Anzeige(zuSpwFld, [this] { return S.FzuSpW; });
    // The new toe must be in S before Berechne() runs, since the ratio and the reduction shown
    // below are read from S afterwards.
    BeiExit(tSpWFld, [this](double v) {
        S.FSpWT = v;
        S.Berechne();
    });
    // Without this registration eventFilter() would never see the key events of the toe field.
    tSpWFld->installEventFilter(this);
    StdFormCreate(TGroesse::Fest);
}

void TSpwDlg::FormActivate()
{
    if (S.FIstNN) {
        tSpWLab->setText(QStringLiteral("Tiefe Spundwand"));
        mNN1->setText(QStringLiteral("mNN"));
        mNN2->setText(QStringLiteral("mNN"));
    }
    else {
        // Depths: the columns below the water table are the fields themselves.
        tSpWStdFld->hide();
        TStStdFld->hide();
    }
    // S has to be activated before the fields are loaded from it; the size is adjusted last, once
    // labels and hidden columns are settled.
    S.Aktiviere();
    ZeigeAlles();
    adjustSize();
}

bool TSpwDlg::eventFilter(QObject* o, QEvent* e)
{
    // Reacts to the release of Delete, when the field has already handled the key press. The event
    // is not consumed but still goes to the base class.
    if (o == tSpWFld && e->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        S.Leeren();
        ZeigeAlles();
    }
    return TNebenDlg::eventFilter(o, e);
}

bool ExecSpwDlg(double GwSp, double /*hTa*/, double TSt, double& tSpW, double& zuSpW, bool NN)
{
    TSpwDlg dlg(TSpw(GwSp, TSt, tSpW, zuSpW, NN));
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    const TSpw& s = dlg.S;
    // OK without a difference counts as no change, so the caller neither sets its change flag nor
    // clears its info mark. The comparison is exact, so even a tiny difference is taken over.
    if (!UngleichExakt(s.FSpWT, tSpW) && !UngleichExakt(s.FzuSpW, zuSpW)) return false;
    tSpW = s.FSpWT;
    // A reduction has no meaning without a toe: if the toe was emptied, zuSpW becomes undefined
    // whatever S still holds.
    zuSpW = notBad(s.FSpWT) ? s.FzuSpW : cUndef;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TOGewDlg
// ---------------------------------------------------------------------------------------------

TOGewDlg::TOGewDlg(const TOGew& aO, QWidget* parent) : TNebenDlg(parent), O(aO)
{
    Aufbau(QStringLiteral("Zuschlag wegen der Nähe von Gewässern"), "OGewDlg", cZuOGewHelpCtx);
    AbstFld = Zeile(0, "AbstFld", QStringLiteral("A&bstand Baugrubenmitte - Gewässerrand"), "###.##",
                    QStringLiteral("e"));
    LageRGrp = new QGroupBox(QStringLiteral(" Lage der Grube "), this);
    LageRGrp->setObjectName(QStringLiteral("LageRGrp"));
    auto* v = new QVBoxLayout(LageRGrp);
    const char* items[] = {"Lokale Baugrube neben Gewässer (dEff=2∙e)",
                           "Langgestreckte Baugrube parallel dazu (dEff=1∙e)",
                           "Faktor c > 0 für dEff=c∙e wählen"};
    auto* grp = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        // The texts are narrow literals with characters outside ASCII, such as the multiplication
        // dot, and therefore need decoding as UTF-8.
        LageRB[i] = new QRadioButton(QString::fromUtf8(items[i]), LageRGrp);
        grp->addButton(LageRB[i]);
        v->addWidget(LageRB[i]);
        // Lage counts from 1, so the third button (i = 2) gives Lage 3, the free factor; 0 means
        // nothing chosen. The signal is clicked, which setChecked() does not emit, so preselecting
        // a button in FormActivate() starts no recalculation.
        connect(LageRB[i], &QRadioButton::clicked, this, [this, i] {
            O.Lage = i + 1;
            O.Berechne();
            ZeigeAlles();
        });
    }
    Gitter->addWidget(LageRGrp, 1, 0, 1, 3);
    cFld = Zeile(2, "cFld", QStringLiteral("c"), "#.##");
    dEffFld = Zeile(3, "dEffFld", QStringLiteral("Effektiver Abstand zum Gewässerrand"), "###.##",
                    QStringLiteral("m"));
    Label4 = new QLabel(QStringLiteral("dEff < R"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Gitter->addWidget(Label4, 3, 3);
    ZuschlFld = Zeile(4, "ZuschlFld", QStringLiteral("Zuschlag zum Wasserandrang"), "###.##",
                      QStringLiteral("%"), true);
    Felder.Zahl(
        AbstFld, [this] { return O.FAbst; }, [](double) {});
    // Without a chosen position there is no factor to show, so the field stays empty instead of
    // asking O.c().
    Felder.Zahl(
        cFld, [this] { return O.Lage == 0 ? cUndef : O.c(); }, [](double) {});
    Felder.Zahl(
        dEffFld, [this] { return O.FdEff; }, [](double) {});
    Felder.Anzeige(ZuschlFld, [this] { return O.FZuSchl; });
    BeiExit(AbstFld, [this](double x) {
        O.FAbst = x;
        O.Berechne();
    });
    BeiExit(cFld, [this](double x) {
        // Only position 3 takes a typed factor; for the others the entry is left out of O.
        if (O.Lage == 3) O.Fc = x;
        O.Berechne();
    });
    BeiExit(dEffFld, [this](double) { O.Berechne(); });
    StdFormCreate(TGroesse::Fest);
}

void TOGewDlg::Zeige()
{
    Label4->setText(Q(O.Vergleich.empty() ? "dEff < R" : O.Vergleich));
    // VergleichFarbe holds red in the lowest byte, while Faerbe() gets red in the highest, so the
    // outer bytes change places and green stays. For example 0x0000FF becomes 0xFF0000. A negative
    // value means no special colour.
    Faerbe(Label4, O.VergleichFarbe < 0 ? cNebenNormal
                                        : ((O.VergleichFarbe & 0xFF) << 16) | (O.VergleichFarbe & 0xFF00) |
                                              ((O.VergleichFarbe >> 16) & 0xFF));
    cFld->setEnabled(O.Lage == 3);
}

void TOGewDlg::FormActivate()
{
    // Must come first: the button states and fields below are taken from O.
    O.Aktiviere();
    for (int i = 0; i < 3; ++i)
        LageRB[i]->setChecked(O.Lage == i + 1);
    if (O.Lage == 0) {
        // No selection: a button group would keep one checked.
        for (QRadioButton* rb : LageRB) {
            rb->setAutoExclusive(false);
            rb->setChecked(false);
            rb->setAutoExclusive(true);
        }
    }
    ZeigeAlles();
    AbstFld->setFocus();
}

bool ExecOGewDlg(TBauGr& B, double k, double hTa, double R)
{
    TOGewDlg dlg(TOGew(B, k, hTa, R));
    dlg.Controller->MarkAsUninitialized(true);
    if (ExecModal(dlg) != mrOk) return false;
    // B is only read when the record is built; the results go into it here, after OK, and the
    // return value tells whether anything changed.
    return dlg.O.Uebernehmen(B);
}
