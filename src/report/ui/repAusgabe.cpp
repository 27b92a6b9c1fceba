/*
 * Connects the report frame to Qt by registering callbacks for the work area and for finished
 * pages, and copies a grid widget into plain widths and texts.
 */
#include "repAusgabe.h"

#include "plControls.h"
#include "plGdiRender.h"
#include "plGdiVorschau.h"
#include "plQStr.h"
#include "repGrafik.h"

#include <QGuiApplication>
#include <QScreen>

void InstallRepAusgabe()
{
    InstallGdiMetrik();
    SetRepArbeitsbereich([] {
        // The screen is queried at each call, not at installation; without a primary screen, 1600
        // x 900 applies, so the size is not zero.
        const QScreen* s = QGuiApplication::primaryScreen();
        const QRect r = s ? s->availableGeometry() : QRect(0, 0, 1600, 900);
        return TPlPoint{r.width(), r.height()};
    });
    SetRepAusgabe([](TGdiPages& Pages, bool Vorschau) {
        if (Vorschau)
            GdiShowPreviewForm(Pages);
        else
            GdiPrintPages(Pages);
    });
}

TRepGrid RepGridAus(const TPlStringGrid& Grid)
{
    TRepGrid r;
    for (int c = 0; c < Grid.ColCount(); ++c)
        r.Breiten.push_back(Grid.columnWidth(c));
    for (int z = 0; z < Grid.RowCount(); ++z) {
        std::vector<std::string> zeile;
        for (int c = 0; c < Grid.ColCount(); ++c)
            zeile.push_back(S(Grid.Cell(c, z)));
        r.Zellen.push_back(std::move(zeile));
    }
    return r;
}
