#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <vector>

#include "lecciones/ServiciosLeccion.h"
#include "plataforma/ui/TablaView.h"
#include "plataforma/ui/ViewController.h"

class QLabel;

namespace secciones {
class NavegadorSecciones;
}
namespace vistas {
class BotonVectorColorView;
}

namespace lecciones {

class LeccionViewController;

// Tab 6: a banner with the home button and the title, the logo with the product's name and tag
// line, and the 35 lessons, one tall row each with its picture, title, description and a play
// button; the play button or a tap anywhere on the row opens the lesson's page full screen. The load step can
// run again (a language change): it re-reads every text and reloads the table.
class LeccionesViewController : public ui::ViewController,
                                public ui::TablaViewDataSource,
                                public ui::TablaViewDelegate {
    Q_OBJECT
  public:
    explicit LeccionesViewController(ServiciosLeccion servicios = ServiciosLeccion::predeterminados(),
                                     QWidget* parent = nullptr);
    ~LeccionesViewController() override;

    // For a shell that builds its navigation after its screens.
    void setNavegador(std::function<secciones::NavegadorSecciones*()> n) { navegador_ = std::move(n); }
    // The application's logo at a side in points and a screen scale.
    void setImagenLogo(std::function<QPixmap(double lado, double escala)> f) { imagenLogo_ = std::move(f); }

    void viewDidLoad() override;
    void viewWillAppear(bool animado) override;
    void viewDidAppear(bool animado) override;
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) override;

    void ajustarInterfaz();
    // The play button of row `fila`; a row outside the list does nothing.
    void irALeccion(int fila);
    // The home button.
    void volverDeLecciones();

    const std::vector<QString>& lecciones() const { return lecciones_; }
    bool pantallaPequena() const { return pantallaPequena_; }
    ui::TablaView* tabla() const { return leccionesTableView_; }
    LeccionViewController* leccionPresentada() const;

    int tableViewNumberOfRowsInSection(ui::TablaView& tabla, int seccion) override;
    ui::CeldaTabla* tableViewCellForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    double tableViewHeightForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    // A tap anywhere on a row (its title, description or picture) opens its lesson, as play does.
    void tableViewDidSelectRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;

  protected:
    void cargarVista() override;

  private:
    void inicializar();
    const QPixmap& imagenLeccion(const QString& id);

    ServiciosLeccion servicios_;
    std::function<secciones::NavegadorSecciones*()> navegador_;
    std::function<QPixmap(double, double)> imagenLogo_;
    std::vector<QString> lecciones_;
    std::map<QString, QPixmap> imagenes_;
    bool pantallaPequena_ = false;

    QWidget* fondoArribaView_ = nullptr;
    vistas::BotonVectorColorView* botonAtras_ = nullptr;
    QLabel* leccionesLabel_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* quillfretLabel_ = nullptr;
    QLabel* mejoraLabel_ = nullptr;
    ui::TablaView* leccionesTableView_ = nullptr;
    QWidget* bordeTabla_ = nullptr;
};

}  // namespace lecciones
