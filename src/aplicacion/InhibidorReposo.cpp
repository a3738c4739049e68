/*
 * Asks the desktop's screen saver service, over the session bus, to hold off while this object
 * lives. The reply arrives later and stores the cookie that the destructor sends back to end the
 * request.
 */
#include "aplicacion/InhibidorReposo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace aplicacion {

namespace {

const QString kServicio = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kRuta = QStringLiteral("/org/freedesktop/ScreenSaver");

}  // namespace

InhibidorReposo::InhibidorReposo(QObject* parent) : QObject(parent) {}

InhibidorReposo::~InhibidorReposo() {
    // Zero stands for no cookie held, so there is nothing to release.
    if (cookie_ == 0)
        return;
    QDBusMessage m = QDBusMessage::createMethodCall(kServicio, kRuta, kServicio, QStringLiteral("UnInhibit"));
    m << cookie_;
    QDBusConnection::sessionBus().send(m);
}

bool InhibidorReposo::inhibir() {
    // True means the request has been sent, not granted: an error reply leaves this flag set.
    if (pedido_)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Returns before the flag is set, so a later call can try again.
    if (!bus.isConnected())
        return false;
    QDBusMessage m = QDBusMessage::createMethodCall(kServicio, kRuta, kServicio, QStringLiteral("Inhibit"));
    m << QStringLiteral("Dudavu Quillfret") << QStringLiteral("Playing and practising");
    // Asked without waiting: start-up does not stall on a slow or missing service.
    auto* espera = new QDBusPendingCallWatcher(bus.asyncCall(m), this);
    connect(espera, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        QDBusPendingReply<unsigned> r = *w;
        if (!r.isError())
            cookie_ = r.value();
        // Deferred because the watcher is still emitting this signal.
        w->deleteLater();
    });
    pedido_ = true;
    return true;
}

}  // namespace aplicacion
