/*
 * Shows results of hgTools in Qt widgets: a function here fetches a caption, mask, default or
 * colour and hands it to the label, field or box it was given. The caption functions may return no
 * text, and then the label keeps what it shows. Nothing is stored here, so a changed GwT, NN or
 * value shows up after another call.
 */
#include "hgToolsQt.h"

#include "dnEdit.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>

namespace {

void SetzeText(QLabel* l, TSchichtLabel was, int GwT, bool NN)
{
    if (!l) return;
    if (const auto t = SchichtLabelText(was, GwT, NN)) l->setText(Q(*t));
}

void SetzeTextFarbe(QWidget* w, TColor c)
{
    if (!w) return;
    // Entry fields draw with Text and labels with WindowText, so setting both lets one function
    // colour either kind.
    QPalette p = w->palette();
    p.setColor(QPalette::Text, ToQColor(c));
    p.setColor(QPalette::WindowText, ToQColor(c));
    w->setPalette(p);
}

} // namespace

void SetSchichtLabels(QLabel* TSpLab, QLabel* TStLab, QLabel* kumLab, QLabel* kukLab, QLabel* kdmLab,
                      QLabel* kdkLab, int GwT, bool NN)
{
    SetzeText(TSpLab, TSchichtLabel::TSp, GwT, NN);
    SetzeText(TStLab, TSchichtLabel::TSt, GwT, NN);
    SetzeText(kumLab, TSchichtLabel::kum, GwT, NN);
    SetzeText(kukLab, TSchichtLabel::kuk, GwT, NN);
    SetzeText(kdmLab, TSchichtLabel::kdm, GwT, NN);
    SetzeText(kdkLab, TSchichtLabel::kdk, GwT, NN);
}

void SetPMaxLabel(double k, QLabel* Label)
{
    if (!Label) return;
    if (const auto t = PMaxText(k)) Label->setText(Q(*t));
}

void SetPMask(TOvcPictureField* Field, int GwT)
{
    if (Field) Field->SetPictureMask(Q(PMask(GwT)));
}

double SetStdP(TOvcPictureField* Field, int GwT)
{
    SetPMask(Field, GwT);
    const double p = StdP(GwT);
    SetPFValue(Field, p);
    return p;
}

void FillNNArtItems(QComboBox* Box)
{
    if (!Box) return;
    Box->clear();
    for (int a = 0; a <= 4; ++a)
        Box->addItem(Q(NNArtStr(a, true)));
}

void ShowWertFarbig(double x, TOvcBaseEntryField* WertFld, QWidget* Fld2, bool Setzen)
{
    const TColor c = WertFarbe(x);
    SetzeTextFarbe(Fld2, c);
    // isVisible() is also false while the window has not been shown yet; the field then keeps its
    // colour, though with Setzen it still receives x.
    if (WertFld && WertFld->isVisible()) SetzeTextFarbe(WertFld, c);
    if (Setzen && WertFld) WertFld->SetValueAndState(x, istBad(x));
}
