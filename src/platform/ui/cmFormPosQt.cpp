#include "cmFormPosQt.h"

#include "cmIniFile.h"
#include "cmMathe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

TPlRect PlRectOf(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The screens in the order of DesktopInfo: the primary one first.
QList<QScreen*> Screens()
{
    QList<QScreen*> list = QGuiApplication::screens();
    if (QScreen* prim = QGuiApplication::primaryScreen()) {
        list.removeAll(prim);
        list.prepend(prim);
    }
    return list;
}

QScreen* ScreenNearRect(const QRect& r)
{
    const QList<QScreen*> list = Screens();
    TDesktopInfo d;
    for (QScreen* s : list)
        d.Monitors.push_back({PlRectOf(s->geometry()), PlRectOf(s->availableGeometry())});
    const int i = MonitorNearRect(d, PlRectOf(r));
    return i < 0 ? nullptr : list[i];
}

double PPIOf(const QScreen* s)
{
    return s ? s->logicalDotsPerInch() * s->devicePixelRatio() : 96.0;
}

} // namespace

TDesktopInfo DesktopInfo()
{
    TDesktopInfo d;
    for (QScreen* s : Screens())
        d.Monitors.push_back({PlRectOf(s->geometry()), PlRectOf(s->availableGeometry())});
    const QPoint c = QCursor::pos();
    d.Cursor = {c.x(), c.y()};
    return d;
}

TPlRect FormBounds(const QWidget* Form)
{
    return PlRectOf(Form->frameGeometry());
}

namespace {

// The frame of the window system lies around the client area: the outer size minus the frame
// gives the client size. Before a window is shown it has no frame yet; its size is then put right
// once it is shown, so that a stored outer size never comes back as the inner size (which made
// the window grow by its frame at every start).
void SetzeAussenmass(QWidget* Form, const TPlRect& b)
{
    const int dw = Form->frameGeometry().width() - Form->width();
    const int dh = Form->frameGeometry().height() - Form->height();
    Form->resize(std::max(b.Width() - dw, 1), std::max(b.Height() - dh, 1));
    Form->move(b.Left, b.Top);
}

class TRahmenKorrektur : public QObject {
  public:
    static constexpr const char* cName = "drnRahmenKorrektur";

    TRahmenKorrektur(QWidget* Form, const TPlRect& b) : QObject(Form), FForm(Form), FZiel(b)
    {
        setObjectName(QLatin1String(cName));
        Form->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == FForm && e->type() == QEvent::Show) {
            FForm->removeEventFilter(this);
            SetzeAussenmass(FForm, FZiel);
            // Some window systems put the frame on only after the window appeared.
            QTimer::singleShot(0, this, [this] {
                SetzeAussenmass(FForm, FZiel);
                deleteLater();
            });
        }
        return false;
    }

  private:
    QWidget* FForm;
    TPlRect FZiel;
};

} // namespace

void SetFormBounds(QWidget* Form, const TPlRect& b)
{
    SetzeAussenmass(Form, b);
    for (QObject* alt :
         Form->findChildren<QObject*>(QLatin1String(TRahmenKorrektur::cName), Qt::FindDirectChildrenOnly))
        delete alt;
    if (!Form->isVisible()) new TRahmenKorrektur(Form, b);
}

void PlaceForm(QWidget* Form)
{
    PlaceFormAt(Form, cAmCursor, cAmCursor);
}

void PlaceFormAt(QWidget* Form, int X, int Y)
{
    if (!Form) return;
    const QRect g = Form->frameGeometry();
    const TPlPoint p = PlaceFormPos(DesktopInfo(), g.width(), g.height(), X, Y);
    Form->move(p.X, p.Y);
}

QPoint FormMitte(const QWidget* Form)
{
    const TPlPoint p = FormMitte(FormBounds(Form));
    return {p.X, p.Y};
}

QRect MonitorWorkArea(const QWidget* Form)
{
    const QScreen* s = ScreenNearRect(Form->frameGeometry());
    return s ? s->availableGeometry() : QRect();
}

void MonitorSizeOfRect(const QRect& Rect, int& Width, int& Height)
{
    const QScreen* s = ScreenNearRect(Rect);
    Width = s ? s->geometry().width() : 0;
    Height = s ? s->geometry().height() : 0;
}

int MonitorPPI(const QWidget* Form)
{
    return static_cast<int>(Round(PPIOf(ScreenNearRect(Form->frameGeometry()))));
}

int GetMonitorScale(const QWidget* Form, double& Scale, int& Percent)
{
    return MonitorScaleOfPPI(PPIOf(ScreenNearRect(Form->frameGeometry())), Scale, Percent);
}

void SaveFormPos(const QWidget* Form, TMemIniFile* Ini, std::string_view Section, std::string_view Key)
{
    if (!Form) return;
    SaveFormPos(FormBounds(Form), Ini, Section, Key);
}

bool LoadFormPos(QWidget* Form, const TMemIniFile* Ini, std::string_view Section, std::string_view Key)
{
    if (!Form) return false;
    TPlRect b;
    if (!LoadFormPos(b, Ini, Section, Key, DesktopInfo())) return false;
    SetFormBounds(Form, b);
    return true;
}

void SetFontStr(std::string_view Text, QFont& Font, QColor* Color)
{
    TPlFont f;
    SetFontStr(Text, f);
    Font = ToQFont(f);
    if (Color) *Color = ToQColor(f.Color);
}
