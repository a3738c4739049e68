#include <QPushButton>

#include "escalas/pantalla/EstiloSeccionEscalas.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/BlurView.h"
#include "vistas/BotonConfiguracionView.h"

namespace escalas::pantalla {

// ---------------------------------------------------------------------------------------------------
// The settings screen, opened from the tablet's settings button

secciones::DiccionarioConfiguracion SeccionEscalasViewController::diccionarioActual() const {
    secciones::DiccionarioConfiguracion d;
    d.afinacion = contexto_.guitarra ? contexto_.guitarra->afinacion() : afinacionSeleccionada_;
    d.trasteCapo = contexto_.guitarra ? contexto_.guitarra->capoEnTraste() : capoEnTraste_;
    d.modoZurdo = contexto_.guitarra ? contexto_.guitarra->modoZurdo() : modoZurdo_;
    d.mostrarSimbolosDobles = mostrarSimbolosDobles_;
    d.modoAvanzado = modoAvanzado_;
    d.modo = modoBasico_;
    d.idiomaNotas = idiomaNotas_ != 0;
    return d;
}

void SeccionEscalasViewController::mostrarConfiguracion() {
    // The phone's settings button is not shown; its settings open from home.
    if (!vistaCargada() || esTelefono() || !fabricaConfiguracion_)
        return;
    mostrarFondoBlur();
    ui::ViewController* vc = fabricaConfiguracion_(diccionarioActual(), this);
    if (!vc) {
        borrarFondoBlur();
        return;
    }
    vc->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    vc->setTamanoContenidoPreferido(
        QSizeF(estilo::kAnchoPopoverConfiguracion, estilo::kAltoPopoverConfiguracion));
    auto& p = vc->controladorPopover();
    p.vistaOrigen = botonConfiguracion_;
    p.rectanguloOrigen = QRectF(botonConfiguracion_->width() / 2.0, 1, 1, 1);
    p.colorFondo = estilo::kFondoPopoverConfiguracion;
    presentar(vc, true);
}

void SeccionEscalasViewController::ActualizarConfiguracion(const secciones::DiccionarioConfiguracion& d) {
    auto* acordes = navegador() ? dynamic_cast<secciones::ConfiguracionViewDelegate*>(
                                      navegador()->seccion(secciones::IndiceSeccion::Acordes))
                                : nullptr;
    if (acordes) {
        acordes->ActualizarConfiguracion(d);
    } else {
        // Without the chords screen the settings still reach this one.
        ActualizarConfiguracionDesdeOtroControlador(d);
    }
    // The chords screen does not keep the double-sign setting; it is this screen's to write.
    if (d.mostrarSimbolosDobles) {
        auto& p = preferencias();
        p.escribirBool(QString::fromLatin1(preferencias::claves::configMostrarSimbolosDobles),
                       *d.mostrarSimbolosDobles);
        p.sincronizar();
        if (*d.mostrarSimbolosDobles != mostrarSimbolosDobles_)
            ActualizarConfiguracionDesdeOtroControlador(d);
    }
}

void SeccionEscalasViewController::mostrarFondoBlur() {
    if (!vistaCargada())
        return;
    // One blur at a time, directly below the settings button, which stays visible above it.
    borrarFondoBlur();
    auto* blur = new ui::BlurView(ui::BlurView::Estilo::Oscuro, this, botonConfiguracion_);
    blur->setObjectName(QStringLiteral("fondoBlur"));
    blur->setOpacidad(0.9);
    fondoBlur_ = blur;
    blur->show();
}

void SeccionEscalasViewController::borrarFondoBlur() {
    if (fondoBlur_) {
        fondoBlur_->hide();
        fondoBlur_->deleteLater();
        fondoBlur_ = nullptr;
    }
}

}  // namespace escalas::pantalla
