/*
 * Stands in for a tab screen: the lifecycle and contract notifications append an "index:event"
 * entry to a list the caller owns. Passing the same list to several screens shows the order of
 * calls across them. State queries answer from public flags and leave no entry, while the calls
 * that change those flags do.
 */
#pragma once

// Tab screens that record what the shell asks of them, in order, in one shared log.
#include <QStringList>

#include "plataforma/ui/ViewController.h"
#include "secciones/ContratoSeccion.h"

namespace prueba {

class PantallaFalsa : public ui::ViewController, public secciones::ContratoSeccion {
    Q_OBJECT
  public:
    // The list is held by reference, so it must outlive the screen.
    PantallaFalsa(int indice, QStringList& registro) : indice_(indice), registro_(registro) {
        setObjectName(QStringLiteral("falsa%1").arg(indice));
    }

    // Holds just the latest dictionary received; the log shows how many arrived.
    secciones::DiccionarioConfiguracion ultimoDiccionario;
    // The metronome plays and the tuner listens until told otherwise.
    bool sonando = true;
    bool activo = true;

    secciones::IndiceSeccion indiceSeccion() const override { return secciones::IndiceSeccion(indice_); }
    bool vistaCargada() const override { return ui::ViewController::vistaCargada(); }
    void viewDidLoad() override {
        // The base runs first, so the entry is logged once its own work is done.
        ui::ViewController::viewDidLoad();
        anotar("viewDidLoad");
    }
    void viewWillAppear(bool) override { anotar("viewWillAppear"); }
    void viewDidAppear(bool) override { anotar("viewDidAppear"); }
    void viewWillDisappear(bool) override { anotar("viewWillDisappear"); }
    void viewDidDisappear(bool) override { anotar("viewDidDisappear"); }
    void rotacionDesdeOtroControladorDelTabController() override { anotar("rotacion"); }
    void ActualizarConfiguracionDesdeOtroControlador(const secciones::DiccionarioConfiguracion& d) override {
        ultimoDiccionario = d;
        anotar("configuracion");
    }

    // Q_INVOKABLE lets a caller reach these by name through the meta-object, without knowing this
    // class.
    Q_INVOKABLE bool estadoMetronomo() const { return sonando; }
    Q_INVOKABLE void cambiarEstadoMetronomo() {
        sonando = !sonando;
        anotar("cambiarEstadoMetronomo");
    }
    Q_INVOKABLE bool estadoActivo() const { return activo; }
    Q_INVOKABLE void desactivar() {
        // One way, unlike the metronome's toggle: a repeated call leaves the flag false but is
        // logged again.
        activo = false;
        anotar("desactivar");
    }

  private:
    void anotar(const char* que) {
        // Screen 2 loading its view gives "2:viewDidLoad".
        registro_ << QStringLiteral("%1:%2").arg(indice_).arg(QLatin1String(que));
    }
    int indice_;
    QStringList& registro_;
};

}  // namespace prueba
