// ovcEntry: the entry fields of the input dialogs and their controller.
//
// A picture field (TOvcPictureField) takes a mask of "#" places and one "." for the decimal
// separator; a simple field (TOvcSimpleField) takes the picture character "#" (plain numbers) or
// "E" (numbers with an exponent). Both hold a float, an integer or a text, have range limits given
// as texts, can be read-only and know an uninitialised state: while it is set the field shows
// nothing, which the dialogs use for a quantity that has no value; the user's first edit clears
// it, and a field the user empties becomes uninitialised again. The rules of typing and of the
// range check live in ovcMask; these classes only tie them to QLineEdit.
//
// A field that the user leaves with an entry outside its range (or with an incomplete number)
// keeps the focus, and the form's controller reports the error (its OnError handler, or else the
// program's prompt with a German message). Every form has one TOvcController; it finds its
// fields as the entry fields among the form's descendants.
#pragma once

#include "ovcMask.h"

#include <QLineEdit>
#include <QString>

#include <functional>

class TOvcController;

// Brings the tab pages and stacked pages that hold w to the front.
void BringToFront(QWidget* w);

// Limits what the user may type into a line edit to n characters (0: no limit). Unlike Qt's own
// maximum length it never cuts a text the program sets; such a text may only be shortened.
void SetTypingLimit(QLineEdit* edit, int n);

class TOvcBaseEntryField : public QLineEdit {
    Q_OBJECT
  public:
    explicit TOvcBaseEntryField(QWidget* parent = nullptr);

    TOvcDataType DataType() const { return FDataType; }
    void SetDataType(TOvcDataType type);

    // Range limits as texts ("2.0000", "-1.7E+308"); an empty text is no limit.
    QString RangeLo() const { return FRangeLo; }
    QString RangeHi() const { return FRangeHi; }
    void SetRangeLo(const QString& lo) { FRangeLo = lo; }
    void SetRangeHi(const QString& hi) { FRangeHi = hi; }

    // The read-only option.
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    // Whether Tab stops at the field; a field out of the tab order still takes a click.
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

    // While set, the field shows nothing; its value stays and shows again when it is cleared.
    bool Uninitialized() const { return FUninit; }
    void SetUninitialized(bool on);

    // The user changed the field since Modified was last cleared (the dialogs read and clear it);
    // EverModified stays set once the user changed it.
    bool Modified() const { return FModified; }
    void SetModified(bool on) { FModified = on; }
    bool EverModified() const { return FEverModified; }

    // The value. Setting it shows it and clears the uninitialised state (an empty text sets it).
    double AsExtended() const;
    void SetAsExtended(double x);
    // Puts the value in and sets the uninitialised state in one step, so that Changed is sent at
    // most once and only for the final state (never for the value behind a field about to be
    // emptied).
    void SetValueAndState(double x, bool uninitialized);
    int AsInteger() const;
    void SetAsInteger(int n);
    QString AsString() const { return text(); }
    void SetAsString(const QString& s);

    // Decimals shown (picture fields: the mask's decimals) and the most characters the user may
    // type (0: no limit). The limit is for typing only: a longer value or text set by the program
    // is shown in full and may be shortened by the user.
    virtual int DecimalPlaces() const { return FDecimalPlaces; }
    virtual void SetDecimalPlaces(int n);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int n);

    // 0 when the field's entry is acceptable, else cOvcErrRange or cOvcErrNumber. An
    // uninitialised field and a text field are always acceptable.
    int ErrorCode() const;
    // The German message of ErrorCode() with the range limits.
    QString ErrorMessage() const;

    // The controller of the form the field is on, or nullptr.
    TOvcController* Controller() const;

    // The typing rules in force (mask or picture, decimals, length, range sign; digits grouped by
    // thousands only while the field is not being edited).
    virtual TOvcNumRules Rules() const = 0;

  signals:
    // The field got the focus from another control of its form.
    void Entered();
    // The field was left with an acceptable entry (not sent when it keeps the focus).
    void Exited();
    // The shown value changed, by the user (Modified is then set) or by the program.
    void Changed();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Shows the value again after the rules changed.
    void RulesChanged();
    // The field is the form's current control (the user may be typing).
    bool Inside() const { return FInside; }
    // Shows the value (or nothing while uninitialised); Changed is sent when notify is set and the
    // text changed.
    void Show(bool notify = true);

  private:
    friend class TOvcController;
    class TValidator;

    void UserEdited();
    void Report(int code);
    void RefuseExit(int code);
    void OnTextChanged(const QString& s);

    TOvcDataType FDataType = TOvcDataType::Extended;
    QString FRangeLo, FRangeHi;
    double FValue = 0;   // numeric value (an integer field holds a whole number)
    QString FStr;        // value of a text field
    bool FTextOk = true; // the user's text is a complete number
    bool FUninit = false;
    bool FModified = false;
    bool FEverModified = false;
    bool FEditedSinceEnter = false;
    bool FInside = false;  // the field is the form's current control (Entered sent)
    bool FMustFix = false; // flagged by the validation of the form: checked when left
    int FDecimalPlaces = 0;
    int FMaxLength = 0;
    QString FShown; // the text as it was before the edit that is being checked
};

// A field with a picture mask such as "####.##".
class TOvcPictureField : public TOvcBaseEntryField {
    Q_OBJECT
  public:
    explicit TOvcPictureField(QWidget* parent = nullptr);

    QString PictureMask() const { return FMask; }
    // Sets the mask; MaxLength becomes its length.
    void SetPictureMask(const QString& mask);

    int DecimalPlaces() const override;
    // Replaces the decimal places of the mask.
    void SetDecimalPlaces(int n) override;

    TOvcNumRules Rules() const override;

  private:
    QString FMask = "####.##";
};

// A field without a mask; the picture character "#" takes plain numbers, "E" numbers with an
// exponent (1,5E-4).
class TOvcSimpleField : public TOvcBaseEntryField {
    Q_OBJECT
  public:
    explicit TOvcSimpleField(QWidget* parent = nullptr);

    QChar PictureChar() const { return FPicture; }
    void SetPictureChar(QChar c);

    TOvcNumRules Rules() const override;

  private:
    QChar FPicture = '#';
};

// The entry-field controller of one form.
class TOvcController : public QObject {
    Q_OBJECT
  public:
    // Handler of a field's error: the field, the error code (cOvcErrRange, cOvcErrNumber) and the
    // short German text of the error. Without a handler the prompt shows the full message.
    using TErrorHandler = std::function<void(TOvcBaseEntryField* field, int code, const QString& text)>;

    explicit TOvcController(QWidget* form);

    QWidget* Form() const { return FForm; }
    // The entry fields of the form that belong to this controller, in creation order.
    QList<TOvcBaseEntryField*> EntryFields() const;

    // Sets or clears the uninitialised state of every entry field of the form.
    void MarkAsUninitialized(bool on);
    // Checks every editable field (enabled, not read-only, not hidden itself) against mask and
    // range. The first invalid one gets the focus (its page is brought to the front) and its
    // error is reported; it is returned. nullptr when all are valid.
    TOvcBaseEntryField* ValidateEntryFields();

    TErrorHandler OnError;

    // Reports an error of a field: OnError when set, else the prompt's error message.
    void DoOnError(TOvcBaseEntryField* field, int code);

  private:
    QWidget* FForm;
};
