#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace preferencias {

// The user defaults: small values under fixed keys that survive restarts. Callers write the same
// key as a BOOL in one place and as an int in another, so every BOOL and int is stored as an
// integer and each reader accepts integers, decimal text and "true"/"false" alike. A missing key
// reads as NO, 0 or an empty text. Used from the main thread.
class Preferencias {
  public:
    virtual ~Preferencias() = default;

    // The application's defaults (a settings file in the user's configuration folder) unless a
    // replacement was installed; tests install a PreferenciasMemoria.
    static Preferencias& estandar();
    // Replaces the shared defaults; null brings the application's file back.
    static void instalarEstandar(std::unique_ptr<Preferencias> preferencias);

    virtual bool contiene(const QString& clave) const = 0;

    bool boolParaClave(const QString& clave) const;
    int enteroParaClave(const QString& clave) const;
    QString textoParaClave(const QString& clave) const;

    void escribirBool(const QString& clave, bool valor);
    void escribirEntero(const QString& clave, int valor);
    void escribirTexto(const QString& clave, const QString& valor);
    virtual void eliminar(const QString& clave) = 0;

    // Writes pending changes out; false when the store could not be written. Every caller's
    // result is checked here: the first failure of a run goes to the observer of
    // alFallarEscritura, so the user is told once that settings are not being kept.
    bool sincronizar();
    // Who hears of the first failed write: where the settings live and why the write failed. An
    // observer given after a failure hears of it at once.
    using AvisoFallo = std::function<void(const QString& ubicacion, const QString& motivo)>;
    void alFallarEscritura(AvisoFallo aviso);
    bool escrituraFallida() const { return fallida_; }

    // Where something found at the settings path that was not a settings file (a FIFO, a device,
    // a folder, a file holding a serialized value, which this application never writes) was moved
    // before reading, for the user to be told; empty when nothing was moved.
    virtual QString archivoApartado() const { return {}; }

  protected:
    // The store's own write of pending changes; false when it failed.
    virtual bool escribirPendientes() = 0;
    virtual QString ubicacion() const { return {}; }
    virtual QString motivoFallo() const { return {}; }
    // The stored value, or an invalid QVariant when the key is missing.
    virtual QVariant valor(const QString& clave) const = 0;
    virtual void escribirValor(const QString& clave, const QVariant& valor) = 0;

  private:
    void avisarFallo();

    AvisoFallo aviso_;
    bool fallida_ = false;
    bool avisada_ = false;
};

// How a stored value reads as an integer (shared by every store so they agree): integers as they
// are, clamped to int; fractional numbers truncated; text as a decimal number or "true"/"yes"/
// "false"/"no" in any case; anything else 0.
int enteroDeValor(const QVariant& valor);
QString textoDeValor(const QVariant& valor);

}  // namespace preferencias
