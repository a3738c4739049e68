#include "plataforma/llavero/internal/LlaveroArchivo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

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

QString LlaveroArchivo::rutaPredeterminada() {
    QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (datos.isEmpty()) {
        datos = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return datos + QStringLiteral("/DudavuQuillfret/llavero.json");
}

LlaveroArchivo::LlaveroArchivo(QString rutaArchivo) : ruta_(std::move(rutaArchivo)) {
    cargar();
}

void LlaveroArchivo::cargar() {
    QFile archivo(ruta_);
    if (!archivo.exists()) {
        return;
    }
    // Opening a FIFO blocks until someone writes to it, and a device or folder holds no items:
    // anything that is not a regular file is moved aside at once, before it is opened.
    if (!QFileInfo(ruta_).isFile()) {
        apartar();
        return;
    }
    if (!archivo.open(QIODevice::ReadOnly)) {
        ilegible_ = true;  // not ours to move while it cannot even be read
        return;
    }
    if (archivo.size() == 0) {
        return;  // nothing in it to keep
    }
    // A file that is not such a store (not JSON, not texts, far too large) is moved aside now,
    // so that start-up tells the user along with the settings and the stores, and the usage
    // minutes and answers in it are never overwritten unseen.
    if (archivo.size() > tamanoMaximo) {
        archivo.close();
        apartar();
        return;
    }
    QJsonParseError error{};
    const QJsonDocument documento = QJsonDocument::fromJson(archivo.readAll(), &error);
    archivo.close();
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
        apartado_ = destino;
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
