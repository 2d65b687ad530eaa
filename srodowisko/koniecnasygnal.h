#pragma once

#include <QObject>

class QSocketNotifier;

namespace orvensa {

// SIGTERM, SIGINT and SIGHUP end the program the way closing its window does:
// through the event loop, with exit code 0, every window and dialog unwound.
// A signal handler may do next to nothing, so it only writes the signal's
// number into a pipe that the event loop watches. One per process.
class KoniecNaSygnal : public QObject
{
    Q_OBJECT

public:
    explicit KoniecNaSygnal(QObject *rodzic);
    ~KoniecNaSygnal() override;
    KoniecNaSygnal(const KoniecNaSygnal &) = delete;
    KoniecNaSygnal &operator=(const KoniecNaSygnal &) = delete;

private:
    void sygnalOdebrany();

    int lacze_[2] = {-1, -1};
    QSocketNotifier *powiadamiacz_ = nullptr;
};

} // namespace orvensa
