/*
 * Asks for one number in a small modal dialog and hands it back only on OK. The dialog works on
 * FWert, its own copy of the caller's value, and ExecGetExtDlg copies that back after the modal
 * loop has ended with mrOk. GetExtWert is the same call without a colour.
 */
#include "grGetExtDlg.h"

#include "cmFormPos.h"
#include "ovcEntry.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TgetExtDlg::TgetExtDlg(double Wert, const std::string& Prompt, TColor Farbe, int HelpCtx) : FWert(Wert)
{
    setWindowTitle(QStringLiteral("Editieren..."));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    AddTBHelp("TBHilfe", HelpCtx);

    clrPanel = new QWidget(this);
    clrPanel->setObjectName(QStringLiteral("clrPanel"));
    auto* row = new QHBoxLayout(clrPanel);
    InputLab =
        new QLabel(Prompt.empty() ? QStringLiteral("Eingabe") : QString::fromStdString(Prompt), clrPanel);
    InputLab->setObjectName(QStringLiteral("InputLab"));
    InputFld = new TOvcPictureField(clrPanel);
    InputFld->setObjectName(QStringLiteral("InputFld"));
    InputFld->SetPictureMask(QStringLiteral("####.##"));
    InputFld->SetMaxLength(7);
    row->addWidget(InputLab);
    row->addWidget(InputFld);
    main->addWidget(clrPanel);
    // The test for -1 has to come before the masking, which would turn -1 into 0xFFFFFF, an
    // ordinary colour.
    if (Farbe != -1) {
        // A system colour (top byte set) is taken with its top byte cleared.
        const TColor c = static_cast<TColor>(static_cast<std::uint32_t>(Farbe) & 0x00FFFFFFu);
        // A plain child widget does not paint its Window colour without this.
        clrPanel->setAutoFillBackground(true);
        QPalette p = clrPanel->palette();
        p.setColor(QPalette::Window, ToQColor(c));
        clrPanel->setPalette(p);
        QPalette l = InputLab->palette();
        // The text colour follows the panel colour, otherwise the prompt could vanish on a dark
        // one.
        l.setColor(QPalette::WindowText, ToQColor(KontrastFarbe(c)));
        InputLab->setPalette(l);
    }
    Felder.Zahl(InputFld, FWert).Maske(QStringLiteral("####.##"));
    StdFormCreate(TGroesse::Fest);
    InputFld->setFocus();
}

bool TgetExtDlg::FormKeyDown(QKeyEvent* e)
{
    // Ctrl+Enter closes with OK from here; Enter alone goes on to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        done(mrOk);
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

bool ExecGetExtDlg(double& Wert, const std::string& Prompt, TColor Farbe, int HelpCtx)
{
    TgetExtDlg dlg(Wert, Prompt, Farbe, HelpCtx);
    if (ExecModal(dlg) != mrOk) return false;
    Wert = dlg.FWert;
    return true;
}

bool GetExtWert(double& Wert, const std::string& Prompt, int HelpCtx)
{
    return ExecGetExtDlg(Wert, Prompt, -1, HelpCtx);
}
