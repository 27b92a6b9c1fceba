// grSelObj: the object choice dialog. When the hit search of the editing engine finds several
// objects under the cursor, the user picks one line of this small modal list.
#pragma once

#include "dnResDlg.h"

#include <string>
#include <vector>

class QListWidget;

class TSelObjDlg : public TDnDialog {
    Q_OBJECT
  public:
    explicit TSelObjDlg(QWidget* parent = nullptr);

    QListWidget* ListBox;
    QAction* TBHilfe;

    void AddItem(const std::string& S);
    // Index of the selected line (0-based), -1 when none; its text.
    int GetSelectedId() const;
    std::string GetSelectedText() const;

  protected:
    void FormActivate() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The choice among Zeilen (one line each, in order): the index of the chosen line, -1 when the
// dialog was cancelled or there is nothing to choose.
int ExecSelObjDlg(const std::vector<std::string>& Zeilen);
