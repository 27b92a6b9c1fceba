// hgToolsQt: the widget side of the hydrogeology toolbox: captions of the level labels, the label
// beside the storage coefficient, its mask and default, the height-system choice and the colour of
// a value that should be positive. The texts and rules are those of hgTools.
#pragma once

#include "hgTools.h"

class QComboBox;
class QLabel;
class TOvcBaseEntryField;
class TOvcPictureField;
class QWidget;

// Captions of the labels for TSp, TSt, ku.m, ku.k, kd.m and kd.k (a null label is skipped; kd.k
// and, for types other than 2 and 3, ku.k keep their captions).
void SetSchichtLabels(QLabel* TSpLab, QLabel* TStLab, QLabel* kumLab, QLabel* kukLab, QLabel* kdmLab,
                      QLabel* kdkLab, int GwT, bool NN);
// "≤ " + the largest p for k, or "-?-"; nothing when k is undefined or the label is null.
void SetPMaxLabel(double k, QLabel* Label);
void SetPMask(TOvcPictureField* Field, int GwT);
// SetPMask, then the default of the settings shown in the field; returns it.
double SetStdP(TOvcPictureField* Field, int GwT);
// The captions of the five height systems with their year.
void FillNNArtItems(QComboBox* Box);
// Text colour of the second field (and of the visible value field) by the sign of x; with Setzen
// the value field shows x.
void ShowWertFarbig(double x, TOvcBaseEntryField* WertFld, QWidget* Fld2, bool Setzen);
