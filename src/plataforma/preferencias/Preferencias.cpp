#include "plataforma/preferencias/Preferencias.h"

#include "plataforma/preferencias/internal/PreferenciasQSettings.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace preferencias {

namespace {

std::unique_ptr<Preferencias>& instalada() {
    static std::unique_ptr<Preferencias> preferencias;
    return preferencias;
}

int recortar(double numero) {
    if (std::isnan(numero)) {
        return 0;
    }
    if (numero >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (numero <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(numero);
}

int enteroDeTexto(const QString& texto) {
    const QString limpio = texto.trimmed();
    if (limpio.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        limpio.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0) {
        return 1;
    }
    bool correcto = false;
    if (const qlonglong entero = limpio.toLongLong(&correcto); correcto) {
        return recortar(static_cast<double>(entero));
    }
    if (const double numero = limpio.toDouble(&correcto); correcto) {
        return recortar(numero);
    }
    return 0;  // "false", "no" and anything unreadable
}

}  // namespace

Preferencias& Preferencias::estandar() {
    auto& preferencias = instalada();
    if (!preferencias) {
        preferencias = std::make_unique<PreferenciasQSettings>();
    }
    return *preferencias;
}

void Preferencias::instalarEstandar(std::unique_ptr<Preferencias> preferencias) {
    instalada() = std::move(preferencias);
}

bool Preferencias::sincronizar() {
    if (escribirPendientes())
        return true;
    fallida_ = true;
    avisarFallo();
    return false;
}

void Preferencias::alFallarEscritura(AvisoFallo aviso) {
    aviso_ = std::move(aviso);
    avisarFallo();
}

void Preferencias::avisarFallo() {
    if (!fallida_ || avisada_ || !aviso_)
        return;
    avisada_ = true;
    aviso_(ubicacion(), motivoFallo());
}

bool Preferencias::boolParaClave(const QString& clave) const {
    return enteroParaClave(clave) != 0;
}

int Preferencias::enteroParaClave(const QString& clave) const {
    return enteroDeValor(leer(clave));
}

QString Preferencias::textoParaClave(const QString& clave) const {
    return textoDeValor(leer(clave));
}

void Preferencias::escribirBool(const QString& clave, bool valor) {
    escribir(clave, QVariant(valor ? 1 : 0));
}

void Preferencias::escribirEntero(const QString& clave, int valor) {
    escribir(clave, QVariant(valor));
}

void Preferencias::escribirTexto(const QString& clave, const QString& valor) {
    escribir(clave, QVariant(valor));
}

void Preferencias::eliminar(const QString& clave) {
    vistos_.remove(clave);
    eliminarValor(clave);
}

QVariant Preferencias::leer(const QString& clave) const {
    QVariant v = valor(clave);
    // The first reading is what this run started from; what another run writes meanwhile does
    // not make this run's unchanged values changes of its own.
    if (!vistos_.contains(clave))
        vistos_.insert(clave, v);
    return v;
}

void Preferencias::partirDe(const QString& clave, const QString& valor) {
    if (!leer(clave).isValid())
        vistos_.insert(clave, valor);
}

void Preferencias::escribir(const QString& clave, const QVariant& v) {
    if (!vistos_.contains(clave))
        leer(clave);
    const QVariant visto = vistos_.value(clave);
    // As the readers see them: a stored "true" and a written 1 are the same setting, and a missing
    // key is NO, 0 or an empty text.
    const bool igual = v.typeId() == QMetaType::QString ? textoDeValor(visto) == v.toString()
                                                        : enteroDeValor(visto) == v.toInt();
    if (igual) {
        // No change, but the key is meant to be there from now on: where it is missing (it read
        // as this, or the caller started from this), it is put in unless another run sets it first.
        if (!contiene(clave))
            rellenarValor(clave, v);
        return;
    }
    vistos_.insert(clave, v);
    escribirValor(clave, v);
}

int enteroDeValor(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::UnknownType:
            return 0;
        case QMetaType::Bool:
            return valor.toBool() ? 1 : 0;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return valor.toInt();
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
            return recortar(valor.toDouble());
        case QMetaType::QString:
        case QMetaType::QByteArray:
            return enteroDeTexto(valor.toString());
        default:
            return 0;
    }
}

QString textoDeValor(const QVariant& valor) {
    if (!valor.isValid()) {
        return QString();
    }
    if (valor.typeId() == QMetaType::QStringList) {
        // A settings file reads an unquoted "a, b" back as a list.
        return valor.toStringList().join(QLatin1String(", "));
    }
    return valor.toString();
}

}  // namespace preferencias
