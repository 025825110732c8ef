// Restarts itself in place once, then writes the argument list it was given
// and its process id to the file named by REEXEC_OUT.

#include "relaunch.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("REEXEC_STAGE")) {
        qputenv("REEXEC_STAGE", "1");
        platform::restart_in_place(QCoreApplication::applicationFilePath());
        return 3; // only reached where the process is not replaced
    }
    QFile out(qEnvironmentVariable("REEXEC_OUT"));
    if (!out.open(QIODevice::WriteOnly))
        return 2;
    out.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    for (int i = 0; i < argc; ++i)
        out.write(QByteArray(argv[i]) + '\n');
    return 0;
}
