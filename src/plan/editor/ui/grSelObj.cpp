/*
 * Shows a modal list of text lines and gives back the index of the chosen one. ExecSelObjDlg fills
 * the list, runs the dialog and reads the selection afterwards; a double click and Enter take the
 * same path as the OK button. The row number is the result, so the lines must keep the order of
 * the caller's vector and the list must not be sorted.
 */
#include "grSelObj.h"

#include "plDialogs.h"
#include "plQStr.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

TSelObjDlg::TSelObjDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("SelObjDlg"));
    setWindowTitle(QStringLiteral("Wählen Sie ein Objekt aus ..."));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", 1117);

    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setFrameShape(QFrame::NoFrame);
    main->addWidget(ListBox, 1);
    ListBox->installEventFilter(this);
    connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] { TBClick(TBApply); });
    setFocusProxy(ListBox);
    resize(320, 200);

    StdFormCreate();
}

void TSelObjDlg::AddItem(const std::string& S)
{
    auto* it = new QListWidgetItem(Q(S), ListBox);
    it->setSizeHint(QSize(0, 30));
}

int TSelObjDlg::GetSelectedId() const
{
    const QList<QListWidgetItem*> sel = ListBox->selectedItems();
    return sel.isEmpty() ? -1 : ListBox->row(sel.front());
}

std::string TSelObjDlg::GetSelectedText() const
{
    const QList<QListWidgetItem*> sel = ListBox->selectedItems();
    return sel.isEmpty() ? std::string() : S(sel.front()->text());
}

// The first line is preselected, so OK or Enter without any click already has a result.
void TSelObjDlg::FormActivate()
{
    if (ListBox->count() > 0) ListBox->setCurrentRow(0);
    ListBox->setFocus();
}

bool TSelObjDlg::eventFilter(QObject* o, QEvent* e)
{
    // Enter released in the list chooses its line.
    if (o == ListBox && e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            TBClick(TBApply);
            return true;
        }
    }
    return TDnDialog::eventFilter(o, e);
}

// An empty vector returns at once without a dialog. The final test turns a missing or foreign row
// into -1, so a result of 0 or more is a valid index into Zeilen.
int ExecSelObjDlg(const std::vector<std::string>& Zeilen)
{
    if (Zeilen.empty()) return -1;
    TSelObjDlg Dlg;
    for (const std::string& z : Zeilen)
        Dlg.AddItem(z);
    if (ExecModal(Dlg) != mrOk) return -1;
    const int i = Dlg.GetSelectedId();
    return i >= 0 && i < static_cast<int>(Zeilen.size()) ? i : -1;
}
