/*
 * Lets the user choose a coordinate file, imports it and brings the rest of the plan up to date.
 * The dialog passes on just the path in Datei: SelFNBtnClick sets it, TBImportClick gives it to
 * ImportiereKooListe and closes with mrOk on success. The project values beside it are for
 * comparison only and are not written back. After mrOk, ImportBefehl rebuilds what depends on the
 * lists, in an order where the pits come first and the repaint last.
 */
#include "grImportDlg.h"

#include "cmString.h"
#include "dnTypes.h"
#include "grAutoGrafik.h"
#include "grBasis.h"
#include "grImport.h"
#include "grMain.h"
#include "grRandNass.h"
#include "hgSchnittDlg.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cImportHelpCtx = 612;

TOvcPictureField* WertFeld(QWidget* parent, const char* name)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QLabel* Beschriftung(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// a - b, undefined when either is.
double Minus(double a, double b)
{
    // cUndef is an ordinary number used as a marker; calculating with it could give a value that
    // no longer counts as undefined.
    return istBad(a) || istBad(b) ? cUndef : a - b;
}

} // namespace

TImportDlg::TImportDlg()
{
    setWindowTitle(QStringLiteral("Import von Koordinatenlisten"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBSchnitt = AddTBButton("TBSchnitt", 30);
    TBImport = AddTBButton("TBImport", 54, QStringLiteral("Importieren"));
    TBHilfe = AddTBHelp("TBHilfe", cImportHelpCtx);
    // Stays disabled until SelFNBtnClick has a file.
    TBImport->setEnabled(false);

    // One copy serves the captions and the value callbacks below, so that label and number always
    // mean the same reference.
    const bool NN = Prj.Opt.mitNN;
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(12, 8, 12, 12);
    Label1 = Beschriftung(box, "Label1", QStringLiteral("Importiere:"));
    ImpFnFld = new QLineEdit(box);
    ImpFnFld->setObjectName(QStringLiteral("ImpFnFld"));
    ImpFnFld->setReadOnly(true);
    ImpFnFld->setMinimumWidth(300);
    SelFNBtn = BildKnopf(box, "SelFNBtn", QStringLiteral("Datei wählen"), 0);
    g->addWidget(Label1, 0, 0);
    g->addWidget(ImpFnFld, 0, 1, 1, 3);
    g->addWidget(SelFNBtn, 0, 4);

    Label4 = Beschriftung(box, "Label4", QStringLiteral("Daten des aktuellen Projekts"));
    QFont f = Label4->font();
    f.setBold(true);
    Label4->setFont(f);
    g->addWidget(Label4, 1, 0, 1, 5);

    OkGLab1 = Beschriftung(box, "OkGLab1", QStringLiteral("OkG (NN)"));
    OkGLab2 = Beschriftung(box, "OkGLab2", QStringLiteral("OkG"));
    OkGFld = WertFeld(box, "OkGFld");
    TSpLab1 = Beschriftung(box, "TSpLab1",
                           NN ? QStringLiteral("Tiefe Ruhewasserspiegel (NN)")
                              : QStringLiteral("Tiefe Ruhewasserspiegel unter OkG"));
    TSpLab2 = Beschriftung(box, "TSpLab2", QStringLiteral("TSp"));
    TSpFld = WertFeld(box, "TSpFld");
    TstLab1 = Beschriftung(box, "TstLab1",
                           NN ? QStringLiteral("Tiefe Stauer (NN)")
                              : QStringLiteral("Tiefe Stauer unter Ruhewasserspiegel"));
    TStLab11 = Beschriftung(box, "TStLab11", QStringLiteral("T"));
    TStFld = WertFeld(box, "TStFld");
    // Rows 0 and 1 are taken by the file and the heading. The loop fills rows 2 to 4, then r++
    // puts the check box in 5, the well type in 6 and the note in 7.
    int r = 2;
    for (auto [Lab1, Lab2, Fld] : {std::tuple{OkGLab1, OkGLab2, OkGFld}, std::tuple{TSpLab1, TSpLab2, TSpFld},
                                   std::tuple{TstLab1, TStLab11, TStFld}}) {
        g->addWidget(Lab1, r, 0, 1, 2);
        g->addWidget(Lab2, r, 2);
        g->addWidget(Fld, r, 3);
        ++r;
    }
    NNChk = new QCheckBox(QStringLiteral("NN-Höhen"), box);
    NNChk->setObjectName(QStringLiteral("NNChk"));
    NNChk->setChecked(NN);
    g->addWidget(NNChk, r++, 0, 1, 2);
    Label3 = Beschriftung(box, "Label3", QStringLiteral("Brunnenanlage"));
    BrTFld = new QLineEdit(Q(BrTNameOf(Prj.Opt.BrT)), box);
    BrTFld->setObjectName(QStringLiteral("BrTFld"));
    BrTFld->setReadOnly(true);
    g->addWidget(Label3, r, 0, 1, 2);
    g->addWidget(BrTFld, r++, 2, 1, 2);
    Label2 = Beschriftung(
        box, "Label2",
        QStringLiteral("Die zu importierenden Koordinaten müssen zu diesen Höhen \"passen\". Die "
                       "Brunnenanlage muss vom eingestellten Typ sein. Falls das nicht der Fall "
                       "ist, kommt es zu Fehlern. Weitere Hinweise gibt es in der Hilfe."));
    Label2->setWordWrap(true);
    g->addWidget(Label2, r, 0, 1, 5);
    main->addWidget(box);

    // The project's values, read-only; with NN heights as heights.
    const auto Zeile = [this](TOvcPictureField* Fld, std::function<double()> Wert) {
        Felder.Anzeige(Fld, std::move(Wert)).Maske(QStringLiteral("####.##")).Bereich(-999.99, 9999.99);
    };
    Zeile(OkGFld, [] { return Prj.GwL.OkG; });
    Zeile(TSpFld, [NN] { return NN ? Minus(Prj.GwL.OkG, Prj.GwL.TSp) : Prj.GwL.TSp; });
    // TSp counts down from OkG, TSt from the water level. With OkG 50, TSp 3 and TSt 10 the two
    // fields show 47 and 37 as NN heights, otherwise 3 and 10. An undefined TSp leaves this height
    // undefined as well.
    Zeile(TStFld, [NN] { return NN ? Minus(Minus(Prj.GwL.OkG, Prj.GwL.TSp), Prj.GwL.TSt) : Prj.GwL.TSt; });

    connect(SelFNBtn, &QToolButton::clicked, this, [this] { SelFNBtnClick(); });
    // Makes the box read-only without greying it: a click has already toggled it, and this sets it
    // back to the project's value. setChecked does not emit clicked, so the handler does not call
    // itself.
    connect(NNChk, &QCheckBox::clicked, this, [this] { NNChk->setChecked(Prj.Opt.mitNN); });
    StdFormCreate(TGroesse::Fest);
    SelFNBtn->setText(QStringLiteral("..."));
    if (ResDlg) SetSpeedBtnImages(this, *ResDlg->myImageLst);
}

void TImportDlg::SelFNBtnClick()
{
    TPlFileDialog d(false);
    d.Title = QStringLiteral("Koordinatenliste laden");
    d.Filter = QStringLiteral("Textdateien|*.txt");
    d.FileName = QStringLiteral("*.txt");
    d.InitialDir = Q(FilePathOf(Prj.FN));
    d.DefaultExt = QStringLiteral("txt");
    d.Options = ofHideReadOnly | ofFileMustExist | ofEnableSizing;
    // Cancelling keeps the file chosen before, along with its display and the enabled button.
    if (!d.Execute()) return;
    Datei = d.FileName;
    ImpFnFld->setText(Datei);
    TBImport->setEnabled(true);
}

void TImportDlg::TBImportClick()
{
    if (Datei.isEmpty()) return;
    // On failure the dialog stays open with the same file, and another one can be chosen.
    if (!ImportiereKooListe(S(Datei))) return;
    // Marked as changed only once the import has succeeded, and before the dialog closes.
    GrfState.SetChanged();
    done(mrOk);
}

void TImportDlg::TBClick(QAction* Sender)
{
    if (Sender == TBImport)
        TBImportClick();
    else if (Sender == TBSchnitt)
        ExecSchnittDlg(Prj, false);
    else
        TDnDialog::TBClick(Sender);
}

bool ZeigeImportDlg()
{
    TImportDlg dlg;
    return ExecModal(dlg) == mrOk;
}

void ImportBefehl(TGrfDlg& D)
{
    // OK can also come without an import; the steps below then work on the lists as they stand.
    if (!ZeigeImportDlg()) return;
    // The pits have to be known before dimensioning points can be placed at them further down.
    GrubenManager.Init(GrLst.get());
    if (DistLst) DistLst->BuildLst();
    D.Zentrieren(false);
    // Without pit lines there are no corners to place points at, so the recalculation is left out
    // too.
    if (GrLst && GrLst->NichtLeer()) {
        ErzeugeDimPunkteAnGruben(true, true, Cfg.Konst.cSohle);
        GrafikNeuBerechnen(true);
        D.Aktualisiere(4);
    }
    // Stands directly before the test of GrfState.AbsBerechenbar, which has to reflect the lists
    // after the import and the new points.
    AbsenkungBerechenbar();
    // The pit edges are examined only if the lowering can be calculated, its display is switched
    // on and both lists exist.
    if (GrfState.AbsBerechenbar && GrfState.ZeigeNass && GrLst && DpLst)
        GrubenRandNass(true, *GrLst, DpLst->AbsBem);
    // Outside the branches above, so the project counts as changed even if the list brought no pit
    // lines.
    Prj.Changed = true;
    // Repainted, so that the new dimensioning points show at once (the picture was painted when
    // the dialog closed, before they existed).
    D.NachBefehl(true, true);
}
