/*
 * Lets separate processes drive one running game through a Unix stream socket. The server takes
 * one caller at a time, reads the whole request before running any of it, and sends the answers
 * back in one piece. No length is sent: a message ends when its sender shuts down the writing
 * half, and until then the other side goes on reading.
 */
#include "tools/player/remote.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "tools/player/errors.h"

namespace player {
namespace {

namespace fs = std::filesystem;

class Socket {
public:
    explicit Socket(int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0)) : descriptor_(descriptor) {
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open a socket");
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(descriptor_); }

    bool connectTo(const fs::path& file) const { return withAddress(::connect, file); }
    bool listenAt(const fs::path& file) const { return withAddress(::bind, file) && listen(descriptor_, 8) == 0; }
    Socket nextCaller() const { return Socket(accept(descriptor_, nullptr, nullptr)); }

    /// Everything, until the other side has no more to say.
    std::string receive() const {
        std::string text;
        std::array<char, 4096> buffer{};
        for (ssize_t size = 0; (size = read(descriptor_, buffer.data(), buffer.size())) > 0;) {
            text.append(buffer.data(), size);
        }
        return text;
    }

    /// All that this side has to say. A caller who has hung up misses it.
    void say(std::string_view text) const {
        // One call may take only a part of the text, and the loop sends the rest. MSG_NOSIGNAL
        // turns a vanished caller into an error here, instead of a signal that would end the
        // process.
        while (!text.empty()) {
            const ssize_t size = ::send(descriptor_, text.data(), text.size(), MSG_NOSIGNAL);
            if (size <= 0) break;
            text.remove_prefix(size);
        }
        shutdown(descriptor_, SHUT_WR);
    }

private:
    bool withAddress(int (*call)(int, const sockaddr*, socklen_t), const fs::path& file) const {
        sockaddr_un address{.sun_family = AF_UNIX};
        // The path must leave room for a closing zero, which the initialised address already
        // holds: with 108 bytes in sun_path, 107 is the longest that passes.
        if (file.native().size() >= sizeof address.sun_path) fail("{} is too long for a socket", file.string());
        std::ranges::copy(file.native(), address.sun_path);
        return call(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    int descriptor_;
};

}  // namespace

void serve(Console& console, const fs::path& socket) {
    // A connection succeeds only while a server listens. A socket file that refuses one is a
    // leftover, and has to go because bind fails on a path that exists.
    if (Socket().connectTo(socket)) fail("a game is being served at {} already", socket.string());
    if (fs::is_socket(socket)) fs::remove(socket);
    const Socket listener;
    if (!listener.listenAt(socket)) throw std::system_error(errno, std::generic_category(), socket.string());

    for (bool quit = false; !quit;) {
        const Socket caller = listener.nextCaller();
        std::string answers;
        for (const std::string& line : splitAt(caller.receive(), '\n')) {
            const auto words = splitWords(line);
            if (words.empty()) continue;
            // The quit is answered here and does not reach the console; lines after it get no
            // answer.
            quit = words[0] == "quit";
            answers += (quit ? R"({"ok":true})" : console.answer(words).json) + "\n";
            if (quit) break;
        }
        caller.say(answers);
    }
    fs::remove(socket);
}

std::string send(const fs::path& socket, std::string commands) {
    const Socket server;
    if (!server.connectTo(socket)) fail("no game is being served at {}", socket.string());
    // The server parts commands at line ends only, so "down 5 5;up" travels as two lines.
    std::ranges::replace(commands, ';', '\n');
    server.say(commands);
    return server.receive();
}

}  // namespace player
