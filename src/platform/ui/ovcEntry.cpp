/*
 * Entry fields that keep a typed value apart from the text they show. Setters store the value and
 * let Show write the text; typed characters in number fields go through keyPressEvent, other edits
 * through the validator, and both end in UserEdited, which reads the text back into the value.
 * Rules() supplies the format for both directions. Leaving an edited field checks it, and an error
 * brings the focus back from the event loop. The controller runs the same check over a whole form.
 * Qt's modified flag separates the user's edits from texts set by the program.
 */
#include "ovcEntry.h"

#include "cmMathe.h"
#include "plPrompt.h"
#include "plQStr.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The field that was refused leaving and is about to take the focus back. While it is set, the
// control that briefly got the focus is not checked, so that two fields never fight over it.
QPointer<TOvcBaseEntryField> gRefocusPending;

int ClampInt(double v)
{
    // Clamped while still 64 bits wide: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to
    // a negative number.
    const int64_t r = Round(v);
    return static_cast<int>(
        std::clamp<int64_t>(r, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int CharCount(const QString& s)
{
    // Counts code points, so a character stored as a surrogate pair counts once, not twice.
    return static_cast<int>(s.toUcs4().size());
}

// Refuses typing beyond the limit; a longer text (set by the program) may be shortened.
class TLengthValidator : public QValidator {
  public:
    TLengthValidator(QLineEdit* edit, int n) : QValidator(edit), FEdit(edit), FMax(n), FLast(edit->text())
    {
        // FLast holds the text before the edit, because textChanged comes only after validate has
        // let the new text pass.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { FLast = t; });
    }
    State validate(QString& input, int&) const override
    {
        // A text set by the program (setText clears the modified state) always stands.
        if (!FEdit->isModified()) return Acceptable;
        const int n = CharCount(input);
        // With a limit of 5 and a text of 8 characters set by the program, deleting one (7) is
        // accepted although still too long; adding one (9) is refused.
        return n <= FMax || n < CharCount(FLast) ? Acceptable : Invalid;
    }

  private:
    QLineEdit* FEdit;
    int FMax;
    QString FLast;
};

} // namespace

void BringToFront(QWidget* w)
{
    const QWidget* form = w ? w->window() : nullptr;
    // Climbs to the window so that nested pages are switched at every level. In a tab widget the
    // stack is an inner part, so the page is set through the tab widget, which keeps the tab bar
    // in step.
    for (; w && w != form; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

void SetTypingLimit(QLineEdit* edit, int n)
{
    if (!edit) return;
    // Only a validator made here is deleted. It is a child of the edit and would otherwise stay
    // alive until the edit goes. A limit of 0 or less just removes it.
    if (auto* old = dynamic_cast<const TLengthValidator*>(edit->validator())) {
        edit->setValidator(nullptr);
        delete old;
    }
    if (n > 0) edit->setValidator(new TLengthValidator(edit, n));
}

// Checks every edit that does not come through a typed character (deleting, pasting, dropping).
class TOvcBaseEntryField::TValidator : public QValidator {
  public:
    explicit TValidator(TOvcBaseEntryField* field) : QValidator(field), FField(field) {}

    State validate(QString& input, int& pos) const override
    {
        // A text set by the program (setText clears the modified state) stands as it is, so that a
        // later edit by the user is checked against it.
        if (!FField->isModified()) return Acceptable;
        std::string s = S(input);
        // FShown still holds the text before this edit, since textChanged has not been emitted
        // yet. s may come back altered, and the altered form then replaces the input.
        if (!OvcAcceptEdit(FField->Rules(), S(FField->FShown), s)) return Invalid;
        const QString out = Q(s);
        if (out != input) {
            qsizetype lead = 0;
            while (lead < input.size() && (input[lead] == ' ' || input[lead] == '\t'))
                ++lead;
            // Leading blanks are taken off the cursor position: "  12" with the cursor at 4 gives
            // 2. The clamp covers a text that became shorter elsewhere.
            pos = static_cast<int>(std::clamp<qsizetype>(pos - lead, 0, out.size()));
            input = out;
        }
        return Acceptable;
    }

  private:
    TOvcBaseEntryField* FField;
};

// ---------------------------------------------------------------------------------------------
// TOvcBaseEntryField
// ---------------------------------------------------------------------------------------------

TOvcBaseEntryField::TOvcBaseEntryField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TValidator(this));
    // textChanged comes for setText as well and keeps FShown current. textEdited comes only for
    // the user's edits, so a setter does not mark the field as edited.
    connect(this, &QLineEdit::textChanged, this, &TOvcBaseEntryField::OnTextChanged);
    connect(this, &QLineEdit::textEdited, this, [this] { UserEdited(); });
}

void TOvcBaseEntryField::SetDataType(TOvcDataType type)
{
    if (type == FDataType) return;
    // The value is carried over while FDataType still names the old type: a string is read as a
    // number, with 0 when it is none, and a number becomes the text on display.
    if (FDataType == TOvcDataType::String) {
        double v = 0;
        FValue = OvcTextToValue(TOvcNumRules{}, OvcNormalize(TOvcNumRules{}, S(FStr)), v) ? v : 0;
    }
    else if (type == TOvcDataType::String) {
        FStr = text();
    }
    FDataType = type;
    if (type == TOvcDataType::Integer) FValue = ClampInt(FValue);
    FTextOk = true;
    Show();
}

void TOvcBaseEntryField::SetUninitialized(bool on)
{
    if (on == FUninit) return;
    // The stored value is kept, so switching the state off again shows it.
    FUninit = on;
    FTextOk = true;
    Show();
}

double TOvcBaseEntryField::AsExtended() const
{
    // For number types the stored value is returned even while the field is uninitialized and
    // shows nothing.
    if (FDataType != TOvcDataType::String) return FValue;
    const TOvcNumRules rules;
    double v = 0;
    return OvcTextToValue(rules, OvcNormalize(rules, S(FStr)), v) ? v : 0;
}

void TOvcBaseEntryField::SetAsExtended(double x)
{
    SetValueAndState(x, false);
}

void TOvcBaseEntryField::SetValueAndState(double x, bool uninitialized)
{
    // Value and state are both set before the single Show, so receivers of Changed never see a new
    // value with the old state.
    if (FDataType == TOvcDataType::String)
        FStr = Q(OvcValueToText(TOvcNumRules{}, x));
    else
        FValue = FDataType == TOvcDataType::Integer ? ClampInt(x) : x;
    FUninit = uninitialized;
    FTextOk = true;
    Show();
}

int TOvcBaseEntryField::AsInteger() const
{
    return ClampInt(AsExtended());
}

void TOvcBaseEntryField::SetAsInteger(int n)
{
    SetAsExtended(n);
}

void TOvcBaseEntryField::SetAsString(const QString& s)
{
    FTextOk = true;
    if (FDataType == TOvcDataType::String) {
        FStr = s;
        FUninit = s.isEmpty();
        Show();
        return;
    }
    const TOvcNumRules rules = Rules();
    const std::string t = OvcNormalize(rules, S(s));
    double v = 0;
    // An empty text is no error for a number field: it becomes uninitialized with the value 0.
    if (t.empty()) {
        FUninit = true;
        FValue = 0;
    }
    else if (OvcTextToValue(rules, t, v)) {
        FUninit = false;
        FValue = FDataType == TOvcDataType::Integer ? ClampInt(v) : v;
    }
    else {
        // Not a number: shown as given and refused by the validation until corrected.
        FUninit = false;
        FValue = 0;
        FTextOk = false;
        // Show would replace the text by the 0 in FValue, so the text is set directly and Changed
        // is emitted here.
        setText(Q(t));
        emit Changed();
        return;
    }
    Show();
}

void TOvcBaseEntryField::SetDecimalPlaces(int n)
{
    FDecimalPlaces = std::max(0, n);
    RulesChanged();
}

void TOvcBaseEntryField::SetMaxLength(int n)
{
    // Qt's own maximum length would cut a text set by the program; the rules limit typing only.
    FMaxLength = std::max(0, n);
}

int TOvcBaseEntryField::ErrorCode() const
{
    if (FUninit || FDataType == TOvcDataType::String) return 0;
    // Tested before the range, because an unreadable text leaves FValue at 0, which could lie
    // within the range and pass.
    if (!FTextOk) return cOvcErrNumber;
    return OvcCheckRange(FValue, S(FRangeLo), S(FRangeHi));
}

QString TOvcBaseEntryField::ErrorMessage() const
{
    const int code = ErrorCode();
    if (code == 0) return {};
    return Q(OvcErrorMessage(code, S(FRangeLo), S(FRangeHi)));
}

TOvcController* TOvcBaseEntryField::Controller() const
{
    // The nearest ancestor with a controller as its direct child wins, so fields of an embedded
    // form belong to that form's controller and not to the outer one.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* c = w->findChild<TOvcController*>(QString(), Qt::FindDirectChildrenOnly)) return c;
    return nullptr;
}

void TOvcBaseEntryField::RulesChanged()
{
    if (FDataType == TOvcDataType::Integer) FValue = ClampInt(FValue);
    // A refused text stays for the user to correct; Show would overwrite it with the stored 0.
    if (FTextOk) Show();
}

void TOvcBaseEntryField::Show(bool notify)
{
    QString s;
    if (FUninit)
        s = QString();
    else if (FDataType == TOvcDataType::String)
        s = FStr;
    else
        s = Q(OvcValueToText(Rules(), FValue));
    // setText would move the cursor and clear the selection and the modified state, so an equal
    // text is left alone. notify is false where only the form of the text changes, not the value.
    if (s == text()) return;
    setText(s);
    if (notify) emit Changed();
}

void TOvcBaseEntryField::OnTextChanged(const QString& s)
{
    FShown = s;
}

void TOvcBaseEntryField::UserEdited()
{
    FModified = true;
    FEverModified = true;
    FEditedSinceEnter = true;
    const QString s = text();
    FTextOk = true;
    if (FDataType == TOvcDataType::String) {
        FStr = s;
        FUninit = s.isEmpty();
    }
    else if (s.isEmpty()) {
        // An emptied field means "not given", as one never filled.
        FUninit = true;
        FValue = 0;
    }
    else {
        FUninit = false;
        double v = 0;
        // The text is not rewritten here, so an entry that is not yet a number can be completed.
        // Until then the value is 0, and the error counts when the field is left.
        FTextOk = OvcTextToValue(Rules(), S(s), v);
        FValue = FTextOk ? v : 0;
    }
    emit Changed();
}

void TOvcBaseEntryField::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const bool plainKey = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Shortcuts, control keys and string fields take the normal way through QLineEdit and the
    // validator.
    if (FDataType != TOvcDataType::String && !isReadOnly() && plainKey && t.size() == 1 && t[0].isPrint()) {
        const QString cur = text();
        // The selection is what the key replaces: with "23" selected in "1234", start is 1 and len
        // is 2. Without a selection the character goes in at the cursor.
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int len = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
        const TOvcEdit r = OvcApplyKey(Rules(), S(cur), start, len, t[0].unicode());
        if (r.Accepted) {
            // setText does not emit textEdited, so UserEdited is called by hand, after the cursor
            // is in place.
            setText(Q(r.Text));
            setCursorPosition(r.Cursor);
            UserEdited();
        }
        // Refused characters are accepted as events too, so that they are neither inserted by
        // QLineEdit nor passed on to the parent.
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TOvcBaseEntryField::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Back from another window, or after a refused exit: for the form the field never lost the
    // focus.
    if (FInside) return;
    // Must be set before Show, because the picture field's Rules() drops grouping only while the
    // field is inside.
    FInside = true;
    FEditedSinceEnter = false;
    // Typing sees the digits without the grouping characters.
    if (FTextOk) {
        const QString vorher = text();
        Show(false);
        // Entering by Tab selected the whole text in the base class, and a changed text lost that
        // selection, so it is made again.
        if (text() != vorher && (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason))
            selectAll();
    }
    emit Entered();
}

void TOvcBaseEntryField::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Another window or a popup menu takes the focus only for a while.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    // A bad value set by the program does not hold the user in an untouched field; FMustFix is the
    // exception, set after an error was found elsewhere.
    if ((FEditedSinceEnter || FMustFix) && !isReadOnly() && !gRefocusPending) {
        const int code = ErrorCode();
        if (code != 0) {
            RefuseExit(code);
            return;
        }
    }
    // Cleared before Show, so that the rules allow grouping again.
    FInside = false;
    FEditedSinceEnter = false;
    FMustFix = false;
    // The entry in the field's own form ("0,5" in "##.##" shows as 0,50, grouped digits get their
    // grouping characters); the value stays.
    if (FTextOk) Show(false);
    emit Exited();
}

void TOvcBaseEntryField::RefuseExit(int code)
{
    gRefocusPending = this;
    // The focus change is still under way here, so taking it back waits for the event loop. With
    // this as context the call is dropped when the field is destroyed first.
    QTimer::singleShot(0, this, [this, code] {
        if (isVisible() && isEnabled() && window()->isVisible()) {
            setFocus(Qt::OtherFocusReason);
            selectAll();
        }
        // Kept through setFocus, which sends a focusOutEvent to the control that held the focus
        // meanwhile and must not start a second check. Cleared before Report, which may show a
        // message.
        gRefocusPending = nullptr;
        if (!hasFocus()) {
            // Hidden meanwhile (its page or its form): the check of the form finds it again.
            FInside = false;
            // The next entry clears FEditedSinceEnter, so this flag makes the next exit check the
            // field even without an edit.
            FMustFix = true;
            return;
        }
        Report(code);
    });
}

void TOvcBaseEntryField::Report(int code)
{
    if (TOvcController* c = Controller())
        c->DoOnError(this, code);
    else
        Prompt().Error(OvcErrorMessage(code, S(FRangeLo), S(FRangeHi)));
}

// ---------------------------------------------------------------------------------------------
// TOvcPictureField
// ---------------------------------------------------------------------------------------------

TOvcPictureField::TOvcPictureField(QWidget* parent) : TOvcBaseEntryField(parent)
{
    SetMaxLength(static_cast<int>(FMask.size()));
    // Called in each derived constructor because Rules() of the derived class cannot be reached
    // while the base constructor runs.
    Show();
}

void TOvcPictureField::SetPictureMask(const QString& mask)
{
    FMask = mask;
    SetMaxLength(static_cast<int>(mask.size()));
    RulesChanged();
}

int TOvcPictureField::DecimalPlaces() const
{
    return OvcParseMask(S(FMask)).Decimals;
}

void TOvcPictureField::SetDecimalPlaces(int n)
{
    const TOvcMask m = OvcParseMask(S(FMask));
    // A mask that cannot be parsed is left unchanged.
    if (!m.Valid) return;
    // The places in front of the separator stay as they are ("###,###", "999").
    QString mask = FMask.section('.', 0, 0);
    // "###.##" with n = 1 becomes "###.#", and with n = 0 "###". SetPictureMask then adapts the
    // typing limit to the new length.
    if (n > 0) mask += '.' + QString(n, '#');
    SetPictureMask(mask);
}

TOvcNumRules TOvcPictureField::Rules() const
{
    TOvcNumRules r = OvcPictureRules(DataType(), S(FMask), MaxLength(), OvcAllowsNegative(S(RangeLo())));
    if (Inside()) r.Grouping = false;
    return r;
}

// ---------------------------------------------------------------------------------------------
// TOvcSimpleField
// ---------------------------------------------------------------------------------------------

TOvcSimpleField::TOvcSimpleField(QWidget* parent) : TOvcBaseEntryField(parent)
{
    Show();
}

void TOvcSimpleField::SetPictureChar(QChar c)
{
    FPicture = c;
    RulesChanged();
}

TOvcNumRules TOvcSimpleField::Rules() const
{
    // The rules are built anew on each call, so a changed range or picture takes effect at the
    // next use. Whether a minus sign is allowed follows from the lower range limit.
    return OvcSimpleRules(DataType(), FPicture.toLatin1(), DecimalPlaces(), MaxLength(),
                          OvcAllowsNegative(S(RangeLo())));
}

// ---------------------------------------------------------------------------------------------
// TOvcController
// ---------------------------------------------------------------------------------------------

TOvcController::TOvcController(QWidget* form) : QObject(form), FForm(form) {}

QList<TOvcBaseEntryField*> TOvcController::EntryFields() const
{
    QList<TOvcBaseEntryField*> list;
    if (!FForm) return list;
    // The search also reaches fields inside embedded forms; the comparison leaves out those with a
    // nearer controller.
    for (TOvcBaseEntryField* f : FForm->findChildren<TOvcBaseEntryField*>())
        if (f->Controller() == this) list.append(f);
    return list;
}

void TOvcController::MarkAsUninitialized(bool on)
{
    for (TOvcBaseEntryField* f : EntryFields())
        f->SetUninitialized(on);
}

TOvcBaseEntryField* TOvcController::ValidateEntryFields()
{
    for (TOvcBaseEntryField* f : EntryFields()) {
        // isHidden is true only for a field hidden itself. One on a tab page that is not in front
        // is still checked, and BringToFront then shows its page.
        if (!f->isEnabled() || f->isReadOnly() || f->isHidden()) continue;
        const int code = f->ErrorCode();
        if (code == 0) continue;
        BringToFront(f);
        // The page is in front by now, since a widget that is not visible cannot take the focus.
        // The flag keeps the user from leaving the field unchanged. Only the first error is
        // reported; the caller gets its field, or null when none was found.
        f->FMustFix = true;
        f->setFocus(Qt::OtherFocusReason);
        f->selectAll();
        DoOnError(f, code);
        return f;
    }
    return nullptr;
}

void TOvcController::DoOnError(TOvcBaseEntryField* field, int code)
{
    // A handler replaces the built-in message, so it has to inform the user itself.
    if (OnError)
        OnError(field, code, Q(OvcErrorText(code)));
    else if (field)
        Prompt().Error(S(field->ErrorMessage()));
}
