// grFeld: a number into an entry field and back, for the plan view's dialogs: the undefined value
// shows as an empty field (the field's uninitialised state), so that the field keeps its value
// when it takes and loses the focus.
#pragma once

#include "cmMathe.h"
#include "ovcEntry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLatin1String>

// v into the field; undefined (and 0 when NullLeer) empties it. The field counts as unmodified.
inline void SetzeFeld(TOvcBaseEntryField* f, double v, bool NullLeer = false)
{
    const bool leer = istBad(v) || (NullLeer && v == 0);
    f->SetValueAndState(leer ? 0.0 : v, leer);
    f->SetModified(false);
}

// The field's value; undefined when it is empty.
inline double FeldZahl(const TOvcBaseEntryField* f)
{
    if (f->Uninitialized() || f->text().trimmed().isEmpty()) return cUndef;
    return f->AsExtended();
}

// A number field of the plan view's dialogs: its name, a fixed width, the number on the right.
inline TOvcPictureField* NeuesZahlFeld(QWidget* parent, const char* name, int breite = 70)
{
    auto* f = new TOvcPictureField(parent);
    f->setObjectName(QLatin1String(name));
    f->setFixedWidth(breite);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}

// A number field with its mask in a grid: the label (when given) in column col, its buddy beside it.
inline TOvcPictureField* ZahlFeldImGitter(QWidget* parent, QGridLayout* g, int row, int col, const char* name,
                                          const QString& label, const QString& mask)
{
    auto* f = NeuesZahlFeld(parent, name, 80);
    f->SetPictureMask(mask);
    if (!label.isEmpty()) {
        auto* l = new QLabel(label, parent);
        l->setBuddy(f);
        g->addWidget(l, row, col);
    }
    g->addWidget(f, row, col + 1);
    return f;
}
