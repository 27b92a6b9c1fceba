// tsFeld: typing into an entry field as the user types, with and without leaving it.
#pragma once

#include "ovcEntry.h"

#include <QString>
#include <QTest>

// Typed into the field (replacing its text), the field not left.
inline void Tippe(TOvcBaseEntryField* f, const QString& text)
{
    f->setFocus();
    emit f->Entered();
    f->selectAll();
    if (text.isEmpty())
        QTest::keyClick(f, Qt::Key_Backspace);
    else
        QTest::keyClicks(f, text);
}

// Typed and left.
inline void Eingabe(TOvcBaseEntryField* f, const QString& text)
{
    Tippe(f, text);
    emit f->Exited();
}
