/*
 * Builds device descriptions from two presets and adjusts them to the command line, window, screen
 * and system language. A single function-local instance backs both the reader and the setter, so a
 * reference obtained earlier shows the values set later.
 */
#include "plataforma/ui/Dispositivo.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace ui {

namespace {

Dispositivo& compartido() {
    static Dispositivo d;
    return d;
}

}  // namespace

Dispositivo Dispositivo::telefono() {
    Dispositivo d;
    d.idioma = IdiomaInterfaz::Telefono;
    d.limitesPantalla = {375, 667};
    return d;
}

Dispositivo Dispositivo::tableta() {
    Dispositivo d;
    d.idioma = IdiomaInterfaz::Tableta;
    d.limitesPantalla = {768, 1024};
    return d;
}

Dispositivo Dispositivo::desdeArgumentos(const QStringList& argumentos, QSizeF ventana) {
    Dispositivo d = argumentos.contains(QStringLiteral("--tableta")) ? tableta() : telefono();
    if (argumentos.contains(QStringLiteral("--horizontal"))) {
        d.orientacion = 3;
        d.limitesPantalla = d.limitesPantalla.transposed();
    }
    // Applied after the transposition, so a given window size is used as it stands, even with
    // "--horizontal".
    if (ventana.isValid() && !ventana.isEmpty())
        d.limitesPantalla = ventana;
    // With no primary screen the scale keeps its default of 2.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        d.escala = s->devicePixelRatio();
    const QStringList idiomas = QLocale::system().uiLanguages();
    // Keeps only the part before the first hyphen: "en-US" becomes "en".
    if (!idiomas.isEmpty())
        d.idiomaPreferido = idiomas.first().section(QLatin1Char('-'), 0, 0);
    return d;
}

const Dispositivo& Dispositivo::actual() {
    return compartido();
}

void Dispositivo::establecer(const Dispositivo& d) {
    compartido() = d;
}

}  // namespace ui
