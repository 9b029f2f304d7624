#include "duru/DuruMain.h"

int main(int argc, char **argv)
{
    return duruMain(argc, argv);
}
