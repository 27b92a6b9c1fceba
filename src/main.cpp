// Drenova: design of temporary groundwater lowering for construction pits.
// Until the main window exists the program only reports its name and version.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::printf("Drenova 5.3\n");
    return 0;
}
