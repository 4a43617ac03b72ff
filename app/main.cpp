/*
 * Runs the program, handing RunProgram a callback that creates Form1.
 */
#include "Application.h"
#include "Program.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv, [](TApplication &application) { application.CreateForm(Form1); });
}
