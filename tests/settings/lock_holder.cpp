// Takes the settings lock file the way a running copy does and holds it:
//   settings_lock_holder <lock path> <milliseconds>
// Prints "locked" once it holds the lock.

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    lock.setStaleLockTime(15000);
    if (!lock.tryLock(5000))
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    QThread::msleep(std::strtoul(argv[2], nullptr, 10));
    lock.unlock();
    return 0;
}
