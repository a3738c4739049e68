// The fretboard's tuning display: one note per open string, for the tuning editor and the tuner.
#include <QGraphicsRectItem>

#include <algorithm>
#include <cmath>
#include <vector>

#include "modelo/Afinaciones.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/internal/AjusteEtiquetas.h"
#include "vistas/mastil/internal/PiezasMastil.h"

namespace vistas {

using namespace estiloMastil;
using namespace piezasMastil;

void MastilDudavuraView::mostrarAfinacion(const modelo::Afinaciones& afinacion, int seleccionada,
                                          const modelo::ListaNombresNotas& notas) {
    mostrarTuning(afinacion, seleccionada, notas, nullptr, false);
}

// The tuner's entry differs only in its flags by string: a non-zero entry colours that string's
// note as tuned, and a null array leaves them all in the normal colour.
void MastilDudavuraView::mostrarAfinacionEnAfinador(const modelo::Afinaciones& afinacion, int seleccionada,
                                                    const modelo::ListaNombresNotas& notas,
                                                    const std::array<int, 7>* afinadas) {
    mostrarTuning(afinacion, seleccionada, notas, afinadas, true);
}

// One body serves the editor and the tuner. It visits all seven slots, not just the strings in
// use, so that pieces left by an earlier tuning with more strings are hidden.
void MastilDudavuraView::mostrarTuning(const modelo::Afinaciones& afinacion, int seleccionada,
                                       const modelo::ListaNombresNotas& notas,
                                       const std::array<int, 7>* afinadas, bool afinador) {
    detenerInercia();
    const int n = geo_.numeroCuerdas;
    radius_ = n >= 8 ? kRadioAfinacion8Cuerdas : kRadioAfinacion;
    const double r = radius_;
    const bool ingles = ui::Dispositivo::actual().idiomaPreferidoEsIngles();
    const int tamano =
        static_cast<int>((ingles ? kFactorEtiquetaAfinacionIngles : kFactorEtiquetaAfinacion) * r / 12.0);
    // The pieces are made without an opacity of their own, so the loop below has to set one for
    // each slot, shown or hidden.
    crearFamiliaAfinacion();
    // Open strings sit in the column of fret 0, so one x serves every note.
    const double x = geo_.centroTraste(0);
    for (int s = 0; s < 7; ++s) {
        const double y = obtenerCoordenadaCentroCuerda(s);
        ElementoCirculo* circulo = circulosAfinacion_[s];
        ElementoCirculo* anillo = anillosAfinacion_[s];
        ElementoTexto* etiqueta = textosAfinacion_[s];
        const bool afinada = afinador && afinadas && (*afinadas)[s] != 0;
        circulo->fijarAspecto(aspectoNota(afinada ? kVerdeAfinada : kRojoNota));
        circulo->fijarMarco(QRectF(x - r, y - r, 2 * r, 2 * r), r);
        // The ring lies one unit inside the circle on each side, so its radius is r - 1.
        anillo->fijarMarco(QRectF(x - r + 1, y - r + 1, 2 * (r - 1), 2 * (r - 1)), r - 1);
        // A slot the instrument does not have is hidden whatever the tuning stores there.
        const int nota = s < n ? afinacion.arrayCuerdasNotas()[s] : -1;
        // An unused slot hides its string and its guide as well as its note. Strings and guides
        // may be null, hence the test.
        if (nota == -1) {
            for (QGraphicsItem* it :
                 {static_cast<QGraphicsItem*>(cuerdas_[s]), static_cast<QGraphicsItem*>(circulo),
                  static_cast<QGraphicsItem*>(anillo), static_cast<QGraphicsItem*>(etiqueta),
                  static_cast<QGraphicsItem*>(guiasCuerdas_[s])})
                if (it)
                    it->setOpacity(0);
            continue;
        }
        // The string may have been hidden by a tuning without it or dimmed by a chord, so full
        // opacity is set again.
        if (cuerdas_[s])
            cuerdas_[s]->setOpacity(1);
        if (guiasCuerdas_[s])
            guiasCuerdas_[s]->setOpacity(1);
        circulo->setOpacity(1);
        etiqueta->setOpacity(1);
        const QColor color = s == seleccionada ? kRojoNota : kBlanco;
        // A wide name (ファ♯ 3) is drawn smaller to stay inside its circle, its octave dropped where
        // even the smallest size is too wide.
        const QString nombre = texto(afinacion.nombreNotaAfinacionUsuarioEnCuerda(s, notas));
        const QString octava = QString::number(afinacion.octavaCuerda(s));
        const ajusteEtiquetas::Afinacion a =
            ajusteEtiquetas::tamanoAfinacion(nombre, octava, kFuenteEtiquetas, tamano, r, kBajadaOctava);
        // The runs are name first, then octave. The octave's size follows the name's fitted size,
        // so both shrink together.
        std::vector<ElementoTexto::Tramo> tramos{
            {nombre, ui::Fuentes::fuente(kFuenteEtiquetas, a.tamano), color, 0}};
        if (a.conOctava)
            tramos.push_back({octava,
                              ui::Fuentes::fuente(kFuenteEtiquetas, ajusteEtiquetas::tamanoOctava(a.tamano)),
                              color, -kBajadaOctava});
        // Measured before the move below, which gives the runs away to the label.
        const QSizeF medida = ElementoTexto::medir(tramos);
        const double tw = std::min(medida.width(), kAnchoMedidaAfinacion), th = medida.height();
        etiqueta->fijarTramos(std::move(tramos));
        // The label is turned, so its height is centred along x and its width along y. The frame
        // is a square with the capped width plus some slack as its side.
        etiqueta->fijarMarco(QRectF(x - th * 0.5, y - tw * 0.5 - kSubidaEtiquetaAfinacion,
                                    tw + kHolguraEtiquetaAfinacion, tw + kHolguraEtiquetaAfinacion));
        etiqueta->fijarTransformacionCentro(GeometriaMastil::transformacionEtiquetaGirada(modoZurdo_));
        anillo->setOpacity(s == seleccionada ? 1 : 0);
    }
    // Comes last because the markers to hide depend on which notes ended up visible and where.
    cubrirMarcas();
}

}  // namespace vistas
