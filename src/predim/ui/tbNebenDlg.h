// tbNebenDlg: what the small side-calculation forms of the pre-dimensioning share: rows of label,
// entry field and unit on a grid, result fields in dark grey, clickable labels (the flow unit),
// and field exits that act only on a modified field. OK first runs the exit of a field the user
// typed into and has not left yet, so that the result taken over is the one of the value shown.
#pragma once

#include "dnResDlg.h"

#include <QString>

#include <functional>
#include <map>

class QGridLayout;
class QCheckBox;
class QLabel;
class QToolButton;
class TOvcBaseEntryField;
class TOvcPictureField;

class TNebenDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TNebenDlg(QWidget* parent = nullptr);

    QAction* TBHilfe = nullptr;
    QGridLayout* Gitter = nullptr;

    // The value of an entry field: cUndef when it is empty.
    static double FeldWert(const TOvcBaseEntryField* f);
    // Colours of labels and fields: dark grey for results, red, green, or the window text.
    static void Faerbe(QWidget* w, int rgb);

    void done(int r) override;

  protected:
    // The toolbar with TBApply, TBExit and TBHilfe (help context) above a grid.
    void Aufbau(const QString& caption, const char* name, int helpCtx);
    // A row of the grid: label (with buddy), picture field and unit label; a read-only field is no
    // tab stop and shows in dark grey with its label.
    TOvcPictureField* Zeile(int row, const char* name, const QString& label, const char* mask,
                            const QString& unit = {}, bool nurLesen = false, QLabel** lab = nullptr,
                            QLabel** einh = nullptr);
    // The field's exit runs f with its value, only when the field was modified; afterwards every
    // row of the binding table is shown again and Zeige() runs.
    void BeiExit(TOvcBaseEntryField* fld, std::function<void(double)> f);
    // The list button beside a field (the storage-coefficient table): "…", no focus.
    QToolButton* ListenKnopf(int row, int col, const char* name, std::function<void()> f);
    // A check box spanning the row's label and field columns.
    QCheckBox* Schalter(int row, const char* name, const QString& text, std::function<void(bool)> f);
    // A label that runs f when it is clicked.
    void BeiKlick(QLabel* lab, std::function<void()> f);
    // What the form shows besides the binding table (captions, colours, enabling).
    virtual void Zeige() {}
    // Shows the table's rows and Zeige().
    void ZeigeAlles();

    // Also: Return in an entry field runs its exit (a form with one input has no field to tab to).
    bool eventFilter(QObject* o, QEvent* e) override;
    // The speed buttons (list, calculate, information) take their images.
    void showEvent(QShowEvent* e) override;

  private:
    std::map<TOvcBaseEntryField*, std::function<void(double)>> FExits;
    std::map<const QObject*, std::function<void()>> FKlicks;
    void Exit(TOvcBaseEntryField* fld);
};

inline constexpr int cNebenGrau = 0x3C3C3C;  // RGB(60,60,60)
inline constexpr int cNebenRot = 0xFF6F6F;   // RGB(255,111,111)
inline constexpr int cNebenGruen = 0x209020; // RGB(32,144,32)
inline constexpr int cNebenNormal = -1;
