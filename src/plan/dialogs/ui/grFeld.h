// grFeld: a number into an entry field and back, for the plan view's dialogs: the undefined value
// shows as an empty field (the field's uninitialised state), so that the field keeps its value
// when it takes and loses the focus.
#pragma once

#include "cmMathe.h"
#include "ovcEntry.h"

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
