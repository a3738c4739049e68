/*
 * Works out the configuration and data folders from the environment as raw bytes, and turns such
 * bytes into a path Qt can open. Where decoding loses nothing the plain name is used; otherwise
 * the folder is held open and reached through its descriptor, and ubicacionDe() maps such paths
 * back to the readable name.
 */
#include "plataforma/preferencias/CarpetaUsuario.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

namespace preferencias {

namespace {

QByteArray casa() {
    QByteArray casa = qgetenv("HOME");
    if (casa.isEmpty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            casa = pw->pw_dir;
    return casa;
}

// mkdir -p on the bytes of a path; what already exists is fine.
void crearCarpetas(const QByteArray& carpeta) {
    // Starts at 1 to skip the leading slash: "/a/b" makes "/a", then "/a/b".
    for (qsizetype i = 1; i <= carpeta.size(); ++i)
        if (i == carpeta.size() || carpeta[i] == '/')
            ::mkdir(carpeta.left(i).constData(), 0700);
}

}  // namespace

CarpetaUsuario::CarpetaUsuario(const QByteArray& bytes) {
    const QString nombre = QFile::decodeName(bytes);
    ruta_ = ubicacion_ = nombre;
    // Encoding the decoded name again shows whether any byte was lost.
    if (QFile::encodeName(nombre) == bytes)
        return;
    crearCarpetas(bytes);
    descriptor_ = ::open(bytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0)
        ruta_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
}

CarpetaUsuario::~CarpetaUsuario() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

QString CarpetaUsuario::ubicacionDe(const QString& rutaArchivo) const {
    // The added slash keeps ".../fd/1" from matching ".../fd/12".
    if (descriptor_ < 0 || !rutaArchivo.startsWith(ruta_ + QLatin1Char('/')))
        return rutaArchivo;
    return ubicacion_ + rutaArchivo.mid(ruta_.size());
}

QByteArray CarpetaUsuario::configuracion() {
    QByteArray base = qgetenv("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = casa() + "/.config";
    return base + "/DudavuQuillfret";
}

QByteArray CarpetaUsuario::datos() {
    // As the store finds its own folder, so that the keychain lives beside it.
    QByteArray base = qgetenv("XDG_DATA_HOME");
    // Empty or relative values are ignored: "data" falls back to HOME.
    if (!base.startsWith('/')) {
        const QByteArray casa = qgetenv("HOME");
        base = (casa.isEmpty() ? QByteArray(".") : casa) + "/.local/share";
    }
    return base + "/DudavuQuillfret";
}

}  // namespace preferencias
