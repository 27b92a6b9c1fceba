/*
 * Builds the inspector form and carries data between its widgets and the plain state object Kern.
 * Input goes to a Kern method first, and Anzeigen then rewrites the widgets from Kern; typing is
 * the exception, as it refreshes at most the other rows so that the caret stays put. FAnzeige is
 * raised during such writes so that signals caused by the program are not taken for input. Closing
 * hangs on Kern.ModalResult: a handler lets Kern set it, and Beenden then closes the form or shows
 * the new state. One shared instance is made on demand, and InspectObj prepares Kern before each
 * modal run.
 */
#include "grObjInsp.h"

#include "cmClrBtn.h"
#include "dnEdit.h"
#include "dnResIcons.h"
#include "grErgebnisInsp.h"
#include "ovcEntry.h"
#include "plDialogs.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

TObjInsp* ObjInsp = nullptr;

namespace {

// Columns of the row grid.
constexpr int cSpLabel = 0, cSpFeld = 1, cSpEinheit = 2, cSpExtra = 3;

// The colour as #rrggbb, the form a style sheet accepts.
QString Hex(TColor c)
{
    return ToQColor(c).name();
}

} // namespace

// Tool bar, name line and twelve grid rows are built once for whatever object comes later. Widgets
// without a fixed row, such as the text field, the check boxes and the colour button, are only
// created here; they get their grid cell in Anzeigen.
TObjInsp::TObjInsp(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("ObjInsp"));
    setWindowTitle(QStringLiteral("Objektdaten"));
    auto* haupt = new QVBoxLayout(this);
    NeueTB(haupt);
    TBSave = AddTBButton("TBSave", 8, QStringLiteral("Speichern ohne zu schließen"));
    TB->addSeparator();
    TBFirst = AddTBButton("TBFirst", 35, QStringLiteral("Zum ersten Objekt"));
    TBPrior = AddTBButton("TBPrior", 36, QStringLiteral("Vor"));
    TBNext = AddTBButton("TBNext", 37, QStringLiteral("Weiter"));
    TBLast = AddTBButton("TBLast", 38, QStringLiteral("Zum letzten Objekt"));
    TB->addSeparator();
    ObjCB = new QComboBox(this);
    ObjCB->setObjectName(QStringLiteral("ObjCB"));
    ObjCB->setMinimumContentsLength(12);
    TB->addWidget(ObjCB);
    TBHilfe = AddTBHelp("TBHilfe", cObjInspHilfe);

    NameLab = new QLabel(this);
    NameLab->setObjectName(QStringLiteral("NameLab"));
    QFont f = NameLab->font();
    f.setBold(true);
    NameLab->setFont(f);
    haupt->addWidget(NameLab);

    FGitter = new QGridLayout;
    haupt->addLayout(FGitter);
    // The stretch takes the spare height, so the rows stay together at the top when fewer than
    // twelve show.
    haupt->addStretch(1);
    // Rows count from 1, as in the object names. Element 0 of the three arrays stays null, so
    // loops over them must not start at 0.
    for (int i = 1; i <= 12; ++i) {
        Labels[i] = new QLabel(this);
        Labels[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        EditFlds[i] = new TOvcPictureField(this);
        EditFlds[i]->setObjectName(QStringLiteral("Edit%1").arg(i));
        // The error handler further down reads this number back to find the row of a failed field.
        EditFlds[i]->setProperty("Tag", i);
        Label_re[i] = new QLabel(QStringLiteral("NN"), this);
        Label_re[i]->setObjectName(QStringLiteral("Label%1_re").arg(i));
        // A QLabel has no clicked signal, so a press on the unit is caught in eventFilter.
        Label_re[i]->installEventFilter(this);
        FGitter->addWidget(Labels[i], i, cSpLabel);
        FGitter->addWidget(EditFlds[i], i, cSpFeld);
        FGitter->addWidget(Label_re[i], i, cSpEinheit);
        TOvcPictureField* e = EditFlds[i];
        // i is captured by value, so each field keeps its own row number after the loop has moved
        // on.
        connect(e, &TOvcBaseEntryField::Changed, this, [this, i] { FeldGeaendert(i); });
        // Row 7 alone also tells Kern when it is left. A full refresh is possible then, because
        // typing in the row has ended.
        if (i == 7)
            connect(e, &TOvcBaseEntryField::Exited, this, [this] {
                Kern.Edit7Exit();
                Anzeigen();
            });
        // Lets eventFilter see the release of the Delete key in the fields.
        e->installEventFilter(this);
    }
    BeschrFld = new QLineEdit(this);
    BeschrFld->setObjectName(QStringLiteral("BeschrFld"));
    // textEdited, unlike textChanged, is not emitted by setText. Filling the field in Anzeigen
    // therefore does not come back as input, and no test of FAnzeige is needed.
    connect(BeschrFld, &QLineEdit::textEdited, this, [this](const QString& s) { Kern.BeschrEingabe(S(s)); });

    RelChkBox = new QCheckBox(QStringLiteral("relativ"), this);
    RelChkBox->setObjectName(QStringLiteral("RelChkBox"));
    // clicked, unlike toggled, stays silent on setChecked, so Anzeigen can set the box without
    // calling Kern again. The same holds for the two boxes below.
    connect(RelChkBox, &QCheckBox::clicked, this, [this](bool on) {
        Kern.RelChkBoxClick(on);
        Anzeigen();
    });
    ZeigenChkBox = new QCheckBox(QStringLiteral("Zeigen"), this);
    ZeigenChkBox->setObjectName(QStringLiteral("ZeigenChkBox"));
    connect(ZeigenChkBox, &QCheckBox::clicked, this, [this](bool on) {
        Kern.ZeigenChkBoxClick(on);
        Anzeigen();
    });
    StndChkBox = new QCheckBox(QStringLiteral("Standardschrift verwenden"), this);
    StndChkBox->setObjectName(QStringLiteral("StndChkBox"));
    connect(StndChkBox, &QCheckBox::clicked, this, [this](bool on) {
        Kern.StndChkBoxClick(on);
        Anzeigen();
    });
    auto knopf = [this](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoRaise(true);
        return b;
    };
    TBExtra = knopf("TBExtra");
    connect(TBExtra, &QToolButton::clicked, this, [this] { TBExtraClick(); });
    TBSetEditFld = knopf("TBSetEditFld");
    connect(TBSetEditFld, &QToolButton::clicked, this, [this] {
        Kern.TBSetEditFldClick();
        Anzeigen();
    });
    TBClrReset = knopf("TBClrReset");
    TBClrReset->setText(QStringLiteral("↺"));
    TBClrReset->setToolTip(QStringLiteral("Zurücksetzen"));
    connect(TBClrReset, &QToolButton::clicked, this, [this] {
        Kern.TBClrResetClick();
        Anzeigen();
    });
    TBFarbe = new TColorButton(this);
    TBFarbe->setObjectName(QStringLiteral("TBFarbe"));
    TBFarbe->setToolTip(QStringLiteral("Farbe wählen"));
    TBFarbe->setFixedWidth(40);
    // The dialog starts from the colour on the button. When it is cancelled, Kern is not called
    // and nothing is redrawn.
    connect(TBFarbe, &QPushButton::clicked, this, [this] {
        TColor c = TBFarbe->BackColor();
        if (!DialogRunner().ColorDialog(c)) return;
        Kern.FarbeGewaehlt(c);
        Anzeigen();
    });
    // activated reports a choice by the user, not the clear and setCurrentIndex calls in Anzeigen;
    // the test of FAnzeige guards the rebuilding of the list once more.
    connect(ObjCB, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        if (FAnzeige) return;
        Kern.ObjCBCloseUp(i);
        Anzeigen();
    });

    // Validation of OK through the form's entry-field controller; its range message.
    Kern.Validiere = [this] { return Controller->ValidateEntryFields() == nullptr; };
    // A range error in one of the twelve rows gets the text Kern holds for that row. Other errors,
    // and fields without a Tag (read as 0), show the controller's own text.
    Controller->OnError = [this](TOvcBaseEntryField* fld, int code, const QString& text) {
        const int i = fld->property("Tag").toInt();
        if (code == cOvcErrRange && i >= 1 && i <= 12)
            ErrorMsg(Q(Kern.EditErrorText(i)));
        else
            ErrorMsg(text);
    };
    VerbindeErgebnisAnsichten(*this);
    StdFormCreate(TGroesse::Fest, TPlatz::Selbst);
}

// The parent window deletes this form as its child. Clearing the global pointer makes ObjInspekt
// build a new form next time instead of returning a freed one; the comparison leaves the pointer
// alone when it refers to another instance.
TObjInsp::~TObjInsp()
{
    if (ObjInsp == this) ObjInsp = nullptr;
}

// Passes a row to Kern on each edit, not just on leaving the field. An empty or uninitialized
// field goes in as cUndef, so it stays distinct from an entered 0. Values and labels that Kern
// derives from the entry are then written back.
void TObjInsp::FeldGeaendert(int i)
{
    // Writes by the program, in Anzeigen or in the loop below, end here; otherwise they would be
    // fed to Kern as new input.
    if (FAnzeige) return;
    TOvcPictureField* e = EditFlds[i];
    if (!e->Modified()) return;
    // Resetting the mark makes each edit count once: a further signal without a new edit stops at
    // the test above.
    e->SetModified(false);
    Kern.Eingabe(i, e->Uninitialized() || e->text().isEmpty() ? cUndef : e->AsExtended());
    // Only the derived rows: the row being typed in keeps its text and caret.
    FAnzeige = true;
    for (int k = 1; k <= 12; ++k)
        if (k != i) SetPFValue(EditFlds[k], Kern.Zeile[k].Wert);
    // A label can change with the value, so all twelve are set, that of the row being typed in
    // included.
    for (int k = 1; k <= 12; ++k)
        Labels[k]->setText(Q(Kern.Zeile[k].Label));
    FAnzeige = false;
}

// Sets every property anew, visibility and enabling included, because the same widgets serve
// different objects one after another. Widgets that move between rows are first taken out of the
// grid and then put into their present row.
void TObjInsp::Anzeigen()
{
    FAnzeige = true;
    const TObjInspKern& K = Kern;
    NameLab->setText(Q(K.NameLab));
    for (int i = 1; i <= 12; ++i) {
        const TInspZeile& z = K.Zeile[i];
        QLabel* l = Labels[i];
        l->setText(Q(z.Label));
        QString stil;
        if (z.LabelFarbe) stil += QStringLiteral("color: %1;").arg(Hex(*z.LabelFarbe));
        if (z.LabelFett) stil += QStringLiteral("font-weight: bold;");
        l->setStyleSheet(stil);
        // Label and field follow different rules: the label shows up to FMaxIndex, the field by
        // Sichtbar. A row can therefore have a label and no field.
        l->setVisible(i <= K.FMaxIndex);
        TOvcPictureField* e = EditFlds[i];
        e->SetPictureMask(Q(z.Maske));
        // No lower bound together with an upper bound of at least cInspMax means no limit, and the
        // range is set as text near the limits of a double. If just the lower bound is missing,
        // with Hi = 10 for example, the field takes -1.7e308 to 10.
        if (istBad(z.Lo) && z.Hi >= cInspMax) {
            e->SetRangeLo(QStringLiteral("-1.7E+308"));
            e->SetRangeHi(QStringLiteral("1.7E+308"));
        }
        else
            SetFieldRange(e, istBad(z.Lo) ? -1.7e308 : z.Lo, z.Hi);
        SetPFValue(e, z.Wert);
        // Clears a mark that setting the value may have left, so FeldGeaendert does not mistake it
        // for an edit.
        e->SetModified(false);
        e->setEnabled(z.Editierbar);
        SetFieldReadOnly(e, !z.Editierbar);
        e->setVisible(z.Sichtbar);
        Label_re[i]->setText(Q(z.Einheit));
        Label_re[i]->setVisible(z.Sichtbar && !z.Einheit.empty());
        Label_re[i]->setCursor(z.EinheitUmschalten ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // The text field in its row; enlarged it spans the unit column as well.
    FGitter->removeWidget(BeschrFld);
    BeschrFld->setVisible(K.BeschrSichtbar);
    if (K.BeschrSichtbar && K.idxBeschrFld > 0) {
        FGitter->addWidget(BeschrFld, K.idxBeschrFld, cSpFeld, 1, K.BeschrBreit ? 2 : 1);
        // setText moves the caret to the end. Writing the text only when it differs keeps the
        // user's position through a refresh.
        if (BeschrFld->text() != Q(K.BeschrText)) BeschrFld->setText(Q(K.BeschrText));
        BeschrFld->setReadOnly(!K.EditObj);
        // While the standard-font box is shown, the field previews its text in BeschrFont and that
        // font's colour. Otherwise the form's font and palette are put back, since the widget may
        // still carry those of the object shown before.
        if (K.StndSichtbar) {
            QFont f = ToQFont(K.BeschrFont);
            BeschrFld->setFont(f);
            QPalette p = BeschrFld->palette();
            p.setColor(QPalette::Text, ToQColor(K.BeschrFont.Color));
            BeschrFld->setPalette(p);
        }
        else {
            BeschrFld->setFont(font());
            BeschrFld->setPalette(palette());
        }
    }
    // Puts a widget into the extra column of the given row. A row of 0 or less means it has no
    // place, and it is hidden even when sichtbar is true.
    auto setze = [this](QWidget* w, bool sichtbar, int zeile) {
        FGitter->removeWidget(w);
        w->setVisible(sichtbar && zeile > 0);
        if (sichtbar && zeile > 0) FGitter->addWidget(w, zeile, cSpExtra);
    };
    setze(RelChkBox, K.RelSichtbar, K.RelZeile);
    RelChkBox->setChecked(K.isRelativ);
    setze(ZeigenChkBox, K.ZeigenSichtbar, K.ZeigenZeile);
    ZeigenChkBox->setChecked(K.ZeigenChecked);
    ZeigenChkBox->setToolTip(Q(K.ZeigenHint));
    FGitter->removeWidget(StndChkBox);
    StndChkBox->setVisible(K.StndSichtbar);
    if (K.StndSichtbar) FGitter->addWidget(StndChkBox, 4, cSpFeld, 1, 3);
    StndChkBox->setChecked(K.StndChecked);
    StndChkBox->setEnabled(K.StndEnabled && K.EditObj);
    setze(TBExtra, K.Extra != exKeine, K.ExtraZeile);
    TBExtra->setToolTip(Q(K.ExtraHint));
    // The font button shows a letter, the result views the image of a preview.
    TBExtra->setIcon(K.Extra == exSchrift ? QIcon() : QIcon(DlgIcon(21, 16)));
    TBExtra->setText(K.Extra == exSchrift ? QStringLiteral("A") : QString());
    // The font button needs an editable object. The other uses of this button also work on
    // read-only data, provided Kern reports them available.
    TBExtra->setEnabled(K.ExtraVerfuegbar() && (K.EditObj || K.Extra != exSchrift));
    FGitter->removeWidget(TBSetEditFld);
    TBSetEditFld->setVisible(K.SetEditFldSichtbar);
    if (K.SetEditFldSichtbar) FGitter->addWidget(TBSetEditFld, 2, cSpExtra);
    TBSetEditFld->setText(K.BeschrBreit ? QStringLiteral("→") : QStringLiteral("←"));
    TBSetEditFld->setToolTip(K.BeschrBreit ? QStringLiteral("Eingabefeld zurücksetzen")
                                           : QStringLiteral("Eingabefeld vergrößern"));
    // Colour button and reset in the pen row, after the field.
    FGitter->removeWidget(TBFarbe);
    FGitter->removeWidget(TBClrReset);
    TBFarbe->setVisible(K.FarbeSichtbar);
    // Reset also needs an inspected object, so the colour button can appear without it.
    TBClrReset->setVisible(K.FarbeSichtbar && K.inspObj != nullptr);
    if (K.FarbeSichtbar) {
        FGitter->addWidget(TBFarbe, K.FarbZeile, cSpEinheit);
        FGitter->addWidget(TBClrReset, K.FarbZeile, cSpExtra);
        TBFarbe->SetBackColor(K.Farbe);
        TBFarbe->SetHoverColor(K.Farbe);
        TBFarbe->setEnabled(K.EditObj);
        TBClrReset->setEnabled(K.EditObj);
    }
    ObjCB->clear();
    for (const auto& [Txt, Nr] : K.ObjCB)
        ObjCB->addItem(Q(Txt), Nr);
    ObjCB->setCurrentIndex(K.ObjCBIndex);
    ObjCB->setEnabled(K.mitObjCB);
    for (QAction* a : {TBFirst, TBPrior, TBNext, TBLast})
        a->setEnabled(K.NavAktiv);
    TBSave->setVisible(K.EditObj);
    TBApply->setEnabled(true);
    FAnzeige = false;
}

// Runs one complete showing. After anything but OK it returns false without reading or resetting
// the change marks.
bool TObjInsp::InspectObj(TGraphicObj* Obj, bool mitCB, bool Edit, std::function<void()> Handle)
{
    Kern.BereiteVor(Obj, mitCB, Edit);
    Kern.ParentFrm = std::move(Handle);
    ExecModal(*this);
    if (Kern.ModalResult != mrOk) return false;
    // The answer is taken before ResetChanged is called, since it rests on the marks. Ergebnis is
    // asked only when IrgendwasGeaendert says no.
    const bool r = Kern.IrgendwasGeaendert() || Kern.Ergebnis();
    Kern.ResetChanged();
    return r;
}

// Kern.FormShow comes before Anzeigen, so the controls show the state it leaves. At the end the
// focus goes to the text field if the standard-font box is shown, else to the first row that is
// visible and editable; if there is none, it is not moved.
void TObjInsp::showEvent(QShowEvent* e)
{
    // The native window need not exist yet in the constructor, so the connection is made on
    // showing. UniqueConnection stops repeated showings from adding further ones; it needs a
    // member function here, as it does not work with a lambda.
    if (QWindow* w = windowHandle())
        connect(w, &QWindow::screenChanged, this, &TObjInsp::FormAfterMonitorDpiChanged,
                Qt::UniqueConnection);
    Kern.FormShow();
    Anzeigen();
    TDnDialog::showEvent(e);
    PlaceDlg(this);
    if (Kern.StndSichtbar) {
        BeschrFld->setFocus();
        // Caret at the start and nothing selected, so the first key typed inserts text and
        // replaces none.
        BeschrFld->setCursorPosition(0);
        BeschrFld->deselect();
    }
    else
        for (int i = 1; i <= 12; ++i)
            if (Kern.Zeile[i].Sichtbar && Kern.Zeile[i].Editierbar) {
                EditFlds[i]->setFocus();
                break;
            }
}

// Connected to the window's screenChanged in showEvent. Anzeigen is needed besides the tool bar's
// images because the icon of TBExtra is set there.
void TObjInsp::FormAfterMonitorDpiChanged()
{
    if (ResDlg) ResDlg->setTBImageLst(TB);
    Anzeigen();
    update();
}

void TObjInsp::hideEvent(QHideEvent* e)
{
    Kern.FormHide();
    TDnDialog::hideEvent(e);
}

// Follows a Kern method that may have ended the dialog. mrOk goes through done, which skips the
// write-back because ModalResult already is mrOk; mrCancel goes straight to the base class. With
// any other value the form stays open and shows the new state, for example after a step to the
// next object.
void TObjInsp::Beenden()
{
    if (Kern.ModalResult == mrOk)
        done(mrOk);
    else if (Kern.ModalResult == mrCancel)
        TDnDialog::done(mrCancel);
    else
        Anzeigen();
}

// The result asked for is not always the one reached, since the write-back can leave ModalResult
// at something other than mrOk. The base class is then not called with mrOk.
void TObjInsp::done(int r)
{
    // OK from anywhere (the button, Ctrl+S, a script) runs the write-back first; Cancel leaves as
    // TBExit does.
    if (r == mrOk && Kern.ModalResult != mrOk) {
        Kern.TBApplyClick(false);
        if (Kern.ModalResult != mrOk) {
            // With ModalResult still 0 this refreshes the form and leaves it open; with mrCancel
            // it closes the form as cancelled. It cannot call back into done here, as that branch
            // needs mrOk.
            Beenden();
            return;
        }
    }
    else if (r != mrOk && Kern.ModalResult == 0)
        Kern.TBExitClick();
    TDnDialog::done(r);
}

void TObjInsp::TBClick(QAction* Sender)
{
    if (Sender == TBApply) {
        // A value still being typed counts.
        Kern.TBApplyClick(false);
        Beenden();
    }
    else if (Sender == TBSave) {
        // true asks for saving without closing. The form remains open as long as Kern sets neither
        // mrOk nor mrCancel.
        Kern.TBApplyClick(true);
        Beenden();
    }
    else if (Sender == TBExit)
        done(mrCancel);
    else if (Sender == TBFirst || Sender == TBPrior || Sender == TBNext || Sender == TBLast) {
        if (Sender == TBFirst) Kern.TBFirstClick();
        if (Sender == TBPrior) Kern.TBPriorClick();
        if (Sender == TBNext) Kern.TBNextClick();
        if (Sender == TBLast) Kern.TBLastClick();
        Beenden();
    }
    else
        TDnDialog::TBClick(Sender);
}

// The font dialog works on a copy of Kern's proposal, and Kern receives the font only if the
// dialog returns true. The other kinds are carried out by Kern and may end the form, hence
// Beenden.
void TObjInsp::TBExtraClick()
{
    if (Kern.Extra == exSchrift) {
        TPlFont f = Kern.SchriftVorgabe();
        if (DialogRunner().FontDialog(f)) Kern.SchriftAendern(f);
        Anzeigen();
        return;
    }
    Kern.TBExtraClick();
    Beenden();
}

// Page Up and Page Down go to Kern as steps between objects. The keypad flag is masked out so that
// the keys of the number block count too. With Shift or Alt the key is swallowed without effect;
// Ctrl is passed on as the second argument.
bool TObjInsp::FormKeyDown(QKeyEvent* e)
{
    const int k = e->key();
    if (k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
        const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
        if (m != Qt::NoModifier && m != Qt::ControlModifier) return true;
        Kern.FormKeyDown(k == Qt::Key_PageUp ? cVkPrior : cVkNext, m == Qt::ControlModifier);
        Beenden();
        return true;
    }
    return TDnDialog::FormKeyDown(e);
}

// A press on a unit label that can be switched is consumed here; presses on other labels and on
// the fields go on as usual.
bool TObjInsp::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 1; i <= 12; ++i)
            if (o == Label_re[i] && Kern.Zeile[i].EinheitUmschalten) {
                Kern.Label_reClick(i);
                Anzeigen();
                return true;
            }
    // Works on the release, when the field has already had the press of Delete, and only while a
    // TKPnt is inspected. The event is not consumed.
    if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete &&
        dynamic_cast<TKPnt*>(Kern.inspObj) != nullptr) {
        // The row concerned is 5, or 6 when istWkZeit holds. Delete in another row has no extra
        // effect.
        const int r = Wk2DOpt.istWkZeit() ? 6 : 5;
        if (o == EditFlds[r]) {
            Kern.Edit5Entf();
            Anzeigen();
        }
    }
    return TDnDialog::eventFilter(o, e);
}

// Fenster counts only while no inspector exists. Later calls return the existing form with its
// first parent, whatever window they pass.
TObjInsp& ObjInspekt(QWidget* Fenster)
{
    if (ObjInsp == nullptr) ObjInsp = new TObjInsp(Fenster);
    return *ObjInsp;
}

bool InspiziereObjekt(QWidget* Fenster, TGraphicObj* Obj)
{
    // Arcs have no layout.
    if (Obj == nullptr || dynamic_cast<TArc*>(Obj) != nullptr) {
        InfoMsg(QStringLiteral("Keine Info verfügbar"));
        return false;
    }
    TObjInsp& I = ObjInspekt(Fenster);
    // The form is shared, so these settings are written before each showing; values from an
    // earlier use would otherwise still apply.
    I.Kern.udAction = udEdit;
    I.Kern.myGrid = nullptr;
    I.Kern.VLanzEinzel = false;
    return I.InspectObj(Obj, true, true);
}
