#include "Galeria.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <map>
#include <string>

#include "modelo/Localizador.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/EstiloTactil.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ViewController.h"

namespace galeria {
namespace {

std::map<std::string, Pintor>& familias() {
    static std::map<std::string, Pintor> f;
    return f;
}

}  // namespace

Registro::Registro(const char* familia, Pintor pintor) {
    familias()[familia] = std::move(pintor);
}

ComoUnUsuario::ComoUnUsuario(preferencias::Preferencias& prefs) {
    namespace cl = preferencias::claves;
    for (const char* clave : {cl::indicadorAyudaMostrado, cl::indicadorBuscadorAcordesMostrado,
                              cl::indicadorModoMostrado, cl::indicadorLeccionesMostrado})
        prefs.escribirBool(QString::fromLatin1(clave), true);
}

void ComoUnUsuario::aparecer(ui::ViewController& pantalla) {
    pantalla.show();
    pantalla.viewWillAppear(false);
    QCoreApplication::processEvents();
    pantalla.viewDidAppear(false);
    terminar();
}

void ComoUnUsuario::terminar() {
    // Long enough for the slowest (a spring scrolling the neck across its length), in frames.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        reloj_.avanzar(2000, 16);
    }
    QCoreApplication::processEvents();
}

bool guardar(QWidget& w, const QString& ruta, qreal escala) {
    QImage img(w.size() * escala, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    img.fill(QColor(30, 30, 34));
    w.render(&img);
    if (!img.save(ruta)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
        return false;
    }
    std::printf("%s\n", qPrintable(ruta));
    return true;
}

}  // namespace galeria

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // for the lesson page's web view
    ui::Fuentes::prepararRespaldos();  // before the application, as the application does
    QApplication app(argc, argv);
    ui::EstiloTactil::instalar();
    ui::Fuentes::cargarArchivos();
    modelo::establecerLocalizador(idiomas::funcionLocalizacion());
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("galeria");
    QDir().mkpath(carpeta);
    int fallos = 0;
    for (const auto& [nombre, pintor] : galeria::familias()) {
        bool elegida = argc <= 2;
        for (int i = 2; i < argc; ++i)
            elegida = elegida || nombre == argv[i];
        if (!elegida)
            continue;
        const QString sub = carpeta + "/" + QString::fromStdString(nombre);
        QDir().mkpath(sub);
        fallos += pintor(sub);
    }
    return fallos == 0 ? 0 : 1;
}
