/*
 * Shows where the program, its settings file, the print templates, the projects and Flox are
 * found, with paths that are missing in another text colour. The constructor builds one row per
 * path and fills it at once. Four buttons open the folder that OrdnerVon derives from their field;
 * the fifth lets the user choose the Flox program. That choice stays in the dialog, marked by
 * SaveIni, until ExecPfadeDlg writes it after OK.
 */
#include "dnPfadeDlg.h"

#include "cmString.h"
#include "cmVCL.h"
#include "dnIniFile.h"
#include "dnTypes.h"
#include "lexBasis.h"
#include "plQStr.h"
#include "plQtCanvas.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The normal colour comes from the palette of the style, not from the field, whose own palette may
// still hold the colour for a missing path. This lets a field change back once its path is found.
void FaerbePfadFeld(QLineEdit* Fld, bool Ok)
{
    QPalette p = Fld->palette();
    p.setColor(QPalette::Text,
               Ok ? Fld->style()->standardPalette().color(QPalette::Text) : ToQColor(cPfadFehltFarbe));
    Fld->setPalette(p);
}

TPfadeDlg::TPfadeDlg(QWidget* parent) : TDnDialog(parent)
{
    setObjectName(QStringLiteral("PfadeDlg"));
    setWindowTitle(QStringLiteral("Pfade"));
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    NeueTB(main);
    TBHilfe = AddTBHelp("TBHilfe", cPfadeHelpCtx);

    auto* g = new QGridLayout;
    g->setContentsMargins(12, 8, 12, 12);
    main->addLayout(g);
    int row = 0;
    // Builds one row: label, read-only field and button. f and b refer to the member pointers, so
    // each call fills two members; row goes up only with the last widget, which keeps all three on
    // one line.
    auto zeile = [&](const QString& label, const char* fld, const char* btn, QLineEdit*& f, QToolButton*& b) {
        g->addWidget(new QLabel(label, this), row, 0);
        f = new QLineEdit(this);
        f->setObjectName(QLatin1String(fld));
        f->setReadOnly(true);
        f->setMinimumWidth(460);
        g->addWidget(f, row, 1);
        b = new QToolButton(this);
        b->setObjectName(QLatin1String(btn));
        b->setToolTip(QStringLiteral("Ordner öffnen"));
        b->setProperty(cImageIndexProp, 0);
        if (ResDlg) b->setIcon(ResDlg->myImageLst->Icon(0));
        b->setAutoRaise(true);
        g->addWidget(b, row++, 2);
    };
    zeile(QStringLiteral("Programm"), "ProgrammFld", "ExeDirBtn", ProgrammFld, ExeDirBtn);
    zeile(QStringLiteral("Konfiguration"), "ProgrammIniFld", "IniDirBtn", ProgrammIniFld, IniDirBtn);
    zeile(QStringLiteral("Druckvorlagen"), "DruckTxtFld", "DruckTxtDirBtn", DruckTxtFld, DruckTxtDirBtn);
    zeile(QStringLiteral("Projekte"), "ProjekteFld", "PrjDirBtn", ProjekteFld, PrjDirBtn);
    zeile(QStringLiteral("Flox"), "FloxFld", "FloxDirBtn", FloxFld, FloxDirBtn);
    // b is captured by value, so each handler keeps its own button after the loop has ended.
    // FloxDirBtn is left out because its click starts a file selection.
    for (QToolButton* b : {ExeDirBtn, IniDirBtn, DruckTxtDirBtn, PrjDirBtn})
        connect(b, &QToolButton::clicked, this, [this, b] { ShowDirBtnClick(b); });
    connect(FloxDirBtn, &QToolButton::clicked, this, [this] { FloxDirBtnClick(); });

    // FormCreate
    ProgrammFld->setText(QCoreApplication::applicationFilePath());
    FaerbePfadFeld(ProgrammFld, true);
    ProgrammIniFld->setText(Q(IniFN));
    FaerbePfadFeld(ProgrammIniFld, FileOk(IniFN));
    DruckTxtFld->setText(Q(DruckTxtDir));
    FaerbePfadFeld(DruckTxtFld, DirOk(DruckTxtDir));
    // An empty or missing project folder puts a hint into the field instead of a path, so code
    // that reads the field must check it first, as OrdnerVon does.
    const bool prjOk = !Cfg.Opt.PrjDir.empty() && DirOk(Cfg.Opt.PrjDir);
    ProjekteFld->setText(prjOk ? Q(Cfg.Opt.PrjDir) : QStringLiteral("Bitte in der Konfiguration einstellen"));
    FaerbePfadFeld(ProjekteFld, prjOk);
    const std::string flox = FloxExePfad();
    // An empty path means that Flox was not found. The flag picks the text, tooltip and colour
    // here and the starting folder in FloxDirBtnClick.
    FloxOk = !flox.empty();
    FloxFld->setText(FloxOk ? Q(flox) : QStringLiteral("nicht installiert oder nicht gefunden"));
    FloxDirBtn->setToolTip(FloxOk ? QStringLiteral("Ordner öffnen") : QStringLiteral("Pfad zu Flox suchen"));
    FaerbePfadFeld(FloxFld, FloxOk);
    StdFormCreate(TGroesse::Fest);
}

void TPfadeDlg::FormActivate()
{
    ProgrammFld->deselect();
}

// The first two fields hold a file, so its folder is split off; the template field already holds a
// folder. An empty result makes ShowDirBtnClick do nothing.
QString TPfadeDlg::OrdnerVon(const QToolButton* Btn) const
{
    if (Btn == ExeDirBtn) return Q(FilePathOf(S(ProgrammFld->text())));
    if (Btn == IniDirBtn) return Q(FilePathOf(S(ProgrammIniFld->text())));
    if (Btn == DruckTxtDirBtn) return DruckTxtFld->text();
    // The hint text that stands in for a missing project folder is no folder.
    if (Btn == PrjDirBtn) return DirOk(S(ProjekteFld->text())) ? ProjekteFld->text() : QString();
    return {};
}

void TPfadeDlg::ShowDirBtnClick(QToolButton* Btn)
{
    const QString dir = OrdnerVon(Btn);
    if (!dir.isEmpty()) ExploreDir(this, dir);
}

void TPfadeDlg::FloxDirBtnClick()
{
    // The file dialog is a shared object of ResDlg, so title, filter, file name, options and
    // folder are set anew before each run; otherwise values from an earlier use would remain.
    TPlFileDialog& d = ResDlg->OpenDlg;
    d.Title.clear();
    d.Filter = QStringLiteral("Programme|*.exe");
    d.FilterIndex = 1;
    d.FileName.clear();
    d.Options = ofFileMustExist;
    d.InitialDir = Q(FilePathOf(S(FloxOk ? FloxFld->text() : ProgrammFld->text())));
    if (!d.Execute()) return;
    // A program that is not Flox ends the click with a message; the field, its colour and SaveIni
    // stay as they were.
    if (!IstFloxExe(S(d.FileName))) {
        ErrorMsg(QStringLiteral("Das gewählte Programm ist nicht Flox!"));
        return;
    }
    FloxFld->setText(d.FileName);
    FaerbePfadFeld(FloxFld, true);
    // Only notes that there is something to store, so leaving the dialog without OK keeps the old
    // setting.
    SaveIni = true;
}

bool ExecPfadeDlg()
{
    TPfadeDlg d;
    if (ExecModal(d) != mrOk) return false;
    // Stores the folder of the chosen program, not the full file name, and only when a new one was
    // picked in this run. d must still exist here, since the path is read from its field.
    if (d.SaveIni) CfgIni.WriteString(cIniSecOptionen, "Flox", FilePathOf(S(d.FloxFld->text())));
    return true;
}
