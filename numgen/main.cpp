// SPDX-License-Identifier: MIT
#include "Unit1/Unit1.h"
#include "app/shell/Application.h"
#include "app/shell/Program.h"

int main(int argc, char *argv[])
{
    return RunProgram(argc, argv,
                      [](TApplication &application) { Form1 = &application.CreateForm<TForm1>(); });
}
