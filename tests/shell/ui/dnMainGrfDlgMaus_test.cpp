// The plan-view window's tools, mouse, keys and status bar through the program: the main window
// opens a project and the plan view; buttons, mouse events and keys as the user gives them.
#include "dnMainGrfDlgHilfe.h"

#include "dnResDlgTxt.h"
#include "cmFormPos.h"
#include "cmMathe.h"
#include "dnFileDnv.h"
#include "grEdKlick.h"
#include "grEdObj.h"
#include "grAbsenk.h"
#include "grKooSys.h"
#include "grGrubeEdDlg.h"
#include "grObjInsp.h"
#include "grSelObj.h"
#include "grStatus.h"
#include "plControls.h"
#include "tsFeld.h"
#include "tsMaus.h"

#include <QLabel>
#include <algorithm>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <QStyle>
#include <QMenuBar>
#include <QImage>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QScreen>
#include <QIcon>
#include <QWindow>
#include <QWheelEvent>
#include <QToolButton>

namespace {

// Beeps of the window counted while the object lives.
struct TPiepZaehler {
    int n = 0;
    TPiepZaehler()
    {
        Cfg.GrfAllg.mitTon = true;
        SetTonFunc([this](int, int) { ++n; });
    }
    ~TPiepZaehler() { SetTonFunc(nullptr); }
};

void WarteAufKarte()
{
    QCoreApplication::processEvents();
    for (int i = 0; i < 200000 && !GrfState.WkFertig; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// The tool buttons choose their tool and cursor, one down or none; the chains raise the undo group
// each time they are chosen; the delete and move tools go without the cross-hair.
TEST_F(TGrfDlgTest, WerkzeugknoepfeWaehlenWerkzeugUndCursor)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) {
        struct TFall {
            QToolButton* Knopf;
            int Werkzeug;
            Qt::CursorShape Cursor;
            bool Kreuz;
        };
        const TFall Faelle[] = {
            {d.SBZoomRect, wzZoomRechteck, Qt::CrossCursor, true},
            {d.SBMoveView, wzAnsichtSchieben, Qt::SizeAllCursor, false},
            {d.TBLinealStd, wzLineal, Qt::UpArrowCursor, true},
            {d.TBHlLine, wzHlLinie, Qt::BlankCursor, true},
            {d.TBBrPnt, wzBrunnen, Qt::BlankCursor, true},
            {d.TBBrLine, wzBrLinie, Qt::BlankCursor, true},
            {d.TBDimPnt, wzDimPunkt, Qt::BlankCursor, true},
            {d.TBKPnt, wzKontrollpunkt, Qt::BlankCursor, true},
            {d.TBZPnt, wzZeitpunkt, Qt::BlankCursor, true},
            {d.TBDel, wzLoeschen, Qt::PointingHandCursor, false},
            {d.TBDrag, wzZiehen, Qt::PointingHandCursor, false},
            {d.TBText, wzText, Qt::IBeamCursor, true},
            {d.TBSlLine, wzSchnittlinie, Qt::BlankCursor, true},
        };
        for (const TFall& f : Faelle) {
            SCOPED_TRACE(f.Knopf->objectName().toStdString());
            EXPECT_TRUE(f.Knopf->isEnabled());
            f.Knopf->click();
            EXPECT_TRUE(f.Knopf->isChecked());
            EXPECT_EQ(GrfState.Werkzeug, f.Werkzeug);
            EXPECT_EQ(d.PaintBox->cursor().shape(), f.Cursor);
            EXPECT_EQ(GrfState.FadenkreuzEin, f.Kreuz);
            int unten = 0;
            for (QToolButton* b : d.Werkzeugknoepfe())
                unten += b->isChecked();
            EXPECT_EQ(unten, 1);
        }
        // Up again: no tool.
        d.TBSlLine->click();
        EXPECT_EQ(GrfState.Werkzeug, 0);
        EXPECT_EQ(GrfState.AktButton, nullptr);
        const int g = UndoGrpNr;
        d.TBHlLine->click();
        d.TBHlLine->click();
        d.TBHlLine->click();
        EXPECT_EQ(UndoGrpNr, g + 2);
        // The measuring tool goes over to the section and back; a plan-only tool comes back.
        d.TBLinealStd->click();
        d.SBSchnitt->click();
        EXPECT_TRUE(GrfState.istSchnitt());
        EXPECT_TRUE(d.TBLinealSL->isChecked());
        EXPECT_EQ(GrfState.Werkzeug, wzLineal);
        d.SBSchnitt->click();
        EXPECT_TRUE(d.TBLinealStd->isChecked());
        EXPECT_EQ(GrfState.Werkzeug, wzLineal);
        d.TBBrPnt->click();
        d.SBSchnitt->click();
        EXPECT_EQ(GrfState.Werkzeug, 0);
        d.SBSchnitt->click();
        EXPECT_TRUE(d.TBBrPnt->isChecked());
        EXPECT_EQ(GrfState.Werkzeug, wzBrunnen);
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Zooming is refused beyond 1 : 20000 and finer than 1 : 1 with one beep each, the zoom stack
// unchanged; moving the view with the mouse restarts the map once, when the button is released.
TEST_F(TGrfDlgTest, ZoomGrenzenUndAnsichtVerschieben)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) {
        TPiepZaehler Piep;
        const TPlCanvas& c = d.PaintBox->Canvas();
        KooSys->ClearZoomLst();
        KooSys->SetScaling(c, 20100);
        d.SBZoomOut->click();
        EXPECT_EQ(Piep.n, 1);
        EXPECT_TRUE(KooSys->ZoomLst.empty());
        EXPECT_FALSE(d.SBZoomBack->isEnabled());
        EXPECT_NEAR(Massstab(c), 20100, 1);
        KooSys->SetScaling(c, 1.01);
        const TVector2 A = KooSys->FA;
        d.SBZoomIn->click();
        EXPECT_EQ(Piep.n, 2);
        EXPECT_TRUE(KooSys->ZoomLst.empty());
        EXPECT_EQ(KooSys->FA.x, A.x);
        d.ZeigeMassstab();
        EXPECT_EQ(d.StBar->PanelText(6).toStdString(), "1:1");
        KooSys->SetScaling(c, 500);
        d.SBZoomIn->click();
        EXPECT_EQ(Piep.n, 2);
        EXPECT_EQ(KooSys->ZoomLst.size(), 1u);
        EXPECT_TRUE(d.SBZoomBack->isEnabled());
        EXPECT_EQ(d.StBar->PanelText(6).toStdString(), "1:" + FloatToStrF(Massstab(c), ffFixed, 18, 0));

        d.TBWk->click();
        WarteAufKarte();
        EXPECT_TRUE(GrfState.WkFertig);
        d.SBMoveView->click();
        const TVector2 vorher = KooSys->FA;
        const int Flags = d.LetzteFlags;
        d.LetzteFlags = -1;
        MausEreignis(d.PaintBox, QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
        MausEreignis(d.PaintBox, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
        for (int x : {320, 340, 360}) {
            MausEreignis(d.PaintBox, QEvent::MouseMove, {x, 300}, Qt::NoButton, Qt::LeftButton);
            EXPECT_EQ(d.LetzteFlags, -1); // no restart while moving
        }
        EXPECT_EQ(GrfState.EditSchritt, 2);
        EXPECT_TRUE(d.StBar->PanelText(3).startsWith(QStringLiteral("Δx=")));
        MausEreignis(d.PaintBox, QEvent::MouseButtonRelease, {360, 300}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(d.LetzteFlags, 12);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_NEAR(KooSys->FA.x, vorher.x - xCoordLen(60), 1e-9);
        (void)Flags;
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Right click: on empty paper the popup 5 pixels beside the mouse; on a well the object inspector;
// on a pit line chosen as "Grube" the pit editor, whose cancel takes back every step it made.
TEST_F(TGrfDlgTest, RechtsklickPopupInspektorGrubeneditor)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) -> int {
        const QPoint leer(5, 5);
        MausKlick(d.PaintBox, Pix2Vec({5, 5}), Qt::RightButton);
        EXPECT_TRUE(d.puGrf->isVisible());
        EXPECT_EQ(d.puGrf->pos(), d.PaintBox->mapToGlobal(leer + QPoint(5, 5)));
        EXPECT_TRUE(d.puBrHier->isEnabled());
        d.puGrf->hide();
        // The place-bound entries start their tool at the click point.
        const int dp = DpLst->Count(), sl = SlLst->Count();
        d.puDPktHier->trigger();
        EXPECT_EQ(DpLst->Count(), dp + 1);
        if (DpLst->Count() != dp + 1) return mrCancel;
        EXPECT_LT(static_cast<const TGraphicPnt*>(DpLst->Get(dp))->GetPP1().AbstandVon(Pix2Vec({5, 5})),
                  1e-9);
        EXPECT_EQ(GrfState.Werkzeug, 0);
        d.puSlLineHier->trigger();
        EXPECT_EQ(GrfState.EditSchritt, 3);
        MausKlick(d.PaintBox, Pix2Vec({5, 300}));
        EXPECT_EQ(SlLst->Count(), sl + 1);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        GrfState.Werkzeug = 0;

        // A well: the inspector shows it.
        const auto* br = BrLst->GetBrPnt(0);
        bool gezeigt = false;
        Runner.FormActions.push_back([&](QDialog& f) -> int {
            auto* i = dynamic_cast<TObjInsp*>(&f);
            EXPECT_TRUE(i);
            if (i) gezeigt = i->Kern.inspObj == br;
            return mrCancel;
        });
        MausKlick(d.PaintBox, br->GetPP1(), Qt::RightButton);
        EXPECT_TRUE(gezeigt);
        EXPECT_FALSE(d.puGrf->isVisible());

        // "Grube": the editor (here one that deletes a line and is cancelled).
        // The pit lines as a set of blocks (an undone delete appends its line; the pits are
        // numbered anew).
        const auto Bloecke = [] {
            TLineList l;
            GrLst->WriteFile(l, 0);
            std::vector<std::string> b;
            std::string block;
            for (const std::string& z : l) {
                if (z.starts_with("Anzahl") || z.starts_with("Id =")) continue;
                block += z + "\n";
                if (z == "end") {
                    b.push_back(block);
                    block.clear();
                }
            }
            std::sort(b.begin(), b.end());
            return b;
        };
        const std::vector<std::string> vorher = Bloecke();
        int gerufen = 0;
        const auto Echt = d.GrubeEditor;
        d.GrubeEditor = [&](TGrfDlg&, TLineLst& L, TGraphicObj* o) {
            ++gerufen;
            EXPECT_EQ(&L, GrLst.get());
            EXPECT_NE(dynamic_cast<TGrLine*>(o), nullptr);
            // Two steps of the editor: two lines deleted, each its own group.
            for (int i = 0; i < 2; ++i) {
                TUndoGruppe g;
                TUndoRec r;
                r.Lst = GrLst.get();
                r.Action = udDel;
                r.grpIdx = g.Nr();
                r.SetzeGeloescht(GrLst->Delete(0));
                UndoStack.Push(r);
            }
            return false;
        };
        const auto* l = static_cast<const TGrLine*>(GrLst->Get(0));
        const TVector2 mitte = l->GetPP1() * 0.5 + l->GetPP2() * 0.5;
        const int n = GrLst->Count(), Undo = UndoStack.Count();
        // The choice: the line's "Grube" entry.
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* s = dynamic_cast<TSelObjDlg*>(&f);
            EXPECT_TRUE(s);
            if (!s) return mrCancel;
            for (int i = 0; i < s->ListBox->count(); ++i)
                if (s->ListBox->item(i)->text().startsWith(QStringLiteral("Grube")))
                    s->ListBox->setCurrentRow(i);
            return mrOk;
        });
        MausKlick(d.PaintBox, mitte, Qt::RightButton);
        EXPECT_EQ(gerufen, 1);
        EXPECT_EQ(GrLst->Count(), n);
        EXPECT_EQ(Bloecke(), vorher);
        EXPECT_EQ(d.UndoLab->text(), QString::number(Undo));
        // The window's own editor: the pit editor form on the chain.
        d.GrubeEditor = Echt;
        bool Editor = false;
        Runner.FormActions.push_back([](QDialog& f) -> int {
            auto* s = dynamic_cast<TSelObjDlg*>(&f);
            if (!s) return mrCancel;
            for (int i = 0; i < s->ListBox->count(); ++i)
                if (s->ListBox->item(i)->text().startsWith(QStringLiteral("Grube")))
                    s->ListBox->setCurrentRow(i);
            return mrOk;
        });
        Runner.FormActions.push_back([&Editor](QDialog& f) -> int {
            Editor = dynamic_cast<TGrubeEdDlg*>(&f) != nullptr;
            return mrCancel;
        });
        MausKlick(d.PaintBox, mitte, Qt::RightButton);
        EXPECT_TRUE(Editor);
        EXPECT_EQ(GrLst->Count(), n);
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Keys in the window's order: Ctrl+C does nothing in the plan view, Tab goes to the section, with
// eleven section lines and none labelled "B" the key B shows the eleventh, the digit of the line
// shown does nothing; the cross-hair moves by 1, 5 or 20 pixels and stays with Alt+Left. The first
// Esc ends the running chain and drops the tool, the second one closes the window.
TEST_F(TGrfDlgTest, TastenInDerReihenfolgeDesFensters)
{
    OeffneProjekt();
    Runner.MsgAnswers = {mrNo}; // "Projekt wurde geändert! Soll gespeichert werden?"
    bool geschlossen = false;
    Grafik([&](TGrfDlg& d) -> int {
        for (int i = 0; i < 10; ++i) {
            auto l = std::make_unique<TSlLine>();
            l->Init(TVector3(5 + i, -10, 0), TVector3(5 + i, 25, 0));
            SlLst->Add(std::move(l));
        }
        EXPECT_EQ(SlLst->Count(), 11);
        d.SetzeButtons();
        QWidget* w = d.PaintBox;
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(GrfState.istAufsicht());
        EXPECT_EQ(GrfState.Werkzeug, 0);

        // The cross-hair, with the mouse over the paint box.
        MausBewegen(w, Pix2Vec({200, 200}));
        EXPECT_TRUE(GrfState.FadenkreuzAn());
        QTest::keyClick(w, Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(GrfState.MausPix.X, 200);
        QTest::keyClick(w, Qt::Key_Left);
        EXPECT_EQ(GrfState.MausPix.X, 199);
        QTest::keyClick(w, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(GrfState.MausPix.Y, 205);
        QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(GrfState.MausPix.X, 219);
        EXPECT_EQ(d.StBar->PanelText(0).toStdString(), FloatToStrF(Pix2Vec({219, 205}).x, ffFixed, 18, 2));

        QTest::keyClick(w, Qt::Key_Tab);
        EXPECT_TRUE(GrfState.istSchnitt());
        QTest::keyClick(w, Qt::Key_B);
        EXPECT_EQ(SlLst->AktSlNr, 10);
        EXPECT_EQ(d.TBSlNr->text().toStdString(), "11");
        QTest::keyClick(w, Qt::Key_2);
        EXPECT_EQ(SlLst->AktSlNr, 1);
        const TGraphicObj* Bezug = SchnittHorLst->Get(0);
        QTest::keyClick(w, Qt::Key_2);
        EXPECT_EQ(SchnittHorLst->Get(0), Bezug); // not rebuilt
        QTest::keyClick(w, Qt::Key_Tab);
        EXPECT_TRUE(GrfState.istAufsicht());

        // A chain of auxiliary lines, then Esc twice.
        d.TBHlLine->click();
        const int n = HlLst->Count();
        MausKlick(w, Pix2Vec({100, 100}));
        MausKlick(w, Pix2Vec({150, 100}));
        EXPECT_EQ(GrfState.EditSchritt, 3);
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_EQ(GrfState.Werkzeug, 0);
        EXPECT_FALSE(d.TBHlLine->isChecked());
        EXPECT_EQ(HlLst->Count(), n + 1);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
        geschlossen = !d.isVisible();
        return TScriptedDialogRunner::cFormResult;
    });
    EXPECT_TRUE(geschlossen);
}

// Status bar: the height panel switches NN and nn and refuses without a ground level with the
// message; the help mode shows topics instead of acting (a tool button, a panel, the paint box).
TEST_F(TGrfDlgTest, StatusleisteUndHilfemodus)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) -> int {
        auto klick = [&d](int Panel) {
            QLabel* l = d.StBar->Panel(Panel);
            MausEreignis(l, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
        };
        EXPECT_EQ(d.StBar->PanelCount(), 12);
        const bool nn = Prj.Opt.mitNN;
        EXPECT_EQ(d.StBar->PanelText(8).toStdString(), nn ? "NN" : "nn");
        EXPECT_TRUE(d.StBar->PanelText(6).startsWith(QStringLiteral("1:")));
        klick(8);
        EXPECT_EQ(Prj.Opt.mitNN, !nn);
        EXPECT_EQ(d.StBar->PanelText(8).toStdString(), !nn ? "NN" : "nn");
        const double OkG = Prj.GwL.OkG;
        Prj.GwL.OkG = cUndef;
        const auto Meldungen = Runner.Messages.size();
        klick(8);
        EXPECT_EQ(Prj.Opt.mitNN, !nn);
        EXPECT_EQ(Runner.Messages.size(), Meldungen + 1);
        EXPECT_EQ(
            Runner.Messages.back().Text.toStdString(),
            "OkG ist nicht bekannt - kann Höhensystem nicht umschalten! Geben Sie z.B. im Hauptmenü unter "
            "\"Bearbeiten | Eingangswerte\" einen Wert ein.");
        Prj.GwL.OkG = OkG;

        d.SBHelp->click();
        EXPECT_TRUE(d.HilfeModus());
        d.LetzteHilfe = 0;
        d.TBBrPnt->click();
        EXPECT_FALSE(d.TBBrPnt->isChecked());
        EXPECT_EQ(GrfState.Werkzeug, 0);
        EXPECT_GT(d.LetzteHilfe, 0);
        klick(8);
        EXPECT_EQ(Prj.Opt.mitNN, !nn);
        EXPECT_EQ(d.LetzteHilfe, 1102);
        MausKlick(d.PaintBox, Pix2Vec({50, 50}));
        EXPECT_EQ(d.LetzteHilfe, 731);
        d.SBHelp->click();
        EXPECT_FALSE(d.HilfeModus());
        d.TBBrPnt->click();
        EXPECT_EQ(GrfState.Werkzeug, wzBrunnen);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Help mode over every wired entry: a menu entry or button of any unit shows its help topic through
// the runner instead of running (nothing deleted, no dialog, no file request, a switch keeps its
// state), entries without a topic take the window's; a tool panel and the track bar likewise. The
// mode stays on until "Was ist das?" is pressed again; then the commands run.
TEST_F(TGrfDlgTest, HilfemodusMenueUndPanels)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) -> int {
        struct TFall {
            QObject* Ctl;
            int Hilfe;
        };
        const std::vector<TFall> Faelle = {{d.miDelAll, 703},    {d.miDimDlg, 721},       {d.miKonst, 209},
                                           {d.miCfgBrAnl, 702},  {d.miWStnd, 711},        {d.miKooLst, 1004},
                                           {d.miImpKooLst, 612}, {d.miSpeichernAls, 731}, {d.miVorLZ, 1118},
                                           {d.miBrBlink, 601},   {d.miHilfe, 731},        {d.SBUndo, 731},
                                           {d.SBPktGitter, 731}, {d.TBAmpel, 731},        {d.SBEsc, 731}};
        // No help file lies beside the test program: the runner takes the topics themselves.
        SetHelpFile({});
        const int Gruben = GrLst->Count(), Brunnen = BrLst->Count();
        const auto Meldungen = Runner.Messages.size(), Formen = Runner.Forms.size(),
                   Dateien = Runner.FileRequests.size();
        d.SBHelp->click();
        EXPECT_TRUE(d.HilfeModus());
        for (const TFall& f : Faelle) {
            SCOPED_TRACE(f.Ctl->objectName().toStdString());
            Runner.HelpRequests.clear();
            auto* a = qobject_cast<QAction*>(f.Ctl);
            auto* b = qobject_cast<QToolButton*>(f.Ctl);
            const bool Stand = a ? a->isChecked() : b->isChecked();
            if (a) {
                EXPECT_TRUE(a->isEnabled());
                a->trigger();
            }
            else {
                EXPECT_TRUE(b->isEnabled());
                b->click();
            }
            EXPECT_EQ(Runner.HelpRequests, std::vector<int>{f.Hilfe});
            EXPECT_EQ(a ? a->isChecked() : b->isChecked(), Stand);
            EXPECT_TRUE(d.HilfeModus());
            EXPECT_TRUE(d.isVisible());
        }
        EXPECT_EQ(GrLst->Count(), Gruben);
        EXPECT_EQ(BrLst->Count(), Brunnen);
        EXPECT_EQ(Runner.Messages.size(), Meldungen);
        EXPECT_EQ(Runner.Forms.size(), Formen);
        EXPECT_EQ(Runner.FileRequests.size(), Dateien);

        // A click on a tool panel; entering the track bar.
        Runner.HelpRequests.clear();
        MausEreignis(d.StdPan, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
        QEnterEvent Rein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(d.TrackBar, &Rein);
        EXPECT_EQ(Runner.HelpRequests, (std::vector<int>{731, 731}));

        // The x ruler leads to "Koordinatensystem...": its topic, no dialog.
        Runner.HelpRequests.clear();
        QTest::mouseClick(d.xAchsePB, Qt::LeftButton);
        EXPECT_EQ(Runner.HelpRequests, std::vector<int>{d.miCfgKooSys->data().toInt()});
        EXPECT_EQ(d.miCfgKooSys->data().toInt(), 705);
        EXPECT_EQ(Runner.Forms.size(), Formen);

        // Off: the track bar is quiet again and the commands run.
        d.SBHelp->click();
        EXPECT_FALSE(d.HilfeModus());
        Runner.HelpRequests.clear();
        QCoreApplication::sendEvent(d.TrackBar, &Rein);
        MausEreignis(d.StdPan, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
        EXPECT_TRUE(Runner.HelpRequests.empty());
        const bool Blinken = d.miBrBlink->isChecked();
        d.miBrBlink->trigger();
        EXPECT_NE(d.miBrBlink->isChecked(), Blinken);
        Runner.MsgAnswers = {mrNo};
        d.miDelAll->trigger();
        EXPECT_EQ(Runner.Messages.size(), Meldungen + 1);
        EXPECT_EQ(Runner.Messages.back().Text.toStdString(),
                  "Sind Sie sicher, dass alles gelöscht werden soll?");
        EXPECT_EQ(GrLst->Count(), Gruben);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Through the program with real mouse events: the plan view of a project with a pit and
// dimensioning points, the map on and painted, three wells clicked (a click while the map paints
// is refused with a beep), one undone, saved and opened again: two wells at the clicked points,
// and the file equals the one written when those world points are replayed without the window.
TEST_F(TGrfDlgTest, DreiBrunnenGeklicktKarteUndoSpeichernOeffnen)
{
    OeffneProjekt();
    ASSERT_GT(DpLst->Count(), 0);
    ASSERT_GT(GrLst->Count(), 0);
    const std::string original = Projekte + "original.dnp";
    fs::copy_file(Datei, original);
    const int n = BrLst->Count();
    std::vector<TVector2> Punkte;
    TKooInfo blick;
    Grafik([&](TGrfDlg& d) -> int {
        TPiepZaehler Piep;
        auto gemalt = [&d] { return GemaltInDerGrube(d.PaintBox->Bild()); };
        const int ohneKarte = gemalt();
        int Verweigert = 0;
        d.TBWk->click();
        EXPECT_TRUE(GrfState.WKarte);
        WarteAufKarte();
        d.TBBrPnt->click();
        EXPECT_EQ(GrfState.Werkzeug, wzBrunnen);
        // Free places of the paper right of the pit (no line to snap to).
        for (const QPoint q : {QPoint(560, 120), QPoint(600, 160), QPoint(640, 200)}) {
            const TVector2 P = Pix2Vec({q.x(), q.y()});
            Punkte.push_back(P);
            MausKlick(d.PaintBox, P);
            // At once again: the map is being painted anew, the click waits for it.
            const int b = Piep.n, k = BrLst->Count();
            QCoreApplication::processEvents();
            if (!GrfState.WkFertig) {
                ++Verweigert;
                MausKlick(d.PaintBox, P);
                EXPECT_EQ(Piep.n, b + 1);
                EXPECT_EQ(BrLst->Count(), k);
            }
            WarteAufKarte();
            EXPECT_TRUE(GrfState.WkFertig);
        }
        EXPECT_GT(Verweigert, 0);
        EXPECT_EQ(BrLst->Count(), n + 3);
        EXPECT_EQ(BrLst->Get(n + 2)->GetLabelStr(), std::to_string(n + 3));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(static_cast<const TGraphicPnt*>(BrLst->Get(n + i))->GetPP1().AbstandVon(Punkte[i]), 0,
                        1e-9);
        // The map is painted over the pit.
        EXPECT_GT(gemalt(), ohneKarte + 100);
        EXPECT_EQ(d.UndoLab->text().toStdString(), "3");
        d.SBUndo->click();
        EXPECT_EQ(BrLst->Count(), n + 2);
        WarteAufKarte();
        blick = KooInfo;
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    ASSERT_EQ(Punkte.size(), 3u);
    ASSERT_TRUE(Prj.Changed);
    blick = KooInfo;
    Main->actSpeichern->trigger();
    ASSERT_FALSE(Prj.Changed);
    const std::string gespeichert = LeseDatei(Datei);

    Main.reset();
    ResetAlleGlobale();
    Starte();
    Oeffne(Datei);
    ASSERT_EQ(BrLst->Count(), n + 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(static_cast<const TGraphicPnt*>(BrLst->Get(n + i))->GetPP1().AbstandVon(Punkte[i]), 0,
                    1e-9);

    // The same two clicks replayed without the window.
    Main.reset();
    ResetAlleGlobale();
    ASSERT_TRUE(LesePrjDatei(original).Ok());
    KooInfo = blick;
    InitKooSys(blick.kooW, blick.kooH, blick.PntA, blick.PntB);
    GrfState.WKarte = true;
    WaehleAbsenkFunktionen();
    GrafikNeuBerechnen(true);
    SetzeWkGrenzen();
    GrfState.Werkzeug = wzBrunnen;
    for (int i = 0; i < 2; ++i) {
        GrafikKlick(Punkte[i]);
        GrafikNeuBerechnen(true);
    }
    GrfState.Werkzeug = 0;
    const std::string nachgespielt = Projekte + "nachgespielt.dnp";
    ASSERT_TRUE(SchreibePrjDatei(nachgespielt));
    EXPECT_EQ(LeseDatei(nachgespielt), gespeichert);
}

// A pit chain clicked with real mouse events: the last click a few pixels off the first point
// closes the chain exactly on it, and the right click ends it as one more, closed pit.
TEST_F(TGrfDlgTest, GrubenzugSchliesstAufSeinemAnfang)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) -> int {
        GrubenManager.Init(GrLst.get()); // the pits counted as the chain's end counts them
        const int n = GrLst->Count(), Gruben = GrubenManager.Baugruben;
        d.TBGrLine->click();
        EXPECT_EQ(GrfState.Werkzeug, wzGrLinie);
        // Free paper right of the pit; the last click 3 and 2 pixels off the first.
        const QPoint Anfang(560, 120);
        for (const QPoint q :
             {Anfang, QPoint(640, 120), QPoint(640, 200), QPoint(560, 200), QPoint(563, 122)}) {
            MausEreignis(d.PaintBox, QEvent::MouseMove, q, Qt::NoButton, Qt::NoButton);
            MausEreignis(d.PaintBox, QEvent::MouseButtonPress, q, Qt::LeftButton, Qt::LeftButton);
            MausEreignis(d.PaintBox, QEvent::MouseButtonRelease, q, Qt::LeftButton, Qt::NoButton);
        }
        EXPECT_EQ(GrfState.EditSchritt, 3);
        MausKlick(d.PaintBox, Pix2Vec({563, 122}), Qt::RightButton);
        EXPECT_EQ(GrfState.EditSchritt, 0);
        EXPECT_EQ(GrLst->Count(), n + 4);
        const TVector2 A = Pix2Vec({Anfang.x(), Anfang.y()});
        int amAnfang = 0;
        for (int i = 0; i < GrLst->Count(); ++i)
            if (const auto* l = dynamic_cast<const TLineArc*>(GrLst->Get(i)))
                amAnfang += (l->P1.x == A.x && l->P1.y == A.y) + (l->P2.x == A.x && l->P2.y == A.y);
        EXPECT_EQ(amAnfang, 2);
        EXPECT_EQ(GrubenManager.Baugruben, Gruben + 1);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// The distance tool marks the first object it picks, and the mark stays on the picture until the
// second pick; choosing another tool drops the half measurement.
TEST_F(TGrfDlgTest, AbstandBehaeltDieMarkeDesErstenObjekts)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) -> int {
        d.TBAbstStnd->click();
        EXPECT_EQ(GrfState.Werkzeug, wzAbstand);
        // The middle of a pit line: one line, however many lie there, and no point.
        const auto* l = dynamic_cast<const TLineArc*>(GrLst->Get(0));
        EXPECT_NE(l, nullptr);
        if (l == nullptr) return mrCancel;
        const TVector2 M = (l->GetPP1() + l->GetPP2()) * 0.5;
        MausBewegen(d.PaintBox, M);
        const TPlBitmap vorher = d.PaintBox->Bild();
        MausKlick(d.PaintBox, M);
        EXPECT_EQ(Abstand.Zaehler, 1);
        EXPECT_GT(AnderePixel(d.PaintBox->Bild(), vorher), 0);
        d.TBBrPnt->click();
        EXPECT_EQ(Abstand.Zaehler, 0);
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Every key in both views, with and without an action running: nothing crashes, nothing of the
// drawing is lost, the window stays open.
TEST_F(TGrfDlgTest, AlleTastenInBeidenAnsichten)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) -> int {
        const int br = BrLst->Count(), gr = GrLst->Count(), sl = SlLst->Count();
        QWidget* w = d.PaintBox;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> Tasten;
        for (int k : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_PageUp), int(Qt::Key_PageDown),
                      int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_Up), int(Qt::Key_Down),
                      int(Qt::Key_Plus), int(Qt::Key_Minus), int(Qt::Key_F2)})
            for (Qt::KeyboardModifiers m :
                 {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                  Qt::KeyboardModifiers(Qt::AltModifier),
                  Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)})
                Tasten.emplace_back(k, m);
        for (int k = Qt::Key_1; k <= Qt::Key_9; ++k)
            Tasten.emplace_back(k, Qt::NoModifier);
        for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
            Tasten.emplace_back(k, Qt::NoModifier);
        for (const bool Aktion : {false, true})
            for (int Ansicht = 0; Ansicht < 2; ++Ansicht) {
                if (GrfState.istSchnitt() != (Ansicht == 1)) d.SBSchnitt->click();
                if (Aktion) {
                    QToolButton* b = GrfState.istAufsicht() ? d.TBLinealStd : d.TBLinealSL;
                    if (!b->isChecked()) b->click();
                    MausKlick(w, Pix2Vec({100, 100}));
                }
                MausBewegen(w, Pix2Vec({120, 110}));
                for (const auto& [k, m] : Tasten) {
                    QTest::keyClick(w, static_cast<Qt::Key>(k), m);
                    EXPECT_TRUE(d.isVisible());
                }
            }
        EXPECT_EQ(BrLst->Count(), br);
        EXPECT_EQ(GrLst->Count(), gr);
        EXPECT_EQ(SlLst->Count(), sl);
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Ctrl + wheel zooms about the point under the mouse (no zoom-back entry), a plain wheel does not
// zoom; the transparency slider runs to 95 (alpha 13); a larger window gives the paint box its
// room with scale and top-left corner kept.
TEST_F(TGrfDlgTest, RadTransparenzUndGroesse)
{
    OeffneProjekt();
    Grafik([](TGrfDlg& d) -> int {
        QWidget* v = d.ScrollBox->viewport();
        const QPoint q = d.PaintBox->mapTo(v, QPoint(300, 200));
        const TVector2 W = Pix2Vec({300, 200});
        const double m = Massstab(d.PaintBox->Canvas());
        auto rad = [v, q](int Delta, Qt::KeyboardModifiers Mod) {
            QWheelEvent e(QPointF(q), QPointF(v->mapToGlobal(q)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Mod, Qt::NoScrollPhase, false);
            QApplication::sendEvent(v, &e);
        };
        rad(120, Qt::NoModifier);
        EXPECT_EQ(Massstab(d.PaintBox->Canvas()), m);
        rad(120, Qt::ControlModifier);
        EXPECT_LT(Massstab(d.PaintBox->Canvas()), m);
        EXPECT_LT(Pix2Vec({300, 200}).AbstandVon(W), xCoordLen(1));
        EXPECT_TRUE(KooSys->ZoomLst.empty());
        rad(-120, Qt::ControlModifier);
        EXPECT_NEAR(Massstab(d.PaintBox->Canvas()), m, m * 1e-9);

        d.TrackBar->setValue(95);
        EXPECT_EQ(d.TrackBar->maximum(), 95);
        EXPECT_NEAR(d.windowOpacity(), 13 / 255.0, 0.005);
        d.TrackBar->setValue(0);

        const TVector2 Oben = Pix2Vec({0, 0});
        const double vorher = Massstab(d.PaintBox->Canvas());
        d.resize(d.width() + 200, d.height() + 100);
        QCoreApplication::processEvents();
        d.FormResize();
        EXPECT_EQ(d.PaintBox->width(), v->width());
        EXPECT_EQ(d.PaintBox->height(), v->height());
        EXPECT_EQ(KooInfo.kooW, v->width());
        EXPECT_NEAR(Pix2Vec({0, 0}).x, Oben.x, 1e-9);
        EXPECT_NEAR(Pix2Vec({0, 0}).y, Oben.y, 1e-9);
        EXPECT_NEAR(Massstab(d.PaintBox->Canvas()), vorher, vorher * 1e-9);
        EXPECT_EQ(Scene().Fenster.Canvas, &d.PaintBox->Canvas());

        // The menu bar draws its entries itself: the selected one on light blue, the caption
        // 4 pixels in and without the hot-key marker.
        {
            QStyleOptionMenuItem o;
            o.initFrom(d.grfMen);
            o.rect = QRect(0, 0, 80, 20);
            o.text = QStringLiteral("&Grafik");
            o.menuItemType = QStyleOptionMenuItem::Normal;
            const auto male = [&](bool gewaehlt) {
                QImage bild(80, 20, QImage::Format_RGB32);
                bild.fill(Qt::black);
                o.state = QStyle::State_Enabled | (gewaehlt ? QStyle::State_Selected : QStyle::State_None);
                QPainter p(&bild);
                d.grfMen->style()->drawControl(QStyle::CE_MenuBarItem, &o, &p, d.grfMen);
                return bild;
            };
            const QImage an = male(true), aus = male(false);
            EXPECT_EQ(an.pixel(79, 0), cMenueGewaehlt);
            EXPECT_NE(aus.pixel(79, 0), cMenueGewaehlt);
            int links = 80;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 80; ++x)
                    if (an.pixel(x, y) != cMenueGewaehlt) links = std::min(links, x);
            EXPECT_GE(links, 4);
            // Without the marker the text is exactly "Grafik" drawn plainly.
            QImage ohne(80, 20, QImage::Format_RGB32);
            ohne.fill(cMenueGewaehlt);
            {
                QPainter p(&ohne);
                p.setFont(d.grfMen->font());
                p.setPen(d.grfMen->palette().color(QPalette::Active, QPalette::WindowText));
                p.drawText(QRect(4, 0, 76, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Grafik"));
            }
            EXPECT_EQ(an, ohne);
        }

        // Moved to another monitor: the buttons get their images again.
        QToolButton* b = nullptr;
        for (QToolButton* t : d.findChildren<QToolButton*>())
            if (t->property("Bild").isValid()) b = t;
        EXPECT_NE(b, nullptr);
        EXPECT_NE(d.windowHandle(), nullptr);
        if (b && d.windowHandle()) {
            b->setIcon(QIcon());
            emit d.windowHandle()->screenChanged(d.screen());
            EXPECT_FALSE(b->icon().isNull());
        }
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Return over the paint box with the auxiliary-line tool and with the pit-rectangle tool: the
// object inspector opens for the new object; the typed values are what joins the list (one line,
// four pit lines at the typed corner and extent), and one click on undo takes each away again.
TEST_F(TGrfDlgTest, ReturnLegtLinieUndRechteckPerInspektorAn)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) -> int {
        const auto Eingabe = [this](std::vector<std::pair<int, QString>> Zeilen) {
            InspektorTippt(std::move(Zeilen));
        };
        d.TBHlLine->click();
        EXPECT_EQ(GrfState.Werkzeug, wzHlLinie);
        MausEreignis(d.PaintBox, QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
        const int n = HlLst->Count();
        Eingabe({{1, "12"}, {2, "34"}, {4, "52"}, {5, "37"}});
        QTest::keyClick(d.PaintBox, Qt::Key_Return);
        EXPECT_EQ(HlLst->Count(), n + 1);
        const TGraphicObj* neu = nullptr;
        for (int i = 0; i < HlLst->Count(); ++i)
            if (const auto* l = dynamic_cast<const TLine*>(HlLst->Get(i));
                l != nullptr && l->GetPP1().AbstandVon(TVector2(12, 34)) < 1e-9 &&
                l->GetPP2().AbstandVon(TVector2(52, 37)) < 1e-9)
                neu = l;
        EXPECT_NE(neu, nullptr);
        d.SBUndo->click();
        EXPECT_EQ(HlLst->Count(), n);

        d.TBGrRect->click();
        EXPECT_EQ(GrfState.Werkzeug, wzGrRechteck);
        const int m = GrLst->Count();
        Eingabe({{1, "100"}, {2, "120"}, {3, "20"}, {4, "-10"}});
        QTest::keyClick(d.PaintBox, Qt::Key_Return);
        EXPECT_EQ(GrLst->Count(), m + 4);
        int Ecken = 0;
        for (int i = 0; i < GrLst->Count(); ++i)
            if (const auto* l = dynamic_cast<const TLine*>(GrLst->Get(i)))
                for (const TVector2& p : {l->GetPP1(), l->GetPP2()})
                    Ecken += (p.x == 100 || p.x == 120) && (p.y == 120 || p.y == 110) ? 1 : 0;
        EXPECT_EQ(Ecken, 8);
        d.SBUndo->click();
        EXPECT_EQ(GrLst->Count(), m);
        Runner.MsgAnswers = {mrNo};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Return over the paint box with the well-line tool of deep wells: the inspector takes the line's
// ends and the spacing; after OK the wells stand along the line at that spacing, the line itself
// joins no list, and one undo takes the wells away again.
TEST_F(TGrfDlgTest, ReturnSetztBrunnenAufEineLiniePerInspektor)
{
    OeffneProjekt();
    Grafik([this](TGrfDlg& d) -> int {
        d.TBBrLine->click();
        EXPECT_EQ(GrfState.Werkzeug, wzBrLinie);
        MausEreignis(d.PaintBox, QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
        const int n = BrLst->Count();
        InspektorTippt({{1, "10"}, {2, "40"}, {4, "30"}, {5, "40"}, {7, "5"}});
        QTest::keyClick(d.PaintBox, Qt::Key_Return);
        EXPECT_EQ(BrLst->Count(), n + 5);
        int AufDerLinie = 0;
        for (int i = n; i < BrLst->Count(); ++i) {
            const auto* b = dynamic_cast<const TBrPnt*>(BrLst->Get(i));
            if (b == nullptr) continue;
            const TVector2 p = b->GetPP1();
            AufDerLinie += std::abs(p.y - 40) < 1e-9 && p.x >= 10 - 1e-9 && p.x <= 30 + 1e-9 &&
                                   std::abs(std::remainder(p.x - 10, 5)) < 1e-9
                               ? 1
                               : 0;
        }
        EXPECT_EQ(AufDerLinie, 5);
        for (int i = 0; i < BrLst->Count(); ++i)
            EXPECT_EQ(dynamic_cast<const TSpLine*>(BrLst->Get(i)), nullptr);
        EXPECT_TRUE(GrfState.StartPkt.AbstandVon(TVector2(30, 40)) < 1e-9);
        d.SBUndo->click();
        EXPECT_EQ(BrLst->Count(), n);
        Runner.MsgAnswers = {mrNo};
        d.SBEsc->click();
        return TScriptedDialogRunner::cFormResult;
    });
}

// Return over the paint box with the new-slot tool in a slot project: the inspector opens for the
// new slot; after OK the slot joins the slots turned (its ends exchanged) with its label above the
// first point, and it comes back from the saved file the same way.
TEST_F(TGrfDlgTest, ReturnLegtSchlitzPerInspektorAn)
{
    OeffneProjekt("alle_klassen_schlitze.dnp");
    const int n = BrLst->Count();
    const TPlPoint Label{6, -static_cast<int>(Round(ScreenScale * 12.5))};
    const auto Gedreht = [](const TGraphicObj* o) {
        const auto* s = dynamic_cast<const TSiLine*>(o);
        return s != nullptr && s->GetPP1().AbstandVon(TVector2(12, 15)) < 1e-9 &&
               s->GetPP2().AbstandVon(TVector2(12, 5)) < 1e-9;
    };
    Grafik([&](TGrfDlg& d) -> int {
        d.TBSiAdd->click();
        EXPECT_EQ(GrfState.Werkzeug, wzSchlitz);
        MausEreignis(d.PaintBox, QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
        TPlPoint ImDialog{};
        Runner.FormActions.push_back([&ImDialog](QDialog& f) -> int {
            auto* i = dynamic_cast<TObjInsp*>(&f);
            EXPECT_NE(i, nullptr);
            if (i == nullptr) return mrCancel;
            ImDialog = i->Kern.inspObj->GetLabelPos();
            for (const auto& [z, t] :
                 {std::pair{1, "12"}, std::pair{2, "5"}, std::pair{4, "12"}, std::pair{5, "15"}})
                Tippe(i->EditFlds[static_cast<std::size_t>(z)], QString::fromLatin1(t));
            i->TBApply->trigger();
            return TScriptedDialogRunner::cFormResult;
        });
        QTest::keyClick(d.PaintBox, Qt::Key_Return);
        EXPECT_EQ(ImDialog.X, Label.X);
        EXPECT_EQ(ImDialog.Y, Label.Y);
        EXPECT_EQ(BrLst->Count(), n + 1);
        const TGraphicObj* neu = nullptr;
        for (int i = 0; i < BrLst->Count(); ++i)
            if (Gedreht(BrLst->Get(i))) neu = BrLst->Get(i);
        EXPECT_NE(neu, nullptr);
        if (neu != nullptr) {
            EXPECT_TRUE(static_cast<const TSiLine*>(neu)->Turned);
            EXPECT_EQ(neu->GetLabelPos().Y, Label.Y);
        }
        EXPECT_EQ(GrfState.EditSchritt, 0);
        d.SBApply->click();
        return TScriptedDialogRunner::cFormResult;
    });
    SpeichernUndNeuLaden();
    ASSERT_EQ(BrLst->Count(), n + 1);
    const TGraphicObj* gelesen = nullptr;
    for (int i = 0; i < BrLst->Count(); ++i)
        if (Gedreht(BrLst->Get(i))) gelesen = BrLst->Get(i);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->GetLabelPos().X, Label.X);
    EXPECT_EQ(gelesen->GetLabelPos().Y, Label.Y);
}
