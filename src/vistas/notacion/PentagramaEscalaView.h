#pragma once

#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vistas/notacion/PentagramaBase.h"

namespace almacen {
class ContextoObjetos;
}  // namespace almacen

namespace modelo {
class Escalas;
class Notas;
}  // namespace modelo

namespace vistas {

// A scale spelled on a tonic, ascending in whole notes on a treble staff, with its title (tonic,
// name and origin) and, outside basic mode, the other names the base store gives a scale of exactly
// the same intervals. Beside the staff on a tablet, under it on a phone. A button whose picture is
// rebuilt whole on every redraw.
class PentagramaEscalaView : public PentagramaBase {
    Q_OBJECT
  public:
    explicit PentagramaEscalaView(QWidget* padre = nullptr);
    ~PentagramaEscalaView() override;

    // Where the other names are looked up; without a context none are shown.
    void setManagedObjectContext(almacen::ContextoObjetos* contexto) { contexto_ = contexto; }
    almacen::ContextoObjetos* managedObjectContext() const { return contexto_; }

    // Redraws the staff. The scale must already be spelled on this tonic with this choice of sharps
    // (1) or flats (0); the twelve notes are not needed. Basic mode lowers the staff and leaves the
    // other names out.
    PentagramaEscalaView* initPentagrama(std::shared_ptr<modelo::Escalas> escala,
                                         std::shared_ptr<modelo::Notas> tonica,
                                         const std::vector<std::shared_ptr<modelo::Notas>>& arrayNotas,
                                         int sostenidoOBemol, int modoBasico);

    // The names of the stored scales with the same twelve intervals as `escala`, itself left out,
    // in the store's order (category, then identifier). A failed fetch ends the application.
    static QStringList nombresMismosIntervalos(almacen::ContextoObjetos& contexto,
                                               const modelo::Escalas& escala);

    const std::shared_ptr<modelo::Escalas>& escala() const { return escala_; }
    const std::shared_ptr<modelo::Notas>& tonica() const { return tonica_; }
    // The staff lines' width before the phone's factor.
    double anchoPentagrama() const { return ws_; }
    QString textoOtrosNombres() const { return otrosNombres_; }

  private:
    struct Imagenes;
    void dibujarDiagrama() override;

    // The other names of each scale drawn so far, in the names' language they were read in; the
    // base store never changes while the application runs.
    const QStringList& otrosNombresGuardados(const modelo::Escalas& escala);

    almacen::ContextoObjetos* contexto_ = nullptr;
    struct OtrosNombres {
        const almacen::ContextoObjetos* contexto = nullptr;
        std::string idioma;
        std::map<std::int64_t, QStringList> porEscala;
    } otrosNombresGuardados_;
    std::shared_ptr<modelo::Escalas> escala_;
    std::shared_ptr<modelo::Notas> tonica_;
    bool basico_ = false;
    double ws_ = 0;
    QString otrosNombres_;
    std::unique_ptr<Imagenes> imagenes_;
};

}  // namespace vistas
