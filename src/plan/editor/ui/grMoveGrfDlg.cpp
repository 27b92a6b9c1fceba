/*
 * Asks the user for a shift or a rotation of the drawing and hands it back as one vector; the
 * drawing itself is not moved here. On the shift page x and y are the distances, on the rotation
 * page they are the centre and z is the angle. FdM carries the start values in and the result out:
 * FormActivate shows it, done fills it from the fields of the open page, and ExecMoveGrfDlg copies
 * it to the caller. MoveGrfSeite tells which meaning applies and keeps the page for the next call.
 */
#include "grMoveGrfDlg.h"

#include "cmMathe.h"
#include "grBasis.h"
#include "grObj.h"
#include "ovcEntry.h"
#include "plQStr.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

// 0 is the shift page, 1 the rotation page. It outlives the dialog and is also updated on cancel.
std::uint8_t MoveGrfSeite = 0;

namespace {

constexpr int cMoveGrfHelpCtx = 700;

// The value of a field; undefined when it is empty.
double Wert(const TOvcPictureField* f)
{
    // Blanks count as empty too, so a cleared field reads as undefined and not as 0.
    if (f->Uninitialized() || f->text().trimmed().isEmpty()) return cUndef;
    return f->AsExtended();
}

// Counterpart of Wert: an undefined number is shown as an uninitialized field, which Wert reads
// back as undefined, while a real 0 stays a number.
void Zeige(TOvcPictureField* f, double x)
{
    if (istBad(x))
        f->SetValueAndState(0, true);
    else
        f->SetAsExtended(x);
}

// The mask also sets the greatest length: "####.##" allows 7 characters, just enough for
// "-360.00". The field starts out uninitialized, so it reads as undefined until something is
// entered.
TOvcPictureField* NeuesFeld(QWidget* parent, const char* name, const QString& mask, const QString& lo,
                            const QString& hi)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->SetPictureMask(mask);
    f->SetMaxLength(static_cast<int>(mask.size()));
    f->SetRangeLo(lo);
    f->SetRangeHi(hi);
    f->SetValueAndState(0, true);
    return f;
}

QLabel* RichtLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPointSize(13);
    l->setFont(f);
    l->setMinimumWidth(24);
    return l;
}

} // namespace

TMoveGrfDlg::TMoveGrfDlg(const TVector3& V, bool EckeAuf0) : FdM(V), FEckeAuf0(EckeAuf0)
{
    setWindowTitle(QStringLiteral("Grafik ..."));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", cMoveGrfHelpCtx);

    PageCtrl = new QTabWidget(this);
    PageCtrl->setObjectName(QStringLiteral("PageCtrl"));
    PageCtrl->setDocumentMode(true);
    // These bounds span nearly the whole range of a double, so in practice the mask is what limits
    // the coordinates.
    const QString Gross = QStringLiteral("-1.7E+308"), GrossHi = QStringLiteral("1.7E+308");
    const QString Maske = QStringLiteral("########.###");

    TS1 = new QWidget(PageCtrl);
    TS1->setObjectName(QStringLiteral("TS1"));
    auto* g1 = new QGridLayout(TS1);
    dxFld = NeuesFeld(TS1, "dxFld", Maske, Gross, GrossHi);
    dyFld = NeuesFeld(TS1, "dyFld", Maske, Gross, GrossHi);
    VerschRichtLab = RichtLabel(TS1, "VerschRichtLab");
    EckeAuf0Chk = new QCheckBox(QStringLiteral("Linke untere Ecke auf (0|0) setzen"), TS1);
    EckeAuf0Chk->setObjectName(QStringLiteral("EckeAuf0Chk"));
    g1->addWidget(new QLabel(QStringLiteral("Verschiebung dx"), TS1), 0, 0);
    g1->addWidget(dxFld, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("Verschiebung dy"), TS1), 1, 0);
    g1->addWidget(dyFld, 1, 1);
    g1->addWidget(VerschRichtLab, 1, 2);
    g1->addWidget(EckeAuf0Chk, 2, 0, 1, 3);
    PageCtrl->addTab(TS1, QStringLiteral("Verschieben"));

    TS2 = new QWidget(PageCtrl);
    TS2->setObjectName(QStringLiteral("TS2"));
    auto* g2 = new QGridLayout(TS2);
    DZxFld = NeuesFeld(TS2, "DZxFld", Maske, Gross, GrossHi);
    DZyFld = NeuesFeld(TS2, "DZyFld", Maske, Gross, GrossHi);
    WinkelFld =
        NeuesFeld(TS2, "WinkelFld", QStringLiteral("####.##"), QStringLiteral("-360"), QStringLiteral("360"));
    DrehRichtLab = RichtLabel(TS2, "DrehRichtLab");
    g2->addWidget(new QLabel(QStringLiteral("Drehzentrum x"), TS2), 0, 0);
    g2->addWidget(DZxFld, 0, 1);
    g2->addWidget(new QLabel(QStringLiteral("Drehzentrum y"), TS2), 1, 0);
    g2->addWidget(DZyFld, 1, 1);
    g2->addWidget(new QLabel(QStringLiteral("Drehwinkel °"), TS2), 2, 0);
    g2->addWidget(WinkelFld, 2, 1);
    g2->addWidget(DrehRichtLab, 2, 2);
    PageCtrl->addTab(TS2, QStringLiteral("Drehen"));
    main->addWidget(PageCtrl);

    // The signal is clicked, which Qt sends for user actions but not for setChecked, so only the
    // user can trigger the corner calculation.
    connect(EckeAuf0Chk, &QCheckBox::clicked, this, [this] { EckeAuf0ChkClick(); });
    connect(dyFld, &TOvcBaseEntryField::Exited, this, [this] { dyFldExit(); });
    connect(WinkelFld, &TOvcBaseEntryField::Exited, this, [this] { WinkelFldExit(); });
    StdFormCreate(TGroesse::Fest);
}

// Only the rotation fields are filled from FdM; the shift fields stay empty for new input. Any
// remembered page other than 1 opens the shift page, and the focus goes to the first field of the
// page shown.
void TMoveGrfDlg::FormActivate()
{
    EckeAuf0Chk->setVisible(FEckeAuf0);
    Zeige(DZxFld, FdM.x);
    Zeige(DZyFld, FdM.y);
    Zeige(WinkelFld, FdM.z);
    PageCtrl->setCurrentIndex(MoveGrfSeite == 1 ? 1 : 0);
    if (PageCtrl->currentIndex() == 0)
        dxFld->setFocus();
    else
        DZxFld->setFocus();
}

void TMoveGrfDlg::EckeAuf0ChkClick()
{
    const bool an = EckeAuf0Chk->isChecked();
    if (an && GrLst != nullptr) {
        const TRealRect R = GrLst->GetAreaRect(-1);
        TGraphicLst::zeigeAreaRect(R, clRed);
        // The shift is the negated lower left corner: a corner at (120|-30) gives dx = -120 and dy
        // = 30, which brings it to (0|0). The angle has no meaning for a shift and becomes
        // undefined.
        FdM = TVector3(-R.Left, -R.Bottom, cUndef);
        dxFld->SetAsExtended(-R.Left);
        dyFld->SetAsExtended(-R.Bottom);
    }
    else
        FensterNachricht(fcNeuZeichnen);
    // While the box is ticked the calculated shift cannot be edited. After unticking, the fields
    // keep those numbers and are open again.
    dxFld->setEnabled(!an);
    dyFld->setEnabled(!an);
}

void TMoveGrfDlg::dyFldExit()
{
    // Leaving the field without a change keeps the arrow as it is. A positive dy shows up, a
    // negative one down, and 0 or an empty field shows none.
    if (!dyFld->Modified()) return;
    const double dy = Wert(dyFld);
    VerschRichtLab->setText(istBad(dy) || dy == 0 ? QString()
                                                  : (dy > 0 ? QStringLiteral("↑") : QStringLiteral("↓")));
}

void TMoveGrfDlg::WinkelFldExit()
{
    if (!WinkelFld->Modified()) return;
    const double w = Wert(WinkelFld);
    // Positive angles turn counterclockwise: 90 shows ⟲, -90 shows ⟳.
    DrehRichtLab->setText(istBad(w) || w == 0 ? QString()
                                              : (w > 0 ? QStringLiteral("⟲") : QStringLiteral("⟳")));
}

void TMoveGrfDlg::done(int r)
{
    if (r == mrOk) {
        // Returning without calling the base class keeps the dialog open, so invalid input can be
        // corrected.
        if (!EingabenOk()) return;
        if (PageCtrl->currentIndex() == 0) {
            // With the box ticked FdM already holds the exact corner from the click, whereas the
            // fields have only three decimals, so they are not read.
            if (!EckeAuf0Chk->isChecked()) {
                if (notBad(Wert(dxFld))) FdM.x = Wert(dxFld);
                if (notBad(Wert(dyFld))) FdM.y = Wert(dyFld);
            }
        }
        else {
            // An empty field leaves its component of FdM as it was. A rotation needs all three, so
            // if one is still undefined the user either goes back to the dialog or, by declining,
            // turns OK into a cancel.
            if (notBad(Wert(DZxFld))) FdM.x = Wert(DZxFld);
            if (notBad(Wert(DZyFld))) FdM.y = Wert(DZyFld);
            if (notBad(Wert(WinkelFld))) FdM.z = Wert(WinkelFld);
            if (istBad(FdM.x) || istBad(FdM.y) || istBad(FdM.z)) {
                MoveGrfSeite = static_cast<std::uint8_t>(PageCtrl->currentIndex());
                if (YesNoMsg(QStringLiteral("Die Eingaben sind unvollständig. Korrigieren?")) == mrYes)
                    return;
                r = mrCancel;
            }
        }
    }
    MoveGrfSeite = static_cast<std::uint8_t>(PageCtrl->currentIndex());
    TDnDialog::done(r);
}

bool TMoveGrfDlg::FormKeyDown(QKeyEvent* e)
{
    // Ctrl+Enter acts like a click on the apply button. Returning true marks the key as handled,
    // so the base class does not see it.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        TBClick(TBApply);
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool ExecMoveGrfDlg(TVector3& V, bool EckeAuf0, std::uint8_t& Seite)
{
    TMoveGrfDlg dlg(V, EckeAuf0);
    // On cancel neither V nor Seite is touched.
    if (ExecModal(dlg) != mrOk) return false;
    V = dlg.FdM;
    // Undefined parts become 0 so that the comparisons below work with real numbers.
    if (istBad(V.x)) V.x = 0;
    if (istBad(V.y)) V.y = 0;
    Seite = MoveGrfSeite;
    if (Seite == 0) {
        // Ticking the box drew a red rectangle into the view, so a redraw is requested even if the
        // shift turns out to be nothing.
        if (dlg.EckeAuf0Chk->isChecked()) FensterNachricht(fcNeuZeichnen);
        // A move by nothing changes nothing (the angle does not take part).
        return std::fabs(V.x) > 0.001 || std::fabs(V.y) > 0.001;
    }
    if (istBad(V.z)) V.z = 0;
    return !V.istNull();
}
