/*
 * Applies one set of settings to the instrument, the note naming, the stored preferences and the
 * screens, in that order. aplicar works on a copy that it corrects on the way: the capo is clamped
 * and a given tuning is replaced by the one the instrument holds afterwards. Preferences and
 * screens therefore get what took effect, not what was asked for.
 */
#include "secciones/CaminoConfiguracion.h"

#include <algorithm>

#include "guitarra/Dudavura.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "secciones/internal/OpcionesPosicion.h"

namespace secciones {

namespace cl = preferencias::claves;

void CaminoConfiguracion::aplicar(const DiccionarioConfiguracion& diccionario) {
    DiccionarioConfiguracion d = diccionario;
    // With a maximum of 24, a capo of 30 becomes 24 and -1 becomes 0; an absent capo stays absent
    // and is not set below.
    if (d.trasteCapo)
        d.trasteCapo = std::clamp(*d.trasteCapo, 0, destinos_.trasteCapoMaximo);
    if (guitarra::Dudavura* g = destinos_.guitarra.get()) {
        // A tuning the instrument refuses (a string count it cannot hold) keeps the one it has; the
        // screens then compare with the instrument's, so none shows a tuning that is not sounding.
        if (d.afinacionCambiada(g->afinacion().get()) && g->afinar(d.afinacion))
            g->tocarAfinacionActual();
        if (d.afinacion)
            d.afinacion = g->afinacion();
        if (d.trasteCapo)
            g->setCapoEnTraste(*d.trasteCapo);
        if (d.modoZurdo)
            g->setModoZurdo(*d.modoZurdo);
    }
    if (d.idiomaNotas && destinos_.fijarIdiomaNotas)
        destinos_.fijarIdiomaNotas(*d.idiomaNotas);
    escribirPreferencias(d);
    // Calling an empty std::function would throw std::bad_function_call.
    if (!destinos_.receptores)
        return;
    for (ReceptorConfiguracion* r : destinos_.receptores())
        if (r)
            r->ActualizarConfiguracionDesdeOtroControlador(d);
}

void CaminoConfiguracion::escribirPreferencias(const DiccionarioConfiguracion& d) const {
    if (!destinos_.preferencias)
        return;
    auto& p = *destinos_.preferencias;
    // Written on every change, changed or not; an entry the dictionary lacks keeps what is stored.
    if (const guitarra::Dudavura* g = destinos_.guitarra.get()) {
        // With an instrument, its own state is stored even for entries the dictionary lacks;
        // without one, the dictionary is the source.
        if (g->afinacion())
            p.escribirTexto(cl::configIdAfinacion, QString::fromStdString(g->afinacion()->id_afinacion()));
        p.escribirEntero(cl::configCapo, g->capoEnTraste());
        p.escribirBool(cl::configModoZurdo, g->modoZurdo());
    } else {
        if (d.afinacion)
            p.escribirTexto(cl::configIdAfinacion, QString::fromStdString(d.afinacion->id_afinacion()));
        if (d.trasteCapo)
            p.escribirEntero(cl::configCapo, *d.trasteCapo);
        if (d.modoZurdo)
            p.escribirBool(cl::configModoZurdo, *d.modoZurdo);
    }
    if (d.modo)
        p.escribirEntero(cl::configModo, *d.modo ? 1 : 0);
    if (d.modoAvanzado)
        p.escribirBool(cl::configModoAvanzado, *d.modoAvanzado);
    if (d.idiomaNotas)
        p.escribirBool(cl::configIdiomaNotas, *d.idiomaNotas);
    if (d.mostrarSimbolosDobles)
        p.escribirBool(cl::configMostrarSimbolosDobles, *d.mostrarSimbolosDobles);
    // The condition tests presence, not value, so an option set to false is stored as false.
    for (const auto& op : internal::kOpcionesPosicion)
        if (const auto& v = d.*op.entrada)
            p.escribirBool(op.clave, *v);
    p.sincronizar();
}

}  // namespace secciones
