#pragma once

#include "plataforma/preferencias/CarpetaUsuario.h"
#include "plataforma/preferencias/Preferencias.h"

#include <QHash>
#include <QSettings>

#include <memory>

namespace preferencias {

// The user defaults in an INI settings file. Changes wait here until the next write, which first
// reads the file through our own reader: QSettings reads it again as it merges, and a disk that
// fails that read would have it write back only the part it got.
class PreferenciasQSettings : public Preferencias {
  public:
    // The application's file: DudavuQuillfret.ini in CarpetaUsuario::configuracion(), found by the
    // bytes of its path.
    PreferenciasQSettings();
    // A file of one's own (tests, a second profile).
    explicit PreferenciasQSettings(const QString& rutaArchivo);

    bool contiene(const QString& clave) const override;

    ~PreferenciasQSettings() override;

    QString rutaArchivo() const { return ruta_; }
    QString archivoApartado() const override { return apartado_; }
    QString archivoNoLeido() const override { return noLeido_; }

  protected:
    bool escribirPendientes() override;
    QString ubicacion() const override;
    QString motivoFallo() const override;
    QVariant valor(const QString& clave) const override;
    void escribirValor(const QString& clave, const QVariant& valor) override;
    void eliminarValor(const QString& clave) override;
    void rellenarValor(const QString& clave, const QVariant& valor) override;

  private:
    PreferenciasQSettings(std::unique_ptr<CarpetaUsuario> carpeta, const QString& rutaArchivo);
    std::unique_ptr<QSettings> crearAjustes() const;
    bool volcar();

    // A change waiting for the next write.
    struct Pendiente {
        QVariant valor;        // invalid: the key is removed
        bool siFalta = false;  // stored only if the key is not in the file then
    };

    std::unique_ptr<CarpetaUsuario> carpeta_;
    QString ruta_;
    QString apartado_;
    // Set when the disk failed reading the file at start: the values then live in memoria_ only.
    QString noLeido_;
    QHash<QString, QVariant> memoria_;
    QHash<QString, Pendiente> pendientes_;
    std::unique_ptr<QSettings> ajustes_;
    QString causa_ = QStringLiteral("Causa error escritura");
};

}  // namespace preferencias
