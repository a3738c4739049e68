/*
 * Walks a help tour one step at a time. Each move closes what is on view, asks the screen for
 * candidate steps in the chosen direction until one can be shown, and presents it. configurar has
 * to come before the first move, since without a step source nothing is shown.
 */
#include "secciones/RecorridoAyuda.h"

#include <QWidget>

namespace secciones {

QPointF AnclaAyuda::en(QSize t) const {
    double x = 0, y = 0;
    switch (h) {
        case Horizontal::Izquierda:
            x = 0;
            break;
        case Horizontal::Medio:
            x = t.width() / 2.0;
            break;
        case Horizontal::Derecha:
            x = t.width();
            break;
    }
    switch (v) {
        case Vertical::Arriba:
            y = 0;
            break;
        case Vertical::Medio:
            y = t.height() / 2.0;
            break;
        case Vertical::Abajo:
            y = t.height();
            break;
    }
    // Offsets grow right and down, so a negative one moves in from the right or bottom edge: Abajo
    // with -5 on a height of 40 gives y 35.
    return {x + dx, y + dy};
}

std::optional<int> pasoVisible(int desde, int direccion, int ultimo,
                               const std::function<bool(int)>& visible) {
    // A zero direction would test the same step forever.
    if (direccion == 0)
        return std::nullopt;
    for (int p = desde; p >= 1 && p <= ultimo; p += direccion)
        if (visible(p))
            return p;
    return std::nullopt;
}

void RecorridoAyuda::configurar(int ultimoPaso, FuentePasos fuente, Presentador presentar, Cerrar cerrar) {
    ultimo_ = ultimoPaso;
    fuente_ = std::move(fuente);
    presentar_ = std::move(presentar);
    cerrar_ = std::move(cerrar);
}

void RecorridoAyuda::mostrarAyuda() {
    mostrar(1, +1);
}
void RecorridoAyuda::siguiente() {
    mostrar(actual_ + 1, +1);
}
void RecorridoAyuda::anterior() {
    mostrar(actual_ - 1, -1);
}

void RecorridoAyuda::mostrar(int desde, int direccion) {
    if (cerrar_)
        cerrar_();
    if (!fuente_)
        return;
    PasoAyuda elegido;
    const auto paso = pasoVisible(desde, direccion, ultimo_, [&](int p) {
        PasoAyuda candidato = fuente_(p);
        if (!candidato.widget || !candidato.aplica)
            return false;
        // With no screen set, only the widget's own hidden state counts, not that of its parents.
        if (pantalla_ ? !candidato.widget->isVisibleTo(pantalla_) : candidato.widget->isHidden())
            return false;
        // Keeps the step just tested, so the source is not asked twice.
        elegido = std::move(candidato);
        return true;
    });
    // Past either end the tour just ends, on the last step it showed.
    if (!paso)
        return;
    actual_ = *paso;
    // With 15 steps, step 1 has no back arrow and step 15 no forward one.
    if (presentar_)
        presentar_(actual_, elegido, actual_ >= 2 && !elegido.sinAtras, actual_ < ultimo_);
}

}  // namespace secciones
