/*
 * Starts the log viewer and passes its exit code on.
 */
#include "logviewer/LogClient.h"

int main(int argc, char **argv)
{
    return logClientMain(argc, argv);
}
