#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace servicios {

// The application's own notification centre: a name and a dictionary, posted on the main thread to
// whoever listens.
class CentroNotificaciones : public QObject {
    Q_OBJECT
  public:
    static CentroNotificaciones& compartido();

    void publicar(const QString& nombre, const QVariantMap& info = {});

  signals:
    void publicado(const QString& nombre, const QVariantMap& info);
};

}  // namespace servicios
