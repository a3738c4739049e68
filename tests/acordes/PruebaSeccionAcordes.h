#pragma once

// The chords screen's fixture for its main paths: taps on a tonic, a category and a type as a user
// does, and readings of a voicing's notes.
#include <QAbstractButton>
#include <QTest>

#include "PruebaAcordes.h"
#include "plataforma/ui/TablaView.h"

namespace prueba {

class SeccionAcordes : public FixturaAcordes {
  protected:
    // Clicks a tonic button, a category row and a type row as a user does.
    void elegir(int tonica, int categoria, int tipo) {
        QTest::mouseClick(hijo<QAbstractButton>(qPrintable(QStringLiteral("botonNota%1").arg(tonica))),
                          Qt::LeftButton);
        clickFila(hijo<ui::TablaView>("categoriasAcordeTableView"), categoria);
        clickFila(hijo<ui::TablaView>("tiposTableView"), tipo);
    }
    // A tap on a row of the first section, brought into view first.
    static void clickFila(ui::TablaView* t, int fila) {
        t->desplazarAFila({0, fila}, ui::PosicionDesplazamiento::Ninguna, false);
        const QPointF p = t->rectanguloFila({0, fila}).center() - t->offsetContenido();
        QTest::mouseClick(t, Qt::LeftButton, {}, p.toPoint());
    }
    // The chord's notes as the instrument sounds them, lowest string first, for a record.
    std::vector<int> codigosDe(const guitarra::RegistroPosicionAcorde& r) const {
        std::vector<int> c;
        for (int s = guitarra->numeroCuerdas() - 1; s >= 0; --s) {
            const int t = r.arrayCuerdasTrastes[s];
            if (t >= 0)
                c.push_back(comun::codigo(guitarra->obtenerNotaEnTraste(t, s),
                                          guitarra->obtenerOctavaEnTraste(t, s)));
        }
        return c;
    }
    // Pitch class of the lowest (or highest) sounding note of a record.
    int extremo(const guitarra::RegistroPosicionAcorde& r, bool bajo) const {
        int mejor = -1, nota = -1;
        for (int s = 0; s < guitarra->numeroCuerdas(); ++s) {
            const int t = r.arrayCuerdasTrastes[s];
            if (t < 0)
                continue;
            const int altura =
                guitarra->obtenerOctavaEnTraste(t, s) * 12 + guitarra->obtenerNotaEnTraste(t, s);
            if (mejor < 0 || (bajo ? altura < mejor : altura > mejor)) {
                mejor = altura;
                nota = guitarra->obtenerNotaEnTraste(t, s);
            }
        }
        return nota;
    }
    std::shared_ptr<modelo::Escalas> escala(const char* nombre) {
        return prueba::BaseAcordes::instancia().buscar<modelo::Escalas>("Escalas", "en", nombre);
    }
    int hijosWidget() const { return static_cast<int>(pantalla->findChildren<QWidget*>().size()); }
};

}  // namespace prueba
