# SPDX-License-Identifier: MIT
"""The harness of the tests that drive the built program from outside: its
own X displays, their window manager, input and screen, the program as a
process, its accessibility tree, and the runner of the case scripts. CMake
puts tests/ on the module path of every test that uses it."""
