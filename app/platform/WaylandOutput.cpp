// SPDX-License-Identifier: MIT
#include "app/platform/WaylandOutput.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {
// The Wayland wire format: each message is its object's id, then its size in
// bytes (header included) in the high half of a word and its opcode in the
// low half, then its arguments as words in the host's byte order.
using Word = std::uint32_t;
constexpr std::size_t HeaderBytes = 2 * sizeof(Word);
constexpr std::size_t MaxMessageBytes = 4096; // libwayland's own bound

// The ids of this client's objects, in the order it makes them.
enum : Word
{
    Display = 1,
    Registry,
    FirstSync,
    Output,
    SecondSync
};
constexpr Word DisplaySync = 0, DisplayGetRegistry = 1, RegistryBind = 0;
constexpr Word DisplayError = 0, RegistryGlobal = 0, CallbackDone = 0, OutputScale = 3;
// A compositor answers in a millisecond, under full load in a few; one that
// takes longer than the program gives an X display to answer is taken to
// give no answer, and Qt is left to meet it.
constexpr std::chrono::seconds AnswerBound{10};

// wl_output tells its scale from version 2 on.
constexpr Word OutputVersionWithScale = 2;
constexpr std::string_view OutputInterface = "wl_output";

struct Message
{
    Word object = 0;
    Word opcode = 0;
    std::vector<Word> arguments;
};

// A string goes as its length with the closing NUL, then its bytes padded
// to whole words.
void AppendString(std::vector<Word> &words, std::string_view text)
{
    const std::size_t bytes = text.size() + 1;
    words.push_back(static_cast<Word>(bytes));
    std::vector<Word> padded((bytes + sizeof(Word) - 1) / sizeof(Word), 0);
    std::memcpy(padded.data(), text.data(), text.size());
    words.insert(words.end(), padded.begin(), padded.end());
}

class Connection
{
public:
    explicit Connection(const QByteArray &path)
        : deadline_(std::chrono::steady_clock::now() + AnswerBound)
    {
        sockaddr_un address = {};
        if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
            return;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 &&
            connect(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~Connection()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool Send(Word object, Word opcode, const std::vector<Word> &arguments)
    {
        std::vector<Word> message{object, 0};
        message.insert(message.end(), arguments.begin(), arguments.end());
        message[1] = Word(message.size() * sizeof(Word)) << 16 | opcode;
        const char *data = reinterpret_cast<const char *>(message.data());
        std::size_t left = message.size() * sizeof(Word);
        while (fd_ >= 0 && left > 0) {
            const ssize_t sent = send(fd_, data, left, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return false;
            data += sent;
            left -= std::size_t(sent);
        }
        return fd_ >= 0;
    }

    // The compositor's next message; none once the connection ends or
    // carries what is no message.
    std::optional<Message> Receive()
    {
        while (fd_ >= 0) {
            if (pending_.size() >= HeaderBytes) {
                Word header[2];
                std::memcpy(header, pending_.data(), HeaderBytes);
                const std::size_t size = header[1] >> 16;
                if (size < HeaderBytes || size % sizeof(Word) != 0)
                    return std::nullopt;
                if (pending_.size() >= size) {
                    Message message{header[0], header[1] & 0xffff,
                                    std::vector<Word>((size - HeaderBytes) / sizeof(Word))};
                    if (!message.arguments.empty()) // wl_output's done carries none
                        std::memcpy(message.arguments.data(), pending_.data() + HeaderBytes,
                                    size - HeaderBytes);
                    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(size));
                    return message;
                }
            }
            if (!Readable())
                return std::nullopt;
            char chunk[MaxMessageBytes];
            const ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return std::nullopt;
            pending_.insert(pending_.end(), chunk, chunk + got);
        }
        return std::nullopt;
    }

    // Asks for a callback and hands every other message to handle until it
    // is done; false when the connection ends or the compositor reports an
    // error first.
    template <class Handle> bool Roundtrip(Word callback, Handle handle)
    {
        if (!Send(Display, DisplaySync, {callback}))
            return false;
        while (const std::optional<Message> message = Receive()) {
            if (message->object == callback && message->opcode == CallbackDone)
                return true;
            if (message->object == Display && message->opcode == DisplayError)
                return false;
            handle(*message);
        }
        return false;
    }

private:
    // Whether the compositor has sent more before the deadline.
    bool Readable() const
    {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                deadline_ - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd wait = {fd_, POLLIN, 0};
            const int ready = poll(&wait, 1, int(left.count()));
            if (ready > 0)
                return true;
            if (ready == 0 || errno != EINTR)
                return false;
        }
    }

    std::chrono::steady_clock::time_point deadline_;
    int fd_ = -1;
    std::vector<char> pending_;
};

struct Global
{
    Word name = 0;
    std::string_view interface;
    Word version = 0;
};

// A registry's global event: the global's name, its interface (a view into
// the message) and version.
std::optional<Global> ReadGlobal(const Message &message)
{
    const std::vector<Word> &words = message.arguments;
    if (words.size() < 3 || words[1] == 0)
        return std::nullopt;
    const std::size_t stringWords = (words[1] + sizeof(Word) - 1) / sizeof(Word);
    if (words.size() < 2 + stringWords + 1)
        return std::nullopt;
    const char *text = reinterpret_cast<const char *>(&words[2]);
    return Global{words[0], std::string_view(text, words[1] - 1), words[2 + stringWords]};
}
} // namespace

int WaylandOutputScale(const QByteArray &socketPath)
{
    Connection wayland(socketPath);
    if (!wayland.Send(Display, DisplayGetRegistry, {Registry}))
        return 1;
    std::optional<Word> outputName;
    Word outputVersion = 0;
    const bool listed = wayland.Roundtrip(FirstSync, [&](const Message &message) {
        if (outputName || message.object != Registry || message.opcode != RegistryGlobal)
            return;
        const std::optional<Global> global = ReadGlobal(message);
        if (global && global->interface == OutputInterface) {
            outputName = global->name;
            outputVersion = global->version;
        }
    });
    if (!listed || !outputName || outputVersion < OutputVersionWithScale)
        return 1;
    std::vector<Word> bind{*outputName};
    AppendString(bind, OutputInterface);
    bind.push_back(OutputVersionWithScale);
    bind.push_back(Output);
    if (!wayland.Send(Registry, RegistryBind, bind))
        return 1;
    int scale = 1;
    const bool told = wayland.Roundtrip(SecondSync, [&scale](const Message &message) {
        if (message.object == Output && message.opcode == OutputScale && !message.arguments.empty())
            scale = static_cast<std::int32_t>(message.arguments[0]);
    });
    return told && scale >= 1 ? scale : 1;
}
