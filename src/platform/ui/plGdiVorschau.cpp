/*
 * Builds the preview dialog around one page widget in a scroll area and lets buttons, keys and the
 * outline list steer it. Page changes run through ZeigeSeite, which limits the index and updates
 * widget and label together; sizes come from Anpassen, which fits the page to the viewport for the
 * current zoom. Dialog and page widget hold the document by reference, so it must outlive both.
 * Page indexes are 0-based inside and 1-based wherever the user sees or types them.
 */
#include "plGdiVorschau.h"

#include "cmString.h"
#include "plDialogs.h"
#include "plGdiRender.h"
#include "plQStr.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

// The page at its zoom: white paper with a thin frame, painted by the renderer.
class TGdiSeitenBild : public QWidget {
  public:
    TGdiSeitenBild(const TGdiPages& doc, QWidget* parent) : QWidget(parent), FDoc(doc) {}
    int Seite = 0;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::gray);
        // Qt's one-pixel outline reaches one pixel past the given width, so a 100 pixel wide
        // widget passes 99 and the right line falls on column 99, still inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // From here the painter works in 1/100 mm, so the background and frame, which are in
        // widget pixels, have to be painted before.
        GdiSeitenRaster(p, QRectF(rect()), FDoc.PaperWidth(), FDoc.PaperHeight());
        GdiZeichneSeite(p, FDoc, Seite);
    }

  private:
    const TGdiPages& FDoc;
};

TGdiVorschau::TGdiVorschau(const TGdiPages& doc, QWidget* parent) : QDialog(parent), FDoc(doc)
{
    setObjectName(QStringLiteral("GdiVorschau"));
    setWindowTitle(Q(doc.Caption));
    auto* haupt = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    haupt->addLayout(leiste);

    // A slot of nullptr drops the connect at compile time; the zoom button needs that because it
    // opens a menu instead.
    auto knopf = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        // Push buttons in a dialog are auto-default otherwise, and Enter would then click one of
        // them.
        b->setAutoDefault(false);
        leiste->addWidget(b);
        if constexpr (!std::is_same_v<decltype(slot), std::nullptr_t>)
            connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    knopf(QStringLiteral("&Nächste"), [this] { Naechste(); });
    knopf(QStringLiteral("&Vorherige"), [this] { Vorherige(); });
    knopf(QStringLiteral("&Gehe zu..."), [this] { GeheZu(); });
    QPushButton* zoom = knopf(QStringLiteral("&Zoom..."), nullptr);
    auto* menu = new QMenu(zoom);
    FGanzeSeite = menu->addAction(QStringLiteral("Ganze Seite"), this, [this] { SetZoom(zGanzeSeite); });
    FSeitenbreite = menu->addAction(QStringLiteral("Seitenbreite"), this, [this] { SetZoom(zSeitenbreite); });
    zoom->setMenu(menu);
    knopf(QStringLiteral("&Inhalt"), [this] { InhaltUmschalten(); });
    knopf(QStringLiteral("Kopiere als &Text"), [this] { KopiereText(); });
    knopf(QStringLiteral("Drucken"), [this] { Drucken(); });
    knopf(QStringLiteral("PDF &Export"), [this] { PdfExport(); });
    knopf(QStringLiteral("&Schließen"), [this] { accept(); });
    leiste->addStretch();
    FSeitenLab = new QLabel(this);
    leiste->addWidget(FSeitenLab);

    auto* split = new QSplitter(this);
    FInhalt = new QListWidget(split);
    // Two spaces per outline level, so level 2 is indented by four. The rows keep the order of
    // Gliederung(), because InhaltGewaehlt uses the row number as index into it.
    for (const TGdiGliederung& g : doc.Gliederung())
        FInhalt->addItem(QString(g.Ebene * 2, QLatin1Char(' ')) + Q(g.Titel));
    FInhalt->hide();
    connect(FInhalt, &QListWidget::currentRowChanged, this, [this](int z) { InhaltGewaehlt(z); });
    FScroll = new QScrollArea(split);
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FScroll->setBackgroundRole(QPalette::Dark);
    FBild = new TGdiSeitenBild(doc, FScroll);
    // The scroll area does not resize its widget by default, so the page keeps the size Anpassen
    // gives it.
    FScroll->setWidget(FBild);
    // The viewport gets its size from the layout only after the dialog's own resize: the page
    // follows the viewport, else the preview opens with the page at its smallest size.
    FScroll->viewport()->installEventFilter(this);
    split->setStretchFactor(1, 1);
    haupt->addWidget(split, 1);
    resize(900, 1000);
    // Comes last because ZeigeSeite writes to both the page widget and the page label.
    ZeigeSeite(0);
}

QString TGdiVorschau::SeitenText() const
{
    return Q(GdiSeitenNrText("Seite %d | %d", FSeite + 1, FDoc.PageCount()));
}

void TGdiVorschau::ZeigeSeite(int seite)
{
    // With 5 pages a request for 7 ends at index 4 and one for -1 at 0, so Naechste and Vorherige
    // need no check of their own. The inner max keeps the upper bound at 0 for an empty document,
    // as clamp requires bounds in order.
    FSeite = std::clamp(seite, 0, std::max(0, FDoc.PageCount() - 1));
    FBild->Seite = FSeite;
    FSeitenLab->setText(SeitenText());
    FBild->update();
}

void TGdiVorschau::SetZoom(TZoom z)
{
    FZoom = z;
    Anpassen();
}

QSize TGdiVorschau::BildGroesse() const
{
    return FBild->size();
}

// Works from the current viewport and zoom alone, so it may run repeatedly. Whole page starts from
// the height and falls back to the width: with verh 1.5 and a viewport of 600 × 908, h is 900 and
// b 600, which exceeds 592, so the page becomes 592 × 888.
void TGdiVorschau::Anpassen()
{
    const QSize vp = FScroll->viewport()->size();
    const double verh = FDoc.PaperHeight() / FDoc.PaperWidth();
    int b, h;
    if (FZoom == zGanzeSeite) {
        h = std::max(50, vp.height() - 8);
        b = static_cast<int>(h / verh);
        if (b > vp.width() - 8) {
            b = std::max(35, vp.width() - 8);
            h = static_cast<int>(b * verh);
        }
    }
    else {
        // Room for the vertical scroll bar is kept free even while it is hidden, so its appearance
        // does not cover part of the page's width.
        b = std::max(35, vp.width() - 8 - FScroll->verticalScrollBar()->sizeHint().width());
        h = static_cast<int>(b * verh);
    }
    FBild->resize(b, h);
    FBild->update();
}

void TGdiVorschau::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Anpassen();
}

bool TGdiVorschau::eventFilter(QObject* o, QEvent* e)
{
    // The event is only observed and still passed on, so the viewport handles its resize as usual.
    if (o == FScroll->viewport() && e->type() == QEvent::Resize) Anpassen();
    return QDialog::eventFilter(o, e);
}

// Receives the keys that the focused child left unhandled; the rest must go on to QDialog, which
// closes on Escape.
void TGdiVorschau::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_PageDown)
        Naechste();
    else if (e->key() == Qt::Key_PageUp)
        Vorherige();
    else
        QDialog::keyPressEvent(e);
}

void TGdiVorschau::Naechste()
{
    ZeigeSeite(FSeite + 1);
}

void TGdiVorschau::Vorherige()
{
    ZeigeSeite(FSeite - 1);
}

TGdiGeheZuDlg::TGdiGeheZuDlg(int seite, int anzahl, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Gehe zu"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Seite (1 - %1):").arg(anzahl), this));
    SeiteFld = new QSpinBox(this);
    // An empty document still gets the valid range 1 to 1.
    SeiteFld->setRange(1, std::max(1, anzahl));
    SeiteFld->setValue(seite);
    l->addWidget(SeiteFld);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    // Ends with mrOk, the result GeheZu compares with, instead of QDialog's own accept code.
    connect(bb, &QDialogButtonBox::accepted, this, [this] { done(mrOk); });
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(bb);
}

void TGdiVorschau::GeheZu()
{
    TGdiGeheZuDlg dlg(FSeite + 1, FDoc.PageCount(), this);
    if (ExecModal(dlg) == mrOk) ZeigeSeite(dlg.SeiteFld->value() - 1);
}

// Showing or hiding the list changes the viewport's width, and eventFilter then refits the page.
void TGdiVorschau::InhaltUmschalten()
{
    FInhalt->setVisible(!FInhalt->isVisible());
}

void TGdiVorschau::InhaltGewaehlt(int zeile)
{
    const std::vector<TGdiGliederung> gl = FDoc.Gliederung();
    // The list reports row -1 when no row is current.
    if (zeile < 0 || zeile >= static_cast<int>(gl.size())) return;
    ZeigeSeite(gl[static_cast<std::size_t>(zeile)].Seite);
    const double anteil = gl[static_cast<std::size_t>(zeile)].Y / FDoc.PaperHeight();
    // Turns the entry's height on the paper into pixels of the zoomed page: half way down a page
    // 800 pixels high gives 400, less 10 to leave a little space above. The scroll bar limits the
    // value to its range.
    FScroll->verticalScrollBar()->setValue(static_cast<int>(anteil * FBild->height()) - 10);
}

void TGdiVorschau::KopiereText()
{
    QGuiApplication::clipboard()->setText(Q(FDoc.AlsText()));
}

bool TGdiVorschau::Drucken()
{
    return GdiPrintPages(FDoc);
}

// False means cancelled or failed; a message appears for a failure alone.
bool TGdiVorschau::PdfExport()
{
    TPlFileDialog d(true);
    d.Title = QStringLiteral("PDF Export");
    d.Filter = QStringLiteral("PDF-Dokument (*.pdf)|*.pdf");
    d.DefaultExt = QStringLiteral("pdf");
    d.Options = ofOverwritePrompt | ofPathMustExist;
    // The caption also serves as a path: its directory becomes the start folder and its bare name
    // the proposed file name.
    std::string name = FDoc.Caption.empty() ? std::string("Bericht") : FDoc.Caption;
    d.InitialDir = Q(FilePathOf(name));
    d.FileName = Q(FileNameNoExt(name) + ".pdf");
    if (!d.Execute()) return false;
    std::string err;
    const std::string fn = S(d.FileName);
    if (GdiPdfExport(FDoc, fn, err)) return true;
    TMsgRequest r;
    r.Type = mtError;
    // Both values go into one arg call, which replaces them in a single pass, so a "%2" inside the
    // file name stays as it is.
    r.Text =
        QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.\n%2").arg(d.FileName, Q(err));
    DialogRunner().MessageBox(r);
    return false;
}

void GdiShowPreviewForm(const TGdiPages& doc)
{
    TGdiVorschau v(doc);
    ExecModal(v);
}
