/*
 * Runs a modal text editor whose kind, remarks or notes, sets the title, the help context and the
 * visibility of the standard-text button. The lines travel from the caller's list into FTxt,
 * through the binding table Felder into the memo and back into FTxt. The toolbar and the keys both
 * end in TBClick, which passes what it does not handle to the base dialog. TextEditieren compares
 * FTxt with the caller's list after closing and writes it back only on a real difference.
 */
#include "dnTxtDlg.h"

#include "dnTypes.h"
#include "lexBasis.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

TTxtDlg::TTxtDlg(TTxtArt Art, const std::vector<std::string>& Txt, QWidget* parent)
    : TDnDialog(parent), FTxtArt(Art), FTxt(Txt)
{
    setObjectName(QStringLiteral("TxtDlg"));
    setWindowTitle(Art == txtVBem ? QStringLiteral("Vorbemerkungen") : QStringLiteral("Notizblock"));
    resize(640, 420);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBStndTxt = AddTBButton("TBStndTxt", 11, QStringLiteral("Standardtext setzen"));
    TBDelText = AddTBButton("TBDelText", 18, QStringLiteral("Text löschen"));
    // HelpCtx() reads FTxtArt, which the initialiser list has already set before this body runs.
    TBHilfe = AddTBHelp("TBHilfe", HelpCtx());
    TBStndTxt->setVisible(Art == txtVBem);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setTabChangesFocus(false); // the tab key inserts a tab
    main->addWidget(Memo, 1);
    Felder.Zeilen(Memo, FTxt);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    main->addWidget(StatusBar);

    // FormCreate
    StdFormCreate();
    SetMemoFontSize(Cfg.Opt.MemoFntSize);
}

bool TTxtDlg::TextGeaendert(const std::vector<std::string>& Lst, const std::vector<std::string>& Ref)
{
    return Lst != Ref;
}

void TTxtDlg::ZeigeText()
{
    Felder.Laden(Memo);
}

void TTxtDlg::HoleText()
{
    Felder.Speichern();
}

int TTxtDlg::MemoFontSize() const
{
    return Memo->font().pointSize();
}

void TTxtDlg::SetMemoFontSize(int size)
{
    // A font has at least one point; a size of 0 or less from a damaged settings file keeps the
    // memo's present size.
    if (size < 1) return;
    // The guard above also stops Ctrl+minus at one point: size 1 asks for 0, and the font stays as
    // it is.
    QFont f = Memo->font();
    f.setPointSize(size);
    Memo->setFont(f);
}

void TTxtDlg::TBClick(QAction* Sender)
{
    if (Sender == TBExit) {
        // The undo history tells of edits made in the memo. FChanged adds the replacement and the
        // deletion, which change FTxt and reload the memo. Only when neither applies does the
        // dialog close without a question.
        if (Memo->document()->isUndoAvailable() || FChanged) {
            switch (AskMsg(QStringLiteral("Änderungen speichern?"), mbYesNoCancel)) {
            case mrYes:
                TBClick(TBApply);
                break;
            case mrNo:
                done(mrCancel);
                break;
            default:
                break; // Cancel: the dialog stays open
            }
        }
        else {
            done(mrCancel);
        }
    }
    else if (Sender == TBStndTxt) {
        if (Memo->toPlainText().isEmpty() ||
            AskMsg(QStringLiteral("Text durch Standard-Text ersetzen?"), mbYes | mbCancel) == mrYes) {
            LeseStdVorbemerkung(FTxt);
            FChanged = true;
            ZeigeText();
        }
        Memo->setFocus();
    }
    else if (Sender == TBDelText) {
        if (!Memo->toPlainText().isEmpty() && YesNoMsg(QStringLiteral("Alles löschen?")) == mrYes) {
            // The memo is loaded from FTxt, so the list has to be emptied before ZeigeText.
            FTxt.clear();
            ZeigeText();
            FChanged = true;
        }
        Memo->setFocus();
    }
    else {
        TDnDialog::TBClick(Sender); // TBApply, TBHilfe
    }
}

void TTxtDlg::FormActivate()
{
    if (FTxtArt == txtNotiz) {
        QTextCursor c(Memo->document()->firstBlock());
        c.movePosition(QTextCursor::EndOfBlock);
        Memo->setTextCursor(c);
        Memo->ensureCursorVisible();
    }
    Memo->setFocus();
}

bool TTxtDlg::FormKeyDown(QKeyEvent* e)
{
    if (!(e->modifiers() & Qt::ControlModifier)) return TDnDialog::FormKeyDown(e);
    switch (e->key()) {
    case Qt::Key_S:
        TBClick(TBApply);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // the plus key of keyboards that put "+" on the "=" key
        SetMemoFontSize(MemoFontSize() + 1);
        return true;
    case Qt::Key_Minus:
        SetMemoFontSize(MemoFontSize() - 1);
        return true;
    default:
        // Other Ctrl combinations are reported as not handled and do not reach the base's key
        // handling.
        return false;
    }
}

namespace {

bool TextEditieren(TTxtArt Art, std::vector<std::string>& List)
{
    TTxtDlg dlg(Art, List);
    // Closing with OK but without a difference counts as no change: List stays untouched and the
    // caller gets false. The dialog object outlives ExecModal, so FTxt and the font size can still
    // be read here.
    const bool ok = ExecModal(dlg) == mrOk && TTxtDlg::TextGeaendert(dlg.FTxt, List);
    if (ok) List = dlg.FTxt;
    Cfg.Opt.MemoFntSize = dlg.MemoFontSize();
    return ok;
}

} // namespace

bool VBemEditieren(std::vector<std::string>& List)
{
    return TextEditieren(txtVBem, List);
}

bool EditNotizen(std::vector<std::string>& List)
{
    return TextEditieren(txtNotiz, List);
}
