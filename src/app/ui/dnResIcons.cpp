/*
 * Paints toolbar and tool pictures in code, so that an index and a pixel size are enough to get an
 * image. DlgIcon and GrfIcon both pass through Make, which prepares a transparent pixmap, puts a
 * TIconPainter on it and hands that to DrawDlg or DrawGrf. Those two are large switches: the index
 * picks a case, and the case composes its picture from the painter's helpers. Pen, brush and
 * transform are state shared by the calls within one picture, so the order of calls decides both
 * the colours and what covers what.
 */
#include "dnResIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

// Every image is drawn on a 24 x 24 grid and scaled to its list's size.
namespace {

const QColor cInk(40, 40, 40);
const QColor cBlue(30, 100, 200);
const QColor cLightBlue(150, 200, 240);
const QColor cGreen(30, 150, 60);
const QColor cRed(200, 40, 40);
const QColor cYellow(240, 200, 40);
const QColor cGrey(130, 130, 130);
const QColor cPaper(255, 255, 250);
const QColor cBrown(160, 110, 50);

// Thin layer over QPainter with short calls in grid units. Pen and brush stay as the last call
// left them, and the composite helpers (Document, Arrow, Dot and so on) change them without
// putting them back. A case that draws on after such a helper must set what it needs again.
class TIconPainter {
  public:
    // Starts painting on pm, which must outlive this object. Dividing by 24.0 keeps the factor
    // fractional: size 16 gives 0.667, where an integer division would give 0. At size 48 the
    // factor is 2, so grid point 12 lands on pixel 24.
    TIconPainter(QPixmap& pm, int size) : P(&pm)
    {
        P.setRenderHint(QPainter::Antialiasing);
        P.scale(size / 24.0, size / 24.0);
    }
    QPainter P;

    // The width is in grid units too and grows with the picture: 1.5 becomes 3 pixels at size 48.
    // Round caps and joins let strokes drawn by separate calls meet without notches.
    void Pen(const QColor& c, double w = 1.5, Qt::PenStyle s = Qt::SolidLine)
    {
        QPen pen(c, w, s, Qt::RoundCap, Qt::RoundJoin);
        P.setPen(pen);
    }
    void NoPen() { P.setPen(Qt::NoPen); }
    void Fill(const QColor& c) { P.setBrush(c); }
    void NoFill() { P.setBrush(Qt::NoBrush); }
    void Line(double x1, double y1, double x2, double y2) { P.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    void Rect(double x, double y, double w, double h) { P.drawRect(QRectF(x, y, w, h)); }
    void Circle(double cx, double cy, double r) { P.drawEllipse(QPointF(cx, cy), r, r); }
    // A closed polygon gets its last side added and is filled with the current brush; an open one
    // is only stroked, whatever the brush is.
    void Poly(std::initializer_list<QPointF> pts, bool closed)
    {
        QPolygonF pg(pts);
        if (closed)
            P.drawPolygon(pg);
        else
            P.drawPolyline(pg);
    }
    // x and y give the left end of the baseline, not the top corner. The text takes its colour
    // from the current pen, so after NoPen nothing would appear. The font size is scaled like the
    // rest: 15 becomes 30 pixels at size 48. Fractions of px are cut off, so it has to be at least
    // 1.
    void Text(const QString& s, double x, double y, double px, bool bold = true)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(static_cast<int>(px));
        f.setBold(bold);
        P.setFont(f);
        P.drawText(QPointF(x, y), s);
    }

    // Small pictures that several images share.
    void Document(double x = 5, double y = 3)
    {
        Pen(cInk, 1.2);
        Fill(cPaper);
        Poly({{x, y}, {x + 10, y}, {x + 14, y + 4}, {x + 14, y + 18}, {x, y + 18}}, true);
        // Together with the slanted edge of the outline these two lines close the triangle of the
        // folded corner.
        Line(x + 10, y, x + 10, y + 4);
        Line(x + 10, y + 4, x + 14, y + 4);
    }
    void TrafficLight()
    {
        Pen(cInk, 1.2);
        Fill(QColor(60, 60, 60));
        P.drawRoundedRect(QRectF(7, 1, 10, 22), 3, 3);
        // The lamps are 6.5 apart with radius 2.6, which leaves 1.3 of the housing visible between
        // them. The last Dot leaves the pen off and the brush green.
        Dot(12, 5.5, cRed, 2.6);
        Dot(12, 12, cYellow, 2.6);
        Dot(12, 18.5, cGreen, 2.6);
    }
    void Folder(double x = 2, double y = 6)
    {
        Pen(cBrown, 1.2);
        Fill(cYellow);
        Poly({{x, y}, {x + 7, y}, {x + 9, y + 2}, {x + 20, y + 2}, {x + 20, y + 14}, {x, y + 14}}, true);
    }
    // Draws a shaft from the first point to the second and a filled head with its tip on the
    // second. The head reaches about 4.4 back along the shaft, so a shorter arrow shows little
    // more than its head.
    void Arrow(double x1, double y1, double x2, double y2, const QColor& c)
    {
        Pen(c, 2);
        Line(x1, y1, x2, y2);
        // atan2 gives the direction for every quadrant, also for upright arrows where a quotient
        // would divide by zero. The two rear corners lie 5 units from the tip, 0.5 radians to
        // either side of the way back. For an arrow from (12, 14) to (22, 14) the angle is 0 and
        // the corners are about (17.6, 16.4) and (17.6, 11.6).
        const double a = std::atan2(y2 - y1, x2 - x1);
        const double l = 5;
        Fill(c);
        Poly({{x2, y2},
              {x2 - l * std::cos(a - 0.5), y2 - l * std::sin(a - 0.5)},
              {x2 - l * std::cos(a + 0.5), y2 - l * std::sin(a + 0.5)}},
             true);
    }
    void Magnifier(double cx = 10, double cy = 10)
    {
        Pen(cInk, 2);
        Fill(cLightBlue);
        Circle(cx, cy, 6);
        Pen(cInk, 3);
        // The handle starts 4.5 right and 4.5 down, about 6.4 from the centre and so just outside
        // the lens of radius 6. With the default centre it ends at (21, 21).
        Line(cx + 4.5, cy + 4.5, cx + 11, cy + 11);
    }
    // The cross reaches exactly to the rim for any radius, but the pen width stays 1.4, so small
    // wells look heavier.
    void Well(double cx, double cy, double r = 4)
    {
        Pen(cBlue, 1.4);
        Fill(cLightBlue);
        Circle(cx, cy, r);
        Line(cx - r, cy, cx + r, cy);
        Line(cx, cy - r, cx, cy + r);
    }
    // Leaves the pen switched off; lines drawn afterwards need a new Pen call first.
    void Dot(double cx, double cy, const QColor& c, double r = 1.8)
    {
        NoPen();
        Fill(c);
        Circle(cx, cy, r);
    }
    // The colour c applies to the outline only; the inside is light blue in any case.
    void Slot(double x, double y, double w, double h, const QColor& c = cBlue)
    {
        Pen(c, 1.2);
        Fill(cLightBlue);
        Rect(x, y, w, h);
    }
    void Check(const QColor& c = cGreen)
    {
        Pen(c, 3);
        NoFill();
        Poly({{4, 13}, {10, 19}, {20, 5}}, false);
    }
    void Cross(const QColor& c = cRed)
    {
        Pen(c, 3);
        Line(5, 5, 19, 19);
        Line(19, 5, 5, 19);
    }
    void Question(const QColor& c = cBlue)
    {
        NoPen();
        Fill(c);
        Circle(12, 12, 10);
        // NoPen above keeps the disc free of an outline, but text is drawn with the pen, so one
        // has to be set again here.
        P.setPen(Qt::white);
        Text(QStringLiteral("?"), 7.5, 18, 15);
    }
    // The arms are 4 long on each side of the centre, so the sign needs 8 units each way plus the
    // round ends of the pen.
    void Plus(double cx, double cy, const QColor& c)
    {
        Pen(c, 2.5);
        Line(cx - 4, cy, cx + 4, cy);
        Line(cx, cy - 4, cx, cy + 4);
    }
    void Minus(double cx, double cy, const QColor& c)
    {
        Pen(c, 2.5);
        Line(cx - 4, cy, cx + 4, cy);
    }
    void Generic()
    {
        Pen(cGrey, 1.2);
        Fill(QColor(225, 225, 225));
        P.drawRoundedRect(QRectF(5, 5, 14, 14), 3, 3);
    }
};

// Paints the dialog picture for index. Cases are found by number, so their order in the switch has
// no effect, while the order of calls inside a case does: later shapes cover earlier ones.
void DrawDlg(TIconPainter& d, int index)
{
    switch (index) {
    case 0: // choose a file
        d.Document();
        d.Pen(cInk, 2);
        d.Dot(9, 18, cInk, 1.3);
        d.Dot(13, 18, cInk, 1.3);
        d.Dot(17, 18, cInk, 1.3);
        break;
    case 1: // pre-dimensioning: a well and the drawdown cone it pumps into the water table
        d.NoPen();
        // The soil fills the whole block from 7 downwards and the water is laid over it. What
        // stays visible above the water curve is the dry ground.
        d.Fill(QColor(200, 170, 110));
        d.Rect(1, 7, 22, 15);
        d.Fill(cLightBlue);
        // The path is built by a lambda called on the spot. Its upper edge falls from level 10 at
        // the left border to 17 beside the well and rises again; the lower corners at 22 close it
        // into an area that can be filled.
        d.P.drawPath([] {
            QPainterPath p;
            p.moveTo(1, 10);
            p.cubicTo(6, 10, 9, 11, 11, 17);
            p.lineTo(13, 17);
            p.cubicTo(15, 11, 18, 10, 23, 10);
            p.lineTo(23, 22);
            p.lineTo(1, 22);
            p.closeSubpath();
            return p;
        }());
        d.Pen(cBlue, 1.5);
        d.NoFill();
        // The same two curves once more, without the sides and the bottom, so that only the water
        // table gets a blue line. The second moveTo leaves a gap at the well. A change to the
        // curves has to be made in both paths.
        d.P.drawPath([] {
            QPainterPath p;
            p.moveTo(1, 10);
            p.cubicTo(6, 10, 9, 11, 11, 17);
            p.moveTo(13, 17);
            p.cubicTo(15, 11, 18, 10, 23, 10);
            return p;
        }());
        d.Pen(cInk, 1.2);
        d.Fill(cPaper);
        // Drawn after the water, the pipe from 10.5 to 13.5 covers the gap between 11 and 13 in
        // the water line.
        d.Rect(10.5, 2, 3, 20);
        d.Pen(cInk, 1.2);
        d.Line(1, 7, 23, 7);
        break;
    case 3: // input values: a form with its fields
        d.Pen(cInk, 1.2);
        d.Fill(cPaper);
        d.Rect(2, 2, 20, 20);
        for (int i = 0; i < 3; ++i) {
            // The rows start at 5, 10.5 and 16. Each field is 4 high, so the last one ends at 20,
            // inside the frame that ends at 22.
            const double y = 5 + 5.5 * i;
            d.Pen(cGrey, 1.2);
            d.Line(4, y + 2, 9, y + 2);
            d.Pen(cBlue, 1);
            d.Fill(Qt::white);
            d.Rect(11, y, 9, 4);
        }
        d.Pen(cInk, 1.2);
        d.Line(13, 18, 13, 21);
        break;
    case 6: // hydrogeology: soil layers, the water table and a drop
        d.NoPen();
        d.Fill(QColor(200, 170, 110));
        d.Rect(1, 10, 22, 6);
        d.Fill(QColor(150, 120, 80));
        d.Rect(1, 16, 22, 6);
        d.Pen(cBlue, 1.5);
        d.NoFill();
        d.P.drawPath([] {
            QPainterPath p;
            p.moveTo(1, 13);
            // Four arcs, each 5.5 wide, run from 1 over 6.5, 12 and 17.5 to 23. The control points
            // at 11.5 are not touched: each crest rises from 13 to 12.25.
            for (int i = 0; i < 4; ++i)
                p.quadTo(3.75 + 5.5 * i, 11.5, 6.5 + 5.5 * i, 13);
            return p;
        }());
        d.Pen(cBlue, 1.2);
        d.Fill(cLightBlue);
        d.P.drawPath([] {
            QPainterPath p;
            p.moveTo(12, 1);
            p.cubicTo(13, 3.5, 16, 5, 16, 7.5);
            // Angle 0 is the right end of the ellipse, (16, 7.5), where the curve before it
            // stopped, so no joining line appears. Positive angles turn counter-clockwise; -180
            // therefore runs along the bottom to (8, 7.5). The lowest point is 9.5, just above the
            // soil at 10.
            p.arcTo(QRectF(8, 5.5, 8, 4), 0, -180);
            p.cubicTo(8, 5, 11, 3.5, 12, 1);
            return p;
        }());
        break;
    case 27: // edit in Flox: the project handed to the sibling program
        // The sheet is moved left to cover 2 to 16, which leaves room for the arrow tip at 22.
        d.Document(2, 3);
        d.P.setPen(cBlue);
        d.Text(QStringLiteral("F"), 5, 17, 11);
        d.Arrow(12, 14, 22, 14, cGreen);
        break;
    case 2: // choose ("Wählen...")
        d.Pen(cInk, 1.2);
        d.Fill(cPaper);
        d.Rect(3, 7, 18, 10);
        d.Dot(8, 12, cInk, 1.4);
        d.Dot(12, 12, cInk, 1.4);
        d.Dot(16, 12, cInk, 1.4);
        break;
    case 4: // print or preview
        d.Pen(cInk, 1.2);
        d.Fill(cPaper);
        d.Rect(7, 3, 10, 7);
        d.Fill(cGrey);
        d.Rect(3, 10, 18, 8);
        d.Fill(cPaper);
        d.Rect(7, 15, 10, 6);
        break;
    case 5: // select all
        d.Pen(cInk, 1.2, Qt::DashLine);
        d.NoFill();
        d.Rect(3, 3, 18, 18);
        d.Check(cBlue);
        break;
    case 7: // new
        d.Document();
        d.Dot(18, 6, cYellow, 3.5);
        break;
    case 8: // save without closing
        d.Pen(cInk, 1.2);
        d.Fill(cBlue);
        d.Rect(3, 3, 18, 18);
        d.Fill(cPaper);
        d.Rect(7, 3, 10, 7);
        d.Fill(cGrey);
        d.Rect(7, 14, 10, 7);
        break;
    case 9: // close without saving
        d.Cross();
        break;
    case 10: // notes, none yet
    case 24: // notes present
        d.Pen(cInk, 1.2);
        // Both indices share the sheet; 24 makes it yellow and adds four lines of writing at 8,
        // 11, 14 and 17.
        d.Fill(index == 24 ? cYellow : cPaper);
        d.Rect(5, 3, 14, 18);
        if (index == 24) {
            d.Pen(cInk, 1);
            for (int y = 8; y <= 17; y += 3)
                d.Line(8, y, 16, y);
        }
        break;
    case 11: // edit
        d.Pen(cInk, 1.2);
        d.Fill(cYellow);
        d.Poly({{4, 20}, {5, 15}, {16, 4}, {20, 8}, {9, 19}}, true);
        break;
    case 12: // manage or extra data
        d.Pen(cInk, 1.2);
        d.Fill(cLightBlue);
        // The ellipses are 6 high and start at 3, 9 and 15, so they touch and form a stack that
        // ends at 21.
        for (int i = 0; i < 3; ++i)
            d.P.drawEllipse(QRectF(4, 3 + 6 * i, 16, 6));
        break;
    case 14: // calculate
        d.Pen(cInk, 1.2);
        d.Fill(QColor(220, 220, 220));
        d.Rect(5, 2, 14, 20);
        d.Fill(cGreen);
        d.Rect(7, 4, 10, 5);
        // Nine keys at 8, 12 and 16 across and 12, 15.5 and 19 down, all below the display, which
        // ends at 9.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                d.Dot(8 + 4 * c, 12 + 3.5 * r, cInk, 1.1);
        break;
    case 15: // save and close
        d.Check();
        break;
    case 16: // help
        d.Question();
        break;
    case 18: // delete
        d.Pen(cInk, 1.2);
        d.Fill(cGrey);
        d.Rect(6, 7, 12, 14);
        d.Line(4, 5, 20, 5);
        d.Line(10, 3, 14, 3);
        break;
    case 19: // reset or reload
        d.Pen(cGreen, 2.5);
        d.NoFill();
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock,
        // hence the factors of 16. The arc runs from 30 to 310 degrees and leaves a gap of 80
        // degrees on the right for the arrow.
        d.P.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
        d.Arrow(18, 7, 19.5, 3, cGreen);
        break;
    case 20: // convert pit lines and auxiliary lines
        d.Pen(cGrey, 1.5, Qt::DashLine);
        d.Line(3, 6, 21, 6);
        d.Pen(cBlue, 2);
        d.Line(3, 19, 21, 19);
        d.Arrow(12, 8, 12, 16, cGreen);
        break;
    case 21: // preview or search
        d.Magnifier();
        break;
    case 22: // options and constants
        d.Pen(cInk, 1.2);
        d.Fill(cGrey);
        // Eight teeth, one every 45 degrees. The origin is moved to the centre so that the
        // rotation turns about it, and save and restore keep the turns from adding up. The teeth
        // reach inwards to 6, and the disc of radius 7 drawn afterwards hides their inner ends.
        for (int i = 0; i < 8; ++i) {
            d.P.save();
            d.P.translate(12, 12);
            d.P.rotate(45.0 * i);
            d.Rect(-2, -11, 4, 5);
            d.P.restore();
        }
        d.Circle(12, 12, 7);
        d.Fill(Qt::white);
        d.Circle(12, 12, 2.5);
        break;
    case 23: // draw the graphic
        d.Pen(cBlue, 2);
        d.NoFill();
        d.Poly({{3, 19}, {8, 9}, {13, 14}, {20, 4}}, false);
        // The end points come after the curve so that they cover its ends.
        d.Dot(3, 19, cRed);
        d.Dot(20, 4, cRed);
        break;
    case 25: // display settings
        d.Pen(cInk, 1.2);
        d.Fill(cLightBlue);
        d.Rect(3, 4, 18, 12);
        d.Line(12, 16, 12, 20);
        d.Line(7, 20, 17, 20);
        break;
    case 26: // help on this value
        d.Pen(cInk, 1);
        d.Fill(cPaper);
        d.Rect(2, 12, 14, 8);
        d.P.save();
        d.P.translate(8, -4);
        d.P.scale(0.65, 0.65);
        d.Question();
        d.P.restore();
        break;
    case 28: // open the look-up list
        d.Pen(cInk, 1.2);
        d.Fill(cPaper);
        d.Rect(3, 4, 18, 16);
        d.Pen(cInk, 1);
        for (int y = 8; y <= 16; y += 4)
            d.Line(6, y, 14, y);
        d.NoPen();
        d.Fill(cInk);
        d.Poly({{15, 10}, {20, 10}, {17.5, 14}}, true);
        break;
    case 29: // show pit and wells only
        d.Pen(cBlue, 1.5);
        d.NoFill();
        d.Rect(6, 6, 12, 12);
        d.Well(4, 4, 2.5);
        d.Well(20, 4, 2.5);
        d.Well(4, 20, 2.5);
        d.Well(20, 20, 2.5);
        break;
    case 30: // vertical section
        d.NoPen();
        d.Fill(QColor(200, 170, 110));
        d.Rect(2, 6, 20, 6);
        d.Fill(QColor(170, 140, 90));
        d.Rect(2, 12, 20, 5);
        d.Fill(QColor(120, 100, 70));
        d.Rect(2, 17, 20, 4);
        d.Pen(cBlue, 1.5);
        d.Line(2, 9, 22, 9);
        break;
    case 33: // traffic light
        d.TrafficLight();
        break;
    case 34: // choose or open a folder
        d.Folder();
        break;
    case 35: // first record
    case 36: // previous
    case 37: // next
    case 38: // last record
    {
        // 35 and 36 point left, 37 and 38 right; 35 and 38 also get the bar for the end of the
        // records. For 36 left is true and edge false, which gives a bare triangle. The braces
        // give the two constants their own scope, because a jump to a later case may not pass over
        // an initialised variable.
        const bool left = index <= 36;
        const bool edge = index == 35 || index == 38;
        d.NoPen();
        d.Fill(cBlue);
        if (left)
            d.Poly({{17, 5}, {17, 19}, {7, 12}}, true);
        else
            d.Poly({{7, 5}, {7, 19}, {17, 12}}, true);
        if (edge) d.Rect(left ? 4 : 17, 5, 2.5, 14);
        break;
    }
    case 39: // pit only
        d.Pen(cBlue, 2);
        d.Fill(cLightBlue);
        d.Rect(4, 6, 16, 12);
        break;
    case 40: // note or hint
        d.NoPen();
        d.Fill(cBlue);
        d.Circle(12, 12, 10);
        d.P.setPen(Qt::white);
        d.Text(QStringLiteral("i"), 9.5, 18, 15);
        break;
    case 46: // move or turn a pit
        d.Pen(cBlue, 1.5);
        d.Fill(cLightBlue);
        d.Rect(7, 7, 10, 10);
        d.Pen(cGreen, 2);
        d.NoFill();
        // The arc goes from 20 to 140 degrees and ends near (4.3, 5.6). The arrow takes over there
        // and points down and to the left.
        d.P.drawArc(QRectF(2, 2, 20, 20), 20 * 16, 120 * 16);
        d.Arrow(5.5, 5.8, 3.8, 8.5, cGreen);
        break;
    case 47: // change depth
        d.Arrow(12, 12, 12, 3, cBlue);
        d.Arrow(12, 12, 12, 21, cBlue);
        d.Pen(cInk, 1.2);
        d.Line(4, 12, 20, 12);
        break;
    case 48: // insert a line
    case 49: // delete a line
        d.Pen(cInk, 1.2);
        d.Fill(cPaper);
        d.Rect(2, 8, 14, 8);
        // Both signs are centred on 18 and reach back to 14, so they overlap the right end of the
        // row, which stops at 16.
        if (index == 48)
            d.Plus(18, 12, cGreen);
        else
            d.Minus(18, 12, cRed);
        break;
    case 50: // exchange
        d.Arrow(3, 8, 20, 8, cBlue);
        d.Arrow(21, 16, 4, 16, cGreen);
        break;
    case 53: // save as a picture
        d.Pen(cInk, 1.2);
        d.Fill(cLightBlue);
        d.Rect(2, 4, 20, 16);
        d.NoPen();
        d.Fill(cGreen);
        d.Poly({{3, 19}, {9, 11}, {13, 15}, {16, 12}, {21, 19}}, true);
        d.Dot(17, 8, cYellow, 2);
        break;
    case 54: // apply or import
        d.Pen(cInk, 1.5);
        d.NoFill();
        d.Poly({{3, 14}, {3, 21}, {21, 21}, {21, 14}}, false);
        d.Arrow(12, 2, 12, 17, cGreen);
        break;
    case 55: // radius of influence
        d.Pen(cBlue, 1.5);
        d.NoFill();
        d.Circle(12, 12, 10);
        d.Well(12, 12, 2.5);
        d.Pen(cRed, 1.5);
        d.Line(12, 12, 22, 12);
        break;
    default:
        // Indices without a case, such as 13 or 17, get the neutral grey box, so a button never
        // comes out empty.
        d.Generic();
        break;
    }
}

// Paints the graphic-tool picture for index. Indices 4 to 7 repeat the shapes of 0 to 3 as
// auxiliary lines: index 1 is a solid blue rectangle, index 5 the same one in dashed grey.
void DrawGrf(TIconPainter& d, int index)
{
    const bool aux = index >= 4 && index <= 7;
    const QColor lineColor = aux ? cGrey : cBlue;
    switch (index) {
    case 0: // pit polyline
    case 4: // auxiliary polyline
        d.Pen(lineColor, 2, aux ? Qt::DashLine : Qt::SolidLine);
        d.NoFill();
        d.Poly({{3, 18}, {7, 5}, {15, 9}, {21, 4}}, false);
        break;
    case 1: // pit rectangle
    case 5: // auxiliary rectangle
        d.Pen(lineColor, 2, aux ? Qt::DashLine : Qt::SolidLine);
        d.NoFill();
        d.Rect(3, 6, 18, 12);
        break;
    case 2: // pit circle
    case 6: // auxiliary circle
        d.Pen(lineColor, 2, aux ? Qt::DashLine : Qt::SolidLine);
        d.NoFill();
        d.Circle(12, 12, 9);
        break;
    case 3: // close the pit polygon
    case 7: // close the auxiliary polygon
        d.Pen(lineColor, 2, aux ? Qt::DashLine : Qt::SolidLine);
        d.NoFill();
        // Only two sides are drawn here. The red line then runs from the last point back to the
        // first and shows the side that the tool adds.
        d.Poly({{3, 18}, {7, 5}, {20, 8}}, false);
        d.Pen(cRed, 2);
        d.Line(20, 8, 3, 18);
        break;
    case 8: // deep well
        d.Well(12, 12, 8);
        break;
    case 9: // dimensioning point
        d.Pen(cRed, 1.5);
        d.Fill(cYellow);
        d.Poly({{12, 3}, {21, 19}, {3, 19}}, true);
        break;
    case 10: // wellpoint line
        d.Pen(cBlue, 1.5);
        d.Line(2, 12, 22, 12);
        for (int x = 4; x <= 20; x += 4)
            d.Dot(x, 12, cBlue, 2);
        break;
    case 11: // time point and time-dependent section line
        d.Pen(cInk, 1.5);
        d.Fill(cPaper);
        d.Circle(12, 12, 9);
        d.Line(12, 12, 12, 6);
        d.Line(12, 12, 16, 14);
        break;
    case 13: // start and end colour
    {
        // The gradient uses the same grid as the shapes, so 2 to 22 matches the rectangle below
        // and each colour is reached exactly at its border. Fill takes a plain colour only, which
        // is why the brush is set on P directly.
        QLinearGradient g(2, 0, 22, 0);
        g.setColorAt(0, cRed);
        g.setColorAt(1, cBlue);
        d.Pen(cInk, 1);
        d.P.setBrush(g);
        d.Rect(2, 6, 20, 12);
        break;
    }
    case 14: // least favourable point on the perimeter
        d.Pen(cBlue, 1.5);
        d.NoFill();
        d.Rect(3, 5, 18, 14);
        d.Dot(21, 12, cRed, 3);
        break;
    case 15: // wells on the distance line
        d.Pen(cGrey, 1.2, Qt::DashLine);
        d.Line(2, 12, 22, 12);
        d.Well(6, 12, 3);
        d.Well(18, 12, 3);
        break;
    case 16: // proposal of wells and dimensioning points
        d.Pen(cBlue, 1.5);
        d.NoFill();
        d.Rect(6, 6, 12, 12);
        d.Well(4, 4, 2.5);
        d.Well(20, 20, 2.5);
        d.NoPen();
        d.Fill(cYellow);
        d.Circle(12, 12, 3.5);
        break;
    case 17: // control point
        d.Pen(cGreen, 1.5);
        d.Fill(QColor(200, 240, 200));
        d.Poly({{12, 3}, {21, 12}, {12, 21}, {3, 12}}, true);
        break;
    case 18: // move object
        d.Arrow(12, 12, 12, 2, cInk);
        d.Arrow(12, 12, 12, 22, cInk);
        d.Arrow(12, 12, 2, 12, cInk);
        d.Arrow(12, 12, 22, 12, cInk);
        break;
    case 19: // measure a path
    case 20: // measure a distance
        d.Pen(cInk, 1.2);
        d.Fill(cYellow);
        // The ruler is laid out around the origin and then turned. Since y points down, -30 turns
        // it counter-clockwise on the screen. The tick marks fall at -8, -5, -2, 1, 4 and 7.
        d.P.save();
        d.P.translate(12, 12);
        d.P.rotate(-30);
        d.Rect(-10, -3.5, 20, 7);
        for (int x = -8; x <= 8; x += 3)
            d.Line(x, -3.5, x, -1);
        d.P.restore();
        // Comes after restore, so the measured path is placed in the upright grid and not turned
        // with the ruler.
        if (index == 19) {
            d.Pen(cRed, 1.5);
            d.NoFill();
            d.Poly({{2, 22}, {8, 18}, {12, 21}}, false);
        }
        break;
    case 21: // water map on or off
    {
        // The gradient radius is 11 and the disc only 10, so the rim stops shortly before the
        // palest colour.
        QRadialGradient g(12, 12, 11);
        g.setColorAt(0, cBlue);
        g.setColorAt(1, QColor(220, 240, 255));
        d.NoPen();
        d.P.setBrush(g);
        d.Circle(12, 12, 10);
        break;
    }
    case 22: // create slot
        d.Slot(2, 10, 20, 4);
        d.Plus(19, 5, cGreen);
        break;
    case 23: // change slot
        d.Slot(2, 10, 20, 4);
        d.Pen(cInk, 1.2);
        d.Fill(cYellow);
        d.Poly({{14, 20}, {15, 17}, {20, 12}, {22, 14}, {17, 19}}, true);
        break;
    case 24: // slots parallel
    case 27: // make slots parallel
        d.Slot(2, 5, 20, 3);
        d.Slot(2, 16, 20, 3);
        if (index == 27) d.Arrow(12, 15, 12, 9, cGreen);
        break;
    case 25: // copy slot
    case 31: // copy slot at a cut
        d.Slot(2, 5, 14, 3);
        d.Slot(8, 14, 14, 3);
        if (index == 31) {
            d.Pen(cRed, 1.5);
            // At 12 the cut crosses both slots, which cover 2 to 16 and 8 to 22.
            d.Line(12, 2, 12, 22);
        }
        break;
    case 26: // single filter
        d.Pen(cBlue, 1.5);
        d.Fill(cLightBlue);
        d.Rect(10, 3, 4, 18);
        break;
    case 30: // section line
    case 35: // show section line
        d.Pen(cRed, 2, Qt::DashDotLine);
        d.Line(3, 20, 21, 4);
        d.P.setPen(cInk);
        d.Text(QStringLiteral("A"), index == 35 ? 13 : 2, 10, 9);
        if (index == 35) {
            d.P.save();
            // The shift is given before the scale and is therefore not halved. The lens centre
            // (10, 10) becomes (7, 15) with radius 3, and the handle ends at (12.5, 20.5).
            d.P.translate(2, 10);
            d.P.scale(0.5, 0.5);
            d.Magnifier();
            d.P.restore();
        }
        break;
    case 32: // move one slot
    case 33: // move all slots
        d.Slot(2, 5, 14, 3);
        if (index == 33) d.Slot(2, 12, 14, 3);
        d.Arrow(14, 19, 22, 19, cGreen);
        break;
    case 36: // zoom in
    case 37: // zoom out
        d.Magnifier();
        // The sign sits on the default lens centre, and its arms of 4 stay within the radius of 6.
        if (index == 36)
            d.Plus(10, 10, cInk);
        else
            d.Minus(10, 10, cInk);
        break;
    case 38: // zoom to a rectangle
        d.Pen(cInk, 1, Qt::DashLine);
        d.NoFill();
        d.Rect(2, 2, 14, 14);
        d.P.save();
        d.P.translate(6, 6);
        d.P.scale(0.7, 0.7);
        d.Magnifier();
        d.P.restore();
        break;
    case 40: // zoom undo
    case 47: // one step back
        d.Pen(index == 40 ? cInk : cBlue, 2.2);
        d.NoFill();
        // The upper half of the ellipse, from (20, 13) over the top to (5, 13). The arrow then
        // leads down at the left end.
        d.P.drawArc(QRectF(5, 6, 15, 14), 0, 180 * 16);
        d.Arrow(5, 11, 5.5, 17, index == 40 ? cInk : cBlue);
        break;
    case 41: // centre the graphic
        d.Pen(cInk, 1.5);
        d.NoFill();
        d.Circle(12, 12, 7);
        d.Line(12, 2, 12, 22);
        d.Line(2, 12, 22, 12);
        break;
    case 42: // move the view
        d.Pen(cInk, 1.2);
        d.Fill(QColor(250, 215, 180));
        d.P.drawRoundedRect(QRectF(6, 9, 12, 12), 4, 4);
        // Four fingers, each 3 wide, fill the palm's width from 6 to 18. The outer two start at 5
        // and the inner two at 3; their lower ends overlap the palm.
        for (int i = 0; i < 4; ++i)
            d.P.drawRoundedRect(QRectF(6 + 3 * i, 3 + (i == 0 || i == 3 ? 2 : 0), 3, 9), 1.5, 1.5);
        break;
    case 43: // point grid
        for (int y = 4; y <= 20; y += 4)
            for (int x = 4; x <= 20; x += 4)
                d.Dot(x, y, cGrey, 1.2);
        break;
    case 44: // line grid
        d.Pen(cGrey, 1);
        for (int v = 4; v <= 20; v += 4) {
            d.Line(v, 2, v, 22);
            d.Line(2, v, 22, v);
        }
        break;
    case 48: // control points on section lines
        d.Pen(cRed, 1.5, Qt::DashDotLine);
        d.Line(2, 20, 22, 4);
        d.Pen(cGreen, 1.2);
        d.Fill(QColor(200, 240, 200));
        // The line passes 15.2 at x = 8 and 8.8 at x = 16, so diamonds centred on (8, 15) and (16,
        // 9) appear to sit on it. Moving the line means moving them as well.
        d.Poly({{8, 11}, {11, 15}, {8, 19}, {5, 15}}, true);
        d.Poly({{16, 5}, {19, 9}, {16, 13}, {13, 9}}, true);
        break;
    case 50: // range of validity
        d.TrafficLight();
        break;
    case 51: // what is this
        d.Question(cGreen);
        break;
    case 52: // check the drawdown
        d.Pen(cBlue, 1.5);
        d.NoFill();
        // The circle is centred at (12, 4), above the middle of the grid. From 200 to 340 degrees
        // only its lower part is drawn, a line that sags to 14 in the middle.
        d.P.drawArc(QRectF(2, -6, 20, 20), 200 * 16, 140 * 16);
        d.Check();
        break;
    case 53: // delete slot
        d.Slot(2, 10, 20, 4);
        d.Pen(cRed, 2.5);
        d.Line(6, 4, 18, 20);
        d.Line(18, 4, 6, 20);
        break;
    case 54: // show impermeable area
        d.Pen(cInk, 1.2);
        // The pattern leaves the ground between the hatching transparent.
        d.P.setBrush(QBrush(cGrey, Qt::BDiagPattern));
        d.Rect(3, 5, 18, 14);
        break;
    case 57: // label the graphic
        d.P.setPen(cInk);
        d.Text(QStringLiteral("A"), 4, 19, 18);
        break;
    case 63: // legend
        d.Pen(cInk, 1);
        d.Fill(cPaper);
        d.Rect(3, 3, 18, 18);
        d.Dot(7, 8, cBlue, 2);
        d.Dot(7, 16, cRed, 2);
        // The dots have switched the pen off; without this call the two lines would not be
        // visible.
        d.Pen(cInk, 1.2);
        d.Line(11, 8, 18, 8);
        d.Line(11, 16, 18, 16);
        break;
    case 66: // reset the view
        d.Pen(cInk, 1.2, Qt::DashLine);
        d.NoFill();
        d.Rect(3, 3, 18, 18);
        d.Pen(cGreen, 2.2);
        d.P.drawArc(QRectF(7, 7, 10, 10), 30 * 16, 280 * 16);
        break;
    default:
        d.Generic();
        break;
    }
}

// Common frame for both lists: draw is the function that turns the index into a picture.
QPixmap Make(int index, int size, void (*draw)(TIconPainter&, int))
{
    QPixmap pm(size, size);
    // The contents of a new pixmap are undefined, so it has to be cleared before the first stroke.
    pm.fill(Qt::transparent);
    {
        // The inner block ends the painter before pm is returned. A pixmap should not be handed on
        // while a painter is still active on it.
        TIconPainter d(pm, size);
        draw(d, index);
    }
    return pm;
}

} // namespace

QPixmap DlgIcon(int index, int size)
{
    return Make(index, size, DrawDlg);
}

QPixmap GrfIcon(int index, int size)
{
    return Make(index, size, DrawGrf);
}
