/*
 * Shows seven fixed names and values from SelPZeilen and turns the confirmed row into a new p
 * through SelPUebernimm. FormActivate preselects the row that fits the given p, and a double click
 * takes the same path as the apply button. SelectP reads the chosen row from the grid after the
 * modal call has ended.
 */
#include "hgSelPDlg.h"
#include "plQStr.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>
#include <QVBoxLayout>

TSelPDlg::TSelPDlg(double p, int GwT, QWidget* parent) : TDnDialog(parent), Fp(p), FGwT(GwT)
{
    setObjectName(QStringLiteral("SelPDlg"));
    setWindowTitle(QStringLiteral("Standardwerte p"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cSelPHelpCtx);

    StrGrid = NeueListe(this, {140, 100}, 8);
    StrGrid->SetCell(0, 0, QStringLiteral("p"));
    StrGrid->SetCell(1, 0, QStringLiteral("Wert"));
    const auto zeilen = SelPZeilen();
    for (int i = 0; i < 7; ++i) {
        StrGrid->SetCell(0, i + 1, Q(zeilen[static_cast<std::size_t>(i)].Name));
        StrGrid->SetCell(1, i + 1, Q(zeilen[static_cast<std::size_t>(i)].Wert));
    }
    connect(StrGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // A double click on the heading must not confirm.
        if (row >= StrGrid->FixedRows()) TBClick(TBApply);
    });
    main->addWidget(StrGrid, 1);

    StdFormCreate();
    StrGrid->verticalHeader()->setDefaultSectionSize(StrGrid->fontMetrics().height() + 12);
    resize(140 + 100 + 2 * StrGrid->frameWidth() + 4,
           TB->sizeHint().height() + 8 * (StrGrid->fontMetrics().height() + 12) + 8);
}

void TSelPDlg::FormActivate()
{
    StrGrid->setCurrentCell(SelPVorwahl(Fp), 1);
}

void TSelPDlg::TBClick(QAction* Sender)
{
    // Ending as a cancel here makes SelectP return false before it reads the row, so p stays
    // unchanged.
    if (Sender == TBApply && StrGrid->currentRow() == 4) {
        done(mrCancel);
        return;
    }
    TDnDialog::TBClick(Sender);
}

bool SelectP(double& p, int GwT)
{
    TSelPDlg d(p, GwT);
    if (ExecModal(d) != mrOk) return false;
    return SelPUebernimm(d.StrGrid->currentRow(), p);
}
