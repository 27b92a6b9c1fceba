// grDarst: the standard look of pit and auxiliary lines.
#include "grDarst.h"

#include "dnTypes.h"

bool DarstStandard(const std::string& LstName, TColor& Farbe, std::int32_t& Stift)
{
    if (LstName == "HlLst") {
        Farbe = Cfg.Farben.HlLinie;
        Stift = Cfg.Stift.HlLinie;
        return true;
    }
    if (LstName == "GrLst") {
        Farbe = Cfg.Farben.GrLinie;
        Stift = Cfg.Stift.GrLinie;
        return true;
    }
    return false;
}
