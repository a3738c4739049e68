/*
 * Both fake screens and the controller append to one QStringList, so a test reads a whole exchange
 * between screens as a single ordered log. The controller owns that list and hands it by reference
 * to its two fakes; each screen line starts with the section's number, while the controller's own
 * lines carry no such prefix. A screen under test asks the controller for a section or a receiver,
 * calls it, and the fake stores the arguments before logging the call. The log gives the order,
 * and the public fields give the latest objects received.
 */
#pragma once

// Stand-ins for the peers of a section screen: a tab controller that records the tabs selected and
// section screens that record the calls they receive, in order.
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

#include "secciones/ContratoSeccion.h"

namespace comun {

// One class plays both receiver roles, so either fake can stand on either side of a chord and
// scale exchange. It keeps a reference to the log, which must outlive it.
class SeccionFalsa : public secciones::ContratoSeccion,
                     public secciones::ReceptorEscalasCompatibles,
                     public secciones::ReceptorAcordesCompatibles {
  public:
    SeccionFalsa(secciones::IndiceSeccion indice, QStringList& registro)
        : indice_(indice), registro_(registro) {}

    bool cargada = false;
    // Two calls write this field, the plain selection and the request for compatible scales; the
    // log tells which one came last. escala works the same way for its own pair.
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde;
    std::shared_ptr<modelo::Escalas> escala;
    std::shared_ptr<modelo::Notas> tonica;
    // Stays at -1 until one of the two mostrar calls stores its tonic number.
    // setTonicaSeleccionada leaves it alone and fills tonica instead.
    int tonicaInt = -1;
    secciones::DiccionarioConfiguracion ultimoDiccionario;

    secciones::IndiceSeccion indiceSeccion() const override { return indice_; }
    bool vistaCargada() const override { return cargada; }
    void viewDidLoad() override {
        cargada = true;
        anotar("viewDidLoad");
    }
    void rotacionDesdeOtroControladorDelTabController() override { anotar("rotacion"); }
    void ActualizarConfiguracionDesdeOtroControlador(const secciones::DiccionarioConfiguracion& d) override {
        ultimoDiccionario = d;
        anotar("configuracion");
    }

    // The flag goes into the log text and into no field, so a test checks it there.
    void setModoFiltroCompatibles(bool m) override {
        anotar(m ? "setModoFiltroCompatibles SI" : "setModoFiltroCompatibles NO");
    }
    void setTipoAcordeCompatibleSeleccionado(std::shared_ptr<modelo::InterfazTipoAcorde> t) override {
        tipoAcorde = std::move(t);
        anotar("setTipoAcordeCompatibleSeleccionado");
    }
    void setTonicaSeleccionada(std::shared_ptr<modelo::Notas> t) override {
        tonica = std::move(t);
        anotar("setTonicaSeleccionada");
    }
    void mostrarEscalasCompatiblesConAcorde(std::shared_ptr<modelo::InterfazTipoAcorde> t, int tonicaPc,
                                            bool actualizar) override {
        tipoAcorde = std::move(t);
        tonicaInt = tonicaPc;
        anotar(
            QString("mostrarEscalasCompatiblesConAcorde %1 %2").arg(tonicaPc).arg(actualizar ? "SI" : "NO"));
    }
    void setTipoEscalaCompatibleSeleccionada(std::shared_ptr<modelo::Escalas> e) override {
        escala = std::move(e);
        anotar("setTipoEscalaCompatibleSeleccionada");
    }
    void mostrarAcordesCompatiblesConEscala(std::shared_ptr<modelo::Escalas> e, int tonicaPc,
                                            bool actualizar) override {
        escala = std::move(e);
        tonicaInt = tonicaPc;
        anotar(
            QString("mostrarAcordesCompatiblesConEscala %1 %2").arg(tonicaPc).arg(actualizar ? "SI" : "NO"));
    }

  private:
    // The first arg fills %1 and the second %2. Section 2 asked for scales with tonic 9 and
    // actualizar true logs "2:mostrarEscalasCompatiblesConAcorde 9 SI".
    void anotar(const QString& que) { registro_ << QString("%1:%2").arg(static_cast<int>(indice_)).arg(que); }
    secciones::IndiceSeccion indice_;
    QStringList& registro_;
};

// The tab controller: fake arpeggios (2) and scales (3) screens, plus any real screen registered.
class NavegadorFalso : public secciones::NavegadorSecciones {
  public:
    // Must stay declared before the two screens: members are built in declaration order, and both
    // bind a reference to this list.
    QStringList registro;
    SeccionFalsa arpegios{secciones::IndiceSeccion::Arpegios, registro};
    SeccionFalsa escalas{secciones::IndiceSeccion::Escalas, registro};
    // Pointers are borrowed, so a registered screen must live as long as it can be looked up here.
    std::map<secciones::IndiceSeccion, secciones::ContratoSeccion*> otras;
    // Null until a test sets it, unlike the scales receiver, which is the fake from the start.
    secciones::ReceptorAcordesCompatibles* acordes = nullptr;

    void seleccionarSeccion(secciones::IndiceSeccion i) override {
        registro << QString("tab %1").arg(static_cast<int>(i));
    }
    secciones::ContratoSeccion* seccion(secciones::IndiceSeccion i) override {
        // The two fakes are matched first, so an entry in otras under either of their indices is
        // not consulted.
        if (i == secciones::IndiceSeccion::Arpegios)
            return &arpegios;
        if (i == secciones::IndiceSeccion::Escalas)
            return &escalas;
        // find leaves the map as it was for an unregistered section, and the caller gets null.
        auto it = otras.find(i);
        return it == otras.end() ? nullptr : it->second;
    }
    secciones::ReceptorAcordesCompatibles* receptorAcordesCompatibles() override { return acordes; }
    secciones::ReceptorEscalasCompatibles* receptorEscalasCompatibles() override { return &escalas; }
    void ocultarMoreNavigationController() override { registro << "ocultarMore"; }
};

}  // namespace comun
