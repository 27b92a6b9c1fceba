/*
 * Carries the questions of plain code to the message boxes of dnResDlg and to a confirmation
 * dialog, turning std::string texts into QString on the way; the integer answer goes back to the
 * caller unchanged.
 */
#include "dnQtPrompt.h"

#include "cmConfirm.h"
#include "dnResDlg.h"
#include "plQStr.h"

#include <QApplication>

void TQtPrompt::Info(const std::string& text)
{
    InfoMsg(Q(text));
}

void TQtPrompt::Error(const std::string& text)
{
    ErrorMsg(Q(text));
}

int TQtPrompt::YesNo(const std::string& text)
{
    return YesNoMsg(Q(text));
}

int TQtPrompt::YesNoCancel(const std::string& text)
{
    return AskMsg(Q(text), mbYesNoCancel);
}

int TQtPrompt::Confirm(const std::string& caption, const std::string& text,
                       const std::vector<std::string>& buttons)
{
    const QString t = Q(text);
    // Just the first line break splits: "A\nB\nC" gives "A" and "B\nC"; without one, line2 stays
    // empty.
    const qsizetype nl = t.indexOf(QLatin1Char('\n'));
    const QString line1 = nl < 0 ? t : t.left(nl);
    const QString line2 = nl < 0 ? QString() : t.mid(nl + 1);
    // A caption beyond the end of buttons becomes a null QString.
    auto btn = [&](std::size_t i) { return i < buttons.size() ? Q(buttons[i]) : QString(); };

    TConfirmDlg dlg(QApplication::activeWindow());
    if (!caption.empty()) dlg.setWindowTitle(Q(caption));
    dlg.Setup(line1, line2, btn(0), btn(1), btn(2), false, -1);
    ExecModal(dlg);
    return dlg.Result();
}

int TQtPrompt::Choose(const std::vector<std::string>& lines)
{
    return Auswahl ? Auswahl(lines) : -1;
}
