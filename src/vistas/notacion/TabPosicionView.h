#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "guitarra/PatronCuerdasTrastes.h"
#include "modelo/NotaNatural.h"
#include "vistas/notacion/GeometriaTab.h"
#include "vistas/notacion/ListaCapas.h"

namespace guitarra {
class Dudavura;
}  // namespace guitarra

namespace modelo {
class Notas;
}  // namespace modelo

namespace vistas {

// A tablature strip for one position of a scale or an arpeggio: one line per string (the highest on
// top), bars at both ends, the fret number of every note on its string in playing order and its
// spelled name or interval under the lines. Built once from pictures; only its selection changes.
class TabPosicionView : public QWidget {
    Q_OBJECT
  public:
    void conmutadorSeleccion(bool seleccionado);
    bool seleccionado() const;

    const ListaCapas& capas() const { return capas_; }
    int longitudLineaDiagrama() const { return longitud_; }
    bool usaDosLineas() const { return dosLineas_; }
    const std::vector<GeometriaTab::Nota>& notas() const { return notas_; }
    const std::shared_ptr<modelo::Notas>& tonica() const { return tonica_; }
    const std::shared_ptr<guitarra::Dudavura>& guitarra() const { return guitarra_; }

    QSize sizeHint() const override;

  protected:
    explicit TabPosicionView(QWidget* padre);

    // The pictures that last a whole run for one class of strip: the fret numbers, drawn again
    // only for another screen scale.
    struct Fijas {
        double escala = -1;
        std::array<QPixmap, guitarra::PatronCuerdasTrastes::kTrastes> numeros;
    };

    // What a strip is drawn from, as its screen hands it over.
    struct Entrada {
        std::shared_ptr<modelo::Notas> tonica;
        std::shared_ptr<guitarra::Dudavura> dudavura;
        std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion;
        int modo = 2;
        double ancho = 0;
        bool arpegio = false;
    };
    // The type's spelling the labels read: names and signs by pitch class, symbols by interval.
    struct Deletreo {
        int notasTipo = 0;  // how many notes the type has (a scale may take two strips on a phone)
        const modelo::TextosNotas& nombres;
        const modelo::TextosNotas& simbolos;
        const modelo::TextosNotas& intervalos;
    };
    // Without a spelling the strip has fret numbers and no labels.
    void construir(Entrada e, const Deletreo* deletreo, Fijas& fijas);
    // The height the strip built from `e` and `deletreo` takes (one strip or two), without building it.
    static double altoPara(const Entrada& e, const Deletreo* deletreo);
    const std::shared_ptr<const guitarra::PatronCuerdasTrastes>& posicion() const { return posicion_; }

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    // What a note is labelled with: its spelled name or its interval over the root; empty without a
    // spelling. The slot of its picture is the pitch class or the interval.
    struct Rotulos {
        bool enIntervalos = false;
        int raiz = 0;
        const modelo::TextosNotas* nombres = nullptr;
        const modelo::TextosNotas* simbolos = nullptr;
        const modelo::TextosNotas* intervalos = nullptr;
        QString etiqueta(int nota) const;
        int indice(int nota) const;
    };
    static bool dosLineasPara(bool arpegio, int notasTipo, int cuerdas,
                              const guitarra::PatronCuerdasTrastes* posicion, double ancho,
                              const Rotulos& rotulos);
    static double alturaEstribos(double H, double D, bool dosLineas, int cuerdas);
    // Lays the layers out; a box lower than the strip (altoMaximo > 0) gets it drawn smaller.
    void disponer(double altoMaximo);
    // Whether a position's notes fit on one strip `ancho` wide with room between neighbours.
    static bool cabeEnUnaLinea(const guitarra::PatronCuerdasTrastes& posicion, int cuerdas, double ancho,
                               const std::function<QString(int nota)>& etiqueta);

    std::shared_ptr<modelo::Notas> tonica_;
    std::shared_ptr<guitarra::Dudavura> guitarra_;
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion_;
    ListaCapas capas_;
    std::vector<GeometriaTab::Nota> notas_;
    int longitud_ = 0;
    bool dosLineas_ = false;
    double alto_ = 0;  // the strip's own height
    // What the strip was built from, kept so that a box lower than the strip lays it out again.
    struct Guardado {
        int modo = 2;
        double ancho = 0;
        bool arpegio = false;
        Fijas* fijas = nullptr;
        bool conDeletreo = false;
        int notasTipo = 0;
        modelo::TextosNotas nombres, simbolos, intervalos;
    } guardado_;
    double altoDispuesto_ = 0;  // the height the layers were laid out for; 0 for the strip's own
    bool seleccionado_ = false;
};

}  // namespace vistas
