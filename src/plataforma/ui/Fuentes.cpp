/*
 * Turns the font names that screens ask for into fonts with an ordered list of fallback families.
 * The faces themselves can be supplied in two independent ways: by extending the fontconfig
 * configuration before Qt starts, or by loading fixed files into the application's font database
 * once it is running.
 */
#include "plataforma/ui/Fuentes.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>

#include <fontconfig/fontconfig.h>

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

}  // namespace

Fuentes::Entrada Fuentes::entrada(const QString& nombre) {
    return tabla().value(nombre, {QStringLiteral("Inter"), QFont::Normal});
}

// For staff signs the CJK family is left out, since the caller already puts it first.
QStringList Fuentes::respaldos(Signos signos) {
    const QString latina = QStringLiteral("DejaVu Sans"), cjk = QStringLiteral("Noto Sans CJK SC");
    return signos == Signos::Texto ? QStringList{latina, cjk} : QStringList{latina};
}

QFont Fuentes::fuente(const QString& nombre, double tamano, Signos signos) {
    const Entrada e = entrada(nombre);
    QFont f;
    // A staff's signs are drawn alone, so the CJK face can be their first face.
    const QString primera = signos == Signos::Texto ? e.familia : QStringLiteral("Noto Sans CJK SC");
    // "Futura-Medium" as text gives URW Gothic, DejaVu Sans, Noto Sans CJK SC; as staff signs it
    // gives Noto Sans CJK SC, DejaVu Sans, and the name then contributes only its weight.
    f.setFamilies(QStringList{primera} + respaldos(signos));
    f.setWeight(e.peso);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Pixel sizes are whole and must be positive: 12.5 rounds to 13, and 0.3 is raised to 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(tamano))));
    return f;
}

bool Fuentes::prepararRespaldos() {
    static const char kConfiguracion[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont><rejectfont><pattern>
    <patelt name="family"><string>DejaVu Sans</string></patelt>
    <patelt name="weight"><const>extralight</const></patelt>
  </pattern></rejectfont></selectfont>
  <alias binding="strong"><family>Inter</family>
    <prefer><family>Inter</family><family>DejaVu Sans</family></prefer></alias>
  <alias binding="strong"><family>URW Gothic</family>
    <prefer><family>URW Gothic</family><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
)";
    // Reads the machine's configuration without scanning its fonts yet, so the rules above can be
    // added before the font set is built and the rejected face is left out of it.
    FcConfig* c = FcInitLoadConfig();
    if (!c)
        return false;
    // The chain stops at the first failure, so the new configuration becomes current only after it
    // has parsed and its fonts are built.
    const bool hecho =
        FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kConfiguracion), FcTrue) &&
        FcConfigBuildFonts(c) && FcConfigSetCurrent(c);
    // The current configuration holds its own reference.
    FcConfigDestroy(c);
    return hecho;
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

// Needs a running Qt application, unlike prepararRespaldos. A missing or unreadable file does not
// stop the loop: the others still load, and the result only tells whether all of them did.
bool Fuentes::cargarArchivos() {
    bool todos = true;
    for (const QString& ruta : archivos()) {
        if (!QFile::exists(ruta) || QFontDatabase::addApplicationFont(ruta) < 0)
            todos = false;
    }
    return todos;
}

}  // namespace ui
