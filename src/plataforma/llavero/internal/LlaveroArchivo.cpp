#include "plataforma/llavero/internal/LlaveroArchivo.h"

#include "plataforma/preferencias/CarpetaUsuario.h"
#include "plataforma/recursos/LecturaArchivo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace llavero {

namespace {

// Items are a few short texts; anything far larger is not a file this store wrote.
constexpr qint64 tamanoMaximo = 1 << 20;

QString rutaApartada(const QString& ruta) {
    const QString base = ruta + QStringLiteral(".corrupto-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss"));
    QString candidata = base;
    for (int n = 2; QFileInfo::exists(candidata); ++n) {
        candidata = base + QLatin1Char('-') + QString::number(n);
    }
    return candidata;
}

}  // namespace

LlaveroArchivo::LlaveroArchivo()
    : LlaveroArchivo(std::make_unique<preferencias::CarpetaUsuario>(preferencias::CarpetaUsuario::datos()),
                     {}) {}

LlaveroArchivo::LlaveroArchivo(QString rutaArchivo) : LlaveroArchivo(nullptr, std::move(rutaArchivo)) {}

LlaveroArchivo::LlaveroArchivo(std::unique_ptr<preferencias::CarpetaUsuario> carpeta, QString rutaArchivo)
    : carpeta_(std::move(carpeta)),
      ruta_(carpeta_ ? carpeta_->ruta() + QStringLiteral("/llavero.json") : std::move(rutaArchivo)) {
    cargar();
}

LlaveroArchivo::~LlaveroArchivo() = default;

QString LlaveroArchivo::ubicacion() const {
    return carpeta_ ? carpeta_->ubicacionDe(ruta_) : ruta_;
}

void LlaveroArchivo::cargar() {
    const QFileInfo info(ruta_);
    if (!info.exists()) {
        return;
    }
    // Opening a FIFO blocks until someone writes to it, and a device or folder holds no items:
    // anything that is not a regular file is moved aside at once, before it is opened. A file that
    // is not such a store (far too large, not JSON, not texts) is moved aside now too, so that
    // start-up tells the user along with the settings and the stores, and the usage minutes and
    // answers in it are never overwritten unseen.
    if (!info.isFile() || info.size() > tamanoMaximo) {
        apartar();
        return;
    }
    const auto lectura = recursos::leerArchivo(QFile::encodeName(ruta_).toStdString(), tamanoMaximo + 1);
    if (lectura.errorDisco()) {
        // Whatever came back is not the file: it is neither damaged nor ours to replace.
        noLeido_ = ubicacion();
        return;
    }
    if (!lectura.leido()) {
        ilegible_ = true;  // not ours to move while it cannot even be opened
        return;
    }
    if (lectura.bytes.empty()) {
        return;  // nothing in it to keep
    }
    QJsonParseError error{};
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray::fromStdString(lectura.bytes), &error);
    if (error.error != QJsonParseError::NoError || !documento.isObject()) {
        apartar();
        return;
    }
    const QJsonObject objeto = documento.object();
    QHash<QString, QString> textos;
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        if (!it.value().isString()) {
            apartar();  // not ours: keep nothing of it rather than guess
            return;
        }
        textos.insert(it.key(), it.value().toString());
    }
    textos_ = std::move(textos);
}

void LlaveroArchivo::apartar() {
    const QString destino = rutaApartada(ruta_);
    if (std::rename(QFile::encodeName(ruta_).constData(), QFile::encodeName(destino).constData()) == 0) {
        apartado_ = carpeta_ ? carpeta_->ubicacionDe(destino) : destino;
    } else {
        ilegible_ = true;  // tried again before the first write
    }
}

std::optional<QString> LlaveroArchivo::texto(const QString& clave) const {
    const auto it = textos_.constFind(clave);
    return it == textos_.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

bool LlaveroArchivo::guardarTexto(const QString& clave, const QString& texto) {
    if (const auto actual = this->texto(clave); actual && *actual == texto) {
        return true;
    }
    auto textos = textos_;
    textos.insert(clave, texto);
    return escribir(textos);
}

bool LlaveroArchivo::borrar(const QString& clave) {
    if (!textos_.contains(clave)) {
        return true;
    }
    auto textos = textos_;
    textos.remove(clave);
    return escribir(textos);
}

bool LlaveroArchivo::escribir(const QHash<QString, QString>& textos) {
    if (!noLeido_.isEmpty()) {
        textos_ = textos;  // for this run only; the user was told at start
        return true;
    }
    const QFileInfo info(ruta_);
    if (!QDir().mkpath(info.absolutePath())) {
        return false;
    }
    if (ilegible_) {
        if (QFile::exists(ruta_) && !QFile::rename(ruta_, rutaApartada(ruta_))) {
            return false;
        }
        ilegible_ = false;
    }
    QJsonObject objeto;
    for (auto it = textos.constBegin(); it != textos.constEnd(); ++it) {
        objeto.insert(it.key(), it.value());
    }
    QSaveFile archivo(ruta_);
    if (!archivo.open(QIODevice::WriteOnly)) {
        return false;
    }
    archivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (archivo.write(QJsonDocument(objeto).toJson(QJsonDocument::Indented)) < 0 || !archivo.commit()) {
        return false;
    }
    textos_ = textos;
    return true;
}

}  // namespace llavero
