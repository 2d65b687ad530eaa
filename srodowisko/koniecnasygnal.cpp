#include "koniecnasygnal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvensa {
namespace {

constexpr std::array sygnaly{SIGTERM, SIGINT, SIGHUP};

// The one thing a handler can reach: the pipe's writing end, set before any
// handler is installed and cleared after they are all taken back.
volatile std::sig_atomic_t koniecLacza = -1;

extern "C" void zapiszSygnal(int sygnal)
{
    const int zachowany = errno;
    const char bajt = static_cast<char>(sygnal);
    // A full pipe already holds a request to end; nothing more is needed.
    [[maybe_unused]] const ssize_t zapisane = ::write(koniecLacza, &bajt, 1);
    errno = zachowany;
}

} // namespace

KoniecNaSygnal::KoniecNaSygnal(QObject *rodzic) : QObject(rodzic)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, lacze_) != 0) {
        lacze_[0] = lacze_[1] = -1;
        return;
    }
    koniecLacza = lacze_[1];
    powiadamiacz_ = new QSocketNotifier(lacze_[0], QSocketNotifier::Read, this);
    connect(powiadamiacz_, &QSocketNotifier::activated, this, &KoniecNaSygnal::sygnalOdebrany);

    struct sigaction dzialanie = {};
    dzialanie.sa_handler = zapiszSygnal;
    sigemptyset(&dzialanie.sa_mask);
    dzialanie.sa_flags = SA_RESTART;
    for (const int sygnal : sygnaly) {
        ::sigaction(sygnal, &dzialanie, nullptr);
    }
}

KoniecNaSygnal::~KoniecNaSygnal()
{
    if (lacze_[0] < 0) {
        return;
    }
    struct sigaction domyslne = {};
    domyslne.sa_handler = SIG_DFL;
    sigemptyset(&domyslne.sa_mask);
    for (const int sygnal : sygnaly) {
        ::sigaction(sygnal, &domyslne, nullptr);
    }
    koniecLacza = -1;
    // The notifier itself goes with this object; it watches nothing from now.
    powiadamiacz_->setEnabled(false);
    ::close(lacze_[0]);
    ::close(lacze_[1]);
}

void KoniecNaSygnal::sygnalOdebrany()
{
    char bajty[16];
    while (::read(lacze_[0], bajty, sizeof bajty) > 0) {
    }
    // A long task under a progress dialog (a GIF being encoded) runs in no
    // loop of its own: it stops as if cancelled, leaving no file.
    for (QWidget *okno : QApplication::topLevelWidgets()) {
        if (auto *postep = qobject_cast<QProgressDialog *>(okno)) {
            postep->cancel();
        }
    }
    // Every nested loop too: an open dialog closes as if cancelled.
    QCoreApplication::exit(0);
}

} // namespace orvensa
