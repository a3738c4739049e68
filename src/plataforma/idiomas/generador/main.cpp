// Build step: turns the one authoring file of the string tables into one Qt translation source per
// language, which lrelease then compiles. Malformed input stops the build; missing texts only warn,
// since the completeness test reports them with the rest of the suite.
#include "plataforma/idiomas/fuentes/CodigosIdioma.h"
#include "plataforma/idiomas/fuentes/FuenteTextos.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <texts file> <output folder>\n", argv[0]);
        return 2;
    }
    const QString rutaFuente = QString::fromLocal8Bit(argv[1]);
    const QString carpetaSalida = QString::fromLocal8Bit(argv[2]);

    QFile archivo(rutaFuente);
    if (!archivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], qPrintable(archivo.errorString()));
        return 1;
    }
    const auto fuente = idiomas::FuenteTextos::leer(archivo.readAll(), rutaFuente);
    for (const auto& aviso : fuente.avisos) {
        std::fprintf(stderr, "warning: %s\n", qPrintable(aviso));
    }
    if (!fuente.valida()) {
        for (const auto& error : fuente.errores) {
            std::fprintf(stderr, "error: %s\n", qPrintable(error));
        }
        return 1;
    }

    if (!QDir().mkpath(carpetaSalida)) {
        std::fprintf(stderr, "%s: cannot create folder\n", argv[2]);
        return 1;
    }
    for (const auto& codigo : idiomas::codigosIdioma()) {
        QSaveFile salida(QDir(carpetaSalida).filePath(codigo + QStringLiteral(".ts")));
        if (!salida.open(QIODevice::WriteOnly) || salida.write(fuente.archivoTs(codigo)) < 0 ||
            !salida.commit()) {
            std::fprintf(stderr, "%s: cannot write: %s\n", qPrintable(salida.fileName()),
                         qPrintable(salida.errorString()));
            return 1;
        }
    }
    return 0;
}
