#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"

struct sqlite3;
namespace preferencias {
class Preferencias;
}

namespace aplicacion {

struct OpcionesAppDelegate {
    // Empty: the bundled resource "<DQ_NOMBRE_STORE_BASE>.sqlite".
    std::filesystem::path rutaStoreBase{};
    // Empty: the user's data folder ($XDG_DATA_HOME/DudavuQuillfret).
    std::filesystem::path carpetaDocumentos{};
    // How the user is told about the stores (a kept-aside file, a failed save); stderr when empty.
    std::function<void(const std::string& mensaje)> avisarUsuario{};
    // Device, dispatcher and samples of the shared instrument; empty members take the
    // application's (its device factory, main dispatcher and resource bundle).
    guitarra::OpcionesDudavura opcionesGuitarra{};
    // Where "configCapo" and "configModoZurdo" are read; null: the application's defaults.
    preferencias::Preferencias* preferencias = nullptr;
};

// The application delegate: hosts the object-store stack, built on first use and kept for the
// run, and the three language selections the model reads at every name lookup.
class AppDelegate {
  public:
    explicit AppDelegate(OpcionesAppDelegate opciones = {});
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The process-wide delegate ("the shared application's delegate"); tests install their own.
    static AppDelegate* compartido();
    static void establecerCompartido(AppDelegate* delegado);
    // Resource name of the base store, a build setting.
    static std::string nombreStoreBase();

    const almacen::EsquemaModelo& managedObjectModel() const;
    // First call opens both stores. A base store that cannot be used ends start-up through
    // almacen::FalloFatal with a clear message; an unreadable user store is kept aside and the
    // user is told once.
    almacen::CoordinadorAlmacenes& persistentStoreCoordinator();
    // First call builds the coordinator and loads every stored object once.
    almacen::ContextoObjetos& managedObjectContext();
    sqlite3* storeBase();
    sqlite3* storeUsuario();
    std::filesystem::path applicationDocumentsDirectory() const;

    // Built-in tunings by category, then identificador; sections by category.
    almacen::ControladorResultados<modelo::Afinaciones>& fetchedResultsControllerAfinaciones();
    // User tunings by category, then the typed name; sections by category.
    almacen::ControladorResultados<modelo::Afinaciones>& fetchedResultsControllerAfinacionesUsuario();

    // The tuning saved under `clave`: a built-in one first, else a user one; nullptr when neither
    // has it (the instrument then takes its default). A one-off query, so the shared tuning
    // controllers keep whatever predicate their screens set.
    std::shared_ptr<modelo::Afinaciones> afinacionGuardada(const std::string& clave);

    // Saves the context when it has changes. A failed save is reported to the user and to the
    // caller (false); the context is back at the stored state and the application goes on.
    bool guardarContexto();
    // Termination: saves pending changes.
    bool applicationWillTerminate();

    const std::string& idiomaSeleccionado() const;
    void setIdiomaSeleccionado(std::string codigo);
    const std::string& idiomaNombresAcordesEscalasSeleccionado() const;
    void setIdiomaNombresAcordesEscalasSeleccionado(std::string codigo);
    std::uint8_t idiomaNotas() const;
    void setIdiomaNotas(std::uint8_t valor);

    bool runningOnMacCatalyst() const { return false; }

    // The shared instrument; null until inicializarDudavura has run.
    guitarra::Dudavura* guitarra() const { return guitarra_.get(); }
    // Creates the shared instrument tuned to the tuning saved under `clave` (a built-in one first,
    // else a user one; empty or unknown: the instrument's default tuning), with the capo from
    // "configCapo" (kept within the neck) and the hand from "configModoZurdo", sound on.
    void inicializarDudavura(const std::string& clave);

  private:
    void avisar(const std::string& mensaje) const;

    OpcionesAppDelegate opciones_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
    std::unique_ptr<almacen::ControladorResultados<modelo::Afinaciones>> afinaciones_;
    std::unique_ptr<almacen::ControladorResultados<modelo::Afinaciones>> afinacionesUsuario_;
    // Last, so the instrument's engine stops before the stores it read its tuning from go away.
    std::unique_ptr<guitarra::Dudavura> guitarra_;
};

}  // namespace aplicacion
