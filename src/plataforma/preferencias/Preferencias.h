#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace preferencias {

// The user defaults: small values under fixed keys that survive restarts. Callers write the same
// key as a BOOL in one place and as an int in another, so every BOOL and int is stored as an
// integer and each reader accepts integers, decimal text and "true"/"false" alike. A missing key
// reads as NO, 0 or an empty text. Used from the main thread.
//
// Only what this run changes is written, merged into what the file holds when it is written. A
// write of the value this run started from under that key (what it first saw there, or last wrote)
// is no change and leaves the stored value alone; a key that was not there starts from what a
// missing key reads as, and a write of that value only puts it there where no other run has set it
// meanwhile. Callers hand over whole sets of settings on every change; without this, a second run
// sharing the settings folder would have each of its settings replaced by the other run's
// unchanged ones whenever that other one saves.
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
    void eliminar(const QString& clave);
    // The value this run acts on for a key that is not there (a default of the caller's own, not
    // what a missing key reads as): writing it later is no change, so it never replaces what
    // another run sharing the file stored meanwhile; it only fills the key in where it is still
    // missing. Nothing is written now.
    void partirDe(const QString& clave, const QString& valor);

    // Writes pending changes out; false when the store could not be written. Every caller's
    // result is checked here: the first failure of a run goes to the observer of
    // alFallarEscritura, so the user is told once that settings are not being kept.
    bool sincronizar();
    // Who hears of the first failed write: where the settings live and why the write failed, as the
    // string-table key of the cause ("Causa sin espacio", "Causa limite tamano", "Causa solo lectura",
    // "Causa error escritura"). An observer given after a failure hears of it at once.
    using AvisoFallo = std::function<void(const QString& ubicacion, const QString& motivo)>;
    void alFallarEscritura(AvisoFallo aviso);
    bool escrituraFallida() const { return fallida_; }

    // Where something found at the settings path that was not a settings file (a FIFO, a device,
    // a folder, a file holding a serialized value, which this application never writes) was moved
    // before reading, for the user to be told; empty when nothing was moved.
    virtual QString archivoApartado() const { return {}; }
    // The settings file, as the user is told of it, when it could not be read because the disk
    // reported an error: this run then starts from the defaults, keeps its changes in memory and
    // never writes over the file it could not read. Empty when the file was read.
    virtual QString archivoNoLeido() const { return {}; }

  protected:
    // The store's own write of pending changes; false when it failed.
    virtual bool escribirPendientes() = 0;
    virtual QString ubicacion() const { return {}; }
    virtual QString motivoFallo() const { return {}; }
    // The stored value, or an invalid QVariant when the key is missing.
    virtual QVariant valor(const QString& clave) const = 0;
    virtual void escribirValor(const QString& clave, const QVariant& valor) = 0;
    virtual void eliminarValor(const QString& clave) = 0;
    // Stores `valor` under `clave` at the next write only if the key is not there at that moment.
    virtual void rellenarValor(const QString& clave, const QVariant& valor) = 0;

  private:
    void avisarFallo();
    QVariant leer(const QString& clave) const;
    void escribir(const QString& clave, const QVariant& valor);

    // Per key, what this run first saw there or last wrote (invalid: the key was not there); a key it
    // removed is forgotten.
    mutable QHash<QString, QVariant> vistos_;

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
