#pragma once

#include "plataforma/preferencias/Preferencias.h"

#include <QSettings>

#include <memory>

namespace preferencias {

// The user defaults in an INI settings file.
class PreferenciasQSettings : public Preferencias {
  public:
    // The application's file: DudavuQuillfret/DudavuQuillfret.ini in the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config), found by the bytes of its path.
    PreferenciasQSettings();
    // A file of one's own (tests, a second profile).
    explicit PreferenciasQSettings(const QString& rutaArchivo);

    bool contiene(const QString& clave) const override;

    ~PreferenciasQSettings() override;

    QString rutaArchivo() const { return ajustes_->fileName(); }
    QString archivoApartado() const override { return apartado_; }

  protected:
    bool escribirPendientes() override;
    QString ubicacion() const override { return ubicacion_.isEmpty() ? ajustes_->fileName() : ubicacion_; }
    QString motivoFallo() const override;
    QVariant valor(const QString& clave) const override;
    void escribirValor(const QString& clave, const QVariant& valor) override;
    void eliminarValor(const QString& clave) override;

  private:
    std::unique_ptr<QSettings> crearAjustes() const;

    // A folder whose name is not valid UTF-8 (legal on Linux) has no faithful QString path: it is
    // held open and reached through the process's handle of it, never through a lossy name.
    struct Carpeta {
        int descriptor = -1;
        QString ruta;       // the file, as QSettings opens it
        QString ubicacion;  // the file, as the user is told where it is
    };
    explicit PreferenciasQSettings(Carpeta carpeta);
    static Carpeta carpetaPredeterminada();

    int carpetaAbierta_ = -1;
    QString ruta_;
    QString ubicacion_;
    QString apartado_;  // set before ajustes_ reads the file
    std::unique_ptr<QSettings> ajustes_;
    QString causa_ = QStringLiteral("Causa error escritura");
};

}  // namespace preferencias
