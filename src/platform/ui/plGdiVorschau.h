// plGdiVorschau: the preview window of the report engine. It shows the pages of a finished
// document one at a time ("Seite %d | %d"), whole or at page width, with the nine buttons
// "&Nächste", "&Vorherige", "&Gehe zu...", "&Zoom..." (modes "Ganze Seite" and "Seitenbreite"),
// "&Inhalt" (the outline as a list that jumps to its pages), "Kopiere als &Text", "Drucken",
// "PDF &Export" and "&Schließen". It runs modally through the dialog runner.
#pragma once

#include "plGdiPages.h"

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;

class TGdiSeitenBild;

class TGdiVorschau : public QDialog {
    Q_OBJECT
  public:
    enum TZoom { zGanzeSeite, zSeitenbreite };

    explicit TGdiVorschau(const TGdiPages& doc, QWidget* parent = nullptr);

    int Seite() const { return FSeite; } // 0-based
    void ZeigeSeite(int seite);
    TZoom Zoom() const { return FZoom; }
    void SetZoom(TZoom z);
    QString SeitenText() const;
    // The size the page is painted at, in pixels.
    QSize BildGroesse() const;
    QListWidget* Inhalt() const { return FInhalt; }
    QAction* ZoomAktion(TZoom z) const { return z == zGanzeSeite ? FGanzeSeite : FSeitenbreite; }

    void Naechste();
    void Vorherige();
    void GeheZu();
    void InhaltUmschalten();
    void KopiereText();
    bool Drucken();
    bool PdfExport();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Anpassen();
    void InhaltGewaehlt(int zeile);

    const TGdiPages& FDoc;
    int FSeite = 0;
    TZoom FZoom = zGanzeSeite;
    QLabel* FSeitenLab = nullptr;
    QScrollArea* FScroll = nullptr;
    TGdiSeitenBild* FBild = nullptr;
    QListWidget* FInhalt = nullptr;
    QAction* FGanzeSeite = nullptr;
    QAction* FSeitenbreite = nullptr;
};

// The small form of "&Gehe zu...": a page number from 1 to the page count.
class TGdiGeheZuDlg : public QDialog {
    Q_OBJECT
  public:
    TGdiGeheZuDlg(int seite, int anzahl, QWidget* parent = nullptr);
    QSpinBox* SeiteFld = nullptr;
};

// Shows the preview of the document modally (through the dialog runner).
void GdiShowPreviewForm(const TGdiPages& doc);
