// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaveFixtures.h"

#include "RecordsTestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrix::storage {

namespace {

QString Why(const char* what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool WriteText(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

// A user namespace of its own, in which this process is root: enough to mount a tmpfs.
QString BecomeRootOfOwnNamespace()
{
    const QByteArray uid = QByteArray::number(getuid());
    const QByteArray gid = QByteArray::number(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return Why("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
    if (!WriteText("/proc/self/setgroups", "deny") || !WriteText("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + gid + " 1"))
        return Why("writing the user namespace's id maps");
    return {};
}

QByteArray Encode(const TChildSave& save)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << save.Skipped << int(save.Result.Error) << save.Result.Path << save.Result.SystemText << save.RecordsBytes
        << save.Entries;
    return bytes;
}

TChildSave Decode(const QByteArray& bytes)
{
    TChildSave save;
    QDataStream in(bytes);
    int error = 0;
    in >> save.Skipped >> error >> save.Result.Path >> save.Result.SystemText >> save.RecordsBytes >> save.Entries;
    save.Result.Error = TSaveError(error);
    if (in.status() != QDataStream::Ok)
        save.Skipped = QStringLiteral("the child process ended without a report");
    return save;
}

}  // namespace

TFileSizeLimit::TFileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &OldLimit);
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = OldLimit;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

TFileSizeLimit::~TFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &OldLimit);
    std::signal(SIGXFSZ, OldHandler);
}

TChildSave InChild(const std::function<QString(TChildSave& report)>& body)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {Why("pipe"), {}, {}, {}};
    const pid_t child = fork();
    if (child < 0)
        return {Why("fork"), {}, {}, {}};
    if (child == 0) {
        ::close(channel[0]);
        TChildSave report;
        report.Skipped = body(report);
        const QByteArray bytes = Encode(report);
        const bool sent = ::write(channel[1], bytes.constData(), size_t(bytes.size())) == bytes.size();
        _exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return Decode(bytes);
}

QString DropRoot()
{
    if (geteuid() != 0)
        return {};
    if (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0)
        return Why("becoming the nobody user");
    return {};
}

QString MountSmallFilesystem(const QString& folder, const char* options)
{
    // A mount namespace of its own needs root's powers; a user namespace of its own gives them.
    if (unshare(CLONE_NEWNS) != 0) {
        const QString why = Why("unshare(CLONE_NEWNS)");
        if (const QString alsoWhy = BecomeRootOfOwnNamespace(); !alsoWhy.isEmpty())
            return why + "; " + alsoWhy;
    }
    // Nothing mounted here may reach the rest of the system.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Why("making the mounts private");
    if (mount("tavrix-test", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
        return Why("mount -t tmpfs");
    return {};
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
}

}  // namespace tavrix::storage
