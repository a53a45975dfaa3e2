// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the one who can write to the records folder: the moment a save of the game makes its
// temporary there, a link to a file in another folder is put at rec.dat (renamed in at once, as
// an attacker would). Meanwhile everything that happens in that other folder is printed. After
// the swap it watches two seconds more, then says how it went and ends.
//
// Usage: tavrix_link_swapper <records folder> <file the link leads to> <seconds at most>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace tavrix::e2e {

namespace {

using TClock = std::chrono::steady_clock;

constexpr const char* TemporaryStart = ".rec.dat.";
constexpr const char* StagedLink = ".swapper-link";
constexpr auto WatchAfterSwap = std::chrono::seconds(2);

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

class TSwapper {
public:
    TSwapper(std::string folder, std::string target) : Folder(std::move(folder)), Target(std::move(target)) {}

    bool Start()
    {
        Fd = ::inotify_init1(IN_CLOEXEC);
        FolderFd = ::open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Made ahead, so that the swap is one rename: the save's own window is short.
        if (Fd < 0 || FolderFd < 0 || ::symlinkat(Target.c_str(), FolderFd, StagedLink) != 0)
            return false;
        RecordsWatch = ::inotify_add_watch(Fd, Folder.c_str(), IN_CREATE);
        OutsideWatch =
            ::inotify_add_watch(Fd, FolderOf(Target).c_str(), IN_ALL_EVENTS & ~(IN_ACCESS | IN_CLOSE_NOWRITE));
        return RecordsWatch >= 0 && OutsideWatch >= 0;
    }

    // Handles events until `deadline`, or until a while after the swap.
    void Run(TClock::time_point deadline)
    {
        while (TClock::now() < deadline && !(Swapped && TClock::now() > SwappedAt + WatchAfterSwap)) {
            pollfd ready{Fd, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t got = ::read(Fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                Handle(*event);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        std::printf("outside events: %d\n", OutsideEvents);
    }

private:
    void Handle(const inotify_event& event)
    {
        const std::string name = event.len > 0 ? event.name : "";
        if (event.wd == OutsideWatch) {
            ++OutsideEvents;
            std::printf("outside: event 0x%x on %s\n", event.mask, name.empty() ? "the folder" : name.c_str());
        } else if (!Swapped && (event.mask & IN_CREATE) != 0 && name.rfind(TemporaryStart, 0) == 0) {
            SwapLinkIn(name);
        }
        std::fflush(stdout);
    }

    void SwapLinkIn(const std::string& temporary)
    {
        const bool done = ::renameat(FolderFd, StagedLink, FolderFd, "rec.dat") == 0;
        // The temporary still there means the save has not renamed it yet: the link came first.
        const bool first = ::faccessat(FolderFd, temporary.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
        Swapped = true;
        SwappedAt = TClock::now();
        if (!done)
            std::printf("could not swap a link in: %s\n", std::strerror(errno));
        else
            std::printf("a link was swapped in at rec.dat %s the save's rename of %s\n",
                        first ? "before" : "perhaps after", temporary.c_str());
    }

    std::string Folder;
    std::string Target;
    int Fd = -1;
    int FolderFd = -1;
    int RecordsWatch = -1;
    int OutsideWatch = -1;
    int OutsideEvents = 0;
    bool Swapped = false;
    TClock::time_point SwappedAt;
};

}  // namespace

}  // namespace tavrix::e2e

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <records folder> <file the link leads to> <seconds at most>\n", argv[0]);
        return 2;
    }
    tavrix::e2e::TSwapper swapper(argv[1], argv[2]);
    if (!swapper.Start()) {
        std::fprintf(stderr, "cannot watch: %s\n", std::strerror(errno));
        return 1;
    }
    std::printf("watching\n");
    std::fflush(stdout);
    swapper.Run(std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3])));
    return 0;
}
