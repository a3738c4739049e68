#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace ui {

enum class IdiomaInterfaz { Telefono, Tableta };

// The device the screens lay themselves out for: idiom, screen bounds in points (device-independent
// pixels), orientation, safe-area insets, status-bar height, screen scale and the first preferred
// language. One shared instance, set at start-up from the command line and the window; tests set
// their own.
struct Dispositivo {
    IdiomaInterfaz idioma = IdiomaInterfaz::Telefono;
    QSizeF limitesPantalla{375, 667};
    // 1 portrait, 2 upside down, 3 landscape left, 4 landscape right.
    int orientacion = 1;
    QMarginsF margenesSeguros;
    double alturaBarraEstado = 20;
    double escala = 2;
    QString idiomaPreferido = QStringLiteral("en");

    bool esTableta() const { return idioma == IdiomaInterfaz::Tableta; }
    bool esHorizontal() const { return orientacion == 3 || orientacion == 4; }
    bool idiomaPreferidoEsIngles() const { return idiomaPreferido == QLatin1String("en"); }

    static Dispositivo telefono();
    static Dispositivo tableta();
    // "--telefono" / "--tableta", "--horizontal"; the window size, when given, replaces the bounds.
    static Dispositivo desdeArgumentos(const QStringList& argumentos, QSizeF ventana = {});

    static const Dispositivo& actual();
    static void establecer(const Dispositivo& d);
};

}  // namespace ui
