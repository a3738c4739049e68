/*
 * Turns each registered painter into either PNG files or a check of the widgets it builds, using
 * the same painter code for both. Registro objects fill the family map before main starts. Main
 * then picks a mode from the first argument, prepares the shared Revision and runs the chosen
 * painters, each with its own subfolder. Painters hand their finished widgets to guardar, which
 * looks at Revision to decide between rendering and searching, so the mode and the known findings
 * must be in place before the first painter runs.
 */
#include "Galeria.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "Cobertura.h"
#include "modelo/Localizador.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/EstiloTactil.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ViewController.h"

namespace galeria {
namespace {

// The map lives inside the function because Registro objects in other source files are built
// during static initialisation, in no fixed order between files; the first call creates it. Being
// sorted by name, it also fixes the order in which families are painted.
std::map<std::string, Pintor>& familias() {
    static std::map<std::string, Pintor> f;
    return f;
}

// A check run: the findings each picture may have, and what was found.
struct Revision {
    bool activa = false;
    QString carpeta;  // the pictures are named from here: "<family>/<picture>"
    HallazgosConocidos conocidos;
    int imagenes = 0;
    int nuevos = 0;
    int tolerados = 0;
};

// One instance serves main and guardar alike: painters receive only a folder, so the mode and the
// counters cannot reach guardar through them.
Revision& revision() {
    static Revision r;
    return r;
}

void revisar(QWidget& w, const QString& ruta) {
    Revision& r = revision();
    // The extra 1 skips the slash after the folder: with "/tmp/x" as folder,
    // "/tmp/x/acordes/telefono-vertical.png" becomes "acordes/telefono-vertical", the name the
    // table's patterns are matched against.
    QString imagen = ruta.mid(r.carpeta.size() + 1);
    if (imagen.endsWith(QStringLiteral(".png")))
        imagen.chop(4);
    ++r.imagenes;
    for (const Hallazgo& h : buscarHallazgos(w)) {
        // This call also marks the matching entry as seen, which the list of stale entries at the
        // end of main relies on.
        if (r.conocidos.tolera(imagen, h) >= 0) {
            ++r.tolerados;
            continue;
        }
        ++r.nuevos;
        std::printf("%s: %s\n", qPrintable(imagen), qPrintable(describir(h)));
    }
}

}  // namespace

// A second registration under the same name replaces the first.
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
        // Events go first in each round because they may start animations; repeating the round
        // reaches those that begin only when an earlier one ends.
        QCoreApplication::processEvents();
        reloj_.avanzar(2000, 16);
    }
    QCoreApplication::processEvents();
}

bool guardar(QWidget& w, const QString& ruta, qreal escala) {
    if (revision().activa) {
        // Findings go into the counters of Revision, not into the result, so a painter's failure
        // count keeps meaning pictures that could not be written.
        revisar(w, ruta);
        return true;
    }
    return guardarSinComprobar(w, ruta, escala);
}

bool guardarSinComprobar(QWidget& w, const QString& ruta, qreal escala) {
    if (revision().activa)
        return true;
    // A 400 x 800 widget at scale 2 gets 800 x 1600 pixels. The pixel ratio must be set before
    // render, or the widget would be drawn at half that size in one corner.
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
    // Qt chooses its platform plugin while QApplication is built, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // for the lesson page's web view
    ui::Fuentes::prepararRespaldos();  // before the application, as the application does
    QApplication app(argc, argv);
    ui::EstiloTactil::instalar();
    ui::Fuentes::cargarArchivos();
    modelo::establecerLocalizador(idiomas::funcionLocalizacion());
    if (argc > 1 && qstrcmp(argv[1], "--familias") == 0) {
        // The families named must be the gallery's, all of them: the check's list keeps up with it.
        std::set<std::string> nombradas(argv + 2, argv + argc), registradas;
        for (const auto& [nombre, pintor] : galeria::familias())
            registradas.insert(nombre);
        for (const auto& n : registradas)
            if (!nombradas.count(n))
                std::printf("family not named: %s\n", n.c_str());
        for (const auto& n : nombradas)
            if (!registradas.count(n))
                std::printf("no such family: %s\n", n.c_str());
        return nombradas == registradas ? 0 : 1;
    }
    galeria::Revision& revision = galeria::revision();
    revision.activa = argc > 1 && qstrcmp(argv[1], "--comprobar") == 0;
    int primeraFamilia = 2;
    QTemporaryDir temporal;
    QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("galeria");
    if (revision.activa) {
        QString error;
        // The count is tested first, so argv[2] is read only when it exists. Status 2 marks a
        // wrong call, 1 a failed run.
        if (argc < 3 || !revision.conocidos.cargar(QString::fromLocal8Bit(argv[2]), &error)) {
            std::fprintf(stderr, "galeria --comprobar <known findings> [family...]: %s\n", qPrintable(error));
            return 2;
        }
        carpeta = temporal.path();
        revision.carpeta = carpeta;
        primeraFamilia = 3;
    }
    QDir().mkpath(carpeta);
    // Every name is checked before anything is painted, so a mistyped one does not leave half a
    // gallery behind.
    for (int i = primeraFamilia; i < argc; ++i)
        if (!galeria::familias().count(argv[i])) {
            std::fprintf(stderr, "no such family: %s\n", argv[i]);
            return 2;
        }
    int fallos = 0;
    std::vector<std::string> hechas;
    for (const auto& [nombre, pintor] : galeria::familias()) {
        // With no family named all are chosen: "galeria salida" has argc 2, equal to
        // primeraFamilia, while "galeria salida acordes" has 3 and paints only that one.
        bool elegida = argc <= primeraFamilia;
        for (int i = primeraFamilia; i < argc; ++i)
            elegida = elegida || nombre == argv[i];
        if (!elegida)
            continue;
        const QString sub = carpeta + "/" + QString::fromStdString(nombre);
        QDir().mkpath(sub);
        fallos += pintor(sub);
        hechas.push_back(nombre);
    }
    if (!revision.activa)
        return fallos == 0 ? 0 : 1;
    // Entries that nothing matched any more: their mends have landed. An entry of any family is
    // told only when every family was checked.
    const bool todas = hechas.size() == galeria::familias().size();
    for (const QString& linea : revision.conocidos.noVistas()) {
        // After a run of "acordes" alone, an unmatched entry starting with "acordes/" is reported,
        // but one starting with "*" is not, since an unpainted family might still match it. These
        // reports do not change the exit status.
        bool deEstas = todas;
        for (const std::string& f : hechas)
            deEstas = deEstas || linea.startsWith(QString::fromStdString(f) + QLatin1Char('/'));
        if (deEstas)
            std::printf("no longer found, to remove from the table: %s\n", qPrintable(linea));
    }
    std::printf("%d pictures checked, %d findings tolerated, %d new\n", revision.imagenes, revision.tolerados,
                revision.nuevos);
    return fallos == 0 && revision.nuevos == 0 ? 0 : 1;
}
