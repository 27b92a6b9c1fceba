/*
 * Asks a question in a modal dialog and returns the number of the button pressed. ConfirmDlgPos()
 * builds a new dialog for each call, fills it through Setup(), runs it and reads Result(). Setup()
 * ends in Layout(), which measures the texts, lets CalcConfirmLayout() work out the positions and
 * applies them to the widgets. The modal result does not tell the buttons apart; only FResult
 * does.
 */
#include "cmConfirm.h"

#include "cmConfirmCalc.h"
#include "cmFormPosQt.h"
#include "cmMathe.h"
#include "plDialogs.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

// The dialog was designed at 168 pixels per inch; positions scale to the screen in use.
constexpr double cDesignPPI = 168.0;
// In design pixels; Layout() scales them. At 96 pixels per inch the factor is 96/168, so the
// button height of 38 becomes 22.
constexpr int cText1Left = 25, cText1Top = 12, cText2Top = 53, cBtnTop = 100, cBtnHeight = 38;
constexpr int cClientHeight = 158;

} // namespace

TConfirmDlg::TConfirmDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ConfirmDlg"));
    setWindowTitle(QStringLiteral("Bitte Wählen..."));
    setWindowFlags((windowFlags() | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);
    setFont(QFont(QStringLiteral("Segoe UI"), 10));

    Text1 = new QLabel(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLabel(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Btn1 = new QPushButton(this);
    Btn1->setObjectName(QStringLiteral("Btn1"));
    Btn2 = new QPushButton(this);
    Btn2->setObjectName(QStringLiteral("Btn2"));
    Btn3 = new QPushButton(this);
    Btn3->setObjectName(QStringLiteral("Btn3"));
    HlpBtn = new QPushButton(QStringLiteral("Hilfe"), this);
    HlpBtn->setObjectName(QStringLiteral("HlpBtn"));
    // Keeps the help button from becoming the default button that Enter presses.
    HlpBtn->setAutoDefault(false);

    // FormCreate
    FResult = 0;
    FMousePos = false;
    // The order must match BtnStr and the arrays of the computed layout: the three answers first,
    // help at index 3.
    Buttons = {Btn1, Btn2, Btn3, HlpBtn};
    connect(Btn1, &QPushButton::clicked, this, [this] { BtnClick(1); });
    connect(Btn2, &QPushButton::clicked, this, [this] { BtnClick(2); });
    connect(Btn3, &QPushButton::clicked, this, [this] { BtnClick(3); });
    connect(HlpBtn, &QPushButton::clicked, this, [this] { HlpBtnClick(); });
}

void TConfirmDlg::Setup(const QString& text1, const QString& text2, const QString& btn1Text,
                        const QString& btn2Text, const QString& btn3Text, bool atMouse, int helpIndex)
{
    MessageStr = {text1, text2};
    BtnStr = {btn1Text, btn2Text, btn3Text};
    FMousePos = atMouse;
    HelpIndex = helpIndex;
    // Has to come last, since it reads the texts, captions and help context stored above.
    Layout();
}

void TConfirmDlg::BtnClick(int tag)
{
    // Stored before done() ends the modal loop, because the caller reads it right after. Closing
    // with Escape does not come through here and leaves 0.
    FResult = static_cast<std::uint8_t>(tag);
    done(mrOk);
}

void TConfirmDlg::HlpBtnClick()
{
    // Leaves the dialog open, so the question still waits for its answer.
    if (HelpIndex != -1) ZeigeHilfe(HelpIndex);
}

void TConfirmDlg::Layout()
{
    const double s = logicalDpiY() / cDesignPPI;
    auto sc = [s](int v) { return static_cast<int>(Round(v * s)); };
    const QFontMetrics fm(font());

    Text1->setText(MessageStr[0]);
    Text2->setText(MessageStr[1]);

    TConfirmLayoutIn in;
    in.W = fm.horizontalAdvance(QLatin1Char('W'));
    in.Text1Left = sc(cText1Left);
    in.Text1Width = fm.horizontalAdvance(MessageStr[0]);
    in.Text2Width = fm.horizontalAdvance(MessageStr[1]);
    in.Text2Top = sc(cText2Top);
    in.BtnTop = sc(cBtnTop);
    // Never lower than the font needs.
    in.BtnHeight = std::max(sc(cBtnHeight), fm.height() + 8);
    // Grows the dialog when the font forces taller buttons. At 96 pixels per inch the design
    // height gives 90; with a font height of 17 the buttons need 25, and 57 + 25 + 7 + 4 = 93
    // wins.
    in.ClientHeight = std::max(sc(cClientHeight), in.BtnTop + in.BtnHeight + sc(cText1Top) + 4);
    in.Text2Empty = MessageStr[1].isEmpty();
    // An empty caption is passed as -1, which tells a button that is not wanted from one with a
    // narrow caption.
    for (int i = 0; i < 3; ++i)
        in.CaptionWidth[static_cast<std::size_t>(i)] =
            BtnStr[static_cast<std::size_t>(i)].isEmpty()
                ? -1
                : fm.horizontalAdvance(BtnStr[static_cast<std::size_t>(i)]);
    in.HasHelp = HelpIndex != -1;
    in.HelpCaptionWidth = fm.horizontalAdvance(QStringLiteral("Hilfe"));

    const TConfirmLayout lay = CalcConfirmLayout(in);

    Text1->setGeometry(in.Text1Left, sc(cText1Top), in.Text1Width + 4, fm.height());
    Text2->setGeometry(in.Text1Left, in.Text2Top, in.Text2Width + 4, fm.height());
    for (std::size_t i = 0; i < 4; ++i) {
        QPushButton* b = Buttons[i];
        // The help button, index 3, has no entry in BtnStr and keeps the caption from the
        // constructor.
        if (i < 3) b->setText(BtnStr[i]);
        b->setVisible(lay.Visible[i]);
        // A negative width from the layout is raised to 0 before it reaches the widget.
        b->setGeometry(lay.Left[i], lay.BtnTop, std::max(lay.Width[i], 0), in.BtnHeight);
    }
    setFixedSize(lay.ClientWidth, lay.ClientHeight);
    Btn1->setFocus();
}

void TConfirmDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Waits until the dialog is shown, when Layout() has already fixed the size that the placement
    // depends on.
    if (FMousePos) PlaceForm(this);
}

std::uint8_t ConfirmDlg(const QString& text1, const QString& text2, const QString& btn1Text,
                        const QString& btn2Text, const QString& btn3Text, int helpIndex)
{
    return ConfirmDlgPos(text1, text2, btn1Text, btn2Text, btn3Text, false, helpIndex);
}

std::uint8_t ConfirmDlgPos(const QString& text1, const QString& text2, const QString& btn1Text,
                           const QString& btn2Text, const QString& btn3Text, bool atMouse, int helpIndex)
{
    // Without an active window the parent is null and the dialog stands on its own.
    TConfirmDlg dlg(QApplication::activeWindow());
    dlg.Setup(text1, text2, btn1Text, btn2Text, btn3Text, atMouse, helpIndex);
    ExecModal(dlg);
    return dlg.Result();
}
