// dnResIcons: the pictures of the toolbar and graphic-tool image lists, drawn at start-up.
#pragma once

#include <QPixmap>

// Image of the dialog list (toolbar buttons) at index, size x size pixels, transparent ground.
QPixmap DlgIcon(int index, int size);
// Image of the graphic window's tool list at index.
QPixmap GrfIcon(int index, int size);
