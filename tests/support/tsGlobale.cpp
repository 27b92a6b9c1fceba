#include "tsGlobale.h"

#include "cmFormPos.h"
#include "cmString.h"
#include "cmVCLBase.h"
#include "dnFile0.h"
#include "dnFileDnv.h"
#include "dnIniFile.h"
#include "dnMainStart.h"
#include "dnMathe.h"
#include "dnResDlgTxt.h"
#include "dnTypes.h"
#include "grBasis.h"
#include "grObj.h"
#include "grTypes.h"
#include "lexBasis.h"
#include "rep0.h"

#include <utility>

namespace {

std::function<void()>& UiReset()
{
    static std::function<void()> f;
    return f;
}

} // namespace

void SetzeUiReset(std::function<void()> Schritt)
{
    UiReset() = std::move(Schritt);
}

void ResetAlleGlobale()
{
    // Plain values first: nothing below depends on another module's state.
    ResetScreenGlobals();
    SetDecimalSeparator(DetectDecimalSeparator());
    ResetFile0Globals();
    ResetMatheGlobals();
    ResetDlgGlobals();
    ResetDnvGlobals();
    // Paths and files before the records that are read from them.
    ResetIniGlobals();
    ResetLexGlobals();
    ResetPfadGlobals();
    // Settings before the project (a new project takes its types from the settings), the
    // project before the plan view (the graphic state follows the project's aquifer).
    ResetCfgGlobals();
    ResetPrjGlobals();
    ResetGrafikKlassen();
    ResetScene();
    ResetRepGlobals();
    SetRegistryFile(HKEY_CURRENT_USER, {});
    if (UiReset()) UiReset()();
}
