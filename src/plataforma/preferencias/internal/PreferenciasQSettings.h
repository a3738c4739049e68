#pragma once

#include "plataforma/preferencias/Preferencias.h"

#include <QSettings>

#include <memory>

namespace preferencias {

// The user defaults in an INI settings file.
class PreferenciasQSettings : public Preferencias {
  public:
    // The application's file: DudavuQuillfret/DudavuQuillfret.ini in the user's configuration folder.
    PreferenciasQSettings();
    // A file of one's own (tests, a second profile).
    explicit PreferenciasQSettings(const QString& rutaArchivo);

    bool contiene(const QString& clave) const override;
    void eliminar(const QString& clave) override;

    QString rutaArchivo() const { return ajustes_->fileName(); }
    QString archivoApartado() const override { return apartado_; }

  protected:
    bool escribirPendientes() override;
    QString ubicacion() const override { return ajustes_->fileName(); }
    QString motivoFallo() const override;
    QVariant valor(const QString& clave) const override;
    void escribirValor(const QString& clave, const QVariant& valor) override;

  private:
    std::unique_ptr<QSettings> crearAjustes() const;

    QString ruta_;      // empty: the application's file
    QString apartado_;  // set before ajustes_ reads the file
    std::unique_ptr<QSettings> ajustes_;
};

}  // namespace preferencias
