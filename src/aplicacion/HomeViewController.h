#pragma once

#include <QPointer>

#include <array>
#include <memory>
#include <vector>

#include "modelo/Afinaciones.h"
#include "modelo/Notas.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/CaminoConfiguracion.h"
#include "secciones/ConfiguracionViewDelegate.h"
#include "secciones/IndiceSeccion.h"

class QLabel;

namespace vistas {
class BotonVectorColorView;
}

namespace aplicacion {

class AppDelegate;

// Tab 0: a header with the logo and the title over nine tiles, the six sections and settings,
// feedback and rating. It presents the settings screen and hands what comes back to the
// application's one path for settings, which applies it and tells every screen, home included.
class HomeViewController : public ui::ViewController,
                           public secciones::ConfiguracionViewDelegate,
                           public secciones::ReceptorConfiguracion {
    Q_OBJECT
  public:
    explicit HomeViewController(QWidget* parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animado) override;
    void viewDidAppear(bool animado) override;
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) override;

    void ajustarInterfaz();
    void ActualizarConfiguracion(const secciones::DiccionarioConfiguracion& d) override;
    // Home's copies of the settings follow every change, wherever it was made.
    void ActualizarConfiguracionDesdeOtroControlador(const secciones::DiccionarioConfiguracion& d) override;

    void irASeccionAcordes();
    void irASeccionEscalas();
    void irASeccionArpegios();
    void irALecciones();
    void irAAfinador();
    void irAMetronomo();
    void irASeccionConfiguracion();
    void mosrtrarEmail();
    void irARateUs();
    void mostrarIndicadorModo();

    // Copies of the settings this screen hands to the settings screen and writes back.
    bool modoBasico() const { return modoBasico_; }
    const std::vector<std::shared_ptr<modelo::Notas>>& arrayNotas() const { return arrayNotas_; }
    ui::ViewController* popoverIndicador() const { return popoverIndicador_; }

  protected:
    void cargarVista() override;

  private:
    void inicializar();
    void leerCopias();
    void seleccionarPestana(secciones::IndiceSeccion indice);

    AppDelegate* delegado() const;

    QWidget* fondoCabecera_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* labelDudavuQuillfret_ = nullptr;
    std::array<vistas::BotonVectorColorView*, 9> botones_{};
    std::array<QLabel*, 9> etiquetas_{};
    QPointer<ui::ViewController> popoverIndicador_;

    std::vector<std::shared_ptr<modelo::Notas>> arrayNotas_;
    bool modoBasico_ = false;
    bool modoAvanzado_ = false;
    bool idiomaNotas_ = false;
    bool mostrarSimbolosDobles_ = false;
    std::array<bool, 6> opciones_{};
    std::shared_ptr<modelo::Afinaciones> afinacionSeleccionada_;
    int capoEnTraste_ = 0;
    bool modoZurdo_ = false;
};

}  // namespace aplicacion
