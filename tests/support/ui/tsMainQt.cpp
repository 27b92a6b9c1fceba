// The main of the Qt test programs: the application object (offscreen unless a platform is set)
// exists before the first test, and the Qt layer's globals are part of ResetAlleGlobale.
#include "plDialogs.h"
#include "tsGlobale.h"
#include "tsMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetzeUiReset([] { SetHelpFile({}); });
    return FuehreTestsAus(argc, argv);
}
