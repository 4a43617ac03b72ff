// SPDX-License-Identifier: MIT
#include "app/win32/StopBox.h"

#include "app/core/BoxTexts.h"
#include "app/core/LineBreaks.h"
#include "app/win32/System.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// The box's measures in pixels at 96 pixels per inch.
constexpr int Margin = 11;
constexpr int IconSize = 32;
constexpr int IconGap = 12;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
constexpr int ButtonGap = 12;

constexpr wchar_t ClassName[] = L"NumgenStopBox";
constexpr char ButtonCaption[] = "OK";

// State of one box. It lives on ShowStopBox's stack and the window procedure reaches it through
// the window's user data, so it must outlive the window. Layout fills the lines, their advances
// and the positions before the window exists; lines and advances share their index. Setting done
// is how the handlers ask ShowStopBox's loop to end.
struct Box
{
    Text caption;
    Text text;
    std::vector<std::wstring> lines;
    // Each character's advance in its line, as measured: the lines are
    // drawn with these, as Wine draws a long line a few pixels wider than
    // it measures it.
    std::vector<std::vector<INT>> advances;
    HFONT font = nullptr;
    HICON icon = nullptr;
    int dpi = 96;
    int lineHeight = 0;
    POINT textOrigin{};
    RECT iconRect{};
    HWND button = nullptr;
    bool done = false;
};

int Scaled(int length, int dpi)
{
    // MulDiv rounds to the nearest pixel: a margin of 11 at 120 dpi is 13.75 and becomes 14.
    return MulDiv(length, dpi, 96);
}

void Paint(HWND window, const Box &box)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    DrawIconEx(dc, box.iconRect.left, box.iconRect.top, box.icon,
               box.iconRect.right - box.iconRect.left, box.iconRect.bottom - box.iconRect.top, 0,
               nullptr, DI_NORMAL);
    const HGDIOBJ oldFont = SelectObject(dc, box.font);
    // Lets the class's background brush show between the letters instead of the device context's
    // own background colour.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    int y = box.textOrigin.y;
    for (std::size_t i = 0; i < box.lines.size(); ++i) {
        const std::wstring &line = box.lines[i];
        ExtTextOutW(dc, box.textOrigin.x, y, 0, nullptr, line.data(),
                    static_cast<UINT>(line.size()), box.advances[i].data());
        y += box.lineHeight;
    }
    // A font still selected into a device context must not be deleted, and ShowStopBox deletes
    // this one at the end.
    SelectObject(dc, oldFont);
    EndPaint(window, &paint);
}

// The box as other boxes of the system copy themselves, with the line ends
// of the system's clipboard.
void Copy(HWND window, const Box &box)
{
    std::wstring copy;
    for (const wchar_t c : ToWide(CopiedBoxText(box.caption, box.text, ButtonCaption))) {
        // "a\nb" goes out as "a\r\nb".
        if (c == L'\n')
            copy += L'\r';
        copy += c;
    }
    // Another program may hold the clipboard open; its contents then stay as they were.
    if (!OpenClipboard(window))
        return;
    EmptyClipboard();
    // The extra character is the terminating null that CF_UNICODETEXT requires: "AB" takes 3
    // characters, 6 bytes.
    const std::size_t bytes = (copy.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), copy.c_str(), bytes);
        GlobalUnlock(memory);
        // On success the system owns the memory and it must not be freed here; only a refused
        // block still belongs to this function.
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // CreateWindowExW passes the Box pointer in here. The message then goes on to DefWindowProcW
    // below, whose result lets the creation continue.
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *box = reinterpret_cast<Box *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages can arrive before WM_NCCREATE, when the user data is still null.
    if (!box)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        Paint(window, *box);
        return 0;
    case WM_COMMAND:
        // The button was created with IDOK as its identifier, so a click arrives here with it in
        // the low word.
        if (LOWORD(wParam) == IDOK)
            box->done = true;
        return 0;
    case WM_CLOSE:
        // The window is not destroyed here: the loop in ShowStopBox sees the flag and destroys it,
        // so the handle stays valid until then.
        box->done = true;
        return 0;
    case WM_SETFOCUS:
        SetFocus(box->button);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The keys a box answers, wherever in it the focus is. True when used.
bool BoxKey(const MSG &message, HWND window, Box &box)
{
    // The loop takes messages for every window of the thread, so keys meant for a window outside
    // the box are left to normal dispatch.
    if (message.message != WM_KEYDOWN || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return false;
    // A negative state means that the key is down.
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (message.wParam) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_ESCAPE:
        box.done = true;
        return true;
    case 'C':
    case VK_INSERT:
        // A plain C or Insert is not the box's and goes on to the focused control.
        if (!control)
            return false;
        Copy(window, box);
        return true;
    default:
        return false;
    }
}

bool RegisterBoxClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BoxProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    // The class stays registered after a box has closed, so a second box finds it there, which
    // counts as success.
    return RegisterClassExW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// The text's lines and the box's client size for them, inside the work
// area. The box is at least wide enough for its caption.
SIZE Layout(Box &box, HDC dc, const RECT &workArea, DWORD style, DWORD exStyle,
            const NONCLIENTMETRICSW &metrics)
{
    const int dpi = box.dpi;
    // An empty client area grown by the frame leaves the frame alone, so its width and height are
    // what the frame adds on both sides together.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    const int workWidth = workArea.right - workArea.left;
    const int workHeight = workArea.bottom - workArea.top;
    // The sum is scaled in one step: 11 + 32 + 12 = 55 at 96 dpi, 69 at 120 dpi.
    const int textLeft = Scaled(Margin + IconSize + IconGap, dpi);

    const HGDIOBJ oldFont = SelectObject(dc, box.font);
    TEXTMETRICW textMetrics;
    GetTextMetricsW(dc, &textMetrics);
    box.lineHeight = textMetrics.tmHeight;
    // The lines as wide as the Linux build's box lets them be: so many
    // average characters, or what the work area leaves beside the frame,
    // the icon and the margins.
    const int textLimit =
        std::max(Scaled(ButtonWidth, dpi),
                 GreatestLineWidth(textMetrics.tmAveCharWidth,
                                   workWidth - frameWidth - textLeft - Scaled(Margin, dpi)));
    // Measures with whatever font is selected in dc, so BreakLines has to run before the old font
    // is put back.
    const RunWidth width = [dc](std::string_view run) {
        const std::wstring wide = ToWide(run);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    int textWidth = 0;
    for (const Text &line : BreakLines(box.text, textLimit, width)) {
        const std::wstring &added = box.lines.emplace_back(ToWide(DrawnPart(line)));
        // One entry more than the line has characters: the leading 0 gives the first character
        // something to be subtracted from.
        std::vector<INT> &advances = box.advances.emplace_back(added.size() + 1, 0);
        SIZE size{};
        // The extents come as the width up to each character's end.
        GetTextExtentExPointW(dc, added.data(), static_cast<int>(added.size()), 0, nullptr,
                              advances.data() + 1, &size);
        // Turns running widths into single advances, from the back so that each subtraction still
        // finds its neighbour's running width: 0, 7, 12, 20 becomes 0, 7, 5, 8, and dropping the
        // leading 0 leaves 7, 5, 8.
        for (std::size_t i = added.size(); i > 0; --i)
            advances[i] -= advances[i - 1];
        advances.erase(advances.begin());
        textWidth = std::max<int>(textWidth, size.cx);
    }
    SelectObject(dc, oldFont);

    // The caption in its own font, with room for the close button.
    int captionWidth = 0;
    if (HFONT captionFont = CreateFontIndirectW(&metrics.lfCaptionFont)) {
        const HGDIOBJ old = SelectObject(dc, captionFont);
        const std::wstring caption = ToWide(box.caption);
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()), &size);
        // This is a width of the whole window, frame included, which is why the frame is taken off
        // again when the client width is chosen.
        captionWidth = size.cx + 3 * metrics.iCaptionWidth + Scaled(2 * Margin, dpi);
        SelectObject(dc, old);
        DeleteObject(captionFont);
    }

    const int iconSize = Scaled(IconSize, dpi);
    const int margin = Scaled(Margin, dpi);
    const int textHeight = static_cast<int>(box.lines.size()) * box.lineHeight;
    const int bodyHeight = std::max(iconSize, textHeight);
    box.iconRect = {margin, margin, margin + iconSize, margin + iconSize};
    // Text lower than the icon is centred beside it: one line of 15 pixels at 96 dpi starts at 11
    // + (32 - 15) / 2 = 19. Taller text starts at the margin, level with the icon's top.
    box.textOrigin = {textLeft, margin + (bodyHeight - textHeight) / 2};

    SIZE client{};
    client.cx = std::max({textLeft + textWidth + margin, captionWidth - frameWidth,
                          Scaled(ButtonWidth, dpi) + 2 * margin});
    // Capped so that the window with its frame still fits the work area, whatever the caption's
    // length.
    client.cx = std::min<LONG>(client.cx, workWidth - frameWidth);
    // At 96 dpi with a single short line: 11 + 32 + 35 + 11 = 89 pixels.
    client.cy = margin + bodyHeight + Scaled(ButtonGap + ButtonHeight, dpi) + margin;
    client.cy = std::min<LONG>(client.cy, workHeight - frameHeight);
    return client;
}
} // namespace

void ShowStopBox(const Text &caption, const Text &text, HWND__ *owner, bool systemModal)
{
    if (!RegisterBoxClass())
        return;
    Box box;
    box.caption = caption;
    box.text = text;
    // The screen's device context stands in for the window's, as the text has to be measured
    // before the window can be given a size.
    HDC screen = GetDC(nullptr);
    box.dpi = GetDeviceCaps(screen, LOGPIXELSY);

    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    box.font = CreateFontIndirectW(&metrics.lfMessageFont);
    const int iconSize = Scaled(IconSize, box.dpi);
    // LR_SHARED leaves the icon in the system's ownership, so unlike the font it is not destroyed
    // at the end.
    box.icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32513) /* IDI_HAND */,
                                             IMAGE_ICON, iconSize, iconSize, LR_SHARED));
    if (!box.icon)
        box.icon = LoadIconW(nullptr, IDI_HAND);

    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle =
        WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | (systemModal ? WS_EX_TOPMOST : 0);
    const SIZE client = Layout(box, screen, workArea, style, exStyle, metrics);
    ReleaseDC(nullptr, screen);

    // Layout returns a client size, while CreateWindowExW takes the outer one; the same styles
    // must be used in both places for the frame to match.
    RECT outer{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    // Centres the box in the work area: with 1920 pixels and a box of 400 it starts 760 in. The
    // lower bound of 0 keeps its left edge from falling outside.
    const int left = workArea.left + std::max(0L, (workArea.right - workArea.left - width) / 2);
    const int top = workArea.top + std::max(0L, (workArea.bottom - workArea.top - height) / 2);
    HWND window = CreateWindowExW(exStyle, ClassName, ToWide(caption).c_str(), style, left, top,
                                  width, height, owner, nullptr, GetModuleHandleW(nullptr), &box);
    if (!window) {
        DeleteObject(box.font);
        return;
    }
    // A dialog's system menu: move and close.
    if (HMENU menu = GetSystemMenu(window, FALSE)) {
        for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
            DeleteMenu(menu, command, MF_BYCOMMAND);
    }
    const int buttonWidth = Scaled(ButtonWidth, box.dpi);
    const int buttonHeight = Scaled(ButtonHeight, box.dpi);
    // Placed upwards from the client area's bottom edge, so the button stays in view when the
    // height was capped. It is created before the window is shown, as WM_SETFOCUS passes the focus
    // to it.
    box.button = CreateWindowExW(
        0, L"BUTTON", ToWide(ButtonCaption).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, (client.cx - buttonWidth) / 2,
        client.cy - Scaled(Margin, box.dpi) - buttonHeight, buttonWidth, buttonHeight, window,
        reinterpret_cast<HMENU>(IDOK), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(box.button, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);

    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    SetFocus(box.button);

    bool quit = false;
    WPARAM quitCode = 0;
    // A message loop of its own makes the call wait for the answer. With no window filter it also
    // dispatches to the thread's other windows, so they go on painting.
    while (!box.done) {
        MSG message;
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // GetMessageW returns 0 for a quit message and -1 for an error; both end the box, but
            // only the first is passed on.
            quit = got == 0;
            quitCode = message.wParam;
            break;
        }
        // A key the box has used is neither translated nor dispatched, so the button does not act
        // on it as well.
        if (BoxKey(message, window, box))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The window goes before the font, which the button uses, and before the Box that its
    // procedure points to.
    DestroyWindow(window);
    DeleteObject(box.font);
    // Taking the quit message removed it from the queue; posting it again with the same code lets
    // the caller's loop end too.
    if (quit)
        PostQuitMessage(static_cast<int>(quitCode));
}
