#include "plataforma/ui/Fuentes.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

const QHash<QString, Fuentes::Entrada>& tabla() {
    static const QHash<QString, Fuentes::Entrada> t = {
        {QStringLiteral("HelveticaNeue"), {QStringLiteral("Inter"), QFont::Normal}},
        {QStringLiteral("HelveticaNeue-Light"), {QStringLiteral("Inter"), QFont::Light}},
        {QStringLiteral("HelveticaNeue-Medium"), {QStringLiteral("Inter"), QFont::Medium}},
        {QStringLiteral("HelveticaNeue-Bold"), {QStringLiteral("Inter"), QFont::Bold}},
        {QStringLiteral("Futura-Medium"), {QStringLiteral("URW Gothic"), QFont::Normal}},
    };
    return t;
}

const QStringList& respaldos() {
    static const QStringList r = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
    return r;
}

}  // namespace

Fuentes::Entrada Fuentes::entrada(const QString& nombre) {
    return tabla().value(nombre, {QStringLiteral("Inter"), QFont::Normal});
}

QFont Fuentes::fuente(const QString& nombre, double tamano) {
    const Entrada e = entrada(nombre);
    QFont f;
    f.setFamilies(QStringList{e.familia} + respaldos());
    f.setWeight(e.peso);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(tamano))));
    return f;
}

QStringList Fuentes::archivos() {
    return {
        QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Regular.otf"),
        QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Light.otf"),
        QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Medium.otf"),
        QStringLiteral("/usr/share/fonts/opentype/inter/Inter-Bold.otf"),
        QStringLiteral("/usr/share/fonts/opentype/urw-base35/URWGothic-Book.otf"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    };
}

bool Fuentes::cargarArchivos() {
    bool todos = true;
    for (const QString& ruta : archivos()) {
        if (!QFile::exists(ruta) || QFontDatabase::addApplicationFont(ruta) < 0)
            todos = false;
    }
    return todos;
}

}  // namespace ui
