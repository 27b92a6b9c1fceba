// Drenova: design of temporary groundwater lowering for construction pits.
#include "dnStart.h"

int main(int argc, char** argv)
{
    return DrenovaMain(argc, argv);
}
