// Draws the lessons' pictures ("<id>.jpeg") and documents ("<name>.pdf") from their text sources:
//   generar_lecciones --datos <folder> --base <base store> --salida <folder>
// The sources are <folder>/laminas.txt and <folder>/documentos/*.txt. Any error in a source, a figure
// the store cannot name or a file that cannot be written fails the run, and the build with it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#include "contenidoLecciones/CatalogoMusica.h"
#include "contenidoLecciones/FuenteLecciones.h"
#include "contenidoLecciones/PintorDocumentos.h"
#include "contenidoLecciones/PintorFiguras.h"
#include "contenidoLecciones/PintorLaminas.h"
#include "modelo/Localizador.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"

using namespace contenidoLecciones;

namespace {

// Always returns 1, so main can report a failure and leave with that exit status in one statement.
int fallar(const QString& mensaje) {
    std::fprintf(stderr, "generar_lecciones: %s\n", qPrintable(mensaje));
    return 1;
}

// An empty file and a failed open both return an empty array, so callers must test the error text,
// not the result. The text is set only on failure and never cleared here, so it has to be empty on
// entry.
QByteArray leer(const QString& ruta, QString& error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        error = ruta + QStringLiteral(": cannot be read");
        return {};
    }
    return f.readAll();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // it lets the run work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString datos, base, salida;
    const QStringList args = app.arguments();
    // Options are read as name and value pairs: with seven arguments i takes 1, 3 and 5. A last
    // name without a value is not read, an unknown pair is skipped, and a repeated option keeps
    // its last value.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--datos"))
            datos = args[i + 1];
        else if (args[i] == QLatin1String("--base"))
            base = args[i + 1];
        else if (args[i] == QLatin1String("--salida"))
            salida = args[i + 1];
    }
    if (datos.isEmpty() || base.isEmpty() || salida.isEmpty())
        return fallar(
            QStringLiteral("usage: generar_lecciones --datos <folder> --base <store> --salida <folder>"));
    if (!ui::Fuentes::cargarArchivos())
        return fallar(QStringLiteral("the application's fonts are not installed"));
    // Note names on the pictures are letters, which every language reads.
    idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en"));
    modelo::establecerLocalizador(idiomas::funcionLocalizacion());
    CatalogoMusica catalogo;
    QString error;
    if (!catalogo.abrir(base.toStdString(), error))
        return fallar(error);
    // Declared after the catalogue it is built from, so it is destroyed before it.
    PintorFiguras pintor(catalogo);
    QDir().mkpath(salida);

    const QByteArray fuenteLaminas = leer(datos + QStringLiteral("/laminas.txt"), error);
    if (!error.isEmpty())
        return fallar(error);
    QStringList errores;
    // The whole source is parsed before the first picture is drawn, so an error in it leaves no
    // pictures written.
    const auto laminas = leerLaminas(fuenteLaminas, QStringLiteral("laminas.txt"), errores);
    if (!errores.isEmpty())
        return fallar(errores.join(QLatin1Char('\n')));
    for (const Lamina& l : laminas) {
        const QImage imagen = pintarLamina(l, pintor, error);
        // A null picture short-circuits the save. Pictures saved before a failure stay in the
        // output folder.
        if (imagen.isNull() ||
            !guardarJpeg(imagen, salida + QLatin1Char('/') + l.id + QStringLiteral(".jpeg"), error))
            return fallar(error);
    }

    // Sorted by name, so documents are processed in a fixed order. A missing folder gives an empty
    // list, which counts as zero documents rather than a failure.
    const QFileInfoList fuentes = QDir(datos + QStringLiteral("/documentos"))
                                      .entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : fuentes) {
        const QByteArray contenido = leer(info.filePath(), error);
        if (!error.isEmpty())
            return fallar(error);
        // Only the last suffix is dropped: "a.b.txt" passes "a.b".
        const Documento d = leerDocumento(contenido, info.completeBaseName(), errores);
        if (!errores.isEmpty())
            return fallar(errores.join(QLatin1Char('\n')));
        if (!escribirDocumento(d, pintor, salida + QLatin1Char('/') + d.nombre + QStringLiteral(".pdf"),
                               error))
            return fallar(error);
    }
    std::printf("%d pictures and %d documents written to %s\n", static_cast<int>(laminas.size()),
                static_cast<int>(fuentes.size()), qPrintable(salida));
    return 0;
}
