/*
 * Connects the plan-view window with the editing engine. VerbindeEditor gives the tool buttons a
 * handler that stores a tool number in GrfState.Werkzeug, and sets one TEditorFilter on both the
 * paint box and the window. For each mouse or key event the filter reads that number afresh and,
 * if it names an engine tool, hands the event to the engine. Buttons and filter know nothing of
 * each other: GrfState is their only link.
 */
#include "grEdFenster.h"

#include "grBasis.h"
#include "grEdKlick.h"
#include "grKooSys.h"
#include "grSiCopy.h"
#include "grMain.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <utility>
#include <vector>

namespace {

// Mouse and keys of the window while one of the engine's tools is chosen.
class TEditorFilter : public QObject {
  public:
    // The window is the parent and so deletes the filter; the paint box is only observed and may
    // go earlier.
    TEditorFilter(QWidget* Dlg, QWidget* PaintBox) : QObject(Dlg), FPaintBox(PaintBox) {}

    // Sees the events of the window while it is being destroyed too: it touches nothing but the
    // paint box, and that only while it exists.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // All other event types leave before GrfState is read, so painting, timers and the events
        // of destruction pass straight through.
        const QEvent::Type t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
            t != QEvent::KeyPress)
            return QObject::eventFilter(o, e);
        const bool Werkzeug = istEditorWerkzeug(GrfState.Werkzeug);
        if (FPaintBox && o == FPaintBox && Werkzeug) {
            switch (e->type()) {
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(e);
                // The break leaves only the switch: another button then fails the Esc test below
                // and goes on to the base class, unconsumed.
                if (m->button() != Qt::LeftButton) break;
                const QPoint q = m->position().toPoint();
                // A click is handed over in plan coordinates, a mouse move below in pixels.
                EditorKlick(Pix2Vec(TPlPoint{q.x(), q.y()}));
                FPaintBox->update();
                return true;
            }
            case QEvent::MouseMove: {
                const QPoint q = static_cast<QMouseEvent*>(e)->position().toPoint();
                EditorMausBewegung(TPlPoint{q.x(), q.y()});
                FPaintBox->update();
                // No return true here: the move has only updated the engine and still reaches the
                // paint box's own handling.
                break;
            }
            case QEvent::MouseButtonRelease:
                // With EditSchritt 0 no action is running, and the release passes on like any
                // other.
                if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton && GrfState.EditSchritt != 0) {
                    EditorAktionBeenden();
                    return true;
                }
                break;
            default:
                break;
            }
        }
        // Esc ends the action first; only a second one reaches the window.
        if (e->type() == QEvent::KeyPress && Werkzeug && GrfState.EditSchritt != 0 &&
            static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            // Tested for both watched objects, unlike the mouse events, because the key may arrive
            // at the window instead of the paint box.
            EditorAktionBeenden();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

  private:
    QPointer<QWidget> FPaintBox;
};

} // namespace

// The buttons and PaintBox must exist by now, as their pointers are copied into the handlers.
void VerbindeEditor(TGrfDlg& Dlg)
{
    // Evaluated once, at wiring: BrT 2 makes TBBrLine stand for wzBrLinie, BrT 3 for wzSpLinie,
    // and the handler keeps that number.
    const bool Brunnen = Prj.Opt.BrT == 1 || Prj.Opt.BrT == 2 || Prj.Opt.BrT == 7;
    const std::vector<std::pair<QToolButton*, int>> Werkzeuge{{Dlg.TBLinealStd, wzLineal},
                                                              {Dlg.TBLinealSL, wzLineal},
                                                              {Dlg.TBAbstStnd, wzAbstand},
                                                              {Dlg.TBAbstSl, wzAbstand},
                                                              {Dlg.TBHlLine, wzHlLinie},
                                                              {Dlg.TBHlRect, wzHlRechteck},
                                                              {Dlg.TBHlCircle, wzHlKreis},
                                                              {Dlg.TBBrLine, Brunnen ? wzBrLinie : wzSpLinie},
                                                              {Dlg.TBDel, wzLoeschen},
                                                              {Dlg.TBDrag, wzZiehen},
                                                              {Dlg.TBGrLine, wzGrLinie},
                                                              {Dlg.TBGrRect, wzGrRechteck},
                                                              {Dlg.TBGrCircle, wzGrKreis},
                                                              {Dlg.TBSiCopy, wzSiKopieren},
                                                              {Dlg.TBSiDragOneCut, wzSiZiehenEins},
                                                              {Dlg.TBSiDragAllCut, wzSiZiehenAlle}};
    // Every tool button of both panels: one of them is down at most.
    const std::vector<QToolButton*> Alle{
        Dlg.TBLinealStd, Dlg.TBAbstStnd, Dlg.TBHlLine,       Dlg.TBHlRect,      Dlg.TBHlCircle, Dlg.TBGrLine,
        Dlg.TBGrRect,    Dlg.TBBrPnt,    Dlg.TBBrLine,       Dlg.TBSpPnt,       Dlg.TBDimPnt,   Dlg.TBSlLine,
        Dlg.TBZPnt,      Dlg.TBKPnt,     Dlg.TBText,         Dlg.TBGrCircle,    Dlg.TBDel,      Dlg.TBDrag,
        Dlg.TBSiAdd,     Dlg.TBSiLen,    Dlg.TBSiCopy,       Dlg.TBSiParallel,  Dlg.TBLinealSL, Dlg.TBAbstSl,
        Dlg.TBSiCopyCut, Dlg.TBSiDelCut, Dlg.TBSiDragOneCut, Dlg.TBSiDragAllCut};
    for (const auto& [Knopf, Nr] : Werkzeuge) {
        // Plain copies, because a lambda cannot portably capture structured bindings before C++20.
        // Alle is captured by value as well, since the local vector is gone when a button is
        // clicked.
        QToolButton* b = Knopf;
        const int id = Nr;
        Dlg.Verdrahte(b, [&Dlg, b, id, Alle] {
            // Ends a running action while GrfState.Werkzeug still holds the tool it was begun
            // with; the new number is stored only afterwards.
            EditorAktionBeenden();
            for (QToolButton* a : Alle)
                if (a != b) a->setChecked(false);
            // A click on the button that is already down releases it, which stores 0 (no tool) and
            // brings the arrow back.
            GrfState.Werkzeug = static_cast<std::uint8_t>(b->isChecked() ? id : 0);
            Dlg.PaintBox->setCursor(b->isChecked() ? Qt::CrossCursor : Qt::ArrowCursor);
        });
    }
    auto* f = new TEditorFilter(&Dlg, Dlg.PaintBox);
    // The paint box supplies the mouse events, the window the keys that arrive there.
    Dlg.PaintBox->installEventFilter(f);
    Dlg.installEventFilter(f);
    QWidget* pb = Dlg.PaintBox;
    Scene().PaintBoxCursor = [pb](int c) { pb->setCursor(c == -1 ? Qt::BlankCursor : Qt::CrossCursor); };
    // Scene() keeps the callback with the raw pointer pb; without this reset it would call into a
    // destroyed paint box.
    QObject::connect(pb, &QObject::destroyed, [] { Scene().PaintBoxCursor = nullptr; });
}
