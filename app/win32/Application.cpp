// SPDX-License-Identifier: MIT
#include "app/win32/Application.h"

#include "app/core/ApplicationTitle.h"
#include "app/win32/ErrorBox.h"
#include "app/win32/System.h"
#include "controls/core/Guard.h"

TApplication *Application = nullptr;

namespace {
constexpr wchar_t WindowClass[] = L"TApplication";
// Posted to the application window when it is activated: the activation
// goes on to the form that last had it.
constexpr UINT ActivateForm = WM_APP;
} // namespace

std::wstring ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

struct ApplicationWindow
{
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto *application =
            reinterpret_cast<TApplication *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        bool handled = false;
        std::intptr_t result = 0;
        if (application) {
            RunHandler([&] { handled = application->Message(message, wParam, lParam, result); });
        }
        return handled ? result : DefWindowProcW(window, message, wParam, lParam);
    }
};

TApplication::TApplication()
{
    // The thread's message queue; a thread of a process that may not use
    // the window system has none.
    if (!IsGUIThread(TRUE))
        throw CannotStart();
    SetApplicationTitle(TitleFromFileName(FileNameOfPath(FromWide(ExecutablePath()), "\\/")));

    HINSTANCE module = GetModuleHandleW(nullptr);
    icon_ =
        static_cast<HICON>(LoadImageW(module, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                      GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(module, L"MAINICON", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ApplicationWindow::Procedure;
    windowClass.hInstance = module;
    windowClass.hIcon = icon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WindowClass;
    if (!RegisterClassExW(&windowClass))
        throw CannotStart();
    // Visible, so that it is the task, but of no size, so that it is never
    // seen: a popup without a caption, at the centre of the screen.
    window_ = CreateWindowExW(0, WindowClass, ToWide(ApplicationTitle()).c_str(),
                              WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, module, this);
    if (!window_) {
        UnregisterClassW(WindowClass, module);
        throw CannotStart();
    }
    // Wine maps a window of no size as one pixel; with an empty shape
    // nothing of it shows.
    SetWindowRgn(window_, CreateRectRgn(0, 0, 0, 0), FALSE);
    // The show command the program was started with (minimised, say) goes
    // to the first window shown, which is this one; it is put back to
    // normal at once, as that command is never consulted.
    ShowWindow(window_, SW_SHOWNORMAL);
    if (IsIconic(window_) || IsZoomed(window_) || !IsWindowVisible(window_))
        ShowWindow(window_, SW_RESTORE);
    Application = this;
    // Every handler of the program's controls runs inside the shell's guard,
    // which shows what escapes it in an error box.
    SetHandlerGuard(GuardHandler);
}

TApplication::~TApplication()
{
    DestroyForms();
    SetHandlerGuard({});
    Application = nullptr;
    DestroyWindow(window_);
    UnregisterClassW(WindowClass, GetModuleHandleW(nullptr));
    DestroyIcon(icon_);
    DestroyIcon(smallIcon_);
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    if (!mainForm_) {
        mainForm_ = form.get();
        // Closing the main form is always granted and ends the loop; the
        // form stays until shutdown destroys it.
        mainForm_->OnClose = [] { PostQuitMessage(ToInt(ExitCode::Closed)); };
        mainForm_->SetMinimiseHandler([this] { Minimise(); });
    }
    forms_.push_back(std::move(form));
}

ExitCode TApplication::Run()
{
    if (!mainForm_)
        return ExitCode::Closed;
    mainForm_->Show();
    MSG message;
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<ExitCode>(message.wParam);
        if (got < 0)
            throw std::runtime_error("the message queue failed");
        bool used = false;
        if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST)
            RunHandler([&] { used = FormKeyMessage(message); });
        if (!used) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void TApplication::DestroyForms()
{
    // The main form goes first, as it was created first.
    std::vector<std::unique_ptr<TForm>> forms;
    forms.swap(forms_);
    mainForm_ = nullptr;
    for (std::unique_ptr<TForm> &form : forms)
        form.reset();
}

// Minimising the main form minimises the application window, the task; the
// system hides the windows it owns with it.
void TApplication::Minimise()
{
    ShowWindow(window_, SW_MINIMIZE);
}

// Restored from the task, the main form comes back active, with the focus
// where it was.
void TApplication::Restored()
{
    if (mainForm_ && !IsWindowVisible(mainForm_->Handle()))
        ShowWindow(mainForm_->Handle(), SW_SHOWNA);
    PostMessageW(window_, ActivateForm, 0, 0);
}

bool TApplication::Message(unsigned message, std::uintptr_t wParam, std::intptr_t,
                           std::intptr_t &result)
{
    switch (message) {
    case WM_CLOSE:
        // Close on the task, or End Task: the main form's close.
        if (mainForm_)
            SendMessageW(mainForm_->Handle(), WM_CLOSE, 0, 0);
        else
            PostQuitMessage(ToInt(ExitCode::Closed));
        return true;
    case WM_QUERYENDSESSION:
        // Nothing is ever unsaved.
        result = TRUE;
        return true;
    case WM_ENDSESSION:
        // The session ends once this returns: shutdown now.
        if (wParam) {
            DestroyForms();
            ExitProcess(ToInt(ExitCode::Closed));
        }
        return true;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_RESTORE && IsIconic(window_)) {
            ShowWindow(window_, SW_RESTORE);
            Restored();
            return true;
        }
        return false;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(window_))
            PostMessageW(window_, ActivateForm, 0, 0);
        return false;
    case ActivateForm:
        if (HWND popup = GetLastActivePopup(window_);
            popup && popup != window_ && IsWindowEnabled(popup) && IsWindowVisible(popup)) {
            SetActiveWindow(popup);
        } else if (mainForm_ && IsWindowEnabled(mainForm_->Handle()) &&
                   GetActiveWindow() == window_) {
            SetActiveWindow(mainForm_->Handle());
        }
        return true;
    default:
        return false;
    }
}
