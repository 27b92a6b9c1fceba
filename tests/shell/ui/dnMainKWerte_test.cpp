// The soil catalogue from the main window: the menu command opens it in maintenance mode through
// the dialog runner, Apply changes [k-Werte] and the settings file written at shut-down keeps it;
// Cancel changes nothing.
#include "dnMainTestHilfe.h"

#include "hgSelKDlg.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

class TMainKWerte : public TMainTest {
  protected:
    void SchreibeKatalog()
    {
        SchreibeIni("[k-Werte]\r\n0=Mittelsand|mS|0,0003\r\n1=Feinsand|fS|5E-5\r\n2=Grobkies|gG|0,005\r\n");
    }
};

} // namespace

TEST_F(TMainKWerte, MenuOeffnetDenKatalogZumVerwalten)
{
    SchreibeKatalog();
    TMain& m = Starte();
    ASSERT_TRUE(m.miKWerte->isEnabled());
    bool gesehen = false;
    Runner.FormActions.push_back([&](QDialog& d) -> int {
        auto* s = dynamic_cast<TSelKDlg*>(&d);
        EXPECT_NE(s, nullptr);
        if (!s) return mrCancel;
        EXPECT_EQ(s->windowTitle().toStdString(), "k-Werte und Bodenarten");
        EXPECT_TRUE(s->FEditMode);
        EXPECT_EQ(s->StrGrid->Cell(0, 3).toStdString(), "Grobkies");
        // Delete "Feinsand" and apply.
        s->StrGrid->setCurrentCell(2, 0);
        Runner.MsgAnswers = {mrYes};
        s->TBClick(s->TBDel);
        s->TBClick(s->TBApply);
        gesehen = true;
        return TScriptedDialogRunner::cFormResult;
    });
    m.miKWerte->trigger();
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(CfgIni.ReadString(cIniSecKWerte, "1", ""), "Grobkies|gG|0,005");
    EXPECT_EQ(CfgIni.ReadString(cIniSecKWerte, "2", "fehlt"), "fehlt");

    // Cancel leaves the list alone.
    Runner.FormActions.push_back([](QDialog& d) {
        auto& s = static_cast<TSelKDlg&>(d);
        s.StrGrid->setCurrentCell(1, 0);
        s.TBClick(s.TBDel);
        return mrCancel;
    });
    Runner.MsgAnswers = {mrYes};
    m.miKWerte->trigger();
    EXPECT_EQ(CfgIni.ReadString(cIniSecKWerte, "0", ""), "Mittelsand|mS|0,0003");

    // Shut-down writes the settings file with the changed catalogue.
    EXPECT_TRUE(Schliesse());
    Main.reset();
    const std::string ini = LeseDatei(Ini);
    EXPECT_NE(ini.find("0=Mittelsand|mS|0,0003\r\n1=Grobkies|gG|0,005\r\n"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Feinsand"), std::string::npos);
}
