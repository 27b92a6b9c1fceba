// "Darstellung" and "Editieren..." through the dialog runner: the standard look of the pit lines,
// the colour dialog, a refused pen width, Cancel keeping the caller's values, the colour panel.
#include "grDarstDlg.h"

#include "../../ui/grDlgTestHilfe.h"

#include "cmClrBtn.h"
#include "dnTypes.h"
#include "grGetExtDlg.h"
#include "ovcEntry.h"
#include "tsBild.h"
#include "tsFeld.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GrDarstDlg : public GrDlgTest<::testing::Test> {
  protected:
    void SetUp() override
    {
        GrDlgTest::SetUp();
        SetDecimalSeparator(',');
        Cfg.Farben.GrLinie = 0x00AA00;
        Cfg.Stift.GrLinie = 3;
        Cfg.Farben.HlLinie = 0x0000CC;
        Cfg.Stift.HlLinie = 1;
    }
};

} // namespace

// "Standard wieder herstellen" shows the settings' pit-line look; Cancel afterwards keeps the
// caller's values; OK after it hands them over. An unknown list key restores nothing.
TEST_F(GrDarstDlg, StandardDerListe)
{
    struct Fall {
        const char* Liste;
        int Ergebnis;
        TColor Farbe;
        std::int32_t Stift;
        bool Rueckgabe;
    };
    for (const Fall& f : {Fall{"GrLst", mrCancel, 0x123456, 7, false}, Fall{"GrLst", mrOk, 0x00AA00, 3, true},
                          Fall{"HlLst", mrOk, 0x0000CC, 1, true}, Fall{"DpLst", mrOk, 0x123456, 7, true}}) {
        SCOPED_TRACE(std::string(f.Liste) + " " + std::to_string(f.Ergebnis));
        Form([&f](QDialog& g) {
            auto& d = static_cast<TDarstDlg&>(g);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Darstellung"));
            EXPECT_EQ(d.ClrBtn->BackColor(), 0x123456);
            EXPECT_EQ(d.penWFld->text().trimmed(), QStringLiteral("7"));
            EXPECT_EQ(d.TBReset->toolTip(), QStringLiteral("Standard wieder herstellen"));
            d.TBReset->trigger();
            if (std::string(f.Liste) == "GrLst") {
                EXPECT_EQ(d.ClrBtn->BackColor(), 0x00AA00);
                EXPECT_EQ(d.ClrBtn->HoverColor(), 0x00AA00);
                EXPECT_EQ(d.penWFld->text().trimmed(), QStringLiteral("3"));
            }
            return f.Ergebnis;
        });
        TColor Farbe = 0x123456;
        std::int32_t Stift = 7;
        EXPECT_EQ(ExecDarstDlg(f.Liste, Farbe, Stift), f.Rueckgabe);
        EXPECT_EQ(Farbe, f.Farbe);
        EXPECT_EQ(Stift, f.Stift);
    }
}

// The colour dialog: confirmed, the button shows the choice; cancelled, it keeps its colour. A pen
// width of 0 is refused with the field's range message and the dialog stays; 12 is taken.
TEST_F(GrDarstDlg, FarbeUndStrichstaerke)
{
    Form([this](QDialog& g) {
        auto& d = static_cast<TDarstDlg&>(g);
        FRunner.ColorAnswers = {std::optional<TColor>(0x0080FF), std::nullopt};
        d.ClrBtn->click();
        EXPECT_EQ(d.ClrBtn->BackColor(), 0x0080FF);
        d.ClrBtn->click();
        EXPECT_EQ(d.ClrBtn->BackColor(), 0x0080FF);
        EXPECT_EQ(FRunner.ColorRequests, (std::vector<TColor>{0x123456, 0x0080FF}));
        Tippe(d.penWFld, QStringLiteral("0"));
        d.TBApply->trigger();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FRunner.Messages.size(), 1u);
        if (!FRunner.Messages.empty()) {
            EXPECT_EQ(FRunner.Messages[0].Text,
                      QStringLiteral("Der Wert liegt außerhalb des zulässigen Bereichs:\n1 ≤ x ≤ 32767"));
        }
        Foto(d, "DarstDlg");
        Tippe(d.penWFld, QStringLiteral("12"));
        d.TBApply->trigger();
        return TScriptedDialogRunner::cFormResult;
    });
    TColor Farbe = 0x123456;
    std::int32_t Stift = 7;
    ASSERT_TRUE(ExecDarstDlg("GrLst", Farbe, Stift));
    EXPECT_EQ(Farbe, 0x0080FF);
    EXPECT_EQ(Stift, 12);
}

// "Editieren...": Cancel leaves the caller's value; without a colour the panel and the prompt keep
// the window's colours; with one the panel takes it (a system colour without its top byte) and the
// prompt the contrasting black or white; Ctrl+Enter takes the typed value.
TEST_F(GrDarstDlg, EinWertDialog)
{
    Form([](QDialog& g) {
        auto& d = static_cast<TgetExtDlg&>(g);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editieren..."));
        EXPECT_EQ(d.InputLab->text(), QStringLiteral("Neue Tiefe"));
        EXPECT_FALSE(d.clrPanel->autoFillBackground());
        EXPECT_EQ(d.InputLab->palette().color(QPalette::WindowText),
                  QApplication::palette(d.InputLab).color(QPalette::WindowText));
        Tippe(d.InputFld, QStringLiteral("3,5"));
        return mrCancel;
    });
    double v = 94;
    EXPECT_FALSE(GetExtWert(v, "Neue Tiefe", 1017));
    EXPECT_EQ(v, 94);

    Form([](QDialog& g) {
        auto& d = static_cast<TgetExtDlg&>(g);
        EXPECT_TRUE(d.clrPanel->autoFillBackground());
        EXPECT_EQ(d.clrPanel->palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
        EXPECT_EQ(d.InputLab->palette().color(QPalette::WindowText), QColor(Qt::white));
        Foto(d, "GetExtDlg");
        Tippe(d.InputFld, QStringLiteral("3,5"));
        QTest::keyClick(&d, Qt::Key_Return, Qt::ControlModifier);
        return TScriptedDialogRunner::cFormResult;
    });
    // $FF302010: a colour from the top range, taken without its top byte.
    EXPECT_TRUE(ExecGetExtDlg(v, "Grenze", static_cast<TColor>(0xFF302010u), 724));
    EXPECT_EQ(v, 3.5);
}
