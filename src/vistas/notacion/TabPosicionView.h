#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

#include "guitarra/PatronCuerdasTrastes.h"
#include "vistas/notacion/GeometriaTab.h"
#include "vistas/notacion/ListaCapas.h"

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

    QSize sizeHint() const override;

  protected:
    explicit TabPosicionView(QWidget* padre);

    // The pictures that last a whole run for one class of strip: the fret numbers, drawn again
    // only for another screen scale.
    struct Fijas {
        double escala = -1;
        std::array<QPixmap, guitarra::PatronCuerdasTrastes::kTrastes> numeros;
    };

    struct Entrada {
        const guitarra::PatronCuerdasTrastes* posicion = nullptr;
        int cuerdas = 0;
        double ancho = 0;
        int modo = 2;
        bool arpegio = false;
        int notasTipo = 0;  // how many notes the type has (a scale may take two strips on a phone)
        std::array<QString, 12> nombres;         // by pitch class
        std::array<QString, 12> intervalos;      // by interval
        std::function<int(int nota)> intervalo;  // of a note above the root, 0..11
    };
    void construir(const Entrada& e, Fijas& fijas);

    void paintEvent(QPaintEvent* e) override;

  private:
    ListaCapas capas_;
    std::vector<GeometriaTab::Nota> notas_;
    int longitud_ = 0;
    bool dosLineas_ = false;
    double alto_ = 0;
};

}  // namespace vistas
