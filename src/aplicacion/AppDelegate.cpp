#include "aplicacion/AppDelegate.h"

#include <algorithm>
#include <cstdio>

#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/recursos/Recursos.h"

using guitarra::Dudavura;
using guitarra::OpcionesDudavura;

#ifndef DQ_NOMBRE_STORE_BASE
#define DQ_NOMBRE_STORE_BASE "DudavuQuillfretBase"
#endif

namespace aplicacion {

namespace {
AppDelegate*& delegadoCompartido() {
    static AppDelegate* d = nullptr;
    return d;
}
}  // namespace

AppDelegate::AppDelegate(OpcionesAppDelegate opciones) : opciones_(std::move(opciones)) {}

AppDelegate::~AppDelegate() {
    if (delegadoCompartido() == this)
        delegadoCompartido() = nullptr;
}

AppDelegate* AppDelegate::compartido() {
    return delegadoCompartido();
}
void AppDelegate::establecerCompartido(AppDelegate* d) {
    delegadoCompartido() = d;
}
std::string AppDelegate::nombreStoreBase() {
    return DQ_NOMBRE_STORE_BASE;
}

void AppDelegate::avisar(const std::string& mensaje) const {
    if (opciones_.avisarUsuario)
        opciones_.avisarUsuario(mensaje);
    else
        std::fprintf(stderr, "DudavuQuillfret: %s\n", mensaje.c_str());
}

const almacen::EsquemaModelo& AppDelegate::managedObjectModel() const {
    return almacen::EsquemaModelo::instancia();
}

std::filesystem::path AppDelegate::applicationDocumentsDirectory() const {
    return opciones_.carpetaDocumentos.empty() ? almacen::CoordinadorAlmacenes::carpetaDatosUsuario()
                                               : opciones_.carpetaDocumentos;
}

almacen::CoordinadorAlmacenes& AppDelegate::persistentStoreCoordinator() {
    if (coordinador_)
        return *coordinador_;
    std::filesystem::path base = opciones_.rutaStoreBase;
    if (base.empty())
        base = recursos::rutaRecurso(nombreStoreBase(), "sqlite");
    if (base.empty())
        base = nombreStoreBase() + ".sqlite";  // not found: the message names the file
    coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
        almacen::OpcionesAlmacenes{base, applicationDocumentsDirectory(), "DudavuQuillfretUsuario.sqlite"});
    if (!coordinador_->abrir()) {
        almacen::FalloFatal::terminar("The application's music data cannot be used: " +
                                      coordinador_->error() + ". Reinstall the application.");
        return *coordinador_;  // only reached when a test's handler returns
    }
    if (!coordinador_->aviso().empty())
        avisar(coordinador_->aviso());
    return *coordinador_;
}

almacen::ContextoObjetos& AppDelegate::managedObjectContext() {
    if (contexto_)
        return *contexto_;
    auto& coordinador = persistentStoreCoordinator();
    contexto_ = std::make_unique<almacen::ContextoObjetos>(coordinador);
    if (coordinador.storeBase() && !contexto_->cargar())
        almacen::FalloFatal::terminar("The application's music data cannot be read: " +
                                      contexto_->ultimoError());
    return *contexto_;
}

sqlite3* AppDelegate::storeBase() {
    return persistentStoreCoordinator().storeBase();
}
sqlite3* AppDelegate::storeUsuario() {
    return persistentStoreCoordinator().storeUsuario();
}

almacen::ControladorResultados<modelo::Afinaciones>& AppDelegate::fetchedResultsControllerAfinaciones() {
    if (!afinaciones_)
        afinaciones_ = std::make_unique<almacen::ControladorResultados<modelo::Afinaciones>>(
            managedObjectContext(),
            almacen::PeticionBusqueda{
                "Afinaciones", {}, {{"categoria"}, {"identificador"}}, "categoria", 100, ""});
    return *afinaciones_;
}

almacen::ControladorResultados<modelo::Afinaciones>&
AppDelegate::fetchedResultsControllerAfinacionesUsuario() {
    if (!afinacionesUsuario_)
        afinacionesUsuario_ = std::make_unique<almacen::ControladorResultados<modelo::Afinaciones>>(
            managedObjectContext(),
            almacen::PeticionBusqueda{
                "AfinacionesUsuario", {}, {{"categoria"}, {"nombre_usuario"}}, "categoria", 0, ""});
    return *afinacionesUsuario_;
}

std::shared_ptr<modelo::Afinaciones> AppDelegate::afinacionGuardada(const std::string& clave) {
    for (auto* controlador :
         {&fetchedResultsControllerAfinaciones(), &fetchedResultsControllerAfinacionesUsuario()}) {
        almacen::ControladorResultados<modelo::Afinaciones> consulta(managedObjectContext(),
                                                                     controlador->peticion());
        if (!consulta.establecerPredicado("(id_afinacion = %@)", {clave}) || !consulta.ejecutar()) {
            almacen::FalloFatal::terminar("The tunings cannot be read: " + consulta.error());
            return nullptr;
        }
        if (!consulta.objetos().empty())
            return consulta.objetos().front();
    }
    return nullptr;
}

void AppDelegate::inicializarDudavura(const std::string& clave) {
    std::shared_ptr<modelo::Afinaciones> afinacion;
    if (!clave.empty())
        afinacion = afinacionGuardada(clave);

    OpcionesDudavura opciones = opciones_.opcionesGuitarra;
    opciones.contexto = &managedObjectContext();
    guitarra_ = std::make_unique<Dudavura>(std::move(opciones));
    guitarra_->afinar(afinacion);

    const auto& prefs =
        opciones_.preferencias ? *opciones_.preferencias : preferencias::Preferencias::estandar();
    // A hand-edited settings file must not put the capo off the neck.
    const int capo = prefs.enteroParaClave(preferencias::claves::configCapo);
    guitarra_->setCapoEnTraste(std::clamp(capo, 0, Dudavura::kTrastes - 1));
    guitarra_->setModoZurdo(prefs.boolParaClave(preferencias::claves::configModoZurdo));
    guitarra_->conmutarSonido(true);
}

bool AppDelegate::guardarContexto() {
    if (!contexto_ || !contexto_->tieneCambios())
        return true;
    if (contexto_->guardar())
        return true;
    avisar("Your changes could not be saved (" + contexto_->ultimoError() + ").");
    return false;
}

bool AppDelegate::applicationWillTerminate() {
    return guardarContexto();
}

const std::string& AppDelegate::idiomaSeleccionado() const {
    return modelo::seleccionIdiomas().idiomaSeleccionado;
}
void AppDelegate::setIdiomaSeleccionado(std::string c) {
    modelo::seleccionIdiomas().idiomaSeleccionado = std::move(c);
}
const std::string& AppDelegate::idiomaNombresAcordesEscalasSeleccionado() const {
    return modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado;
}
void AppDelegate::setIdiomaNombresAcordesEscalasSeleccionado(std::string c) {
    modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado = std::move(c);
}
std::uint8_t AppDelegate::idiomaNotas() const {
    return modelo::seleccionIdiomas().idiomaNotas;
}
void AppDelegate::setIdiomaNotas(std::uint8_t v) {
    modelo::seleccionIdiomas().idiomaNotas = v ? 1 : 0;
}

}  // namespace aplicacion
