#pragma once

#include "plataforma/preferencias/Preferencias.h"

#include <QHash>

namespace preferencias {

// User defaults held in memory, for tests: nothing touches the disk, and each test starts empty or
// from the values it gives.
class PreferenciasMemoria : public Preferencias {
  public:
    PreferenciasMemoria() = default;
    // Starts from raw stored values, such as the "true" a hand-edited file may hold.
    explicit PreferenciasMemoria(QHash<QString, QVariant> valores);

    bool contiene(const QString& clave) const override;

    QString archivoApartado() const override { return apartadoSimulado; }
    QString archivoNoLeido() const override { return noLeidoSimulado; }

    int sincronizaciones() const { return sincronizaciones_; }
    // While true, every write fails as a full disk would make the settings file's fail.
    bool fallarEscritura = false;
    // What archivoApartado() reports, as if the settings file had been moved aside on opening.
    QString apartadoSimulado;
    // What archivoNoLeido() reports, as if the disk had failed reading the settings file.
    QString noLeidoSimulado;

  protected:
    bool escribirPendientes() override;
    QString ubicacion() const override { return QStringLiteral("(memory)"); }
    QString motivoFallo() const override { return QStringLiteral("Causa sin espacio"); }
    QVariant valor(const QString& clave) const override;
    void escribirValor(const QString& clave, const QVariant& valor) override;
    void eliminarValor(const QString& clave) override;
    void rellenarValor(const QString& clave, const QVariant& valor) override;

  private:
    QHash<QString, QVariant> valores_;
    int sincronizaciones_ = 0;
};

}  // namespace preferencias
