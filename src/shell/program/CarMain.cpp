/*
 * Hands over to runProgram, whose result becomes the process exit code.
 */
#include "shell/EntryPoint.h"

int main(int argc, char **argv)
{
    return runProgram(argc, argv, QStringLiteral("KLV CAR"));
}
