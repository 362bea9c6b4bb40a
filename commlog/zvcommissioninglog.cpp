#include "commlog/zvcommissioninglog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "commlog/zvcommissioningrecord.h"

namespace {

QMutex failureLock;
XwError latestFailure;             // guarded by failureLock
std::atomic<bool> failureSaid{false};

QString systemReason(int errnum)
{
    return QString::fromLocal8Bit(std::strerror(errnum));
}

// Whether the file's last byte is a newline (an empty file counts as one;
// so does a file that cannot be asked, a pipe say).
bool endsWithNewline(int fd)
{
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size <= 0)
        return true;
    char last = '\n';
    return ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
}

} // namespace

XwError ZvCommissioningLog::error(Code code, const QString &path, const QString &reason)
{
    QString text;
    switch (code) {
    case CannotOpen:
        text = tr("Cannot open the commissioning log %1: %2");
        break;
    case CannotWrite:
        text = tr("Cannot write the commissioning log %1: %2");
        break;
    case CannotRead:
        text = tr("Cannot read the commissioning log %1: %2");
        break;
    }
    return XwError(code, errorType(), text.arg(QDir::toNativeSeparators(path), reason));
}

QString ZvCommissioningLog::path()
{
    const QString chosen = qEnvironmentVariable(PathVariable);
    if (!chosen.isEmpty())
        return chosen;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Norvel/ZV Configurator/commissioning-log.jsonl");
}

void ZvCommissioningLog::append(const ZvCommissioningRecord &record, XwError &err)
{
    if (err.isError())
        return;
    ZvCommissioningRecord line = record;
    if (!line.time.isValid())
        line.time = QDateTime::currentDateTimeUtc();
    if (line.program.isEmpty())
        line.program = QCoreApplication::applicationName();
    QByteArray bytes = line.toLine() + '\n';

    const QString file = path();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QByteArray name = QFile::encodeName(file);
    // Read access too, for a look at the last byte.
    const int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        err = error(CannotOpen, file, systemReason(errno));
        return;
    }
    // No lock: a writer stopped while holding one would stall every other
    // (the configurator's module threads among them). The price is an
    // empty line now and then, which readers skip: a look at the end while
    // another writer's line is still being copied in sees it as torn.
    if (!endsWithNewline(fd))
        bytes.prepend('\n');
    ssize_t written;
    do
        written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    while (written < 0 && errno == EINTR);
    if (written < 0)
        err = error(CannotWrite, file, systemReason(errno));
    else if (written != bytes.size())
        err = error(CannotWrite, file, tr("only %1 of %2 bytes written").arg(written).arg(bytes.size()));
    else if (::fdatasync(fd) != 0 && errno != EINVAL)
        err = error(CannotWrite, file, systemReason(errno)); // EINVAL: a file that cannot be synced (a pipe)
    ::close(fd);
}

void ZvCommissioningLog::record(const ZvCommissioningRecord &record)
{
    XwError err;
    append(record, err);
    if (err.isSuccess())
        return;
    {
        QMutexLocker locker(&failureLock);
        latestFailure = err;
    }
    if (!failureSaid.exchange(true))
        std::fprintf(stderr, "warning: %s\n", err.text().toLocal8Bit().constData());
}

XwError ZvCommissioningLog::lastFailure()
{
    QMutexLocker locker(&failureLock);
    return latestFailure;
}
