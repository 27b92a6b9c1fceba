// The main of the plain test programs.
#include "tsMain.h"

int main(int argc, char** argv)
{
    return FuehreTestsAus(argc, argv);
}
