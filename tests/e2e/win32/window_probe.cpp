// SPDX-License-Identifier: MIT
// What the end-to-end cases read of the program's windows under Wine, where
// no accessibility bridge reaches X: for every running process of the given
// executable file name, one line "process <id>", then one line for each of
// its top-level windows and under it each child window, as
//   top <class> <visible> <enabled> <x> <y> <width> <height> <text>
//   child <class> <visible> <enabled> <x> <y> <width> <height> <text>
// with the texts in UTF-8 and the places in screen pixels.
//   window_probe NAME.exe            the windows
//   window_probe NAME.exe clipboard  first the clipboard's Unicode text, with
//                                    \r and \n written so, on one line
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {
std::string Utf8(const wchar_t *text, int length = -1)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back();
    return out;
}

void Print(const char *kind, HWND window)
{
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    // WM_GETTEXT reaches another process's edit box; GetWindowText does not.
    wchar_t text[1024] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000,
                        nullptr);
    RECT place{};
    GetWindowRect(window, &place);
    std::string line = Utf8(text);
    for (char &c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    std::printf("%s %s %d %d %ld %ld %ld %ld %s\n", kind, Utf8(className).c_str(),
                IsWindowVisible(window) ? 1 : 0, IsWindowEnabled(window) ? 1 : 0, place.left,
                place.top, place.right - place.left, place.bottom - place.top, line.c_str());
}

BOOL CALLBACK Child(HWND window, LPARAM)
{
    Print("child", window);
    return TRUE;
}

BOOL CALLBACK TopLevel(HWND window, LPARAM process)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != static_cast<DWORD>(process))
        return TRUE;
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    if (std::wcscmp(className, L"IME") == 0)
        return TRUE;
    Print("top", window);
    EnumChildWindows(window, Child, 0);
    return TRUE;
}
} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 2)
        return 2;
    if (argc > 2 && std::wcscmp(argv[2], L"clipboard") == 0) {
        std::string text;
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                text = Utf8(static_cast<const wchar_t *>(GlobalLock(data)));
                GlobalUnlock(data);
            }
            CloseClipboard();
        }
        std::string escaped;
        for (char c : text)
            escaped += c == '\r'   ? std::string("\\r")
                       : c == '\n' ? std::string("\\n")
                                   : std::string(1, c);
        std::printf("clipboard %s\n", escaped.c_str());
    }
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, argv[1]) != 0)
            continue;
        std::printf("process %lu\n", entry.th32ProcessID);
        EnumWindows(TopLevel, static_cast<LPARAM>(entry.th32ProcessID));
    }
    CloseHandle(snapshot);
    return 0;
}
