#include "PortWatch.h"

#include <QSerialPortInfo>
#include <QSocketNotifier>

#include <atomic>
#include <cstring>
#include <mutex>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

std::atomic<bool> g_systemPortsListed {true};
std::mutex g_listerMutex;
PortWatch::Lister g_lister;
std::atomic<bool> g_hotPlugWatched {true};
// Bumped whenever what askSystem() lists is changed by hand: every watch's
// list is out of date then.
std::atomic<int> g_sourceGeneration {0};

#ifdef Q_OS_LINUX
// The kernel's own hot-plug messages and those udev sends once it has
// described the device.
constexpr unsigned KernelGroup = 1;
constexpr unsigned UdevGroup = 2;

int openHotPlugSocket()
{
    const int fd
        = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (fd < 0)
        return -1;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = KernelGroup | UdevGroup;
    // The sender's credentials come with every message, so that only the
    // kernel's and root's (udev's) are taken.
    const int on = 1;
    if (bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}
#endif

} // namespace

PortWatch::PortWatch(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    if (g_hotPlugWatched)
        m_socket = openHotPlugSocket();
    if (m_socket >= 0) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &PortWatch::readMessages);
    }
#endif
}

PortWatch::~PortWatch()
{
    delete m_notifier;
#ifdef Q_OS_LINUX
    if (m_socket >= 0)
        close(m_socket);
#endif
}

QList<PortInfo> PortWatch::ports()
{
    if (!m_age.isValid() || m_generation != g_sourceGeneration)
        return refresh();
    const qint64 age = m_age.elapsed();
    if (age < FreshForMs)
        return m_ports;
    const bool settling = m_sinceNotice.isValid() && m_sinceNotice.elapsed() < SettleMs;
    if (!m_notifier || m_dirty || settling || age >= SlowRefreshMs)
        return refresh();
    return m_ports;
}

QList<PortInfo> PortWatch::portsBeforeOpening()
{
    if (!m_age.isValid() || m_generation != g_sourceGeneration || m_dirty
        || m_age.elapsed() >= FreshForMs)
        return refresh();
    return m_ports;
}

QList<PortInfo> PortWatch::refreshNow()
{
    return refresh();
}

void PortWatch::invalidate()
{
    m_dirty = true;
}

void PortWatch::hotPlugNotice()
{
    m_dirty = true;
    m_sinceNotice.start();
}

QList<PortInfo> PortWatch::refresh()
{
    m_generation = g_sourceGeneration;
    m_ports = askSystem();
    m_age.start();
    m_dirty = false;
    ++m_refreshCount;
    return m_ports;
}

void PortWatch::readMessages()
{
#ifdef Q_OS_LINUX
    // Everything waiting is read; one notice covers them all.
    char buffer[8192];
    bool serial = false;
    for (;;) {
        sockaddr_nl sender {};
        iovec part {buffer, sizeof buffer};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr message {};
        message.msg_name = &sender;
        message.msg_namelen = sizeof sender;
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t n = recvmsg(m_socket, &message, 0);
        if (n < 0 && errno == ENOBUFS) {
            // Messages were lost: any of them may have told of a port.
            serial = true;
            continue;
        }
        if (n <= 0)
            break;
        // Only the kernel (sender 0) and root (udev) are believed; another
        // process's message is dropped.
        const cmsghdr *header = CMSG_FIRSTHDR(&message);
        const bool credentials = header && header->cmsg_level == SOL_SOCKET
            && header->cmsg_type == SCM_CREDENTIALS && header->cmsg_len >= CMSG_LEN(sizeof(ucred));
        ucred from {};
        if (credentials)
            memcpy(&from, CMSG_DATA(header), sizeof from);
        const bool trusted = (message.msg_flags & MSG_TRUNC) == 0 && credentials && from.uid == 0
            && (sender.nl_pid == 0 || sender.nl_groups == UdevGroup);
        if (trusted && !serial)
            serial = isSerialDeviceMessage(QByteArray::fromRawData(buffer, int(n)));
    }
    if (serial)
        hotPlugNotice();
#endif
}

bool PortWatch::isSerialDeviceMessage(const QByteArray &message)
{
    // udev's messages start with a binary header; its fields, like the
    // kernel's, are NUL-terminated "KEY=value" strings, so a whole field is
    // looked for.
    static const QByteArray subsystems[]
        = {QByteArrayLiteral("SUBSYSTEM=tty"), QByteArrayLiteral("SUBSYSTEM=usb-serial")};
    int start = 0;
    while (start < message.size()) {
        int end = message.indexOf('\0', start);
        if (end < 0)
            end = message.size();
        const QByteArray field = QByteArray::fromRawData(message.constData() + start, end - start);
        for (const QByteArray &subsystem : subsystems) {
            if (field == subsystem)
                return true;
        }
        start = end + 1;
    }
    return false;
}

QList<PortInfo> PortWatch::askSystem()
{
    {
        std::lock_guard<std::mutex> lock(g_listerMutex);
        if (g_lister)
            return g_lister();
    }
    QList<PortInfo> ports;
    if (g_systemPortsListed) {
        const auto system = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : system)
            ports.append({info.portName(), info.description()});
    }
    return ports;
}

void PortWatch::setLister(Lister lister)
{
    std::lock_guard<std::mutex> lock(g_listerMutex);
    g_lister = std::move(lister);
    ++g_sourceGeneration;
}

void PortWatch::setSystemPortsListed(bool listed)
{
    g_systemPortsListed = listed;
    ++g_sourceGeneration;
}

void PortWatch::setHotPlugWatched(bool watched)
{
    g_hotPlugWatched = watched;
}
