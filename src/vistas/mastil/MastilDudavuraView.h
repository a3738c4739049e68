#pragma once

#include <QGraphicsView>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "guitarra/PatronCuerdasTrastes.h"
#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/NotaNatural.h"
#include "plataforma/animacion/PropiedadAnimable.h"
#include "plataforma/ui/PanDelegate.h"
#include "plataforma/ui/SistemaCoordenadas.h"
#include "vistas/mastil/BusquedaMastil.h"
#include "vistas/mastil/BusquedaTiposAcordeDelegate.h"
#include "vistas/mastil/BusquedaTiposEscalaDelegate.h"
#include "vistas/mastil/EdicionAfinacionDelegate.h"
#include "vistas/mastil/GeometriaMastil.h"
#include "vistas/mastil/MastilDudavuraAfinadorDelegate.h"
#include "vistas/mastil/ModoMastil.h"

class QGraphicsEllipseItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;

namespace modelo {
class Afinaciones;
class Escalas;
class InterfazTipoAcorde;
}  // namespace modelo

namespace ui {
class GestoPan;
class GestoToque;
}  // namespace ui

namespace guitarra {
class Dudavura;
}  // namespace guitarra

namespace vistas {

class ElementoCirculo;
class ElementoCuerda;
class ElementoTexto;

// The fretboard shared by the chords, arpeggios, scales, tuner and tuning-editor screens: a neck
// that scrolls along its length (standard neck, modes 1-6) or a larger one turned a quarter turn
// (modes 0 and 7), mirrored for left-handed players. One graphics item per layer; the view's own
// "bounds" coordinates run along the neck before the hand and neck transforms, and its bounds
// origin is the scroll position. Taps and strums sound the instrument and feed the searches.
class MastilDudavuraView : public QGraphicsView, public ui::PanDelegate, public ui::SistemaCoordenadas {
    Q_OBJECT
  public:
    explicit MastilDudavuraView(QWidget* padre = nullptr);
    ~MastilDudavuraView() override;

    // ---- Configuration (plain stores; initMastil applies them) ----
    void setModoMastil(int modo) { modoMastil_ = modo; }
    int modoMastil() const { return modoMastil_; }
    void setDudavura(std::shared_ptr<guitarra::Dudavura> guitarra) { guitarra_ = std::move(guitarra); }
    const std::shared_ptr<guitarra::Dudavura>& guitarra() const { return guitarra_; }
    void setModoZurdo(bool zurdo) { modoZurdo_ = zurdo; }
    bool modoZurdo() const { return modoZurdo_; }
    void setOrientacionVertical(bool v) { orientacionVertical_ = v; }
    bool orientacionVertical() const { return orientacionVertical_; }
    void setRatioTrastes(double ratio) { ratioTrastes_ = ratio; }
    double ratioTrastes() const { return ratioTrastes_; }
    // A standard neck that would end short of its frame is drawn at a larger ratio, so that fret 24
    // comes at the frame's end (a wide window); where the neck is longer it keeps its ratio and
    // scrolls. Off by default: the figures of a lesson keep their fixed ratio.
    void setLlenarMarco(bool llenar) { llenarMarco_ = llenar; }
    bool llenarMarco() const { return llenarMarco_; }
    // The scale the neck is drawn at (1 by default). The neck is laid out for the widget's size
    // divided by it, so a smaller scale shows more of it in the same rectangle; taps, pans, strums
    // and scroll limits all measure in the unscaled bounds. Values that are not positive are ignored.
    void setEscalaDibujo(double escala);
    double escalaDibujo() const { return escalaDibujo_; }
    void setBusquedaTiposAcordeDelegate(BusquedaTiposAcordeDelegate* d) { busquedaTiposAcordeDelegate_ = d; }
    void setBusquedaTiposEscalaDelegate(BusquedaTiposEscalaDelegate* d) { busquedaTiposEscalaDelegate_ = d; }
    void setMastilDudavuraAfinadorDelegate(MastilDudavuraAfinadorDelegate* d) {
        mastilDudavuraAfinadorDelegate_ = d;
    }
    void setEdicionAfinacionDelegate(EdicionAfinacionDelegate* d) { edicionAfinacionDelegate_ = d; }
    // Where notes are sounded (fret 0-24, string 0-6); the instrument by default. Tests record here.
    void setReproductorNotas(std::function<void(int traste, int cuerda)> f) { reproductor_ = std::move(f); }

    // Builds the picture on the first call; later calls bring geometry, transforms, strings and capo
    // up to date. The gesture recognisers are attached once.
    MastilDudavuraView* initMastil();
    // Draws the pictures a neck is built from (board, frets, strings, capo) at the device's scale,
    // once per process, so a neck built later finds them made: they are most of its first build.
    static void prepararImagenes(bool cuelloGrande);

    // ---- Geometry (bounds coordinates) ----
    float obtenerCoordenadaTraste(int traste) const;
    float obtenerCoordenadaCentroTraste(int traste) const;
    float obtenerCoordenadaCapoEnTraste(int traste) const;
    float obtenerCoordenadaCentroCuerda(int cuerda) const;
    const GeometriaMastil& geometria() const { return geo_; }
    QSizeF contentSize() const { return contentSize_; }
    double radius() const { return radius_; }
    bool esCuelloGrande() const {
        return modoMastil_ == modoMastilEdicionAfinacion || modoMastil_ == modoMastilAfinador;
    }
    QTransform transformacionVista() const;

    // ---- Content ----
    void mostrarPosicionAcorde(const guitarra::RegistroPosicionAcorde* posicion, int dedosNotasOIntervalos,
                               std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde,
                               std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeBusqueda,
                               const modelo::ListaNombresNotas& arrayNotas, bool conAnimacion,
                               bool despuesRotacion, bool forzarNoDesplazamiento);
    void mostrarPosicionArpegio(std::shared_ptr<const guitarra::PatronCuerdasTrastes> arpegio,
                                std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion,
                                int dedosNotasOIntervalos,
                                std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde,
                                std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeBusqueda,
                                const modelo::ListaNombresNotas& arrayNotas, int tonica, bool conAnimacion,
                                bool despuesRotacion, bool forzarNoDesplazamiento);
    void mostrarPosicionEscala(std::shared_ptr<const guitarra::PatronCuerdasTrastes> escala,
                               std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion,
                               int dedosNotasOIntervalos, std::shared_ptr<modelo::Escalas> tipoEscala,
                               const modelo::ListaNombresNotas& arrayNotas, int tonica, bool conAnimacion,
                               bool despuesRotacion, bool forzarNoDesplazamiento);
    void ocultarContenidoMastil();
    void SeleccionarModo(int modo);
    static int obtenerIntervaloDeNota(int nota, int tonica);
    void mostrarAfinacion(const modelo::Afinaciones& afinacion, int cuerdaSeleccionada,
                          const modelo::ListaNombresNotas& arrayNotas);
    void mostrarAfinacionEnAfinador(const modelo::Afinaciones& afinacion, int cuerdaSeleccionada,
                                    const modelo::ListaNombresNotas& arrayNotas,
                                    const std::array<int, 7>* arrayCuerdasAfinadas);

    // Label sizes for a radius.
    static int tamanoEtiquetaAcorde(double radio, bool ingles);
    static int tamanoEtiquetaArpegioOEscala(double radio, bool ingles);

    // Shown state.
    const guitarra::RegistroPosicionAcorde* posicionAcordeMostrandose() const {
        return posicionAcordeMostrandose_;
    }
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> escalaEnBusqueda() const {
        return escalaEnBusqueda_;
    }
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> arpegioEnBusqueda() const {
        return arpegioEnBusqueda_;
    }
    int tonicaEscalaSeleccionada() const { return tonicaEscalaSeleccionada_; }

    // ---- Input ----
    void handleTapGesture(ui::GestoToque& gesto);
    void handlePanGesture(ui::GestoPan& gesto);
    void procesarPanGesture(ui::GestoPan& gesto) override;
    void tocarCuerda(int cuerda, int traste);
    void reinicilizarModoBusqueda(int modo);
    // String under a point of the bounds (-1 for none), fret under it.
    int cuerdaEnPunto(QPointF p) const;
    int trasteEnPunto(QPointF p) const { return geo_.trasteEnX(p.x()); }
    ui::GestoPan* gestoPan() const { return pan_; }
    ui::GestoToque* gestoToque() const { return toque_; }

    // ---- Scrolling ----
    QRectF bounds() const { return {origen_, tamanoBounds()}; }
    void setBounds(const QRectF& b);
    QPointF contentOffset() const { return origen_; }
    void setContentOffset(QPointF offset, bool animado);
    animacion::PropiedadAnimable boundsOriginProperty() const;
    bool scrollHorizontal() const { return scrollHorizontal_; }
    bool scrollVertical() const { return scrollVertical_; }
    // The largest origin along each axis (never negative).
    QPointF limiteOrigen() const;
    // Where the origin comes to rest: the end of an eased scroll or a bounce on its way, else the
    // origin itself. A scroll decided now starts from there.
    QPointF origenFinal() const;

    // ---- Mapping between the widget and the bounds ----
    QPointF mapearDesdeWidget(QPointF punto) const override;
    QPointF mapearVectorDesdeWidget(QPointF vector) const override;
    QPointF mapearAWidget(QPointF puntoBounds) const;
    QSizeF tamanoBounds() const;

    // ---- The item tree, by role (nullptr until created) ----
    QGraphicsPixmapItem* diapason() const { return diapason_; }
    QGraphicsPixmapItem* capo() const { return capo_; }
    QGraphicsPixmapItem* traste(int i) const;
    QGraphicsEllipseItem* circuloTraste(int i) const;
    ElementoTexto* numeroTraste(int i) const;
    ElementoCuerda* cuerda(int i) const;
    QGraphicsRectItem* guiaCuerda(int i) const;
    ElementoCirculo* circuloAcorde(int s) const;
    ElementoCirculo* tonicaAcorde(int s) const;
    ElementoTexto* textoAcorde(int s) const;
    ElementoCirculo* circuloArpegioOEscala(int s, int f) const;
    ElementoCirculo* tonicaArpegioOEscala(int s, int f) const;
    ElementoTexto* textoArpegioOEscala(int s, int f) const;
    ElementoCirculo* circuloAfinacion(int s) const;
    ElementoCirculo* anilloAfinacion(int s) const;
    ElementoTexto* textoAfinacion(int s) const;
    QGraphicsItem* raiz() const { return raiz_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void aplicarGeometria();
    // A hidden view hears of its new size only when shown: content placed before that uses the
    // geometry its size asks for.
    void actualizarGeometriaAlTamano();
    void aplicarTransformacionRaiz();
    // Calls f with every note piece, of every family (circles, rings and labels; null before they exist).
    template <class F>
    void recorrerNotas(F f) const;
    void moverContenido(double dy);
    // A note lies over a fret marker: the marker it covers, even in part, is hidden, so no number
    // shows half under a note; the others stay.
    void cubrirMarcas();
    // A show stops the momentum and the bounce only: a scroll already on its way (a search tap's)
    // carries on. A finger on the neck stops every motion.
    void detenerInercia();
    void detenerAnimaciones();
    void volverALimitesSiHaceFalta();
    void sonar(int traste, int cuerda);
    QPointF puntoNota(int cuerda, int traste) const;
    void crearFamiliaAcorde();
    void colocarCejillas(const guitarra::RegistroPosicionAcorde& p, int etiquetas);
    void crearFamiliaArpegioOEscala();
    void crearFamiliaAfinacion();
    void mostrarArpegioOEscala(const guitarra::PatronCuerdasTrastes* todas,
                               const guitarra::PatronCuerdasTrastes* posicion, int etiquetas,
                               const modelo::InterfazTipoAcorde* tipoAcorde,
                               const modelo::Escalas* tipoEscala, int tonica, bool posicionResalta,
                               bool esEscala, bool conAnimacion, bool despuesRotacion,
                               bool forzarNoDesplazamiento);
    void mostrarTuning(const modelo::Afinaciones& afinacion, int seleccionada,
                       const modelo::ListaNombresNotas& notas, const std::array<int, 7>* afinadas,
                       bool afinador);
    bool desplazaTrasMostrar(bool despuesRotacion, bool forzarNoDesplazamiento) const;

    // Configuration.
    int modoMastil_ = modoMastilPosicionAcorde;
    std::shared_ptr<guitarra::Dudavura> guitarra_;
    bool modoZurdo_ = false;
    bool orientacionVertical_ = false;
    double ratioTrastes_ = 0;
    bool llenarMarco_ = false;
    double escalaDibujo_ = 1;
    QSizeF tamanoGeometria_;  // the bounds the geometry was made for
    BusquedaTiposAcordeDelegate* busquedaTiposAcordeDelegate_ = nullptr;
    BusquedaTiposEscalaDelegate* busquedaTiposEscalaDelegate_ = nullptr;
    MastilDudavuraAfinadorDelegate* mastilDudavuraAfinadorDelegate_ = nullptr;
    EdicionAfinacionDelegate* edicionAfinacionDelegate_ = nullptr;
    std::function<void(int, int)> reproductor_;

    // Geometry and scrolling.
    GeometriaMastil geo_;
    QSizeF contentSize_;
    double origenYMastil_ = 0;
    double radius_ = estiloMastil::kRadioNota;
    QPointF origen_;
    QRectF startBounds_;
    // Whether a pan is being followed, and its translation when the neck took it up: a pan
    // forwarded from another widget may arrive part-way, and it then drags from where the neck stands.
    bool panEnCurso_ = false;
    QPointF traslacionBase_;
    bool scrollHorizontal_ = true;
    bool scrollVertical_ = false;
    bool iniciado_ = false;

    // Items.
    QGraphicsScene* escena_ = nullptr;
    QGraphicsItem* raiz_ = nullptr;
    QGraphicsPixmapItem* diapason_ = nullptr;
    std::array<QGraphicsEllipseItem*, 10> circulosTrastes_{};
    std::array<ElementoTexto*, 10> numerosTrastes_{};
    // A marker the capo's bar leaves no room for in its fret's space is not shown.
    std::array<bool, 10> bajoCapo_{};
    std::array<QGraphicsPixmapItem*, 25> trastes_{};
    std::array<QGraphicsRectItem*, 7> guiasCuerdas_{};
    std::array<ElementoCuerda*, 7> cuerdas_{};
    QGraphicsPixmapItem* capo_ = nullptr;
    std::array<ElementoCirculo*, 7> circulosAcorde_{};
    std::array<ElementoCirculo*, 7> tonicasAcorde_{};
    std::array<ElementoTexto*, 7> textosAcorde_{};
    std::array<std::array<ElementoCirculo*, 25>, 7> circulosEscala_{};
    std::array<std::array<ElementoCirculo*, 25>, 7> tonicasEscala_{};
    std::array<std::array<ElementoTexto*, 25>, 7> textosEscala_{};
    std::array<ElementoCirculo*, 7> circulosAfinacion_{};
    std::array<ElementoCirculo*, 7> anillosAfinacion_{};
    std::array<ElementoTexto*, 7> textosAfinacion_{};

    // Gestures, attached once.
    ui::GestoPan* pan_ = nullptr;
    ui::GestoToque* toque_ = nullptr;

    // Shown state.
    const guitarra::RegistroPosicionAcorde* posicionAcordeMostrandose_ = nullptr;
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeSeleccionadoMostrandose_;
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeSeleccionadoBusquedaMostrandose_;
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> arpegioMostrandose_, posicionArpegioMostrandose_,
        arpegioEnBusqueda_;
    int tonicaArpegioSeleccionada_ = 0;
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> escalaMostrandose_, posicionEscalaMostrandose_,
        escalaEnBusqueda_;
    int tonicaEscalaSeleccionada_ = 0;
    std::shared_ptr<modelo::Escalas> tipoEscalaSeleccionadaMostrandose_,
        tipoEscalaSeleccionadaBusquedaMostrandose_;
    int mostrarDedosNotasOIntervalos_ = modoNotas;
    modelo::ListaNombresNotas arrayNotasEnUso_{};
};

}  // namespace vistas
