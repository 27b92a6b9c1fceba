// The coordinate lists reached through the program: the main window, a project opened from a
// file, the plan-view window, "Koordinatenlisten...". Cancel after a turn, sorting, a conversion,
// a move, a renumbering and a deletion gives back the plan view exactly and leaves the undo stack
// as it was; OK keeps a deletion, which is saved and read again.
#include "dnMainGrfDlgHilfe.h"

#include "dnFileDnv.h"
#include "grKooLstDlg.h"
#include "grUndo.h"

#include <QPushButton>
#include <QToolButton>

namespace {

// The plan view's sections as text. Arcs derive their orientation ("Turned") from the plan system
// whenever they are read, so that line is left out.
std::vector<std::string> GrafikText()
{
    const TKooInfo k = KooInfo;
    TLineList l;
    SchreibeGrafikInListe(l);
    KooInfo = k;
    std::vector<std::string> v;
    for (int i = 0; i < l.Count(); ++i)
        if (l[i].find("Turned =") == std::string::npos) v.push_back(l[i]);
    return v;
}

} // namespace

TEST_F(TGrfDlgTest, KoordinatenlistenAbbrechenStelltHerOkBehaelt)
{
    OeffneProjekt();
    ASSERT_GT(BrLst->Count(), 1);
    ASSERT_GT(KpLst->Count(), 0);
    ASSERT_GT(GrLst->Count(), 0);
    const int nBr = BrLst->Count();
    const std::string zweiter = BrLst->Get(1)->GetLabelStr();

    Grafik([&](TGrfDlg& d) {
        EXPECT_TRUE(d.miKooLst->isEnabled());
        // Opened and closed at once: the follow-up renews the pits and distance lines only.
        Runner.FormActions.push_back([](QDialog&) -> int { return mrCancel; });
        d.miKooLst->trigger();
        const auto vorher = GrafikText();
        const int undo = UndoStack.Count();

        // Cancel: every kind of change is taken back.
        Runner.FormActions.push_back([this](QDialog& f) -> int {
            auto* k = dynamic_cast<TKooLstDlg*>(&f);
            EXPECT_TRUE(k);
            if (k == nullptr) return mrCancel;
            k->ZeigeSeite(ksGrube);
            k->MyGrid->setCurrentCell(1, 0);
            k->TurnBtn->click();
            k->SortBtn->click();
            // The first pit outline into auxiliary lines, after "Ja".
            const int grLinien = GrLst->Count();
            Runner.MsgAnswers = {mrYes};
            k->TBWandeln->trigger();
            EXPECT_LT(GrLst->Count(), grLinien);
            k->ZeigeSeite(ksBrunnen);
            k->MyGrid->setCurrentCell(1, 0);
            k->DownBtn->click();
            k->NumBtn->click();
            k->ZeigeSeite(ksKontrPkt);
            k->MyGrid->setCurrentCell(1, 0);
            k->DelBtn->click();
            EXPECT_TRUE(k->FChanged);
            return mrCancel;
        });
        d.miKooLst->trigger();
        const auto nachher = GrafikText();
        EXPECT_EQ(nachher.size(), vorher.size());
        for (std::size_t i = 0; i < nachher.size() && i < vorher.size(); ++i)
            EXPECT_EQ(nachher[i], vorher[i]) << i;
        EXPECT_EQ(UndoStack.Count(), undo);
        EXPECT_FALSE(GrfState.Geaendert);

        // OK: the first well deleted stays deleted.
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* k = dynamic_cast<TKooLstDlg*>(&f);
            EXPECT_TRUE(k);
            if (k == nullptr) return mrCancel;
            k->ZeigeSeite(ksBrunnen);
            k->MyGrid->setCurrentCell(1, 0);
            k->DelBtn->click();
            k->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        d.miKooLst->trigger();
        EXPECT_EQ(BrLst->Count(), nBr - 1);
        EXPECT_EQ(BrLst->Get(0)->GetLabelStr(), zweiter);
        EXPECT_TRUE(GrfState.Geaendert);
        return mrOk;
    });
    EXPECT_EQ(BrLst->Count(), nBr - 1);
    EXPECT_TRUE(Prj.Changed);

    SpeichernUndNeuLaden();
    EXPECT_EQ(BrLst->Count(), nBr - 1);
    EXPECT_EQ(BrLst->Get(0)->GetLabelStr(), zweiter);
}
